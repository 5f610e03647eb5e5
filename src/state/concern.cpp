/*
 * Gives each concern its manager and its access to the saved state at construction, and looks up
 * actions, random numbers and texts afresh on each call.
 */
#include "state/concern.h"

#include "platform/platform.h"
#include "platform/scene/scene.h"
#include "state/language/zet_localization.h"

namespace hm {

Concern::Concern(GameManager& manager) : gm(manager), saves(manager.platform().preferences) {}

Actions& Concern::actions() const {
    return scene().actions();
}

Random& Concern::random() const {
    return platform().random;
}

std::string Concern::Localized(std::string_view key) const {
    return scene().System<ZetLocalization>().Get(key);
}

}  // namespace hm
