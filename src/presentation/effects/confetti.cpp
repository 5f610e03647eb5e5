/*
 * Draws falling paper without keeping any state but the moment it was shown. Draw works out each
 * scrap's place, size and colour from its age and a fresh run of random numbers.
 */
#include "presentation/effects/confetti.h"

#include <cmath>

#include "platform/core/random.h"
#include "platform/ui/painter.h"
#include "presentation/kit/theme.h"

namespace hm {
namespace {

constexpr int kScrapCount = 140;
constexpr float kLatestStart = 3;
constexpr Color kPaper[] = {kit::kGold, kit::kGold, kit::kRed, kit::kBlue, kit::kGreen, kit::kPurple, kit::kCream};

}  // namespace

void Confetti::Awake() {
    coversScreen = true;
    blocksPointer = false;
}

void Confetti::Draw(ui::Painter& painter) const {
    const ui::Rect area = painter.rect();
    const auto age = static_cast<float>(time().realNow - shownAt_);
    // Each frame draws the same numbers, so that no scrap needs to be stored.
    Random random;
    // A scrap starts within 3 seconds and falls 0.3 to 0.55 of the height a second, so the last is
    // gone after at most 3 + 1 / 0.3 = 6.3 seconds.
    for (int scrap = 0; scrap < kScrapCount; ++scrap) {
        const float flight = age - random.Range(0.f, kLatestStart);
        const float fallen = flight * random.Range(0.3f, 0.55f);
        const float flutter = flight * random.Range(5.f, 11.f);
        const float across = random.Range(0.f, 1.f) + 0.015f * std::sin(flutter / 2);
        const float size = random.Range(3.f, 5.f);
        const Color color = random.Pick(kPaper);
        // Skips only after all the draws for this scrap; an earlier exit would shift the numbers
        // of the scraps after it.
        if (fallen < 0 || fallen > 1) continue;
        const Vec2 centre = area.min + area.size() * Vec2(across, 1 - fallen);
        const Vec2 half =
            size * Vec2(0.15f + 0.7f * std::abs(std::cos(flutter)), 0.5f + 0.6f * std::abs(std::sin(flutter)));
        painter.DrawBox({centre - half, centre + half}, color);
    }
}

}  // namespace hm
