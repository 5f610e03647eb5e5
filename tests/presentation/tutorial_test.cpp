#include <fmt/core.h>

#include <algorithm>
#include <functional>

#include "battle/battle_state.h"
#include "battle/outcome.h"
#include "platform/content/asset_files.h"
#include "platform/scene/camera.h"
#include "platform/scene/scene.h"
#include "platform/storage/preferences.h"
#include "platform/ui/arrangement.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/inspection.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/widget.h"
#include "presentation/layers.h"
#include "presentation/tutorial/speech_placement.h"
#include "presentation/tutorial/tutorial_steps.h"
#include "presentation/tutorial/tutorial_system_manager.h"
#include "presentation/world.h"
#include "support/game_fixture.h"

namespace hm {
namespace {

constexpr int kStepCount = std::ssize(egitimButonlari);

int StepOf(std::string_view control) {
    return static_cast<int>(std::ranges::find(egitimButonlari, control) - std::begin(egitimButonlari));
}

/// Whether that point of a shown widget is in sight: no window or solid widget is drawn over it, other than a veil over
/// the whole screen, the widget's own parts and what is within `guide`.
bool InSight(const std::vector<ui::Placed>& arranged, const ui::Widget& widget, Vec2 point, const Object& guide) {
    const auto at = std::ranges::find(arranged, &widget, &ui::Placed::widget);
    return at == arranged.end() || std::none_of(at + 1, arranged.end(), [&](const ui::Placed& front) {
               const Object& over = front.widget->object();
               const bool opaque = front.widget->solid || dynamic_cast<const ui::Panel*>(front.widget);
               return opaque && !front.widget->coversScreen && front.tint.a > 0 && !over.IsWithin(guide) &&
                      !over.IsWithin(widget.object()) && front.frame.Covers(point);
           });
}

class TutorialTest : public GameFixture {
protected:
    TutorialTest() { game.saves().Set(keys::EgitimTamamlandiMi, 0); }

    TutorialSystemManager& tutorial() { return *gm().tutorial; }

    /// Taps whatever is lifted, until that step has come or the tutorial is over. Looks at each step before the tap.
    void FollowUntil(int step, const std::function<void()>& look = {}) {
        for (int taps = 0; tutorial().EgitimAktifMi() && tutorial().step() < step; ++taps) {
            ASSERT_LT(taps, 2 * kStepCount) << "stuck at step " << tutorial().step();
            const TutorialSystemManager& lesson = tutorial();
            const auto asked = [&] { return lesson.focus() || !lesson.EgitimAktifMi(); };
            for (int seconds = 0; !game.WaitUntil(asked, 2); seconds += 2) {
                ASSERT_LT(seconds, 300) << "nothing to tap at step " << lesson.step();
                if (gm().battle->running()) game.Do("SpawnSwordsman");
            }
            game.Wait(0.25);
            if (!lesson.focus() || lesson.step() >= step) continue;
            if (look) look();
            const auto point = ui::ReachablePoint(*lesson.focus());
            ASSERT_TRUE(point) << "the control of step " << lesson.step() << " is out of reach";
            game.TapAt(*point);
        }
    }
};

TEST_F(TutorialTest, CanBeFinishedAfterQuittingAtAnyStep) {
    game.SetNetwork(false);  // Or the cloud would bring back the previous round's player.
    const Preferences newPlayer = game.preferences();
    for (int step = 0; step < kStepCount; ++step) {
        SCOPED_TRACE(step);
        game.preferences() = newPlayer;
        game.Start();
        ASSERT_NO_FATAL_FAILURE(FollowUntil(step));
        game.Restart();
        ASSERT_EQ(tutorial().step(), 0);
        ASSERT_NO_FATAL_FAILURE(FollowUntil(kStepCount));
        ASSERT_EQ(game.saves().Get(keys::EgitimTamamlandiMi), 1);
        game.Quit();
    }
}

TEST_F(TutorialTest, ThePointerHidesNoOtherControl) {
    game.Start();
    const Object& pointer = *gm().scene().Find("tutorialDescription")->Find("pointer");
    const auto within = [](const Object* object, const Object& other) {
        for (; object; object = object->parent()) {
            if (object == &other) return true;
        }
        return false;
    };
    FollowUntil(kStepCount, [&] {
        game.Wait(0.5);                                             // Until the panels have come to rest.
        if (tutorial().step() == tutorial_step::kPickItem) return;  // A slot of a grid has neighbours on every side.
        const ui::Rect arrow = ui::ScreenRectOf(pointer).value();
        const Object& focus = tutorial().focus()->object();
        const std::vector<ui::Placed> arranged = ui::Arrange(gm().scene());
        for (const ui::Control* control : ui::ShownControls(gm().scene())) {
            const Object& other = control->object();
            if (within(&other, focus) || within(&focus, other)) continue;
            const Vec2 middle = control->ScreenRect().centre();
            EXPECT_FALSE(arrow.Contains(middle) && InSight(arranged, *control, middle, *pointer.parent()))
                << "step " << tutorial().step() << " points over " << other.name;
        }
    });
}

/// The steward's words and pointer must hide nothing that matters on a screen of that shape, in that language.
struct SpeechCase {
    const char* language;
    Screen screen;
};

void PrintTo(const SpeechCase& look, std::ostream* out) {
    *out << look.language << " " << look.screen.width << "x" << look.screen.height;
}

/// What else a step must leave in sight on a crowded screen.
struct Crowded {
    /// The step's control.
    std::string_view control;
    /// Where to look, as a path of names from the scene; empty for the whole screen.
    std::vector<std::string_view> within;
    /// That widget itself, the letters of each text within it, each card within it but the control's, the pictures
    /// of each other control within it, or each other control within it, of which a locked one may lie wholly under
    /// the speech but is never cut by its edge.
    enum class Look { Whole, Texts, Cards, Icons, Controls } look;
    /// What must not hide it: the speech, or the pointer.
    enum class Hider { Speech, Pointer } hider;
};

const Crowded kCrowded[] = {
    // The talent's picture and texts, while it is learnt and after.
    {"UpgradeMeleeHP", {"pnlTalent", "imgTalent"}, Crowded::Look::Whole, Crowded::Hider::Speech},
    {"btnCloseTalents", {"pnlTalent", "imgTalent"}, Crowded::Look::Whole, Crowded::Hider::Speech},
    {"btnCloseTalents", {"pnlTalent", "suankiTalentAciklama"}, Crowded::Look::Texts, Crowded::Hider::Speech},
    // The stats of every troop.
    {"UpgradeSwordsman", {"TroopsPanel", "roster"}, Crowded::Look::Texts, Crowded::Hider::Speech},
    // What the item does, the spoils, and the shop's title over its tabs.
    {"EquipItem", {"pnlItemDetails", "stats"}, Crowded::Look::Texts, Crowded::Hider::Pointer},
    {"DonKoye", {}, Crowded::Look::Cards, Crowded::Hider::Pointer},
    {"OpenShopMiscellaneousTab", {"pnlShop", "ribbon"}, Crowded::Look::Whole, Crowded::Hider::Pointer},
    // The neighbouring tabs and buttons, and the gauge over the harvest's button.
    {"OpenShopMiscellaneousTab", {"pnlShop"}, Crowded::Look::Icons, Crowded::Hider::Pointer},
    {"AlBedavaCanIksiri", {"pnlShop"}, Crowded::Look::Icons, Crowded::Hider::Pointer},
    {"ToplaUrunlerFarm", {"FarmPanel", "sliderFarm"}, Crowded::Look::Whole, Crowded::Hider::Pointer},
    // The timer on the neighbouring card's button, which waits for the gold just taken.
    {"AlBedavaGem", {"DailyDealsPanel"}, Crowded::Look::Texts, Crowded::Hider::Pointer},
    // The talents around the one that is learnt, which fill the window, and the card of the one learnt.
    {"OpenMeleeUnitHPTalentAciklama", {"pnlTalent"}, Crowded::Look::Controls, Crowded::Hider::Speech},
    {"UpgradeMeleeHP", {"pnlTalent"}, Crowded::Look::Controls, Crowded::Hider::Speech},
    {"btnCloseTalents", {"pnlTalent"}, Crowded::Look::Controls, Crowded::Hider::Speech},
    {"UpgradeMeleeHP", {"pnlTalent", "card"}, Crowded::Look::Whole, Crowded::Hider::Speech},
    {"btnCloseTalents", {"pnlTalent", "card"}, Crowded::Look::Whole, Crowded::Hider::Speech},
    // The hint's picture, which stands in the card until a talent is chosen.
    {"OpenMeleeUnitHPTalentAciklama",
     {"pnlTalent", "talentHint", "icon"},
     Crowded::Look::Whole,
     Crowded::Hider::Speech},
};

/// A rectangle that a row keeps in sight; one that may be hidden whole must not be hidden in part.
struct Kept {
    ui::Rect rect;
    std::string_view name;
    bool mayHideWhole = false;
};

/// Whether a control shows that it cannot be chosen yet: a picture of its own is greyed.
bool LooksLocked(const Object& control) {
    return std::ranges::any_of(control.children(), [](const Object* part) {
        const auto* widget = part->Get<ui::Widget>();
        return widget && widget->greyed;
    });
}

/// The rectangles that a row asks to keep in sight.
std::vector<Kept> KeptBy(const Crowded& row, Scene& scene, const Object& focus) {
    const Object* within = nullptr;
    for (const std::string_view name : row.within) within = (within ? within->Find(name) : scene.Find(name));
    if (row.look == Crowded::Look::Whole) return {{ui::ScreenRectOf(*within).value(), within->name}};
    std::vector<Kept> kept;
    const std::vector<ui::Placed> arranged = ui::Arrange(scene);
    const std::vector<bool> behind = HiddenBehind(arranged);
    for (std::size_t index = 0; index < arranged.size(); ++index) {
        const ui::Placed& placed = arranged[index];
        const Object& shown = placed.widget->object();
        if ((within && !shown.IsWithin(*within)) || placed.tint.a <= 0 || behind[index]) continue;
        const auto* image = dynamic_cast<const ui::Image*>(placed.widget);
        const std::string_view sprite = image ? std::string_view(image->sprite.id) : std::string_view();
        const ui::Control* owner = ui::ControlOf(*placed.widget);
        const bool other = owner && !dynamic_cast<const ui::ScrollView*>(owner) && !focus.IsWithin(owner->object()) &&
                           !owner->object().IsWithin(focus);
        const ui::Rect rect = placed.frame.ScreenRect().Intersect(placed.clip);
        if (row.look == Crowded::Look::Texts && dynamic_cast<const ui::Label*>(placed.widget)) {
            kept.push_back({ui::LetterRect(placed), row.within.back()});
        } else if (row.look == Crowded::Look::Cards && sprite == "kit/card" && !focus.IsWithin(shown)) {
            kept.push_back({placed.frame.ScreenRect(), "a card"});
        } else if (row.look == Crowded::Look::Icons && other && !sprite.empty() && !sprite.starts_with("kit/")) {
            kept.push_back({rect, owner->object().name});
        } else if (row.look == Crowded::Look::Controls && other && owner == placed.widget && !rect.empty()) {
            kept.push_back({rect, shown.name, LooksLocked(shown)});
        }
    }
    return kept;
}

class TutorialSpeechTest : public TutorialTest, public testing::WithParamInterface<SpeechCase> {};

TEST_P(TutorialSpeechTest, HidesNoControlTitleTabPurseOrText) {
    game.saves().Set(keys::DilSecenegi, GetParam().language);
    game.screen = GetParam().screen;
    game.Start();
    const Object& guide = *gm().scene().Find("tutorialDescription");
    const Object& speech = *guide.Find("speech");
    const Object& pointer = *guide.Find("pointer");
    ui::Widget* said = guide.Find("txtTutorial")->Get<ui::Widget>();
    // What some steps change in the world: the wall that has just been raised, its gate and its ends, and the wheat.
    const WorldLayout& layout = SharedAssets().Get<WorldLayout>();
    const Vec3 gate = layout.At("gate").position;
    const std::vector<Vec3> wall{gate + Vec3(0, 2, 0), gate + Vec3(0, 3, -23), gate + Vec3(0, 3, 23)};
    const std::vector<Vec3> wheat = layout.Positions("farm_produce");
    const std::pair<int, const std::vector<Vec3>*> inWorld[] = {
        {StepOf("UpgradeWall"), &wall}, {StepOf("btnCloseCastle"), &wall}, {StepOf("ToplaUrunlerFarm"), &wheat}};
    const float scale = ui::CanvasScale(GetParam().screen);
    int looked = 0;
    FollowUntil(kStepCount, [&] {
        ++looked;
        game.Wait(0.5);  // Until the panels have come to rest.
        const ui::Rect words = ui::ScreenRectOf(speech).value();
        const auto touch = [](const ui::Rect& a, const ui::Rect& b) {
            const ui::Rect shared = a.Intersect(b);
            return shared.size().x > 1 && shared.size().y > 1;
        };
        const auto hides = [&](const ui::Rect& rect) { return touch(words, rect); };
        const int step = tutorial().step();
        const Object& focus = tutorial().focus()->object();
        const ui::Rect arrow = ui::ScreenRectOf(pointer).value();
        EXPECT_FALSE(hides(tutorial().focus()->ScreenRect())) << "step " << step << " hides its control";
        EXPECT_FALSE(hides(arrow)) << "step " << step << " hides its pointer";
        const std::vector<ui::Placed> arranged = ui::Arrange(gm().scene());
        for (const ui::Placed& placed : arranged) {
            const Object& shown = placed.widget->object();
            if (shown.IsWithin(guide) || placed.tint.a <= 0) continue;
            const ui::Rect letters = ui::LetterRect(placed);
            EXPECT_FALSE(!letters.empty() && !shown.IsWithin(focus) && arrow.Contains(letters.centre()) &&
                         InSight(arranged, *placed.widget, letters.centre(), guide))
                << "step " << step << " points over the text of " << shown.parent()->name;
            const auto* image = dynamic_cast<const ui::Image*>(placed.widget);
            const std::string_view sprite = image ? std::string_view(image->sprite.id) : std::string_view();
            const bool wayAbout = sprite == "kit/ribbon" || sprite == "kit/close" || sprite.starts_with("kit/tab");
            const bool counter = placed.sortingOrder == layer::kCounters && !letters.empty();
            if (wayAbout || counter) {
                const ui::Rect rect = wayAbout ? placed.frame.ScreenRect() : letters;
                EXPECT_FALSE(hides(rect)) << "step " << step << " hides " << shown.parent()->name << "/" << shown.name;
            }
        }

        // No wider than its words need, but for a least width.
        const auto text = std::ranges::find(arranged, said, &ui::Placed::widget);
        ASSERT_NE(text, arranged.end()) << "step " << step << " says nothing";
        const float margin = (words.size().x - ui::LetterRect(*text).size().x) / scale;
        EXPECT_TRUE(margin < 140 || words.size().x / scale < 241) << "step " << step << " has a margin of " << margin;

        for (const Crowded& row : kCrowded) {
            if (StepOf(row.control) != step) continue;
            for (const auto& [kept, name, mayHideWhole] : KeptBy(row, gm().scene(), focus)) {
                const bool whole = mayHideWhole && words.Intersect(kept) == kept;
                const bool hidden = row.hider == Crowded::Hider::Speech ? hides(kept) && !whole : touch(arrow, kept);
                EXPECT_FALSE(hidden) << "step " << step << " hides " << name;
            }
        }
        for (const auto& [atStep, points] : inWorld) {
            if (atStep != step) continue;
            for (const Vec3 point : *points) {
                const Vec3 seen = gm().scene().camera->WorldToScreenPoint(point);
                EXPECT_FALSE(words.Contains(Vec2(seen))) << "step " << step << " hides what it changes in the world";
            }
        }
    });
    EXPECT_EQ(looked, kStepCount);
}

INSTANTIATE_TEST_SUITE_P(, TutorialSpeechTest,
                         testing::Values(SpeechCase{"ENGLISH", {1280, 720}}, SpeechCase{"ENGLISH", {1600, 720}},
                                         SpeechCase{"ENGLISH", {960, 720}}, SpeechCase{"GERMAN", {1280, 720}},
                                         SpeechCase{"GERMAN", {1600, 720}}, SpeechCase{"GERMAN", {960, 720}},
                                         SpeechCase{"ARABIC", {1280, 720}}, SpeechCase{"ARABIC", {1600, 720}},
                                         SpeechCase{"ARABIC", {960, 720}}),
                         [](const testing::TestParamInfo<SpeechCase>& info) {
                             return fmt::format("{}_{}x{}", info.param.language, info.param.screen.width,
                                                info.param.screen.height);
                         });

TEST_F(TutorialTest, ALostDayIsTaughtAgainAndCannotBeLeft) {
    game.Start();
    FollowUntil(tutorial_step::kSpeedUp);
    ASSERT_TRUE(game.WaitUntil([&] { return tutorial().focus(); }, 2));
    game.Tap("SetGameSpeed_x1_5");
    game.Tap("Pause");
    game.Tap("LeaveBattle");
    EXPECT_TRUE(gm().battle->running());
    game.Tap("Unpause");

    gm().outcome->HasarVerKapiya(1e9f);
    game.Wait(4);
    game.Tap("DonKoye");
    EXPECT_EQ(tutorial().step(), tutorial_step::kStartDay);
    FollowUntil(kStepCount);
    EXPECT_EQ(game.saves().Get(keys::dayNo), 2);
}

TEST_F(TutorialTest, AnEmptyFirstSlotIsNotPointedAt) {
    game.saves().Set(keys::Inventory[0], -1);
    game.Start();
    FollowUntil(tutorial_step::kPickItem - 1);
    game.saves().Set(keys::Inventory[0], -1);
    FollowUntil(tutorial_step::kPickItem);
    EXPECT_EQ(tutorial().step(), tutorial_step::kCloseHall);
}

TEST_F(TutorialTest, AnUpgradeRefusedForWantOfGoldStillMovesOn) {
    game.Start();
    for (const auto& [action, level] :
         {std::pair{"UpgradeSwordsman", keys::swordsmanLevel}, std::pair{"UpgradeWall", keys::wallSeviyeIndeksi}}) {
        SCOPED_TRACE(action);
        const int step = StepOf(action);
        FollowUntil(step);
        ASSERT_TRUE(game.WaitUntil([&] { return tutorial().focus(); }, 4));
        game.saves().Set(keys::toplamAltin, 0);
        const int before = game.saves().Get(level);
        game.Tap(action);
        EXPECT_EQ(tutorial().step(), step + 1);
        EXPECT_EQ(game.saves().Get(level), before);
    }
}

TEST_F(TutorialTest, TheGoblinsCollectsTeachNothing) {
    game.saves().Set(keys::goblinKalanSure, 2);
    game.Start();
    ASSERT_EQ(tutorial().step(), 0);
    ASSERT_TRUE(game.WaitUntil([&] { return game.saves().Get(keys::farmUretilmisMiktar) < 1; }, 60));
    game.Wait(10);
    EXPECT_EQ(tutorial().step(), 0);
}

TEST_F(TutorialTest, IsNotShownPastLevelFive) {
    game.saves().Set(keys::level, 6);
    game.Start();
    game.Tap("btnFarm");
    EXPECT_FALSE(tutorial().EgitimAktifMi());
}

}  // namespace
}  // namespace hm
