/*
 * Assembles the visible car from the meshes of its model: body, wheels, driver, plates and
 * accessories. A `LookBuilder` lives for one `Build`, which adds the parts step by step, lists
 * them in `SetCarDetails` and hands back a `CarLook` with the places and sizes that other code
 * needs. The rims, spoilers, interiors and other choices are not made here; `Build` only leaves a
 * function that adds them when called. The cars share one set of player materials, so a change of
 * colour shows on all of them.
 */
#include "scenes/cars/CarLook.h"

#include "art/cars/CarMeshes.h"
#include "art/cars/Cockpit.h"
#include "art/cars/WholeCar.h"
#include "engine/render/SpriteRenderer.h"
#include "game/vehicle/CarPlate.h"
#include "game/vehicle/CharacterAnimController.h"
#include "game/vehicle/DriverArms.h"
#include "game/vehicle/Kovra_Camera.h"
#include "game/vehicle/SetCarDetails.h"
#include "scenes/cars/CarParts.h"

namespace ruvo::scenes {
namespace {

using namespace art::cars;

/// Hangs one model's parts under a car, and lists them in its `SetCarDetails`.
class LookBuilder {
public:
    LookBuilder(Object& car, int id)
        : car_(car),
          kept_(MeshesOfModel(id)),
          model_(*kept_),
          design_(model_.hull.design),
          layout_(model_.layout),
          details_(car.Add<SetCarDetails>()),
          sprung_(car.AddChild("Sprung")) {}

    // Call it once, as it moves the result out. `AddWheel` must run for all four wheels before
    // `mounts_` is copied below, or the later parts would have nowhere to hang.
    CarLook Build() {
        SetUpDetails();
        AddBody();
        for (int wheel = 0; wheel < 4; ++wheel) AddWheel(wheel);
        AddDriver();
        AddPlates();
        AddAccessories();
        Measure();
        // The car holds its model's meshes for as long as it may ask for more of them.
        details_.stockParts = [&details = details_, model = kept_, mounts = mounts_] {
            StockCarParts(details, *model, mounts);
        };
        // A member is not moved on return by itself; without `std::move` the lists would be
        // copied.
        return std::move(look_);
    }

private:
    void SetUpDetails() {
        details_.iraniCar = design_.regional;
        // A negative number means that the design has no spoiler: -1 gives false and a base of 0,
        // while 2 gives true and 2.
        details_.haveSpoiler = design_.spoiler >= 0;
        details_.baseSpoiler = Max(design_.spoiler, 0);
        details_.baseColor = materials_.body;
        details_.ringColor = materials_.ring;
        details_.brakeColor = materials_.brake;
        details_.spoilerColor = materials_.spoiler;
        details_.windowsColor = materials_.windows;
    }

    void AddBody() {
        MeshRenderer& body = AddPart(sprung_, "Body", model_.paint, materials_.body);
        MeshRenderer& glass = AddPart(sprung_, "Windows", model_.glass, materials_.windows);
        // `AddPart` turns shadows off for each part, so this has to come after it.
        body.castShadows = true;
        body.shadowMesh = model_.shadow;
        details_.bodyMesh = body;
        details_.window = glass.Owner();
        look_.dentable = {&body, &AddPart(sprung_, "Trim", model_.trim, trim_), &glass};
    }

    void AddWheel(int index) {
        static constexpr const char* kCorners[] = {"FL", "FR", "RL", "RR"};
        constexpr float kCaliperAngle = 70; // from the top, towards the middle of the car
        // Even numbers are on the left and those below 2 in front: 2 is rear left, "RL".
        const bool left = index % 2 == 0, front = index < 2;
        // `Hub` gives the right-hand side; the left wheels flip its x.
        const Vec3 hub = model_.hull.Hub(front ? End::Front : End::Rear) * Vec3{left ? -1.0f : 1.0f, 1, 1};
        const Quat outward = Quat::FromEuler(0, left ? 180 : 0, 0);
        // Rims, discs and calipers come in one size for the right-hand side; a mount turns and scales them.
        const auto mountUnder = [&](Object& holder, float pitch) -> Object& {
            holder.SetLocalPosition(hub);
            Object& mount = holder.AddChild("Mount");
            // The left side is a half turn, not a negative scale, and the same turn points the
            // rim's offset outwards. The pitch is applied after it, about the car's own axis, so
            // one sign works on both sides; in the other order the left calipers would swing the
            // wrong way.
            mount.SetLocalPose(outward * kRight * RimOffset(design_), Quat::FromEuler(pitch, 0, 0) * outward);
            mount.SetLocalScale(kOne * RimRadius(design_));
            return mount;
        };

        Object& wheel = car_.AddChild(std::string("Wheel ") + kCorners[index]);
        Object& face = mountUnder(wheel, 0);
        // Tyres come in the model's own size, so they hang straight from the wheel, without the
        // mount's scale, and need only the turn.
        details_.originalTire.emplace_back(AddPart(wheel, "Tyre", model_.tyre, trim_).Owner())
            ->SetLocalRotation(outward);
        details_.fakeTire.emplace_back(AddPart(wheel, "Simple Tyre", model_.simpleTyre, trim_, false).Owner())
            ->SetLocalRotation(outward);
        details_.loghme.emplace_back(AddPart(face, "Disc", common_.brakeDisc, trim_).Owner());

        Object& knuckle = car_.AddChild(std::string("Calipers ") + kCorners[index]);
        // A positive pitch swings the top of the wheel forwards, so the front calipers take -70
        // degrees and the rear ones 70, and both end up on the side nearer the middle of the car.
        mounts_.calipers[index] = &mountUnder(knuckle, front ? -kCaliperAngle : kCaliperAngle);
        mounts_.rims[index] = &face;
        look_.wheels[index] = &wheel;
        look_.calipers[index] = &knuckle;
    }

    void AddDriver() {
        Object& driver = AddCabinPart(sprung_, "Driver", common_.driver, false);
        // The driver's origin is the head, so the shoulders and the camera offset below are
        // measured from there.
        driver.SetLocalPosition(layout_.head);
        Object& head = driver.AddChild("Head");
        driver.Add<CharacterAnimController>().head = head;
        DriverArms& arms = driver.Add<DriverArms>();
        arms.boneLength = kArmBoneLength;
        for (DriverArms::Arm* arm : {&arms.right, &arms.left}) {
            const Vec3 shoulder = kDriverShoulder * Vec3{arm == &arms.right ? 1.0f : -1.0f, 1, 1};
            arm->upper = AddCabinPart(driver, "Upper Arm", common_.upperArm);
            arm->fore = AddCabinPart(driver, "Forearm", common_.forearm);
            arm->upper->SetLocalPosition(shoulder);
            // The arm starts out straight ahead, with the forearm one bone length in front of the
            // shoulder.
            arm->fore->SetLocalPosition(shoulder + kForward * kArmBoneLength);
        }
        details_.character = driver;
        details_.hoodCameraOffset = layout_.eyes - layout_.head;
        look_.hoodCamera = &sprung_.AddChild("Hood Camera");
        look_.hoodCamera->SetLocalPosition(layout_.eyes);
        look_.hoodCamera->Add<Kovra_HoodCamera>();
    }

    void AddPlates() {
        const auto lettering = [this](Vec3 face) -> WorldText& {
            const float outward = Sign1(face.z);
            Object& plate = sprung_.AddChild("Plate");
            // The sign turns the whole offset: (-0.016, 0, 0.005) in front and (0.016, 0, -0.005)
            // behind. Both texts then stand 5 mm out from the plate and shift to the same side for
            // whoever reads them.
            plate.SetLocalPose(face + Vec3{-0.016f, 0, 0.005f} * outward, Quat::Facing(kForward * -outward));
            WorldText& text = plate.Add<WorldText>();
            text.color = Color::Hex(0x15171C);
            text.height = kPlateSize.y * 1.05f;
            text.maxWidth = kPlateSize.x - 0.06f;
            text.drawDistance = 18;
            return text;
        };
        details_.plate = car_.Add<CarPlate>();
        details_.plate->front = lettering(layout_.frontPlate);
        details_.plate->back = lettering(layout_.rearPlate);
    }

    void AddAccessories() {
        details_.policeLight = AddPart(sprung_, "Police Light", common_.policeLight, trim_, false).Owner();
        // Sunk by 5 mm, so that no gap shows above the roof.
        details_.policeLight->SetLocalPosition(layout_.roofLight - kUp * 0.005f);
        look_.policeFlare = &details_.policeLight->AddChild("Strobe");
        look_.policeFlare->SetLocalPosition(kUp * 0.16f);
        look_.flyKit = &AddPart(sprung_, "Fly Kit", model_.flyKit, trim_, false).Owner();
    }

    void Measure() {
        look_.details = &details_;
        look_.sprung = &sprung_;
        look_.size = {design_.width, design_.height, design_.length};
        // The origin lies between the axles, not at the middle of the body: a nose at 2.3 and a
        // tail at -2.1 put the center at z 0.1.
        look_.center = {0, design_.height / 2, (model_.hull.nose + model_.hull.tail) / 2};
        look_.wheelRadius = design_.wheelRadius;
        look_.tyreWidth = design_.tyreWidth;
        look_.hull = CollisionPoints(model_.hull);
        look_.headLamp = layout_.headLamp;
        look_.tailLamp = layout_.tailLamp;
        look_.reverseLamp = layout_.reverseLamp;
        look_.exhausts = layout_.exhausts;
    }

    // Members are set up in this order, so keep it: `model_` refers into what `kept_` holds,
    // `design_` and `layout_` refer into `model_`, and `mounts_` takes the address of `sprung_`.
    Object& car_;
    const std::shared_ptr<const ModelMeshes> kept_;
    const ModelMeshes& model_;
    const CommonMeshes& common_ = MeshesOfAllModels();
    const CarDesign& design_;
    const CarLayout& layout_;
    const CarMaterials materials_ = CarMaterials::Player();
    const MaterialPtr trim_ = CarTrimMaterial();
    SetCarDetails& details_;
    Object& sprung_;
    PartMounts mounts_{.sprung = &sprung_};
    CarLook look_;
};

// Makes a new material each time, so that body and spoiler start alike but can be painted apart.
MaterialPtr Lacquer() {
    const MaterialPtr paint = Material::Make(Shading::CarPaint, Color::Hex(0xE01B24));
    paint->SetFloat("_Glossiness", 0.9f);
    return paint;
}

struct PlayerCarMaterials {
    CarMaterials set = CarMaterials::Fresh();
};

} // namespace

// Copies the handles, not the materials: painting through the result paints the shared set.
CarMaterials CarMaterials::Player() { return Service<PlayerCarMaterials>().set; }

CarMaterials CarMaterials::Fresh() {
    // The order is that of the fields: body, ring, brake, spoiler, windows. They all have one
    // type, so a swap would still compile.
    return {Lacquer(), Material::Lit(Color::Hex(0xD5D9E0), 0.8f, 0.45f), Material::Lit(Color::Hex(0xD0121A), 0.6f),
            Lacquer(), Material::Make(Shading::Glass, Color::Hex(0x0D0E11, 0.5f), Blend::Alpha)};
}

// The pointers in the result lead to objects under `car`, not into the builder, so they outlast
// it.
CarLook AddCarLook(Object& car, int id) { return LookBuilder(car, id).Build(); }

} // namespace ruvo::scenes
