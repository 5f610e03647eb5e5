#pragma once

#include <deque>

#include "platform/scene/handle.h"
#include "platform/storage/save_file.h"

namespace hm {

class Object;
class Scene;

/// Tells the player about trouble with the save file, in one dialog after another, and logs the details.
class SaveNotices {
public:
    void Add(const SaveNotice& notice);
    /// Call between the game scene's frames. A notice that has not been dismissed outlasts a change of scene.
    void Show(Scene& scene);

private:
    std::deque<SaveNotice::Kind> unread_;
    Handle<Object> canvas_;
};

}  // namespace hm
