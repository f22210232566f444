/*
 * Lays out marked-up text as lines of positioned glyphs. Shape parses the tags, settles one main
 * direction for the whole text, converts digits and then handles each stretch between line breaks
 * as a Paragraph. Its constructor splits the characters into runs and shapes them once, which
 * leaves an advance per character; AppendLines uses these to wrap in reading order, and only then
 * puts the runs of each line into visual order. The height gathered in ShapedText is where the
 * next line starts, so paragraphs must be appended from top to bottom.
 */
#include "engine/ui/text/Shaper.h"

#include <fribidi.h>
#include <hb.h>

#include <algorithm>
#include <memory>
#include <span>

#include "engine/ui/text/Markup.h"

namespace ruvo::ui {
namespace {

// Line metrics as fractions of the size. Capitals and icons sit in the middle of a line.
constexpr float kLatinLineHeight = 1.24f, kPersianLineHeight = 1.5f;
constexpr float kLatinBelowMiddle = 0.365f, kPersianBelowMiddle = 0.29f;
/// The Arabic face is drawn small for its size; this brings it level with the Latin one.
constexpr float kArabicEnlargement = 1.08f;
constexpr float kSpacingUnit = 0.005f;
constexpr char32_t kPersianZero = U'۰';
constexpr char32_t kNonJoiner = 0x200C, kJoiner = 0x200D;

// Goes by writing direction, so Hebrew letters count as well, while Persian digits do not.
bool IsPersianLetter(char32_t code) { return code >= 0x80 && FRIBIDI_IS_RTL(fribidi_get_bidi_type(code)); }
bool IsLatinLetter(char32_t code) { return (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z'); }
bool IsArabicFace(Face face) { return face == Face::ArabicRegular || face == Face::ArabicBold; }

size_t CountOf(std::span<const StyledChar> chars, bool (*test)(char32_t)) {
    return static_cast<size_t>(
        std::count_if(chars.begin(), chars.end(), [test](const StyledChar& c) { return test(c.code); }));
}

/// Characters of one direction, face and size, shaped together.
struct Run {
    struct Glyph {
        std::uint32_t index;
        size_t character;
        float advance;
        Vec2 offset;
    };

    size_t begin = 0, end = 0;
    int level = 0; // odd levels run right to left
    Face face = Face::LatinRegular;
    float size = 0;
    std::vector<Glyph> glyphs; // left to right

    // For drawing and advances only; line height goes by the plain size. An Arabic run of size 20
    // is drawn at 21.6.
    float GlyphSize() const { return IsArabicFace(face) ? size * kArabicEnlargement : size; }
};

/// The text between two forced line breaks.
class Paragraph {
public:
    // Keeps views of chars and style, so both must outlive the object. The codes have to be
    // complete before the split, and the runs before shaping.
    Paragraph(std::span<const StyledChar> chars, const TextStyle& style, bool rightToLeft)
        : chars_(chars), style_(style), rightToLeft_(rightToLeft), advances_(chars.size()) {
        for (const StyledChar& c : chars) codes_.push_back(c.code);
        SplitIntoRuns();
        for (Run& run : runs_) ShapeRun(run);
    }

    void AppendLines(ShapedText& text, float wrapWidth) const {
        size_t begin = 0;
        // The body runs at least once, so an empty paragraph still yields a line with height.
        do {
            const size_t next = wrapWidth > 0 ? NextLineStart(begin, wrapWidth) : codes_.size();
            // Blanks at a wrap are dropped, lest they widen the line; those at the end of the
            // paragraph stay.
            size_t end = next;
            while (next < codes_.size() && end > begin && codes_[end - 1] == ' ') --end;
            AppendLine(text, begin, end);
            begin = next;
        } while (begin < codes_.size());
    }

private:
    std::vector<FriBidiLevel> Levels() const {
        std::vector<FriBidiLevel> levels(codes_.size());
        if (CountOf(chars_, IsPersianLetter) == 0) return levels;
        const auto length = static_cast<FriBidiStrIndex>(codes_.size());
        std::vector<FriBidiCharType> types(codes_.size());
        std::vector<FriBidiBracketType> brackets(codes_.size());
        fribidi_get_bidi_types(codes_.data(), length, types.data());
        for (size_t i = 0; i < codes_.size(); ++i) {
            // Private-use characters count as left-to-right letters by default. As neutrals, icons
            // follow the text around them instead.
            if (IsIcon(codes_[i])) types[i] = FRIBIDI_TYPE_ON;
        }
        fribidi_get_bracket_types(codes_.data(), length, types.data(), brackets.data());
        FriBidiParType direction = rightToLeft_ ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
        if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, levels.data())) {
            levels.assign(codes_.size(), 0);
        }
        return levels;
    }

    void SplitIntoRuns() {
        const std::vector<FriBidiLevel> levels = Levels();
        for (size_t i = 0; i < codes_.size(); ++i) {
            const bool joins = (codes_[i] == kNonJoiner || codes_[i] == kJoiner) && !runs_.empty();
            // A joiner stays with the face before it. Looked up by itself it might get another
            // face, which would cut the word into separate runs.
            const Face face = joins ? runs_.back().face : FaceFor(codes_[i], style_.font);
            // Colour is left out on purpose: it is read per character when the line is built, so a
            // colour change inside a word does not break its joined letters.
            const bool continues = !runs_.empty() && runs_.back().level == levels[i] && runs_.back().face == face &&
                                   runs_.back().size == chars_[i].size;
            if (!continues) runs_.push_back({i, i, levels[i], face, chars_[i].size, {}});
            runs_.back().end = i + 1;
        }
    }

    void ShapeRun(Run& run) {
        // Figures of one width keep a running clock from trembling.
        constexpr hb_feature_t kEvenFigures{HB_TAG('t', 'n', 'u', 'm'), 1, HB_FEATURE_GLOBAL_START,
                                            HB_FEATURE_GLOBAL_END};
        const std::unique_ptr<hb_buffer_t, void (*)(hb_buffer_t*)> buffer(hb_buffer_create(), hb_buffer_destroy);
        // Passes the whole paragraph and marks the run within it. HarfBuzz thus sees the
        // neighbours and can pick joined letter forms at the run's edges, and the cluster numbers
        // it returns are indices into the paragraph, as advances_ and chars_ need.
        hb_buffer_add_utf32(buffer.get(), codes_.data(), static_cast<int>(codes_.size()),
                            static_cast<unsigned>(run.begin), static_cast<int>(run.end - run.begin));
        const bool backwards = run.level % 2 != 0;
        hb_buffer_set_direction(buffer.get(), backwards ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
        hb_buffer_set_script(buffer.get(), backwards && IsArabicFace(run.face) ? HB_SCRIPT_ARABIC : HB_SCRIPT_COMMON);
        // One Latin letter anywhere in the paragraph turns the even figures off: "1:30" gets them,
        // "Lap 1:30" does not.
        const bool wordless = CountOf(chars_, IsLatinLetter) == 0;
        hb_shape(ShapingFont(run.face), buffer.get(), &kEvenFigures, wordless ? 1 : 0);

        unsigned count = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
        const float unit = run.GlyphSize() / kShapingUnits;
        // Depends on the Latin faces coming first in Face. Other faces get no spacing, which would
        // pull joined Arabic letters apart.
        const float spacing = run.face <= Face::LatinDisplay ? style_.spacing * run.size * kSpacingUnit : 0;
        for (unsigned i = 0; i < count; ++i) {
            const float advance = positions[i].x_advance * unit + spacing;
            const Vec2 offset{positions[i].x_offset * unit, -positions[i].y_offset * unit};
            run.glyphs.push_back({infos[i].codepoint, infos[i].cluster, advance, offset});
            // Several glyphs may add to one character. A ligature puts its whole advance on the
            // first character of its cluster and leaves the others at 0.
            advances_[infos[i].cluster] += advance;
        }
    }

    /// A word that is wider than the line stays whole: the text shrinks instead.
    size_t NextLineStart(size_t begin, float wrapWidth) const {
        float width = 0;
        size_t wordStart = begin;
        // A blank counts towards the width but does not itself cause a wrap. With characters 2
        // wide and a limit of 10, "aa bb cc" reaches 10 at the second "b" and 14 at the first "c",
        // so the result is 6, the start of "cc". The result lies beyond begin unless the paragraph
        // is empty, so AppendLines moves on.
        for (size_t i = begin; i < codes_.size(); ++i) {
            width += advances_[i];
            if (codes_[i] == ' ') {
                wordStart = i + 1;
            } else if (width > wrapWidth && wordStart > begin) {
                return wordStart;
            }
        }
        return codes_.size();
    }

    /// The runs that touch the line, from left to right.
    std::vector<const Run*> VisualOrder(size_t begin, size_t end) const {
        std::vector<const Run*> order;
        int highest = 0;
        for (const Run& run : runs_) {
            if (run.end <= begin || run.begin >= end) continue;
            order.push_back(&run);
            highest = std::max(highest, run.level);
        }
        // The reordering step of the Unicode bidirectional algorithm, applied to whole runs
        // because HarfBuzz has already ordered the glyphs inside them. Runs A, B, C with levels 1,
        // 2, 1: level 2 reverses B alone, level 1 reverses all three, giving C, B, A.
        for (int level = highest; level > 0; --level) {
            const auto reaches = [level](const Run* run) { return run->level >= level; };
            for (auto first = order.begin(); first != order.end();) {
                first = std::find_if(first, order.end(), reaches);
                const auto last = std::find_if_not(first, order.end(), reaches);
                std::reverse(first, last);
                first = last;
            }
        }
        return order;
    }

    void AppendLine(ShapedText& text, size_t begin, size_t end) const {
        TextLine line;
        line.rightToLeft = rightToLeft_;
        float size = 0;
        bool persian = false;
        for (const Run* run : VisualOrder(begin, end)) {
            size = std::max(size, run->size);
            persian = persian || IsArabicFace(run->face);
            for (const Run::Glyph& glyph : run->glyphs) {
                // A run can reach across a wrap, and it is not shaped again for each line, so
                // glyphs of other lines are skipped.
                if (glyph.character < begin || glyph.character >= end) continue;
                const Vec2 pen{line.width + glyph.offset.x, glyph.offset.y};
                line.glyphs.push_back({run->face, glyph.index, run->GlyphSize(), pen, chars_[glyph.character].color});
                line.width += glyph.advance;
            }
        }
        // A line without runs, such as an empty paragraph, takes its height from the style.
        if (size == 0) size = style_.size;
        const float height = size * style_.lineSpacing * (persian ? kPersianLineHeight : kLatinLineHeight);
        // text.size.y is still the top of this line here, so the height must be added afterwards.
        // For Latin text of size 100 and a line spacing of 1, the height is 124 and the baseline
        // lies 62 + 36.5 = 98.5 below the top.
        line.baseline = text.size.y + height / 2 + size * (persian ? kPersianBelowMiddle : kLatinBelowMiddle);
        text.size = {std::max(text.size.x, line.width), text.size.y + height};
        text.lines.push_back(std::move(line));
    }

    std::span<const StyledChar> chars_;
    const TextStyle& style_;
    bool rightToLeft_;
    std::vector<float> advances_; // by character
    std::vector<std::uint32_t> codes_;
    std::vector<Run> runs_;
};

bool IsDigit(char32_t code) { return code >= '0' && code <= '9'; }

/// Digits that belong to a Latin word ("V8", "4WD") stay as they are. A lone "x" before a number ("x10") is a
/// multiplication sign, not a word, so its number takes the digits of the rest of the line.
void UsePersianDigits(std::vector<StyledChar>& chars) {
    bool inLatinWord = false;
    for (size_t i = 0; i < chars.size(); ++i) {
        StyledChar& c = chars[i];
        if (!IsDigit(c.code)) {
            // In "V8 x10" the V opens a word, so the 8 stays; the blank ends it, and the x before
            // a digit opens none, so 10 is converted.
            const bool times = c.code == 'x' && !inLatinWord && i + 1 < chars.size() && IsDigit(chars[i + 1].code);
            inLatinWord = IsLatinLetter(c.code) && !times;
        } else if (!inLatinWord) {
            c.code += kPersianZero - '0';
        }
    }
}

} // namespace

ShapedText Shape(std::string_view text, const TextStyle& style, float wrapWidth) {
    std::vector<StyledChar> chars = ParseMarkup(text, style);
    const size_t persianLetters = CountOf(chars, IsPersianLetter);
    // The main language decides the direction, so a Persian line may well begin with "VIP".
    const bool rightToLeft =
        persianLetters > 0 && (style.forceRtl || 2 * persianLetters >= CountOf(chars, IsLatinLetter));
    // Must come before the paragraphs are built, since the new digits can have another face and
    // width. With forceRtl, digits change even in a text without Persian letters.
    if (!style.keepDigits && (rightToLeft || style.forceRtl)) UsePersianDigits(chars);

    ShapedText shaped;
    // Runs once more after a final line break, so a text that ends in one gets an empty last line,
    // and an empty text gets a single line.
    for (auto begin = chars.begin();;) {
        const auto end = std::find_if(begin, chars.end(), [](const StyledChar& c) { return c.code == '\n'; });
        Paragraph({begin, end}, style, rightToLeft).AppendLines(shaped, wrapWidth);
        if (end == chars.end()) return shaped;
        begin = end + 1;
    }
}

} // namespace ruvo::ui
