/*
 * Builds the soccer pitch's ball, goals, out zones and walls, and returns the places where the
 * four cars start. The kick-off spot comes first, because the ball, both goals and the out zones
 * keep it as the place to which the ball returns. Positions are worked out from the centre of the
 * pitch, seen from two opposite directions, so one set of offsets serves both sides. The ball and
 * its map icon go to the spawner and the rules, as do the walls, which start inactive.
 */
#include "art/missions/MissionProps.h"
#include "art/sound/Sounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/Layers.h"
#include "game/gameplay/GP.h"
#include "game/gameplay/SoccerBall.h"
#include "game/gameplay/SpawnCar.h"
#include "game/world/MiniMap_Icons.h"
#include "scenes/driving/MiniMapBuilder.h"
#include "scenes/missions/MissionParts.h"

namespace ruvo::scenes {

namespace {

constexpr float kBallRadius = 2; ///< metres
constexpr Color kHomeColor = Color::Hex(0x38B6FF), kAwayColor = Color::Hex(0xFF4757);

SoccerBall& AddBall(Object& parent, Object& kickOff) {
    Object& object = parent.AddChild("SoccerBall");
    object.tag = Tags::kSoccerBall;
    object.SetLayer(Layers::kSoccerBall);
    object.SetPosition(kickOff.Position());
    AddProp(object, art::SoccerBallMesh(kBallRadius));
    object.Add<SphereCollider>(kBallRadius).material = {.friction = 0.4f, .bounce = 0.7f};

    auto& ball = object.Add<SoccerBall>();
    ball.resetPosition = kickOff;
    ball.rb = object.Add<Rigidbody>(220.0f);
    ball.rb->drag = 0.45f;
    ball.rb->angularDrag = 0.4f;
    ball.rb->maxAngularVelocity = 30;
    ball.ac = object.Add<AudioSource>();
    ball.ac->clip = art::SoundClip(art::Sound::BallKick);
    ball.ac->spatial = true;
    ball.ac->minDistance = 20;
    ball.ac->maxDistance = 200;
    return ball;
}

/// `end` stands in the middle of a goal line and faces out of the pitch.
void AddGoal(Object& parent, const art::Place& end, Object& kickOff, bool forPlayer) {
    const Vec3 size = art::World().city.pitch.goalSize;
    Object& zone = PlaceObject(parent, "Goal", end);
    // The near face lies 1.5 ball radii, or 3 m, behind the goal line. The ball is 4 m across, so
    // it first touches the trigger when its centre is 1 m past the line.
    zone.Add<BoxCollider>(size, Vec3{0, size.y / 2, 1.5f * kBallRadius + size.z / 2}).AsTrigger();
    auto& goal = zone.Add<SoccerGoal>();
    goal.isPlayer = forPlayer;
    goal.resetBallPosition = kickOff;
    goal.ac = zone.Add<AudioSource>();
    goal.ac->clip = art::SoundClip(art::Sound::Goal);
}

void AddOutZones(Object& parent, Object& kickOff) {
    constexpr float kMargin = 12, kThickness = 6, kHeight = 60;
    const art::SoccerPitch& pitch = art::World().city.pitch;
    for (int side = 0; side < 4; ++side) {
        // Even sides lie beyond the goal lines, odd ones beyond the touchlines. For a pitch 100
        // long and 60 wide, side 0 is 62 from the centre and spans 84, and side 1 is 42 away and
        // spans 124, so the zones meet at the corners.
        const float distance = (side % 2 ? pitch.width : pitch.length) / 2 + kMargin;
        const float span = (side % 2 ? pitch.length : pitch.width) + 2 * kMargin;
        Object& zone = PlaceObject(parent, "Out", pitch.centre.Moved({}, 90.0f * side));
        // The shift by half the thickness puts the inner face exactly at `distance`. The height is
        // centred on the ground, so half of it lies below.
        zone.Add<BoxCollider>(Vec3{span, kHeight, kThickness}, Vec3{0, 0, distance + kThickness / 2}).AsTrigger();
        zone.Add<SoccerOut>().resetBallPosition = kickOff;
    }
}

/// Round one half of the pitch, from the halfway line to the goal's posts. Cut corners keep the ball in play.
void AddWalls(Object& walls, const art::Place& half, Color color) {
    constexpr float kCorner = 22, kHeight = 14;
    const art::SoccerPitch& pitch = art::World().city.pitch;
    const float x = pitch.width / 2, z = pitch.length / 2;
    for (float side : {-1.0f, 1.0f}) {
        std::vector<Vec3> line, vertices;
        std::vector<std::uint32_t> indices;
        // Four feet make three panels: along the touchline, across the corner and along the goal
        // line as far as the post. The goal mouth stays open, and at the halfway line the wall
        // meets that of the other half.
        for (Vec2 corner : {Vec2{x, 0}, {x, z - kCorner}, {x - kCorner, z}, {pitch.goalSize.x / 2, z}}) {
            const Vec3 foot = line.emplace_back(half.Point({side * corner.x, 0, corner.y}));
            const auto n = static_cast<std::uint32_t>(vertices.size());
            vertices.insert(vertices.end(), {foot - kUp, foot + kUp * kHeight});
            // Each foot adds a lower vertex and then an upper one, so n is the lower one of the
            // newest pair. From the second foot on, two triangles join it to the pair before: for
            // n = 2 they are 0 1 2 and 1 3 2.
            if (n > 0) indices.insert(indices.end(), {n - 2, n - 1, n, n - 1, n + 1, n});
        }
        Object& wall = walls.AddChild("Wall");
        wall.SetLayer(Layers::kNavWalls);
        wall.Add<MeshCollider>(std::move(vertices), std::move(indices)).material.friction = 0.1f;
        AddGlow(wall, art::LightWallMesh(std::move(line), 6), color);
    }
}

} // namespace

ObjectList BuildSoccer(Object& parent, GP& gp, SpawnCar& spawner) {
    const art::SoccerPitch& pitch = art::World().city.pitch;
    // Each place looks from the centre towards its own end, so a negative distance ahead lies in
    // the opposite half.
    const art::Place away = pitch.centre, home = pitch.centre.Moved({}, 180);
    Object& soccer = parent.AddChild("Soccer");
    // One radius plus 5 cm above the centre, so the ball starts just clear of the ground.
    Object& kickOff = PlaceObject(soccer, "KickOff", pitch.centre.Moved(kUp * (kBallRadius + 0.05f)));

    spawner.ball = AddBall(soccer, kickOff);
    gp.ballUi = AddMapIcon(spawner.ball->Owner(), nullptr, kWhite, 36).Owner();
    gp.ballUi->SetActive(false);
    AddGoal(soccer, away.Moved(kForward * (pitch.length / 2)), kickOff, true);
    AddGoal(soccer, home.Moved(kForward * (pitch.length / 2)), kickOff, false);
    AddOutZones(soccer, kickOff);
    gp.soccerWalls = soccer.AddChild("Walls", false);
    AddWalls(*gp.soccerWalls, home, kHomeColor);
    AddWalls(*gp.soccerWalls, away, kAwayColor);

    // The player, the team mate and the other side, all behind the spots from which play resumes after a goal.
    constexpr float kBack = -84;
    // The first two cars face the away goal from the home half, and the other two mirror them: {4,
    // 0, -84} from `home` is {-4, 0, 84} from `away`.
    return PlaceObjects(soccer, "Start",
                        {away.Moved({4, 0, kBack}), away.Moved({-12, 0, kBack}), home.Moved({4, 0, kBack}),
                         home.Moved({-12, 0, kBack})});
}

} // namespace ruvo::scenes
