#pragma once
// The deployment values of this build (ad account keys, analytics keys,
// service addresses, the remote settings' answers, the store page), read once
// from the asset "settings/deployment". Values are looked up by JSON pointer
// ("/analytics/facebookAppId"). A missing or
// broken file is reported once and every value reads as empty. Values are
// secrets of the account: nothing here ever logs one.

#include <string>
#include <vector>

namespace desktop_ads {

class DeploymentSettings {
public:
    static constexpr const char* kResourcePath = "settings/deployment";

    // The text at pointer; empty (with a warning naming the pointer) when absent or not a text.
    static std::string Text(const std::string& pointer);
    // The texts of the list at pointer; entries that are not texts are skipped.
    static std::vector<std::string> TextList(const std::string& pointer);
    static int Integer(const std::string& pointer, int fallback);
    static bool Boolean(const std::string& pointer, bool fallback);
    // Reads the file again, e.g. after the assets folder changed.
    static void Reload();
};

}  // namespace desktop_ads
