#include <gmock/gmock.h>

#include "engine/core/Manager.h"
#include "engine/core/Run.h"
#include "engine/core/Scenes.h"
#include "engine/core/Service.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"

namespace ruvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Diary {
    std::vector<std::string> lines;
};

void Note(std::string line) { Service<Diary>().lines.push_back(std::move(line)); }
std::vector<std::string> TakeNotes() { return std::exchange(Service<Diary>().lines, {}); }

struct Witness : Component {
    void OnCreate() override { Note("create " + Owner().name); }
    void OnEnable() override { Note("enable " + Owner().name); }
    void OnStart() override { Note("start " + Owner().name); }
    void OnDisable() override { Note("disable " + Owner().name); }
    void OnDestroy() override { Note("destroy " + Owner().name); }
};

struct Counter : Component {
    int steps = 0, frames = 0;
    float stepDelta = 0;

    void OnPhysicsStep() override {
        ++steps;
        stepDelta = Time::Delta();
    }
    void OnFrame() override { ++frames; }
};

struct Keeper : Manager<Keeper> {
    void OnCreate() override { Note("create " + Owner().name); }
};

Routine Count(int* ticks, Wait wait) {
    for (;;) {
        ++*ticks;
        co_await wait;
    }
}

TEST(ObjectModel, SceneLoadCreatesAndEnablesAllThenFiresItsEventThenStarts) {
    ruvo::Run run;
    Scenes::Register(0, [] {
        Object::Make("a").Add<Witness>();
        Object::Make("hidden", nullptr, false).Add<Witness>();
        Object& kept = Object::Make("kept");
        kept.Add<Witness>();
        kept.KeepAcrossScenes();
    });
    Scenes::Register(1, [] { Object::Make("b").Add<Witness>(); });
    Scenes::Loaded().Add([](int) { Note("loaded"); });

    Scenes::LoadNow(0);
    EXPECT_THAT(TakeNotes(),
                ElementsAre("create a", "create kept", "enable a", "enable kept", "loaded", "start a", "start kept"));

    const auto load = Scenes::LoadAsync(1);
    load->allowActivation = false;
    run.Advance(1);
    EXPECT_EQ(load->progress, SceneLoad::kReady);
    EXPECT_THAT(TakeNotes(), IsEmpty());

    load->allowActivation = true;
    run.Frame();
    EXPECT_TRUE(load->isDone);
    EXPECT_THAT(TakeNotes(), ElementsAre("disable a", "destroy a", "create b", "enable b", "loaded", "start b"));
    EXPECT_NE(Scenes::Find("kept"), nullptr);
}

TEST(ObjectModel, TemplateIsCreatedAtFirstActivationAndFollowsItsParent) {
    ruvo::Run run;
    Object& parent = Object::Make("parent");
    Object& copy = Template{"t", [](Object& object) { object.Add<Witness>(); }}.Make(&parent);
    run.Frame();
    EXPECT_THAT(TakeNotes(), IsEmpty());

    copy.SetActive(true);
    run.Frame();
    parent.SetActive(false);
    EXPECT_TRUE(copy.ActiveSelf());
    EXPECT_FALSE(copy.ActiveInTree());
    parent.SetActive(true);
    run.Frame();
    EXPECT_THAT(TakeNotes(), ElementsAre("create t", "enable t", "start t", "disable t", "enable t"));
}

TEST(ObjectModel, StepsFollowScaledTimeAndFramesDoNot) {
    ruvo::Run run;
    Counter& counter = Object::Make("counter").Add<Counter>();
    int scaled = 0, real = 0;
    counter.StartRoutine(Count(&scaled, Seconds(0.5f)));
    counter.StartRoutine(Count(&real, RealSeconds(0.5f)));
    run.Advance(1);
    Time::SetScale(0);
    run.Advance(1);

    EXPECT_EQ(counter.steps, 50);
    EXPECT_EQ(counter.stepDelta, Time::kStep);
    EXPECT_EQ(counter.frames, 120);
    EXPECT_EQ(scaled, 3);
    EXPECT_EQ(real, 5);
}

TEST(ObjectModel, ManagerIsFoundWhileHiddenRefusesASecondAndEndsWithTheRun) {
    {
        ruvo::Run run;
        Keeper& first = Object::Make("first", nullptr, false).Add<Keeper>();
        const Ref<Keeper> second = Object::Make("second").Add<Keeper>();
        run.Frame();
        EXPECT_EQ(Keeper::ins(), &first);
        EXPECT_FALSE(second);
        EXPECT_THAT(TakeNotes(), IsEmpty());
    }
    EXPECT_EQ(Keeper::ins(), nullptr);
}

TEST(ObjectModel, DestructionWaitsForTheEndOfTheFrameAndLateCompletionsSkipTheirOwner) {
    ruvo::Run run;
    const Ref<Object> screen = Object::Make("screen");
    const Ref<Counter> owner = screen->AddChild("child").Add<Counter>();
    int calls = 0;
    const std::function<void(int)> completion = owner->WhileAlive([&calls](int amount) { calls += amount; });
    Signal<int> signal;
    signal.Add(owner, [&calls](int amount) { calls += amount; });

    screen->Destroy();
    completion(1);
    signal(1);
    EXPECT_TRUE(owner);
    run.Frame();
    completion(10);
    signal(10);
    EXPECT_FALSE(screen);
    EXPECT_FALSE(owner);
    EXPECT_EQ(calls, 2);
}

struct Clock : Component {
    int round = 0;

    Routine Tick() {
        co_await Pause();
        StopRoutine("tick");
        if (++round == 1) StartRoutine(Tick(), "tick");
        Note("ran on");
        co_await NextFrame();
        Note("woke after being stopped");
    }
    Routine Pause() {
        Note("began");
        co_await Seconds(0.001f);
    }
};

TEST(ObjectModel, RoutineStoppedFromWithinRunsToItsNextWaitAndCanRestartItself) {
    ruvo::Run run;
    Clock& clock = Object::Make("clock").Add<Clock>();
    clock.StartRoutine(clock.Tick(), "tick");
    EXPECT_THAT(TakeNotes(), ElementsAre("began"));
    run.Frame();
    EXPECT_THAT(TakeNotes(), ElementsAre("began", "ran on"));
    EXPECT_TRUE(clock.RoutineRunning("tick"));
    run.Advance(1);
    EXPECT_THAT(TakeNotes(), ElementsAre("ran on"));
    EXPECT_FALSE(clock.RoutineRunning("tick"));
}

TEST(ObjectModel, RoutineEndsWithItsObjectButNotWithItsComponentsSwitch) {
    ruvo::Run run;
    Counter& owner = Object::Make("owner").Add<Counter>();
    int ticks = 0;
    const RoutineHandle handle = owner.StartRoutine(Count(&ticks, NextFrame()));
    owner.SetEnabled(false);
    run.Frame();
    EXPECT_EQ(ticks, 2);

    owner.Owner().SetActive(false);
    owner.Owner().SetActive(true);
    run.Frame();
    EXPECT_EQ(ticks, 2);
    EXPECT_FALSE(handle.Running());

    owner.CallAfter(NextFrame(), [&owner] { owner.Owner().DestroyNow(); });
    owner.StartRoutine(Count(&ticks, NextFrame()));
    run.Advance(1);
    EXPECT_EQ(ticks, 3);
}

} // namespace
} // namespace ruvo
