#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace s2d::testkit {

// What the loopback server answers to one request.
struct HttpReply {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    // The reply waits until the test calls releaseHeldReplies() (or the server stops), so a
    // client time-out can be shown without a timed wait.
    bool hold = false;
    // Sent in chunks without a length, so the client learns the size only as the body arrives.
    bool chunked = false;
};

// One request the server received: the path with its query, as sent.
struct ReceivedRequest {
    std::string method;
    std::string target;
};

// A real HTTP (or, given a certificate, HTTPS) server on 127.0.0.1 and a free port, on its own
// threads; stops in its destructor.
class LoopbackHttpServer {
public:
    using Handler = std::function<HttpReply(const ReceivedRequest&)>;

    explicit LoopbackHttpServer(Handler handler);
    LoopbackHttpServer(Handler handler, const std::string& certificateFile, const std::string& keyFile);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    int port() const { return port_; }
    // "http://127.0.0.1:<port>" (https with a certificate).
    std::string baseUrl() const;
    void setHandler(Handler handler);

    std::vector<ReceivedRequest> received() const;
    size_t heldCount() const;
    // Blocks until `count` replies are held or the time runs out (the server's threads need
    // time to take connections); true when reached.
    bool waitForHeld(size_t count, std::chrono::milliseconds timeout) const;
    void releaseHeldReplies();

private:
    void start();

    std::unique_ptr<httplib::Server> server_;
    bool secure_ = false;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    Handler handler_;
    std::vector<ReceivedRequest> received_;
    size_t held_ = 0;
    bool released_ = false;
};

// Accepts connections on 127.0.0.1 and answers each with fixed bytes that are not HTTP, then
// closes it.
class RawReplyServer {
public:
    explicit RawReplyServer(std::string bytes);
    ~RawReplyServer();
    RawReplyServer(const RawReplyServer&) = delete;
    RawReplyServer& operator=(const RawReplyServer&) = delete;

    int port() const { return port_; }
    std::string baseUrl() const;

private:
    std::string bytes_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

}  // namespace s2d::testkit
