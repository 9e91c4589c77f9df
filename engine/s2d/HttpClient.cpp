/*
 * Runs HTTP GET requests on one worker thread and hands each finished response to MainThreadQueue,
 * which calls deliver and so the request's callback. send either answers from the local server or
 * queues a Transfer, which run picks up and drives through a curl multi handle. mutex_ guards the
 * options, the queue, the pending count and the stop flag; it is not held while the observer, the
 * local server or a callback runs, so these may call the client again.
 */
#include "s2d/HttpClient.h"

#include <curl/curl.h>

#include "s2d/MainThreadQueue.h"

namespace s2d {

// Holds all that one request needs until it ends. curl keeps raw pointers to this object and to
// errorText, so it lives behind a unique_ptr: its address stays the same as it moves from queued_
// to the active list.
struct HttpClient::Transfer {
    std::shared_ptr<HttpRequest> request;
    Options options;
    CURL* easy = nullptr;
    std::vector<char> body;
    size_t maxBody = HttpRequest::kDefaultMaxResponseBytes;
    bool bodyTooLarge = false;
    char errorText[CURL_ERROR_SIZE] = {};
};

size_t HttpClient::appendBody(char* data, size_t size, size_t count, void* userdata) {
    auto* transfer = static_cast<Transfer*>(userdata);
    const size_t bytes = size * count;
    // body never exceeds maxBody, so the subtraction cannot wrap, as adding the sizes could. With
    // a cap of 100 and 90 bytes held, a piece of 20 is over the 10 left.
    if (bytes > transfer->maxBody - transfer->body.size()) {
        // Returning less than offered aborts the transfer.
        transfer->bodyTooLarge = true;
        transfer->body.clear();
        return 0;
    }
    transfer->body.insert(transfer->body.end(), data, data + bytes);
    return bytes;
}

namespace {

long asCurlMilliseconds(std::chrono::milliseconds value) {
    // curl reads 0 as "no limit" or "use the default" for these options, so zero and negative
    // settings become the shortest timeout, 1 ms.
    return value.count() > 0 ? static_cast<long>(value.count()) : 1L;
}

}  // namespace

HttpClient* HttpClient::getInstance() {
    // The queue is made first so it outlives the client's worker at exit.
    MainThreadQueue::getInstance();
    static HttpClient instance;
    return &instance;
}

HttpClient::HttpClient() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
}

HttpClient::~HttpClient() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Set under the lock so that the worker cannot check the flag, miss the change and then go
        // to sleep.
        stopping_ = true;
    }
    // The worker waits in one of two places: on wake_ when idle, or in curl_multi_poll when
    // transfers are active. Both are woken.
    wake_.notify_all();
    if (multi_) curl_multi_wakeup(static_cast<CURLM*>(multi_));
    // The join comes before the cleanup because the worker uses the multi handle and takes its own
    // active transfers off it on the way out.
    if (worker_.joinable()) worker_.join();
    for (auto& transfer : queued_) curl_easy_cleanup(transfer->easy);
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

void HttpClient::setTimeoutForConnect(std::chrono::milliseconds timeout) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Takes effect for requests sent from now on; send copies the options into each transfer.
    options_.connectTimeout = timeout;
}

std::chrono::milliseconds HttpClient::getTimeoutForConnect() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return options_.connectTimeout;
}

void HttpClient::setTimeoutForRead(std::chrono::milliseconds timeout) {
    std::lock_guard<std::mutex> lock(mutex_);
    options_.readTimeout = timeout;
}

std::chrono::milliseconds HttpClient::getTimeoutForRead() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return options_.readTimeout;
}

void HttpClient::setSslCaFile(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    options_.caFile = path;
}

std::string HttpClient::getSslCaFile() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return options_.caFile;
}

void HttpClient::setSendObserver(SendObserver observer) {
    std::lock_guard<std::mutex> lock(mutex_);
    sendObserver_ = std::move(observer);
}

size_t HttpClient::pendingCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return pending_;
}

void HttpClient::setLocalServer(const std::string& origin, LocalServer answer) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Without an answering function the origin is cleared too, so answerLocally never gets as far
    // as calling an empty function.
    localOrigin_ = answer ? origin : std::string();
    localServer_ = std::move(answer);
}

std::shared_ptr<HttpResponse> HttpClient::answerLocally(const std::shared_ptr<HttpRequest>& request) {
    LocalServer server;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const std::string& url = request->getUrl();
        // The origin must be followed by the end of the URL, "/" or "?". A bare prefix test would
        // let an origin on port 80 also catch port 8080.
        const bool ours = !localOrigin_.empty() && url.compare(0, localOrigin_.size(), localOrigin_) == 0 &&
                          (url.size() == localOrigin_.size() || url[localOrigin_.size()] == '/' ||
                           url[localOrigin_.size()] == '?');
        if (!ours) return nullptr;
        // Copied so that it can be called after the lock is released; a server function that used
        // the client's setters would otherwise deadlock on mutex_.
        server = localServer_;
    }
    LocalReply reply = server(*request);
    auto response = std::make_shared<HttpResponse>(request);
    response->setResponseCode(reply.status);
    // As a transfer would end: a body over the cap is dropped, a status outside 2xx fails.
    if (reply.body.size() > request->getMaxResponseBytes()) {
        response->setErrorBuffer("reply larger than " + std::to_string(request->getMaxResponseBytes()) + " bytes");
        return response;
    }
    response->setResponseData(std::vector<char>(reply.body.begin(), reply.body.end()));
    if (reply.status < 200 || reply.status > 299) {
        response->setErrorBuffer("HTTP status " + std::to_string(reply.status));
    } else {
        response->setSucceed(true);
    }
    return response;
}

void HttpClient::send(std::shared_ptr<HttpRequest> request) {
    if (!request) return;
    SendObserver observer;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        observer = sendObserver_;
    }
    if (observer) observer(*request);

    // The local answer is worked out on the calling thread, inside send, but still goes through
    // the queue, so local and network replies reach the callback by the same path.
    if (auto local = answerLocally(request)) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            ++pending_;
        }
        MainThreadQueue::getInstance()->post([this, local] { deliver(local); });
        return;
    }

    auto transfer = std::make_unique<Transfer>();
    transfer->request = std::move(request);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Queueing, counting and starting the worker share one lock: deliver cannot lower the
        // count before it was raised, and two senders cannot both start a thread.
        transfer->options = options_;
        queued_.push_back(std::move(transfer));
        ++pending_;
        ensureWorker();
    }
    wake_.notify_one();
    // Cuts short a poll in progress, so a new request does not wait out the poll's timeout. A
    // wakeup sent between polls ends the next one at once.
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

void HttpClient::ensureWorker() {
    if (!worker_.joinable()) worker_ = std::thread([this] { run(); });
}

namespace {

CURL* makeEasy(const std::string& url, const std::chrono::milliseconds connectTimeout,
               const std::chrono::milliseconds readTimeout, const std::string& caFile,
               void* transfer, curl_off_t maxBody, curl_write_callback append, char* errorText) {
    CURL* easy = curl_easy_init();
    if (!easy) return nullptr;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    // Keeps curl from using signals for its timeouts, which does not suit a process with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are not followed: a 302 ends the transfer and is reported by run as "HTTP status
    // 302".
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, caFile.c_str());
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, asCurlMilliseconds(connectTimeout));
    // This limit covers the whole transfer, connecting included, and not the pause between two
    // reads.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, asCurlMilliseconds(readTimeout));
    // A declared length over the cap is refused before any body arrives.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, maxBody);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, append);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
    return easy;
}

}  // namespace

void HttpClient::run() {
    CURLM* multi = static_cast<CURLM*>(multi_);
    std::vector<std::unique_ptr<Transfer>> active;
    for (;;) {
        std::vector<std::unique_ptr<Transfer>> arrived;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            // Sleeps here only when nothing is in flight; with active transfers the loop has to go
            // on to curl and does its waiting in the poll at the end.
            if (active.empty()) wake_.wait(lock, [this] { return stopping_ || !queued_.empty(); });
            if (stopping_) break;
            // Takes the whole queue in one swap, so handles are set up without blocking senders.
            arrived.swap(queued_);
        }
        for (auto& transfer : arrived) {
            const Options& o = transfer->options;
            transfer->maxBody = transfer->request->getMaxResponseBytes();
            transfer->easy = makeEasy(transfer->request->getUrl(), o.connectTimeout, o.readTimeout, o.caFile,
                                      transfer.get(), static_cast<curl_off_t>(transfer->maxBody), &appendBody,
                                      transfer->errorText);
            if (!transfer->easy) {
                auto response = std::make_shared<HttpResponse>(transfer->request);
                response->setErrorBuffer("cannot create a transfer");
                MainThreadQueue::getInstance()->post([this, response] { deliver(response); });
                continue;
            }
            // Lets a finished handle be traced back to its Transfer below.
            curl_easy_setopt(transfer->easy, CURLOPT_PRIVATE, transfer.get());
            curl_multi_add_handle(multi, transfer->easy);
            active.push_back(std::move(transfer));
        }

        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            char* privateData = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &privateData);
            Transfer* done = reinterpret_cast<Transfer*>(privateData);
            // Copied now because the message is no longer valid once the handle is removed from
            // the multi handle.
            const CURLcode result = message->data.result;
            long code = 0;
            curl_easy_getinfo(done->easy, CURLINFO_RESPONSE_CODE, &code);

            auto response = std::make_shared<HttpResponse>(done->request);
            response->setResponseCode(code);
            // A body can be too large in two ways: appendBody stopped it part way, or curl refused
            // the declared length. This is tested before the general failure, since an aborted
            // write also ends with an error result.
            const bool tooLarge = done->bodyTooLarge || result == CURLE_FILESIZE_EXCEEDED;
            // The body is passed on for failures as well, so a callback can read the text of an
            // error page.
            if (!tooLarge) response->setResponseData(std::move(done->body));
            if (tooLarge) {
                response->setErrorBuffer("reply larger than " + std::to_string(done->maxBody) + " bytes");
            } else if (result != CURLE_OK) {
                response->setErrorBuffer(done->errorText[0] ? done->errorText : curl_easy_strerror(result));
            } else if (code < 200 || code > 299) {
                response->setErrorBuffer("HTTP status " + std::to_string(code));
            } else {
                response->setSucceed(true);
            }
            curl_multi_remove_handle(multi, done->easy);
            curl_easy_cleanup(done->easy);
            for (auto it = active.begin(); it != active.end(); ++it) {
                if (it->get() == done) {
                    // Destroys the Transfer, so the response has to be complete and the easy
                    // handle released by this point.
                    active.erase(it);
                    break;
                }
            }
            MainThreadQueue::getInstance()->post([this, response] { deliver(response); });
        }
        // Waits up to a second for network activity or a wakeup. With nothing active it is
        // skipped, and the loop sleeps on wake_ instead.
        if (!active.empty()) curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    // Reached on shutdown only; transfers cut off here get no response and no callback. Each
    // handle leaves the multi handle before it is cleaned up.
    for (auto& transfer : active) {
        curl_multi_remove_handle(multi, transfer->easy);
        curl_easy_cleanup(transfer->easy);
    }
}

void HttpClient::deliver(const std::shared_ptr<HttpResponse>& response) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Lowered before the callback runs, so pendingCount no longer includes this request when
        // the callback asks.
        if (pending_ > 0) --pending_;
    }
    // The error text is there just for the length of the callback. The response is passed as a raw
    // pointer, so a callback copies what it wants to keep.
    errorBuffer_ = response->getErrorBuffer();
    if (const auto& callback = response->getHttpRequest()->getResponseCallback()) callback(this, response.get());
    errorBuffer_.clear();
}

}  // namespace s2d
