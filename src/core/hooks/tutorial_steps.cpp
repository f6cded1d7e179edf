/*
 * Forwards each call to a replaceable hook held in a static std::function, testing it first
 * because calling an empty one throws std::bad_function_call. With no hook set, commands do
 * nothing and queries return a fixed answer. The hooks are shared by the whole process and stay
 * set until they are replaced or Reset runs.
 */
#include "core/hooks/tutorial_steps.hpp"

namespace core {

std::function<std::int32_t()> TutorialSteps::currentStep;
std::function<void(std::int32_t)> TutorialSteps::setStep;
std::function<void()> TutorialSteps::nextStepTutur;
std::function<void(float)> TutorialSteps::nextTutorWithDelay;
std::function<void(std::int32_t)> TutorialSteps::setTutorialShowed;
std::function<bool(std::int32_t)> TutorialSteps::tutorialShowed;
std::function<bool()> TutorialSteps::handExists;
std::function<bool()> TutorialSteps::handShowing;
std::function<void()> TutorialSteps::hideHand;
std::function<void(bool)> TutorialSteps::setNeedShowTutorial;

// The fallback -1 equals none of the numbered steps (1 and 3 to 7), so comparing against them
// fails.
std::int32_t TutorialSteps::CurStepTutor() { return currentStep ? currentStep() : kNoStep; }

void TutorialSteps::SetStep(std::int32_t step) {
    if (setStep) setStep(step);
}

void TutorialSteps::NextStepTutur() {
    if (nextStepTutur) nextStepTutur();
}

void TutorialSteps::NextTutorWithDelay(float seconds) {
    if (nextTutorWithDelay) nextTutorWithDelay(seconds);
}

void TutorialSteps::SetTutorialShowed(std::int32_t step) {
    if (setTutorialShowed) setTutorialShowed(step);
}

// Unlike the hand queries, this one falls back to true: without a hook, step 3 reads as seen.
bool TutorialSteps::TutorialShowed(std::int32_t step) { return !tutorialShowed || tutorialShowed(step); }

bool TutorialSteps::HandExists() { return handExists && handExists(); }

bool TutorialSteps::HandShowing() { return handShowing && handShowing(); }

void TutorialSteps::HideHand() {
    if (hideHand) hideHand();
}

void TutorialSteps::SetNeedShowTutorial(bool show) {
    if (setNeedShowTutorial) setNeedShowTutorial(show);
}

// A new hook must be cleared here too, or its callable and captures outlive the reset.
void TutorialSteps::Reset() {
    currentStep = nullptr;
    setStep = nullptr;
    nextStepTutur = nullptr;
    nextTutorWithDelay = nullptr;
    setTutorialShowed = nullptr;
    tutorialShowed = nullptr;
    handExists = nullptr;
    handShowing = nullptr;
    hideHand = nullptr;
    setNeedShowTutorial = nullptr;
}

}  // namespace core
