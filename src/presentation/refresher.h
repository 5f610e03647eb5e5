#pragma once

#include <functional>

#include "platform/scene/object.h"

namespace hm {

/// Keeps widgets in step with the game while their panel is shown. It does for pictures, locks and frames what a
/// function does for a label's text, and costs nothing while the panel is hidden.
class Refresher : public Component {
public:
    explicit Refresher(std::function<void()> refresh) : refresh_(std::move(refresh)) {}

private:
    void LateUpdate() override { refresh_(); }

    std::function<void()> refresh_;
};

/// Runs `refresh` now, and then in every frame in which `owner` is shown.
inline void KeepRefreshed(Object& owner, std::function<void()> refresh) {
    refresh();
    owner.Add<Refresher>(std::move(refresh));
}

}  // namespace hm
