/*
 * Checks markup, shaping and fitting of text, above all Persian mixed with Latin words and digits.
 * Shaped text is compared by its glyphs and not by its characters: a sentence shaped as a whole
 * must give the same glyphs as its pieces shaped alone and set side by side. The glyphs of a line
 * run from left to right, so the pieces of a Persian sentence are listed with its last word first.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "engine/ui/text/Markup.h"
#include "engine/ui/text/Shaper.h"

namespace ruvo::ui {
namespace {

using Glyphs = std::vector<std::pair<Face, std::uint32_t>>;

// Face and index say which glyph is drawn. Positions are left out, as they differ between a whole
// line and pieces shaped alone.
Glyphs GlyphsOf(const TextLine& line) {
    Glyphs glyphs;
    for (const PlacedGlyph& glyph : line.glyphs) glyphs.emplace_back(glyph.face, glyph.index);
    return glyphs;
}

/// The glyphs of pieces that are shaped one by one and set from left to right.
Glyphs SideBySide(std::initializer_list<const char*> pieces) {
    Glyphs glyphs;
    for (const char* piece : pieces) {
        for (const auto& glyph : GlyphsOf(Shape(piece, {}).lines[0])) glyphs.push_back(glyph);
    }
    return glyphs;
}

TEST(Markup, DropsItsOwnTagsAndKeepsEverythingElse) {
    // A line break becomes a space, and an icon goes together with the space after it. A lone `<`
    // or a colour that is not known is ordinary text, and Verbatim keeps even a valid tag as it
    // was typed.
    const std::pair<std::string, std::string> cases[] = {
        {"<color=#FF0000>red</color> plain", "red plain"},
        {"<color=grey>left open <size=60>twice", "left open twice"},
        {"one<br>two", "one two"},
        {"</color>closed early", "closed early"},
        {"<icon=car> GARAGE", "GARAGE"},
        {"1 < 2 > 0 <color=nope>", "1 < 2 > 0 <color=nope>"},
        {"Hi " + Verbatim("<size=400>me"), "Hi <size=400>me"},
    };
    for (const auto& [text, plain] : cases) EXPECT_EQ(StripMarkup(text), plain);
}

TEST(Markup, TagsNestAndPlayerTextHasNone) {
    // Each closing tag returns to what held before: `b` is white, `c` is red again and still 60
    // high, and `d` has neither a colour nor a size of its own, so it falls back to 30.
    const auto chars = ParseMarkup("<color=#FF0000>a<size=60><color=white>b</color>c</size></color>d", {.size = 30});
    ASSERT_EQ(chars.size(), 4u);
    EXPECT_EQ(chars[1].color, kWhite);
    EXPECT_EQ(chars[2].color, Color::Hex(0xFF0000));
    EXPECT_EQ(chars[2].size, 60);
    EXPECT_FALSE(chars[3].color);
    EXPECT_EQ(chars[3].size, 30);
    EXPECT_EQ(ParseMarkup("<br>", {.markup = false}).size(), 4u);
}

TEST(Shaper, JoinsPersianLettersAlsoAcrossAColourTag) {
    const Glyphs word = SideBySide({"سلم"});
    // Letters shaped alone do not join. The word must differ from them even though they are listed
    // in the order they are drawn.
    EXPECT_NE(word, SideBySide({"م", "ل", "س"}));
    EXPECT_EQ(word, SideBySide({"س<color=red>ل</color>م"}));
}

TEST(Shaper, OrdersPersianLatinAndDigits) {
    EXPECT_EQ(SideBySide({"خرید VIP برای 30 روز"}),
              SideBySide({"روز", " ", "۳۰", " ", "برای", " ", "VIP", " ", "خرید"}));
    EXPECT_EQ(SideBySide({"VIP شدید"}), SideBySide({"شدید", " ", "VIP"}));
    EXPECT_EQ(SideBySide({"Hello from علی!"}), SideBySide({"Hello from ", "علی", "!"}));
    // Digits turn Persian by default; keepDigits leaves them as written.
    EXPECT_EQ(GlyphsOf(Shape("30 روز", {.keepDigits = true}).lines[0]), SideBySide({"روز", " ", "30"}));
    // Even in a line forced to run from right to left, a fraction keeps its left-to-right order.
    EXPECT_EQ(GlyphsOf(Shape("3 / 4", {.forceRtl = true}).lines[0]), SideBySide({"۳", " / ", "۴"}));
    // A Latin word keeps its digits; a multiplication sign is no word.
    for (const auto& [text, drawn] :
         {std::pair{"V8 موتور", "V8 موتور"}, {"x2", "x۲"}, {"1x", "۱x"}, {"max2", "max2"}, {"ارزش x10", "ارزش x۱۰"}}) {
        // The expected text has its digits already written as they should appear, and keepDigits
        // holds them there. So `x2` has to change its digit, while `max2` stays as it is.
        EXPECT_EQ(GlyphsOf(Shape(text, {.forceRtl = true}).lines[0]),
                  GlyphsOf(Shape(drawn, {.keepDigits = true, .forceRtl = true}).lines[0]))
            << text;
    }
}

TEST(Shaper, WrapsPersianFromTheTopDown) {
    // Just wide enough for two of the words, so the third has to wrap.
    const float width = Shape("اول دوم", {}).size.x + 1;
    const ShapedText text = Shape("اول دوم سوم", {}, width);
    ASSERT_EQ(text.lines.size(), 2u);
    EXPECT_EQ(GlyphsOf(text.lines[0]), SideBySide({"دوم", " ", "اول"}));
    EXPECT_EQ(GlyphsOf(text.lines[1]), SideBySide({"سوم"}));
    // Baselines grow downward, so the line read first has the smaller one.
    EXPECT_LT(text.lines[0].baseline, text.lines[1].baseline);
}

TEST(Text, ShrinksIntoItsRect) {
    for (const bool wrap : {false, true}) {
        Text text("Far too many words for so small a rectangle, by any measure");
        text.wrap = wrap;
        const auto [shaped, scale] = text.FitInto({200, 60});
        EXPECT_LE(shaped.size.x * scale, 201);
        EXPECT_LE(shaped.size.y * scale, 73);
        // Without wrapping the text stays on one line and only the scale makes it fit.
        EXPECT_EQ(shaped.lines.size() > 1, wrap);
    }
}

} // namespace
} // namespace ruvo::ui
