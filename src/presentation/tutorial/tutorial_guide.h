#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/geometry.h"
#include "presentation/kit/widgets_fwd.h"

namespace hm {

class XTweenColor;

/// What the player sees of a tutorial step: the overlay, the lifted and pulsing control, a pointer at it and the
/// steward's words beside it. Hiding its object hides all of it.
class TutorialGuide : public Component {
public:
    /// Lifts the control over the overlay, in place of any other, and shows that text.
    void SetupTutorialMode(ui::Widget& ogretilecekEleman, const std::string& textKey);
    /// Puts the control back. The overlay stays.
    void CleanupTutorialMode();
    /// Stops the pulse and whitens the control, which stays lifted.
    void KaldirTweenEfektini();
    /// Hides the words and the pointer; the control stays lifted.
    void KapaSuankiEgitimAciklamasini();

    /// The lifted control, or null.
    ui::Widget* focus() const { return focus_.get(); }

private:
    void Awake() override;
    void LateUpdate() override;
    /// Measures how wide and tall the words make each shape of the speech; a shape that would shrink them is left
    /// out.
    void MeasureShapes();
    /// Moves the speech to where it hides the least: when it is set up or the control moves, or when more has come
    /// under it.
    void PlaceSpeech(bool settled);
    /// Gives the speech one of its shapes, at that size in canvas units.
    void Shape(int shape, Vec2 size);
    /// A side of the control, a shift along it as a share of its length, and the pointer's size as a share of its
    /// full size.
    struct PointerPlace {
        int side = 0;
        float shift = 0;
        float size = 1;
    };
    /// What the pointer had better not cover: the texts, title ribbons, gauges and other controls on the screen, and
    /// the icons of those controls, and less so the cards.
    struct Obstacle {
        ui::Rect rect;
        /// Words count as other texts do, but are kept clear of all along the pointer's bob.
        enum class Kind { Control, Words, Text, Card } kind = Kind::Control;
    };
    std::vector<Obstacle> PointerObstacles() const;
    /// How much a pointer at that place covers, counting for more when it is smaller; the most when it would leave
    /// the screen.
    float PointerCover(const std::vector<Obstacle>& obstacles, const ui::Rect& control, PointerPlace place) const;
    /// Where around the control the pointer covers the least.
    PointerPlace ChoosePointerPlace(const std::vector<Obstacle>& obstacles, const ui::Rect& control) const;

    ui::Widget* description_ = nullptr;
    ui::Widget* speech_ = nullptr;
    ui::Image* steward_ = nullptr;
    ui::Label* words_ = nullptr;
    ui::Image* pointer_ = nullptr;
    Handle<ui::Widget> focus_;
    /// The controls of this step and of the two before, whose results the player may still be reading.
    std::array<Handle<ui::Widget>, 3> taught_;
    Handle<XTweenColor> xTweenColor;
    int restingOrder_ = 0;
    ui::Rect pointedAt_;
    PointerPlace pointerPlace_;
    /// For each shape of the speech, its size for the words of this step, or 0 when they do not fit it.
    std::vector<Vec2> sizes_;
    int shape_ = 0;
    double reviewAt_ = 0;
    /// The least that the speech has hidden where it stands.
    float placedCost_ = 0;
};

}  // namespace hm
