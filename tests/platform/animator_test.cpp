/*
 * Drives an animator over a small model and a set of clips written by the fixture, and checks
 * which clip plays, which events fire and where the hand goes. Tests set triggers or booleans,
 * step the engine and then read the result. The fixture counts each "Hit" event, so the number of
 * hits tells how far the clips have really played.
 */
#include "platform/animation/animator.h"

#include "platform/written_assets.h"

namespace hm {
namespace {

class AnimatorTest : public WrittenAssets {
protected:
    AnimatorTest() {
        Write("models/test.model", "model unit\n  animator unit gate\n  bone arm\n    socket hand\n");
        // Event times are fractions of the clip: tick lasts .02 seconds and strikes at .25 and .75
        // of it. A clip declared after a colon takes over the events of the one it names, which is
        // how other_blow also hits.
        Write("animations/test.anim", R"(
clip idle 4 loop
clip run 1 loop
  0 arm.at=0,0,4
clip blow 1
  .5 event=Hit
clip other_blow : blow
clip fall 1 hold
clip tick .02 loop
  .25,.75 event=Hit
controller unit
  idle idle on=Idle
  run run on=Run blend=.2
  blow blow on=Attack_1 speed=AttackSpeed
  other other_blow on=Attack_2 speed=AttackSpeed
  die fall on=Die final
clip shut 1 hold
  0 event=Creak
clip open : shut
controller gate
  shut shut when=!open
  open open when=open
)");
        // The files have to be written before the view and the animator that refer to them are
        // added.
        unit = scene().Create("unit");
        view = unit->Add<ModelView>("unit");
        animator = unit->Add<Animator>();
        animator->OnEvent("Hit", [this] { ++hits; });
    }

    Handle<Object> unit;
    Handle<ModelView> view;
    Handle<Animator> animator;
    int hits = 0;
};

TEST_F(AnimatorTest, TriggersSetEveryFrameStrikeAtTheClipsPace) {
    animator->SetFloat("AttackSpeed", 1.5f);
    for (int frame = 0; frame < 200; ++frame) {
        animator->SetTrigger(frame % 3 ? "Attack_1" : "Attack_2");
        Step(1, 0.1f);
    }
    // 200 frames of .1 seconds are 20 seconds, and at speed 1.5 the one-second blows land 30
    // times. Triggers that restarted the blow on each frame would never reach its event.
    EXPECT_EQ(hits, 30);
}

TEST_F(AnimatorTest, TheLatestTriggerWinsButWaitsForTheBlowToLand) {
    animator->SetTrigger("Run");
    animator->SetTrigger("Attack_1");
    Step();
    animator->SetTrigger("Run");
    // Eight steps of .05 seconds reach .4, just short of the event at .5. The four steps after
    // that pass it, and only then may the waiting run begin.
    Step(7);
    EXPECT_EQ(animator->clipId(), "blow");
    Step(4);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(animator->clipId(), "run");
}

TEST_F(AnimatorTest, AFinishedActionReturnsToTheFirstStateAndCountsAsPlayed) {
    animator->SetTrigger("Attack_1");
    Step();
    EXPECT_FALSE(animator->HasPlayedThrough());
    animator->SetTrigger("Attack_2");
    // Withdraws the second blow while it is still waiting, so nothing follows the first one. The
    // 21 steps then carry the clip past its one second.
    animator->ResetTrigger("Attack_2");
    Step(21);
    EXPECT_EQ(animator->clipId(), "idle");
    EXPECT_TRUE(animator->HasPlayedThrough());
}

TEST_F(AnimatorTest, DeathInterruptsAndIsFinal) {
    animator->SetTrigger("Attack_1");
    Step();
    animator->SetTrigger("Die");
    // Clearing the triggers straight after the death was set must not take it back.
    animator->ResetTriggers();
    // Three seconds of new attacks must not wake the unit. The first blow was cut off before its
    // event, so no hit is counted.
    for (int frame = 0; frame < 60; ++frame, Step()) animator->SetTrigger("Attack_1");
    EXPECT_EQ(animator->clipId(), "fall");
    EXPECT_EQ(hits, 0);
}

TEST_F(AnimatorTest, ALongFrameFiresEveryEventUntilAHandlerDestroysTheObject) {
    animator->Play("tick");
    Step(1, 0.1f);
    // A frame of .1 seconds spans five rounds of the .02 second clip, with two events each.
    EXPECT_EQ(hits, 10);
    animator->OnEvent("Hit", [this] { unit->Destroy(); });
    Step(1, 0.1f);
    // The new handler joins the old one, so the first event still counts before the object goes.
    // The other nine events of the frame must not fire.
    EXPECT_EQ(hits, 11);
}

TEST_F(AnimatorTest, BooleansDriveASecondLayerThatStartsAtRest) {
    // The argument picks the second controller on the model's animator line, the one called gate.
    auto& gate = unit->CreateChild("gate").Add<Animator>(1);
    int creaks = 0;
    gate.OnEvent("Creak", [&] { ++creaks; });
    Step(3);
    // The shut clip has its event at 0, yet starting in that state must not fire it. Going to open
    // fires the inherited event once, and the held clip does not repeat it.
    EXPECT_EQ(creaks, 0);
    gate.SetBool("open", true);
    Step(60);
    EXPECT_EQ(gate.clipId(), "open");
    EXPECT_EQ(creaks, 1);
}

TEST_F(AnimatorTest, PosesBlend) {
    animator->SetTrigger("Run");
    Step(2);
    // Two steps are half of the .2 second blend, so the hand is halfway to 4.
    EXPECT_NEAR(view->SocketPosition("hand").z, 2, 1e-3f);
    Step(2);
    EXPECT_NEAR(view->SocketPosition("hand").z, 4, 1e-3f);
}

TEST_F(AnimatorTest, UnknownNamesAreReported) {
    animator->SetTrigger("Dance");
    animator->Play("dance");
    EXPECT_EQ(errors.size(), 2u);
}

}  // namespace
}  // namespace hm
