/*
 * Paints the arranged widgets into a shared draw list and submits it once at the end. The raster
 * cache may start afresh only before painting, because the list refers to its textures until it is
 * submitted.
 */
#include "platform/ui/interface_renderer.h"

#include "platform/core/screen.h"
#include "platform/platform.h"
#include "platform/ui/drawing/batch_painter.h"
#include "platform/ui/ui_system.h"

namespace hm::ui {

struct InterfaceRenderer::Parts {
    ModelPictures& pictures;
    RasterCache rasters;
    DrawList list;
};

InterfaceRenderer::InterfaceRenderer(AssetFiles& assets, ModelPictures& pictures)
    : parts_(new Parts{pictures, RasterCache(assets)}) {}

// Defined here because the unique_ptr needs the complete Parts to delete it.
InterfaceRenderer::~InterfaceRenderer() = default;

void InterfaceRenderer::Draw(Scene& scene) {
    const Screen& screen = scene.platform().screen;
    const BatchPainter::Tools tools{parts_->rasters, parts_->list, parts_->pictures, scene.System<UiSystem>().fonts(),
                                    screen};
    parts_->rasters.BeginFrame();
    // Painting may draw pictures of models, so nothing is submitted until all of it is done.
    for (const Placed& placed : Arrange(scene, Flourishes::With)) {
        // Fully transparent widgets are skipped before they rasterise anything.
        if (placed.tint.a <= 0) continue;
        BatchPainter painter(tools, placed);
        placed.widget->Draw(painter);
    }
    parts_->list.Submit(screen.size());
}

}  // namespace hm::ui
