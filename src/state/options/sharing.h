#pragma once

#include "presentation/kit/widgets_fwd.h"
#include "state/concern.h"

namespace hm {

/// Telling others of the game: the share sheet, the rate prompt and the game's pages. Their addresses are set in
/// assets/links.json, and a button whose address is not set is left out.
class Sharing : public Concern {
public:
    using Concern::Concern;

    /// Asks the player for a rating, with the rest of the interface hidden meanwhile. Without an address to rate the
    /// game at, it does nothing.
    void ShowRatePopup();

private:
    void Build() override;
    void BuildRatePopup();
    void Open(const std::string& address);
    void CloseRatePopup();

    kit::DialogWidget* pnlShare = nullptr;
    kit::DialogWidget* pnlRate = nullptr;
    std::string rateAddress_;
};

}  // namespace hm
