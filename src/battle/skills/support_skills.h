#pragma once

#include "state/concern.h"

namespace hm {

class SkillBar;

/// The skills that work through the player's own units. Those that strengthen or heal are cast, and paid for, also
/// when there is nobody to affect.
class SupportSkills : public Concern {
public:
    using Concern::Concern;

private:
    void Build() override;
    SkillBar& bar() const;

    void KullanArcherBuff();
    void KullanMeleeHeroSkill();
    void KullanHealSkill();
    void KullanSwordsmanSpecialSkill();

    Routine SesCikarMeleeHeroSkill();
};

}  // namespace hm
