/*
 * Forwards feedback to a single process-wide backend that is never null, because a silent one
 * stands in by default.
 */
#include "platform/haptics/haptics.hpp"

namespace engine {
namespace {

class NoHaptics final : public HapticsBackend {
public:
    bool supported() const override { return false; }
    void Play(HapticFeedback) override {}
};

// Built on first use, so it is ready even for calls made during static initialisation.
std::shared_ptr<HapticsBackend>& Current() {
    static std::shared_ptr<HapticsBackend> backend = std::make_shared<NoHaptics>();
    return backend;
}

}  // namespace

bool Haptics::tapticOn = true;

void Haptics::SetBackend(std::shared_ptr<HapticsBackend> backend) {
    Current() = backend ? std::move(backend) : std::make_shared<NoHaptics>();
}

// Asks the backend alone; tapticOn does not affect the answer.
bool Haptics::IsSupported() { return Current()->supported(); }

void Haptics::Play(HapticFeedback feedback) {
    if (tapticOn) Current()->Play(feedback);
}

void Haptics::Reset() {
    tapticOn = true;
    SetBackend(nullptr);
}

}  // namespace engine
