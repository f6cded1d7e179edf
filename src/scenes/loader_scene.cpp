/*
 * Builds the loading screen on a canvas of its own: a full-size panel with a title, an icon and a
 * progress bar. LoaderPanel receives the panel and the bar's fill, and drives them from then on.
 */
#include "scenes/loader_scene.hpp"

#include "core/loader/loader_panel.hpp"
#include "platform/ui/ui_builder.hpp"
#include "scenes/palette.hpp"

namespace scenes {

using engine::UiBuilder;
using engine::Vec2;
using engine::Vec4;

void BuildLoaderScene(engine::Scene& scene) {
    engine::GameObject* root = scene.CreateObject("LoaderCanvas");
    root->AddComponent<engine::RectTransform>();
    auto* canvas = root->AddComponent<engine::Canvas>();
    // A high order draws this canvas over any with a lower one.
    canvas->SetSortingOrder(100);
    canvas->SetScreenMatchMode(engine::ScreenMatchMode::Expand);

    engine::Image* panel = UiBuilder::CreatePanel(root, "LoaderPanel", {0, 0}, {1, 1}, Vec4(0), palette::kLoaderTop);
    engine::Label* title = UiBuilder::CreateLabel(panel->gameObject(), "Title", "Brushwork", 64, engine::Color::White());
    title->SetBold(true);
    // The first point is the anchor and the second the pivot, so the title is centred at 62
    // percent of the panel's height.
    title->transform().rect()->SetAnchor({0.5f, 0.62f}, {0.5f, 0.5f});
    title->transform().rect()->SetSizeDelta({500, 90});

    engine::Image* palette = UiBuilder::CreateImage(panel->gameObject(), "Palette", engine::Sprite::Icon("paint-brush"),
                                                    Vec2(120), palette::kGold);
    palette->transform().rect()->SetAnchor({0.5f, 0.46f}, {0.5f, 0.5f});

    // Radius 11 is half the height of 22, giving round ends.
    engine::Image* track = UiBuilder::CreatePanelAt(panel->gameObject(), "ProgressTrack", {0.5f, 0.28f}, Vec2(0),
                                                    {360, 22}, engine::Color::FromBytes(255, 255, 255, 60), 11);
    engine::Image* fill = UiBuilder::CreatePanel(track->gameObject(), "ProgressFill", {0, 0}, {1, 1}, Vec4(0),
                                                 palette::kGold, 11);
    fill->SetType(engine::ImageType::Filled);
    fill->SetFillMethod(engine::FillMethod::Horizontal);
    fill->SetFillOrigin(engine::kFillLeft);
    // Starts empty; an amount of 0.25 would show 90 of the 360 units.
    fill->SetFillAmount(0);

    auto* loader = root->AddComponent<LoaderPanel>();
    loader->_progressBar = fill;
    loader->_panel = panel->gameObject();
}

}  // namespace scenes
