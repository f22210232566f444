/*
 * Floats a fixed set of marks over the parked cars nearest to the player. The builder makes the
 * marks once, all switched off, inside a group that is off as well. Enabling the group starts a
 * routine that searches four times a second and moves the marks instead of making new ones.
 */
#include <algorithm>

#include "art/missions/MissionProps.h"
#include "engine/core/Scenes.h"
#include "engine/render/SpriteRenderer.h"
#include "game/gameplay/SpawnCar.h"
#include "game/world/ParkingCar.h"
#include "scenes/driving/MiniMapBuilder.h"
#include "scenes/missions/MissionParts.h"
#include "scenes/missions/MissionTable.h"

namespace ruvo::scenes {

namespace {

/// Keeps its marks over the nearest parked cars that are still whole.
class VictimFinder final : public Component {
public:
    ObjectList marks;

    void OnEnable() override { StartRoutine(Search()); }

private:
    Routine Search() {
        constexpr float kPause = 0.25f; // seconds
        // The parking places are collected once per enabling, but their cars are looked at afresh
        // in each pass, so a car that is no longer shown loses its mark. The loop ends when there
        // is no current car.
        const std::vector<ParkingCar*> kerbs = Scenes::FindAll<ParkingCar>();
        while (const Object* player = SpawnCar::ins()->currentCar) {
            std::vector<Vec3> victims;
            for (const ParkingCar* kerb : kerbs) {
                for (const Object* car : kerb->cars) {
                    if (IsShown(car)) victims.push_back(car->Position());
                }
            }
            MarkNearest(std::move(victims), player->Position());
            co_await Seconds(kPause);
        }
    }

    void MarkNearest(std::vector<Vec3> victims, Vec3 from) {
        const int marked = Min(Count(marks), Count(victims));
        // Only the first places need an order. With 6 marks and 2 cars, marked is 2 and the other
        // 4 marks go dark.
        std::partial_sort(victims.begin(), victims.begin() + marked, victims.end(),
                          [from](Vec3 a, Vec3 b) { return LengthSquared(a - from) < LengthSquared(b - from); });
        for (int i = 0; i < Count(marks); ++i) {
            marks[i]->SetActive(i < marked);
            if (i < marked) marks[i]->SetPosition(victims[i]);
        }
    }
};

} // namespace

Object& BuildDemolitionMarks(Object& parent) {
    constexpr int kMarks = 6;
    constexpr float kHeight = 3, kSize = 1.6f; // metres
    const MissionKind& kind = Missions().Kind(GP_Type::explosion);
    const TexturePtr picture = art::TextureOfPicture(kind.Picture());
    // Off from the start, so the finder is not enabled before its marks exist.
    Object& group = parent.AddChild("DemolitionMarks", false);
    auto& finder = group.Add<VictimFinder>();
    for (int i = 0; i < kMarks; ++i) {
        Object& mark = *finder.marks.emplace_back(group.AddChild("Mark", false));
        AddMapIcon(mark, nullptr, kind.color, 34);
        auto& sign = mark.AddChild("Sign").Add<SpriteRenderer>();
        sign.Owner().SetLocalPosition(kUp * kHeight);
        sign.sprite = picture;
        sign.size = {kSize, kSize};
        sign.billboard = true;
    }
    return group;
}

} // namespace ruvo::scenes
