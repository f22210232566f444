#pragma once

#include "engine/core/Manager.h"
#include "engine/core/ObjectList.h"
#include "engine/render/Material.h"

namespace ruvo {

/// Switches a set of light objects together.
class RealTimeLights : public Manager<RealTimeLights> {
public:
    ObjectList lights;

    void Do(bool con) { ShowAll(lights, con); }
};

/// Switches the glossy reflections of a set of materials together.
class RealTimeReflection : public Manager<RealTimeReflection> {
public:
    std::vector<MaterialPtr> lights;

    /// 1 is on, anything else off.
    void Do(int value) {
        for (const MaterialPtr& material : lights) material->SetKeyword("_GLOSSYREFLECTIONS_OFF", value != 1);
    }
};

} // namespace ruvo
