// Components that do anything at all to one another, from every kind of callback. Under the sanitizers this
// also shows a callback that outlives its object.

#include "engine/core/object_pool.h"
#include "engine/core/random.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/tween/tweens.h"
#include "support/engine_test.h"

namespace fenwold {
namespace {

/// Keeps one callback from setting off others without end.
int mischiefLeft = 0;

// Follows its own life as a chain of stages and, from nearly all its callbacks, may do something
// random to itself or another Imp. A callback that comes twice, too early or not at all shows up
// as a wrong stage.
class Imp : public Component {
public:
    // An Imp may die without ever having woken, but one that woke must have been through
    // OnDisable, if it was on, and OnDestroy.
    ~Imp() override { EXPECT_TRUE(_stage == Stage::Asleep || _stage == Stage::Destroyed); }
    void MakeMischief();

protected:
    // Each callback names the stage it must find and the one it leaves. Start and Update keep the
    // stage On, so either of them fails when it reaches an Imp that is off.
    void Awake() override { Pass(Stage::Asleep, Stage::Off); }
    void OnEnable() override { Pass(Stage::Off, Stage::On); }
    void Start() override { Pass(Stage::On, Stage::On); }
    void Update() override { Pass(Stage::On, Stage::On); }
    void OnDisable() override { Pass(Stage::On, Stage::Off); }
    void OnDestroy() override { Pass(Stage::Off, Stage::Destroyed); }
    void OnCollisionEnter(Collider2D&) override { RunDeferred(); }
    void OnSpawn() override { MakeMischief(); }
    void OnDespawn() override { MakeMischief(); }

private:
    enum class Stage { Asleep, Off, On, Destroyed };

    void Pass(Stage from, Stage to) {
        // The stage changes before the mischief, because the mischief can call back into this same
        // Imp. If OnEnable switches the object off, the nested OnDisable must already find On.
        EXPECT_EQ(std::exchange(_stage, to), from);
        MakeMischief();
    }

    void RunDeferred() {
        EXPECT_FALSE(IsDestroyed());
        MakeMischief();
    }

    // With a depth of 1 the inner routine waits a frame and acts, then the outer one waits another
    // frame and acts. Either wait can be cut short by the Imp's end.
    Routine Lurk(int depth) {
        if (depth > 0) co_await Lurk(depth - 1);
        co_await NextFrame();
        RunDeferred();
    }

    Stage _stage = Stage::Asleep;
};

const Template<Imp> kImp = [](Transform& parent) {
    Transform& object = parent.CreateChild();
    Imp& imp = object.Add<Imp>();
    object.Add<CircleCollider2D>();
    // About half the objects get a body; the others have just a collider.
    if (Random::Range(0, 2) == 0) object.Add<Rigidbody2D>();
    object.CreateChild().Add<Imp>();
    return Ref(imp);
};

void Imp::MakeMischief() {
    if (mischiefLeft <= 0 || Random::Range(0, 3) != 0) return;
    // Spent before acting, since the action may run other callbacks that draw on the same
    // allowance.
    --mischiefLeft;
    const std::vector<Ref<Imp>> imps = Scene::Root().GetComponentsInChildren<Imp>(true);
    // The check for an empty list comes first, as there would be no index to draw.
    const bool picksItself = imps.empty() || Random::Range(0, 3) == 0;
    Imp& victim = picksItself
                      ? *this
                      : *imps[static_cast<std::size_t>(Random::Range(0, static_cast<int>(imps.size())))];
    Transform& object = victim.GetTransform();
    const Action later{&victim, &Imp::RunDeferred};

    // Draws 0 to 14, so the default branch stands for 14 alone.
    switch (Random::Range(0, 15)) {
        case 0:
            return object.SetActive(false);
        case 1:
            return object.SetActive(true);
        case 2:
            return victim.SetEnabled(!victim.Enabled());
        case 3:
            return object.Destroy();
        case 4:
            return object.DestroyImmediate();
        case 5:
            return ObjectPool::Despawn(object);
        case 6:
            return void(ObjectPool::Spawn(kImp, {}));
        case 7:
            return void(ObjectPool::Spawn(kImp, {}, object.ActiveInHierarchy() ? &object : nullptr));
        case 8:
            return void(object.Add<Imp>());
        case 9:
            // Hanging an object below its own descendant would close a loop, so in that case it
            // loses its parent instead.
            return object.SetParent(GetTransform().IsChildOf(object) ? nullptr : &GetTransform());
        case 10:
            return victim.Invoke(later, 0);
        case 11:
            return void(
                Tweens::NewSequence(victim).Append(Tweens::Scale(object, 1, 0.03f)).AppendCallback(later));
        case 12:
            return Tweens::Complete(victim);
        case 13:
            return victim.StopAllRoutines();
        default:
            if (object.ActiveInHierarchy()) victim.StartRoutine(victim.Lurk(1));
    }
}

using ReentrancyTest = EngineTest;

TEST_F(ReentrancyTest, CallbacksStayInOrderWhateverTheyDo) {
    constexpr int kFramesPerScene = 50;
    constexpr int kMischiefPerFrame = 30;
    Scene::Register(0, "Empty", [](Transform&) {});
    const std::size_t objects = Object::LiveCount();

    // Makes 2,000 frames in 40 scenes, and stops at the first failure so that the log is not
    // flooded by what follows from it.
    for (int frame = 1; frame <= 40 * kFramesPerScene && !HasFailure(); ++frame) {
        mischiefLeft = kMischiefPerFrame;
        ObjectPool::Spawn(kImp, {});
        // Regular loads sweep the imps away, also while some of them are in the middle of
        // something.
        if (frame % kFramesPerScene == 0) Scene::Load(0);
        Frames();
    }
    // Must come before the last load, or callbacks during the clearing could spawn new objects and
    // spoil the count.
    mischiefLeft = 0;
    Scene::Load(0);
    Frames();
    // Back to the count from before the first spawn, so neither the scenes nor the pool left an
    // object behind.
    EXPECT_EQ(Object::LiveCount(), objects);
}

}  // namespace
}  // namespace fenwold
