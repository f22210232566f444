#include <gtest/gtest.h>

#include <set>

#include "engine/core/Scenes.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/Markup.h"
#include "engine/ui/text/Shaper.h"
#include "play/Shortcuts.h"

namespace ruvo {
namespace {

/// Hidden screens included.
void ExpectEveryGlyphToExist() {
    for (const ui::Text* text : Scenes::FindAll<ui::Text>()) {
        for (const ui::TextLine& line : ui::Shape(text->text, *text).lines) {
            for (const ui::PlacedGlyph& glyph : line.glyphs) {
                EXPECT_NE(glyph.index, 0u) << "no font has an icon or character of \"" << text->text << '"';
            }
        }
    }
}

TEST(ScreenTexts, TheFontsHaveEveryIconAndCharacterOfBothScenes) {
    for (const char* edition : {"googleplay", "cafe"}) {
        play::SessionOptions options;
        options.player = "{}";
        options.flags.edition = edition;
        play::Session game(options);
        game.WaitForMenu();
        ExpectEveryGlyphToExist();
        play::EnterFreeRide(game);
        ExpectEveryGlyphToExist();
    }
}

bool IsLatinLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

/// Digits of a Latin word, such as "V8" or "T4", which keep their script; a lone "x" before a number is no word.
int DigitsOfLatinWords(std::string_view words) {
    int count = 0;
    for (size_t i = 0; i < words.size(); ++i) {
        if (!IsDigit(words[i])) continue;
        size_t start = i;
        while (start > 0 && IsDigit(words[start - 1])) --start;
        const bool afterLetter = start > 0 && IsLatinLetter(words[start - 1]);
        const bool times = afterLetter && words[start - 1] == 'x' && (start < 2 || !IsLatinLetter(words[start - 2]));
        if (afterLetter && !times) ++count;
    }
    return count;
}

/// Every visible or hidden text of the scene: in Persian, only Latin words and what a player typed keep Latin digits.
void ExpectPersianDigits(std::string_view where) {
    std::set<std::pair<ui::Face, std::uint32_t>> latinDigits;
    for (const ui::Font font : {ui::Font::Regular, ui::Font::Bold, ui::Font::Display}) {
        // Figures alone are drawn even, figures among words as they are: the first ten glyphs of each.
        for (const char* figures : {"0123456789", "0123456789 W"}) {
            const ui::ShapedText digits = ui::Shape(figures, {.font = font, .keepDigits = true});
            for (int i = 0; i < 10; ++i)
                latinDigits.emplace(digits.lines[0].glyphs[i].face, digits.lines[0].glyphs[i].index);
        }
    }
    for (const ui::Text* text : Scenes::FindAll<ui::Text>()) {
        if (!text->markup && text->keepDigits) continue;
        int drawn = 0;
        for (const ui::TextLine& line : ui::Shape(text->text, *text).lines) {
            for (const ui::PlacedGlyph& glyph : line.glyphs) drawn += latinDigits.contains({glyph.face, glyph.index});
        }
        const std::string words = text->markup ? ui::StripMarkup(text->text) : text->text;
        EXPECT_EQ(drawn, DigitsOfLatinWords(words)) << where << ": Latin digits in \"" << words << '"';
    }
}

TEST(ScreenTexts, PersianScreensDrawTheirNumbersInPersianDigits) {
    play::SessionOptions options;
    options.player = R"({"res": {"coin": 500000, "gem": 2000}, "cards": {"cars": {"7": 5}}})";
    options.flags.edition = "cafe";
    play::Session game(options);
    game.WaitForMenu();
    ExpectPersianDigits("menu");
    for (const char* screen : {"Garage", "Shop", "Ranking", "WeeklyDraw", "SeasonPass", "LuckyWheel", "Cards"}) {
        game.Do(std::string("tap ") + screen + "\nwait 2");
        ExpectPersianDigits(screen);
        game.Do("key escape\nwait 1");
    }
    play::EnterFreeRide(game);
    ExpectPersianDigits("free ride");
}

} // namespace
} // namespace ruvo
