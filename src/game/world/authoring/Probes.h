#pragma once

#include "engine/core/ObjectList.h"
#include "engine/net/NetworkManager.h"
#include "engine/render/Handles.h"

/// Small components that an author puts into a scene to try something out.
namespace ruvo {

/// Logs the distance between two objects, and its square root, every frame.
class TestDistance : public Component {
public:
    Ref<Object> v1, v2;

    void OnFrame() override;
};

/// Names the graphics device, and shows one of its objects after another at each press of the right mouse button.
class ProjectorLayer : public Component {
public:
    ObjectList p;
    int index = 0;

    void OnCreate() override;
    void OnFrame() override;
};

/// Opens the companion application that the settings name, or else its web page.
class GameToken : public Component {
public:
    void OpenApp();
};

/// A network manager that gives every player the same object.
class TempTempest : public net::NetworkManager {
public:
    Template prefab;

    void OnCreate() override { playerPrefab = prefab; }
};

/// Holds a material for inspection, and has no behaviour.
class CRQ : public Component {
public:
    MaterialPtr mat;
};

class TestWhileHang : public Component {};

} // namespace ruvo
