/*
 * Finds web addresses by trying the three prefixes at each position of the text, then measuring
 * the host and path behind a prefix that fits. FindLinks moves past each match and yields offsets
 * into the given text; ConvertLinks uses them to copy the plain stretches unchanged and wrap the
 * addresses between them.
 */
#include "kit/consent/link_converter.hpp"

#include <array>

namespace Brindlewerk::GDPR {
namespace {

bool IsLetterOrDigit(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// [A-Z0-9.-:]: letters, digits, and the range "." to ":" (". / 0-9 :").
bool InHostClass(unsigned char c) { return IsLetterOrDigit(c) || (c >= '.' && c <= ':'); }

// [0-9A-Z?;~&#=\-_\./]
bool InPathClass(unsigned char c) {
    if (IsLetterOrDigit(c)) return true;
    switch (c) {
        case '?':
        case ';':
        case '~':
        case '&':
        case '#':
        case '=':
        case '-':
        case '_':
        case '.':
        case '/': return true;
        default: return false;
    }
}

bool StartsWithIgnoringCase(std::string_view text, std::size_t at, std::string_view prefix) {
    // Needs at to be no larger than the text size, or the unsigned subtraction would wrap.
    if (text.size() - at < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        auto c = static_cast<unsigned char>(text[at + i]);
        // Only the text is lowered, so prefixes must be given in lower case.
        if (c >= 'A' && c <= 'Z') c = static_cast<unsigned char>(c - 'A' + 'a');
        if (c != static_cast<unsigned char>(prefix[i])) return false;
    }
    return true;
}

std::size_t RunLength(std::string_view text, std::size_t from, bool (*inClass)(unsigned char)) {
    std::size_t end = from;
    while (end < text.size() && inClass(static_cast<unsigned char>(text[end]))) ++end;
    return end - from;
}

// The length of host "." path from `from`, or 0: the host run gives back characters
// (longest first) until a "." is followed by at least two path characters.
std::size_t MatchAfterPrefix(std::string_view text, std::size_t from) {
    const std::size_t host = RunLength(text, from, InHostClass);
    for (std::size_t take = host; take >= 1; --take) {
        const std::size_t dot = from + take;
        if (dot >= text.size() || text[dot] != '.') continue;
        const std::size_t path = RunLength(text, dot + 1, InPathClass);
        if (path >= 2) return take + 1 + path;
    }
    return 0;
}

}  // namespace

std::vector<LinkMatch> FindLinks(std::string_view text) {
    static constexpr std::array<std::string_view, 3> kPrefixes{"http://", "https://", "www."};
    std::vector<LinkMatch> matches;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t length = 0;
        for (const std::string_view prefix : kPrefixes) {
            if (!StartsWithIgnoringCase(text, at, prefix)) continue;
            if (const std::size_t rest = MatchAfterPrefix(text, at + prefix.size())) {
                length = prefix.size() + rest;
                break;
            }
        }
        if (length == 0) {
            // One step only, as a link may begin inside a word: "xwww.a.com" matches from index 1.
            ++at;
            continue;
        }
        matches.push_back({at, length});
        at += length;
    }
    return matches;
}

std::string ConvertLinks(std::string_view text) {
    std::string out;
    std::size_t copied = 0;
    for (const LinkMatch& match : FindLinks(text)) {
        const std::string_view address = text.substr(match.start, match.length);
        out.append(text.substr(copied, match.start - copied));
        out.append("<link=\"").append(address).append("\">").append(address).append("</link>");
        copied = match.start + match.length;
    }
    out.append(text.substr(copied));
    return out;
}

}  // namespace Brindlewerk::GDPR
