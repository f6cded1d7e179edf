/*
 * Builds the objects that the slot and upgrade button tests act on, piece by piece in code. The
 * constructor installs a fake ad kit; AddSlot and AddButton then assemble an inactive object, fill
 * the component's references and activate it last. Slots also go into the static
 * UiController::allUiPartyContainers, where tests look them up by level and index. Ready runs the
 * frames between setup and a first purchase, so money and step size have to be set before it.
 */
#include "production/production_fixture.hpp"

#include "core/pool/pool_manager.hpp"
#include "core/pool/pool_object.hpp"
#include "game/ui_controller.hpp"
#include "platform/scene3d/particle_system.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/rect_transform.hpp"

namespace production_testing {

namespace {

// Returns the component and not the child, so callers reach the object through gameObject().
template <class T>
T* AddChild(engine::GameObject* parent, const std::string& name) {
    auto* child = engine::Engine::Current().CreateObject(name, parent);
    child->AddComponent<engine::RectTransform>();
    return child->AddComponent<T>();
}

// For fields that hold an object and not a component, such as blockPanel, which tests read with
// activeSelf().
engine::GameObject* AddPlainChild(engine::GameObject* parent, const std::string& name) {
    auto* child = engine::Engine::Current().CreateObject(name, parent);
    child->AddComponent<engine::RectTransform>();
    return child;
}

}  // namespace

ProductionTest::ProductionTest() {
    auto mediation = std::make_unique<FakeRewardedAds>();
    // Taken before the move, which leaves mediation empty. Init receives the ownership, so ads
    // only observes the fake and must not delete it.
    ads = mediation.get();
    Brindle::Ads::Ads::Init(std::move(mediation));
}

UiPartyContainer* ProductionTest::AddSlot(std::int32_t level, float maxProgress, std::int32_t party) {
    auto& levels = UiController::allUiPartyContainers;
    // Grows the outer list up to the wanted index: level 2 on an empty list makes three entries,
    // with 0 and 1 left without slots.
    if (levels.size() <= static_cast<std::size_t>(level)) levels.resize(static_cast<std::size_t>(level) + 1);
    auto& slots = levels[static_cast<std::size_t>(level)];
    // Read before the append below, so the first slot of a level gets 0 and the fourth gets 3. The
    // saved keys contain this number.
    const auto id = static_cast<std::int32_t>(slots.size());

    auto* row = world.engine().CreateObject("Slot" + std::to_string(id) + "_" + std::to_string(level));
    row->SetActive(false);
    row->AddComponent<engine::RectTransform>();
    auto* slot = row->AddComponent<UiPartyContainer>();
    slot->id = id;
    slot->id_gun = level;
    slot->id_party = party;
    slot->maxProgres = maxProgress;
    slot->name_label = AddChild<engine::Label>(row, "name");
    slot->name_label->SetText("Part" + std::to_string(id));
    slot->cost_label = AddChild<engine::Label>(row, "cost");
    slot->progress_label = AddChild<engine::Label>(row, "progress");
    slot->price_label = AddChild<engine::Label>(row, "price");
    slot->seconds_label = AddChild<engine::Label>(row, "seconds");
    slot->textForNeedOpen = AddChild<engine::Label>(row, "needOpen");
    slot->ico = AddChild<engine::Image>(row, "ico");
    slot->fillProgrres = AddChild<engine::Image>(row, "fill");
    slot->progress_bg = AddPlainChild(row, "progressBg");
    slot->blockPanel = AddPlainChild(row, "block");
    slot->border = AddChild<engine::Image>(row, "border");
    slot->border->gameObject()->SetActive(false);
    slot->pivotForParticle = AddPlainChild(row, "pivot");
    auto* button = AddChild<engine::Button>(row, "upgrade");
    button->gameObject()->AddComponent<engine::Image>();
    slot->upgrade_bt = button;
    // Listed before the row is activated, so code that runs on activation already finds the slot
    // under its index.
    slots.emplace_back(slot);
    row->SetActive(true);
    return slot;
}

UiUpgradeContainer* ProductionTest::AddButton(UiUpgradeContainer::typeUpgrade type, UiPartyContainer* slot) {
    auto* object = world.engine().CreateObject("Upgrade" + UiUpgradeContainer::TypeName(type));
    object->SetActive(false);
    object->AddComponent<engine::RectTransform>();
    auto* button = object->AddComponent<UiUpgradeContainer>();
    button->curTypeUpgrade = type;
    button->self_party_container = slot;
    auto* image = AddChild<engine::Image>(object, "upgradeBt");
    image->gameObject()->AddComponent<engine::Button>();
    button->upgradeBt = image;
    button->costBt = AddChild<engine::Label>(object, "cost");
    button->infoText = AddChild<engine::Label>(object, "info");
    button->bt_for_ads = AddPlainChild(object, "ads");
    button->panelLvl = AddPlainChild(object, "panelLvl");
    // Both parts of the bar hang under panelLvl, so that field has to be filled before them.
    button->percentLvl_label = AddChild<engine::Label>(button->panelLvl.get(), "percent");
    button->percentLvl_fill = AddChild<engine::Image>(button->panelLvl.get(), "fill");
    button->pivotForParticle = AddPlainChild(object, "pivot");
    object->SetActive(true);
    return button;
}

// The price depends on the step size at the time of RefreshInfo. Money changed after this call
// needs one more frame before the button follows it.
void ProductionTest::Ready(UiPartyContainer* slot) {
    world.RunFrames(1);
    slot->RefreshInfo();
    world.RunFrames(1);
}

void ProductionTest::SetReachable(bool reachable) {
    // Captured by value, since the probe is called after this function has returned.
    world.engine().application().reachabilityProbe = [reachable] {
        return reachable ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                         : engine::NetworkReachability::NotReachable;
    };
}

void ProductionTest::SetUpPool() {
    auto& engine = world.engine();
    auto* particle = engine.CreateTemplate("ps_button_click");
    particle->AddComponent<engine::ParticleSystem>();
    particle->AddComponent<PoolObject>();
    auto* label = engine.CreateTemplate("label");
    label->AddComponent<engine::RectTransform>();
    label->AddComponent<engine::Label>();
    label->AddComponent<PoolObject>();
    auto* icon = engine.CreateTemplate("ICO");
    icon->AddComponent<engine::RectTransform>();
    icon->AddComponent<engine::Image>();
    icon->AddComponent<PoolObject>();
    PoolManager::Initialize(
        {{"ps_button_click", particle, 1, nullptr}, {"label", label, 1, nullptr}, {"ICO", icon, 1, nullptr}});
}

std::string ProductionTest::TextOf(const engine::Ref<engine::Label>& label) { return label ? label->text() : "<none>"; }

}  // namespace production_testing
