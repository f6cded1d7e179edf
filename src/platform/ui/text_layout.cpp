/*
 * Turns styled spans into placed, coloured runs. The text is first split into atoms, which do not
 * depend on the font size; LineBuilder then fills lines with them at one size, and Arrange merges
 * the pieces into runs, measures the lines and places them from the top down. LayOutText does this
 * once, or repeatedly when it searches for the best size, and colours the result last, since
 * colour has no effect on the places.
 */
#include "platform/ui/text_layout.hpp"

#include <algorithm>
#include <cmath>

#include "platform/ui/utf8.hpp"

namespace engine {
namespace {

constexpr float kSlack = 0.5f;  // rounding room before a line counts as too long or too low

// A word, a run of spaces, or a line break, in one span's style.
struct Atom {
    enum Kind { Word, Space, Break } kind = Word;
    std::size_t span = 0;
    std::string text;
    bool breakBefore = true;  // a line may break before this atom
};

struct Piece {
    std::size_t span = 0;
    std::string text;
    float width = 0;
    bool space = false;
};

struct Line {
    std::vector<Piece> pieces;
    bool wrapped = false;  // begun by wrapping, not by a line break
};

// Walks the text character by character, growing the last atom while kind and span stay the same.
// "ab cd" gives word, space, word; "ab" with a bold b gives two words, the second with breakBefore
// false so the two stay together.
std::vector<Atom> SplitIntoAtoms(const std::vector<TextSpan>& spans) {
    std::vector<Atom> atoms;
    // Carried across spans, so a line may also break after an ideograph that ends a span.
    bool afterIdeograph = false;
    for (std::size_t s = 0; s < spans.size(); ++s) {
        const std::string& text = spans[s].text;
        for (std::size_t offset = 0; offset < text.size();) {
            const std::size_t start = offset;
            // Moves offset past the character, so the bytes from start to offset are its UTF-8
            // form.
            const char32_t c = DecodeUtf8At(text, offset);
            const std::string_view bytes(text.data() + start, offset - start);
            const Atom::Kind kind = c == '\n' ? Atom::Break : (c == ' ' || c == '\t') ? Atom::Space : Atom::Word;
            const bool ideograph = kind == Atom::Word && IsBreakableIdeograph(c);
            Atom* last = atoms.empty() ? nullptr : &atoms.back();
            // Breaks are not merged, so two newlines in a row leave an empty line between them.
            const bool extends = last && kind != Atom::Break && last->kind == kind && last->span == s &&
                                 !ideograph && !afterIdeograph;
            if (extends) {
                last->text += bytes;
            } else {
                Atom atom{kind, s, std::string(bytes), true};
                // A style change inside a word does not open a break.
                if (kind == Atom::Word && !ideograph && !afterIdeograph && last && last->kind == Atom::Word) {
                    atom.breakBefore = false;
                }
                atoms.push_back(std::move(atom));
            }
            afterIdeograph = ideograph;
        }
    }
    return atoms;
}

class LineBuilder {
public:
    // Keeps references, so the arguments must outlive the builder. The scale shrinks or grows
    // spans with their own size along with the label: in a 24 pixel label tried at 12, a span that
    // resolves to 48 is measured at 24. The lower bound avoids dividing by a zero font size.
    LineBuilder(const std::vector<TextSpan>& spans, const TextSettings& settings, const TextMetrics& metrics, float size)
        : spans_(spans), settings_(settings), metrics_(metrics), scale_(size / std::max(settings.fontSize, 1e-3f)) {}

    FontStyle StyleOf(std::size_t span) const {
        return {spans_[span].ResolvedSize(settings_.fontSize) * scale_, settings_.bold || spans_[span].bold};
    }
    FontStyle BaseStyle() const { return {settings_.fontSize * scale_, settings_.bold}; }
    float Width(std::size_t span, std::string_view text) const { return metrics_.Width(text, StyleOf(span)); }

    std::vector<Line> Build(const std::vector<Atom>& atoms) {
        // Starting with one line keeps current() valid, and text that ends in a newline gets an
        // empty last line.
        lines_.assign(1, Line{});
        x_ = 0;
        const float limit = settings_.rect.size.x;
        for (std::size_t i = 0; i < atoms.size();) {
            const Atom& atom = atoms[i];
            if (atom.kind == Atom::Break) {
                NewLine(false);
                ++i;
                continue;
            }
            if (atom.kind == Atom::Space) {
                // Spaces are dropped at the start of a wrapped line but kept after a line break,
                // where they indent. They widen the line without ever wrapping it themselves.
                if (!(current().wrapped && current().pieces.empty())) Add({atom.span, atom.text, Width(atom.span, atom.text), true});
                ++i;
                continue;
            }
            // Gathers the words that must stay together, such as one word in two styles, so that
            // they are measured and wrapped as a unit.
            std::size_t end = i + 1;
            while (end < atoms.size() && atoms[end].kind == Atom::Word && !atoms[end].breakBefore) ++end;
            float groupWidth = 0;
            for (std::size_t k = i; k < end; ++k) groupWidth += Width(atoms[k].span, atoms[k].text);
            // With a limit of 100 and x_ at 80, a group 30 wide wraps, while one 20.4 wide stays
            // thanks to the slack. HasWords() keeps a line that holds just an indent from being
            // left blank.
            if (settings_.wrap && HasWords() && x_ + groupWidth > limit + kSlack) NewLine(true);
            // Tested after the wrap, so a group too wide for any line is cut up from the start of
            // a fresh one.
            if (settings_.wrap && groupWidth > limit + kSlack) {
                AddByCharacters(atoms, i, end, limit);
            } else {
                for (std::size_t k = i; k < end; ++k) Add({atoms[k].span, atoms[k].text, Width(atoms[k].span, atoms[k].text), false});
            }
            i = end;
        }
        // Trailing spaces would shift centred and right-aligned lines, so they go before the
        // widths are summed.
        for (auto& line : lines_) {
            while (!line.pieces.empty() && line.pieces.back().space) line.pieces.pop_back();
        }
        return std::move(lines_);
    }

private:
    Line& current() { return lines_.back(); }
    bool HasWords() const {
        return std::any_of(lines_.back().pieces.begin(), lines_.back().pieces.end(), [](const Piece& p) { return !p.space; });
    }
    void NewLine(bool wrapped) {
        lines_.push_back(Line{{}, wrapped});
        x_ = 0;
    }
    void Add(Piece piece) {
        x_ += piece.width;
        current().pieces.push_back(std::move(piece));
    }

    // A word longer than the line is broken between characters.
    void AddByCharacters(const std::vector<Atom>& atoms, std::size_t begin, std::size_t end, float limit) {
        for (std::size_t k = begin; k < end; ++k) {
            const std::string& text = atoms[k].text;
            for (std::size_t offset = 0; offset < text.size();) {
                const std::size_t start = offset;
                DecodeUtf8At(text, offset);
                const std::string character = text.substr(start, offset - start);
                const float width = Width(atoms[k].span, character);
                // A line takes at least one character before it wraps, so even a zero-width
                // rectangle gives no blank lines.
                if (HasWords() && x_ + width > limit + kSlack) NewLine(true);
                Add({atoms[k].span, character, width, false});
            }
        }
    }

    const std::vector<TextSpan>& spans_;
    const TextSettings& settings_;
    const TextMetrics& metrics_;
    float scale_;
    std::vector<Line> lines_;
    float x_ = 0;
};

// Lays the atoms out at one size. Places are filled in at the end, because vertical alignment
// needs the total height of the lines that are kept.
TextLayout Arrange(const std::vector<TextSpan>& spans, const TextSettings& settings, const TextMetrics& metrics,
                   const std::vector<Atom>& atoms, float size) {
    LineBuilder builder(spans, settings, metrics, size);
    const std::vector<Line> lines = builder.Build(atoms);

    TextLayout layout;
    layout.fontSize = size;
    struct Metrics {
        float height, ascent, width;
    };
    std::vector<Metrics> lineMetrics;
    for (const Line& line : lines) {
        const std::size_t first = layout.runs.size();
        float ascent = 0;
        float height = 0;
        for (const Piece& piece : line.pieces) {
            const FontStyle style = builder.StyleOf(piece.span);
            ascent = std::max(ascent, metrics.Ascent(style));
            height = std::max(height, metrics.LineHeight(style));
            // Comparing with first stops a run from joining one on the previous line. The link
            // index is compared so that neighbouring links stay separate for hit tests.
            const bool joins = layout.runs.size() > first && layout.runs.back().linkIndex == spans[piece.span].linkIndex &&
                               layout.runs.back().size == style.size && layout.runs.back().bold == style.bold &&
                               layout.runs.back().markupColor == spans[piece.span].color &&
                               layout.runs.back().italic == spans[piece.span].italic;
            if (joins) {
                layout.runs.back().text += piece.text;
                continue;
            }
            TextRun run;
            run.text = piece.text;
            run.markupColor = spans[piece.span].color;
            run.size = style.size;
            run.bold = style.bold;
            run.italic = spans[piece.span].italic;
            run.link = spans[piece.span].link;
            run.linkIndex = spans[piece.span].linkIndex;
            layout.runs.push_back(std::move(run));
        }
        // An empty line has no piece to take a height from, so it uses the label's own style.
        if (line.pieces.empty()) {
            ascent = metrics.Ascent(builder.BaseStyle());
            height = metrics.LineHeight(builder.BaseStyle());
        }
        float width = 0;
        for (std::size_t r = first; r < layout.runs.size(); ++r) {
            TextRun& run = layout.runs[r];
            // Measured again as a whole, since joined text need not be as wide as the sum of its
            // pieces.
            run.width = metrics.Width(run.text, {run.size, run.bold});
            width += run.width;
        }
        layout.lines.push_back({Rect{}, 0, first, layout.runs.size() - first});
        lineMetrics.push_back({height * settings.lineSpacing, ascent, width});
    }

    const Rect& rect = settings.rect;
    float total = 0;
    for (const auto& m : lineMetrics) {
        layout.extent.x = std::max(layout.extent.x, m.width);
        total += m.height;
    }
    layout.extent.y = total;
    // Judged before truncation, so best fit sees the full text. With wrapping on, the height alone
    // decides.
    layout.fits = total <= rect.size.y + kSlack && (settings.wrap || layout.extent.x <= rect.size.x + kSlack);

    std::size_t kept = lines.size();
    if (settings.overflow == VerticalOverflow::Truncate) {
        float used = 0;
        // Keeps whole lines from the top: with a height of 50 and lines of 20, two fit and the
        // third would reach 60. Alignment then uses the kept 40.
        for (kept = 0; kept < lines.size() && used + lineMetrics[kept].height <= rect.size.y + kSlack; ++kept) {
            used += lineMetrics[kept].height;
        }
        total = used;
        layout.runs.resize(kept ? layout.lines[kept - 1].firstRun + layout.lines[kept - 1].runCount : 0);
        layout.lines.resize(kept);
    }

    // With y up, lines go down from here. In a height of 100, middle-aligned text 40 high starts
    // 30 below the top edge; text 140 high starts 20 above it and sticks out equally at both ends.
    float top = rect.max().y - (rect.size.y - total) * VerticalFractionFromTop(settings.alignment);
    for (std::size_t l = 0; l < kept; ++l) {
        TextLine& line = layout.lines[l];
        const Metrics& m = lineMetrics[l];
        float x = rect.min.x + (rect.size.x - m.width) * HorizontalFraction(settings.alignment);
        // Line spacing scales the height but not the ascent, so extra spacing falls below the
        // baseline.
        line.baseline = top - m.ascent;
        line.box = {{x, top - m.height}, {m.width, m.height}};
        for (std::size_t r = line.firstRun; r < line.firstRun + line.runCount; ++r) {
            TextRun& run = layout.runs[r];
            run.baseline = {x, line.baseline};
            run.box = {{x, top - m.height}, {run.width, m.height}};
            x += run.width;
        }
        top -= m.height;
    }
    return layout;
}

}  // namespace

TextLayout LayOutText(const std::vector<TextSpan>& spans, const TextSettings& settings, const TextMetrics& metrics) {
    const std::vector<Atom> atoms = SplitIntoAtoms(spans);
    TextLayout layout;
    if (atoms.empty()) {
        layout.fontSize = settings.fontSize;
    } else if (!settings.bestFit) {
        layout = Arrange(spans, settings, metrics, atoms, settings.fontSize);
    } else {
        // The largest whole size from minSize to maxSize at which the text fits.
        int low = static_cast<int>(std::ceil(std::max(1.0f, settings.minSize)));
        // A maxSize below minSize leaves the one size, low.
        int high = std::max(low, static_cast<int>(std::floor(settings.maxSize)));
        // Laid out first, so there is a result even when no size fits.
        TextLayout best = Arrange(spans, settings, metrics, atoms, static_cast<float>(low));
        while (low < high) {
            // Rounds up so the search ends: between 10 and 11 it tries 11, whereas 10 would leave
            // low unchanged when it fits.
            const int middle = (low + high + 1) / 2;
            TextLayout trial = Arrange(spans, settings, metrics, atoms, static_cast<float>(middle));
            if (trial.fits) {
                low = middle;
                best = std::move(trial);
            } else {
                high = middle - 1;
            }
        }
        layout = std::move(best);
    }
    ColorRuns(layout, settings.color);
    return layout;
}

// Reads markupColor and writes color alone, so a finished layout can be recoloured without new
// measuring. Markup alpha 0.5 under label alpha 0.5 gives 0.25.
void ColorRuns(TextLayout& layout, const Color& labelColor) {
    for (auto& run : layout.runs) {
        if (run.markupColor) {
            run.color = *run.markupColor;
            run.color.a *= labelColor.a;
        } else {
            run.color = labelColor;
        }
    }
}

}  // namespace engine
