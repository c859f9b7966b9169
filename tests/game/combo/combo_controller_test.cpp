/*
 * Feeds merges straight into the combo controller and watches the bonus, the banner, the label
 * over the fruit and the shake of the view. Merges that follow each other within the cooldown form
 * one combo, which is paid when the cooldown has passed without another. The camera's fit to the
 * window and the choice of a setting by threshold are checked here as well.
 */
#include "game/combo/combo_controller.h"

#include "engine/render/impulse_source.h"
#include "engine/ui/text.h"
#include "game/combo/combo_finish_text.h"
#include "game/combo/combo_setting.h"
#include "game/combo/combo_text.h"
#include "support/box_test.h"

namespace fenwold {
namespace {

class ComboTest : public BoxTest {
protected:
    ComboTest() {
        StartInGame();
        combos = Scene::Find<ComboController>();
        // The fruit is pinned so that the place of each reported merge stays the same.
        fruit = Pin(1, {2, 3});
    }

    Ref<ComboController> combos;
    Ref<Fruit> fruit;
};

TEST_F(ComboTest, MergesUpToTheCooldownApartPayTenForEachBeyondTheSecond) {
    struct Case {
        int merges;
        int bonus;
        std::string banner;
    };
    // The bonus is ten times the merges beyond two: three give 10 and six give 40.
    for (const Case& c : {Case{1, 0, ""}, Case{2, 0, ""}, Case{3, 10, "Sweet!"}, Case{6, 40, "Juicy!"}}) {
        Save().gameplay.score = 0;
        for (int merge = 0; merge < c.merges; ++merge) {
            combos->OnFruitMerged(fruit);
            // Waiting the whole cooldown still keeps the combo going; the two frames after the
            // loop are what end it.
            Seconds(combos->comboCooldown);
        }
        EXPECT_EQ(Save().gameplay.score, 0) << c.merges;
        Frames(2);
        EXPECT_EQ(Save().gameplay.score, c.bonus);
        const Text& banner = *combos->comboFinishText->text;
        // A hidden banner may hold the text of an earlier case, so it is read as empty.
        EXPECT_EQ(banner.IsVisible() ? banner.GetText() : "", c.banner);
    }
}

TEST_F(ComboTest, FromTheSecondMergeALabelShowsOverTheFruitAndTheViewShakes) {
    combos->OnFruitMerged(fruit);
    Frames();
    EXPECT_TRUE(Scene::FindAll<ComboText>().empty());
    EXPECT_EQ(ImpulseSource::ViewOffset(), Vec2{});

    combos->OnFruitMerged(fruit);
    Frames();
    const Ref<ComboText> label = Scene::Find<ComboText>();
    EXPECT_EQ(label->text->GetText(), "x2");
    const Vec3 overFruit = Camera::Main()->WorldToScreenPoint(PositionOf(fruit));
    // The label lives in screen space, so the fruit's position is converted before the two are
    // compared.
    EXPECT_LT((label->GetTransform().Position() - overFruit).Length(), 1);
    EXPECT_NE(ImpulseSource::ViewOffset(), Vec2{});

    Seconds(1);
    EXPECT_TRUE(Scene::FindAll<ComboText>().empty());
}

TEST_F(ComboTest, TheCameraFollowsTheShapeOfTheWindow) {
    Screen::SetNativeSize(420, 980);
    Frames();
    // The view keeps a half width of 5.4: 5.4 * 980 / 420 = 12.6. A wide window would need less
    // height, and there 9.6 is the least.
    EXPECT_FLOAT_EQ(Camera::Main()->OrthographicSize(), 12.6f);
    Screen::SetNativeSize(1600, 900);
    Frames();
    EXPECT_FLOAT_EQ(Camera::Main()->OrthographicSize(), 9.6f);
}

TEST(ComboSettingTest, TheGreatestThresholdReachedAppliesWhateverTheOrder) {
    // The greater threshold is listed first, so taking the first or last match would fail one of
    // the checks.
    const SerializedDictionary<int, char> settings{{5, 'b'}, {2, 'a'}};
    EXPECT_EQ(SettingForCombo(settings, 1), nullptr);
    EXPECT_EQ(*SettingForCombo(settings, 4), 'a');
    EXPECT_EQ(*SettingForCombo(settings, 5), 'b');
}

}  // namespace
}  // namespace fenwold
