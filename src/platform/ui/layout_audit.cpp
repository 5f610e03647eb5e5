#include <fmt/core.h>

#include <algorithm>

#include "platform/content/asset_files.h"
#include "platform/core/screen.h"
#include "platform/platform.h"
#include "platform/scene/scene.h"
#include "platform/ui/arrangement.h"
#include "platform/ui/inspection.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_view.h"

namespace hm::ui {
namespace {

/// A label that stays where it is, and the pixels that its letters take.
struct Lettering {
    size_t index;
    Rect pixels;
};

/// "parent/name", which is enough to find a widget in the code.
std::string PathOf(const Placed& placed) {
    const Object& object = placed.widget->object();
    return object.parent()->name + "/" + object.name;
}

void AuditOverlaps(const std::vector<Placed>& arranged, const std::vector<Lettering>& texts,
                   std::vector<std::string>& faults) {
    for (auto back = texts.begin(); back != texts.end(); ++back) {
        for (auto front = back + 1; front != texts.end(); ++front) {
            const Rect shared = back->pixels.Intersect(front->pixels);
            if (shared.empty()) continue;
            // A text under a window or a card is hidden, not overlapped.
            const bool hidden = std::any_of(arranged.begin() + back->index + 1, arranged.end(),
                                            [&](const Placed& cover) { return cover.Catches(shared.centre()); });
            if (hidden) continue;
            faults.push_back(
                fmt::format("{} overlaps {}", PathOf(arranged[front->index]), PathOf(arranged[back->index])));
        }
    }
}

bool LeavesScreen(const Placed& placed, const Screen& screen) {
    const Rect pixels = placed.frame.ScreenRect().Inset(Vec2(1));
    const Rect whole{{}, screen.size()};
    return !whole.Contains(pixels.min) || !whole.Contains(pixels.max);
}

}  // namespace

std::vector<std::string> AuditLayout(Scene& scene) {
    const std::vector<Placed> arranged = Arrange(scene);
    std::vector<std::string> faults;
    std::vector<Lettering> texts;
    for (size_t index = 0; index < arranged.size(); ++index) {
        const Placed& placed = arranged[index];
        const auto report = [&](std::string_view fault) {
            faults.push_back(PathOf(placed) + " " + std::string(fault));
        };
        if (const auto* label = dynamic_cast<const Label*>(placed.widget)) {
            const text::Layout& layout = label->LayOut(placed.frame.size);
            if (layout.missesGlyphs) report(fmt::format("misses a glyph in \"{}\"", label->text()));
            if (layout.overflows) report(fmt::format("overflows with \"{}\"", label->text()));
            if (!placed.inWorld && placed.blocksPointer && placed.tint.a > 0) {
                texts.push_back({index, LetterRect(placed)});
            }
        }
        const auto* image = dynamic_cast<const Image*>(placed.widget);
        if (image && !image->sprite.empty() && !image->sprite.isModel &&
            scene.platform().assets.Locate(image->sprite.IconPath()).empty()) {
            report("shows the unknown icon " + image->sprite.id);
        }
        const auto* control = dynamic_cast<const Control*>(placed.widget);
        if (control && control->TakesPress() && !placed.inWorld && LeavesScreen(placed, scene.platform().screen) &&
            !FindUpwards<ScrollView>(control->object().parent())) {
            report("leaves the screen");
        }
    }
    AuditOverlaps(arranged, texts, faults);
    return faults;
}

}  // namespace hm::ui
