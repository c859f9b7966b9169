/*
 * Exercises the interface helpers against a real panel manager: pointer input, scrolling, canvas
 * scaling, edges, timed waits and counting labels. Calls that take time are checked just before
 * and just after they are due, by advancing simulated frames. Positions rest on the fixture's
 * screen of 540 x 960 pixels, half the reference resolution, unless a test sets another size.
 */
#include "engine/core/game_time.h"
#include "engine/input/input.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/virtual_camera.h"
#include "engine/tween/tweens.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "studio/gui_test.h"
#include "studio/utils/culture_info.h"
#include "studio/utils/game_helper.h"
#include "studio/utils/geometry.h"
#include "studio/utils/interface.h"
#include "studio/utils/mv_input.h"
#include "studio/utils/tweening.h"
#include "studio/utils/yielders.h"

namespace fenwold {
namespace {

using namespace Utils;
using InterfaceUtilsTest = GuiTest;

TEST(Yielders, ShareOneWaitPerHundredth) {
    // Waits are shared by hundredth of a second, so both requests return the same object, and
    // 0.125 and 0.005 are not carried up.
    EXPECT_EQ(&Yielders::Get(0.333f), &Yielders::Get(0.33f));
    EXPECT_EQ(Yielders::Get(0.333f).Seconds(), 0.33f);
    EXPECT_EQ(Yielders::Get(0.125f).Seconds(), 0.12f);
    EXPECT_EQ(Yielders::Get(0.005f).Seconds(), 0);
}

TEST_F(InterfaceUtilsTest, MouseAndTouchAreOnePointer) {
    for (const auto& [device, x] :
         {std::pair(PointerDevice::Mouse, 0.25f), std::pair(PointerDevice::Touch, 0.5f)}) {
        // Press and release arrive before the same frame, as in a very quick tap. The release is
        // held back one frame, so that the press is still seen as down and held.
        Input::Report(device, PointerAction::Press, {x, 0.25f});
        Input::Report(device, PointerAction::Release, {x, 0.25f});
        Frames();
        EXPECT_TRUE(MVInput::IsMouseDown() && MVInput::IsMouseHeld() && !MVInput::IsMouseUp());
        // Reports count y from the top as a fraction, the helper counts pixels from the bottom:
        // 960 * (1 - 0.25) = 720.
        EXPECT_EQ(MVInput::GetMousePosition(), Vec2(540 * x, 720));
        Frames();
        EXPECT_TRUE(!MVInput::IsMouseDown() && !MVInput::IsMouseHeld() && MVInput::IsMouseUp());
    }
}

TEST_F(InterfaceUtilsTest, OnlyElementsOffTheIgnoredLayerAreUnderThePointer) {
    AddBox(gui->layerScreen->GetTransform());
    // This box covers the whole canvas, so the first position hits nothing else and must count as
    // empty.
    AddBox(gui->layerPopup->GetTransform(), {1080, 1920}).layer = Layers::IndexOf("Ignore Raycast");
    Move({0.1f, 0.1f});
    EXPECT_FALSE(HasElementAtMousePos());
    Move(kMiddle);
    EXPECT_TRUE(HasElementAtMousePos());
}

TEST_F(InterfaceUtilsTest, SnapsAChildToTheMiddleAlongTheScrollingAxis) {
    ScrollView& view = AddBox(gui->layerScreen->GetTransform()).Add<ScrollView>();
    view.content = view.GetTransform().CreateRect().Place({10, 0}, {400, 4000});
    RectTransform& row = view.content->CreateRect().Place({70, -900}, {100, 100});
    int arrivals = 0;
    const Action arrive(&view, [&] { ++arrivals; });

    // With a duration of zero the move is done at once, even with a delay of 5. The content takes
    // the row's negated y, 900, and keeps its own x of 10, because only the scrolling axis moves.
    SnapTo(view, row, 0, 5, arrive);
    EXPECT_EQ(view.content->anchoredPosition, Vec2(10, 900));
    EXPECT_EQ(arrivals, 1);

    row.anchoredPosition.y = 300;
    SnapTo(view, row, 1, 0.3f, arrive);
    // The delay of 0.3 and the duration of 1 make 1.3 seconds: nothing has arrived after 1.2, and
    // it has by 1.4.
    Seconds(1.2);
    EXPECT_EQ(arrivals, 1);
    Seconds(0.2);
    EXPECT_EQ(arrivals, 2);
    EXPECT_EQ(view.content->anchoredPosition, Vec2(10, -300));
}

TEST_F(InterfaceUtilsTest, CanvasUnitsPerPixel) {
    Screen::SetNativeSize(540, 1920);
    CanvasScaler other;
    // Shows that the passed scaler's reference is not used. Against 1080 x 1920 the ratios are
    // 1080 / 540 = 2 and 1920 / 1920 = 1; an even match averages them to 1.5, Expand takes the
    // larger and Shrink the smaller.
    other.referenceResolution = {1, 1};
    other.matchWidthOrHeight = 0.5f;
    using enum ScreenMatchMode;
    for (const auto& [mode, factor] : {std::pair(MatchWidthOrHeight, 1.5f), {Expand, 2}, {Shrink, 1}}) {
        other.screenMatchMode = mode;
        EXPECT_EQ(GetCanvasScaleFactor(other), factor);
    }
}

TEST_F(InterfaceUtilsTest, EdgesAndChildren) {
    RectTransform& rect = gui->layerScreen->GetTransform().CreateRect().Stretch();
    SetLeft(rect, 1);
    SetBottom(rect, 2);
    SetRight(rect, 3);
    SetTop(rect, 4);
    EXPECT_EQ(rect.OffsetMin(), Vec2(1, 2));
    EXPECT_EQ(rect.OffsetMax(), Vec2(-3, -4));

    const Transform& first = rect.CreateChild();
    const Transform& second = rect.CreateChild();
    // The 1 is not the index of the child to switch off: the child at index 0 goes inactive and
    // the one at index 1 stays active.
    GameHelper::SetChildActive(rect, false, 1);
    EXPECT_TRUE(!first.ActiveSelf() && second.ActiveSelf());
    DestroyChildren(rect);
    rect.CreateChild();
    // Destruction waits for the end of the frame, so two old children and the new one are counted.
    // Only those present at the call are removed.
    EXPECT_EQ(rect.ChildCount(), 3);
    Frames();
    EXPECT_EQ(rect.ChildCount(), 1);
    DestroyChildrenImmediate(rect);
    EXPECT_EQ(rect.ChildCount(), 0);
}

TEST_F(InterfaceUtilsTest, Geometry) {
    AnimationCurve curve({{0, 0}, {1, 10}, {3, 0}});
    SetCurveLinear(curve);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 2.5f);
    // Half way down from 10 at 1 to 0 at 3 would be 2; at 2.5 a quarter of the drop is left, 2.5.
    EXPECT_FLOAT_EQ(curve.Evaluate(2.5f), 2.5f);
    // Ties go to the even digit: 0.25 becomes 0.2 and 0.75 becomes 0.8.
    EXPECT_EQ(Round(Vec3(0.25f, 0.75f, -1.26f), 1), Vec3(0.2f, 0.8f, -1.3f));

    const auto box = Create<BoxCollider2D>();
    // Positions are passed in separately, so one collider can stand for both boxes. Touching at a
    // corner counts as contact.
    EXPECT_TRUE(IsCollider({0, 0}, *box, {1, -1}, *box));
    EXPECT_FALSE(IsCollider({0, 0}, *box, {0, 1.01f}, *box));
}

TEST_F(InterfaceUtilsTest, WaitForStartsOverAfterAFalseFrame) {
    bool holds = true;
    const RoutineHandle waiting = gui->StartRoutine(WaitFor({gui, [&] { return holds; }}, 0.5f));
    Seconds(0.4);
    // One false frame discards the 0.4 seconds gathered so far. The next 0.4 are therefore still
    // short of 0.5, and the last 0.2 complete it.
    holds = false;
    Frames();
    holds = true;
    Seconds(0.4);
    EXPECT_TRUE(waiting.IsRunning());
    Seconds(0.2);
    EXPECT_FALSE(waiting.IsRunning());
}

TEST_F(InterfaceUtilsTest, TheCameraZoomStopsWithItsTarget) {
    const auto camera = Create<VirtualCamera>();
    DOOrthoSize(camera, 9, 1);
    Seconds(0.5);
    // The tween must be tied to the camera for this to find it. The size then stays at the 8
    // reached half way.
    Tweens::Kill(*camera);
    Seconds(1);
    EXPECT_NEAR(camera->OrthographicSize(), 8, 1e-3);
}

TEST_F(InterfaceUtilsTest, LabelsCountOnRealTime) {
    CultureInfo::SetCurrent(CultureInfo("de-DE"));
    Time::SetTimeScale(0);
    const auto label = [&]() -> Text& { return gui->root->GetTransform().CreateRect().Add<Text>(); };
    Text &small = label(), &large = label(), &fraction = label();
    ChangeText(small, 0, 2001, 1);
    ChangeText(large, std::int64_t{0}, std::int64_t{12'345'678'901}, 0.5f, "{{{0:n0}}}");
    ChangeText(fraction, 0.0f, 2.3f, 0.5f, "{0:n0} s");
    Seconds(0.5);
    // At half time the ease has covered three quarters: 2001 * 0.75 = 1500.75, cut to 1500. The
    // other two labels are already finished; doubled braces come out as literal ones.
    EXPECT_EQ(small.GetText(), "1500");
    EXPECT_EQ(large.GetText(), "{12.345.678.901}");
    EXPECT_EQ(fraction.GetText(), "2,3 s");
}

}  // namespace
}  // namespace fenwold
