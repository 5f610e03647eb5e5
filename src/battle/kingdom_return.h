#pragma once

#include "state/concern.h"

namespace hm {

/// Puts everything back after a battle.
class KingdomReturn : public Concern {
public:
    using Concern::Concern;

    /// Leaves the result panel. Without a result it does nothing.
    void DonKoye();

private:
    void Build() override { actions().Register("DonKoye", this, &KingdomReturn::DonKoye); }
    void RestoreField();
    void RestoreScreen();
    /// Opens the offer or the rate prompt that has waited for the battle's end.
    void OpenWaitingPrompt();
};

}  // namespace hm
