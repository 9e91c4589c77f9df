#pragma once
#include <memory>
#include <string>
#include <vector>

#include "s2d/HttpRequest.h"

namespace s2d {

// The outcome of one request. Succeeded means the transfer completed with a 2xx status; the
// response code is the HTTP status, 0 when no status line arrived (refused, timed out, garbage).
class HttpResponse {
public:
    explicit HttpResponse(std::shared_ptr<HttpRequest> request) : request_(std::move(request)) {}

    HttpRequest* getHttpRequest() const { return request_.get(); }

    bool isSucceed() const { return succeed_; }
    void setSucceed(bool succeed) { succeed_ = succeed; }

    long getResponseCode() const { return responseCode_; }
    void setResponseCode(long code) { responseCode_ = code; }

    const std::vector<char>& getResponseData() const { return data_; }
    void setResponseData(std::vector<char> data) { data_ = std::move(data); }
    std::string getResponseDataString() const { return std::string(data_.begin(), data_.end()); }

    // Why the request failed, empty when it succeeded.
    const std::string& getErrorBuffer() const { return errorBuffer_; }
    void setErrorBuffer(std::string text) { errorBuffer_ = std::move(text); }

private:
    std::shared_ptr<HttpRequest> request_;
    bool succeed_ = false;
    long responseCode_ = 0;
    std::vector<char> data_;
    std::string errorBuffer_;
};

}  // namespace s2d
