/*
 * Stacks short notices above one another and lets them fade. Show decides whether a notice gets
 * through, builds its plaque and appends it to `floating_`; Update then ages, moves and removes
 * the entries each frame. The order of `floating_` sets the height of each text.
 */
#include "presentation/floating_texts.h"

#include <fmt/core.h>

#include <algorithm>

#include "presentation/announcement_layer.h"
#include "presentation/hud.h"
#include "presentation/kit/kit.h"
#include "state/game_sounds.h"

namespace hm {
namespace {

constexpr float kLifetime = 2.3f;
constexpr float kFadeSeconds = 0.35f;
constexpr float kLineHeight = 32;
/// Where the newest text comes to rest; older ones make room above it.
constexpr float kRestingHeight = 24;
constexpr float kRiseRate = 14;
constexpr float kIconSize = 28;
constexpr Vec2 kLargestText{520, 30};

}  // namespace

int FloatingTexts::uyariTextSayisi() const {
    return static_cast<int>(std::ranges::count_if(floating_, [](const Floating& text) { return text.kind.counted; }));
}

void FloatingTexts::Show(Notice notice, int number) {
    const NoticeInfo& info = InfoOf(notice);
    // A gate of 0 lets the notice through only while no counted text is up, a gate of 2 while
    // there are at most two.
    if (uyariTextSayisi() > info.kind.gate) return;

    // Every pattern gets the same three arguments and may leave some out, which fmt allows.
    const std::string text =
        fmt::format(fmt::runtime(info.pattern), number, Localized(info.textKey), Localized("Bonus"));
    auto& plaque = kit::Plaque(gm.hud->interfaceV(), "notice", kit::At(0, 0, 0, kLineHeight - 2));
    plaque.object().Add<AnnouncementLayer>();
    plaque.blocksPointer = false;
    auto& label = kit::Number(plaque, std::string(info.objectName), kit::Fill(kIconSize + 8, 0, 10, 0), text)
                      .Sized(17)
                      .Colored(info.kind.refusal ? Rgb(0xFFB09C) : kit::kGold);
    // The label's width is known only once it is laid out, so the plaque starts with none and is
    // widened here.
    plaque.size.x = label.LayOut(kLargestText).width + kIconSize + 26;
    kit::Icon(plaque, "icon", kit::At(kit::kLeft, kIconSize / 2 + 5, 0, kIconSize, kIconSize), info.icon);

    floating_.push_back({plaque.object(), info.kind});
    if (!info.kind.sound.empty()) gm.sounds->Play(info.kind.sound);
}

void FloatingTexts::Update() {
    float height = kRestingHeight;
    // From newest to oldest, the resting heights are 24, 56, 88 and so on.
    for (auto text = floating_.rbegin(); text != floating_.rend(); ++text, height += kLineHeight) {
        text->age += text->kind.realTime ? time().realDelta : time().delta;
        Object& object = *text->object;
        // Sliding runs on real time even for texts that age in game time, so the stack still
        // settles during a pause.
        object.localPosition.y = Lerp(object.localPosition.y, height, time().realDelta * kRiseRate);
        // Opaque until 2.3 - 0.35 = 1.95 seconds, then half faded at 2.125.
        object.Get<ui::Widget>()->alpha = std::clamp((kLifetime - text->age) / kFadeSeconds, 0.f, 1.f);
        if (text->age >= kLifetime) object.Destroy();
    }
    // Erased after the loop, since erasing within it would upset the iterators.
    std::erase_if(floating_, [](const Floating& text) { return !text.object; });
}

}  // namespace hm
