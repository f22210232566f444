#include <gtest/gtest.h>

#include "engine/core/Scenes.h"
#include "engine/ui/Text.h"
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

} // namespace
} // namespace ruvo
