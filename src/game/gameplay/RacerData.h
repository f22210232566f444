#pragma once

#include <vector>

#include "engine/core/Object.h"

namespace ruvo {

class CarsCanvas;
class MiniMap_Icons;

/// One car's progress in a race, with its label and its minimap icon.
class RacerData : public Component {
public:
    Ref<Object> miniMapIcon;
    int currentId = 0;      ///< the last checkpoint passed in order
    bool canPoints = false; ///< it has crossed the start line
    std::vector<Vec3> cpAllPos;
    bool isPlayer = false;
    int curPos = 1; ///< 1 leads
    int curLap = 1;
    bool finishRace = false;
    float lapRot = 0; ///< how much of the way to the next checkpoint is covered
    LayerMask groundLayer = kAllLayers;
    Ref<CarsCanvas> canvas;
    Ref<MiniMap_Icons> minimapScripts;
    Ref<Object> shadowProjector; ///< the soft shadow under the car

    /// Takes the route of the ranking.
    void Initialize(Object* cameraTransform);
    void ResetData();
    /// The car touched checkpoint `id` of the route.
    void PassCheckpoint(int id);
    void SetCurrentId(int id);
    void SetCurLap(int lap);
    void SetCurPos(int place);
    /// Grows along the race; cars are ranked by it.
    float GetDistance() const;

    /// Stops the car and puts it back on the route.
    void ResetToWay();
    /// The ground under a point; the car's own place when there is none.
    Vec3 GetRevivePos(Vec3 point) const;
    /// 0 at `lastNode`, 1 at `nextNode`, and beyond.
    static float GetFractionOfPathCovered(Vec3 position, Vec3 lastNode, Vec3 nextNode);

    void OnCreate() override;
    void OnFrame() override;

private:
    Vec3 LastNode() const;
    Vec3 NextNode() const;
};

} // namespace ruvo
