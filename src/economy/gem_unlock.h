#pragma once

#include <string>

#include "platform/scene/actions.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "presentation/kit/widgets_fwd.h"

namespace hm {

class GameManager;

/// Something that is unlocked once for gems, and the names of the two windows that sell it.
struct GemUnlockOffer {
    ui::Text title;
    ui::Sprite icon;
    int gems = 0;

    std::string panelName;
    Action buy;
    Action decline;

    std::string promptName;
    Action goToShop;
    Action closePrompt;
};

/// The window that asks whether to unlock something for gems, and the prompt that takes its place and points to the
/// shop when there are too few. Its owner registers the offer's four actions and calls the operations below from them.
class GemUnlock {
public:
    GemUnlock(GameManager& manager, const GemUnlockOffer& offer);

    /// The room beside the icon, for the owner to say what is being bought.
    Object& description() const { return *description_; }

    void Ask();
    void Decline();
    /// Closes the question. Pays if the gems suffice, and otherwise shows the prompt and returns false.
    [[nodiscard]] bool TryPay();
    void GoToShop();
    void ClosePrompt();

private:
    GameManager& gm;
    int gems_;
    ui::Widget* question_ = nullptr;
    ui::Widget* prompt_ = nullptr;
    Object* description_ = nullptr;
};

}  // namespace hm
