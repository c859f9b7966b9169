/*
 * Reads the live scene and describes it in terms that a script or the monkey can act on. Buttons
 * and texts are found by walking the scene, named by panel and object, and numbered where names
 * clash. Every place is a share of the screen from its top left, the form that `Driver::Tap`
 * takes, so a place read here can be tapped as it is. `DescribeState` gathers all of it, with the
 * save and some counters, into one JSON object.
 */
#include "playtest/screen_reader.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_time.h"
#include "engine/core/log.h"
#include "engine/core/rect_transform.h"
#include "engine/core/screen.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"
#include "game/box/fruit.h"
#include "game/box/fruit_manager.h"
#include "game/data/database.h"
#include "game/data/save_text.h"
#include "game/loading/loading_manager.h"
#include "game/loading/ui_loading.h"
#include "playtest/ad_watcher.h"
#include "studio/ui/gui_manager.h"

namespace fenwold::playtest {
namespace {

using Json = nlohmann::ordered_json;

// What is on no panel goes by its canvas's name. Empty for what is on a closed panel, or has no name.
std::string NameOf(const Component& component) {
    const SceneObject& object = component.GetSceneObject();
    const Ref<UIPanel> panel = object.GetComponentInParent<UIPanel>();
    const Ref<Canvas> canvas = object.GetComponentInParent<Canvas>();
    // The panel is optional but the canvas is not: an object under neither has nothing to be named
    // after.
    if (object.name.empty() || !canvas || (panel && !panel->IsShowing())) return "";
    return fmt::format("{}/{}", panel ? ToString(panel->GetId()) : canvas->GetSceneObject().name,
                       object.name);
}

// Keeps every value when names clash, since `emplace` leaves a taken key alone. Three objects
// named A/B become A/B, A/B.1 and A/B.2, in the order they were found, so a number holds only as
// long as that order does.
template <class Value>
void AddNumbered(std::map<std::string, Value>& found, const std::string& name, const Value& value) {
    std::string key = name;
    for (int number = 1; !found.emplace(key, value).second; ++number)
        key = fmt::format("{}.{}", name, number);
}

// Without the noise of a float widened to a double.
double Tidy(double value) {
    // Four decimals are kept: 0.1f widens to about 0.1000000015, which becomes 1000.000015, rounds
    // to 1000 and ends as 0.1.
    return std::round(value * 1e4) / 1e4;
}

Json DescribePlace(Vec2 place) {
    return Json::array({Tidy(place.x), Tidy(place.y)});
}

Json DescribeFruits() {
    // An explicit array, so that a scene without a box gives an empty list and not null.
    Json fruits = Json::array();
    if (!FruitManager::HasInstance()) return fruits;
    for (const Ref<Fruit>& fruit : FruitManager::Instance()->Fruits()) {
        const Vec3 position = fruit->GetTransform().Position();
        fruits.push_back({{"level", fruit->Level()},
                          {"x", Tidy(position.x)},
                          {"y", Tidy(position.y)},
                          {"falling", fruit->IsFalling()},
                          {"screen", DescribePlace(PlaceOfWorldPoint(position))}});
    }
    return fruits;
}

}  // namespace

// Pixels count from the bottom and places from the top, hence the flip. On a 540 by 960 screen,
// pixel (270, 720) gives 270 / 540 = 0.5 and 1 - 720 / 960 = 0.25.
Vec2 PlaceOfPixel(Vec2 pixel) {
    return {pixel.x / Screen::Size().x, 1 - pixel.y / Screen::Size().y};
}

Vec2 PlaceOfWorldPoint(Vec3 point) {
    return PlaceOfPixel(Camera::Main()->WorldToScreenPoint(point).XY());
}

std::map<std::string, Vec2> ReachableButtons() {
    std::map<std::string, Vec2> buttons;
    for (const Ref<Button>& button : Scene::FindAll<Button>()) {
        const std::string name = NameOf(*button);
        const RectTransform& rect = button->GetRectTransform();
        const Vec2 center = rect.TransformPoint(rect.LocalRect().Center()).XY();
        // Only the center counts, as that is the place handed out for a tap. A button whose center
        // is off the screen or under another button is left out, even if an edge of it is free.
        const bool reached =
            Rect{{}, Screen::Size()}.Contains(center) && EventSystem::ButtonAt(center) == button;
        if (!name.empty() && reached && button->IsInteractable())
            AddNumbered(buttons, name, PlaceOfPixel(center));
    }
    return buttons;
}

std::map<std::string, std::string> VisibleTexts() {
    std::map<std::string, std::string> texts;
    for (const Ref<Text>& text : Scene::FindAll<Text>()) {
        const std::string name = NameOf(*text);
        // Being visible does not mean being uncovered: unlike a button, a text is not tested for
        // what lies over it.
        if (!name.empty() && text->IsVisible()) AddNumbered(texts, name, text->PlainText());
    }
    return texts;
}

bool IsPopupShowing() {
    return static_cast<bool>(GUIManager::Instance()->GetTopPopup());
}

bool IsPanelReady(UiPanelType id) {
    const Ref<UIPanel> panel = GUIManager::Instance()->GetPanel(id);
    // The countdown stops time, and so keeps back the loading screen of a load that has already been asked
    // for.
    const bool isCovered = id == UiPanelType::PopupInterAdsNotif
                               ? GUIManager::Instance()->loadingUi->root->IsActiveAndEnabled()
                               : LoadingManager::IsLoading();
    // The panel may be null, so it is tested before it is used. Showing is not enough: the panel
    // must also be at rest, with no load over it and the engine not suspended.
    return panel && panel->IsShowing() && panel->IsAtRest() && !isCovered && !Engine::IsSuspended();
}

Json DescribeState() {
    Json panels = Json::array();
    for (const Ref<UIPanel>& panel : GUIManager::Instance()->ShowingPanels())
        panels.push_back(ToString(panel->GetId()));
    // A default `Json` is null, so the object is made explicitly for the case of no reachable
    // button.
    Json buttons = Json::object();
    for (const auto& [name, place] : ReachableButtons()) buttons[name] = DescribePlace(place);
    const std::optional<std::string> ad = AdWatcher::AdOnScreen();

    // The ordered JSON type keeps the members in the order written here. `save` is the data in
    // memory, not the stored text, parsed again so that it nests as an object and not as one long
    // string. `ad` is null when none is on screen.
    return {{"ok", true},
            {"time", Tidy(Time::GameTime())},
            {"timeScale", Tidy(Time::TimeScale())},
            {"scene", Scene::Name()},
            {"loading", LoadingManager::IsLoading()},
            {"ad", ad ? Json(*ad) : Json()},
            {"panels", panels},
            {"buttons", buttons},
            {"texts", VisibleTexts()},
            {"fruits", DescribeFruits()},
            {"save", Json::parse(WriteSaveText(Database::data.value()))},
            {"errors", Log::ErrorCount()},
            {"objects", Object::LiveCount()}};
}

}  // namespace fenwold::playtest
