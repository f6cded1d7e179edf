/*
 * Gives the desktop ad tests a shared base in which each test gets a new world and a new kit.
 * Options and Translate are static because the kit is built from them in a member initialiser, and
 * derived tests can reuse them for kits of their own.
 */
#pragma once
// A headless world with the UI running and a desktop ad kit whose texts come
// from a small dictionary.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "harness/test_world.hpp"
#include "platform/desktop_ads/desktop_ad_kit.hpp"
#include "platform/ui/ui_install.hpp"

namespace testing_support {

class DesktopKitFixture : public ::testing::Test {
protected:
    // Runs after the member initialisers, so the kit already exists when the UI is installed.
    DesktopKitFixture() { engine::InstallUi(world.engine()); }

    static desktop_ads::KitOptions Options(bool banner = true) {
        desktop_ads::KitOptions options;
        options.appKey = "0123abcd";
        options.enableBanner = banner;
        return options;
    }

    // A key without an entry comes back as it is, so a test can recognise an untranslated text by
    // its key.
    static std::string Translate(const std::string& key) {
        static const std::map<std::string, std::string> texts = {
            {"ui_ad_reward_in", "Reward in {0}s"},
            {"ui_ad_reward_ready", "Reward earned!"},
            {"ui_ad_promo_title", "Paint the world's masterpieces"},
        };
        auto it = texts.find(key);
        return it == texts.end() ? key : it->second;
    }

    // The probe keeps its own copy of the flag, so a later change needs another call, which
    // replaces the probe.
    void SetReachable(bool reachable) {
        world.engine().application().reachabilityProbe = [reachable] {
            return reachable ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                             : engine::NetworkReachability::NotReachable;
        };
    }

    // Declared before the kit so that it is built first and destroyed last.
    TestWorld world;
    std::unique_ptr<desktop_ads::DesktopAdKit> kit = std::make_unique<desktop_ads::DesktopAdKit>(Options(), Translate);
};

}  // namespace testing_support
