/*
 * Keeps the scene tree and computes world poses on demand, leaving activity and destruction to the
 * shared `Lifecycle`. An object is listed by its parent, or in `Lifecycle::roots` when it has
 * none, and that list must agree with `parent_`. Setting a pose only marks the object and what is
 * below it; the next read of a world pose brings the marked parents up to date first, then the
 * object.
 */
#include "engine/core/Object.h"

#include <algorithm>

#include "engine/core/Lifecycle.h"
#include "engine/core/Service.h"

namespace ruvo {

Object& Object::Make(std::string name, Object* parent, bool active) {
    Object& object = *new Object;
    object.name = std::move(name);
    object.parent_ = parent;
    object.layer_ = parent ? parent->layer_ : 0;
    object.ending_ = parent && parent->ending_;
    object.activeSelf_ = active;
    // Set directly, without `ActivityChanged`, because a new object has no components to tell.
    object.activeInTree_ = active && (!parent || parent->activeInTree_);
    object.Siblings().push_back(&object);
    return object;
}

Object::~Object() {
    // Does not touch the sibling list, so an object must be out of the tree before it is freed.
    for (Object* child : std::exchange(children_, {})) delete child;
    while (!components_.empty()) {
        // Newest first, and each is off the list before its own destructor runs.
        const std::unique_ptr<Component> last(components_.back());
        components_.pop_back();
    }
}

void Object::Attach(Component* component, bool steps, bool frames, bool afterFrames) {
    component->owner_ = this;
    component->ticks_[Component::kStepTick] = steps;
    component->ticks_[Component::kFrameTick] = frames;
    component->ticks_[Component::kAfterFrameTick] = afterFrames;
    components_.push_back(component);
    // Comes last: on an active object this can run hooks at once, and they need the owner, the
    // tick flags and the list entry.
    Service<Lifecycle>().Added(*component);
}

void Object::SetActive(bool active) {
    if (std::exchange(activeSelf_, active) != active && IsAlive()) Service<Lifecycle>().ActivityChanged(*this);
}

void Object::Destroy() { Service<Lifecycle>().Doom(*this); }

void Object::DestroyNow() { Service<Lifecycle>().Destroy({this}); }

void Object::KeepAcrossScenes() {
    SetParent(nullptr);
    kept_ = true;
}

void Object::SetLayerInTree(int layer) {
    Visit([layer](Object& object) { object.layer_ = layer; });
}

std::vector<Object*>& Object::Siblings() const { return parent_ ? parent_->children_ : Service<Lifecycle>().roots; }

void Object::SetParent(Object* parent, bool keepWorldPose) {
    // `IsUnder` counts the object itself, so this also refuses a loop in the tree.
    if (parent == parent_ || ending_ || (parent && (parent->ending_ || parent->IsUnder(*this)))) return;
    // A copy, taken while the old parent still applies; the setters below would overwrite a
    // reference.
    const WorldPose before = World();
    // `Siblings` follows `parent_`, so the removal must precede the change of parent and the
    // insertion must follow it.
    std::erase(Siblings(), this);
    parent_ = parent;
    Siblings().push_back(this);
    // The local pose may stay the same while the world pose changes, so the setters alone would
    // not mark it.
    MarkMoved();
    if (keepWorldPose) {
        // A world size of 6 under a parent of 2 becomes 3; under a parent of 0 it stays 6.
        const auto divide = [](float size, float by) { return by == 0 ? size : size / by; };
        const Vec3 above = parent ? parent->Scale() : kOne;
        SetLocalScale(
            {divide(before.scale.x, above.x), divide(before.scale.y, above.y), divide(before.scale.z, above.z)});
        SetPose(before.matrix.Column(3), before.rotation);
    }
    // Hooks may run here, so the tree and the pose are settled first.
    Service<Lifecycle>().ActivityChanged(*this);
}

int Object::SiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    if (std::erase(siblings, this) == 0) return;
    // The index counts the list without this object: in A, B, C, moving A to 1 gives B, A, C.
    siblings.insert(siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size())), this);
}

bool Object::IsUnder(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsUnder(ancestor));
}

Object* Object::Find(std::string_view descendantName) const {
    // Depth first: a match deep under the first child wins over the second child itself.
    for (Object* child : children_) {
        if (child->name == descendantName) return child;
        if (Object* found = child->Find(descendantName)) return found;
    }
    return nullptr;
}

void Object::Visit(const std::function<void(Object&)>& visit) {
    visit(*this);
    // By index, since `visit` may add children and move the list's storage; those added are
    // visited too.
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->Visit(visit);
}

void Object::SetLocalPose(Vec3 position, Quat rotation) {
    if (position == localPosition_ && rotation == localRotation_) return;
    localPosition_ = position;
    localRotation_ = rotation;
    MarkMoved();
}

void Object::SetLocalScale(Vec3 scale) {
    if (std::exchange(localScale_, scale) != scale) MarkMoved();
}

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Object::SetRotation(Quat rotation) {
    // World is parent times local, so the parent's inverse goes on the left.
    SetLocalRotation(parent_ ? Normalized(parent_->Rotation().Inverse() * rotation) : rotation);
}

void Object::SetPose(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Object::LookAt(Vec3 point, Vec3 up) {
    const Vec3 direction = Normalized(point - Position());
    if (direction != Vec3{}) SetRotation(Quat::Facing(direction, up));
}

// Whatever is below a marked object is marked too, so the hidden parts of a moving car cost nothing.
void Object::MarkMoved() {
    // Stopping here is sound because objects start marked and `UpdateWorld` clears the parents
    // before the child. Components hear `OnMoved` once, until the pose is read again.
    if (moved_) return;
    moved_ = true;
    for (Object* child : children_) child->MarkMoved();
    for (Component* component : components_) component->OnMoved();
}

void Object::UpdateWorld() const {
    world_.matrix = Mat4::Compose(localPosition_, localRotation_, localScale_);
    world_.rotation = localRotation_;
    world_.scale = localScale_;
    if (parent_) {
        const WorldPose& above = parent_->World();
        world_.matrix = above.matrix * world_.matrix;
        world_.rotation = above.rotation * localRotation_;
        world_.scale = above.scale * localScale_;
    }
    // Several moves between two reads count as one version.
    ++world_.version;
    moved_ = false;
}

} // namespace ruvo
