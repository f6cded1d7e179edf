/*
 * Converts text to and from the form-encoded parts of a web address. Reading splits the query on
 * its separators first and decodes each piece afterwards; building encodes each piece before
 * joining, so separators inside names and values survive the round trip.
 */
#include "platform/http/url_encoding.hpp"

namespace engine::http {
namespace {

constexpr char kHex[] = "0123456789ABCDEF";

bool IsFormSafe(unsigned char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
    switch (c) {
        case '-':
        case '_':
        case '.':
        case '!':
        case '*':
        case '(':
        case ')': return true;
        default: return false;
    }
}

// Gives -1 for anything that is not a hexadecimal digit, which PercentDecode uses as its validity
// test.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string FormUrlEncode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        // Bytes from 0x80 up may be negative as char, and the shift below would then index outside
        // kHex.
        const auto c = static_cast<unsigned char>(ch);
        if (IsFormSafe(c)) {
            out += ch;
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            // High half first: "/" is 0x2F, so 2 and 15 give "%2F". A multi-byte UTF-8 character
            // becomes one such group per byte.
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    return out;
}

std::string PercentDecode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
            out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            // Together with the loop's own step this passes all three characters.
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

QueryPairs ParseQueryString(std::string_view query) {
    QueryPairs pairs;
    if (!query.empty() && query.front() == '?') query.remove_prefix(1);
    while (!query.empty()) {
        const std::size_t end = query.find('&');
        const std::string_view piece = query.substr(0, end);
        // Empty pieces are skipped, so "a=1&&b=2" gives two pairs.
        if (!piece.empty()) {
            const std::size_t equals = piece.find('=');
            if (equals == std::string_view::npos) {
                pairs.emplace_back(PercentDecode(piece), std::string());
            } else {
                // Only the first "=" separates: "a=b=c" is "a" with "b=c". As decoding follows
                // splitting, "a=b%26c" yields the value "b&c".
                pairs.emplace_back(PercentDecode(piece.substr(0, equals)), PercentDecode(piece.substr(equals + 1)));
            }
        }
        // Needed for the last piece: npos + 1 wraps to 0, so nothing would be removed and the loop
        // would never end.
        if (end == std::string_view::npos) break;
        query.remove_prefix(end + 1);
    }
    return pairs;
}

std::optional<std::string> QueryValue(std::string_view query, std::string_view name) {
    for (auto& [key, value] : ParseQueryString(query)) {
        // Moving is fine because the parsed list is a temporary; the name is compared in decoded
        // form, with case.
        if (key == name) return std::move(value);
    }
    return std::nullopt;
}

std::string BuildQuery(const QueryPairs& pairs) {
    std::string query;
    for (const auto& [name, value] : pairs) {
        // The text is empty only before the first pair: ("a", "b c") and ("d", "") give
        // "?a=b+c&d=".
        query += query.empty() ? '?' : '&';
        query += FormUrlEncode(name);
        query += '=';
        query += FormUrlEncode(value);
    }
    return query;
}

}  // namespace engine::http
