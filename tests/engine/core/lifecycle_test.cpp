/*
 * Runs a small engine frame by frame and checks what its objects are told and when, from waking to
 * quitting, through destruction, stale handles, failing callbacks, scene loads, pooling and nested
 * placement. Most tests hang a Probe on an object; it writes the name of each callback, after its
 * own tag, to one log shared by all probes. A test sets the scene, clears or takes the log, runs
 * frames, and compares the log with the exact order it expects.
 */
#include "engine/core/assets.h"
#include "engine/core/object_pool.h"
#include "engine/core/rect_transform.h"
#include "engine/core/template.h"
#include "support/engine_test.h"

namespace fenwold {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Lives outside the fixture, so entries stay from one test to the next unless something empties
// it.
std::vector<std::string> calls;

// Hands over the log and leaves it empty, so that the next check sees only what happened since.
std::vector<std::string> TakeCalls() {
    return std::exchange(calls, {});
}

struct Probe : Component {
    // Put straight before the callback's name, so a tag needs its own trailing space: "a " gives
    // "a Update".
    std::string tag;
    std::function<void()> onUpdate;

    void Note(const std::string& call) { calls.push_back(tag + call); }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("Enable"); }
    void Start() override { Note("Start"); }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationFocus(bool focused) override { Note(focused ? "Focus" : "Blur"); }
    void OnApplicationQuit() override { Note("Quit"); }
    void OnSpawn() override { Note("Spawn"); }
    void OnDespawn() override { Note("Despawn"); }
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate();
    }
};

class LifecycleTest : public EngineTest {
protected:
    LifecycleTest() { calls.clear(); }

    // Runs a frame so that waking, starting and the first Update are over, then empties the log.
    // This drops the entries of other probes too, so set up all probes before the part to be
    // checked.
    Ref<Probe> StartedProbe(const std::string& tag) {
        const Ref<Probe> probe = Create<Probe>();
        probe->tag = tag;
        Frames();
        calls.clear();
        return probe;
    }
};

TEST_F(LifecycleTest, CallbacksComeInOrderFromWakingToQuitting) {
    const Ref<Probe> probe = Create<Probe>();
    Frames();
    // The frame spent inactive adds no Update, and coming back adds Enable but no second Start.
    probe->SetActive(false);
    Frames();
    probe->SetActive(true);
    Frames();
    engine->SetFocused(false);
    engine->SetPaused(true);
    // The repeated call must add nothing: the log below holds a single Pause.
    engine->SetPaused(true);
    Quit();
    EXPECT_THAT(calls, ElementsAre("Awake", "Enable", "Start", "Update", "Disable", "Enable", "Update",
                                   "Blur", "Pause", "Quit", "Disable", "Destroy"));
}

TEST_F(LifecycleTest, ATemplateWakesOnlyWhenItIsBuiltWholeAndActive) {
    const Template<Probe> recipe = [](Transform& parent) {
        Probe& outer = parent.CreateChild().Add<Probe>();
        Probe& hidden = outer.GetTransform().CreateChild("hidden").Add<Probe>();
        // Tags are set after Add, yet the log shows them on Awake, so nothing may wake until the
        // recipe has returned.
        outer.tag = "outer ";
        hidden.tag = "hidden ";
        hidden.SetActive(false);
        return Ref(outer);
    };
    const Ref<Probe> probe = recipe.Instantiate(Scene::Root());
    EXPECT_THAT(TakeCalls(), ElementsAre("outer Awake", "outer Enable"));
    probe->GetTransform().Find("hidden")->SetActive(true);
    EXPECT_THAT(TakeCalls(), ElementsAre("hidden Awake", "hidden Enable"));
    // A template without a recipe has nothing to build and throws.
    EXPECT_THROW(Template<Probe>().Instantiate(Scene::Root()), std::invalid_argument);
}

TEST_F(LifecycleTest, DestructionWaitsForTheEndOfTheFrameUnlessImmediate) {
    const Ref<Probe> a = StartedProbe("a "), b = StartedProbe("b "), c = StartedProbe("c ");
    // All three are destroyed from inside the first Update. c goes at once and so misses its own
    // Update, a goes within its own callback, and b still gets this frame's Update before its
    // Disable and Destroy.
    a->onUpdate = [&] {
        b->GetSceneObject().Destroy();
        c->GetSceneObject().DestroyImmediate();
        a->GetSceneObject().DestroyImmediate();
    };
    Frames();
    EXPECT_THAT(calls, ElementsAre("a Update", "c Disable", "c Destroy", "a Disable", "a Destroy", "b Update",
                                   "b Disable", "b Destroy"));
}

TEST_F(LifecycleTest, AStaleHandleReadsAsNothingEvenWhenItsSlotIsReused) {
    const Ref<Probe> stale = Create<Probe>();
    // The action is bound to the probe as its owner, so once the probe is gone, calling it does
    // nothing.
    const Action callback{stale, [] { calls.emplace_back("late callback"); }};
    stale->GetSceneObject().Destroy();
    Frames();
    // Several new probes make it likely that one takes over the freed slot. The old handle must
    // still not point to the newcomer.
    for (int i = 0; i < 8; ++i) Create<Probe>();
    calls.clear();

    callback();
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_FALSE(stale);
    EXPECT_THROW(stale->SetActive(true), std::logic_error);
}

TEST_F(LifecycleTest, AFailingCallbackIsLoggedAndTheFrameGoesOn) {
    const Ref<Probe> a = StartedProbe("a ");
    // The handle is thrown away, but the probe lives on and updates: a Ref does not keep or end
    // its object.
    StartedProbe("b ");
    a->onUpdate = [] { throw std::runtime_error("rotten fruit"); };
    Frames();
    EXPECT_THAT(calls, ElementsAre("a Update", "b Update"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("rotten fruit")));
}

TEST_F(LifecycleTest, AnAssetFoundMissingInACallbackEndsTheRunByItsName) {
    // Unlike the ordinary exception in the test above, a missing asset is not just logged; it
    // leaves Frames and reaches the caller.
    StartedProbe("")->onUpdate = [] { Assets::Read("art/nowhere.svg"); };
    EXPECT_THAT([&] { Frames(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("art/nowhere.svg")));
    TakeErrors();
}

TEST_F(LifecycleTest, AHeldLoadWaitsAndThenReplacesAllButWhatIsKept) {
    const Ref<Probe> kept = StartedProbe(""), dropped = StartedProbe("");
    kept->GetSceneObject().KeepAcrossLoads();
    Scene::Register(1, "Next", [](Transform& root) { root.CreateChild().Add<Probe>(); });

    const auto load = Scene::LoadAsync(1);
    // While activation is held back, progress stays at 0.9 and the old scene stays alive, however
    // many frames pass.
    load->allowSceneActivation = false;
    Frames(10);
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_TRUE(dropped);

    load->allowSceneActivation = true;
    Frames();
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(Scene::Name(), "Next");
    EXPECT_TRUE(kept);
    EXPECT_FALSE(dropped);
    // One is the probe kept across the load, the other comes from the new scene.
    EXPECT_EQ(Scene::FindAll<Probe>().size(), 2u);
    EXPECT_THROW(Scene::LoadAsync(7), std::out_of_range);
}

TEST_F(LifecycleTest, ThePoolReusesAnObjectOnceAndAtItsFirstScale) {
    const Template<Probe> recipe = [](Transform& parent) { return Ref(parent.CreateChild().Add<Probe>()); };
    const Ref<Probe> first = ObjectPool::Spawn(recipe, {1, 1});
    // Spoils the scale, so that the check for (1, 1, 1) below can pass only if the pool restores
    // it.
    first->GetTransform().SetScale(0);
    calls.clear();
    ObjectPool::Despawn(first->GetSceneObject());
    // The second return must be ignored. Were the object pooled twice, the last Spawn of this test
    // would hand out `first` while it is still in use.
    ObjectPool::Despawn(first->GetSceneObject());

    EXPECT_EQ(ObjectPool::Spawn(recipe, {2, 3}), first);
    EXPECT_THAT(calls, ElementsAre("Despawn", "Disable", "Enable", "Spawn"));
    EXPECT_EQ(first->GetTransform().Position(), Vec3(2, 3));
    EXPECT_EQ(first->GetTransform().localScale, Vec3(1, 1, 1));
    EXPECT_NE(ObjectPool::Spawn(recipe, {}), first);
}

TEST_F(LifecycleTest, PlacesFollowParentsAndAnchors) {
    Transform& parent = Scene::Root().CreateChild();
    parent.SetPosition({10, 0});
    parent.SetAngle(90);
    parent.SetScale(2);
    Transform& child = parent.CreateChild();
    child.SetLocalPosition({1, 0});
    // Leaving the parent keeps the place in the world: (1, 0) doubled is (2, 0), turned by 90
    // degrees (0, 2), and moved by the parent (10, 2).
    child.SetParent(nullptr);
    EXPECT_NEAR((child.LocalPosition() - Vec3(10, 2)).Length(), 0, 1e-5);
    EXPECT_FLOAT_EQ(child.Angle(), 90);

    RectTransform& frame = Scene::Root().CreateRect().Place({}, {200, 100});
    RectTransform& inner = frame.CreateRect().Stretch();
    // Lifts the lower edge by 20 and leaves the other edges on the frame. At 400 by 300 the frame
    // runs from -150 to 150 in height, so the inner one runs from -130 to 150: 280 high, with its
    // middle at 10.
    inner.SetOffsetMin({0, 20});
    frame.sizeDelta = {400, 300};
    EXPECT_EQ(inner.Size(), (Vec2{400, 280}));
    EXPECT_EQ(inner.Position(), Vec3(0, 10));
}

}  // namespace
}  // namespace fenwold
