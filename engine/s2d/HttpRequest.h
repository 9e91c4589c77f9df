#pragma once
#include <cstddef>
#include <functional>
#include <string>

namespace s2d {

class HttpClient;
class HttpResponse;

// Runs on the main thread once the reply (or the failure) is in.
using HttpResponseCallback = std::function<void(HttpClient* client, HttpResponse* response)>;

// One request as the game builds it; handed to the client by shared pointer, so the caller may
// drop its own reference right after sending.
class HttpRequest {
public:
    enum class Type { GET };

    void setUrl(std::string url) { url_ = std::move(url); }
    const std::string& getUrl() const { return url_; }

    void setRequestType(Type type) { type_ = type; }
    Type getRequestType() const { return type_; }

    void setTag(std::string tag) { tag_ = std::move(tag); }
    const std::string& getTag() const { return tag_; }

    void setResponseCallback(HttpResponseCallback callback) { callback_ = std::move(callback); }
    const HttpResponseCallback& getResponseCallback() const { return callback_; }

    // The largest reply body taken; a longer one fails the transfer with no data.
    static constexpr size_t kDefaultMaxResponseBytes = size_t{1} << 20;
    void setMaxResponseBytes(size_t bytes) { maxResponseBytes_ = bytes; }
    size_t getMaxResponseBytes() const { return maxResponseBytes_; }

private:
    std::string url_;
    Type type_ = Type::GET;
    std::string tag_;
    HttpResponseCallback callback_;
    size_t maxResponseBytes_ = kDefaultMaxResponseBytes;
};

}  // namespace s2d
