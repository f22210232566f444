/*
 * Paints the atlas of walls, 512 by 2048 pixels, and a second picture of the same size with the
 * light of its windows. A table gives each style its rows and a painter, and `Paint` calls that
 * painter once for each cell in those rows. Painters build a cell from back to front through
 * `Bay`, so later strokes cover earlier ones. Day and night are separate runs with the same seeds;
 * both must take the same draws from `dice`, or the lights would not match the panes. `StyleOf`
 * hands the table's rows and sizes to the code that lays walls out.
 */
#include "art/world/draw/FacadeAtlas.h"

#include "engine/core/Random.h"

namespace ruvo::art {
namespace {

constexpr int kCell = 64; // pixels of a bay and a storey

constexpr Color Matt(std::uint32_t rgb) { return Color::Hex(rgb, 0); }
constexpr Color Grey(float shade) { return {shade, shade, shade, 0}; }

/// One bay of one storey. The same steps paint its daytime picture and, with `night`, the light that it gives.
struct Bay {
    Image& image;
    bool night;
    // The row counts over the whole atlas, not within the style.
    int column, row;
    RandomStream dice;

    // At night this paints black instead of skipping, so frames, bars and goods laid over a pane
    // block its light. Positions are pixels within the cell, and nothing here clips them to it.
    void Wall(int x, int y, int w, int h, Color color) {
        image.Fill(column * kCell + x, row * kCell + y, w, h, night ? kBlack : color);
    }

    /// Lighter towards the top, where it mirrors the sky; lit at night with the chance `lit`.
    void Pane(int x, int y, int w, int h, Color glass, float lit) {
        constexpr Color kLamps[] = {Color::Hex(0xFFD48A), Color::Hex(0xFFC070), Color::Hex(0xFFE8B8),
                                    Color::Hex(0xC8E4FF)};
        // A dark pane takes one draw fewer, which keeps the two runs in step because `Chance`
        // answers both alike. The number of draws may depend on earlier draws, but not on `night`.
        const float brightness = dice.Chance(lit) ? dice.Float(0.6f, 1) : 0;
        const Color lamp = kLamps[dice.Index(std::size(kLamps))].Scaled(brightness);
        // Drawn at night too, although only the day uses it; otherwise the later draws in the cell
        // would differ between the pictures.
        const float tone = dice.Float(0.88f, 1.08f);
        for (int line = 0; line < h; ++line) {
            const float down = static_cast<float>(line) / static_cast<float>(h);
            const Color color = night ? lamp.Scaled(1 - 0.3f * down) : glass.Scaled(tone * (1.1f - 0.3f * down));
            image.Fill(column * kCell + x, row * kCell + y + line, w, 1, color);
        }
    }

    /// A framed window with a sill, a glazing bar and the shade of its lintel.
    void Window(int x, int y, int w, int h, Color frame, float lit = 0.42f) {
        Wall(x - 2, y - 2, w + 4, h + 4, frame);
        Pane(x, y, w, h, Color::Hex(0x5880AC), lit);
        // Draws of 3 or less mean no blind: with `h` 30 the range is -30 to 15, so about a quarter
        // of the windows get one. The draw comes before the test of `night` to keep the runs in
        // step, and at night the whole pane shows its lamp.
        if (const int blind = dice.Int(-h, h / 2); blind > 3 && !night) Wall(x, y, w, blind, Matt(0xCFC8B8));
        Wall(x, y, w, 2, Grey(0.16f));
        Wall(x + w / 2 - 1, y, 2, h, frame);
        Wall(x - 4, y + h + 2, w + 8, 2, Grey(1));
        Wall(x - 4, y + h + 4, w + 8, 2, Grey(0.62f));
    }

    /// Rounds off the top of an opening with wall.
    void Arch(int x, int y, int w, Color wall) {
        const float radius = static_cast<float>(w) / 2;
        for (int line = 0; line < w / 2; ++line) {
            const float up = radius - static_cast<float>(line);
            // With `w` 36 the radius is 18: the first line cuts 18 pixels from each side and
            // closes completely, while the last has `up` 1 and cuts none.
            const int cut = RoundToInt(radius - std::sqrt(radius * radius - up * up));
            Wall(x, y + line, cut, 1, wall);
            Wall(x + w - cut, y + line, cut, 1, wall);
        }
    }

    void Lines(int step, Color color) {
        for (int y = 0; y < kCell; y += step) Wall(0, y, kCell, 1, color);
    }
    void Ribs(int step) {
        // Whole-number division sets the width: a step of 4 gives ribs of 1 pixel, 8 gives 2, and
        // anything under 3 gives none.
        for (int x = 0; x < kCell; x += step) Wall(x, 0, step / 3, kCell, Grey(0.76f));
    }
};

void Glass(Bay& bay) {
    bay.Wall(0, 0, 64, 64, Color::Hex(0x8A98A8, 0.6f));
    bay.Pane(2, 2, 61, 46, Color::Hex(0xB4CCE4), 0.34f);
    bay.Wall(31, 0, 2, 64, Grey(0.5f));
    bay.Wall(0, 0, 2, 64, Grey(0.9f));
    bay.Wall(0, 48, 64, 2, Grey(0.45f));
}

void Ribbon(Bay& bay) {
    bay.Pane(0, 10, 64, 34, Color::Hex(0x5088BC), 0.4f);
    // The pane fills the full width, so neighbouring bays join into one strip and the bar at 0 is
    // what parts them.
    for (int x : {0, 21, 42}) bay.Wall(x, 10, 2, 34, Grey(0.25f));
    bay.Wall(0, 10, 64, 3, Grey(0.14f));
    bay.Wall(0, 44, 64, 2, Grey(0.75f));
}

void Piers(Bay& bay) {
    bay.Wall(12, 0, 40, 64, Grey(0.48f));
    bay.Pane(13, 6, 38, 42, Color::Hex(0x5078A8), 0.38f);
    bay.Wall(30, 0, 4, 64, Grey(0.85f));
    bay.Wall(52, 0, 2, 64, Grey(0.75f));
}

void Flats(Bay& bay) {
    bay.Wall(0, 61, 64, 3, Grey(0.86f));
    // `kBareWall` points at pixel (3, 30) of this style's first cell. The sill reaches left only
    // to x = 10, so that spot stays white; painting over it would tint all plain colours that use
    // it.
    bay.Window(14, 14, 36, 30, Grey(0.95f));
}

void Brick(Bay& bay) {
    bay.Wall(0, 0, 64, 64, Grey(0.9f));
    // Sixteen courses of eight bricks, with odd courses shifted by half a brick. Brick 15 starts
    // at 56 + 4 = 60, so it is cut to 4 pixels to end at the cell's edge.
    for (int brick = 0; brick < 128; ++brick) {
        bay.Wall(brick % 8 * 8 + brick / 8 % 2 * 4, brick / 8 * 4, brick % 16 == 15 ? 4 : 7, 3,
                 Grey(bay.dice.Float(0.74f, 0.9f)));
    }
    bay.Wall(14, 6, 36, 5, Grey(1));
    bay.Window(18, 13, 28, 36, Grey(0.25f));
    bay.Wall(18, 26, 28, 2, Grey(0.25f));
}

void Shutters(Bay& bay) {
    constexpr Color kPaints[] = {Matt(0x3F8060), Matt(0x4070A0), Matt(0x80543C)};
    bay.Wall(0, 60, 64, 2, Grey(0.82f));
    bay.Window(22, 14, 20, 32, Grey(1));
    for (int x : {10, 45}) {
        // The three rows of this style are 19 to 21, so each storey has its own paint, the same in
        // all its bays.
        bay.Wall(x, 13, 9, 35, kPaints[bay.row % 3]);
        for (int y = 16; y < 46; y += 4) bay.Wall(x + 2, y, 5, 1, kPaints[bay.row % 3].Scaled(0.65f));
    }
    if (!bay.dice.Chance(0.45f)) return;
    bay.Wall(19, 44, 26, 5, Matt(0x3C8838));
    for (int x = 20; x < 44; x += 4) bay.Wall(x, bay.dice.Int(41, 45), 3, 3, Matt(0xF03858));
    bay.Wall(19, 49, 26, 4, Matt(0x9C5838));
}

void Hotel(Bay& bay) {
    bay.Wall(5, 6, 54, 52, Grey(0.6f));
    bay.Pane(10, 12, 44, 46, Color::Hex(0x3C74A4), 0.5f);
    bay.Wall(31, 12, 2, 46, Grey(0.9f));
    // The balcony front is glass by day, but goes through `Wall` and so turns black at night: the
    // room's light shows only above the rail.
    bay.Wall(5, 40, 54, 18, Color::Hex(0x8CD0E0, 0.5f));
    bay.Wall(5, 38, 54, 2, Grey(1));
}

void Cottage(Bay& bay) {
    bay.Lines(6, Grey(0.84f));
    bay.Window(19, 16, 26, 26, Grey(1), 0.6f);
    bay.Wall(19, 28, 26, 2, Grey(1));
}

void Shop(Bay& bay) {
    constexpr Color kWares[] = {Matt(0xE85848), Matt(0xF0C040), Matt(0x58B8D8), Matt(0xF0F0E8), Matt(0x68C068)};
    // Columns 0 to 2, 3 to 5 and 6 to 7 form three shops, each with one colour. The middle column
    // of a group holds the door; the last group has only two columns, so its door stands at the
    // edge.
    bay.Wall(3, 16, 58, 48, kWares[bay.column / 3].Scaled(0.6f));
    if (bay.column % 3 == 1) {
        bay.Pane(6, 19, 52, 44, Color::Hex(0x78A0C0), 1);
        for (int x : {18, 31, 44}) bay.Wall(x, 27, 2, 37, Grey(0.8f));
        return bay.Wall(6, 26, 52, 2, Grey(0.8f));
    }
    bay.Pane(6, 19, 52, 36, Color::Hex(0x88B0C8), 0.9f);
    for (int x = 9; x < 52; x += 9) {
        const int height = bay.dice.Int(4, 14);
        const Color ware = kWares[bay.dice.Index(std::size(kWares))];
        // Goods stand on the lower edge of the pane, 19 + 36 = 55, and show at night as dark
        // shapes against the light.
        if (bay.dice.Chance(0.7f)) bay.Wall(x, 55 - height, 6, height, ware);
    }
}

void Lobby(Bay& bay) {
    bay.Pane(7, 10, 50, 52, Color::Hex(0x70A0C4), 0.9f);
    bay.Wall(7, 10, 50, 2, Grey(0.3f));
    for (int x : {23, 40}) bay.Wall(x, 10, 1, 54, Grey(0.85f));
    bay.Wall(7, 30, 50, 1, Grey(0.85f));
    bay.Wall(0, 60, 64, 4, Grey(0.6f));
    if (bay.column % 2) return;
    bay.Wall(12, 55, 6, 5, Matt(0xB06038));
    bay.Wall(11, 44, 8, 11, Matt(0x389048));
}

void Arcade(Bay& bay) {
    bay.Lines(8, Grey(0.84f));
    if (bay.column % 3 == 2) {
        bay.Wall(14, 18, 36, 46, Matt(0x6C4830));
    } else {
        bay.Pane(14, 18, 36, 38, Color::Hex(0x5C80A8), 0.85f);
        bay.Wall(14, 35, 36, 2, Matt(0x50382C));
    }
    bay.Wall(31, 18, 2, 40, Matt(0x50382C));
    // Comes last because it must cover the upper corners of the pane or door and the top of the
    // bar.
    bay.Arch(14, 18, 36, Grey(1));
}

void Shed(Bay& bay) {
    bay.Ribs(4);
    bay.Pane(8, 7, 48, 8, Color::Hex(0x587898), 0.6f);
    bay.Wall(0, 57, 64, 7, Grey(0.6f));
    if (bay.column % 2) return;
    bay.Wall(10, 26, 44, 38, Matt(0xF0C030));
    bay.Wall(13, 29, 38, 35, Grey(0.62f));
    for (int y = 31; y < 64; y += 4) bay.Wall(13, y, 38, 1, Grey(0.42f));
}

void Ribbed(Bay& bay) {
    bay.Ribs(8);
    bay.Wall(0, 0, 64, 4, Grey(0.8f));
    bay.Wall(0, 60, 64, 4, Grey(0.55f));
}

void Crowd(Bay& bay) {
    constexpr Color kShirts[] = {Matt(0xE83838), Matt(0xFFD030), Matt(0x3080E8),
                                 Matt(0xF8F8F8), Matt(0x30B060), Matt(0xF08030)};
    bay.Wall(0, 0, 64, 64, Matt(0x4870C0));
    for (int seat = 0; seat < 32; ++seat) {
        const int x = seat % 8 * 8, y = seat / 8 * 16;
        bay.Wall(x, y + 14, 8, 2, Grey(0.7f));
        if (!bay.dice.Chance(0.85f)) continue;
        bay.Wall(x + 1, y + 6, 6, 8, kShirts[bay.dice.Index(std::size(kShirts))]);
        bay.Wall(x + 2, y + 2, 4, 4, Matt(0xF0B890).Scaled(bay.dice.Float(0.55f, 1)));
    }
}

// Styles follow one another without gaps and their rows add up to `kFacadeRows`. Changing a count
// moves the rows after it, and with them the spot that `kBareWall` names by number.
struct Entry {
    FacadeStyle style;
    void (*paint)(Bay&);
};

/// In the order of `Facade`.
constexpr Entry kEntries[] = {
    {{0, 4, 3.6f, 3.8f}, Glass},   {{4, 4, 4.2f, 3.8f}, Ribbon},   {{8, 4, 3.4f, 3.8f}, Piers},
    {{12, 4, 3.4f, 3.2f}, Flats},  {{16, 3, 3.2f, 3.4f}, Brick},   {{19, 3, 3.2f, 3.3f}, Shutters},
    {{22, 3, 4.2f, 3.2f}, Hotel},  {{25, 1, 3.4f, 3.0f}, Cottage}, {{26, 1, 4.6f, 4.6f}, Shop},
    {{27, 1, 5.0f, 6.0f}, Lobby},  {{28, 1, 3.8f, 4.2f}, Arcade},  {{29, 1, 9.0f, 9.0f}, Shed},
    {{30, 1, 3.0f, 2.6f}, Ribbed}, {{31, 1, 8.0f, 4.0f}, Crowd},
};

Image Paint(bool night) {
    Image image(kFacadeBays * kCell, kFacadeRows * kCell, night ? kBlack : Grey(1));
    for (const Entry& entry : kEntries) {
        for (int cell = entry.style.firstRow * kFacadeBays;
             cell < (entry.style.firstRow + entry.style.rows) * kFacadeBays; ++cell) {
            // The seed depends on the cell alone, so repainting one style leaves the dice of the
            // others as they were.
            Bay bay{image, night, cell % kFacadeBays, cell / kFacadeBays, RandomStream(cell + 1)};
            entry.paint(bay);
        }
    }
    return image;
}

} // namespace

// The value of `facade` is used directly as an index, so the table and the enum must keep the same
// order and length.
const FacadeStyle& StyleOf(Facade facade) { return kEntries[static_cast<int>(facade)].style; }

Image PaintFacades() { return Paint(false); }

Image PaintLitWindows() { return Paint(true); }

} // namespace ruvo::art
