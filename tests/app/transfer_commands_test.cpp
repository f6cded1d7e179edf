// Moving a saved game with --export-save and --import-save: the store comes
// back equal key for key in a fresh data folder, and a file with one value
// out of its range, or of another version, changes nothing.

#include <gtest/gtest.h>

#include <fstream>

#include "harness/child_process.hpp"
#include "harness/temp_dir.hpp"
#include "platform/prefs/store_backups.hpp"
#include "platform/prefs/store_contents.hpp"

namespace {

using app_testing::ReadFile;
using app_testing::RunCommand;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

// SDL's dummy audio driver needs no sound device, so the runs work on a machine that has none.
const app_testing::EnvironmentChanges kQuiet{{"SDL_AUDIODRIVER", "dummy"}, {"DISPLAY", std::nullopt}};

// A failed read is recorded with EXPECT because ASSERT cannot be used in a function that returns a
// value, so the caller goes on with whatever was read.
engine::PrefsEntries Entries(const fs::path& folder) {
    engine::PrefsEntries entries;
    std::string error;
    EXPECT_TRUE(engine::ReadStoreEntries(folder / "prefs.sqlite", entries, error)) << error;
    return entries;
}

// The list is taken by value because the program's path has to go in front of the options the
// caller gives.
app_testing::RunResult Brushwork(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), BRUSHWORK_BINARY);
    return RunCommand(arguments, kQuiet, 30s);
}

// Changes the first occurrence and no later one. If `from` is absent the test fails, but ASSERT
// leaves just this helper, so the caller carries on with the text unchanged.
void Replace(std::string& text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
}

class SaveTransferCommands : public ::testing::Test {
protected:
    void SetUp() override {
        // A game played for twenty seconds: ints, floats and texts in its store.
        ASSERT_EQ(Brushwork({"--headless", "--quit-after", "20", "--data-dir", (dir_ / "home").string()}).status, 0);
        // The export needs the store that the run above left in the same data folder, so the order
        // of the two commands matters.
        const auto exported = Brushwork({"--export-save", save_.string(), "--data-dir", (dir_ / "home").string()});
        ASSERT_EQ(exported.status, 0) << exported.output;
        text_ = ReadFile(save_);
    }

    testing_support::TempDir dir_;
    // Built from dir_, which must therefore stay declared before it.
    fs::path save_ = dir_ / "save.json";
    std::string text_;
};

TEST_F(SaveTransferCommands, ExportThenImportOnAFreshFolderGivesTheStoreKeyForKey) {
    EXPECT_NE(text_.find("\"format\": \"brushwork-save\""), std::string::npos) << text_;
    // The newline and the six spaces are part of the search, so a change in the JSON layout fails
    // here too.
    EXPECT_NE(text_.find("\"curMoney\": {\n      \"type\": \"string\""), std::string::npos) << text_;
    const auto imported = Brushwork({"--import-save", save_.string(), "--data-dir", (dir_ / "other").string()});
    ASSERT_EQ(imported.status, 0) << imported.output;
    const auto home = Entries(dir_ / "home");
    // Without this, two empty stores would compare equal and the test would pass with nothing
    // transferred.
    EXPECT_GT(home.size(), 10u);
    EXPECT_EQ(Entries(dir_ / "other"), home);
}

TEST_F(SaveTransferCommands, AFileWithAnythingWrongChangesNothing) {
    // The target already has a game: an import over it first keeps it as a backup.
    ASSERT_EQ(Brushwork({"--import-save", save_.string(), "--data-dir", (dir_ / "other").string()}).status, 0);
    // Taken after the first import, so it is what the folder must still hold after every refused
    // file.
    const auto before = Entries(dir_ / "other");
    const auto backupsBefore = engine::StoreBackups(dir_ / "other" / "prefs.sqlite").List().size();
    EXPECT_EQ(backupsBefore, 0u) << "the first import had nothing to keep";

    struct Case {
        const char* what;
        std::string from, to;
        const char* message;
    };
    // The tail starts at the key, so the first closing brace found in it is the one that ends this
    // entry. A missing key would make substr throw std::out_of_range.
    const auto income = text_.substr(text_.find("\"curMoneyInSecond\""));
    // Stops before the brace, which is why the replacement text below has none either: the brace
    // left in the file closes it.
    const std::string incomeValue = income.substr(0, income.find('}'));
    // 3e38 still fits a float, whose largest value is about 3.4e38, so that case tests the
    // setting's own range and not a failed conversion.
    const Case cases[] = {
        {"an income out of range", incomeValue, "\"curMoneyInSecond\": {\"type\": \"float\", \"value\": 3e38",
         "\"curMoneyInSecond\" is 3E+38, outside its range"},
        {"another version", "\"version\": 1", "\"version\": 2", "version 2"},
        {"a wrong type", "\"type\": \"string\"", "\"type\": \"float\"", "is not a finite"},
    };
    for (const auto& c : cases) {
        // A fresh copy per case keeps one case's change out of the next.
        std::string text = text_;
        Replace(text, c.from, c.to);
        const fs::path bad = dir_ / "bad.json";
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the program reads it.
        std::ofstream(bad) << text;
        const auto run = Brushwork({"--import-save", bad.string(), "--data-dir", (dir_ / "other").string()});
        EXPECT_EQ(run.status, 1) << c.what;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << c.what << ": " << run.output;
        EXPECT_NE(run.output.find("nothing was changed"), std::string::npos) << c.what;
        EXPECT_EQ(Entries(dir_ / "other"), before) << c.what;
        // A refused import must not leave a backup behind, even when the store itself is
        // untouched.
        EXPECT_EQ(engine::StoreBackups(dir_ / "other" / "prefs.sqlite").List().size(), backupsBefore) << c.what;
    }
    // A good file over it does change it, and keeps what it replaces.
    const auto good = Brushwork({"--import-save", save_.string(), "--data-dir", (dir_ / "other").string()});
    EXPECT_EQ(good.status, 0) << good.output;
    EXPECT_NE(good.output.find("the store before it was kept as prefs-"), std::string::npos) << good.output;
}

}  // namespace
