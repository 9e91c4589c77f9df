#include "testkit/LoopbackHttpServer.h"

#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <arpa/inet.h>

#include <algorithm>

namespace s2d::testkit {

LoopbackHttpServer::LoopbackHttpServer(Handler handler)
    : server_(std::make_unique<httplib::Server>()), handler_(std::move(handler)) {
    start();
}

LoopbackHttpServer::LoopbackHttpServer(Handler handler, const std::string& certificateFile,
                                       const std::string& keyFile)
    : server_(std::make_unique<httplib::SSLServer>(certificateFile.c_str(), keyFile.c_str())),
      secure_(true),
      handler_(std::move(handler)) {
    start();
}

void LoopbackHttpServer::start() {
    // One request per connection, so each further request has to connect anew.
    server_->set_keep_alive_max_count(1);
    server_->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        // The raw target keeps the query exactly as the client encoded it.
        ReceivedRequest received{request.method, request.target};
        Handler handler;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            received_.push_back(received);
            // Copied under the lock but called outside it, so a handler may call received or
            // setHandler without deadlock, and a slow one does not block other requests.
            handler = handler_;
        }
        const HttpReply reply = handler ? handler(received) : HttpReply{};
        // The request is already in received_ by now. held_ only counts up here, and the notify
        // wakes waitForHeld. Once releaseHeldReplies has run, later held replies pass straight
        // through.
        if (reply.hold) {
            std::unique_lock<std::mutex> lock(mutex_);
            ++held_;
            changed_.notify_all();
            changed_.wait(lock, [this] { return released_; });
        }
        response.status = reply.status;
        if (!reply.chunked) {
            response.set_content(reply.body, reply.contentType.c_str());
            return;
        }
        constexpr size_t kChunkBytes = 4096;
        // The provider runs after this handler has returned, so it owns a copy of the body. A body
        // of 10000 bytes goes out as 4096, 4096 and 1808, then the call at offset 10000 ends the
        // stream; an empty body ends at once.
        response.set_chunked_content_provider(
            reply.contentType, [body = reply.body, kChunkBytes](size_t offset, httplib::DataSink& sink) {
                if (offset < body.size()) {
                    sink.write(body.data() + offset, std::min(kChunkBytes, body.size() - offset));
                } else {
                    sink.done();
                }
                return true;
            });
    });
    // Bound before the thread starts, so port_ is set by the time the constructor returns.
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // A stop before the accept loop runs would be missed and the loop would never end.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!server_->is_running() && std::chrono::steady_clock::now() < limit) std::this_thread::yield();
}

// Held replies are released first: a handler still waiting on changed_ would keep the server from
// finishing, and the join would hang.
LoopbackHttpServer::~LoopbackHttpServer() {
    releaseHeldReplies();
    server_->stop();
    if (thread_.joinable()) thread_.join();
}

std::string LoopbackHttpServer::baseUrl() const {
    return std::string(secure_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_);
}

void LoopbackHttpServer::setHandler(Handler handler) {
    std::lock_guard<std::mutex> lock(mutex_);
    handler_ = std::move(handler);
}

std::vector<ReceivedRequest> LoopbackHttpServer::received() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return received_;
}

size_t LoopbackHttpServer::heldCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return held_;
}

// Returns at once when the count was already reached, and false on timeout.
bool LoopbackHttpServer::waitForHeld(size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, timeout, [&] { return held_ >= count; });
}

// The flag is set under the lock so that a handler about to wait cannot miss it. All waiters are
// woken, as several replies may be held.
void LoopbackHttpServer::releaseHeldReplies() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        released_ = true;
    }
    changed_.notify_all();
}

RawReplyServer::RawReplyServer(std::string bytes) : bytes_(std::move(bytes)) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 asks the system for a free port; getsockname then reads back the one it gave.
    address.sin_port = 0;
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(listener_, 8);
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] {
        for (;;) {
            pollfd waiting{listener_, POLLIN, 0};
            // The 100 ms timeout makes the loop look at stopping_ regularly even when no client
            // connects.
            if (::poll(&waiting, 1, 100) < 0 || stopping_) return;
            if (!(waiting.revents & POLLIN)) continue;
            const int connection = ::accept(listener_, nullptr, nullptr);
            if (connection < 0) return;
            char request[2048];
            (void)::recv(connection, request, sizeof request, 0);
            (void)::send(connection, bytes_.data(), bytes_.size(), MSG_NOSIGNAL);
            ::shutdown(connection, SHUT_RDWR);
            ::close(connection);
        }
    });
}

// The flag is set before the shutdown so a woken loop sees it. The descriptor is closed only after
// the join, so the thread never polls a closed or reused one.
RawReplyServer::~RawReplyServer() {
    stopping_ = true;
    ::shutdown(listener_, SHUT_RDWR);
    if (thread_.joinable()) thread_.join();
    ::close(listener_);
}

std::string RawReplyServer::baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

}  // namespace s2d::testkit
