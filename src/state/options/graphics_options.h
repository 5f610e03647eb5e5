#pragma once

#include "presentation/kit/widgets_fwd.h"
#include "state/concern.h"

namespace hm {

/// The quality level and the resolution factor. Each has six steps, which share their names.
class GraphicsOptions : public Concern {
public:
    using Concern::Concern;

private:
    struct Stepper {
        ui::Button* decrease = nullptr;
        ui::Button* increase = nullptr;
    };

    void Build() override;
    Stepper BuildStepper(float y, const std::string& setting, const std::string& actionStem,
                         int (GraphicsOptions::*step)() const);

    int QualityStep() const { return saves.Get(keys::QualityLevel); }
    int ResolutionStep() const;
    void ChangeQuality(int by);
    void ChangeResolution(int by);
    void Reset();
    void Apply();

    Stepper quality_;
    Stepper resolution_;
};

}  // namespace hm
