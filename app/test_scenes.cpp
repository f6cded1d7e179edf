/*
 * Builds two small scenes in code and registers them with the engine by name. Each builder makes a
 * canvas with a background panel and puts the thing to try on top: a button wired to a status
 * panel, or the consent window. The builders only set the scene up; what happens later comes from
 * the click handler and the components they leave behind.
 */
#include "test_scenes.hpp"

#include "kit/consent/gdpr.hpp"
#include "platform/log.hpp"
#include "platform/ui/ui_builder.hpp"
#include "scenes/consent_window.hpp"
#include "scenes/palette.hpp"
#include "text/localization/localization_controller.hpp"

namespace app {
namespace {

// The status panel starts in kWaiting and takes kClicked at the first click; further clicks set
// the same colour and text again.
constexpr engine::Color kWaiting = engine::Color::FromBytes(200, 40, 40);
constexpr engine::Color kClicked = engine::Color::FromBytes(40, 180, 60);

void BuildWidgetTest(engine::Scene&) {
    using engine::UiBuilder;
    using engine::Vec2;
    auto& engine = engine::Engine::Current();
    engine::Canvas* canvas = UiBuilder::CreateCanvas(engine, "Canvas");
    engine::GameObject* root = canvas->gameObject();
    UiBuilder::CreatePanel(root, "Background", Vec2(0), Vec2(1), engine::Vec4(0), engine::Color::FromBytes(30, 30, 40));
    engine::Image* status = UiBuilder::CreatePanelAt(root, "Status", Vec2(0.5f, 1), Vec2(0, -80), Vec2(400, 200), kWaiting, 24);
    engine::Label* label = UiBuilder::CreateLabel(status->gameObject(), "StatusText", "Waiting", 40, engine::Color::White());
    engine::Button* button = UiBuilder::CreateButton(root, "PressMe", "Press me", Vec2(320, 120));
    // The handler outlives this call, so it captures Refs and tests each one at the click instead
    // of keeping the raw pointers.
    engine::Ref<engine::Image> statusRef(status);
    engine::Ref<engine::Label> labelRef(label);
    button->onClick.Subscribe([statusRef, labelRef] {
        engine::Log::Info("clicked");
        if (statusRef) statusRef->SetColor(kClicked);
        if (labelRef) labelRef->SetText("Clicked!");
    });
}

// The consent window open over a plain screen, in the stored language.
void BuildConsentWindowTest(engine::Scene& scene) {
    auto& engine = engine::Engine::Current();
    scene.CreateObject("Localization")->AddComponent<LocalizationController>();
    engine::Canvas* canvas = engine::UiBuilder::CreateCanvas(engine, "Canvas");
    engine::UiBuilder::CreatePanel(canvas->gameObject(), "Background", engine::Vec2(0), engine::Vec2(1), engine::Vec4(0),
                                   scenes::palette::kStudioWall);
    scenes::BuildConsentWindow(engine)->ShowWindow();
}

}  // namespace

void RegisterTestScenes(engine::Engine& engine) {
    engine.RegisterScene("WidgetTest", {{BuildWidgetTest}});
    engine.RegisterScene("ConsentWindowTest", {{BuildConsentWindowTest}});
}

}  // namespace app
