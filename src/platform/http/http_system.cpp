/*
 * Runs HTTP transfers on libcurl's multi interface without blocking the frame. Add configures an
 * easy handle and files its Transfer under that handle; Pump, called before each update, drops
 * abandoned transfers, lets curl move data and passes completed ones to Finish. Results reach the
 * request through the shared State. A handle must leave the multi handle before its Transfer is
 * destroyed.
 */
#include "platform/http/http_system.hpp"

#include <curl/curl.h>

#include <mutex>
#include <vector>

#include "platform/log.hpp"

namespace engine::http {
namespace {

// curl's global setup must run before any handle is made, and call_once keeps engines created on
// several threads from repeating it.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

constexpr long kConnectTimeoutSeconds = 10;
constexpr long kMaxRedirects = 3;

}  // namespace

// Curl keeps raw pointers to this object and its error buffer, so it lives on the heap behind a
// unique_ptr and keeps its address when the map grows.
struct HttpSystem::Transfer {
    std::shared_ptr<Request::State> state;
    CURL* easy = nullptr;
    char errorText[CURL_ERROR_SIZE] = {};
    // Lets Finish tell an oversized reply from other write failures.
    bool tooLarge = false;

    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
    }

    // Curl may call this many times per reply, each time with one chunk.
    static std::size_t Write(char* data, std::size_t size, std::size_t count, void* user) {
        auto* transfer = static_cast<Transfer*>(user);
        const std::size_t bytes = size * count;
        std::string& body = transfer->state->body;
        // Filling the limit exactly is allowed: with 1048576 bytes permitted and 1048000 stored, a
        // chunk of 576 fits and one of 577 stops the transfer.
        if (body.size() + bytes > transfer->state->limits.maxBytes) {
            transfer->tooLarge = true;
            return 0;  // stops the transfer
        }
        body.append(data, bytes);
        return bytes;
    }
};

HttpSystem::HttpSystem() {
    InitCurlOnce();
    multi_ = curl_multi_init();
}

HttpSystem::~HttpSystem() {
    for (auto& [easy, transfer] : transfers_) {
        curl_multi_remove_handle(static_cast<CURLM*>(multi_), static_cast<CURL*>(easy));
        // Gives requests still running a final result, so that tasks waiting on them can end.
        if (transfer->state->result == Result::InProgress)
            transfer->state->Fail(Result::ConnectionError, "Request aborted");
    }
    // Frees the easy handles before the multi handle they were attached to.
    transfers_.clear();
    if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

HttpSystem& HttpSystem::Of(Engine& engine) {
    if (auto* system = engine.GetSystem<HttpSystem>()) return *system;
    auto system = std::make_unique<HttpSystem>();
    // Taken before the move below, which leaves the unique_ptr empty; the object itself stays
    // where it is.
    HttpSystem& added = *system;
    engine.AddSystem(std::move(system));
    return added;
}

// Starts nothing on the network itself; the first Pump does. On failure the state is marked at
// once and no transfer is kept.
void HttpSystem::Add(const std::shared_ptr<Request::State>& state) {
    auto transfer = std::make_unique<Transfer>();
    transfer->state = state;
    CURL* easy = curl_easy_init();
    if (!multi_ || !easy) {
        if (easy) curl_easy_cleanup(easy);
        state->Fail(Result::ConnectionError, "The HTTP client could not start a request");
        return;
    }
    transfer->easy = easy;
    curl_easy_setopt(easy, CURLOPT_URL, state->url.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirect targets get their own scheme limit, so a reply cannot lead to another protocol.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    // Keeps curl from using signals for its timeouts, which is unsuitable in a program with
    // several threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    // Covers the whole transfer, connecting included; the default 20 seconds become 20000.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(state->limits.timeoutSeconds * 1000));
    // Refuses early when the server announces its size; Write enforces the limit when it does not.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(state->limits.maxBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Write);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    if (curl_multi_add_handle(static_cast<CURLM*>(multi_), easy) != CURLM_OK) {
        state->Fail(Result::ConnectionError, "The HTTP client could not start a request");
        // Leaving here destroys the Transfer, whose destructor frees the easy handle.
        return;
    }
    transfers_.emplace(easy, std::move(transfer));
}

void HttpSystem::Pump() {
    if (transfers_.empty()) return;
    // Collected first because Drop erases from the map being iterated.
    std::vector<void*> abandoned;
    for (const auto& [easy, transfer] : transfers_) {
        if (transfer->state->abandoned) abandoned.push_back(easy);
    }
    for (void* easy : abandoned) Drop(easy);

    int running = 0;
    curl_multi_perform(static_cast<CURLM*>(multi_), &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(static_cast<CURLM*>(multi_), &queued)) {
        // Both values are read from the message before Finish runs, since removing the handle
        // there invalidates the message.
        if (message->msg == CURLMSG_DONE) Finish(message->easy_handle, message->data.result);
    }
}

void HttpSystem::Finish(void* easy, int code) {
    const auto it = transfers_.find(easy);
    // A handle no longer in the map has nothing left to report to.
    if (it == transfers_.end()) return;
    Transfer& transfer = *it->second;
    Request::State& state = *transfer.state;
    // Read before the outcome is judged, so even a failed transfer reports any status it received.
    curl_easy_getinfo(static_cast<CURL*>(easy), CURLINFO_RESPONSE_CODE, &state.responseCode);
    // Checked before the general case, because a stop from Write would otherwise appear as a plain
    // write error.
    if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        state.Fail(Result::ConnectionError,
                   "The reply is larger than " + std::to_string(state.limits.maxBytes) + " bytes");
    } else if (code != CURLE_OK) {
        // The buffer holds the more specific text when curl filled it; otherwise the generic text
        // for the code is used.
        const std::string detail =
            transfer.errorText[0] ? transfer.errorText : curl_easy_strerror(static_cast<CURLcode>(code));
        state.Fail(Result::ConnectionError, detail);
    } else if (state.responseCode >= 400) {
        state.Fail(Result::ProtocolError, "HTTP error " + std::to_string(state.responseCode));
    } else {
        state.result = Result::Success;
    }
    // Must come last: it destroys the Transfer that the references above point into.
    Drop(easy);
}

void HttpSystem::Drop(void* easy) {
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), static_cast<CURL*>(easy));
    transfers_.erase(easy);
}

}  // namespace engine::http
