#pragma once
// The calendar of daily gifts. A start more than 86,000 s after the last
// claim offers the next day's gift, plainly or doubled through an ad; the
// days follow in order whatever the gap and start over after the last.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/component.hpp"

namespace engine {
class RectTransform;
}  // namespace engine
class DailyRewardController;

class DailyController : public engine::Behaviour<DailyController> {
public:
    static constexpr const char* kDaysCountKey = "DaysCount";
    static constexpr const char* kLastRewardDateKey = "LastRewardDate";
    // A little less than a day, so a gift taken at the same hour comes again.
    static constexpr float kOfferAfterSeconds = 86000;

    static engine::Ref<DailyController> Instance;

    std::vector<engine::Ref<DailyRewardController>> AllDailyReward;
    engine::Ref<engine::GameObject> DailyRewardPanel;
    engine::Ref<engine::RectTransform> _claimButton;
    engine::Ref<engine::GameObject> _claimX2Button;
    std::int32_t MaxDayCount = 15;
    std::int32_t DaysCount = 0;
    std::optional<std::string> _tempLastDate;
    float LastRewardSec = 0;
    std::int32_t _rewardMult = 1;

    void GetReward();
    void GetRewardX2();
    void LoadPrefs();
    void SavePrefs();
    bool IsOpen() const;

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;
    void RemapReferences(const engine::CloneContext& context) override;

private:
    void GiveToday();
};
