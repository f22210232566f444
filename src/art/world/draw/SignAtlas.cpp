/*
 * Paints all signs into one square picture and tells where in it each one lies. The picture is
 * divided into shelves of equally sized boxes, and both the painters and the lookup functions find
 * a box through `Shelf::At`, so the two cannot drift apart. Each painter lays down the ground of a
 * box before `Write` blends words over it. The order of the tables and of the enums is the order
 * on the shelf.
 */
#include "art/world/draw/SignAtlas.h"

#include "engine/ui/text/TextBitmap.h"

namespace ruvo::art {
namespace {

constexpr int kSide = 1024;

struct Box {
    int x, y, width, height;

    // Two pixels short on each side, so that filtering does not draw in the neighbouring picture.
    // The box at x = 256 with a width of 256 gives 258 / 1024 to 510 / 1024.
    UvRect Uv() const {
        const auto at = [](int px, int py) { return Vec2{static_cast<float>(px), static_cast<float>(py)} / kSide; };
        return {at(x + 2, y + 2), at(x + width - 2, y + height - 2)};
    }
};

/// Pictures of one size, in rows from `top` down.
struct Shelf {
    int top, width, height;

    Box At(int number) const {
        const int across = kSide / width;
        // Fills a row from the left and then goes down: on the shop shelf, four across, number 5
        // lands at x = 256, y = 64.
        return {number % across * width, top + number / across * height, width, height};
    }
};

// The shelves must not overlap. Sixteen shops take four rows and end at 256, where the sponsors
// begin; eight sponsors end at 384 and eight banners at 512. These three are full, so one more
// board would paint over the next shelf.
constexpr Shelf kShopShelf{0, 256, 64}, kSponsorShelf{256, 256, 64}, kBannerShelf{384, 256, 64};
// Three posters fit across, so six end at 852. Eight road signs fill the last row exactly, from
// 896 to 1024.
constexpr Shelf kPosterShelf{512, 340, 170}, kRoadShelf{896, 128, 128};

struct Board {
    const char* text;
    std::uint32_t ground, ink;
};

constexpr Board kShops[] = {
    {"<icon=coffee> CAFE", 0x4A2C1C, 0xFFE2B0},
    {"<icon=pizza> PIZZA", 0xC82820, 0xFFFFFF},
    {"<icon=cart> MARKET", 0x18884C, 0xFFFFFF},
    {"<icon=bank> BANK", 0x14306C, 0xFFD860},
    {"<icon=book-open-variant> BOOKS", 0xF4EAD0, 0x6C2C20},
    {"<icon=flower> FLOWERS", 0xF078A8, 0xFFFFFF},
    {"<icon=movie> CINEMA", 0x1C1830, 0xFFC828},
    {"<icon=pill> CHEMIST", 0xF8F8F8, 0x10985C},
    {"<icon=food> DINER", 0xFFC020, 0xA81C14},
    {"<icon=music-note> MUSIC", 0x6428B0, 0xFFFFFF},
    {"<icon=tshirt-crew> STYLE", 0x181818, 0xFF70C0},
    {"<icon=fish> SUSHI", 0x0C6888, 0xFFFFFF},
    {"<icon=cake> BAKERY", 0xFFF0D8, 0xB85820},
    {"<icon=cellphone> PHONES", 0x1078E0, 0xFFFFFF},
    {"<icon=dumbbell> GYM", 0x242830, 0x90F040},
    {"<icon=content-cut> BARBER", 0x901C30, 0xFFFFFF},
};
constexpr Board kSponsors[] = {
    {"RUVO", 0x141822, 0xFFC400},
    {"<icon=flash> VOLTEK", 0xFFD000, 0x141414},
    {"<icon=fire> NITROX", 0x1060E0, 0xFFFFFF},
    {"<icon=oil> OKTAVA", 0xE02020, 0xFFFFFF},
    {"GRIPPA", 0xF8F8F8, 0xE02020},
    {"<icon=water> AQUIX", 0x10B0B8, 0xFFFFFF},
    {"<icon=radio> 98.6 FM", 0x7020C0, 0xFFFFFF},
    {"<icon=leaf> VERDO", 0x189848, 0xFFFFFF},
};
// In the order of `Banner`, whose value is used as the number on the shelf.
constexpr Board kBanners[] = {
    {"TUNNEL", 0x1050B0, 0xFFFFFF},     {"<icon=wrench> GARAGE", 0x141822, 0xFFC400},
    {"START", 0x141822, 0xFFFFFF},      {"PARKING", 0x1060D0, 0xFFFFFF},
    {"HOTEL", 0x102848, 0x70F0FF},      {"<icon=soccer> ARENA", 0x0C7038, 0xFFFFFF},
    {"STUNT PARK", 0xFFC400, 0x141414}, {"<icon=anchor> PORT", 0x0C4478, 0xFFFFFF},
};

struct Poster {
    const char *picture, *text;
    std::uint32_t top, bottom;
};

// Keep `kPosterCount` in step: a missing entry would compile and leave null texts for `Write`.
constexpr Poster kPosters[kPosterCount] = {
    {"🏁", "RUVO<br>LEAGUE", 0xFF9818, 0xE01C50},   {"🍔", "BIG<br>BITE", 0xE83020, 0x901010},
    {"🌴", "VISIT<br>THE BAY", 0x18C8E8, 0x1058C8}, {"🎧", "TURN<br>IT UP", 0xD030C0, 0x4018A0},
    {"🍦", "STAY<br>COOL", 0x38D8A8, 0x0880A0},     {"🚀", "MORE<br>NITRO", 0x2848C0, 0x0C1030},
};

/// Centres a text in a box, shrinking it to fit.
void Write(Image& image, Box box, const char* text, std::uint32_t ink, float size, ui::Font font = ui::Font::Bold) {
    ui::TextStyle style{.font = font, .size = size, .lineSpacing = 0.9f, .keepDigits = true};
    ui::TextBitmap words = ui::RasteriseText(text, style, Color::Hex(ink));
    // Leaves 10 pixels free at either side. In a box of 256 the room is 236, so words 295 wide at
    // size 44 are set again at 35.2. Only the width is fitted; what is too high is cut off below.
    if (const int room = box.width - 20; words.width > room) {
        style.size *= static_cast<float>(room) / static_cast<float>(words.width);
        words = ui::RasteriseText(text, style, Color::Hex(ink));
    }
    const int left = (box.width - words.width) / 2, top = (box.height - words.height) / 2;
    // The offsets are negative when the words are larger than the box, and the loops then skip
    // what sticks out: words 80 high in a box of 64 give top = -8, so rows 8 to 71 are written.
    // Without this, they would spill into the neighbouring pictures.
    for (int y = Max(0, -top); y < Min(words.height, box.height - top); ++y) {
        for (int x = Max(0, -left); x < Min(words.width, box.width - left); ++x) {
            const std::uint8_t* source = &words.rgba[4 * static_cast<std::size_t>(y * words.width + x)];
            Rgba& pixel = image.At(box.x + left + x, box.y + top + y);
            // The words' alpha is how much they cover, so the ground must be painted already.
            pixel = Lerp(pixel.ToColor(), Color{source[0] / 255.0f, source[1] / 255.0f, source[2] / 255.0f, 1},
                         source[3] / 255.0f);
        }
    }
}

/// `paint` gets -1..1 across and down the box.
template <class Paint>
void Shade(Image& image, Box box, Paint paint) {
    image.Paste(Image::Painted(box.width, box.height,
                               [&](Vec2 uv) {
                                   // From 0..1 to -1..1, with 0 in the middle. In a box that is
                                   // not square the two axes have different scales.
                                   return paint(uv * 2 - Vec2{1, 1});
                               }),
                box.x, box.y);
}

void PaintBoards(Image& image, Shelf shelf, std::span<const Board> boards, ui::Font font) {
    for (int number = 0; const Board& board : boards) {
        const Box box = shelf.At(number++);
        image.Fill(box.x, box.y, box.width, box.height, Color::Hex(board.ground));
        Write(image, box, board.text, board.ink, 44, font);
    }
}

void PaintPosters(Image& image) {
    for (int number = 0; const Poster& poster : kPosters) {
        const Box box = kPosterShelf.At(number++);
        Shade(image, box, [&](Vec2 at) {
            // Rays fan out from x = -0.55, about 77 pixels from the left and so behind the
            // picture. Doubling x makes up for the 2:1 box and keeps the angles true. A ray and
            // its gap take 2/3 of a radian together: an angle of 0.2 gives 0.6 and is lit, 0.5
            // gives 1.5 and is not.
            const bool ray = Wrap(std::atan2(at.y, 2 * at.x + 1.1f) * 3, 2) < 1;
            return Lerp(Lerp(Color::Hex(poster.top), Color::Hex(poster.bottom), (at.y + 1) / 2), kWhite,
                        ray ? 0.1f : 0);
        });
        // The two boxes overlap by 16 pixels, but the margins in `Write` keep their contents
        // apart: the picture ends by 146 and the text starts at 150 or later.
        Write(image, {box.x, box.y, 156, box.height}, poster.picture, 0xFFFFFF, 104);
        Write(image, {box.x + 140, box.y, 196, box.height}, poster.text, 0xFFFFFF, 54, ui::Font::Display);
    }
}

void PaintRoadSigns(Image& image) {
    const auto box = [](RoadPicture picture) { return kRoadShelf.At(static_cast<int>(picture)); };
    const auto either = [](bool first, std::uint32_t a, std::uint32_t b) { return Color::Hex(first ? a : b); };
    // A red ring between 0.69 and 0.91 from the middle, white on both sides of it.
    Shade(image, box(RoadPicture::Speed),
          [&](Vec2 at) { return either(std::abs(Length(at) - 0.8f) < 0.11f, 0xE02020, 0xFFFFFF); });
    Write(image, box(RoadPicture::Speed), "60", 0x141414, 58);
    for (auto [picture, text] : {std::pair{RoadPicture::Parking, "P"},
                                 {RoadPicture::Crossing, "<icon=walk>"},
                                 {RoadPicture::Bus, "<icon=bus>"}}) {
        Shade(image, box(picture),
              [&](Vec2 at) { return either(Max(std::abs(at.x), std::abs(at.y)) < 0.88f, 0x1060D0, 0xFFFFFF); });
        Write(image, box(picture), text, 0xFFFFFF, 96);
    }
    Shade(image, box(RoadPicture::Priority),
          [&](Vec2 at) { return either(std::abs(at.x) + std::abs(at.y) < 0.8f, 0xFFC400, 0xFFFFFF); });
    // At mid-height the band runs from x = 0.06 to 0.70, and at the top and bottom edges from
    // -0.74 to -0.10, so the tip is on the right.
    Shade(image, box(RoadPicture::Chevron),
          [&](Vec2 at) { return either(std::abs(at.x + std::abs(at.y) * 0.8f - 0.38f) < 0.32f, 0xFFD21C, 0x181A20); });
    // Each square is half a unit wide, which makes four by four in the box.
    Shade(image, box(RoadPicture::Chequer),
          [&](Vec2 at) { return either((Wrap(at.x, 1) < 0.5f) == (Wrap(at.y, 1) < 0.5f), 0xFFFFFF, 0x141414); });
    // y grows downwards, so the long hand points up and the short one to the right: three o'clock.
    Shade(image, box(RoadPicture::Clock), [&](Vec2 at) {
        const bool hand = (std::abs(at.x) < 0.05f && at.y < 0.05f && at.y > -0.66f) ||
                          (std::abs(at.y) < 0.06f && at.x > 0 && at.x < 0.46f);
        // A mark every 30 degrees, 6 wide; adding 3 centres it on the hour. 28 degrees gives 1 and
        // is marked, 34 gives 7 and is not.
        const bool hour = Length(at) > 0.7f && Wrap(std::atan2(at.y, at.x) * kRadToDeg + 3, 30) < 6;
        return Length(at) > 0.88f ? Color::Hex(0x80683C) : either(hand || hour, 0x202020, 0xFFF4D8);
    });
}

} // namespace

// Counts on from the start after the last sign: 18 gives the same one as 2.
UvRect ShopSignPicture(int number) { return kShopShelf.At(number % static_cast<int>(std::size(kShops))).Uv(); }

UvRect SponsorPicture(int number) { return kSponsorShelf.At(number % static_cast<int>(std::size(kSponsors))).Uv(); }

UvRect BannerPicture(Banner banner) { return kBannerShelf.At(static_cast<int>(banner)).Uv(); }

UvRect PosterPicture(int number) { return kPosterShelf.At(number % kPosterCount).Uv(); }

UvRect RoadSignPicture(RoadPicture picture) { return kRoadShelf.At(static_cast<int>(picture)).Uv(); }

Image PaintSigns() {
    // What no shelf covers stays black. The material for signs uses this picture as its glow too,
    // and black gives off no light.
    Image image(kSide, kSide, kBlack);
    PaintBoards(image, kShopShelf, kShops, ui::Font::Bold);
    PaintBoards(image, kSponsorShelf, kSponsors, ui::Font::Display);
    PaintBoards(image, kBannerShelf, kBanners, ui::Font::Display);
    PaintPosters(image);
    PaintRoadSigns(image);
    return image;
}

} // namespace ruvo::art
