#pragma once
// The calendar of daily gifts: fifteen days, the claim button and the
// doubling button.

namespace engine {
class GameObject;
}  // namespace engine
class DailyController;

namespace scenes {

void BuildDailyCalendar(engine::GameObject* canvas, DailyController& daily);

}  // namespace scenes
