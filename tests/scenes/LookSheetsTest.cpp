// Pictures to judge the game's look by, after a change of art:
//     RUVO_SHEETS=FOLDER build/ruvo-tests --gtest_filter='LookSheets.*'
// Without the variable these are skipped. Sheets run left to right, then top to bottom, in the order of the ids.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/Display.h"
#include "art/cars/CarCatalog.h"
#include "art/world/WorldLayout.h"
#include "engine/core/Format.h"
#include "engine/render/Texture.h"
#include "game/gameplay/SpawnCar.h"
#include "game/menu/CarList.h"
#include "game/vehicle/Kovra_Camera.h"
#include "game/world/LightingHandler.h"
#include "play/Shortcuts.h"

namespace ruvo::test {
namespace {

/// The folder that the sheets go to; the test is skipped without it.
std::string Folder() {
    // An empty result means that the variable is not set; otherwise the folder exists on return,
    // so tests can write to it at once.
    const char* folder = std::getenv("RUVO_SHEETS");
    if (!folder) return {};
    std::filesystem::create_directories(folder);
    return folder;
}

// A macro, because GTEST_SKIP returns from the function it stands in: inside a helper it would
// leave only the helper, and the test would go on. It also declares the folder for the rest of the
// test. The static_assert at the end takes the semicolon of the call.
#define SHEETS_OR_SKIP()                                               \
    const std::string folder = Folder();                               \
    if (folder.empty()) GTEST_SKIP() << "RUVO_SHEETS names no folder"; \
    static_assert(true)

/// Tiles of one size on a dark ground.
class Sheet {
public:
    // The number of rows is rounded up, so a last row that is not full still gets its space.
    // Twelve tiles of 640 by 360 in 4 columns give (12 + 3) / 4 = 3 rows and a sheet of 4 * 646 +
    // 6 = 2590 by 3 * 366 + 6 = 1104 pixels.
    Sheet(int columns, int count, int tileWidth, int tileHeight)
        : columns_(columns),
          width_(tileWidth),
          height_(tileHeight),
          image_(columns * (tileWidth + kGap) + kGap, (count + columns - 1) / columns * (tileHeight + kGap) + kGap,
                 Color::Hex(0x202634)) {}

    void Add(const Image& tile) {
        Image under = tile.width == width_ && tile.height == height_ ? tile : tile.Resized(width_, height_);
        // Tile 7 of a sheet with 5 columns goes to column 2 of row 1; at 480 by 270 that is x = 6
        // + 2 * 486 = 978 and y = 6 + 276 = 282. Tiles beyond the count given at the start have no
        // place on the sheet.
        const int x = kGap + next_ % columns_ * (width_ + kGap), y = kGap + next_ / columns_ * (height_ + kGap);
        // Clear pictures are shown over the ground.
        for (Rgba& pixel : under.pixels) {
            // Mixes by opacity: a pixel that is half clear ends midway between its own colour and
            // the ground, and the result is fully opaque.
            const Color c = pixel.ToColor(), ground = Color::Hex(0x3A4458);
            pixel = Color{Lerp(ground.r, c.r, c.a), Lerp(ground.g, c.g, c.a), Lerp(ground.b, c.b, c.a), 1};
        }
        image_.Paste(under, x, y);
        ++next_;
    }
    // Returns nothing, as a function must to use ASSERT_TRUE. A failed save marks the test as
    // failed but ends only this method.
    void Save(const std::string& file) const { ASSERT_TRUE(image_.SavePng(file)) << file; }

private:
    static constexpr int kGap = 6;
    int columns_, width_, height_, next_ = 0;
    Image image_;
};

/// The 3D scene alone, without the interface.
Image SceneOnly(play::Session& game) {
    // Draws the scene anew before reading it, so the pixels come from this call and not from the
    // last frame shown with its interface.
    game.Display().renderer.Draw();
    return game.Display().renderer.ReadPixels();
}

// With the automatic day and weather off, an hour that a test sets stays put while the pictures
// are taken.
constexpr const char* kStill = R"({"prefs": {"autodaynight": 0, "autoweather": 0}})";

TEST(LookSheets, CarAndPartPictures) {
    SHEETS_OR_SKIP();
    play::Session game({.player = "{}"});
    Sheet cars(7, art::kCarModelCount, 512, 256);
    for (int id = 0; id < art::kCarModelCount; ++id) cars.Add(art::CarPicture(id)->Pixels());
    cars.Save(folder + "/cars-pictures.png");

    // Runs up to and including the steering wheel, so it must stay the last part in the enum; one
    // added after it would get no sheet.
    for (int part = 0; part <= static_cast<int>(art::CarPart::SteeringWheel); ++part) {
        const int count = art::CarPartCount(static_cast<art::CarPart>(part));
        Sheet parts(10, count, 192, 192);
        for (int id = 0; id < count; ++id)
            parts.Add(art::CarPartPicture(static_cast<art::CarPart>(part), id)->Pixels());
        parts.Save(Format("{}/part-icons-{}.png", folder, part));
    }
}

TEST(LookSheets, EveryCarInTheGarage) {
    SHEETS_OR_SKIP();
    play::Session game({.player = "{}"});
    game.WaitForMenu();
    game.Do("tap Garage \n wait 2");
    Sheet cars(7, art::kCarModelCount, 480, 270);
    for (int id = 0; id < art::kCarModelCount; ++id) {
        CarList::ins()->ViewCar(id);
        // Gives the garage time to show the new car before the picture is taken.
        game.Wait(1.5);
        cars.Add(SceneOnly(game));
    }
    cars.Save(folder + "/cars-garage.png");
}

/// Each item of a customisation tab on the car, from that tab's own shot.
TEST(LookSheets, PartsOnTheCar) {
    SHEETS_OR_SKIP();
    // The player owns car 36 and has it selected, so the customisation opens on that car.
    play::Session game({.player = R"({"curCar": 36, "cars": {"36": {"car": 1}}})"});
    game.WaitForMenu();
    game.Do("tap Garage \n wait 2 \n tap Customize \n wait 1");
    // Cells are tapped by prefix and number, Color0 to Color39 for the first tab. The counts are
    // written out here, so an item added to the game needs its count raised to appear on a sheet.
    const struct {
        const char* tab;
        const char* cell;
        int count;
    } kTabs[] = {{"TabBody", "Color", 40},        {"TabPattern", "Pattern", 9},  {"TabDecal", "Decal", 8},
                 {"TabRims", "Rim", 30},          {"TabCalipers", "Caliper", 6}, {"TabSpoiler", "Spoiler", 20},
                 {"TabInterior", "Interior", 10}, {"TabSteering", "Steering", 5}};
    for (const auto& [tab, cell, count] : kTabs) {
        game.Do(Format("tap {} \n wait 1", tab));
        // Long tabs get 8 columns and short ones 5: 40 colours fill 5 rows, and 9 patterns take 2.
        Sheet sheet(count > 10 ? 8 : 5, count, 480, 270);
        for (int id = 0; id < count; ++id) {
            game.Do(Format("tap {}{} \n wait 0.6", cell, id));
            sheet.Add(SceneOnly(game));
        }
        sheet.Save(Format("{}/parts-{}.png", folder, cell));
    }
    game.Do("tap TabExtras \n wait 1 \n tap PoliceLight \n wait 1");
    game.Shot(folder + "/parts-police-light.png");
    game.Do("tap TabFlyKit \n wait 2");
    game.Shot(folder + "/parts-fly-kit.png");
}

TEST(LookSheets, TheMenuAndTheGarage) {
    SHEETS_OR_SKIP();
    play::Session game({.player = "{}"});
    game.WaitForMenu();
    game.Wait(2);
    game.Shot(folder + "/menu.png");
    game.Do("tap Garage \n wait 3");
    game.Shot(folder + "/garage.png");
    // The same moment as the shot above, but without the interface.
    SceneOnly(game).SavePng(folder + "/garage-scene.png");
}

TEST(LookSheets, EachTrackFromTheGrid) {
    SHEETS_OR_SKIP();
    Sheet sheet(4, 12, 640, 360);
    for (int map = 0; map < 12; ++map) {
        // A fresh session for each track, so that nothing from the last race carries over.
        play::Session game({.player = kStill});
        play::EnterRace(game, GameModeType::league_race, {.mapId = map});
        // Set after entering, since a race brings its own hour and weather. With the same light on
        // each, the tracks can be compared.
        LightingHandler::ins()->SetWeather(Weather::sunny);
        LightingHandler::ins()->SetTime(11);
        game.Wait(1.5);
        // Taken before the green light, while the cars still stand on the grid.
        const Image grid = SceneOnly(game);
        grid.SavePng(Format("{}/track-{:02}.png", folder, map));
        sheet.Add(grid);
        play::WaitForGreenLight(game);
        game.SetAutopilot(true);
        game.Wait(8);
        game.Shot(Format("{}/track-{:02}-racing.png", folder, map));
    }
    sheet.Save(folder + "/tracks.png");
}

/// Streets of each district, then landmarks; by day, at dusk, by night and in the rain.
TEST(LookSheets, TheCityAtEveryHour) {
    SHEETS_OR_SKIP();
    // Rough points and headings only; the loop below moves each to the nearest road.
    const struct {
        const char* name;
        art::Place place;
    } kViews[] = {
        {"towers", {{160, 0, -300}, 0}},   {"old-town", {{-100, 0, 320}, 90}},  {"harbour", {{100, 0, -480}, 90}},
        {"park", {{-480, 0, -100}, 0}},    {"suburb", {{-700, 0, 480}, 90}},    {"beach", {{-700, 0, -640}, 90}},
        {"bridge", {{-200, 0, -880}, 90}}, {"highway", {{-1000, 0, 100}, 180}}, {"stadium", {{480, 0, 250}, 0}},
        {"ridge", {{100, 0, 860}, 270}},   {"tunnel", {{-150, 0, 870}, 270}},   {"cliff", {{700, 0, 960}, 270}}};
    const art::CityLayout& city = art::World().city;
    // Landmarks off the streets, seen from the way in.
    const struct {
        const char* name;
        art::Place place;
    } kSights[] = {{"garage-door", city.garageDoor.Moved({0, 0, -40})},
                   {"ramps", city.ramps[0].Moved({0, 0, -40})},
                   {"parking-yard", city.parkingPlaces[0].bay.Moved({0, 0, -25})},
                   {"pitch", city.pitch.centre.Moved({-140, 0, 0}, 90)}};
    const struct {
        const char* name;
        float hour;
        int weather; ///< as the pause panel's buttons number them
    } kHours[] = {{"day", 11, 0}, {"dusk", 17.6f, 0}, {"night", 23, 0}, {"rain", 15, 2}};
    play::Session game({.player = kStill});
    play::EnterFreeRide(game);
    for (const auto& [hourName, hour, weather] : kHours) {
        // The weather holds the number of a button and not a Weather value, so it goes through the
        // pause panel's own entry.
        LightingHandler::ins()->SetWeather_PausePanel(weather);
        LightingHandler::ins()->SetTime(hour);
        Sheet sheet(5, std::size(kViews) + std::size(kSights), 512, 288);
        for (const auto& [name, place] : kViews) {
            art::Place road = art::World().city.NearestRoad(place.position);
            // The road may run against the wanted view. A negative cosine means more than 90
            // degrees between them, and then the car is turned round: a road at 270 for a view at
            // 90 becomes 450, which is 90 again.
            if (std::cos((road.yaw - place.yaw) * kDegToRad) < 0) road.yaw += 180;
            // 5 m to the right of the middle, after the turn above, so the car is on the
            // right-hand side whichever way it faces.
            play::PutCar(road.Point({5, 0, 0}), road.yaw, 30);
            game.Wait(3);
            game.Shot(Format("{}/city-{}-{}.png", folder, hourName, name));
            sheet.Add(SceneOnly(game));
        }
        for (const auto& [name, place] : kSights) {
            // Used as they are, without a search for a road, since these places lie off the
            // streets; the car stands still.
            play::PutCar(place.position, place.yaw);
            game.Wait(2);
            game.Shot(Format("{}/city-{}-{}.png", folder, hourName, name));
            sheet.Add(SceneOnly(game));
        }
        sheet.Save(Format("{}/city-{}.png", folder, hourName));
    }
}

TEST(LookSheets, TheDriversEyes) {
    SHEETS_OR_SKIP();
    play::Session game({.player = kStill});
    play::EnterFreeRide(game);
    LightingHandler::ins()->SetWeather(Weather::sunny);
    LightingHandler::ins()->SetTime(11);
    // Along the coast highway, by day and by night, with the lights on.
    const art::Place road = art::World().city.NearestRoad({-1000, 0, 100});
    for (const auto& [name, hour] : {std::pair{"day", 11.0f}, {"night", 23.0f}}) {
        LightingHandler::ins()->SetTime(hour);
        // The car drives against the road's own heading, so 5 m to the left of the road is its
        // right-hand side.
        play::PutCar(road.Moved({-5, 0, 0}).position, road.yaw + 180, 60);
        game.Wait(0.5);
        // Each tap moves on to another camera. The limit of eight keeps a missing driver's view
        // from looping for ever, and the check below then reports it.
        for (int tries = 0; tries < 8 && SpawnCar::ins()->cam->cameraMode != Kovra_Camera::CameraMode::FPS; ++tries)
            game.Do("tap CameraButton \n wait 0.3");
        ASSERT_EQ(SpawnCar::ins()->cam->cameraMode, Kovra_Camera::CameraMode::FPS);
        game.Wait(2);
        game.Shot(Format("{}/drivers-eyes-{}.png", folder, name));
        SceneOnly(game).SavePng(Format("{}/drivers-eyes-{}-scene.png", folder, name));
        // Tapped once, after the day pictures, so that the lights are on for the night round; a
        // tap in that round as well would come after its pictures.
        if (std::string_view(name) == "day") game.Do("tap LIGHTS");
    }
}

} // namespace
} // namespace ruvo::test
