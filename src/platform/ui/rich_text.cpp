/*
 * Turns label markup into styled spans in one pass. The parser looks for '<', lets ReadTag decide
 * whether a tag shape starts there, and hands the text before it and then the tag to SpanBuilder.
 * The builder keeps stacks for colour, size and link and depth counters for bold and italic, and
 * stamps the state in force on each piece of text. Text must therefore be passed on before the tag
 * that follows it is applied.
 */
#include "platform/ui/rich_text.hpp"

#include <cctype>
#include <cstdlib>

#include "platform/ui/html_color.hpp"

namespace engine {
namespace {

struct Tag {
    bool closing = false;
    std::string name;  // lower case
    std::string value;
    // Counted from '<' up to and including '>', so the parser can skip the whole tag.
    std::size_t length = 0;
};

// The cast is needed because bytes of UTF-8 text can be negative as char, which the cctype
// functions do not accept.
bool IsLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }
bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-'; }

// Removes outer spaces first, then one pair of matching quotes; a lone or mismatched quote stays
// in the value.
std::string Unquote(std::string_view value) {
    while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
    while (!value.empty() && value.back() == ' ') value.remove_suffix(1);
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    return std::string(value);
}

// A tag shape starting at text[at] == '<', or nothing when the '<' is plain text.
std::optional<Tag> ReadTag(std::string_view text, std::size_t at) {
    Tag tag;
    std::size_t i = at + 1;
    if (i < text.size() && text[i] == '/') {
        tag.closing = true;
        ++i;
    }
    if (i >= text.size() || !IsLetter(text[i])) return std::nullopt;
    const std::size_t nameStart = i;
    while (i < text.size() && IsNameChar(text[i])) ++i;
    for (std::size_t k = nameStart; k < i; ++k) tag.name += static_cast<char>(std::tolower(static_cast<unsigned char>(text[k])));
    if (i < text.size() && text[i] == '=') {
        // Everything up to '>' belongs to the value, spaces and slashes included. Meeting another
        // '<' or the end of the text first means this was no tag.
        const std::size_t valueStart = ++i;
        while (i < text.size() && text[i] != '<' && text[i] != '>') ++i;
        if (i >= text.size() || text[i] != '>') return std::nullopt;
        tag.value = Unquote(text.substr(valueStart, i - valueStart));
    } else {
        while (i < text.size() && text[i] == ' ') ++i;
        if (i < text.size() && text[i] == '/') ++i;
        if (i >= text.size() || text[i] != '>') return std::nullopt;
    }
    tag.length = i + 1 - at;
    return tag;
}

struct SizeState {
    float size = 0;
    float factor = 1;
};

class SpanBuilder {
public:
    void Text(std::string_view text) {
        if (text.empty()) return;
        TextSpan style = CurrentStyle();
        // Text joins the last span when the style is the same, so a dropped tag leaves no seam:
        // "a<u>b" becomes one span "ab".
        if (spans_.empty() || !SameStyle(spans_.back(), style)) {
            spans_.push_back(std::move(style));
        }
        spans_.back().text += text;
    }

    void Apply(const Tag& tag) {
        // The closing flag is not looked at, so "</br>" breaks the line too.
        if (tag.name == "br") return Text("\n");
        if (tag.name == "color") return tag.closing ? Pop(colors_) : PushColor(tag.value);
        if (tag.name == "size") return tag.closing ? Pop(sizes_) : PushSize(tag.value);
        if (tag.name == "b") return Count(bold_, tag.closing);
        if (tag.name == "i") return Count(italic_, tag.closing);
        if (tag.name == "link") {
            if (tag.closing) return Pop(links_);
            // The counter never goes back when a link closes, which gives each opening tag its own
            // index.
            links_.push_back({tag.value, nextLink_++});
        }
        // Any other tag is dropped.
    }

    std::vector<TextSpan> Take() { return std::move(spans_); }

private:
    struct LinkState {
        std::string id;
        int index = -1;
    };

    template <class Stack>
    static void Pop(Stack& stack) {
        if (!stack.empty()) stack.pop_back();
    }
    // Counts nesting, so in "<b><b>x</b>y</b>" the y is still bold. Stopping at zero keeps a stray
    // closing tag from cancelling a later opening one.
    static void Count(int& depth, bool closing) {
        if (closing) {
            if (depth > 0) --depth;
        } else {
            ++depth;
        }
    }

    void PushColor(const std::string& value) {
        // A value that is no colour keeps the colour in force, so its closing tag still pairs up.
        auto parsed = ParseHtmlColor(value);
        colors_.push_back(parsed ? parsed : (colors_.empty() ? std::nullopt : colors_.back()));
    }

    void PushSize(const std::string& value) {
        SizeState next = sizes_.empty() ? SizeState{} : sizes_.back();
        const bool percent = !value.empty() && value.back() == '%';
        char* end = nullptr;
        const float number = std::strtof(value.c_str(), &end);
        // The number must fill the whole value, apart from the percent sign: "20px" is refused.
        const bool valid = end != value.c_str() && number > 0 && (percent ? *end == '%' : *end == '\0');
        if (valid && percent) {
            // A percentage scales the pixel size in force, or the factor on the label's size when
            // there is none: 50% inside 40 pixels gives 20, and 50% inside 50% gives a factor of
            // 0.25.
            if (next.size > 0) {
                next.size *= number / 100;
            } else {
                next.factor *= number / 100;
            }
        } else if (valid) {
            next = {number, 1};
        }
        // Pushed for an invalid value too, as a copy of the enclosing size, so the closing tag
        // removes this entry and not the outer one.
        sizes_.push_back(next);
    }

    TextSpan CurrentStyle() const {
        TextSpan span;
        if (!colors_.empty()) span.color = colors_.back();
        if (!sizes_.empty()) {
            span.size = sizes_.back().size;
            span.sizeFactor = sizes_.back().factor;
        }
        span.bold = bold_ > 0;
        span.italic = italic_ > 0;
        if (!links_.empty()) {
            span.link = links_.back().id;
            span.linkIndex = links_.back().index;
        }
        return span;
    }

    // Links are compared by index alone, so neighbouring links with equal ids do not merge.
    static bool SameStyle(const TextSpan& a, const TextSpan& b) {
        return a.color == b.color && a.size == b.size && a.sizeFactor == b.sizeFactor && a.bold == b.bold &&
               a.italic == b.italic && a.linkIndex == b.linkIndex;
    }

    std::vector<TextSpan> spans_;
    std::vector<std::optional<Color>> colors_;
    std::vector<SizeState> sizes_;
    std::vector<LinkState> links_;
    int bold_ = 0;
    int italic_ = 0;
    int nextLink_ = 0;
};

}  // namespace

std::vector<TextSpan> ParseRichText(std::string_view markup) {
    SpanBuilder builder;
    std::size_t textStart = 0;
    for (std::size_t i = 0; i < markup.size(); ++i) {
        if (markup[i] != '<') continue;
        const auto tag = ReadTag(markup, i);
        // The '<' stays in the pending text, because textStart has not moved.
        if (!tag) continue;
        builder.Text(markup.substr(textStart, i - textStart));
        builder.Apply(*tag);
        // One less than the length, as the loop adds one: for "a<b>c" i goes from 1 to 3,
        // textStart becomes 4 and the loop resumes at the c.
        i += tag->length - 1;
        textStart = i + 1;
    }
    builder.Text(markup.substr(textStart));
    return builder.Take();
}

std::vector<TextSpan> PlainTextSpans(std::string_view text) {
    if (text.empty()) return {};
    TextSpan span;
    span.text = std::string(text);
    return {std::move(span)};
}

// Goes through the full parser, so a line break tag comes out as a newline.
std::string StripRichText(std::string_view markup) {
    std::string out;
    for (const auto& span : ParseRichText(markup)) out += span.text;
    return out;
}

}  // namespace engine
