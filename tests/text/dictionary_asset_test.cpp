// Checks the shipped dictionary asset itself: a missing text shows as an empty
// label in the game, so every entry must carry all eight languages and every
// key the code or the scenes ask for must exist.

#include "gallery/pictures/part_keys.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cstddef>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <string_view>

namespace {

// These must match the member names in the JSON exactly. French is absent because it reads the
// English texts.
constexpr auto kLanguages = std::to_array<std::string_view>({
    "English", "Russian", "Spanish", "Portuguese", "Chinese", "Japanese", "Korean", "German"});

// Keys the game code looks up by their literal name.
constexpr auto kCodeKeys = std::to_array<std::string_view>({
    "open", "need", "tickets", "speed", "capacity", "free", "spin", "you_won", "sec",
    "you_time_traveled", "upgrade_ammo", "max_afk_ammo", "restart", "restart_with_x1_ammo",
    "prestige_multiplier_after_reset", "you_have_designed", "unlock", "claim_ammo_now", "max",
    "cell_production", "offline_limit", "you_were_away_for", "you_earned", "get",
    "max_offline_time", "watch", "sec_short", "time_travel", "diamonds", "2x_speed_energy", "percent_more"});

// Keys the labels of our own scenes use.
constexpr auto kSceneKeys = std::to_array<std::string_view>({
    "ui_tab_lines", "ui_tab_tones", "ui_tab_colors", "ui_tab_upgrades", "ui_money", "ui_gems",
    "ui_income", "ui_per_tap", "ui_buy_x", "ui_loading", "ui_gallery", "ui_back", "ui_settings",
    "ui_sound", "ui_music", "ui_vibration", "ui_language", "ui_on", "ui_off", "ui_ok", "ui_cancel",
    "ui_close", "ui_save_restored_title", "ui_save_restored_text", "ui_claim", "ui_claim_x2", "ui_watch_ad", "ui_no_thanks", "ui_yes", "ui_no",
    "ui_buy", "ui_no_connection", "ui_no_connection_text", "ui_need_more_gems",
    "ui_need_more_gems_text", "ui_store", "ui_welcome_back", "ui_offline_earnings_text",
    "ui_speed_boost", "ui_time_travel", "ui_prestige", "ui_daily_gifts", "ui_day",
    "ui_lucky_spin", "ui_coming_soon", "ui_secret_picture", "ui_secret_picture_text",
    "ui_rate_us", "ui_rate_us_text", "ui_later", "ui_ad", "ui_ad_reward_in",
    "ui_ad_reward_ready", "ui_ad_close", "ui_ad_promo_title", "ui_ad_promo_text",
    "ui_consent_title", "ui_consent_text", "ui_consent_accept", "ui_consent_decline",
    "ui_hint_tap", "ui_hint_first_upgrade", "ui_upgrade_offline_power", "ui_upgrade_offline_time",
    "ui_upgrade_tap", "ui_upgrade_slot", "ui_upgrade_slot_desc", "ui_upgrade_slot_ad_desc"});

// Parsing runs with exceptions off, so broken or empty input gives a discarded value instead of
// throwing. Such a value is not an array, and the callers' first assertion stops on it. The open
// check is an EXPECT because a fatal assertion cannot be used in a function that returns a value.
nlohmann::json LoadDictionary() {
    const std::string path = std::string(BRUSHWORK_ASSETS_DIR) + "/Localizations/Localization.json";
    std::ifstream file(path);
    EXPECT_TRUE(file.is_open()) << "cannot open " << path;
    return nlohmann::json::parse(file, nullptr, false);
}

// The order of the conditions matters: the type is checked before the text is read, since
// get<std::string>() throws on a null or a number. A value that is not an object has no members to
// find and so gives false.
bool IsNonEmptyText(const nlohmann::json& entry, std::string_view member) {
    const auto found = entry.find(member);
    return found != entry.end() && found->is_string() && !found->get<std::string>().empty();
}

TEST(DictionaryAsset, EveryEntryHasAUniqueKeyAndEightTexts) {
    const nlohmann::json dictionary = LoadDictionary();
    ASSERT_TRUE(dictionary.is_array()) << "the dictionary must be one JSON array";
    // An empty array would run the loop zero times and pass without checking anything.
    ASSERT_FALSE(dictionary.empty());

    std::set<std::string> keys;
    for (std::size_t index = 0; index < dictionary.size(); ++index) {
        const nlohmann::json& entry = dictionary[index];
        ASSERT_TRUE(entry.is_object()) << "entry " << index;
        // This is fatal because the next line reads the member unconditionally, and the messages
        // below name the entry by its key.
        ASSERT_TRUE(IsNonEmptyText(entry, "Key")) << "entry " << index << " has no key";
        const std::string key = entry["Key"].get<std::string>();
        // insert reports false in its second field when the key is already present. The controller
        // uses the first entry of a key, so the texts of a later one would not be shown.
        EXPECT_TRUE(keys.insert(key).second) << "key " << key << " appears twice";

        const std::string english = IsNonEmptyText(entry, "English") ? entry["English"].get<std::string>() : "";
        // The English text decides whether an entry is a format. With English "{0} left", a German
        // "übrig" fails below, while "noch {0}" passes. If English is missing, the placeholder
        // check is skipped and the loop reports the missing text instead.
        const bool isFormat = english.find("{0}") != std::string::npos;
        for (std::string_view language : kLanguages) {
            if (!IsNonEmptyText(entry, language)) {
                // A non-fatal failure followed by continue lets one run list all the gaps, and
                // keeps the placeholder check away from a member that may be absent or not a
                // string.
                ADD_FAILURE() << key << " lacks " << language;
                continue;
            }
            // A format whose placeholder got lost in translation would drop the number it shows.
            if (isFormat) {
                EXPECT_NE(entry[std::string(language)].get<std::string>().find("{0}"), std::string::npos)
                    << key << " in " << language << " lost its {0}";
            }
        }
    }
}

TEST(DictionaryAsset, HoldsEveryKeyTheGameLooksUp) {
    const nlohmann::json dictionary = LoadDictionary();
    ASSERT_TRUE(dictionary.is_array());
    // The transparent comparator lets contains take a string_view directly, without building a
    // std::string for each lookup.
    std::set<std::string, std::less<>> keys;
    for (const nlohmann::json& entry : dictionary) {
        // Entries without a usable key are passed over here, since the other test already reports
        // them.
        if (IsNonEmptyText(entry, "Key")) keys.insert(entry["Key"].get<std::string>());
    }

    // The check goes one way: each wanted key must exist, but extra keys in the dictionary are not
    // reported. EXPECT keeps going, so one run names all the missing keys.
    for (std::string_view key : kCodeKeys) EXPECT_TRUE(keys.contains(key)) << "missing code key " << key;
    for (std::string_view key : kSceneKeys) EXPECT_TRUE(keys.contains(key)) << "missing scene key " << key;
    // The part keys come from the gallery's own vocabulary, so a word added there is checked
    // without editing this test.
    for (std::string_view key : gallery::PartKeyVocabulary()) {
        EXPECT_TRUE(keys.contains(key)) << "missing picture part key " << key;
    }
}

}  // namespace
