/*
 * Checks the record that carries a player's progress: Capture takes it from preferences, ToJson
 * writes it as text, Parse reads it back and Restore puts it into other preferences. Plain
 * Preferences objects are enough here, so no game is started.
 */
#include "state/account/user_data_model.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <nlohmann/json.hpp>

#include "state/save/saves.h"

namespace hm {
namespace {

TEST(UserDataModel, ANewPlayersRecordHasItsFieldsInOrder) {
    // Capturing empty preferences yields the default of each field.
    const std::string text = UserDataModel::Capture({}).ToJson();
    EXPECT_EQ(text.find_first_of(" \n"), std::string::npos);
    // ordered_json keeps the fields in the order of the text, where plain json would sort them by
    // name and hide a wrong order.
    const auto record = nlohmann::ordered_json::parse(text);
    ASSERT_EQ(record.size(), 330u);

    // The first or last field of each run.
    const struct {
        // Places count from 1, hence the place - 1 below. Values are compared as JSON text, so a
        // quoted "0" would not pass for 0.
        int place;
        std::string name, value;
    } fields[] = {{1, "saveVersion", "0"},
                  {4, "toplamAltin", "250"},
                  {7, "toplamGem", "160"},
                  {17, "MeleeHeroLevel_1", "0"},
                  {28, "RangedHeroLevel_6", "0"},
                  {36, "CavalrySkinAcikMi_2", "false"},
                  {44, "uretimSaat", "1"},
                  {52, "oyunZorlugu", "1"},
                  {54, "bankDegisimSeviyesi", "-1"},
                  {56, "Inventory_0_0", "23"},
                  {76, "Inventory_1_0", "-1"},
                  {116, "seciliCastleStanceIndeksi", "-1"},
                  {131, "alchemyLabLeveli_2", "1"},
                  {133, "alchemyLabUretimKapasitesi_2", "0"},
                  {157, "MonsterLevel_23", "1"},
                  {167, "Hero_1_Item_0", "-1"},
                  {266, "oldurulenToplamDusmanSayisi", "0"},
                  {278, "infantryDamageLevel", "0"},
                  {314, "healSkillLevel", "0"},
                  {320, "wizardLevel", "1"},
                  {330, "bedavaChestIcinIzlenenVideoSayisi", "0"}};
    for (const auto& [place, name, value] : fields) {
        const auto field = std::next(record.begin(), place - 1);
        EXPECT_EQ(field.key(), name);
        EXPECT_EQ(field->dump(), value) << name;
    }
}

TEST(UserDataModel, ARestoreBringsBackEveryValueExactlyAndLeavesTheSettings) {
    Preferences source, target;
    const Saves from(source), to(target);
    // The largest int and float must survive the trip through text, and 1.1f has no exact decimal
    // form of its own, so enough digits must be written to get the same float back.
    from.Set(keys::toplamAltin, 2147483647);
    from.Set(keys::suankiDeneyim, FLT_MAX);
    from.Set(keys::oyunZorlugu, 1.1f);
    from.Set(keys::x3HizAcikMi, true);
    from.Set(keys::musicVolume, 0.25f);
    // The volume is a setting and not part of the record: the target keeps its 0.5 and never sees
    // the source's 0.25.
    to.Set(keys::musicVolume, 0.5f);
    // The source leaves this key at its default, so the restore must overwrite the 9 as well, or
    // the two captures would differ.
    to.Set(keys::wizardLevel, 9);

    const std::string json = UserDataModel::Capture(source).ToJson();
    UserDataModel::Parse(json).value().Restore(target);
    EXPECT_EQ(UserDataModel::Capture(target).ToJson(), json);
    EXPECT_EQ(to.Get(keys::oyunZorlugu), 1.1f);
    EXPECT_EQ(to.Get(keys::musicVolume), 0.5f);
}

TEST(UserDataModel, MissingAndImpossibleFieldsRestoreAsANewPlayers) {
    // An unknown name is ignored, and a value of the right type but out of range falls back to its
    // default, as absent fields do.
    const auto record = UserDataModel::Parse(R"({"stranger":[],"level":0,"uretimAy":13,"Inventory_0_1":999})");
    EXPECT_EQ(record.value().ToJson(), UserDataModel::Capture({}).ToJson());
}

TEST(UserDataModel, GarbageIsNoRecordAndNoVersion) {
    // Here one field of the wrong type spoils the whole record. 2147483648 is one more than an int
    // holds, and 1e39 is beyond the largest float, about 3.4e38.
    for (const char* text :
         {"", "null", "[]", "<html>", R"({"level":2)", R"({"level":"2"})", R"({"level":2.5})", R"({"level":null})",
          R"({"level":2147483648})", R"({"x3HizAcikMi":1})", R"({"oyunZorlugu":true})", R"({"oyunZorlugu":1e39})"}) {
        EXPECT_FALSE(UserDataModel::Parse(text)) << text;
    }
    // 4294967296 is 2^32, which would turn into a believable 0 if it were cut to 32 bits.
    for (const char* text : {"", "-1", "1.5", "\"3\"", "{}", "4294967296"}) {
        EXPECT_FALSE(UserDataModel::ParseVersion(text)) << text;
    }
    // A node that was never written reads as "null", so this counts as version 0 and not as
    // garbage.
    EXPECT_EQ(UserDataModel::ParseVersion("null"), 0);
}

}  // namespace
}  // namespace hm
