#include "economy/video_screen.h"

#include <fmt/core.h>

#include "heroes/hero_roster.h"
#include "platform/animation/animator.h"
#include "platform/core/random.h"
#include "platform/model/model_view.h"
#include "platform/platform.h"
#include "platform/services/advertising.h"
#include "presentation/kit/kit.h"
#include "presentation/layers.h"
#include "state/save/keys.h"

namespace hm {
namespace {

using kit::At, kit::Loc;

struct Clip {
    std::string model;
    const char* trigger;
    std::string nameKey;
    const char* sloganKey;
    Color backdrop;
};

Clip DrawClip(Random& random) {
    if (random.Range(0, 2) == 0) {
        const int hero = random.Range(0, kHeroCount);
        return {HeroId(hero), "Showcase", HeroNameKey(hero), "VideoHeroSlogan", Rgb(0x3F74D0)};
    }
    const int monster = random.Range(0, keys::MonsterLevel.count);
    return {MonsterId(monster), "Attack_1", fmt::format("Monster_{}", monster), "VideoMonsterSlogan", Rgb(0xC8553A)};
}

}  // namespace

void VideoScreen::Show(Object& canvas, Advertising& advertising) {
    ui::Box& veil = kit::Veil(canvas, "pnlRewardedVideo", Rgb(0x14101E));
    veil.sortingOrder = layer::kFullScreen;
    veil.object().Add<VideoScreen>(advertising);
}

void VideoScreen::Awake() {
    const Clip clip = DrawClip(platform().random);
    Object& actor = object().CreateChild("actor");
    auto& view = actor.Add<ModelView>(clip.model);
    view.pictureOnly = true;
    actor.Add<Animator>().SetTrigger(clip.trigger);

    ui::Image& picture = kit::Icon(object(), "clip", At(0, 0, 760, 420), "kit/stage");
    picture.color = clip.backdrop;
    auto& light = kit::Group(picture, "light", kit::Fill(2));
    light.clipsChildren = true;
    rays_ = &kit::Glow(light, "rays", At(-160, 10, 640, 640), {1, 0.93f, 0.7f, 0.6f});
    star_ = &kit::LiveModel(picture, "star", At(-160, 15, 400, 360));
    star_->view = view;

    kit::Icon(picture, "emblem", At(195, 115, 84, 84), "app");
    kit::Ribbon(picture, "name", At(195, 30, 330, 58), Loc(clip.nameKey));
    kit::Outlined(picture, "slogan", At(195, -55, 290, 100), Loc(clip.sloganKey)).Sized(21);
    kit::CloseButton(picture, "btnCloseRewardedVideo", At(kit::kTopRight, -30, -30, 40, 40), "CloseRewardedVideo");

    progress_ = &kit::ProgressBar(picture, "progress", At(kit::kBottom, 0, 28, 680, 26), kit::kGold);
    kit::Number(*progress_, "txtVideoHint", kit::Fill(24, 2, 24, 2), Loc("VideoHint")).Sized(14);
    kit::Icon(*progress_, "gift", At(kit::kRightEdge, 0, 2, 44, 44), "gift");
    Pose();
}

void VideoScreen::Update() {
    advertising_.Advance(time().realDelta);
    if (!advertising_.playing()) return object().Destroy();
    Pose();
}

void VideoScreen::Pose() {
    const float played = 1 - advertising_.secondsLeft() / Advertising::kClipSeconds;
    progress_->SetValue(played);
    star_->style.yaw = glm::mix(55.f, -25.f, played);
    rays_->object().localRotation = Euler({0, 0, -60 * played});
}

}  // namespace hm
