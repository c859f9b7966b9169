/*
 * Drives a few studio components through simulated frames and checks what they leave behind:
 * angles, a mesh, an agent's state, a saved image. The tests set public fields directly and then
 * advance time with Frames or Seconds. The two walking tests share helpers that build an agent
 * with its wrapper and a bare target.
 */
#include "engine/core/game_time.h"
#include "engine/core/template.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/render/camera.h"
#include "studio/components/auto_rotate.h"
#include "studio/components/fov_mesh_creator.h"
#include "studio/components/mv_nav_mesh_agent.h"
#include "studio/components/render_texture_to_png.h"
#include "support/engine_test.h"

namespace fenwold {
namespace {

using testing::ElementsAre;

class SceneComponentsTest : public EngineTest {
protected:
    // The agent is added and given its distance before the wrapper is added and reset, so the
    // wrapper finds a configured agent on its own object.
    static Ref<MVNavMeshAgent> CreateWalker(float stoppingDistance) {
        const Template<MVNavMeshAgent> walker = [=](Transform& parent) -> Ref<MVNavMeshAgent> {
            Transform& object = parent.CreateChild();
            object.Add<NavMeshAgent>().stoppingDistance = stoppingDistance;
            auto& wrapper = object.Add<MVNavMeshAgent>();
            wrapper.Reset();
            return wrapper;
        };
        return walker.Instantiate(Scene::Root());
    }

    static Transform& CreateTarget(Vec3 position) {
        Transform& target = Scene::Root().CreateChild();
        target.SetPosition(position);
        return target;
    }
};

TEST_F(SceneComponentsTest, AutoRotateTurnsOneAxisOnGameTime) {
    const Ref<AutoRotate> spinner = Create<AutoRotate>();
    spinner->axis = RotateAxis::Y;
    spinner->speed = 90;
    Vec3& angles = spinner->GetTransform().localEulerAngles;
    angles.z = 30;
    Seconds(1);
    // The first second at 90 degrees per second gives 90; this next one passes at time scale 0 and
    // must add nothing.
    Time::SetTimeScale(0);
    Seconds(1);
    EXPECT_NEAR(angles.y, 90, 0.01f);
    EXPECT_EQ(angles.z, 30);
}

TEST_F(SceneComponentsTest, AFanSpansItsAngleAndOutlastsTheFirstFrame) {
    const Ref<FOVMeshCreator> fan = Create<FOVMeshCreator>();
    fan->angle = 45;
    fan->radius = 2;
    fan->BuildMesh();
    // A second build must not leave a second mesh child, hence the filter count of one below.
    fan->BuildMesh();
    Frames();

    const auto filters = fan->GetSceneObject().GetComponentsInChildren<MeshFilter>();
    ASSERT_EQ(filters.size(), 1u);
    const Mesh& mesh = filters[0]->mesh;
    ASSERT_EQ(mesh.vertices.size(), 30u);
    // An angle of 45 opens 45 degrees to either side of +Z, so the rim runs from 45 to 135 in ten
    // slices of 9 degrees, three vertices to a slice. Vertices 1 and 2 bound the first slice, 4
    // repeats 54 for the next, and 29 ends the last at 45 + 10 * 9.
    for (const auto& [vertex, degrees] : {std::pair{1u, 45.0f}, {2u, 54.0f}, {4u, 54.0f}, {29u, 135.0f}}) {
        const Vec2 uv = mesh.uv.at(vertex);
        EXPECT_EQ(mesh.vertices[vertex], Vec3(uv.x, 0, uv.y));
        EXPECT_NEAR(std::atan2(uv.y, uv.x) * kRadToDeg, degrees, 0.01f);
        EXPECT_NEAR(uv.Length(), 2, 0.001f);
    }
    EXPECT_THAT(std::span(mesh.triangles).last(3), ElementsAre(0, 29, 28));
    EXPECT_TRUE(fan->GetComponent<MeshRenderer>());
}

TEST_F(SceneComponentsTest, ASnappedWalkEndsAtTheTargetAndThenRestoresTheStoppingDistance) {
    const Ref<MVNavMeshAgent> walker = CreateWalker(2);
    Transform& target = CreateTarget({3, 0, 4});
    std::vector<float> arrivals;
    // Serves both as event listener and as GoTo's callback, yet one entry is expected, so an
    // arrival must run it once. The entry is 0.1 because it is recorded before the distance of 2
    // is put back.
    const Action note{walker, [&] { arrivals.push_back(walker->agent->stoppingDistance); }};
    walker->OnDestinationReach.AddListener(note);
    Frames(3);

    walker->GoTo(target, note, true);
    Frames(3);
    EXPECT_NEAR(walker->Speed(), walker->agent->speed, 0.001f);
    Seconds(3);
    EXPECT_THAT(arrivals, ElementsAre(0.1f));
    EXPECT_LE((walker->GetTransform().Position() - target.Position()).Length(), 0.1f);
    EXPECT_EQ(walker->agent->stoppingDistance, 2);
    EXPECT_EQ(walker->Speed(), 0);
}

TEST_F(SceneComponentsTest, AWalkerFollowsAMovingTargetAndRestsOnArrival) {
    const Ref<MVNavMeshAgent> walker = CreateWalker(0);
    walker->movingTarget = walker->disableAgentWhenIdle = true;
    Transform& target = CreateTarget({5, 0});
    walker->SetDestination(target);
    Frames(10);
    // SetDestination is not called again: with movingTarget on, the walker has to notice the new
    // position itself.
    target.SetPosition({-3, 1});
    Seconds(3);
    EXPECT_EQ(walker->GetTransform().Position(), Vec3(-3, 1));
    EXPECT_FALSE(walker->agent->Enabled());
}

TEST_F(SceneComponentsTest, ACameraIsSavedIntoANewFolder) {
    const Ref<RenderTextureToPng> tool = Create<RenderTextureToPng>();
    tool->currentCamera = Create<Camera>();
    tool->savePath = DataPath("shots/new");
    tool->saveName = "view";
    // No resolution has been set yet, which SaveToPng must refuse.
    EXPECT_THROW(tool->SaveToPng(), std::invalid_argument);

    tool->imageResolution = {48, 32};
    tool->SaveToPng();
    EXPECT_EQ(Files::Read(DataPath("shots/new/view.png")), tool->currentCamera->Render(48, 32).EncodePng());
    EXPECT_EQ(tool->GetTransform().Parent(), &Scene::PersistentRoot());
}

}  // namespace
}  // namespace fenwold
