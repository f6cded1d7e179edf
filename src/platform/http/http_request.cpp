/*
 * Implements the request handle as a thin view of a State shared with the transfer system, which
 * fills it in as frames pass.
 */
#include "platform/http/http_request.hpp"

#include "platform/engine.hpp"
#include "platform/http/http_request_state.hpp"
#include "platform/http/http_system.hpp"

namespace engine::http {

// The request may already be done on return, since a missing engine or a failed start is recorded
// as a ConnectionError.
std::shared_ptr<Request> Request::Get(const std::string& url, Limits limits) {
    auto state = std::make_shared<State>();
    state->url = url;
    state->limits = limits;
    if (!Engine::HasCurrent()) {
        state->Fail(Result::ConnectionError, "No engine is running to carry the request");
    } else {
        HttpSystem::Of(Engine::Current()).Add(state);
    }
    return std::make_shared<Request>(std::move(state));
}

// Only raises a flag; the system still shares the state and drops the transfer at its next Pump.
Request::~Request() { state_->abandoned = true; }

const std::string& Request::url() const { return state_->url; }
bool Request::isDone() const { return state_->result != Result::InProgress; }
Result Request::result() const { return state_->result; }
long Request::responseCode() const { return state_->responseCode; }
const std::string& Request::error() const { return state_->error; }
const std::string& Request::text() const { return state_->body; }

TaskWait WaitFor(RequestPtr request) {
    // The lambda owns the handle, so the request is not abandoned during the wait.
    return WaitUntil([request = std::move(request)] { return request->isDone(); });
}

}  // namespace engine::http
