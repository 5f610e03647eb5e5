#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace hm {

class AssetFiles;
struct AnimationClip;
struct AnimatorController;

/// Every clip and controller below assets/animations (see docs/assets.md), each built when it is first asked for.
class AnimationLibrary {
public:
    explicit AnimationLibrary(AssetFiles& assets);
    ~AnimationLibrary();

    /// Null for an unknown id or a faulty definition; the error is logged the first time.
    const AnimationClip* FindClip(std::string_view id);
    const AnimatorController* FindController(std::string_view id);

    std::vector<std::string> ClipIds() const;
    std::vector<std::string> ControllerIds() const;

private:
    struct Contents;
    std::unique_ptr<Contents> contents_;
};

}  // namespace hm
