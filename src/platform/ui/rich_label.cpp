/*
 * Finds the link under a screen point by testing the laid-out runs in local space, and lists a
 * label's links by joining the spans that carry the same link index.
 */
#include "platform/ui/rich_label.hpp"

#include "platform/game_object.hpp"

namespace engine {

std::string RichLabel::FindIntersectingLink(Vec2 screenPoint) const {
    const RectTransform* rect = gameObject() ? gameObject()->transform().rect() : nullptr;
    Vec2 local;
    if (!rect || !rect->ScreenPointToLocalPoint(screenPoint, local)) return "";
    for (const TextRun& run : Layout().runs) {
        if (run.linkIndex >= 0 && run.box.Contains(local)) return run.link;
    }
    return "";
}

std::vector<TextLinkInfo> RichLabel::linkInfo() const {
    std::vector<TextLinkInfo> links;
    for (const TextSpan& span : Spans()) {
        if (span.linkIndex < 0) continue;
        // A style change inside a link splits it into several spans. Comparing indexes rather than
        // ids joins them again.
        if (links.empty() || links.back().index != span.linkIndex) links.push_back({span.link, "", span.linkIndex});
        links.back().text += span.text;
    }
    return links;
}

}  // namespace engine
