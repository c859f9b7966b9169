/*
 * A button with a ButtonAnim is pressed, locked, hidden and shown, and its scale, opacity, active
 * state and queued sounds are checked as time advances. Hiding and showing go through the button,
 * while the fixture chooses the animation types.
 */
#include "studio/ui/button_anim.h"

#include "game/audio/audio_assistant.h"
#include "studio/gui_test.h"
#include "studio/ui/mv_button.h"

namespace fenwold {
namespace {

class ButtonAnimTest : public GuiTest {
protected:
    ButtonAnimTest() {
        // Reset comes first so that it cannot undo the choices below.
        anim.Reset();
        anim.btnSound = TypeSound::Button;
        anim.pressAnimType = ButtonAnim::PressAnimType::Scale;
        anim.showAnimType = ButtonAnim::ShowAnimType::FromScale;
        anim.hideAnimType = ButtonAnim::HideAnimType::ToScale;
    }

    // Declared before the components, as members are initialised in this order and the other three
    // are added to this object.
    RectTransform& object = AddBox(gui->layerScreen->GetTransform());
    MVButton& button = object.Add<MVButton>();
    CanvasGroup& group = object.Add<CanvasGroup>();
    ButtonAnim& anim = object.Add<ButtonAnim>();
};

TEST_F(ButtonAnimTest, ShrinksWhileHeldAndSoundsOnAnyRelease) {
    Press(kMiddle);
    Seconds(0.2);
    EXPECT_EQ(object.localScale, Vec3(0.95f, 0.95f, 1));
    EXPECT_TRUE(AudioAssistant::MixBuffer().empty());
    // Off the button before letting go, so the sound cannot depend on a completed click.
    Move({0, 0});
    Release();
    EXPECT_THAT(std::vector(AudioAssistant::MixBuffer().begin(), AudioAssistant::MixBuffer().end()),
                testing::ElementsAre(TypeSound::Button));
    Seconds(0.2);
    EXPECT_EQ(object.localScale, Vec3(1, 1, 1));
}

TEST_F(ButtonAnimTest, ALockedButtonIsSilentAndNeverStaysDown) {
    Press(kMiddle);
    Seconds(0.2);
    // Locked while held down: the scale must still recover, and the second press must not shrink
    // it.
    button.SetInteractable(false);
    Release();
    Press(kMiddle);
    Seconds(0.2);
    EXPECT_EQ(object.localScale, Vec3(1, 1, 1));
    Release();
    EXPECT_TRUE(AudioAssistant::MixBuffer().empty());
}

TEST_F(ButtonAnimTest, HidesWhenItsAnimationEndsEvenIfTappedMeanwhile) {
    button.Hide();
    Tap(kMiddle);
    EXPECT_TRUE(object.ActiveSelf());
    Seconds(0.35);
    EXPECT_FALSE(object.ActiveSelf());

    button.Show();
    // No frame has passed since Show, so the starting values must be set at once.
    EXPECT_EQ(object.localScale.x, 0);
    EXPECT_EQ(group.alpha, 0);
    Seconds(0.4);
    EXPECT_EQ(object.localScale.x, 1);
    EXPECT_EQ(group.alpha, 1);
}

TEST_F(ButtonAnimTest, ShowingCancelsAHide) {
    anim.hideAnimType = ButtonAnim::HideAnimType::FadeOut;
    anim.showAnimType = ButtonAnim::ShowAnimType::FadeIn;
    for (const bool instant : {false, true}) {
        button.Hide();
        Frames(10);
        EXPECT_LT(group.alpha, 0.5f);
        button.Show(instant);
        // Long enough for a surviving hide to finish and switch the object off.
        Seconds(1);
        EXPECT_TRUE(object.ActiveSelf());
        EXPECT_EQ(group.alpha, 1);
    }
}

}  // namespace
}  // namespace fenwold
