#pragma once
// A label that always reads markup, with hit tests of its <link> runs.

#include <string>
#include <vector>

#include "platform/ui/label.hpp"

namespace engine {

struct TextLinkInfo {
    std::string id;
    std::string text;  // the visible text of the link
    int index = -1;    // which link of the label, from 0
};

class RichLabel : public Behaviour<RichLabel, Label> {
public:
    // The id of the link under a screen point, or "" when there is none.
    std::string FindIntersectingLink(Vec2 screenPoint) const;
    std::vector<TextLinkInfo> linkInfo() const;

protected:
    bool ParsesMarkup() const override { return true; }
};

}  // namespace engine
