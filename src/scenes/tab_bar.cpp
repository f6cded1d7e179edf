/*
 * Builds the bottom bar as equal cells, one for each entry of the tab table, and registers the
 * pieces with UiController. The icon, name and background lists are filled in one loop, so the
 * same index in each means the same tab, and that index plus one is the id sent to ChoiseParty.
 * Tabs are built in their unselected look; nothing here selects one. The controller's colours have
 * to be set before the loop, which reads them for the icons and names.
 */
#include "scenes/tab_bar.hpp"

#include "game/ui_controller.hpp"
#include "platform/ui/ui_builder.hpp"
#include "scenes/palette.hpp"
#include "scenes/tab_keys.hpp"
#include "scenes/widgets.hpp"
#include "text/localization/translate_me.hpp"

namespace scenes {
namespace {

using engine::Color;
using engine::UiBuilder;
using engine::Vec2;

struct TabLook {
    const char* name;
    const char* icon;
    const char* key;
};

// The order carries meaning: it gives the position and the tab id, the first three icons are also
// read by index, and the last entry receives the upgrade mark.
constexpr TabLook kTabs[] = {
    {"TabLines", "pencil", "ui_tab_lines"},
    {"TabTones", "adjust", "ui_tab_tones"},
    {"TabColors", "paint-brush", "ui_tab_colors"},
    {"TabUpgrades", "arrow-up", "ui_tab_upgrades"},
};
constexpr float kBarInset = 8;

// A 24-unit square with a corner radius of 12, hence a disc. It ignores the pointer so that its
// panel does not take clicks from the tab, and it stays hidden until something activates it
// through the controller.
void BuildUpgradeMark(engine::GameObject* tab, UiController& ui) {
    engine::Image* mark =
        UiBuilder::CreatePanelAt(tab, "UpgradeMark", {1, 1}, {-14, -4}, Vec2(24), palette::kAccent, 12);
    mark->raycastTarget = false;
    widgets::BoldLabel(mark->gameObject(), "Text", 17, Color::White(), engine::TextAnchor::MiddleCenter)->SetText("!");
    mark->gameObject()->SetActive(false);
    ui.exclamationMarkUpgrade = mark->gameObject();
}

}  // namespace

void BuildTabBar(engine::GameObject* canvas, UiController& ui) {
    engine::Image* bar = UiBuilder::CreatePanel(canvas, "TabBar", {0, 0}, {1, 0}, engine::Vec4(0), palette::kPanel, 24);
    auto* barRect = bar->transform().rect();
    barRect->SetPivot({0.5f, 0});
    barRect->SetAnchoredPosition({0, kBarInset});
    // The anchors span the canvas width, so a delta of -16 leaves 8 units free on each side. The
    // bottom pivot makes the offset above a gap of 8 under the bar.
    barRect->SetSizeDelta({-2 * kBarInset, kTabBarHeight});
    bar->gameObject()->AddComponent<TabKeys>()->ui = &ui;

    ui.acitveChoisePartyIco = Color::White();
    ui.nonAcitveChoisePartyIco = palette::kInkSoft;
    ui.acitveChoisePartyText = Color::White();
    ui.nonAcitveChoisePartyText = palette::kInkSoft;
    ui.allIconButt_DownPanel = {engine::Sprite::Icon(kTabs[0].icon)};
    ui.allIconBulk_DownPanel = {engine::Sprite::Icon(kTabs[1].icon)};
    ui.allIconBarrel_DownPanel = {engine::Sprite::Icon(kTabs[2].icon)};

    // Kept as a float so that the anchor divisions are not integer ones: with four tabs, the cell
    // at index 1 runs from 0.25 to 0.5.
    constexpr auto kCount = static_cast<float>(std::size(kTabs));
    for (std::size_t i = 0; i < std::size(kTabs); ++i) {
        const TabLook& look = kTabs[i];
        const auto at = static_cast<float>(i);
        // The fully transparent panel is the click area of the whole cell; the background and icon
        // inside it opt out of pointer hits.
        engine::Image* cell = UiBuilder::CreatePanel(bar->gameObject(), look.name, {at / kCount, 0},
                                                     {(at + 1) / kCount, 1}, engine::Vec4(4), Color::Clear());
        auto* button = cell->gameObject()->AddComponent<engine::Button>();
        button->transition = engine::Transition::None;
        engine::Image* background = UiBuilder::CreatePanel(cell->gameObject(), "Background", {0, 0}, {1, 1},
                                                           engine::Vec4(2), palette::kInk, 18);
        background->raycastTarget = false;
        // Only the image is switched off, not its object; an enabled background marks the chosen
        // tab.
        background->SetEnabled(false);

        engine::Image* icon = Place(UiBuilder::CreateImage(cell->gameObject(), "Icon", engine::Sprite::Icon(look.icon),
                                                           Vec2(0), ui.nonAcitveChoisePartyIco),
                                    {0.5f, 1}, {0, -8}, Vec2(engine::Sprite::kIconSize));
        icon->raycastTarget = false;
        icon->transform().SetLocalScale(engine::Vec3(0.5f));
        engine::Label* name = widgets::BoldLabelAt(cell->gameObject(), "Name", 16, ui.nonAcitveChoisePartyText,
                                                   engine::TextAnchor::MiddleCenter, {0.5f, 0}, {0, 6}, {116, 24});
        name->gameObject()->AddComponent<TranslateMe>(look.key);

        // These three lists must grow together, once per tab, to keep their indexes aligned.
        ui.allLinkToIcon_DownPanel.emplace_back(icon);
        ui.allLinkToName_DownPanel.emplace_back(name);
        ui.allImageChoiseBg_DownPanel.emplace_back(background);
        // The handler outlives this function, so it holds a checked reference and its own copy of
        // the id, and does nothing once the controller is gone.
        engine::Ref<UiController> controller(&ui);
        const auto id = static_cast<std::int32_t>(i + 1);
        button->onClick.Subscribe([controller, id] {
            if (controller) controller->ChoiseParty(id);
        });
        if (i + 1 == std::size(kTabs)) BuildUpgradeMark(cell->gameObject(), ui);
    }
}

}  // namespace scenes
