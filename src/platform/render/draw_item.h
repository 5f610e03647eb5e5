#pragma once

#include <memory>
#include <span>

#include "platform/core/math.h"
#include "platform/model/model.h"

namespace hm {

class ModelView;

/// One model as it is to be drawn this frame.
struct DrawItem {
    std::shared_ptr<const Model> model;
    Mat4 world{1};
    /// Empty for the rest pose.
    std::span<const Mat4> bones;
    /// Its colours are multiplied by this.
    Vec3 tint{1};
    float flash = 0;
    float darkness = 0;
    float opacity = 1;
    bool castsShadow = true;

    /// From the rest pose of that bone's vertices to the world.
    Mat4 BoneToWorld(size_t bone) const { return bones.empty() ? world : world * bones[bone]; }
};

/// The view must have a model.
DrawItem DrawItemOf(const ModelView& view);

}  // namespace hm
