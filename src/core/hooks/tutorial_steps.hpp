#pragma once
// The tutorial as the reward screens see it: its current step, moving it on,
// and its pointing hand. Without a tutorial there is no step (kNoStep), so
// no reward screen moves anything.

#include <cstdint>
#include <functional>

namespace core {

struct TutorialSteps {
    static constexpr std::int32_t kNoStep = -1;
    // The steps the reward screens move by number.
    static constexpr std::int32_t kTapStep = 1;
    static constexpr std::int32_t kFreeBoostStep = 3;
    static constexpr std::int32_t kGemBoostStep = 4;
    static constexpr std::int32_t kStoreStep = 5;
    static constexpr std::int32_t kInStoreStep = 6;
    static constexpr std::int32_t kAfterStoreStep = 7;
    // The pause before the hint that follows a finished step.
    static constexpr float kNextHintDelay = 30;

    static std::function<std::int32_t()> currentStep;
    static std::function<void(std::int32_t)> setStep;
    // Shows the current step's hint.
    static std::function<void()> nextStepTutur;
    // Shows the next hint after a pause of that many seconds.
    static std::function<void(float)> nextTutorWithDelay;
    // Marks a step as seen, so it is not offered again.
    static std::function<void(std::int32_t)> setTutorialShowed;
    // Whether a step has been seen; unset, every step counts as seen.
    static std::function<bool(std::int32_t)> tutorialShowed;
    static std::function<bool()> handExists;
    static std::function<bool()> handShowing;
    static std::function<void()> hideHand;
    // Whether the hand may be shown at all; false stops it for good.
    static std::function<void(bool)> setNeedShowTutorial;

    static std::int32_t CurStepTutor();
    static void SetStep(std::int32_t step);
    static void NextStepTutur();
    static void NextTutorWithDelay(float seconds);
    static void SetTutorialShowed(std::int32_t step);
    static bool TutorialShowed(std::int32_t step);
    static bool HandExists();
    static bool HandShowing();
    static void HideHand();
    static void SetNeedShowTutorial(bool show);
    static void Reset();
};

}  // namespace core
