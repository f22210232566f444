#pragma once

#include "art/world/WorldLayout.h"
#include "engine/core/ObjectList.h"
#include "engine/render/Mesh.h"
#include "game/gameplay/GP_Type.h"

namespace ruvo {
class GP;
class GP_Modes;
class MeshRenderer;
class SpawnCar;
} // namespace ruvo

/// What the builders of the missions share.

namespace ruvo::scenes {

/// A child at a place of the world.
Object& PlaceObject(Object& parent, std::string name, const art::Place& place, bool active = true);
ObjectList PlaceObjects(Object& parent, const std::string& name, const std::vector<art::Place>& places);

MeshRenderer& AddProp(Object& object, const MeshSource& mesh);
MeshRenderer& AddGlow(Object& object, const MeshSource& mesh, Color color);

// Checkpoints. They start switched off.

/// A gate across a road; its trigger reaches `reach` metres to either side.
Object& AddGate(Object& parent, const art::Place& place, GP_Type type, int id, float halfWidth, float reach);
/// A place to drive to, under a column of light.
Object& AddDestination(Object& parent, const art::Place& place, GP_Type type, int id = 0);
/// A parking bay, reached when the car's nose is at its far end.
Object& AddBay(Object& parent, const art::Place& place);

/// Gives a marker the race on a track: grid, checkpoints, routes, arrows and track objects.
void BuildRaceTrack(Object& parent, const art::TrackLayout& track, GP_Modes& marker);
/// The cones and arrows of each parking place, switched off.
ObjectList BuildParkingGuides(Object& parent);
/// Marks over the parked cars nearest to the player, switched off.
Object& BuildDemolitionMarks(Object& parent);
/// The ball, the goal zones and the walls. Returns the start points of the four cars.
ObjectList BuildSoccer(Object& parent, GP& gp, SpawnCar& spawner);

} // namespace ruvo::scenes
