#pragma once

#include <string>
#include <string_view>

#include "platform/scene/actions.h"
#include "platform/scene/object.h"
#include "state/game_manager.h"
#include "state/save/saves.h"

namespace hm {

class Random;

/// One part of the game's rules, owned by the GameManager and living as long as the game scene. Its object is never
/// hidden, so its routines always run to their end.
///
/// Any concern may read any saved key through `saves`; only a key's owner writes it, through a `Saved` field.
class Concern : public Component {
public:
    explicit Concern(GameManager& manager);

protected:
    friend class GameManager;

    /// Builds the concern's widgets and scene objects and registers its actions. Every concern exists by now, but
    /// only the earlier ones are built.
    virtual void Build() {}
    /// Brings the scene into line with the saved state. Every concern is built by now.
    virtual void Yukle() {}

    Actions& actions() const;
    Random& random() const;
    /// The text of a key in the current language.
    std::string Localized(std::string_view key) const;

    GameManager& gm;
    const Saves saves;
};

}  // namespace hm
