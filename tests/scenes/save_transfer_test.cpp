/*
 * Exports and imports a save through the settings panel and checks the clipboard, the store file,
 * the wallet and the windows shown. The fixture starts Main in English, saves and opens the
 * settings, so each test begins with a click on an export or import row. An import first asks a
 * question; the answer leads to a reloaded game or a refusal, each with a notice, or to no change
 * when cancelled. The tests read the store file itself as well as the live values, so a change in
 * only one of them is noticed.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/saves/imported_values.hpp"
#include "core/saves/save_exchange.hpp"
#include "game/game_controller.hpp"
#include "harness/game_state_reset.hpp"
#include "harness/test_world.hpp"
#include "platform/clipboard/clipboard.hpp"
#include "platform/prefs/prefs_store.hpp"
#include "platform/prefs/save_transfer.hpp"
#include "platform/prefs/store_backups.hpp"
#include "platform/prefs/store_contents.hpp"
#include "platform/ui/label.hpp"
#include "scenes/game_scenes.hpp"
#include "text/localization/localization_controller.hpp"

namespace {

// The world and the reset are declared last but are built before the constructor's body runs, so
// the body can already use them.
struct SaveTransferTest : ::testing::Test {
    SaveTransferTest() {
        // Stored before the scene loads, because the tests compare window titles and questions
        // with their English wording.
        engine::PrefsStore::SetInt("CurrentLanguage", static_cast<int>(LocalLanguage::EN));
        world.engine().application().reachabilityProbe = [] { return engine::NetworkReachability::NotReachable; };
        scenes::RegisterGameScenes(world.engine());
        world.engine().LoadScene("Main");
        world.Advance(2.0);
        // Brings the file up to date with the store, so tests that read it directly start from the
        // current game.
        engine::PrefsStore::Save();
        world.Click(world.engine().Find("SettingsButton"));
        world.Advance(0.6);
    }

    void ClickRow(const char* row) {
        engine::GameObject* button = world.engine().Find("SettingsPanel")->FindChild(std::string(row) + "/Button");
        // A failed assertion leaves only this helper, not the test that called it. The same
        // applies to Answer.
        ASSERT_NE(button, nullptr) << row;
        world.Click(button);
        world.RunFrames(2);
    }
    void Answer(const char* button) {
        engine::GameObject* question = world.engine().Find("ImportSaveQuestion");
        ASSERT_NE(question, nullptr);
        world.Click(question->FindChild(std::string("Card/") + button));
        world.RunFrames(2);
    }
    std::string Shown(const char* window, const char* part) {
        engine::GameObject* object = world.engine().Find(window);
        engine::GameObject* child = object ? object->FindChild(std::string("Card/") + part) : nullptr;
        auto* label = child ? child->GetComponent<engine::Label>() : nullptr;
        // The marker is returned when the window, the part or its label is missing, so a test
        // fails on the text instead of a null access.
        return label ? label->text() : "<no " + std::string(window) + ">";
    }
    std::string GemCount() { return world.engine().Find("GemCount")->GetComponent<engine::Label>()->text(); }
    engine::PrefsEntries StoreFile() {
        engine::PrefsEntries entries;
        std::string error;
        // Reads the file on disk, not the entries PrefsStore holds in memory. Values set but not
        // yet saved may therefore be absent.
        EXPECT_TRUE(engine::ReadStoreEntries(world.storePath(), entries, error)) << error;
        return entries;
    }
    // The game as it is, with other gems and a key of its own.
    engine::PrefsEntries Changed(std::int32_t gems) {
        // A copy, so the edits below change only the save to be imported and leave the running
        // game alone.
        engine::PrefsEntries entries = engine::PrefsStore::Entries();
        entries["curGems"] = gems;
        entries["importedMarker"] = std::string("from another machine");
        return entries;
    }

    testing_support::TestWorld world;
    testing_support::GameStateReset reset;
};

TEST_F(SaveTransferTest, ExportPutsTheWholeSaveOnTheClipboardAndInTheFile) {
    ClickRow("ExportSaveRow");
    const auto text = engine::Clipboard::GetText();
    ASSERT_TRUE(text.has_value());
    // The exported text is read with the same value check the game applies to imports, so an
    // export that could not be imported again fails here.
    const engine::SaveReading reading = engine::ReadSaveText(*text, core::ImportedValueProblem);
    ASSERT_TRUE(reading.entries) << reading.error;
    EXPECT_EQ(*reading.entries, engine::PrefsStore::Entries());
    EXPECT_TRUE(reading.entries->contains("curGems"));

    const auto file = world.dataDir() / core::kExportFileName;
    std::ifstream in(file);
    std::stringstream written;
    written << in.rdbuf();
    EXPECT_EQ(written.str(), *text);
    EXPECT_NE(Shown("SaveTransferNotice", "Text").find(file.string()), std::string::npos);
}

TEST_F(SaveTransferTest, ConfirmedImportReplacesTheStoreKeepsABackupAndReloadsTheGame) {
    const engine::PrefsEntries wanted = Changed(4321);
    // Set after the copy was taken, so this key is in the store but not in the clipboard's save.
    // It must be gone afterwards, which tells a replaced store from a merged one.
    engine::PrefsStore::SetString("onlyInTheOldGame", "gone after the import");
    engine::PrefsStore::Save();
    engine::Clipboard::SetText(engine::WriteSaveText(wanted));
    ClickRow("ImportSaveRow");
    EXPECT_EQ(Shown("ImportSaveQuestion", "Text"), "Replace your current game with the save from the clipboard?");
    Answer("Replace");

    // The reloaded game may write keys of its own; every imported one is there as it came.
    const engine::PrefsEntries stored = StoreFile();
    for (const auto& [key, value] : wanted) {
        const auto found = stored.find(key);
        ASSERT_NE(found, stored.end()) << key;
        EXPECT_EQ(found->second, value) << key;
    }
    EXPECT_FALSE(stored.contains("onlyInTheOldGame"));
    // The imported gems must have reached the static wallet and the label as well as the file,
    // which shows that the game was reloaded.
    EXPECT_EQ(GameController::curGems, 4321);
    EXPECT_EQ(GemCount(), "4321");
    EXPECT_EQ(world.engine().Find("ImportSaveQuestion"), nullptr);
    EXPECT_EQ(Shown("SaveTransferNotice", "Title"), "Save imported");
    EXPECT_EQ(engine::StoreBackups(world.storePath()).List().size(), 1u);
}

TEST_F(SaveTransferTest, ARefusedOrCancelledImportChangesNothing) {
    const engine::PrefsEntries before = StoreFile();
    const std::string gems = GemCount();
    // Reads the file and label anew at each call. The marker key exists only in the saves offered
    // for import, so finding it would show that even part of one was stored.
    const auto unchanged = [&] {
        const engine::PrefsEntries stored = StoreFile();
        for (const char* key : {"curGems", "curGear"}) EXPECT_EQ(stored.at(key), before.at(key)) << key;
        EXPECT_FALSE(stored.contains("importedMarker"));
        EXPECT_EQ(GemCount(), gems);
    };

    engine::PrefsEntries outOfRange = Changed(20);
    // This one value makes the whole save unacceptable: the marker next to it is not stored
    // either, and the notice names the key at fault.
    outOfRange["curGear"] = 500;
    engine::Clipboard::SetText(engine::WriteSaveText(outOfRange));
    ClickRow("ImportSaveRow");
    Answer("Replace");
    EXPECT_NE(Shown("SaveTransferNotice", "Text").find("curGear"), std::string::npos);
    EXPECT_EQ(Shown("SaveTransferNotice", "Title"), "Save not imported");
    unchanged();
    // The notice is closed before the next attempt, so the following title check cannot be met by
    // the old one.
    world.Click(world.engine().Find("SaveTransferNotice")->FindChild("Card/Ok"));
    world.RunFrames(2);

    engine::Clipboard::SetText("");
    ClickRow("ImportSaveRow");
    Answer("Replace");
    EXPECT_EQ(Shown("SaveTransferNotice", "Title"), "Save not imported");
    world.Click(world.engine().Find("SaveTransferNotice")->FindChild("Card/Ok"));
    world.RunFrames(2);

    // This save is acceptable, so only the Cancel answer keeps its 999 gems out of the game.
    engine::Clipboard::SetText(engine::WriteSaveText(Changed(999)));
    ClickRow("ImportSaveRow");
    Answer("Cancel");
    EXPECT_EQ(world.engine().Find("ImportSaveQuestion"), nullptr);

    // Writes the values in memory to the file first, so an import that had changed only the memory
    // would show up too. No backup may exist, as nothing was replaced.
    engine::PrefsStore::Save();
    unchanged();
    EXPECT_TRUE(engine::StoreBackups(world.storePath()).List().empty());
}

TEST_F(SaveTransferTest, EscapeClosesTheQuestionAsACancelWould) {
    // An acceptable save again: if Escape confirmed the question instead of cancelling it, the
    // wallet would show 999 gems.
    engine::Clipboard::SetText(engine::WriteSaveText(Changed(999)));
    ClickRow("ImportSaveRow");
    world.PressKey(engine::Key::Escape);
    world.RunFrames(2);
    EXPECT_EQ(world.engine().Find("ImportSaveQuestion"), nullptr);
    EXPECT_NE(GameController::curGems, 999);
}

}  // namespace
