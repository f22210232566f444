#pragma once

#include <string_view>

#include "engine/core/Manager.h"
#include "engine/core/ObjectList.h"

namespace ruvo {

class ClipAnimation;

/// The garage's mechanic: he works at one spot for a while, turns towards another and walks there.
class CharacterControll : public Manager<CharacterControll> {
public:
    Ref<ClipAnimation> anim; ///< with the clips "Working", "idle" and "walk"
    ObjectList paths;        ///< the work spots, all at his own height; he faces as they do
    /// Where he stands, and what he looks at, while the league or the versus panel is open.
    Ref<Object> leaguePos, leagueRot;
    float positionSpeed = 10;       ///< metres a second
    float rotationSpeed = 10;       ///< share of the remaining turn, per second
    int work_min = 0, work_max = 0; ///< seconds at one spot

    void SetLeague();
    /// Makes that spot the goal.
    void SetPath(int id);
    void ForceAnim(std::string_view name);

    void OnStart() override;
    void OnFrame() override;

private:
    void Work();
    void Walk(Vec3 toGoal);
    void PickSpot();

    Ref<Object> goal_;
    float workTimer_ = 0, workTimerGoal_ = 0;
};

} // namespace ruvo
