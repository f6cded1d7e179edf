/*
 * Keeps one gallery frame in step with its picture's state. Start finds the parts, subscribes to
 * the gallery opening or closing and draws once; each later change runs Redraw, which refreshes
 * the progress first and then switches the parts on or off.
 */
#include "gallery/view/art_choise.hpp"

#include <algorithm>

#include "gallery/catalogue/gallery_hooks.hpp"
#include "gallery/catalogue/picture_unlocks.hpp"
#include "gallery/view/art_progress.hpp"
#include "gallery/view/choise_art.hpp"
#include "platform/game_object.hpp"
#include "platform/math.hpp"
#include "platform/prefs/prefs_store.hpp"
#include "platform/scene3d/particle_system.hpp"

namespace {

constexpr float kBarShownBelow = 0.99f;

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

// Fills only references that are still unset, so parts assigned beforehand are kept.
void ArtChoise::FindParts() {
    engine::GameObject& frame = *gameObject();
    if (!_lockedIcon) _lockedIcon = frame.GetChild(0);
    if (engine::GameObject* effects = frame.GetChild(1)) {
        if (!_coinsEffect) {
            if (engine::GameObject* coins = effects->GetChild(0)) _coinsEffect = coins->GetComponent<engine::ParticleSystem>();
        }
        if (!_glowEffect) _glowEffect = effects->GetChild(1);
    }
    if (!_goldFrame && idArt == ChoiseArt::SECRET_PICTURE_ID) _goldFrame = frame.GetChild(3);
    if (!_progress) _progress = frame.GetComponentInChildren<Art_Progress>(true);
}

void ArtChoise::Start() {
    // Placeholders leave before subscribing, which is why OnDestroy checks subscription_.
    if (idArt < 0) return;
    FindParts();
    if (_progress) _progress->SetProgress(0);
    const engine::Ref<ArtChoise> self(this);
    subscription_ = ChoiseArt::OnOpenStatusChanged.Subscribe([self] {
        if (self) self->Redraw();
    });
    Redraw();
}

void ArtChoise::OnDestroy() {
    if (subscription_) ChoiseArt::OnOpenStatusChanged.Unsubscribe(*subscription_);
}

void ArtChoise::ChangeCoinsCount() {
    const float percent = gallery::GalleryHooks::LevelPercent(idArt);
    if (_coinsEffect) {
        // Runs from the slowest to the fastest rate: 50 percent gives 2 + 8 * 0.5 = 6. The clamp
        // holds the rate in that range.
        _coinsEffect->emission.rateOverTime = kSlowestCoins + (kFastestCoins - kSlowestCoins) * std::clamp(percent * 0.01f, 0.0f, 1.0f);
    }
    if (_progress) _progress->SetProgress(percent * 0.01f);
}

void ArtChoise::Redraw() {
    if (idArt < 0) return;
    // Comes first because the bar's visibility below depends on the progress set here.
    ChangeCoinsCount();
    engine::PrefsStore::SetInt(gallery::UnlockKey(0), 1);
    const bool open = ChoiseArt::galleryIsOpen;
    // A lock appears only while the gallery is open. When it is closed, the picture stays visible
    // but coins, glow and gold frame are off.
    const bool locked = open && !gallery::IsUnlocked(idArt) && !gallery::IsDesigned(idArt);
    Show(_lockedIcon, locked);
    if (_progress) _progress->gameObject()->SetActive(open && !locked && _progress->Progress() < kBarShownBelow);
    Show(_myRenderer, !locked);
    const bool dark = locked || !open;
    if (_coinsEffect) _coinsEffect->gameObject()->SetActive(!dark);
    Show(_glowEffect, !dark && engine::PrefsStore::GetInt(gallery::DesignedKey(idArt), 0) == 1);
    if (idArt == ChoiseArt::SECRET_PICTURE_ID) Show(_goldFrame, !dark);
}
