#pragma once
// A haptics backend that keeps every feedback it is asked for.

#include <algorithm>
#include <vector>

#include "platform/haptics/haptics.hpp"

namespace testing_support {

class RecordingHaptics final : public engine::HapticsBackend {
public:
    bool supported() const override { return true; }
    void Play(engine::HapticFeedback feedback) override { played.push_back(feedback); }
    int Count(engine::HapticFeedback feedback) const {
        return static_cast<int>(std::count(played.begin(), played.end(), feedback));
    }

    std::vector<engine::HapticFeedback> played;
};

}  // namespace testing_support
