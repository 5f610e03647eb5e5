/*
 * Puts two steppers and a reset button on the graphics card of the options window and applies the
 * player's choice to the platform. The saved keys hold the choice: a change writes its key and
 * calls Apply, which reads both keys back, sets the platform and greys the buttons at the ends.
 * OptionsManager must have built its panel before Build runs here, because the widgets are placed
 * on panel.graphics.
 */
#include "state/options/graphics_options.h"

#include "platform/core/log.h"
#include "platform/platform.h"
#include "platform/render/graphics_settings.h"
#include "presentation/kit/kit.h"
#include "state/game_sounds.h"
#include "state/options/options_manager.h"

namespace hm {
namespace {

using kit::At, kit::Loc;

constexpr int kLastStep = GraphicsSettings::kHighestQuality;
// One step changes the resolution factor by 0.1.
constexpr float kStepsPerFactor = 10;

}  // namespace

void GraphicsOptions::Build() {
    quality_ = BuildStepper(54, "Quality", "btnQualityLevel", &GraphicsOptions::QualityStep);
    resolution_ = BuildStepper(6, "Resolution", "btnResolution", &GraphicsOptions::ResolutionStep);
    kit::IconTextButton(*gm.options->panel.graphics, "btnResetQualityLevelAndResolution", At(0, -50, 300, 40),
                        "graphics", Loc("ResetGraphics"), "btnResetQualityLevelAndResolution_OnClick", kit::Tone::Wood);

    actions().Register("btnQualityLevelDecrease_OnClick", [this] { ChangeQuality(-1); });
    actions().Register("btnQualityLevelIncrease_OnClick", [this] { ChangeQuality(1); });
    actions().Register("btnResolutionDecrease_OnClick", [this] { ChangeResolution(-1); });
    actions().Register("btnResolutionIncrease_OnClick", [this] { ChangeResolution(1); });
    actions().Register("btnResetQualityLevelAndResolution_OnClick", [this] {
        gm.sounds->OynatButonSesi();
        Reset();
    });

    // Until the mark is set, the standard values are written first, so that Apply finds a choice
    // to read. Later starts keep what the player chose.
    if (!saves.Has(keys::IsQualityAndResolutionSet)) Reset();
    Apply();
}

// The label calls `step` for its text, so it follows the saved value. The action stem is passed
// apart from the setting because the two do not always match: the widget
// btnResolutionLevelDecrease triggers btnResolutionDecrease_OnClick.
GraphicsOptions::Stepper GraphicsOptions::BuildStepper(float y, const std::string& setting,
                                                       const std::string& actionStem,
                                                       int (GraphicsOptions::*step)() const) {
    Object& card = *gm.options->panel.graphics;
    kit::Heading(card, "caption", At(kit::kLeft, 84, y, 136, 40), Loc(setting)).Sized(15).Aligned(kit::Align::Left);
    auto& field = kit::Inset(card, "field", At(76, y, 132, 34));
    kit::Heading(field, "txt" + setting + "LevelValue", kit::Fill(4), [this, step] {
        return Localized(fmt::format("QualityLevel_{}", (this->*step)()));
    }).Sized(15);
    return {&kit::IconButton(card, "btn" + setting + "LevelDecrease", At(-13, y, 38, 38), "minus",
                             actionStem + "Decrease_OnClick"),
            &kit::IconButton(card, "btn" + setting + "LevelIncrease", At(165, y, 38, 38), "plus",
                             actionStem + "Increase_OnClick")};
}

int GraphicsOptions::ResolutionStep() const {
    const float factor = saves.Get(keys::FixedDPIFactor);
    // Rounding comes before the truncation because the factor is a float. A factor three steps
    // above the lowest may come out as 2.9999998, which truncation alone would turn into 2.
    return TruncateToInt(std::nearbyint((factor - GraphicsSettings::kLowestResolution) * kStepsPerFactor));
}

void GraphicsOptions::ChangeQuality(int by) {
    const int level = QualityStep() + by;
    // A step past either end is dropped before anything is saved, so the stored level stays a
    // valid one and no sound is played.
    if (level < 0 || level > kLastStep) return;
    Log::Info("currentQualityLevel: {}", level);
    saves.Set(keys::QualityLevel, level);
    gm.sounds->OynatButonSesi();
    Apply();
}

void GraphicsOptions::ChangeResolution(int by) {
    if (by < 0) Log::Info("currentFixedDPIFactor= {}", saves.Get(keys::FixedDPIFactor));
    const int step = ResolutionStep() + by;
    if (step < 0 || step > kLastStep) return;
    // Computed afresh from the step instead of adding 0.1 to the old factor, so rounding errors do
    // not pile up over many clicks. Step 3 stores the lowest factor plus 0.3, which ResolutionStep
    // reads as 3 again.
    saves.Set(keys::FixedDPIFactor, GraphicsSettings::kLowestResolution + static_cast<float>(step) / kStepsPerFactor);
    gm.sounds->OynatButonSesi();
    Apply();
}

void GraphicsOptions::Reset() {
    const GraphicsSettings standard;
    saves.Set(keys::IsQualityAndResolutionSet, 1);
    saves.Set(keys::QualityLevel, standard.qualityLevel);
    saves.Set(keys::FixedDPIFactor, standard.resolutionFactor);
    Apply();
}

void GraphicsOptions::Apply() {
    platform().graphics = {QualityStep(), saves.Get(keys::FixedDPIFactor)};
    // Both settings run from 0 to kLastStep, so one test serves both: minus is greyed at 0 and
    // plus at kLastStep.
    for (const auto& [stepper, step] : {std::pair(quality_, QualityStep()), {resolution_, ResolutionStep()}}) {
        stepper.decrease->greyed = step == 0;
        stepper.increase->greyed = step == kLastStep;
    }
}

}  // namespace hm
