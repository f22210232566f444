/*
 * Builds a car's wheel colliders from its wheel models, under a new holder object. The four main
 * models are checked before anything is created, so a car that lacks one only logs an error.
 * AddWheel then makes each wheel, calling MeasureRadius when no positive radius is given.
 */
#include "game/vehicle/CreateWheelColliders.h"

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "game/vehicle/Kovra_WheelCollider.h"

namespace ruvo {
namespace {

float MeasureRadius(Object& model) {
    float radius = 0;
    for (const MeshRenderer* renderer : model.AllInChildren<MeshRenderer>()) {
        // The tallest mesh decides, so smaller parts under the same model do not shrink the wheel.
        // A mesh 0.5 high at a scale of 1.4 gives a radius of 0.35, and a model without meshes
        // gives 0.
        radius = Max(radius, renderer->Source().LocalBounds().Size().y * renderer->Owner().Scale().y / 2);
    }
    return radius;
}

Kovra_WheelCollider& AddWheel(Object& holder, Object& model, float radius) {
    Object& object = holder.AddChild(model.name);
    WheelCollider& wheel = object.Add<WheelCollider>();
    wheel.radius = radius > 0 ? radius : MeasureRadius(model);
    wheel.forwardFriction = {0.2f, 1, 0.8f, 0.75f, 1.5f};
    wheel.sidewaysFriction = {0.25f, 1, 0.5f, 0.75f, 1.5f};
    // At rest the hub hangs half the travel below the top, and that is where the model stands.
    object.SetLocalPosition(model.LocalPosition() + kUp * (wheel.suspensionDistance * wheel.targetPosition));
    return object.Add<Kovra_WheelCollider>();
}

} // namespace

void CreateWheelColliders(Kovra_CarControllerV3& car, float radius) {
    if (!car.FrontLeftWheelTransform || !car.FrontRightWheelTransform || !car.RearLeftWheelTransform ||
        !car.RearRightWheelTransform) {
        Log::Error(
            "You haven't choose your Wheel Models. Please select all of your Wheel Models before creating Wheel "
            "Colliders. Script needs to know their sizes and positions, aye?");
        return;
    }
    // The holder is left where it is created, at the car's origin, so a model's local position
    // serves unchanged for the wheel under it.
    Object& holder = car.Owner().AddChild("Wheel Colliders");
    car.FrontLeftWheelCollider = AddWheel(holder, *car.FrontLeftWheelTransform, radius);
    car.FrontRightWheelCollider = AddWheel(holder, *car.FrontRightWheelTransform, radius);
    car.RearLeftWheelCollider = AddWheel(holder, *car.RearLeftWheelTransform, radius);
    car.RearRightWheelCollider = AddWheel(holder, *car.RearRightWheelTransform, radius);
    // The list is emptied first so that entry i belongs to extra model i.
    car.ExtraRearWheelsCollider.clear();
    for (Object* model : car.ExtraRearWheelsTransform)
        car.ExtraRearWheelsCollider.emplace_back(AddWheel(holder, *model, radius));
}

} // namespace ruvo
