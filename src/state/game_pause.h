#pragma once

#include <vector>

#include "state/concern.h"

namespace hm {

/// The one owner of the time scale. The game stands still while anything holds it, and runs on at its speed when the
/// last holder lets go, in whatever order they came.
class GamePause : public Concern {
public:
    enum class Music { PlaysOn, Muted };

    using Concern::Concern;

    /// The holder is usually the panel that asks for the pause. Holding or releasing twice is harmless.
    void Hold(const Object& holder, Music music = Music::PlaysOn);
    void Release(const Object& holder);
    bool paused() const { return !holders_.empty(); }

    /// The time scale while nothing holds the game.
    float speed() const { return birOncekiTimeScale; }
    void SetSpeed(float scale);

private:
    struct Holder {
        const Object* object;
        Music music;
    };

    void Apply();

    std::vector<Holder> holders_;
    float birOncekiTimeScale = 1;
};

}  // namespace hm
