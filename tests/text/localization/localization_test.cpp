/*
 * Runs the localization controller inside a test world, mostly against a small dictionary written
 * to that world's own data folder, and once against the real one. The usual order is to write the
 * dictionary, set the stored or system language, and then create the controller, which picks both
 * up when it starts. The language lives in the prefs, which the tests write directly to switch it.
 * Labels get their texts either from a component that follows language changes or from a pool
 * worked off frame by frame.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "harness/test_world.hpp"
#include "platform/prefs/prefs_store.hpp"
#include "platform/ui/label.hpp"
#include "text/localization/localization_controller.hpp"
#include "text/localization/translate_me.hpp"

using engine::PrefsStore;
using testing_support::TestWorld;

namespace {

// A world whose assets folder holds only the dictionary text given.
class LocalizationTest : public ::testing::Test {
protected:
    // The folders must be created first, because ofstream does not make them. The unnamed stream
    // closes at the end of its statement, so the text is on disk before the assets root points at
    // it.
    void UseDictionary(const std::string& json) {
        std::filesystem::create_directories(world.dataDir() / "assets" / "Localizations");
        std::ofstream(world.dataDir() / "assets" / "Localizations" / "Localization.json") << json;
        world.engine().SetAssetsRoot(world.dataDir() / "assets");
    }
    // Call this after the dictionary and language are in place. The tests translate right after
    // it, without running a frame.
    LocalizationController* StartController() {
        return world.engine().CreateObject("Localization")->AddComponent<LocalizationController>();
    }
    TestWorld world;
};

// Holds the odd cases on purpose: a key that appears twice, a null text, and a member that is
// neither a language nor a string.
const char* kDictionary = R"([
  {"Key": "sec", "English": "sec", "German": "Sek.", "Japanese": "秒"},
  {"Key": "sec", "English": "seconds"},
  {"Key": "free", "English": "Free", "German": null},
  {"Key": "hello", "English": "Hello", "Other": 5}
])";

TEST_F(LocalizationTest, FirstStartStoresTheSystemLanguage) {
    UseDictionary(kDictionary);
    world.engine().application().systemLanguage = "German";
    auto* localization = StartController();
    // The default of -1 tells a language that was never stored from a real one, as 0 is a valid
    // language value.
    EXPECT_EQ(PrefsStore::GetInt("CurrentLanguage", -1), static_cast<int>(LocalLanguage::DE));
    EXPECT_EQ(localization->GetTranslate("sec"), "Sek.");
}

TEST_F(LocalizationTest, FirstEntryOfAKeyWinsAndAMissingTextIsEmpty) {
    UseDictionary(kDictionary);
    PrefsStore::SetInt("CurrentLanguage", static_cast<int>(LocalLanguage::DE));
    auto* localization = StartController();
    EXPECT_EQ(localization->GetTranslate("sec"), "Sek.");
    // A known key with no text reads as empty, unlike an unknown key, which reads as itself.
    EXPECT_EQ(localization->GetTranslate("free"), "") << "no fallback to English";
}

TEST_F(LocalizationTest, FrenchReadsTheEnglishTextsAndLineSpacing) {
    UseDictionary(kDictionary);
    PrefsStore::SetInt("CurrentLanguage", static_cast<int>(LocalLanguage::FR));
    auto* localization = StartController();
    EXPECT_EQ(localization->GetTranslate("hello"), "Hello");
    EXPECT_FLOAT_EQ(localization->GetLineSpacing(), -77.2f);
    EXPECT_EQ(localization->GetFont().Normal, localization->_english.Normal);
    // Only the pref changes here and the controller is not told, yet spacing and font follow. Both
    // therefore depend on the stored language at the time of the call.
    PrefsStore::SetInt("CurrentLanguage", static_cast<int>(LocalLanguage::JP));
    EXPECT_FLOAT_EQ(localization->GetLineSpacing(), 0.0f);
    EXPECT_EQ(localization->GetFont().Normal, "WenQuanYi Micro Hei");
}

TEST_F(LocalizationTest, UnknownKeyReadsAsItselfAndIsReportedOnce) {
    UseDictionary(kDictionary);
    auto* localization = StartController();
    EXPECT_EQ(localization->GetTranslate("no_such_key"), "no_such_key");
    EXPECT_EQ(localization->GetTranslate("no_such_key"), "no_such_key");
    int warnings = 0;
    // Each matching line adds 1, so the two lookups above must have left a single line between
    // them.
    for (auto& [level, line] : world.logs()) warnings += line.find("no_such_key") != std::string::npos;
    EXPECT_EQ(warnings, 1);
}

TEST_F(LocalizationTest, BrokenOrMissingDictionaryIsReportedAndKeysShowAsThemselves) {
    // The text breaks off after a comma, so the parser reaches the end in the middle of an entry.
    UseDictionary("[{\"Key\": \"sec\", ");
    auto* localization = StartController();
    EXPECT_EQ(localization->GetTranslate("sec"), "sec");
    EXPECT_TRUE(world.LogContains("Localizations/Localization.json is not valid JSON at byte"));

    world.engine().SetAssetsRoot(world.dataDir() / "nowhere");
    // Loads again by hand, so that the same controller meets the missing file under the new root.
    localization->LoadDictionary();
    EXPECT_TRUE(world.LogContains("Localizations/Localization.json is missing"));
}

TEST_F(LocalizationTest, TranslateMeFollowsLanguageChangesAndItsFormat) {
    UseDictionary(kDictionary);
    PrefsStore::SetInt("CurrentLanguage", 0);
    auto* localization = StartController();
    engine::GameObject* object = world.engine().CreateObject("Timer");
    auto* label = object->AddComponent<engine::Label>();
    // The translation replaces {0} and "/n" turns into a line break tag, so "10/n{0}" with "sec"
    // becomes "10<br>sec".
    object->AddComponent<TranslateMe>("sec", "10/n{0}");
    world.RunFrames(1);
    EXPECT_EQ(label->text(), "10<br>sec");

    localization->SetCurrentLanguage(LocalLanguage::JP);
    // No frame runs between this call and the check, so the reload and the label update must both
    // happen inside the one Invoke, in that order.
    localization->OnLanguageChanged.Invoke();
    EXPECT_EQ(label->text(), "10<br>秒") << "the dictionary reloads before the label translates";
}

TEST_F(LocalizationTest, TranslatorPoolFillsOneLabelPerFrameOldestFirst) {
    UseDictionary(kDictionary);
    auto* localization = StartController();
    auto* first = world.engine().CreateObject("A")->AddComponent<engine::Label>();
    auto* second = world.engine().CreateObject("B")->AddComponent<engine::Label>();
    localization->AddToPool(first, "one");
    localization->AddToPool(first, "one");
    localization->AddToPool(first, "uno");
    localization->AddToPool(second, "two");
    // Four additions leave three entries: the repeated pair of label and text is dropped, while
    // the same label with another text counts as a new entry.
    EXPECT_EQ(localization->poolSize(), 3u);
    world.RunFrames(1);  // the pool starts at the end of the first frame
    EXPECT_EQ(first->text(), "one");
    EXPECT_EQ(second->text(), "");
    // Frame one wrote "one", and these two frames write "uno" and then "two". The later text for
    // the first label replaces the earlier one.
    world.RunFrames(2);
    EXPECT_EQ(first->text(), "uno");
    EXPECT_EQ(second->text(), "two");
    EXPECT_TRUE(world.LogContains("0 counterx"));
}

TEST(LocalizationAsset, EveryLanguageOfTheRealDictionaryLoads) {
    TestWorld world;
    auto* localization = world.engine().CreateObject("L")->AddComponent<LocalizationController>();
    for (auto language : {LocalLanguage::EN, LocalLanguage::RU, LocalLanguage::ES, LocalLanguage::PT,
                          LocalLanguage::CH, LocalLanguage::JP, LocalLanguage::KO, LocalLanguage::DE}) {
        localization->SetCurrentLanguage(language);
        localization->LoadDictionary();
        EXPECT_FALSE(localization->GetTranslate("sec").empty());
        // An unknown key reads back as itself and so is not empty. This comparison is what would
        // expose a dictionary that did not load.
        EXPECT_NE(localization->GetTranslate("you_won"), "you_won");
    }
    EXPECT_EQ(world.CountLogs(engine::LogLevel::Error), 0);
}

}  // namespace
