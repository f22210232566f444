#pragma once

#include "engine/core/Object.h"
#include "engine/core/Signal.h"

namespace ruvo {

/// A scene on its way. It replaces the current one at the end of a frame.
struct SceneLoad {
    /// Where `progress` waits while activation is held.
    static constexpr float kReady = 0.9f;

    int index = 0;
    float progress = 0;
    bool allowActivation = true;
    bool isDone = false;
};

/// A load destroys every object that is not kept, builds the new scene, creates and enables all of it, fires `Loaded`,
/// and then starts it.
namespace Scenes {

void Register(int index, std::function<void()> build);
/// Takes a few frames; clear `allowActivation` to hold it. A later load replaces one that is still on its way.
std::shared_ptr<SceneLoad> LoadAsync(int index);
/// At the end of this frame.
void Load(int index);
/// Within this call, which must come from outside a frame: for the first scene.
void LoadNow(int index);
/// -1 before the first load.
int Current();
Signal<int>& Loaded();

const std::vector<Object*>& Roots();
/// Calls `visit` for every object, active or not.
void Visit(const std::function<void(Object&)>& visit);
/// These walk the whole tree, inactive objects included: not for every frame.
Object* Find(std::string_view name);
std::vector<Object*> FindByTag(std::string_view tag);
template <class T>
std::vector<T*> FindAll() {
    std::vector<T*> all;
    for (Object* root : Roots()) {
        for (T* found : root->AllInChildren<T>()) all.push_back(found);
    }
    return all;
}

} // namespace Scenes
} // namespace ruvo
