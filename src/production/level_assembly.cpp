/*
 * Works out slot sizes and incomes, finds the first unfinished level, capitalizes text and wires
 * the input of upgrade buttons. The calculations keep no state of their own. WireUpgradeButton
 * leaves behind handlers that outlive the call, so they hold a Ref and test it before use.
 */
#include "production/level_assembly.hpp"

#include <cmath>

#include "platform/ui/image.hpp"
#include "platform/ui/utf8.hpp"
#include "production/float_pow.hpp"
#include "production/level_progress.hpp"
#include "production/ui_upgrade_container.hpp"

namespace production {
namespace {

char32_t UpperCaseOf(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 0x20;
    // Latin-1 à..þ without the division sign.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
    // Cyrillic а..я, then ѐ..џ.
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;
    // These letters lie 0x50 above their capitals, not 0x20: U+0451 becomes U+0401.
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;
    return c;
}

}  // namespace

// With 50 authored steps, slot 0 gets 150 and slot 2 gets 250.
std::int32_t CountSteps(std::int32_t authoredSteps, std::int32_t k) { return authoredSteps * (k + 1) + 100; }

// Slot 0 gives 11; slot 1 gives 12, from about 2.64 + 10 rounded down.
float IncomeOfSlot(std::int32_t k) { return std::floor(FloatPow(static_cast<float>(k + 1), 1.4f) + 10.0f); }

std::int32_t TabIndex(std::int32_t id) { return id >= 1 ? id - 1 : id; }

std::int32_t FirstUnfinishedLevel(const std::vector<std::vector<engine::Ref<UiPartyContainer>>>& levels) {
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // A level without slots counts as 0 percent, so it is returned as unfinished.
        if (LevelProgressPercent(levels[i]) < kLevelFinishedPercent) return static_cast<std::int32_t>(i);
    }
    return 0;
}

std::string UpperCase(const std::string& text) {
    std::string upper;
    upper.reserve(text.size());
    for (std::size_t offset = 0; offset < text.size();) {
        // Decoding moves offset past the character it reads, which is what ends the loop.
        upper += engine::EncodeUtf8(UpperCaseOf(engine::DecodeUtf8At(text, offset)));
    }
    return upper;
}

void WireUpgradeButton(UiUpgradeContainer& button) {
    if (button.curTypeUpgrade != UiUpgradeContainer::typeUpgrade::partyUpgrade_ads && button.upgradeBt) {
        WireHoldToRepeat(button.upgradeBt->GetComponent<engine::Button>(), button);
    }
    auto* adButton = button.bt_for_ads ? button.bt_for_ads->GetComponent<engine::Button>() : nullptr;
    if (!adButton) return;
    engine::Ref<UiUpgradeContainer> ref(&button);
    adButton->onClick.Subscribe([ref] {
        if (ref) ref->UpgradeWithAds();
    });
}

}  // namespace production
