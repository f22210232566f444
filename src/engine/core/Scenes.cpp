#include "engine/core/Scenes.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/SceneDirector.h"
#include "engine/core/ServiceList.h"

namespace ruvo {
namespace {

/// A scene gone leaves tens of MiB free among what lasts, in holes that the allocator keeps in memory and that the
/// next scene fills only in part, so that each trip to a scene and back would leave the game a little larger. Handing
/// the free pages back to the system keeps it the same size trip after trip.
void ReturnFreePages() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace

void SceneDirector::Advance() {
    if (framesToReturnPages > 0 && --framesToReturnPages == 0) ReturnFreePages();
    // The work is all done at the switch; these few frames let a loading screen appear first.
    constexpr float kProgressPerFrame = 0.3f;
    if (!pending) return;
    if (pending->progress < SceneLoad::kReady) {
        pending->progress = Min(pending->progress + kProgressPerFrame, SceneLoad::kReady);
    } else if (pending->allowActivation) {
        const auto load = std::exchange(pending, nullptr);
        Switch(load->index);
        load->progress = 1;
        load->isDone = true;
    }
}

void SceneDirector::Switch(int index) {
    const auto builder = builders.find(index);
    if (builder == builders.end()) return Log::Error("There is no scene {}", index);
    Lifecycle& tree = Service<Lifecycle>();
    tree.DestroyRoots(false);
    detail::ForEachSystem(&System::SceneUnloaded);
    current = index;
    tree.BeginBuilding();
    builder->second();
    tree.EndBuilding();
    loaded(index);
    tree.StartPending();
    framesToReturnPages = kFramesToReturnPages;
}

namespace Scenes {

void Register(int index, std::function<void()> build) { Service<SceneDirector>().builders[index] = std::move(build); }

std::shared_ptr<SceneLoad> LoadAsync(int index) {
    return Service<SceneDirector>().pending = std::make_shared<SceneLoad>(SceneLoad{.index = index});
}

void Load(int index) { LoadAsync(index)->progress = SceneLoad::kReady; }
void LoadNow(int index) { Service<SceneDirector>().Switch(index); }
int Current() { return Service<SceneDirector>().current; }
Signal<int>& Loaded() { return Service<SceneDirector>().loaded; }
const std::vector<Object*>& Roots() { return Service<Lifecycle>().roots; }

void Visit(const std::function<void(Object&)>& visit) {
    for (std::size_t i = 0; i < Roots().size(); ++i) Roots()[i]->Visit(visit);
}

Object* Find(std::string_view name) {
    for (Object* root : Roots()) {
        if (Object* found = root->name == name ? root : root->Find(name)) return found;
    }
    return nullptr;
}

std::vector<Object*> FindByTag(std::string_view tag) {
    std::vector<Object*> found;
    Visit([&](Object& object) {
        if (object.tag == tag) found.push_back(&object);
    });
    return found;
}

} // namespace Scenes
} // namespace ruvo
