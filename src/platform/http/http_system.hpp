#pragma once
// Drives every HTTP transfer of an engine from its frame loop, through
// libcurl's multi interface: each frame moves the data that is ready without
// blocking and finishes the transfers that are done.

#include <memory>
#include <unordered_map>

#include "platform/engine.hpp"
#include "platform/http/http_request_state.hpp"

namespace engine::http {

class HttpSystem final : public FrameSystem {
public:
    HttpSystem();
    ~HttpSystem() override;
    HttpSystem(const HttpSystem&) = delete;
    HttpSystem& operator=(const HttpSystem&) = delete;

    // The engine's system, added on first use.
    static HttpSystem& Of(Engine& engine);

    void Add(const std::shared_ptr<Request::State>& state);
    void BeforeUpdate() override { Pump(); }
    void Pump();
    std::size_t activeCount() const { return transfers_.size(); }

private:
    struct Transfer;
    void Finish(void* easy, int code);
    void Drop(void* easy);

    void* multi_ = nullptr;
    std::unordered_map<void*, std::unique_ptr<Transfer>> transfers_;
};

}  // namespace engine::http
