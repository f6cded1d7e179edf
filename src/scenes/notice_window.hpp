#pragma once
// A small window over the whole screen: a title, a text and one or more
// buttons, on a dim layer that takes every pointer, on the window stack.
// Any button closes it before its action runs; Escape just closes it.

#include <functional>
#include <string>
#include <vector>

#include "platform/object.hpp"
#include "platform/ui/ui_builder.hpp"

namespace scenes {

struct NoticeButton {
    const char* name;
    std::string label;
    std::function<void()> action;  // may be empty
    engine::Color color;
    engine::Color textColor = engine::Color::White();
};

engine::GameObject* OpenNotice(engine::GameObject* canvas, const char* name, const std::string& title,
                               const std::string& text, std::vector<NoticeButton> buttons);

// "{0}" in text replaced by value.
std::string WithValue(std::string text, const std::string& value);

}  // namespace scenes
