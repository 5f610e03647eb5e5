#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace hm {

class Concern;
class Accounts;
class AdConsent;
class AlchemyLabManager;
class AreaSkills;
class BattleSpeed;
class BattleStart;
class BattleState;
class CameraMovement;
class CastleScene;
class Chests;
class CloudUpload;
class Courage;
class DailyDeals;
class DailyQuests;
class DayTrack;
class Deployment;
class Elements;
class Equipment;
class FloatingTexts;
class FlyingIcons;
class GamePause;
class GameSounds;
class Garrison;
class Gate;
class Goblin;
class GoldProducers;
class GraphicsOptions;
class Heroes;
class HeroesHall;
class Hud;
class Inventory;
class ItemDetails;
class KingdomReturn;
class LanguageChoice;
class Mana;
class MonsterHunt;
class OptionsManager;
class Outcome;
class PlayerLevel;
class Potions;
class Production;
class QuestManager;
class Reminders;
class RewardedVideos;
class SaveCycle;
class Sharing;
class Shop;
class SiegeUpgrades;
class SpecialOffers;
class Stances;
class SupportSkills;
class TalentManager;
class TalentScreen;
class TroopsManager;
class TutorialSystemManager;
class Villagers;
class Wall;
class WallUnits;
class Wallet;
class Waves;

/// The game scene's owner. It makes one object for each concern and starts them in order; the rules live in those.
///
/// Making it runs every concern's `Build`. When the scene starts it runs every `Yukle`, and then each concern's own
/// `Start` follows. All three go in the order below. None of the pointers is null while the scene lives.
class GameManager : public Component {
public:
    // Interface and sound, which the rest builds on
    Hud* hud = nullptr;
    GameSounds* sounds = nullptr;
    GamePause* pause = nullptr;
    FloatingTexts* texts = nullptr;
    FlyingIcons* flyingIcons = nullptr;
    CameraMovement* cameraMovement = nullptr;
    Villagers* villagers = nullptr;

    // Progress and settings
    Wallet* wallet = nullptr;
    PlayerLevel* playerLevel = nullptr;
    SaveCycle* saveCycle = nullptr;
    OptionsManager* options = nullptr;
    GraphicsOptions* graphics = nullptr;
    LanguageChoice* languages = nullptr;
    Sharing* sharing = nullptr;
    Accounts* accounts = nullptr;
    CloudUpload* cloudUpload = nullptr;
    AdConsent* adConsent = nullptr;

    // Battle
    BattleState* battle = nullptr;
    BattleStart* battleStart = nullptr;
    Waves* waves = nullptr;
    Outcome* outcome = nullptr;
    BattleSpeed* battleSpeed = nullptr;
    KingdomReturn* kingdomReturn = nullptr;
    DayTrack* dayTrack = nullptr;
    MonsterHunt* monsterHunt = nullptr;
    Mana* mana = nullptr;
    Potions* potions = nullptr;
    Courage* courage = nullptr;
    Deployment* deployment = nullptr;
    AreaSkills* areaSkills = nullptr;
    SupportSkills* supportSkills = nullptr;

    // Castle
    Stances* stances = nullptr;
    SiegeUpgrades* siege = nullptr;
    Wall* wall = nullptr;
    CastleScene* castleScene = nullptr;
    Gate* gate = nullptr;

    // Heroes and items
    HeroesHall* heroesHall = nullptr;
    Heroes* heroes = nullptr;
    Equipment* equipment = nullptr;
    Inventory* inventory = nullptr;
    ItemDetails* itemDetails = nullptr;
    Chests* chests = nullptr;

    // Talents and troops
    TalentManager* talents = nullptr;
    TalentScreen* talentScreen = nullptr;
    TroopsManager* troops = nullptr;
    Garrison* garrison = nullptr;
    WallUnits* wallUnits = nullptr;
    Elements* elements = nullptr;

    // Economy
    Shop* shop = nullptr;
    SpecialOffers* offers = nullptr;
    DailyDeals* dailyDeals = nullptr;
    RewardedVideos* videos = nullptr;
    DailyQuests* dailyQuests = nullptr;
    QuestManager* quests = nullptr;
    GoldProducers* producers = nullptr;
    AlchemyLabManager* alchemyLabs = nullptr;
    Goblin* goblin = nullptr;
    Production* production = nullptr;
    Reminders* reminders = nullptr;

    // Last, since it points at everyone else's controls
    TutorialSystemManager* tutorial = nullptr;

    /// Loads the saved state into the scene.
    void Yukle();

private:
    void Awake() override;
    void Start() override { Yukle(); }

    template <class... Concerns>
    void Make(Concerns*&... members);

    std::vector<Concern*> concerns_;
};

}  // namespace hm
