/*
 * Builds the rows of the upgrades tab, all through BuildRow, which turns a RowLook into a card and
 * stores its changeable pieces in the row's UiUpgradeContainer. The type picks the right-hand
 * side: an ad-only row gets a single large button, the others a price button with a small ad
 * button beside it. Global rows are created live and wired here, whereas slot rows are inactive
 * templates that this code leaves unwired. Which container fields are set therefore depends on the
 * type.
 */
#include "scenes/upgrade_rows.hpp"

#include "platform/ui/layout_element.hpp"
#include "platform/ui/ui_builder.hpp"
#include "production/level_assembly.hpp"
#include "scenes/palette.hpp"
#include "scenes/slot_row.hpp"
#include "scenes/widgets.hpp"
#include "text/localization/translate_me.hpp"

namespace scenes {
namespace {

using engine::Color;
using engine::TextAnchor;
using engine::UiBuilder;
using engine::Vec2;
using Type = UiUpgradeContainer::typeUpgrade;

// The icon disc starts at 14 and is 76 wide, so it ends at 90 and leaves a gap of 14 before the
// text.
constexpr float kTextLeft = 104;
// The widths depend on each other. In a row of 500 the price button starts at 500 - 12 - 140 = 348
// and the small ad button at 348 - 8 - 58 = 282, while text of width 170 ends at 274. Widening any
// of them uses up the 8 units left.
constexpr Vec2 kButtonSize{140, 78};
constexpr Vec2 kAdButtonSize{58, 58};
constexpr Color kAdGreen = Color::FromBytes(46, 160, 110);

// Describes one row. At most one of the two keys is set in the looks below: with both, the info
// line at -44 and the description at -42 would lie on top of each other.
struct RowLook {
    Type type;
    const char* name;
    const char* icon;
    Color iconColor;
    const char* titleKey;        // null: the title is the info text (a slot's name)
    const char* descriptionKey;  // null: no line below the title
};

// A left-aligned line in the text column. y is the line's top measured from the card's top, so it
// is negative: -12 covers 12 to 40, and the next line can start at -42.
engine::Label* Caption(engine::GameObject* card, const char* name, float size, Color color, float y, float width) {
    return widgets::BoldLabelAt(card, name, size, color, TextAnchor::MiddleLeft, {0, 1}, {kTextLeft, y}, {width, 28});
}

void Translated(engine::Label* label, const char* key) { label->gameObject()->AddComponent<TranslateMe>(key); }

// right is a positive distance from the card's right edge to the button's, negated here for the
// anchor.
engine::Button* AdButton(engine::GameObject* card, Vec2 size, float right) {
    engine::ButtonStyle style;
    style.background = kAdGreen;
    style.cornerRadius = 16;
    engine::Button* button = UiBuilder::CreateButton(card, "AdButton", "", size, style);
    Place(button, {1, 0.5f}, {-right, 0}, size);
    return button;
}

// Beside the bar, clear of the ad button.
void BuildBonusBar(engine::GameObject* card, UiUpgradeContainer& row) {
    constexpr Vec2 kArea{170, 22};
    // Short, so the bonus text beside it keeps a size to read in every language.
    constexpr float kBarWidth = 64;
    // The panel starts at 70, exactly where the 28-high description that begins at 42 ends, and
    // reaches 92 of the row's 100.
    engine::RectTransform* panel = Place(UiBuilder::CreateRect(card, "Bonus", kArea), {0, 1}, {kTextLeft, -70}, kArea);
    engine::Image* bar = UiBuilder::CreatePanelAt(panel->gameObject(), "Bar", {0, 0.5f}, {0, 0}, {kBarWidth, 16},
                                                  palette::kBarBack, 8);
    engine::Image* fill =
        UiBuilder::CreatePanel(bar->gameObject(), "Fill", {0, 0}, {1, 1}, engine::Vec4(0), palette::kAccent, 8);
    // The fill spans the whole bar and is cut by its fill amount, so progress is set as a fraction
    // from 0 to 1 and the rect is never resized. It starts empty.
    fill->SetType(engine::ImageType::Filled);
    fill->SetFillMethod(engine::FillMethod::Horizontal);
    fill->SetFillAmount(0);
    row.panelLvl = panel->gameObject();
    row.percentLvl_fill = fill;
    // Takes what the bar leaves of the area: 170 - 64 - 6 = 100 wide.
    row.percentLvl_label =
        widgets::BoldLabelAt(panel->gameObject(), "Percent", 15, palette::kAccent, TextAnchor::MiddleLeft, {0, 0.5f},
                             {kBarWidth + 6, 0}, {kArea.x - kBarWidth - 6, kArea.y});
}

void CameraIcon(engine::GameObject* parent, Color color) {
    Place(UiBuilder::CreateImage(parent, "Camera", engine::Sprite::Icon("video-camera"), Vec2(26), color),
          {0.5f, 0.5f}, Vec2(0), Vec2(26));
}

// The ad button takes the price button's place; while no video is ready it
// hides and leaves a muted button behind, so the row never looks broken.
void BuildAdOnlyButton(engine::GameObject* card, UiUpgradeContainer& row) {
    // Has the same size and the same 12 margin as the ad button below, so the two coincide. It is
    // a plain image without a click handler.
    engine::Image* waiting = UiBuilder::CreatePanelAt(card, "NoVideo", {1, 0.5f}, {-12, 0}, kButtonSize,
                                                      Color::FromBytes(232, 222, 208), 16);
    CameraIcon(waiting->gameObject(), palette::kInkSoft);
    engine::Button* ad = AdButton(card, kButtonSize, 12);
    CameraIcon(ad->gameObject(), Color::White());
    // Starts in the waiting state; the ad button appears once other code activates bt_for_ads.
    ad->gameObject()->SetActive(false);
    row.bt_for_ads = ad->gameObject();
    // There is no price button here to supply a particle pivot, so the ad button serves as its
    // own.
    row.pivotForParticle = ad->gameObject();
}

// Expects a bare object, since it adds the rect itself. The returned container lives on that
// object, and its fields point to children of the same row.
UiUpgradeContainer& BuildRow(engine::GameObject* row, const RowLook& look) {
    auto* rect = row->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({500, kRowHeight});
    rect->SetPivot({0.5f, 1});
    row->AddComponent<engine::LayoutElement>()->SetPreferredHeight(kRowHeight);
    auto* upgrade = row->AddComponent<UiUpgradeContainer>();
    upgrade->curTypeUpgrade = look.type;

    engine::GameObject* card =
        UiBuilder::CreatePanel(row, "Card", {0, 0}, {1, 1}, engine::Vec4(0), Color::White(), 18)->gameObject();
    widgets::IconDisc(card, "IconDisc", 14, 76, Color::FromBytes(246, 238, 226), look.icon, look.iconColor);
    constexpr float kTextWidth = 170;
    if (look.titleKey) {
        Translated(Caption(card, "Title", 21, palette::kInk, -12, kTextWidth), look.titleKey);
        upgrade->infoText = Caption(card, "Info", 17, palette::kInkSoft, -44, kTextWidth);
    } else {
        // infoText is set in both branches, so code that writes it needs no check for the type.
        // Here the title stays blank until that happens.
        upgrade->infoText = Caption(card, "Title", 21, palette::kInk, -12, kTextWidth);
    }
    if (look.descriptionKey) {
        engine::Label* description = Caption(card, "Description", 15, palette::kInkSoft, -42, kTextWidth);
        // Caption makes bold text that does not wrap, so the description has to undo the bold, and
        // the ad row has to turn wrapping on.
        description->SetBold(false);
        // An ad row has no bonus bar and one button: its line may take two
        // lines as far as that button, rather than shrink out of reading.
        if (look.type == Type::partyUpgrade_ads) {
            // Ends at 104 + 230 = 334, short of the button at 348, and covers 54 to 98 of the
            // row's height.
            constexpr Vec2 kTwoLines{230, 44};
            Place(description, {0, 1}, {kTextLeft, -54}, kTwoLines);
            description->SetWrap(true);
        }
        Translated(description, look.descriptionKey);
    }

    // Returns before upgradeBt and costBt are assigned, so code that handles ad-only rows must not
    // count on them.
    if (look.type == Type::partyUpgrade_ads) {
        BuildAdOnlyButton(card, *upgrade);
        return *upgrade;
    }
    const widgets::PriceButton buy = widgets::MakePriceButton(card, "UpgradeButton", kButtonSize, 12);
    // Keeps the button's background image, not the button, so the container can change its look.
    upgrade->upgradeBt = buy.button->gameObject()->GetComponent<engine::Image>();
    upgrade->costBt = buy.price;
    upgrade->pivotForParticle = buy.particlePivot;
    Place(UiBuilder::CreateImage(buy.button->gameObject(), "Arrow", engine::Sprite::Icon("arrow-up"), Vec2(20),
                                 Color::FromBytes(255, 255, 255, 225)),
          {0.5f, 1}, {0, -8}, Vec2(20));
    // The offset skips the price button: 12 + 140 + 8 = 160 from the right edge.
    engine::Button* ad = AdButton(card, kAdButtonSize, 12 + kButtonSize.x + 8);
    CameraIcon(ad->gameObject(), Color::White());
    upgrade->bt_for_ads = ad->gameObject();
    // The other types leave panelLvl and the two percentLvl fields unassigned.
    if (look.type == Type::partyUpgrade) BuildBonusBar(card, *upgrade);
    return *upgrade;
}

}  // namespace

std::vector<UiUpgradeContainer*> MakeGlobalUpgradeRows(engine::GameObject* content) {
    const RowLook looks[] = {
        {Type::offlineCells, "UpgradeOfflineCells", "bolt", palette::kGold, "ui_upgrade_offline_power", nullptr},
        {Type::offlineTime, "UpgradeOfflineTime", "clock-o", palette::kGem, "ui_upgrade_offline_time", nullptr},
        {Type::tapOnCell, "UpgradeTapOnCell", "hand-pointer-o", palette::kAccent, "ui_upgrade_tap", nullptr},
    };
    std::vector<UiUpgradeContainer*> rows;
    for (const RowLook& look : looks) {
        UiUpgradeContainer& row = BuildRow(engine::Engine::Current().CreateObject(look.name, content), look);
        // Comes after BuildRow, which has by then filled in the buttons. The pointers collected
        // next do not own the rows; they belong to the objects under content.
        production::WireUpgradeButton(row);
        rows.push_back(&row);
    }
    return rows;
}

engine::GameObject* MakeSlotUpgradeTemplate(engine::Engine& engine, UiUpgradeContainer::typeUpgrade type) {
    // Any type other than partyUpgrade_ads gives the paid template, even one of the global types.
    // Neither look has a title key, so the slot's name goes in through infoText.
    const RowLook look = type == Type::partyUpgrade_ads ? RowLook{type, "UpgradePartyAds", "video-camera", kAdGreen,
                                                                  nullptr, "ui_upgrade_slot_ad_desc"}
                                                        : RowLook{Type::partyUpgrade, "UpgradeParty", "percent",
                                                                  palette::kGreen, nullptr, "ui_upgrade_slot_desc"};
    engine::GameObject* row = engine.CreateTemplate(look.name);
    BuildRow(row, look);
    // Copies start hidden; the upgrades tab shows those of open slots.
    row->SetActive(false);
    return row;
}

}  // namespace scenes
