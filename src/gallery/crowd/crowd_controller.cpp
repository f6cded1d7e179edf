/*
 * Keeps the gallery room filled with visitors up to the Capacity level. Start launches Spawning,
 * an endless task that waits for a free place, has CreateHuman clone a random template at the
 * first route point and appends the visitor to AllHumans. Each visitor then walks on its own and
 * calls Remove when it leaves, which frees its place. Visitors reach the levels and the route
 * through Instance, set in Awake.
 */
#include "gallery/crowd/crowd_controller.hpp"

#include <algorithm>
#include <stdexcept>

#include "gallery/catalogue/crowd_random.hpp"
#include "gallery/crowd/crowd_path_point.hpp"
#include "gallery/crowd/human.hpp"
#include "gallery/view/choise_art.hpp"
#include "platform/engine.hpp"
#include "platform/log.hpp"

engine::Ref<CrowdController> CrowdController::Instance;

void CrowdController::ResetStatics() { Instance = nullptr; }

void CrowdController::Awake() {
    Instance = this;
    AllHumans.clear();
}

void CrowdController::Start() {
    if (_movePoints.empty() || _humanPrefabs.empty()) {
        engine::Log::Error("The gallery crowd has no route or no visitor templates; no visitor comes in");
        return;
    }
    // The callback checks this Ref first, so a call that comes after the controller is gone does
    // nothing.
    const engine::Ref<CrowdController> self(this);
    subscription_ = ChoiseArt::OnOpenStatusChanged.Subscribe([self] {
        if (self) self->FollowGallerySight();
    });
    FollowGallerySight();
    StartTask(Spawning());
}

void CrowdController::OnDestroy() {
    if (subscription_) ChoiseArt::OnOpenStatusChanged.Unsubscribe(*subscription_);
    // Cleared only while it still points here, so a controller that has since taken over stays
    // registered.
    if (Instance.get() == this) Instance = nullptr;
}

void CrowdController::FollowGallerySight() {
    if (_humansRoot) _humansRoot->SetInSight(ChoiseArt::galleryIsOpen);
}

float CrowdController::GetUpgrade(UpgradeType type) const {
    switch (type) {
        case UpgradeType::Tickets: return static_cast<float>(Upgrades.Tickets());
        // Level 1 gives 0.025 and level 40 gives 1, the blend fraction visitors use for their
        // pace.
        case UpgradeType::Speed: return static_cast<float>(Upgrades.Speed()) / 40.0f;
        case UpgradeType::Capacity: return static_cast<float>(Upgrades.Capacity());
    }
    throw std::invalid_argument("Wrong type in GetUpgrade CrowdController!");
}

Human* CrowdController::CreateHuman() {
    const auto pick = static_cast<std::size_t>(gallery::CrowdRandomIndex(static_cast<std::int32_t>(_humanPrefabs.size())));
    const engine::GameObject* prefab = pick < _humanPrefabs.size() ? _humanPrefabs[pick].get() : nullptr;
    engine::GameObject* object = prefab ? engine::Engine::Current().Instantiate(prefab, _humansRoot.get()) : nullptr;
    Human* human = object ? object->GetComponent<Human>() : nullptr;
    if (!human) return nullptr;
    if (!_movePoints.empty() && _movePoints.front()) object->transform().SetPosition(_movePoints.front()->transform().position());
    object->transform().SetLocalRotation(engine::Quat(1, 0, 0, 0));
    object->SetActive(true);
    // Read before the new visitor joins the list, or it would queue behind itself; null in an
    // empty room.
    Human* previous = AllHumans.empty() ? nullptr : AllHumans.back().get();
    return human->Launch(previous);
}

void CrowdController::Remove(const Human& human) {
    std::erase_if(AllHumans, [&](const engine::Ref<Human>& entry) { return !entry || entry.get() == &human; });
}

engine::TimedTask CrowdController::Spawning() {
    while (true) {
        co_await engine::WaitUntil([this] {
            std::erase_if(AllHumans, [](const engine::Ref<Human>& entry) { return !entry; });
            return static_cast<std::int32_t>(AllHumans.size()) < Upgrades.Capacity();
        });
        if (Human* human = CreateHuman()) AllHumans.emplace_back(human);
        // Also waited after a failed creation, so a bad template is tried again only after the
        // pause.
        co_await engine::WaitForSeconds(kSecondsBetweenVisitors);
    }
}
