#include <fmt/core.h>

#include <algorithm>
#include <functional>

#include "battle/battle_state.h"
#include "battle/outcome.h"
#include "platform/scene/scene.h"
#include "platform/storage/preferences.h"
#include "platform/ui/arrangement.h"
#include "platform/ui/image.h"
#include "platform/ui/inspection.h"
#include "platform/ui/label.h"
#include "platform/ui/widget.h"
#include "presentation/layers.h"
#include "presentation/tutorial/tutorial_steps.h"
#include "presentation/tutorial/tutorial_system_manager.h"
#include "support/game_fixture.h"

namespace hm {
namespace {

constexpr int kStepCount = std::ssize(egitimButonlari);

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
        for (const ui::Control* control : ui::ShownControls(gm().scene())) {
            const Object& other = control->object();
            if (within(&other, focus) || within(&focus, other)) continue;
            EXPECT_FALSE(arrow.Contains(control->ScreenRect().centre()))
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

class TutorialSpeechTest : public TutorialTest, public testing::WithParamInterface<SpeechCase> {};

TEST_P(TutorialSpeechTest, HidesNoControlTitlePurseOrText) {
    game.saves().Set(keys::DilSecenegi, GetParam().language);
    game.screen = GetParam().screen;
    game.Start();
    const Object& guide = *gm().scene().Find("tutorialDescription");
    const Object& speech = *guide.Find("speech");
    const Object& pointer = *guide.Find("pointer");
    int looked = 0;
    FollowUntil(kStepCount, [&] {
        ++looked;
        game.Wait(0.5);  // Until the panels have come to rest.
        const ui::Rect words = ui::ScreenRectOf(speech).value();
        const auto hides = [&](const ui::Rect& rect) {
            const ui::Rect shared = words.Intersect(rect);
            return shared.size().x > 1 && shared.size().y > 1;
        };
        const int step = tutorial().step();
        const Object& focus = tutorial().focus()->object();
        const ui::Rect arrow = ui::ScreenRectOf(pointer).value();
        EXPECT_FALSE(hides(tutorial().focus()->ScreenRect())) << "step " << step << " hides its control";
        EXPECT_FALSE(hides(arrow)) << "step " << step << " hides its pointer";
        for (const ui::Placed& placed : ui::Arrange(gm().scene())) {
            const Object& shown = placed.widget->object();
            if (shown.IsWithin(guide) || placed.tint.a <= 0) continue;
            const ui::Rect letters = ui::LetterRect(placed);
            EXPECT_FALSE(!letters.empty() && !shown.IsWithin(focus) && arrow.Contains(letters.centre()))
                << "step " << step << " points over the text of " << shown.parent()->name;
            const auto* image = dynamic_cast<const ui::Image*>(placed.widget);
            const bool ribbon = image && image->sprite.id == "kit/ribbon";
            const bool counter = placed.sortingOrder == layer::kCounters && !letters.empty();
            if (ribbon || counter) {
                const ui::Rect rect = ribbon ? placed.frame.ScreenRect() : letters;
                EXPECT_FALSE(hides(rect)) << "step " << step << " hides " << shown.parent()->name << "/" << shown.name;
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
    const auto stepOf = [](std::string_view action) {
        return static_cast<int>(std::ranges::find(egitimButonlari, action) - std::begin(egitimButonlari));
    };
    game.Start();
    for (const auto& [action, level] :
         {std::pair{"UpgradeSwordsman", keys::swordsmanLevel}, std::pair{"UpgradeWall", keys::wallSeviyeIndeksi}}) {
        SCOPED_TRACE(action);
        const int step = stepOf(action);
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
