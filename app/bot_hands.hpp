#pragma once
// The bot's hands and eyes on the painting screen: what is visible, and a
// click on a button, raised as the event system raises one (press, release,
// click), only where a player could click: on a visible, interactable button.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/engine.hpp"
#include "platform/ui/button.hpp"

namespace app::simulation {

class Hands {
public:
    // Active, and not hidden by a zero scale on the object or above it.
    static bool Visible(const engine::GameObject* object);
    // False (and nothing happens) when a player could not click the button now.
    static bool Click(engine::Button* button);
    // The first visible button of that name in the live scenes; with a
    // window name, only inside an object of that name.
    engine::Button* VisibleButton(const std::string& name, const std::string& within = "");
    bool ClickNamed(const std::string& name, const std::string& within = "") {
        return Click(VisibleButton(name, within));
    }

private:
    void Scan();

    // The screen's buttons by name. Windows are built with the scene, so one
    // look finds them all; a name not seen yet sends for another look, at most
    // once a game minute (scanning the whole tree is what costs).
    std::map<std::string, std::vector<engine::Ref<engine::Button>>> buttons_;
    std::uint64_t scannedRevision_ = ~0ull;
    double scannedAt_ = -1e9;
};

}  // namespace app::simulation
