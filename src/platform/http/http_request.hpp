#pragma once
// HTTP GET requests that complete while the frame loop runs. A request starts
// when it is made; a timed task waits for it with WaitFor, so it resumes on
// the main thread. Only http and https addresses are fetched; every reply is
// bounded in size and time. Dropping the last handle cancels the transfer.
//
//   auto request = http::Request::Get(url);
//   co_await http::WaitFor(request);
//   if (request->result() == http::Result::Success) Use(request->text());

#include <cstddef>
#include <memory>
#include <string>

#include "platform/timed_task.hpp"

namespace engine::http {

enum class Result { InProgress, Success, ConnectionError, ProtocolError };

struct Limits {
    std::size_t maxBytes = 1 << 20;
    double timeoutSeconds = 20;
};

class Request {
public:
    struct State;

    static std::shared_ptr<Request> Get(const std::string& url, Limits limits = {});
    ~Request();
    Request(const Request&) = delete;
    Request& operator=(const Request&) = delete;

    const std::string& url() const;
    bool isDone() const;
    Result result() const;
    // ConnectionError: no connection, refused, timed out, too large. ProtocolError: a status of 400 or more.
    bool isNetworkError() const { return result() == Result::ConnectionError; }
    bool isHttpError() const { return result() == Result::ProtocolError; }
    long responseCode() const;
    // Why it failed; empty on success.
    const std::string& error() const;
    // The body as it arrived (also of an error status).
    const std::string& text() const;

    explicit Request(std::shared_ptr<State> state) : state_(std::move(state)) {}

private:
    std::shared_ptr<State> state_;
};

using RequestPtr = std::shared_ptr<Request>;

// A wait for a timed task that ends when the request is done.
TaskWait WaitFor(RequestPtr request);

}  // namespace engine::http
