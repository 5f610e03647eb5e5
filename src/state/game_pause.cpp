/*
 * Works out the time scale and the music anew from the holders and the speed after each change.
 */
#include "state/game_pause.h"

#include <algorithm>

#include "platform/scene/scene.h"
#include "state/game_sounds.h"

namespace hm {

void GamePause::Hold(const Object& holder, Music music) {
    // A second hold keeps the music choice of the first.
    if (std::ranges::count(holders_, &holder, &Holder::object) == 0) holders_.push_back({&holder, music});
    Apply();
}

void GamePause::Release(const Object& holder) {
    std::erase_if(holders_, [&holder](const Holder& each) { return each.object == &holder; });
    Apply();
}

void GamePause::SetSpeed(float scale) {
    // During a pause this is only remembered.
    birOncekiTimeScale = scale;
    Apply();
}

void GamePause::Apply() {
    scene().SetTimeScale(paused() ? 0 : birOncekiTimeScale);
    // One muting holder is enough.
    gm.sounds->ApplyMusicVolume(std::ranges::count(holders_, Music::Muted, &Holder::music) > 0 ? 0 : 1);
}

}  // namespace hm
