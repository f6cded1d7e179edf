#pragma once
// The visitor crowd: one visitor enters at most once a second while fewer
// than the Capacity level are in the room, and walks the route. It runs all
// the time the game runs, so tickets are paid in the background too. The
// three gallery upgrades (Tickets, Speed, Capacity) are its levels. While
// the gallery is closed no camera shows the room: its visitors walk on in the
// frames that run without keeping the window loop awake.

#include <optional>
#include <vector>

#include "gallery/catalogue/upgrade_levels.hpp"
#include "platform/component.hpp"

namespace engine {
class GameObject;
}  // namespace engine
class Crowd_PathPoint;
class Human;

class CrowdController : public engine::Behaviour<CrowdController> {
public:
    using UpgradesInfo = gallery::UpgradeLevels;
    using UpgradeType = gallery::UpgradeType;
    static constexpr float kSecondsBetweenVisitors = 1;

    static engine::Ref<CrowdController> Instance;
    static void ResetStatics();

    engine::Ref<engine::GameObject> _humansRoot;
    // Visitor templates, one picked at random for each visitor.
    std::vector<engine::Ref<engine::GameObject>> _humanPrefabs;
    // The route in order; visitors appear at point 0.
    std::vector<engine::Ref<Crowd_PathPoint>> _movePoints;
    // The visitors in the room, oldest first.
    std::vector<engine::Ref<Human>> AllHumans;
    UpgradesInfo Upgrades;

    // Tickets: its level; Speed: its level / 40; Capacity: its level. Any other value throws.
    float GetUpgrade(UpgradeType type) const;
    Human* CreateHuman();
    const std::vector<engine::Ref<Crowd_PathPoint>>& MovePoints() const { return _movePoints; }
    // Takes a visitor that has left out of the room's list.
    void Remove(const Human& human);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::TimedTask Spawning();
    void FollowGallerySight();

    std::optional<int> subscription_;
};
