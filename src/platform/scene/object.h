#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace hm {

/// A named place in a scene that carries components and children. Made by `Scene::Create` or `CreateChild`.
class Object : public Tracked {
public:
    std::string name;
    Vec3 localPosition{};
    Quat localRotation = kNoRotation;
    Vec3 localScale{1};

    Scene& scene() const { return scene_; }

    Object& CreateChild(std::string childName);
    /// Null for the scene's root, which is the parent of the top-level objects, and after destruction.
    Object* parent() const { return parent_; }
    const std::vector<Object*>& children() const { return children_; }
    /// Makes this the last child of `parent`. The local pose stays as it is.
    void SetParent(Object& parent);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    /// Brings a widget to the front of its siblings.
    void SetAsLastSibling();
    /// The first descendant of that name, shown or not.
    Object* Find(std::string_view descendantName) const;
    /// True for the object itself, too.
    bool IsWithin(const Object& ancestor) const;

    bool activeSelf() const { return activeSelf_; }
    /// Active with all its parents.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    /// The pose in the world.
    Vec3 position() const;
    Quat rotation() const;
    Vec3 forward() const;
    Mat4 WorldMatrix() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    void SetPosition(Vec3 world);
    void SetRotation(Quat world);
    /// Changes nothing when the target is where the object stands.
    void LookAt(Vec3 target);

    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::unique_ptr<Component>(new T(std::forward<Args>(args)...))));
    }

    /// The first component of that type, or null.
    template <class T>
    T* Get() const {
        for (const auto& component : components_) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// Takes the object and its children out of the scene and empties their handles at once; their memory goes at
    /// the end of the frame. Destroying twice is harmless.
    void Destroy();
    /// Destroys it after that much game time, also if it is hidden meanwhile.
    void Destroy(float delay);
    void DestroyChildren();

private:
    friend class Scene;

    Object(Scene& scene, std::string objectName) : name(std::move(objectName)), scene_(scene) {}

    Component& Attach(std::unique_ptr<Component> component);
    void RefreshActive();
    void Detach();
    /// Whether the local pose is the world pose.
    bool IsTopLevel() const { return !parent_ || (!parent_->parent_ && parent_->alive()); }

    Scene& scene_;
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
};

}  // namespace hm
