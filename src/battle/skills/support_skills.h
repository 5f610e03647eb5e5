#pragma once

#include "state/concern.h"

namespace hm {

class FriendlySwordsmanManager;
class SkillBar;

/// The skills that work through the player's own units. Those that strengthen or heal are cast, and paid for, also
/// when there is nobody to affect.
class SupportSkills : public Concern {
public:
    using Concern::Concern;

private:
    void Build() override;
    SkillBar& bar() const;
    /// The hero whose blast the skill sets off, while it stands.
    FriendlySwordsmanManager* BlastHero() const;

    void KullanArcherBuff();
    void KullanMeleeHeroSkill();
    void KullanHealSkill();
    void KullanSwordsmanSpecialSkill();

    Routine SesCikarMeleeHeroSkill();
};

}  // namespace hm
