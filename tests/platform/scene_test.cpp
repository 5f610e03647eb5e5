/*
 * Steps a small scene and checks the order and timing of components, routines, destruction,
 * loading, actions, the camera and the pointer. In the tests of components and routines, Tracer
 * appends a mark to a string owned by the test, and the whole string is compared, so a missing,
 * extra or misplaced step shows. The timings fit a default frame of 0.05 s.
 */
#include "platform/core/log.h"
#include "platform/engine_fixture.h"
#include "platform/scene/actions.h"
#include "platform/scene/camera.h"

namespace hm {
namespace {

using SceneTest = EngineFixture;

/// Writes each of its steps into a shared trace.
class Tracer : public Component {
public:
    Tracer(std::string& trace, std::string tag) : trace_(trace), tag_(std::move(tag)) {}

    // The pause and the mark are taken by value, so they live in the routine itself and outlast
    // the call that made it.
    Routine After(Pause pause, std::string mark) {
        co_await std::move(pause);
        trace_ += mark;
    }

    Routine Nested() {
        // Waits for the inner routine to finish, so its mark comes before the outer one.
        co_await After(Wait(0.1), "inner ");
        trace_ += "outer ";
    }

    Routine DestroySelf() {
        co_await NextFrame();
        // Destroying the owner does not cut the routine off in the middle: it runs on to its next
        // pause and is not resumed from there.
        object().Destroy();
        trace_ += "still here ";
        co_await NextFrame();
        trace_ += "resumed after death ";
    }

protected:
    // With an empty tag the three callbacks write nothing, which leaves the trace to the routines.
    void Awake() override { trace_ += tag_.empty() ? "" : "awake" + tag_; }
    void Start() override { trace_ += tag_.empty() ? "" : "start" + tag_; }
    void Update() override { trace_ += tag_.empty() ? "" : "update" + tag_; }

private:
    std::string& trace_;
    std::string tag_;
};

TEST_F(SceneTest, AllStartBeforeAnyUpdatesAndHiddenOnesWait) {
    std::string trace;
    scene().Create("a").Add<Tracer>(trace, "A ");
    Object& hidden = scene().Create("b");
    hidden.SetActive(false);
    hidden.Add<Tracer>(trace, "B ");
    scene().Create("c").Add<Tracer>(trace, "C ");
    Step();
    // The hidden component is awoken when it is added, but its start and updates wait until it is
    // shown.
    EXPECT_EQ(trace, "awakeA awakeB awakeC startA startC updateA updateC ");
    trace.clear();
    hidden.SetActive(true);
    Step();
    // Once shown, B updates after C, although it was added before it.
    EXPECT_EQ(trace, "startB updateA updateC updateB ");
}

TEST_F(SceneTest, DestructionEmptiesHandlesAtOnceAndFreesAtTheEndOfTheFrame) {
    const std::size_t before = scene().objectCount();
    Object& parent = scene().Create("parent", {1, 2, 3});
    Object& child = parent.CreateChild("child");
    const Handle<Object> handle = child;
    parent.Destroy();
    // A second call on an object already destroyed must do no harm.
    parent.Destroy();
    EXPECT_FALSE(handle);
    EXPECT_EQ(scene().Find("child"), nullptr);
    // The reference is still good here, because the memory is not freed before the frame ends.
    EXPECT_EQ(child.position(), Vec3(1, 2, 3));
    Step();
    EXPECT_EQ(scene().objectCount(), before);

    const Handle<Object> late = scene().Create("late");
    late->Destroy(0.12f);
    // Two frames make 0.1 s, short of the 0.12 asked for; the third brings 0.15.
    Step(2);
    EXPECT_TRUE(late);
    Step();
    EXPECT_FALSE(late);
}

TEST_F(SceneTest, RoutinesFollowTheirOwnClock) {
    std::string trace;
    auto& tracer = scene().Create("owner").Add<Tracer>(trace, "");
    bool open = false;
    tracer.StartRoutine(tracer.Nested());
    tracer.StartRoutine(tracer.After(WaitRealtime(0.1), "real "));
    tracer.StartRoutine(tracer.After(WaitUntil([&open] { return open; }), "open "));
    tracer.StartRoutine(tracer.After(Wait(0), "zero "));
    EXPECT_EQ(trace, "");
    // With scene time halted, a wait of 0 and one in real time still end, while the wait of 0.1 s
    // holds.
    scene().SetTimeScale(0);
    Step(5);
    EXPECT_EQ(trace, "zero real ");
    scene().SetTimeScale(2);
    open = true;
    // At double speed one frame is worth 0.1 s of scene time, just enough for the inner wait; the
    // outer routine goes on in the same frame.
    Step();
    EXPECT_EQ(trace, "zero real inner outer open ");
}

TEST_F(SceneTest, RoutinesEndWithTheirOwner) {
    std::string trace;
    auto& tracer = scene().Create("owner").Add<Tracer>(trace, "");
    tracer.StopRoutine(tracer.StartRoutine(tracer.After(NextFrame(), "stopped ")));
    Step();
    tracer.StartRoutine(tracer.After(NextFrame(), "hidden "));
    // Hiding the owner ends its routines for good: showing it again straight away does not bring
    // "hidden " back.
    tracer.object().SetActive(false);
    tracer.object().SetActive(true);
    tracer.StartRoutine(tracer.DestroySelf());
    Step(3);
    EXPECT_EQ(trace, "still here ");
}

TEST_F(SceneTest, AsynchronousLoadKeepsTheOldSceneUntilTheNewIsWhole) {
    const auto step = [](Scene& scene) { scene.Create("piece"); };
    engine.RegisterScene("next", {step, step});
    engine.LoadSceneAsync("next");
    Step();
    EXPECT_EQ(scene().name(), "test");
    // Each frame carries out one of the two steps, so half is done while the old scene is still in
    // place.
    EXPECT_EQ(engine.loadProgress(), 0.5f);
    Step();
    EXPECT_EQ(scene().name(), "next");
    EXPECT_EQ(scene().root().children().size(), 2u);
}

TEST_F(SceneTest, ActionsRefuseArgumentsThatDoNotFit) {
    int total = 0;
    int errors = 0;
    const Log::Capture capture([&](Log::Level, std::string_view) { ++errors; });
    scene().actions().Register("Add", [&](int amount, bool twice) { total += twice ? 2 * amount : amount; });
    EXPECT_TRUE(scene().actions().Invoke({"Add", 4, true}));
    // Too few arguments, a text that is not wholly a number, a word that is neither true nor
    // false, and a name nobody registered. Each logs one message and leaves the total alone.
    for (const Action& bad : {Action("Add"), Action("Add", "4x", true), Action("Add", 4, "maybe"), Action("Other")}) {
        EXPECT_FALSE(scene().actions().Invoke(bad));
    }
    EXPECT_EQ(total, 8);
    EXPECT_EQ(errors, 4);
}

TEST_F(SceneTest, CameraRayAndProjectionAgreeAlsoOnAScreenSquarerThanItsFraming) {
    auto& camera = scene().Create("camera", {3, 10, -20}, Euler(35, 20, 0)).Add<Camera>();
    for (const float narrowest : {0.f, 16.f / 9}) {
        for (const int width : {1280, 960}) {
            screen.width = width;
            camera.narrowestAspect = narrowest;
            const Vec2 pixel = screen.size() * Vec2(0.75f, 0.25f);
            const Ray ray = camera.ScreenPointToRay(pixel);
            const Vec3 point = ray.origin + ray.direction * 12.f;
            EXPECT_NEAR(glm::distance(Vec2(camera.WorldToScreenPoint(point)), pixel), 0, 0.01) << width;
            const Vec4 clip = camera.Projection(screen.aspect()) * camera.View() * Vec4(point, 1);
            // Screen y runs downwards and clip y upwards, so 0.75 across and 0.25 down both become
            // 0.5.
            EXPECT_NEAR(glm::distance(Vec2(clip) / clip.w, Vec2(0.5f, 0.5f)), 0, 1e-4) << width;
        }
    }
    // Framed for 16:9, a 4:3 screen shows as much to each side and more above and below.
    screen.width = 1280;
    // The loop has left narrowestAspect at 16:9, which this part relies on. The ray goes through
    // the top right corner of the wide screen and must still meet the right edge of the narrow
    // one, but below its top.
    const Vec3 edge = camera.ScreenPointToRay({1280, 0}).direction;
    screen.width = 960;
    const Vec3 seen = camera.WorldToScreenPoint(camera.object().position() + edge);
    EXPECT_NEAR(seen.x, 960, 0.1);
    EXPECT_GT(seen.y, 0);
}

TEST_F(SceneTest, AQuickSwipeIsSeenToBeginMoveAndEnd) {
    input.PushPress({10, 10});
    input.PushMove({90, 10});
    input.PushRelease({90, 10});
    // All three events arrive before the first frame, yet each phase gets a frame of its own, so
    // none is lost to code that looks once a frame.
    for (PointerPhase phase : {PointerPhase::Began, PointerPhase::Moved, PointerPhase::Ended, PointerPhase::None}) {
        Step();
        EXPECT_EQ(input.pointer().phase, phase);
    }
}

}  // namespace
}  // namespace hm
