#pragma once
// A headless world with a fake ad kit installed, an empty ads facade and an
// uninitialised social SDK; everything is forgotten again afterwards.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "harness/game_state_reset.hpp"
#include "harness/test_world.hpp"
#include "kit/ads/ads.hpp"
#include "kit/ads/fake_ad_kit.hpp"

namespace testing_support {

class AdsFixture : public ::testing::Test {
protected:
    AdsFixture() { desktop_ads::AdKit::Install(kitShared); }

    void SetReachable(bool reachable) {
        world.engine().application().reachabilityProbe = [reachable] {
            return reachable ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                             : engine::NetworkReachability::NotReachable;
        };
    }

    int CountLines(const std::string& text) const {
        int count = 0;
        for (const auto& [level, line] : world.logs()) count += line == text;
        return count;
    }

    // The kit's and the start-up's own lines, in order.
    std::vector<std::string> AdsLines() const {
        std::vector<std::string> lines;
        for (const auto& [level, line] : world.logs()) {
            if (line.rfind("GDPR ==> ", 0) == 0 || line.rfind("Ads => ", 0) == 0) lines.push_back(line);
        }
        return lines;
    }

    TestWorld world;
    GameStateReset reset;
    std::shared_ptr<FakeAdKit> kitShared = std::make_shared<FakeAdKit>();
    FakeAdKit& kit = *kitShared;
};

}  // namespace testing_support
