#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace ruvo {

inline constexpr int kLayerCount = 32;
/// One bit for each layer.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};
constexpr LayerMask LayerBit(int layer) { return LayerMask{1} << layer; }
/// Bytes that the processor reads from memory at once.
inline constexpr int kCacheLine = 64;

/// A node of the scene tree: a name, a pose, children and components. The tree owns it; keep a `Ref<Object>`.
///
/// While a scene is being built no hook runs, so components can be added and configured in any order. Later, `Add` on
/// an active object creates and enables the component at once: to configure it first, build on an inactive object.
class Object final : public Tracked {
public:
    std::string name;
    std::string tag;

    /// A new object at its parent's origin and on its layer, or at the top of the scene.
    static Object& Make(std::string name, Object* parent = nullptr, bool active = true);
    Object& AddChild(std::string childName, bool active = true) { return Make(std::move(childName), this, active); }
    ~Object();

    // Life

    /// The object's own flag.
    bool ActiveSelf() const { return activeSelf_; }
    /// It and everything above it are switched on.
    bool ActiveInTree() const { return activeInTree_; }
    void SetActive(bool active);
    /// Destroys it with its children at the end of the frame.
    void Destroy();
    /// Runs the closing hooks, takes it out of the tree and turns its handles null within this call.
    void DestroyNow();
    /// It, or an object above it, will be destroyed at the end of this frame.
    bool IsDoomed() const { return doomed_ || (parent_ && parent_->IsDoomed()); }
    /// Moves it to the top of the tree, where it outlives scene loads.
    void KeepAcrossScenes();

    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    void SetLayerInTree(int layer);

    // Tree

    Object* Parent() const { return parent_; }
    Object& Root() { return parent_ ? parent_->Root() : *this; }
    /// Null moves it to the top of the scene. It becomes the last child.
    void SetParent(Object* parent, bool keepWorldPose = true);
    /// Copy the list before a loop that adds, moves or destroys children at once.
    const std::vector<Object*>& Children() const { return children_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    /// Null when out of range.
    Object* Child(int index) const { return index >= 0 && index < ChildCount() ? children_[index] : nullptr; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    /// True for the object itself too.
    bool IsUnder(const Object& ancestor) const;
    /// The first object of that name anywhere below, active or not.
    Object* Find(std::string_view descendantName) const;
    /// Calls `visit` for this object and all below it, parents first, active or not.
    void Visit(const std::function<void(Object&)>& visit);

    // Components. The searches include inactive objects and this one.

    template <class T, class... Args>
    T& Add(Args&&... args);
    const std::vector<Component*>& Components() const { return components_; }
    template <class T>
    T* Get() const;
    template <class T>
    T* GetInParents() const;
    template <class T>
    T* GetInChildren() const;
    template <class T>
    std::vector<T*> AllInChildren();

    // Pose relative to the parent

    Vec3 LocalPosition() const { return localPosition_; }
    Quat LocalRotation() const { return localRotation_; }
    Vec3 LocalEuler() const { return localRotation_.Euler(); }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalPosition(Vec3 position) { SetLocalPose(position, localRotation_); }
    void SetLocalRotation(Quat rotation) { SetLocalPose(localPosition_, rotation); }
    void SetLocalEuler(Vec3 angles) { SetLocalRotation(Quat::FromEuler(angles)); }
    void SetLocalPose(Vec3 position, Quat rotation);
    void SetLocalScale(Vec3 scale);

    // Pose in the world

    Vec3 Position() const { return WorldMatrix().Column(3); }
    Quat Rotation() const { return World().rotation; }
    Vec3 Euler() const { return Rotation().Euler(); }
    Vec3 Scale() const { return World().scale; }
    const Mat4& WorldMatrix() const { return World().matrix; }
    /// Changes whenever the world pose does, for caches of things derived from it.
    std::uint32_t PoseVersion() const { return World().version; }
    /// Asks the memory for the world pose and the layer ahead of reading them, for loops over many objects.
    void Prefetch() const {
        for (const char* line = reinterpret_cast<const char*>(&world_); line < reinterpret_cast<const char*>(&layer_);
             line += kCacheLine) {
            __builtin_prefetch(line);
        }
        __builtin_prefetch(&layer_);
    }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 angles) { SetRotation(Quat::FromEuler(angles)); }
    void SetPose(Vec3 position, Quat rotation);
    /// Does nothing when the point is the object's own position.
    void LookAt(Vec3 point, Vec3 up = kUp);
    /// Turns about the object's own axes.
    void Rotate(Vec3 angles) { SetLocalRotation(Normalized(localRotation_ * Quat::FromEuler(angles))); }

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 TransformPoint(Vec3 local) const { return WorldMatrix().TransformPoint(local); }
    Vec3 InverseTransformPoint(Vec3 world) const { return WorldMatrix().AffineInverse().TransformPoint(world); }
    /// Directions ignore position and scale.
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
    Vec3 InverseTransformDirection(Vec3 world) const { return Rotation().Inverse() * world; }

private:
    friend class Lifecycle;

    struct WorldPose {
        Mat4 matrix;
        Quat rotation;
        Vec3 scale = kOne;
        std::uint32_t version = 0;
    };

    Object() = default;
    const WorldPose& World() const {
        if (moved_) UpdateWorld();
        return world_;
    }
    void UpdateWorld() const;
    void MarkMoved();
    std::vector<Object*>& Siblings() const;
    void Attach(Component* component, bool steps, bool frames, bool afterFrames);

    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<Component*> components_;
    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_ = kOne;
    mutable WorldPose world_;
    mutable bool moved_ = true;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInTree_ = true;
    bool doomed_ = false;
    bool ending_ = false;
    bool kept_ = false;
};

template <class T, class... Args>
T& Object::Add(Args&&... args) {
    // A hook that the class does not override still has the base class's type, and need not be called.
    using Inherited = void (Component::*)();
    constexpr bool kNoStep = requires { requires std::is_same_v<decltype(&T::OnPhysicsStep), Inherited>; };
    constexpr bool kNoFrame = requires { requires std::is_same_v<decltype(&T::OnFrame), Inherited>; };
    constexpr bool kNoAfterFrame = requires { requires std::is_same_v<decltype(&T::OnAfterFrame), Inherited>; };
    T* component = new T(std::forward<Args>(args)...);
    Attach(component, !kNoStep, !kNoFrame, !kNoAfterFrame);
    return *component;
}

template <class T>
T* Object::Get() const {
    for (Component* component : components_) {
        if (T* found = dynamic_cast<T*>(component)) return found;
    }
    return nullptr;
}

template <class T>
T* Object::GetInParents() const {
    T* found = Get<T>();
    return found || !parent_ ? found : parent_->GetInParents<T>();
}

template <class T>
T* Object::GetInChildren() const {
    if (T* found = Get<T>()) return found;
    for (const Object* child : children_) {
        if (T* found = child->GetInChildren<T>()) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Object::AllInChildren() {
    std::vector<T*> all;
    Visit([&all](Object& object) {
        for (Component* component : object.components_) {
            if (T* found = dynamic_cast<T*>(component)) all.push_back(found);
        }
    });
    return all;
}

/// Switches an object that may be absent.
inline void SetShown(Object* object, bool shown) {
    if (object) object->SetActive(shown);
}
/// Switches the object of a component that may be absent.
inline void SetShown(const Component* component, bool shown) {
    if (component) component->Owner().SetActive(shown);
}
/// Present, and active in the tree.
inline bool IsShown(const Object* object) { return object && object->ActiveInTree(); }
inline bool IsShown(const Component* component) { return component && component->Owner().ActiveInTree(); }

} // namespace ruvo
