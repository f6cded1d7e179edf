/*
 * Builds the lower panel and fills in the UI controller's pointers to it: the scroll view, its
 * content, the quantity label and three templates. The global upgrade rows are created in the list
 * at once, while slot rows exist only as templates to be copied later. The quantity switch hangs
 * on the panel itself and not on the list's content, so it stays put while the rows scroll.
 */
#include "scenes/painting_panel.hpp"

#include "game/ui_controller.hpp"
#include "platform/ui/ui_builder.hpp"
#include "production/ui_upgrade_container.hpp"
#include "scenes/palette.hpp"
#include "scenes/slot_row.hpp"
#include "scenes/tab_bar.hpp"
#include "scenes/upgrade_rows.hpp"
#include "scenes/widgets.hpp"
#include "text/localization/translate_me.hpp"

namespace scenes {
namespace {

using engine::Color;
using engine::TextAnchor;
using engine::UiBuilder;
using engine::Vec2;

// Used between rows, around the list and at the screen's sides. In the height below, three rows
// get 16 for the gaps between them, 20 for the peek and 16 for the insets, 52 in all.
constexpr float kGap = 8;
// Three rows and a little: the next row peeks out, so the list reads as scrollable.
constexpr float kListHeight = 3 * kRowHeight + 2 * kGap + 20 + 2 * kGap;
constexpr Color kListBack = Color::FromBytes(233, 221, 205);

// The caption over the quantity, so every language's "Buy" gets the switch's
// whole width and the picture's title keeps the room beside it.
void BuildBuyQuantitySwitch(engine::GameObject* listBack, UiController& ui) {
    constexpr Vec2 kSize{92, 54};
    engine::ButtonStyle style;
    style.background = palette::kInk;
    style.cornerRadius = 18;
    engine::Button* button = UiBuilder::CreateButton(listBack, "BuyQuantity", "", kSize, style);
    auto* rect = button->transform().rect();
    // The switch's bottom right corner is tied to the panel's top right corner, so it sits 6 above
    // the list and 6 in from the side.
    rect->SetAnchor({1, 1}, {1, 0});
    rect->SetAnchoredPosition({-6, 6});
    widgets::BoldLabelAt(button->gameObject(), "Caption", 14, Color::FromBytes(255, 255, 255, 200),
                         TextAnchor::MiddleCenter, {0.5f, 1}, {0, -4}, {kSize.x - 12, 20})
        ->gameObject()
        ->AddComponent<TranslateMe>("ui_buy_x");
    engine::Label* quantity = widgets::BoldLabelAt(button->gameObject(), "Quantity", 22, palette::kGold,
                                                   TextAnchor::MiddleCenter, {0.5f, 0}, {0, 4}, {kSize.x - 12, 28});
    ui.secondX_label = quantity;
    // The click handler holds a Ref and tests it, so a click does nothing once the controller is
    // gone.
    engine::Ref<UiController> controller(&ui);
    button->onClick.Subscribe([controller] {
        if (controller) controller->SwitchSecondAddX();
    });
}

}  // namespace

void BuildPaintingPanel(engine::GameObject* canvas, UiController& ui) {
    engine::Image* back = UiBuilder::CreatePanel(canvas, "SlotPanel", {0, 0}, {1, 0}, engine::Vec4(0), kListBack, 26);
    auto* backRect = back->transform().rect();
    // With the pivot on the bottom edge, the position is the panel's foot: two gaps above the tab
    // bar. The width follows the canvas less 16, which is 8 at each side.
    backRect->SetPivot({0.5f, 0});
    backRect->SetAnchoredPosition({0, kTabBarHeight + 2 * kGap});
    backRect->SetSizeDelta({-2 * kGap, kListHeight});

    const engine::ScrollList list =
        UiBuilder::CreateScrollList(back->gameObject(), "SlotList", {0, 0}, {1, 1}, engine::Vec4(kGap), kGap);
    // The scroll view waits for the slots; the level assembly enables it.
    list.scrollRect->SetEnabled(false);
    ui.scrollRectMiddlePanel = list.scrollRect;
    ui.contentPanelUpgrade = list.content;
    ui.middlePanel = list.content->gameObject();

    // Rows are appended in the order they were made; entries already in the controller's list are
    // kept.
    for (UiUpgradeContainer* row : MakeGlobalUpgradeRows(list.content->gameObject())) {
        ui.allUiUpgradeContainer.emplace_back(row);
    }
    // The local shares its name with the namespace. A name before :: is looked up only among
    // namespaces, types and templates, so engine::Engine still resolves.
    auto& engine = engine::Engine::Current();
    ui.partyContainerTemplate = MakeSlotRowTemplate(engine);
    ui.upgradeWithMoneyTemplate = MakeSlotUpgradeTemplate(engine, UiUpgradeContainer::typeUpgrade::partyUpgrade);
    ui.upgradeWithAdsTemplate = MakeSlotUpgradeTemplate(engine, UiUpgradeContainer::typeUpgrade::partyUpgrade_ads);
    BuildBuyQuantitySwitch(back->gameObject(), ui);
}

}  // namespace scenes
