#pragma once

#include <initializer_list>

#include "platform/scene/object.h"

namespace hm {

/// Lets loot appear in stages. Each part is a hidden object of the caller's making, and may be left empty.
class Loot_Drop_FX : public Component {
public:
    Handle<Object> ground_Glow_Group, loot_Glow_Group, loot_Rings_Group, loot_Object;
    Handle<Object> lootStartFX, lootBaseFX, lootObjectFX;

    Routine LootDrop() {
        for (const auto* part : {&ground_Glow_Group, &loot_Glow_Group, &loot_Rings_Group, &loot_Object}) Show(*part);
        co_await Wait(0.1);
        Show(lootStartFX);
        co_await Wait(0.2);
        Show(lootBaseFX);
        co_await Wait(1);
        Show(lootObjectFX);
    }

private:
    static void Show(const Handle<Object>& part) {
        if (part) part->SetActive(true);
    }
};

}  // namespace hm
