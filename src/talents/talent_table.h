#pragma once

#include <span>
#include <string>
#include <string_view>

#include "state/save/keys.h"

namespace hm {

enum class TalentTree { Melee, Ranged, Economy, Castle };

/// One of the 37 talents. What a level does is up to the rules that read its key.
struct Talent {
    static constexpr int kRoot = -1;

    Key<int> level;
    /// Its actions are "Upgrade…" and "Open…TalentAciklama".
    std::string_view upgradeStem;
    std::string_view popupStem;
    /// The index of the talent that must stand at its cap first.
    int prerequisite;
    int percentPerLevel;
    /// Its texts are "TalentOf…" for the subject, and "Talent…" and "Talent…Info" for the effect.
    std::string_view subject;
    std::string_view effect;
    TalentTree tree;
    float column;
    int row;

    /// The name of its key.
    const std::string& name() const;
    int cap() const;
    /// Null for the root of a tree.
    const Talent* needs() const;
};

/// Every talent comes after the one that it needs.
std::span<const Talent> AllTalents();

}  // namespace hm
