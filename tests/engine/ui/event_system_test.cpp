/*
 * Sends simulated presses, moves and taps through the event system and checks which button, scroll
 * view or dropdown answers. Buttons append their names to a shared list, which a tap helper
 * empties as it returns it, so every tap can be judged by itself. Other tests ask the raycasts
 * directly, with points in pixels where the taps take screen fractions.
 */
#include "engine/ui/event_system.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "ui_test.h"

namespace fenwold {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Counts presses not yet released: back at 0 means that every press received was matched by a
// release.
struct PressCounter : Component, IPointerDownHandler, IPointerUpHandler {
    void OnPointerDown(const PointerEvent&) override { ++held; }
    void OnPointerUp(const PointerEvent&) override { --held; }

    int held = 0;
};

class EventSystemTest : public UiTest {
protected:
    // Its graphic is on a child, so every event has to climb.
    Button& AddButton(Transform& parent, std::string name, Vec2 position = {}) {
        RectTransform& rect = AddRect(parent, position);
        rect.CreateRect().Stretch().Add<Graphic>();
        Button& button = rect.Add<Button>();
        // The name is captured by value because the callback outlives this call.
        button.onClick.Add({&button, [this, name] { clicks.push_back(name); }});
        return button;
    }

    // Returns whatever was clicked since the list was last emptied, so clicks left over from
    // earlier steps would show up here too.
    std::vector<std::string> TapCentre() {
        Tap(Place({}));
        return std::exchange(clicks, {});
    }

    ScrollView& AddScrollView() {
        RectTransform& window = AddRect(root, {}, {400, 400});
        ScrollView& view = window.Add<ScrollView>();
        // The content is 2000 units taller than its window and starts centred, so it can scroll
        // 1000 units either way.
        view.content = AddRect(window, {}, {400, 2400});
        window.Add<Graphic>();
        return view;
    }

    std::vector<std::string> clicks;
};

TEST_F(EventSystemTest, AClickNeedsPressAndReleaseOnOneInteractableButton) {
    Button& button = AddButton(root, "a");
    AddButton(root, "b", {300, 0});
    const PressCounter& counter = button.GetSceneObject().Add<PressCounter>();

    Press(Place({}));
    EXPECT_EQ(counter.held, 1);
    Move(Place({300, 0}));
    Release();
    // The release happened over "b", yet "a" gets the pointer-up, since it took the press. Neither
    // counts as clicked.
    EXPECT_EQ(counter.held, 0);

    Press(Place({}));
    button.SetInteractable(false);
    Release();
    EXPECT_THAT(clicks, IsEmpty());

    button.SetInteractable(true);
    EXPECT_THAT(TapCentre(), ElementsAre("a"));
}

TEST_F(EventSystemTest, TheFrontMostTargetTakesTheTapUnlessItLetsItThrough) {
    RectTransform& upper = AddRoot(1);
    // An empty canvas above the buttons' root has nothing to hit and must not swallow taps.
    AddRoot();
    Button& front = AddButton(upper, "front");
    Button& back = AddButton(root, "back");
    CanvasGroup& group = upper.Add<CanvasGroup>();
    EXPECT_EQ(EventSystem::RaycastAll(Pixel({})).size(), 2u);
    EXPECT_THAT(TapCentre(), ElementsAre("front"));

    group.interactable = false;
    // A group that is not interactable still blocks: the tap is lost instead of falling through to
    // "back".
    EXPECT_THAT(TapCentre(), IsEmpty());
    group.blocksRaycasts = false;
    EXPECT_THAT(TapCentre(), ElementsAre("back"));

    // Once the group is disabled its settings no longer apply, and the front button can be hit
    // again.
    group.SetEnabled(false);
    EXPECT_EQ(EventSystem::ButtonAt(Pixel({})).Get(), &front);
    front.GetSceneObject().Add<Canvas>().SetEnabled(false);
    EXPECT_EQ(EventSystem::ButtonAt(Pixel({})).Get(), &back);
    back.GetTransform().SetScale(0);
    EXPECT_THAT(EventSystem::RaycastAll(Pixel({})), IsEmpty());
}

TEST_F(EventSystemTest, OnlySystemCanvasesRespondWhileSuspended) {
    AddButton(AddRoot(100), "game");
    RectTransform& system = AddRoot();
    system.GetComponent<Canvas>()->isSystem = true;
    Button& close = AddButton(system, "close");
    // The system canvas wins although the game canvas has the much higher sorting order.
    EXPECT_THAT(TapCentre(), ElementsAre("close"));

    Engine::SetSuspended(true);
    EXPECT_THAT(TapCentre(), ElementsAre("close"));
    close.SetActive(false);
    // With the system button gone the tap does reach the game's place on screen, but a suspended
    // game does not answer.
    EXPECT_THAT(TapCentre(), IsEmpty());
    Engine::SetSuspended(false);
    EXPECT_THAT(TapCentre(), ElementsAre("game"));
}

TEST_F(EventSystemTest, AButtonMayBeDestroyedWhileHeldOrByItsOwnClick) {
    Button& last = AddButton(root, "last");
    // Runs after the callback that records the name, so the click is still noted before the button
    // destroys itself.
    last.onClick.Add({&last, [&last] { last.GetSceneObject().DestroyImmediate(); }});
    // Added later at the same spot, so it lies in front of "last" and takes the press.
    Button& held = AddButton(root, "held");
    Press(Place({}));
    held.GetSceneObject().DestroyImmediate();
    Release();

    EXPECT_THAT(TapCentre(), ElementsAre("last"));
    EXPECT_THAT(TapCentre(), IsEmpty());
}

TEST_F(EventSystemTest, ADragScrollsInsteadOfClickingAndCoastsToTheEnd) {
    ScrollView& view = AddScrollView();
    const PressCounter& counter = AddButton(*view.content, "row").GetSceneObject().Add<PressCounter>();
    AddButton(*view.content, "clipped", {0, 400});
    // The button spans 300 to 500 while the window ends at 200; the scroll view hides it from
    // raycasts without a separate clip.
    EXPECT_FALSE(EventSystem::ButtonAt(Pixel({0, 400})));

    Press(Place({}));
    Move(Place({60, 80}));
    Move(Place({60, 160}));
    // The content follows the whole way since the press, vertically only: the 60 units sideways
    // are ignored.
    EXPECT_THAT(view.content->anchoredPosition, IsAt(0, 160));
    // The drag takes the press away from the row. The row travels with the pointer, so without
    // this the release would land on the same button and click it.
    EXPECT_EQ(counter.held, 0);
    Move(Place({60, 400}));
    Release();
    Seconds(3);
    // Coasting ends exactly at the limit, (2400 - 400) / 2.
    EXPECT_THAT(view.content->anchoredPosition, IsAt(0, 1000));
    EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(EventSystemTest, AScriptedScrollHoldsEvenPastTheEndAndDuringAFlick) {
    ScrollView& view = AddScrollView();
    Press(Place({}));
    Move(Place({0, -150}));
    Release();
    // Set by hand 100 units past the limit while the flick is still running: neither the coasting
    // nor the limit may move it afterwards.
    view.content->anchoredPosition = {0, 1100};
    Seconds(1);
    EXPECT_THAT(view.content->anchoredPosition, IsAt(0, 1100));
}

TEST_F(EventSystemTest, ADropdownListsItsOptionsAndReportsTheChoice) {
    Ref<Dropdown> dropdown;
    Lifecycle::Build([&] {
        RectTransform& rect = AddRect(root);
        rect.Add<Graphic>();
        dropdown = rect.Add<Dropdown>();
        dropdown->captionText = rect.Add<Text>();
        dropdown->itemContainer = dropdown->list = AddRect(root);
        dropdown->itemTemplate = [](Transform& list) -> Ref<Button> {
            // The child count is read before the new item is created, so the items sit at -200 and
            // -400.
            RectTransform& item = AddRect(list, {0, -200.0f * static_cast<float>(list.ChildCount() + 1)});
            // The text is the only graphic of the item, so it has to accept raycasts for the
            // button to be hit.
            item.Add<Text>().raycastTarget = true;
            return item.Add<Button>();
        };
        dropdown->SetOptions({"one", "two"});
    });
    std::vector<int> choices;
    dropdown->onValueChanged.Add({dropdown, [&](int index) { choices.push_back(index); }});

    for (int round = 0; round < 2; ++round) {
        Tap(Place({}));
        // Still two in the second round: reopening must not pile up items.
        EXPECT_EQ(dropdown->list->ChildCount(), 2);
        Tap(Place({0, -400}));
        EXPECT_FALSE(dropdown->list->ActiveSelf());
    }
    // Both rounds pick "two", but choosing the current option again is not reported.
    EXPECT_THAT(choices, ElementsAre(1));
    EXPECT_EQ(dropdown->captionText->GetText(), "two");
}

}  // namespace
}  // namespace fenwold
