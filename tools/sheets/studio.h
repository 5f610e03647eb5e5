#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/frame_capture.h"

namespace hm {

class AssetFiles;
struct AnimationClip;

/// One picture of a model.
struct Shot {
    std::string modelId;
    std::string label;
    /// As in PictureStyle.
    float yaw = 0;
    float pitch = 0;
    /// Played together, all at `phase`; none shows the model at rest.
    std::vector<const AnimationClip*> clips;
    float phase = 0;
};

/// A lawn under the game's own light, where models are photographed without a display.
class Studio {
public:
    Studio(AssetFiles& assets, glm::ivec2 pictureSize);
    ~Studio();

    /// The model as large as it fits.
    Bitmap Portrait(const Shot& shot);
    /// The models in ranks, at their true size, from as far away as the battle is seen.
    Bitmap Field(const std::vector<std::string>& modelIds);

private:
    struct Set;
    std::unique_ptr<Set> set_;
};

}  // namespace hm
