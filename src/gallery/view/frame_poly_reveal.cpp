/*
 * Gathers the object tree once in Awake, then lets Redraw switch the pieces by the level's
 * completion, on enabling and through a subscription held until OnDestroy.
 */
#include "gallery/view/frame_poly_reveal.hpp"

#include <functional>

#include "gallery/catalogue/gallery_hooks.hpp"
#include "gallery/view/choise_art.hpp"
#include "platform/game_object.hpp"

namespace gallery {

void FramePolyReveal::Awake() {
    // Every piece, shown or not: the painting screen may have hidden some when this copy was made.
    std::function<void(engine::GameObject&)> collect = [&](engine::GameObject& object) {
        // A parent is listed before its children, so no piece falls due while its parent is still
        // hidden.
        pieces_.emplace_back(&object);
        for (const auto& child : object.children()) collect(*child);
    };
    collect(*gameObject());
    const engine::Ref<FramePolyReveal> self(this);
    subscription_ = ChoiseArt::OnOpenStatusChanged.Subscribe([self] {
        if (self) self->Redraw();
    });
}

void FramePolyReveal::OnEnable() { Redraw(); }

void FramePolyReveal::OnDestroy() {
    if (subscription_) ChoiseArt::OnOpenStatusChanged.Unsubscribe(*subscription_);
}

void FramePolyReveal::Redraw() {
    const float progress = GalleryHooks::LevelPercent(level) * 0.01f;
    const auto count = static_cast<float>(pieces_.size());
    // The root is skipped, since hiding it would hide the whole picture. With 4 pieces at 60%,
    // pieces 1 and 2 show and piece 3, due at 75%, does not.
    for (std::size_t i = 1; i < pieces_.size(); ++i) {
        if (pieces_[i]) pieces_[i]->SetActive(progress >= static_cast<float>(i) / count);
    }
}

}  // namespace gallery
