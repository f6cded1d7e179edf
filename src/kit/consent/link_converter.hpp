#pragma once
// Turns the web addresses of a text into rich-text links. An address is a
// match, ignoring case, of
//   ((http://|https://|www\.)([A-Z0-9.-:]{1,})\.[0-9A-Z?;~&#=\-_\./]{2,})
// and becomes <link="address">address</link> at its own place. The matcher
// is written out by hand: it finds exactly the pattern's leftmost-first
// matches in linear space, where a backtracking engine recurses per character.

#include <string>
#include <string_view>
#include <vector>

namespace Brindlewerk::GDPR {

struct LinkMatch {
    std::size_t start = 0;
    std::size_t length = 0;
};

// Every match, left to right, none overlapping.
std::vector<LinkMatch> FindLinks(std::string_view text);
std::string ConvertLinks(std::string_view text);

}  // namespace Brindlewerk::GDPR
