#pragma once

#include <optional>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace hm {

/// A shape, in its object's own space, that `Physics::Raycast` can hit while the component is running.
class Collider : public Component {
public:
    /// How far along a ray in the world the shape is met. A ray that starts inside does not meet it.
    std::optional<float> Intersect(const Ray& ray) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// The same in the object's space, counted in lengths of `direction`.
    virtual std::optional<float> IntersectLocal(Vec3 origin, Vec3 direction) const = 0;
};

class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius, Vec3 centre = {}) : radius_(radius), centre_(centre) {}

private:
    std::optional<float> IntersectLocal(Vec3 origin, Vec3 direction) const override;

    float radius_;
    Vec3 centre_;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 size, Vec3 centre = {}) : size_(size), centre_(centre) {}

private:
    std::optional<float> IntersectLocal(Vec3 origin, Vec3 direction) const override;

    Vec3 size_;
    Vec3 centre_;
};

}  // namespace hm
