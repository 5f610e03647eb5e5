/*
 * Keeps the tree of objects: who is whose child, what is active, where things stand and how a
 * branch is taken down. Local poses are stored and world poses are worked out by walking up the
 * parents, so moving a parent needs no update below it. Active state goes the other way: it is
 * cached in each object and pushed down by `RefreshActive`. Destruction marks and detaches, and
 * the scene frees the memory later.
 */
#include "platform/scene/object.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "platform/scene/scene.h"

namespace hm {

Object& Object::CreateChild(std::string childName) {
    Object& child = scene_.Allocate(std::move(childName));
    child.SetParent(*this);
    return child;
}

void Object::Detach() {
    if (!parent_) return;
    std::erase(parent_->children_, this);
    parent_ = nullptr;
    ++scene_.hierarchyVersion_;
}

void Object::SetParent(Object& parent) {
    if (destroying_) return;
    // The dying parent may already be past its walk over its children, so the newcomer is
    // destroyed here. `CreateChild` can therefore return a dead object.
    if (parent.destroying_) return Destroy();
    Detach();
    parent_ = &parent;
    parent.children_.push_back(this);
    ++scene_.hierarchyVersion_;
    RefreshActive();
}

int Object::SiblingIndex() const {
    return parent_ ? static_cast<int>(std::ranges::find(parent_->children_, this) - parent_->children_.begin()) : 0;
}

void Object::SetSiblingIndex(int index) {
    if (!parent_) return;
    std::vector<Object*>& siblings = parent_->children_;
    std::erase(siblings, this);
    // The index counts without this object: in A, B, C, moving A to 1 gives B, A, C.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    ++scene_.hierarchyVersion_;
}

void Object::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

Object* Object::Find(std::string_view descendantName) const {
    for (Object* child : children_) {
        if (child->name == descendantName) return child;
        if (Object* found = child->Find(descendantName)) return found;
    }
    return nullptr;
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

void Object::SetActive(bool active) {
    activeSelf_ = active;
    RefreshActive();
}

void Object::RefreshActive() {
    const bool active = activeSelf_ && !destroying_ && (!parent_ || parent_->activeInHierarchy_);
    // Children depend on their parent through this flag alone, so an unchanged flag ends the walk.
    if (active == activeInHierarchy_) return;
    activeInHierarchy_ = active;
    ++scene_.hierarchyVersion_;
    // Callbacks may add components and children, so neither list is walked by iterator.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        if (!activeInHierarchy_) components_[i]->StopAllRoutines();
        components_[i]->RefreshRunning();
    }
    for (Object* child : std::vector(children_)) child->RefreshActive();
}

Vec3 Object::position() const {
    return IsTopLevel() ? localPosition : parent_->TransformPoint(localPosition);
}

Quat Object::rotation() const {
    return IsTopLevel() ? localRotation : parent_->rotation() * localRotation;
}

Vec3 Object::forward() const {
    return rotation() * kForward;
}

Mat4 Object::WorldMatrix() const {
    const Mat4 local = Compose(localPosition, localRotation, localScale);
    return IsTopLevel() ? local : parent_->WorldMatrix() * local;
}

Vec3 Object::TransformPoint(Vec3 local) const {
    const Vec3 inParent = localPosition + localRotation * (local * localScale);
    return IsTopLevel() ? inParent : parent_->TransformPoint(inParent);
}

Vec3 Object::InverseTransformPoint(Vec3 world) const {
    const Vec3 inParent = IsTopLevel() ? world : parent_->InverseTransformPoint(world);
    // Undoes `TransformPoint` in reverse order, so no part of the scale may be 0. With position 1,
    // scale 2 and no rotation, local 1 becomes 3, and (3 - 1) / 2 gives 1 back.
    return (glm::conjugate(localRotation) * (inParent - localPosition)) / localScale;
}

void Object::SetPosition(Vec3 world) {
    localPosition = IsTopLevel() ? world : parent_->InverseTransformPoint(world);
}

void Object::SetRotation(Quat world) {
    localRotation = IsTopLevel() ? world : glm::conjugate(parent_->rotation()) * world;
}

void Object::LookAt(Vec3 target) {
    const Vec3 direction = target - position();
    // Compares the squared length, so the limit is a distance of 0.00001.
    if (glm::dot(direction, direction) > 1e-10f) SetRotation(LookRotation(direction));
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    Component& added = *components_.emplace_back(std::move(component));
    added.object_ = this;
    added.scene_ = &scene_;
    // Too late to join the scene: the component is never registered or woken, but the caller still
    // gets a valid reference.
    if (destroying_) {
        added.Expire();
        return added;
    }
    scene_.Register(added);
    added.Awake();
    added.RefreshRunning();
    return added;
}

void Object::Destroy() {
    // Set before any callback, so an `OnDestroy` that destroys the object again returns here.
    if (std::exchange(destroying_, true)) return;
    RefreshActive();
    for (std::size_t i = 0; i < components_.size(); ++i) {
        if (components_[i]->alive()) components_[i]->OnDestroy();
    }
    DestroyChildren();
    for (const auto& component : components_) component->Expire();
    // Code that is still running in this frame may ask where the object was.
    localPosition = position();
    localRotation = rotation();
    Expire();
    // Has to follow the lines above, which need the parent: a child at 2 under an unturned,
    // unscaled parent at 10 keeps 12.
    Detach();
    scene_.hasDestroyed_ = true;
}

void Object::Destroy(float delay) {
    scene_.delayedDestructions_.push_back({this, scene_.time().now + delay});
}

void Object::DestroyChildren() {
    // A copy, because each child removes itself from `children_` as it goes.
    const std::vector<Object*> children = children_;
    for (auto child = children.rbegin(); child != children.rend(); ++child) (*child)->Destroy();
}

}  // namespace hm
