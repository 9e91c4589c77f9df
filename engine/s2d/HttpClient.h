#pragma once
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "s2d/HttpRequest.h"
#include "s2d/HttpResponse.h"

namespace s2d {

// The engine's HTTP client: transfers run on one network thread (libcurl), and every response
// callback is handed to the main thread through MainThreadQueue, so the director runs it inside
// a frame. TLS peer and host verification are always on; only http and https are spoken and
// redirects are not followed.
class HttpClient {
public:
    static HttpClient* getInstance();

    // Queues the request; its callback runs on the main thread with the response. A request
    // without a callback is still sent.
    void send(std::shared_ptr<HttpRequest> request);

    // Settings taken by each request when it is sent.
    void setTimeoutForConnect(std::chrono::milliseconds timeout);
    std::chrono::milliseconds getTimeoutForConnect() const;
    // Limit on the whole transfer, connect included.
    void setTimeoutForRead(std::chrono::milliseconds timeout);
    std::chrono::milliseconds getTimeoutForRead() const;
    // Certificate authorities to trust instead of the system's; empty for the system's.
    void setSslCaFile(const std::string& path);
    std::string getSslCaFile() const;

    // The error text of the response whose callback is running (the handlers' "error buffer").
    const std::string& getErrorBuffer() const { return errorBuffer_; }

    // Told of every request as it is sent, on the sending thread (request journals).
    using SendObserver = std::function<void(const HttpRequest&)>;
    void setSendObserver(SendObserver observer);

    // Requests sent whose callbacks have not run yet.
    size_t pendingCount() const;

    // An in-process server standing in for one origin ("scheme://host", as a URL starts): a
    // request to it never reaches the network; `answer` gives its status and body on the sending
    // thread, and the callback runs a frame later like any reply's. A null answer removes it.
    struct LocalReply {
        long status = 200;
        std::string body;
    };
    using LocalServer = std::function<LocalReply(const HttpRequest&)>;
    void setLocalServer(const std::string& origin, LocalServer answer);

    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

private:
    struct Transfer;
    struct Options {
        std::chrono::milliseconds connectTimeout{std::chrono::seconds(30)};
        std::chrono::milliseconds readTimeout{std::chrono::seconds(60)};
        std::string caFile;
    };

    HttpClient();
    void ensureWorker();
    void run();
    void deliver(const std::shared_ptr<HttpResponse>& response);
    // The local server's reply to the request, when the request is for its origin.
    std::shared_ptr<HttpResponse> answerLocally(const std::shared_ptr<HttpRequest>& request);
    // libcurl's body sink: keeps at most the request's cap.
    static size_t appendBody(char* data, size_t size, size_t count, void* userdata);

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    Options options_;
    std::vector<std::unique_ptr<Transfer>> queued_;
    SendObserver sendObserver_;
    std::string localOrigin_;
    LocalServer localServer_;
    size_t pending_ = 0;
    bool stopping_ = false;
    void* multi_ = nullptr;
    std::thread worker_;
    std::string errorBuffer_;
};

}  // namespace s2d
