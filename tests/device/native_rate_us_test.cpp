/*
 * Sends rating popups and two-button dialogs to a recording backend and checks what was asked and
 * where the answer went. The backend answers inside Show, before the call returns, so results can
 * be read on the next line. A rating answer goes to the caller's callback or, without one, to a
 * default that logs the button.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "device/rate_us/native_rate_us.hpp"
#include "harness/game_state_reset.hpp"
#include "harness/log_capture.hpp"
#include "harness/test_world.hpp"
#include "platform/dialogs/native_dialogs.hpp"

using Kestrix::RateUs::NativeDialog;
using Kestrix::RateUs::RateUs;
using State = RateUs::RateUsMessageState;

namespace {

// Answers every dialog with the answer it is given and keeps what it showed.
class AnsweringDialogs final : public engine::NativeDialogBackend {
public:
    void Show(const engine::TwoButtonDialog& dialog, std::function<void(engine::DialogAnswer)> answered) override {
        dialogs.push_back(dialog);
        if (answered) answered(engine::DialogAnswer::No);
    }
    void Show(const engine::RatePopup& popup, std::function<void(engine::RatePopupAnswer)> answered) override {
        // Kept before answering, so the record is in place when the callback runs. The callback
        // has to be set, since calling an empty std::function throws.
        popups.push_back(popup);
        answered(answer);
    }

    engine::RatePopupAnswer answer = engine::RatePopupAnswer::Closed;
    std::vector<engine::TwoButtonDialog> dialogs;
    std::vector<engine::RatePopup> popups;
};

class NativeRateUsTest : public ::testing::Test {
protected:
    // dialogs already exists here: members are initialised before the constructor body runs.
    NativeRateUsTest() { engine::NativeDialogs::SetBackend(dialogs); }
    // The backend is held globally, so it is taken out again for the tests that follow.
    ~NativeRateUsTest() override { engine::NativeDialogs::SetBackend(nullptr); }

    testing_support::TestWorld world;
    testing_support::GameStateReset reset;
    std::shared_ptr<AnsweringDialogs> dialogs = std::make_shared<AnsweringDialogs>();
};

TEST_F(NativeRateUsTest, ThePopupsAnswerReachesTheCallbackOrTheDefaultOne) {
    const struct {
        engine::RatePopupAnswer answer;
        State state;
        const char* logged;
    } cases[] = {
        {engine::RatePopupAnswer::Rated, State::RATED, "Rate Button pressed"},
        {engine::RatePopupAnswer::Remind, State::REMIND, "Remind Button pressed"},
        {engine::RatePopupAnswer::Declined, State::DECLINED, "Declined Button pressed"},
        {engine::RatePopupAnswer::Closed, State::CLOSED, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        dialogs->answer = c.answer;
        // Stays empty if the callback is never called, and then equals no state.
        std::optional<State> received;
        RateUs::Show([&received](State state) { received = state; });
        EXPECT_EQ(received, c.state);
        // Made after the first Show and anew for each row, so it holds what the default callback
        // logs.
        testing_support::LogCapture log;
        RateUs::Show();
        // Closed has no log text, and then no button line may appear at all.
        EXPECT_EQ(log.Contains("Button pressed"), c.logged != nullptr);
        if (c.logged) {
            EXPECT_TRUE(log.Contains(c.logged));
        }
    }
    ASSERT_FALSE(dialogs->popups.empty());
    EXPECT_EQ(dialogs->popups[0].title, "Like this game?");
    EXPECT_EQ(dialogs->popups[0].message, "Please rate to support future updates!");
    EXPECT_EQ(dialogs->popups[0].storeLink, "https://brushwork.example/");
    EXPECT_TRUE(world.LogContains("RATET uS!"));
}

TEST_F(NativeRateUsTest, ADialogCarriesItsTextsButtonsAndAddress) {
    NativeDialog plain("Title", "Message");
    plain.init();
    NativeDialog full("Update", "A new version", "Get it", "Later");
    // The address goes in before init, which shows the dialog.
    full.SetUrlString("https://brushwork.example/update");
    full.init();
    ASSERT_EQ(dialogs->dialogs.size(), 2u);
    EXPECT_EQ(dialogs->dialogs[0].yesButton, "Yes");
    EXPECT_EQ(dialogs->dialogs[0].noButton, "No");
    EXPECT_TRUE(dialogs->dialogs[0].urlString.empty());
    EXPECT_EQ(dialogs->dialogs[1].title, "Update");
    EXPECT_EQ(dialogs->dialogs[1].yesButton, "Get it");
    EXPECT_EQ(dialogs->dialogs[1].urlString, "https://brushwork.example/update");
}

}  // namespace
