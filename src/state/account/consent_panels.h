#pragma once

#include "presentation/kit/widgets_fwd.h"

namespace hm {

class Object;

/// The window that greets a new player, and the one in which the kind of advertising is chosen.
struct ConsentPanels {
    kit::WindowWidget* pnlWelcome = nullptr;
    kit::WindowWidget* pnlPrivacyConfiguration = nullptr;
    ui::Toggle* togglePersonalizedAds = nullptr;
    ui::Toggle* toggleRandomAds = nullptr;
};

ConsentPanels BuildConsentPanels(Object& canvas);

}  // namespace hm
