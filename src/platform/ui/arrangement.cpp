/*
 * Flattens a scene's canvases into one list of widgets from back to front, each with the frame,
 * clip, tint and flags that it inherits. `Arrange` starts a walk at each visible canvas, and
 * `Collect` hands the inherited state down the tree. Hit testing reads the finished list from its
 * end, so what lies in front also catches the pointer first.
 */
#include "platform/ui/arrangement.h"

#include <algorithm>

#include "platform/core/screen.h"
#include "platform/platform.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_system.h"

namespace hm::ui {
namespace {

/// The share of a line's height, above and below, in which two texts may meet without their letters touching.
constexpr float kLineSlack = 0.15f;

float ScaleOf(const Affine& map) {
    return std::max(glm::length(map.xAxis), glm::length(map.yAxis));
}

Placed PlaceWidget(Widget& widget, const Placed& parent, Flourishes flourishes) {
    Placed placed = parent;
    placed.widget = &widget;
    placed.frame = widget.FrameIn(parent.frame);
    // Dividing by the parent's scale cancels any flourish already in its frame, and the widget's
    // own is added only afterwards. A parent at 1.9 and a child at 3.8 double `restingScale`,
    // whether or not the parent is sunk.
    const float parentScale = ScaleOf(parent.frame.toScreen);
    if (parentScale > 0) placed.restingScale *= ScaleOf(placed.frame.toScreen) / parentScale;
    if (flourishes == Flourishes::With) placed.frame.toScreen = placed.frame.toScreen * widget.Flourish();
    placed.tint *= widget.tint * Color(1, 1, 1, widget.alpha);
    // `keepsColour` shakes off greying from above, but not the widget's own.
    placed.greyed = (placed.greyed && !widget.keepsColour) || widget.LooksGreyed();
    placed.blocksPointer &= widget.blocksPointer;
    // 0 means that the parent's order holds.
    if (widget.sortingOrder != 0) placed.sortingOrder = widget.sortingOrder;
    return placed;
}

/// Appends the widgets of `object` and of its shown descendants.
void Collect(const Object& object, Placed inherited, Flourishes flourishes, std::vector<Placed>& all) {
    // `inherited` is a copy, so changes reach the descendants but not the siblings. A disabled
    // widget is left out of the list, yet its children still inherit its frame and tint.
    if (Widget* widget = object.Get<Widget>()) {
        inherited = PlaceWidget(*widget, inherited, flourishes);
        if (widget->enabled()) all.push_back(inherited);
        // Narrowed after the widget itself was added, so that the window limits only its children.
        if (widget->clipsChildren) {
            const Rect window = inherited.frame.rect().Inset(Vec2(widget->clipMargin));
            inherited.clip = inherited.clip.Intersect(inherited.frame.toScreen.Bounds(window));
        }
    } else {
        inherited.frame = GroupFrame(object, inherited.frame);
    }
    for (const Object* child : object.children()) {
        if (child->activeSelf()) Collect(*child, inherited, flourishes, all);
    }
}

}  // namespace

std::vector<Placed> Arrange(Scene& scene, Flourishes flourishes) {
    struct Root {
        const Canvas* canvas;
        float depth;
    };
    std::vector<Root> roots;
    for (const Handle<Canvas>& canvas : scene.System<UiSystem>().canvases()) {
        if (!canvas || !canvas->running()) continue;
        if (const float depth = canvas->Depth(); depth >= 0) roots.push_back({canvas.get(), depth});
    }
    // The farthest canvas comes first, and those on the screen, at depth 0, come last and lie on
    // top. Equal depths keep the order of `canvases()`.
    std::ranges::stable_sort(roots, std::greater(), &Root::depth);

    std::vector<Placed> all;
    const Rect screen{{}, scene.platform().screen.size()};
    for (const Root& root : roots) {
        Collect(root.canvas->object(), {.clip = screen, .inWorld = root.depth > 0}, flourishes, all);
    }
    // Sorts across all canvases; being stable, it leaves parents behind their children where the
    // orders are equal.
    if (!std::ranges::is_sorted(all, {}, &Placed::sortingOrder)) {
        std::ranges::stable_sort(all, {}, &Placed::sortingOrder);
    }
    return all;
}

// Layout coordinates have y up, so the block's lower edge is its top less its height. At size 20
// the slack takes 3 units off above and below.
Rect LetterRect(const Placed& placed) {
    const auto* label = dynamic_cast<const Label*>(placed.widget);
    if (!label) return {};
    const text::Layout& layout = label->LayOut(placed.frame.size);
    const Rect block{{layout.left, layout.top - layout.height}, {layout.left + layout.width, layout.top}};
    return placed.frame.toScreen.Bounds(block.Inset({0.5f, layout.size * kLineSlack})).Intersect(placed.clip);
}

Widget* HitTest(const std::vector<Placed>& arranged, Vec2 pixel) {
    const auto hit =
        std::find_if(arranged.rbegin(), arranged.rend(), [pixel](const Placed& each) { return each.Catches(pixel); });
    return hit == arranged.rend() ? nullptr : hit->widget;
}

// Starts at the widget's own object and climbs past controls that decline presses, so a label
// inside a button leads to the button.
Control* ControlOf(const Widget& hit) {
    return FindUpwards<Control>(&hit.object(), [](const Control& control) { return control.TakesPress(); });
}

}  // namespace hm::ui
