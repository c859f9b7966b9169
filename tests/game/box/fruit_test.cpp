/*
 * Checks what happens when fruits touch: two of one level are replaced by one of the next level
 * and score, while a first contact without a merge reports a landing. The fixture listens to the
 * score, merge and landing events and logs them as text in one list, so tests can compare their
 * order too. The later cases cover reuse through the pool, where a fruit must come back without
 * the state or the contacts of its earlier life.
 */
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/particle_system.h"
#include "scenes/box/box_channels.h"
#include "support/box_test.h"

namespace fenwold {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FruitTest : public BoxTest {
protected:
    FruitTest() {
        StartInGame();
        // The listeners are tied to this object in the scene, which serves as their owner.
        Transform& ear = Scene::Root().CreateChild();
        const auto hear = [this](const std::string& what) { heard.push_back(what); };
        BoxChannels::Get().addScore->Listen(ear, {&ear, [=](int n) { hear("score " + std::to_string(n)); }});
        BoxChannels::Get().fruitMerged->Listen(
            ear, {&ear, [=](Ref<Fruit> fruit) { hear("made " + std::to_string(fruit->Level())); }});
        EventGlobalManager::Instance()->onFruitFall.AddListener({&ear, [=] { hear("landing"); }});
    }

    std::vector<std::string> heard;
};

TEST_F(FruitTest, TwoOfALevelMergeHalfwayAndScoreTheirOwnLevel) {
    Put(3, {-0.5f, 4});
    Put(3, {0.5f, 4.4f});
    Frames();

    // The new fruit appears at the midpoint: x is (-0.5 + 0.5) / 2 = 0 and y is (4 + 4.4) / 2 =
    // 4.2.
    ASSERT_THAT(Levels(), ElementsAre(4));
    EXPECT_NEAR(PositionOf(Box().Fruits()[0]).x, 0, 0.05);
    EXPECT_NEAR(PositionOf(Box().Fruits()[0]).y, 4.2, 0.05);
    // The score is announced before the new fruit.
    EXPECT_THAT(heard, ElementsAre("score 12", "made 4"));
    EXPECT_THAT(host.vibrations, ElementsAre(HapticPreset::LightImpact));

    EXPECT_EQ(Scene::FindAll<ParticleSystem>().size(), 1u);
    Seconds(2);
    EXPECT_THAT(Scene::FindAll<ParticleSystem>(), IsEmpty()) << "the burst goes back to the pool";
    // The merged fruit has had two seconds to come down, and this still counts as no landing.
    EXPECT_THAT(heard, testing::Not(testing::Contains("landing")));
}

TEST_F(FruitTest, TwoOfTheTopLevelScoreAndVanish) {
    Put(10, {-2, 3});
    Put(10, {2, 3});
    Frames();

    EXPECT_THAT(Levels(), IsEmpty());
    EXPECT_THAT(heard, ElementsAre("score 110"));
    EXPECT_THAT(host.vibrations, IsEmpty());
    // Without a next fruit there are two bursts in place of one, and no vibration.
    EXPECT_EQ(Scene::FindAll<ParticleSystem>().size(), 2u);
}

TEST_F(FruitTest, OfThreeThatTouchAtOnceOnlyTwoMerge) {
    for (const Vec2 position : {Vec2{-0.3f, 4}, Vec2{0.3f, 4}, Vec2{0, 4.5f}}) Put(2, position);
    Seconds(0.2);
    // Once two have merged, the third finds no partner, since the new fruit is of level 3.
    EXPECT_THAT(Levels(), ElementsAre(2, 3));
}

TEST_F(FruitTest, ADropLandsOnceUnlessItsFirstContactMerges) {
    // The level is read before the drop, because the claw gives its fruit away and refills with
    // another.
    const int level = Claw().CurrentFruit()->Level();
    DropAt(0);
    Seconds(3);
    EXPECT_THAT(heard, ElementsAre("landing"));

    heard.clear();
    // This one falls onto the settled fruit of the same level, so its first contact is a merge and
    // not a landing.
    Put(level, {0, 5})->Fall();
    Seconds(3);
    EXPECT_THAT(Levels(), ElementsAre(level + 1));
    EXPECT_THAT(heard, testing::Not(testing::Contains("landing")));
}

TEST_F(FruitTest, AFruitFromThePoolKeepsNothingOfItsEarlierLife) {
    const Ref<Fruit> first = Box().SpawnFruit(7, {0, 5}, true);
    // The fall, the indicator and the start of the appearance each leave a trace that the second
    // life must not show.
    first->Fall();
    first->EnableIndicator();
    first->Init();
    Box().RemoveFruit(*first, false);

    const Ref<Fruit> second = Put(7, {0, 5});
    // The checks below mean something only if the pool hands back the very same object.
    ASSERT_EQ(second, first);
    EXPECT_TRUE(second->rb->Simulated());
    EXPECT_TRUE(second->col->Enabled());
    EXPECT_EQ(second->rb->Velocity(), Vec2{});
    EXPECT_FALSE(second->IsFalling());
    EXPECT_FALSE(second->targetIndicator->ActiveSelf());
    Frames();
    EXPECT_EQ(second->root->localScale.x, 1);
}

TEST_F(FruitTest, AContactOfAnEarlierLifeMergesNothing) {
    // Two pairs touch in one step. While the first merges, a fruit of the second goes through the pool and
    // comes out far away, with the contact of its pair still waiting.
    const Ref<Fruit> lime = Put(3, {-3, 2});
    Put(3, {-2, 2});
    const Ref<Fruit> lemon = Put(5, {1, 2});
    Put(5, {2.5f, 2});
    Transform& ear = Scene::Root().CreateChild();
    const auto recycleTheOther = [&](Ref<Fruit> made) {
        // A made level 4 means the limes went first, so a lemon is recycled; otherwise the lime
        // is.
        const Ref<Fruit> other = made->Level() == 4 ? lemon : lime;
        Box().RemoveFruit(*other, false);
        EXPECT_EQ(Put(other->Level(), {0, 8}), other);
    };
    BoxChannels::Get().fruitMerged->Listen(ear, {&ear, recycleTheOther});
    Frames();

    // Which pair merges first is left open. The list holds the partner left behind, the made fruit
    // and the recycled one, in that order; a stale contact would have merged the two equal ones.
    EXPECT_THAT(Levels(), testing::AnyOf(ElementsAre(5, 4, 5), ElementsAre(3, 6, 3)));
}

}  // namespace
}  // namespace fenwold
