#pragma once

#include <array>

#include "engine/core/Service.h"
#include "engine/physics/detail/Body.h"

namespace ruvo::physics {

class ContactSolver;
class TriggerWatch;

/// All colliders and bodies, and the step that moves them. A step's cost grows with the bodies that are awake, never
/// with the size of the static world: that is only ever searched.
class World final : public System {
public:
    btDbvt statics, movers, triggers; ///< solids without and with a body, and all triggers
    std::vector<Body*> awake;
    /// What the triggers must look at again.
    std::vector<Body*> stirredBodies;
    std::vector<Fixture*> stirredTriggers;

    World();
    ~World() override;
    /// With every change so far taken up.
    static World& Current();

    /// Has it enter the world, or its move taken up, before the next step or query.
    void Await(Fixture& fixture);
    void Remove(Fixture& fixture);
    void Add(Body& body);
    void Remove(Body& body);
    void Displace(Body& body);
    void Wake(Body& body);
    void PutToSleep(Body& body);

    bool Collide(int layerA, int layerB) const { return !(ignored_[layerA] & LayerBit(layerB)); }
    bool Collide(const Fixture& a, const Fixture& b) const { return Collide(a.Layer(), b.Layer()); }
    void Ignore(int layerA, int layerB, bool ignore);

    void BeforeStep() override;
    void Step() override;
    void AfterSteps(float fraction) override;
    void SceneUnloaded() override { ignored_ = {}; }

private:
    void CatchUp();
    void Insert(Fixture& fixture);
    void Stir(Body& body);
    void Stir(Fixture& fixture);
    void MeasureKinematics();
    void Accelerate(Body& body);
    void SendIdleBodiesToSleep();

    std::vector<Body*> bodies_, displaced_;
    std::vector<Body*> gliding_; ///< kinematic bodies that have a velocity
    std::vector<Fixture*> waiting_;
    std::array<LayerMask, kLayerCount> ignored_{};
    std::uint64_t serials_ = 0;
    std::unique_ptr<ContactSolver> contacts_;
    std::unique_ptr<TriggerWatch> triggerWatch_;
};

} // namespace ruvo::physics
