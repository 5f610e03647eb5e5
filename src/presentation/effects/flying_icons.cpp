/*
 * Flies small icons from a pixel to a counter or another widget. The public launchers start
 * routines and return at once; each routine creates its own image, moves it with FlyTo and
 * destroys it at the end. Coins share one flag, AltinSesiCiksinMi, which thins out their sounds.
 */
#include "presentation/effects/flying_icons.h"

#include <algorithm>

#include "platform/core/screen.h"
#include "platform/platform.h"
#include "platform/scene/camera.h"
#include "platform/scene/scene.h"
#include "presentation/announcement_layer.h"
#include "presentation/hud.h"
#include "presentation/kit/kit.h"
#include "state/game_sounds.h"

namespace hm {
namespace {

struct IconKind {
    const char* objectName;
    const char* sprite;
    const char* sound;
    // A pointer to the member, so that this constant table can name a label that the HUD builds
    // later.
    ui::Label* TopBar::*counter;
};

/// In the order of FlyingIcon.
constexpr IconKind kKinds[] = {
    {"CoinMovement", "gold", "coin_arrive", &TopBar::txtToplamAltinKoy},
    {"GemImageHareket", "gem", "gem", &TopBar::txtToplamGem},
    {"HpPotionMovement", "potion_health", "health_potion", &TopBar::txtToplamCanIksiriMiktari},
    {"MpPotionMovement", "potion_mana", "mana_potion", &TopBar::txtToplamManaIksiriMiktari},
};

/// In starting distances a second, so that every flight takes the same time.
constexpr float kSpeed = 1.5f;
// Caps the speed at 1.5 * 1000 = 1500 a second, so only flights longer than this take more time.
constexpr float kLongestDistance = 1000;
constexpr float kIconSize = 32;

const IconKind& KindOf(FlyingIcon icon) {
    return kKinds[static_cast<int>(icon)];
}

}  // namespace

// Relies on the make-up of a counter: the label's parent also holds a child named "icon", and that
// is where the flight ends.
const ui::Widget& FlyingIcons::CounterOf(FlyingIcon icon) const {
    const Object& pill = *(gm.hud->topBar.*KindOf(icon).counter)->object().parent();
    return *pill.Find("icon")->Get<ui::Widget>();
}

ui::Image& FlyingIcons::Create(FlyingIcon icon, Vec2 pixel) {
    const IconKind& kind = KindOf(icon);
    auto& image = kit::Icon(gm.hud->interfaceV(), kind.objectName, kit::At(0, 0, kIconSize, kIconSize), kind.sprite);
    image.object().Add<AnnouncementLayer>();
    image.blocksPointer = false;
    // PositionAt is asked of the image itself, so the image has to exist before it can be placed.
    image.object().localPosition = image.PositionAt(pixel);
    return image;
}

Routine FlyingIcons::FlyTo(ui::Image& icon, const ui::Widget& target, float speed) {
    Vec3& position = icon.object().localPosition;
    Vec3 goal = icon.PositionAt(target.ScreenRect().centre());
    // Measured once, at the start, to keep the speed steady. From 600 away the icon moves at 900 a
    // second and arrives in about 0.67 seconds. The floor of kIconSize below keeps a very short
    // flight from crawling.
    const float hizKatsayisi = std::min(glm::distance(position, goal), kLongestDistance);
    while (glm::distance(position, goal) > 1) {
        co_await NextFrame();
        // Read again each frame, so the icon still arrives when its target moves. The target must
        // therefore outlive the flight.
        goal = icon.PositionAt(target.ScreenRect().centre());
        position = MoveTowards(position, goal, time().delta * speed * std::max(hizKatsayisi, kIconSize));
    }
}

Routine FlyingIcons::FlyToCounter(FlyingIcon icon, Vec2 pixel) {
    ui::Image& image = Create(icon, pixel);
    co_await FlyTo(image, CounterOf(icon), kSpeed);
    image.object().Destroy();
    if (icon == FlyingIcon::Coin) {
        // A coin that lands in the half second after another one's sound ends its flight silently.
        if (!AltinSesiCiksinMi) co_return;
        StartRoutine(KapaAltinSesiniEnum());
    }
    gm.sounds->Play(KindOf(icon).sound);
}

Routine FlyingIcons::KapaAltinSesiniEnum() {
    AltinSesiCiksinMi = false;
    co_await Wait(0.5);
    AltinSesiCiksinMi = true;
}

Routine FlyingIcons::Burst(FlyingIcon icon, Vec2 pixel, int count, float interval) {
    for (int sent = 0; sent < count; ++sent) {
        Launch(icon, pixel);
        co_await Wait(interval);
    }
}

// The gem pauses its journey at the track, where `onArrival` decides: true sends the same image on
// to the gem counter, false ends it there. `onArrival` must hold a function, since calling an
// empty one throws.
Routine FlyingIcons::FlyVictoryGem(const ui::Widget& imgGemDestination, std::function<bool()> onArrival) {
    ui::Image& gem = Create(FlyingIcon::Gem, platform().screen.size() / 2.f);
    co_await FlyTo(gem, imgGemDestination, kSpeed);
    if (onArrival()) co_await FlyTo(gem, CounterOf(FlyingIcon::Gem), kSpeed);
    gem.object().Destroy();
}

void FlyingIcons::Launch(FlyingIcon icon, Vec2 pixel) {
    StartRoutine(FlyToCounter(icon, pixel));
}

void FlyingIcons::LaunchFromWorld(FlyingIcon icon, Vec3 point) {
    // A point outside the view starts its icon at the nearest edge of the screen.
    Launch(icon, glm::clamp(Vec2(scene().camera->WorldToScreenPoint(point)), Vec2(0), platform().screen.size()));
}

void FlyingIcons::LaunchBurst(FlyingIcon icon, Vec2 pixel, int count, float interval) {
    StartRoutine(Burst(icon, pixel, count, interval));
}

void FlyingIcons::OlusturCoinsDonKoye(int coinMiktari) {
    const Vec2 belowTheMiddle = ui::FrameOf(gm.hud->interfaceV()).toScreen.Apply({0, -96});
    LaunchBurst(FlyingIcon::Coin, belowTheMiddle, coinMiktari, 0.05f);
}

void FlyingIcons::OlusturGemsDisenchant(int gemMiktari, const ui::Widget& btnDisenchant) {
    LaunchBurst(FlyingIcon::Gem, btnDisenchant.ScreenRect().centre(), gemMiktari, 0.1f);
}

void FlyingIcons::LaunchVictoryGem(const ui::Widget& imgGemDestination, std::function<bool()> onArrival) {
    StartRoutine(FlyVictoryGem(imgGemDestination, std::move(onArrival)));
}

}  // namespace hm
