#include <fmt/core.h>

#include <algorithm>

#include "platform/content/asset_files.h"
#include "platform/core/screen.h"
#include "platform/platform.h"
#include "platform/scene/scene.h"
#include "platform/ui/arrangement.h"
#include "platform/ui/image.h"
#include "platform/ui/inspection.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_view.h"

namespace hm::ui {
namespace {

/// A label that stays where it is, and the pixels that its letters take.
struct Lettering {
    size_t index;
    Rect pixels;
    /// Texts that let the pointer through, such as notices, are only checked against windows.
    bool blocksPointer;
};

/// "parent/name", which is enough to find a widget in the code.
std::string PathOf(const Placed& placed) {
    const Object& object = placed.widget->object();
    return object.parent()->name + "/" + object.name;
}

/// Whether something that stops the pointer lies in front of the widget at that index, over that pixel.
bool HiddenAfter(const std::vector<Placed>& arranged, size_t index, Vec2 pixel) {
    return std::any_of(arranged.begin() + index + 1, arranged.end(),
                       [pixel](const Placed& cover) { return cover.Catches(pixel); });
}

/// Whether the front text was already up when the window of the back text opened, so that the window should have
/// come in front of it.
bool OlderThanWindow(const Placed& front, const Placed& back) {
    const auto* window = FindUpwards<Panel>(&back.widget->object());
    if (!window || front.widget->object().IsWithin(window->object())) return false;
    return static_cast<const Label*>(front.widget)->shownAt() < window->openedAt();
}

void AuditOverlaps(const std::vector<Placed>& arranged, const std::vector<Lettering>& texts,
                   std::vector<std::string>& faults) {
    for (auto back = texts.begin(); back != texts.end(); ++back) {
        for (auto front = back + 1; front != texts.end(); ++front) {
            const Rect shared = back->pixels.Intersect(front->pixels);
            if (shared.empty()) continue;
            const Placed& frontText = arranged[front->index];
            const Placed& backText = arranged[back->index];
            // A text under a window or a card is hidden, not overlapped; but one that was up before a window opened
            // should not be in front of it.
            if (back->blocksPointer && front->blocksPointer && !HiddenAfter(arranged, back->index, shared.centre())) {
                faults.push_back(fmt::format("{} overlaps {}", PathOf(frontText), PathOf(backText)));
            } else if (OlderThanWindow(frontText, backText) && !HiddenAfter(arranged, front->index, shared.centre())) {
                faults.push_back(fmt::format("{} stays in front of {}, whose window opened after it", PathOf(frontText),
                                             PathOf(backText)));
            }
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
            if (!placed.inWorld && placed.tint.a > 0) {
                texts.push_back({index, LetterRect(placed), placed.blocksPointer});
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
