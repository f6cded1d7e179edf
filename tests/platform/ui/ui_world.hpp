#pragma once
// A test world (which installs the UI systems) with one canvas at the
// reference size (540×960 on a 540×960 screen, so canvas pixels are screen pixels).

#include <memory>
#include <string>
#include <vector>

#include "harness/test_world.hpp"
#include "platform/ui/ui_builder.hpp"

namespace testing_support {

class UiWorld : public TestWorld {
public:
    UiWorld() {
        canvas = engine::UiBuilder::CreateCanvas(engine(), "Canvas");
    }

    engine::GameObject* root() const { return canvas->gameObject(); }

    // A button of a size at a position relative to the canvas centre, counting its events.
    struct CountedButton {
        engine::Button* button = nullptr;
        std::shared_ptr<std::vector<std::string>> events = std::make_shared<std::vector<std::string>>();
    };
    CountedButton MakeButton(engine::GameObject* parent, const std::string& name, engine::Vec2 position,
                             engine::Vec2 size = {200, 80}) {
        CountedButton made;
        made.button = engine::UiBuilder::CreateButton(parent, name, name, size);
        made.button->gameObject()->transform().rect()->SetAnchoredPosition(position);
        auto events = made.events;
        made.button->onPointerDown.Subscribe([events, name] { events->push_back(name + " down"); });
        made.button->onPointerUp.Subscribe([events, name] { events->push_back(name + " up"); });
        made.button->onClick.Subscribe([events, name] { events->push_back(name + " click"); });
        return made;
    }

    // Moves a held pointer in steps of one frame each.
    void DragTo(engine::Vec2 from, engine::Vec2 to, int steps) {
        for (int i = 1; i <= steps; ++i) {
            input().MouseMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            RunFrames(1);
        }
    }

    engine::Canvas* canvas = nullptr;
};

}  // namespace testing_support
