#pragma once

#include <array>
#include <string>

#include "engine/core/ObjectList.h"
#include "engine/render/Handles.h"
#include "game/gameplay/Car_Spec.h"

namespace ruvo {

class CarPlate;
class FlyEffect;
class LightsHandler;
class MeshRenderer;

/// Puts a look on a car. It keeps no look of its own: callers pass indexes into its part lists and into the palettes,
/// where a part that does not exist is not shown and such a colour is white.
///
/// The plain setters write the materials that all of the player's cars share, the `Ai_` ones those handed over by
/// `SetMaterials`, and the `NET_` ones, for other players' cars, each renderer's own copy. Showing a rim, caliper or
/// spoiler does not hide the others.
class SetCarDetails final : public Component {
public:
    bool canPlay = true;
    bool iraniCar = false; ///< withheld in the Google Play edition
    bool haveSpoiler = false;
    int baseSpoiler = 0; ///< the factory spoiler, if `haveSpoiler`
    MaterialPtr baseColor, ringColor, brakeColor, spoilerColor, windowsColor;
    Ref<MeshRenderer> bodyMesh;
    Ref<Object> character; ///< the driver
    Ref<CarPlate> plate;
    Ref<FlyEffect> flyEffect;
    Vec3 hoodCameraOffset; ///< from the driver's head
    ObjectList spoilers;
    ObjectList ring1, ring2, ring3, ring4;     ///< the rim designs of each wheel
    ObjectList brake1, brake2, brake3, brake4; ///< the calipers; each has its renderer on its first child
    Ref<Object> policeLight;
    ObjectList originalTire, fakeTire, loghme;                     ///< by wheel: tyre, simpler tyre, brake disc
    ObjectList fakeRings_1, fakeRings_2, fakeRings_3, fakeRings_4; ///< simpler rims for computer-driven cars
    Ref<Object> window;
    ObjectList interiors; ///< child 3 of each is where its steering wheel sits
    ObjectList steerings; ///< under one parent, whose children 0 and 1 are the right and the left grip
    CarSpecPtr spec;
    bool isAI = false;
    int currentInterior = 0, currentSteeringWheel = 0;

    /// Makes the several hundred objects of the rim, caliper, spoiler, interior and steering-wheel lists, which most
    /// of the garage's models never need.
    std::function<void()> stockParts;
    /// Fills those lists. The first activation and every function here see to it; call it before reading a list of a
    /// car that has never been shown.
    void StockParts();

    using WheelLists = std::array<ObjectList*, 4>;
    WheelLists Rings();
    WheelLists FakeRings();
    WheelLists Brakes();

    void SetColor(int colorId);
    void NET_SetColor(int colorId, TexturePtr occlusion);
    /// Black, with the roof light on, during a police mission.
    void Ai_SetColor(int colorId);
    /// Comes first on a computer-driven car.
    void SetMaterials(MaterialPtr body, MaterialPtr ring, MaterialPtr brake, MaterialPtr spoiler, MaterialPtr windows);

    void SetRing(int id, int colorId);
    void NET_SetRing(int id, int colorId);
    /// Draws one of the simpler rims, whatever `id` is.
    void Ai_SetRing(int id, int colorId);
    void SetBrake(int id, int colorId);
    void NET_SetBrake(int id, int colorId);
    void SetSpoiler(int id, int colorId);
    void SetSpoilerColor(int id, int colorId);

    void SetWindwos(int colorId);
    void NET_SetWindwos(int colorId);
    void SetWindwos_AI(int colorId);

    /// Null takes the pattern off.
    void SetPatern(TexturePtr pattern);
    void SetPaternColor(int colorId);
    void Net_SetPatern(TexturePtr pattern);
    void Net_SetPaternColor(int colorId);
    void SetDecal(TexturePtr decal, int colorId);
    /// No decal travels, and a friend's paint starts as a copy of the player's own.
    void Net_ClearDecal();

    void SetPoliceLight(bool on);
    void SetCarPlate(const std::string& text);
    void SetCarLightColor(int colorId);
    void SetCarLightActive(bool on);
    void SetFlyActive(bool on);
    void SetCarSpec(CarSpecPtr carSpec) { spec = std::move(carSpec); }

    /// Comes before `SetSteeringWheel`. Neither uses the colour. `ai` is for every car but the player's own.
    void SetInterior(int id, int colorId, bool ai);
    void SetSteeringWheel(int id, int colorId, bool ai);
    /// Of the current interior's steering-wheel anchor, in the world.
    Quat SteeringWheelXRotation();

    void OnCreate() override { StockParts(); }
    void OnStart() override;

private:
    void HangBodyUnderHolder();
    void ApplyPattern(Material& body, TexturePtr pattern);
    void ApplyPatternColor(Material& body, int colorId) const;
    void PlaceSteeringWheel(bool ai);
    void SetUpSteeringWheelParent(bool ai);
    void HoodCamera(bool ai);

    ObjectList interiorsSteeringWheel_; ///< the anchors, by interior
    Ref<Object> steeringWheelParent_;
    bool nullPattern_ = true;
};

} // namespace ruvo
