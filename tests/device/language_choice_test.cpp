/*
 * Steps through the languages a player can choose and checks that the choice reaches the
 * localization controller, the labels on screen and the preferences store. The fixture builds one
 * translated caption and one label for the language's name, starts in English and counts change
 * events.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "device/settings/language_choice.hpp"
#include "harness/game_state_reset.hpp"
#include "harness/test_world.hpp"
#include "platform/game_object.hpp"
#include "platform/prefs/prefs_store.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/ui_builder.hpp"
#include "text/localization/localization_controller.hpp"
#include "text/localization/translate_me.hpp"

namespace {

class LanguageChoiceTest : public ::testing::Test {
protected:
    LanguageChoiceTest() {
        // Stored before the controller is created, so that it starts in English.
        engine::PrefsStore::SetInt("CurrentLanguage", static_cast<int>(LocalLanguage::EN));
        engine::Engine& engine = world.engine();
        localization = engine.CreateObject("Localization")->AddComponent<LocalizationController>();
        engine::GameObject* canvas = engine.CreateObject("Canvas");
        caption = engine::UiBuilder::CreateLabel(canvas, "Caption", "", 20, engine::Color::White(),
                                                 engine::TextAnchor::MiddleCenter);
        caption->gameObject()->AddComponent<TranslateMe>("ui_settings");
        choice = engine.CreateObject("Choice")->AddComponent<device::LanguageChoice>();
        choice->nameLabel = engine::UiBuilder::CreateLabel(canvas, "Name", "", 20, engine::Color::White(),
                                                           engine::TextAnchor::MiddleCenter);
        // Subscribed before the first frame, so a count of 1 after the first step also shows that
        // start-up raises no event.
        localization->OnLanguageChanged.Subscribe([this] { ++changes; });
        world.RunFrames(1);
    }

    testing_support::TestWorld world;
    testing_support::GameStateReset reset;
    LocalizationController* localization = nullptr;
    engine::Label* caption = nullptr;
    device::LanguageChoice* choice = nullptr;
    int changes = 0;
};

TEST_F(LanguageChoiceTest, AChoiceIsStoredAndEveryLabelSwitchesAtOnce) {
    EXPECT_EQ(caption->text(), "Settings");
    EXPECT_EQ(choice->nameLabel->text(), "English");

    choice->Next();
    EXPECT_EQ(localization->CurrentLanguage(), LocalLanguage::DE);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(caption->text(), "Einstellungen");
    EXPECT_EQ(choice->nameLabel->text(), "Deutsch");
    world.ReopenStore();
    EXPECT_EQ(engine::PrefsStore::GetInt("CurrentLanguage", -1), static_cast<int>(LocalLanguage::DE));

    choice->Choose(LocalLanguage::DE);
    // Choosing the language already in use raises no second event.
    EXPECT_EQ(changes, 1);
}

TEST_F(LanguageChoiceTest, TheArrowsWalkAllEightLanguagesAndWrapAround) {
    std::vector<LocalLanguage> seen;
    for (std::size_t i = 0; i < device::LanguageChoice::kLanguages.size(); ++i) {
        choice->Next();
        seen.push_back(localization->CurrentLanguage());
    }
    // Eight steps from English end on English again, so the walk is a closed ring.
    EXPECT_EQ(seen.back(), LocalLanguage::EN);
    // unique drops just neighbouring repeats, hence the sort; it returns the end when there are
    // none.
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(std::unique(seen.begin(), seen.end()), seen.end());
    EXPECT_EQ(seen.size(), 8u);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), LocalLanguage::FR), 0);

    choice->Previous();
    EXPECT_EQ(localization->CurrentLanguage(), LocalLanguage::KO);
    EXPECT_EQ(caption->text(), localization->GetTranslate("ui_settings"));
    // Guards against an English text standing in for a missing Korean one.
    EXPECT_NE(caption->text(), "Settings");
}

TEST_F(LanguageChoiceTest, AStoredFrenchReadsAsEnglishAndStepsOnFromThere) {
    // French exists as a value but is not among the choices, so it is set on the controller
    // directly. Its place is taken as that of English, and the next step gives German.
    localization->SetCurrentLanguage(LocalLanguage::FR);
    EXPECT_EQ(device::LanguageChoice::NameOf(LocalLanguage::FR), "English");
    choice->Next();
    EXPECT_EQ(localization->CurrentLanguage(), LocalLanguage::DE);
}

}  // namespace
