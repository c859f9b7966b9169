/*
 * Checks how the three singleton bases create, find, replace and lose their instance. Small types
 * derive from those bases, and the tests take them through scene loads, immediate destruction, a
 * quit call and a restart of the engine. LoadScene registers scene 1 and loads it, which separates
 * instances that go with their scene from those that outlast it.
 */
#include "studio/singleton.h"

#include "game/config/config_manager.h"
#include "support/engine_test.h"

namespace fenwold {

struct ProbeService : MVSingleton<ProbeService> {
    void Awake() override {
        Singleton::Awake();
        // The base Awake runs first, so this records whether Instance() already resolves to this
        // object while it is still waking.
        foundItself = Instance() == this;
    }
    using Singleton::OnApplicationQuit;

    bool foundItself = false;
};

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

struct Controller : MVSingletonDestroy<Controller> {};
struct Keeper : SingletonDontDestroy<Keeper> {};

class SingletonTest : public EngineTest {
protected:
    static void LoadScene(Scene::Builder builder = [](Transform&) {}) {
        Scene::Register(1, "Next", std::move(builder));
        Scene::Load(1);
    }
};

TEST_F(SingletonTest, AServiceIsCreatedOnFirstUseAndOutlastsScenes) {
    EXPECT_FALSE(ProbeService::HasInstance());
    const Ref<ProbeService> service = ProbeService::Instance();
    EXPECT_EQ(service->GetSceneObject().name, "(singleton) ProbeService");
    EXPECT_TRUE(service->foundItself);
    LoadScene();
    EXPECT_EQ(ProbeService::Instance(), service);

    service->GetSceneObject().DestroyImmediate();
    EXPECT_FALSE(ProbeService::HasInstance());
}

TEST_F(SingletonTest, ALaterCopyTakesOverAndSeveralFoundAreAnError) {
    const Ref<ProbeService> first = Create<ProbeService>();
    Create<ProbeService>();
    const Ref<ProbeService> last = Create<ProbeService>();
    EXPECT_EQ(ProbeService::Instance(), last);

    // With the last copy gone, the lookup has two left to choose from: it returns the first and
    // logs one error. That error must be taken, or the fixture fails the test at the end.
    last->GetSceneObject().DestroyImmediate();
    EXPECT_EQ(ProbeService::Instance(), first);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("really wrong  - there should never be more than 1")));
    // Both copies are still there, so the lookup reports duplicates without destroying them.
    EXPECT_EQ(Scene::FindAll<ProbeService>().size(), 2u);
}

TEST_F(SingletonTest, AfterItsQuitAServiceIsNothingUntilTheNextRun) {
    // The handler is called directly, so only this service has quit while the engine runs on.
    // ConfigManager must still be reachable below.
    ProbeService::Instance()->OnApplicationQuit();
    EXPECT_FALSE(ProbeService::Instance());
    EXPECT_THAT(logLines,
                Contains(HasSubstr("Instance 'ProbeService' already destroyed on application quit")));
    EXPECT_TRUE(ConfigManager::Instance());

    Restart();
    EXPECT_TRUE(ProbeService::Instance());
}

TEST_F(SingletonTest, AControllerGoesWithItsSceneAndACreatedKeeperDoesNot) {
    const Ref<Controller> controller = Controller::Instance();
    const Ref<Keeper> keeper = Keeper::Instance();
    LoadScene([](Transform& root) { root.CreateChild("Own").Add<Controller>(); });
    EXPECT_FALSE(controller);
    EXPECT_TRUE(keeper);
    EXPECT_TRUE(Controller::HasInstance());
    // The name proves that this is the object the new scene built, not one created on demand.
    EXPECT_EQ(Controller::Instance()->GetSceneObject().name, "Own");
}

TEST_F(SingletonTest, ADestroyedServiceIsFetchedAgain) {
    const Ref<MVBehaviour> behaviour = Create<MVBehaviour>();
    behaviour->Cfg()->GetSceneObject().DestroyImmediate();
    EXPECT_TRUE(behaviour->Cfg());
}

}  // namespace
}  // namespace fenwold
