/*
 * Gathers a view's current state into a DrawItem; the item only refers to the bone matrices, so
 * their storage must outlast it.
 */
#include "platform/render/draw_item.h"

#include "platform/model/model_view.h"
#include "platform/scene/object.h"

namespace hm {

DrawItem DrawItemOf(const ModelView& view) {
    return {.model = view.model(),
            .world = view.object().WorldMatrix(),
            .bones = view.BoneMatrices(),
            .tint = view.tint,
            .flash = view.flash(),
            .darkness = view.darkness,
            .opacity = view.opacity,
            .castsShadow = view.castsShadow};
}

}  // namespace hm
