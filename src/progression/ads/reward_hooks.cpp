/*
 * Forwards reward events to whatever function has been put in the matching static slot, so the
 * callers need not know the features behind them. A call on an empty slot is dropped, except in
 * AddSpins, which falls back to the stored turn counter. The last fly prize is shared plain state:
 * it is written from outside, and the ad reward multiplies it before GetFlyReward is called.
 */
#include "progression/ads/reward_hooks.hpp"

#include "platform/prefs/prefs_store.hpp"

namespace progression {

std::function<void()> RewardHooks::startSpin;
std::function<void(float)> RewardHooks::setSpinMultiplier;
std::function<void()> RewardHooks::giveAwardByAngle;
std::function<void(std::int32_t)> RewardHooks::addSpins;
std::function<void()> RewardHooks::getFlyReward;
std::function<void()> RewardHooks::countAdView;
std::function<bool()> RewardHooks::galleryIsOpen;
std::function<void(std::int32_t)> RewardHooks::getOfllineReward;
std::function<void()> RewardHooks::openStore;
std::function<void()> RewardHooks::closeStore;
std::function<void(float)> RewardHooks::scrollStore;
// With no prize noted yet, the ad multiplier works on 0 and leaves 0.
std::int64_t RewardHooks::LastFlyReward = 0;
std::int32_t RewardHooks::LastFlyRewardType = 0;

void RewardHooks::StartSpin() {
    if (startSpin) startSpin();
}

void RewardHooks::SetSpinMultiplier(float multiplier) {
    if (setSpinMultiplier) setSpinMultiplier(multiplier);
}

void RewardHooks::GiveAwardByAngle() {
    if (giveAwardByAngle) giveAwardByAngle();
}

void RewardHooks::AddSpins(std::int32_t count) {
    // Returns after the hook, so the same turns are not also added to the stored value. Without a
    // hook and with nothing stored, adding 3 stores 1 + 3 = 4.
    if (addSpins) {
        addSpins(count);
        return;
    }
    // Without the wheel the turns are kept where it will find them.
    engine::PrefsStore::SetInt(kSpinsKey, engine::PrefsStore::GetInt(kSpinsKey, kFirstSpins) + count);
    engine::PrefsStore::Save();
}

void RewardHooks::GetFlyReward() {
    if (getFlyReward) getFlyReward();
}

void RewardHooks::CountAdView() {
    if (countAdView) countAdView();
}

// An unset hook counts as a closed gallery.
bool RewardHooks::GalleryIsOpen() { return galleryIsOpen && galleryIsOpen(); }

void RewardHooks::GetOfllineReward(std::int32_t multiplier) {
    if (getOfllineReward) getOfllineReward(multiplier);
}

void RewardHooks::OpenStore() {
    if (openStore) openStore();
}

void RewardHooks::CloseStore() {
    if (closeStore) closeStore();
}

void RewardHooks::ScrollStore(float position) {
    if (scrollStore) scrollStore(position);
}

// Emptying the slots also releases whatever the functions had captured.
void RewardHooks::Reset() {
    startSpin = nullptr;
    setSpinMultiplier = nullptr;
    giveAwardByAngle = nullptr;
    addSpins = nullptr;
    getFlyReward = nullptr;
    countAdView = nullptr;
    galleryIsOpen = nullptr;
    getOfllineReward = nullptr;
    openStore = nullptr;
    closeStore = nullptr;
    scrollStore = nullptr;
    LastFlyReward = 0;
    LastFlyRewardType = 0;
}

}  // namespace progression
