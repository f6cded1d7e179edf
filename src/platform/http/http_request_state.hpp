#pragma once
// What a request and the transfer system share (inside the HTTP seam only).

#include <string>

#include "platform/http/http_request.hpp"

namespace engine::http {

struct Request::State {
    std::string url;
    Limits limits;
    Result result = Result::InProgress;
    long responseCode = 0;
    std::string error;
    std::string body;
    bool abandoned = false;  // the last handle is gone: the transfer can stop

    void Fail(Result kind, std::string why) {
        result = kind;
        error = std::move(why);
    }
};

}  // namespace engine::http
