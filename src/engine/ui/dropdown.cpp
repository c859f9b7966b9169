/*
 * Builds one item per option each time the list opens. A tap on an item closes the list, then sets
 * the value, which updates the caption before the change is reported.
 */
#include "engine/ui/dropdown.h"

#include "engine/ui/text.h"

namespace fenwold {

void Dropdown::SetOptions(std::vector<std::string> options) {
    _options = std::move(options);
    _value = 0;
    ShowCaption();
}

void Dropdown::SetValue(int index) {
    if (_options.empty()) return;
    // With three options, 7 becomes 2 and -1 becomes 0.
    index = std::clamp(index, 0, static_cast<int>(_options.size()) - 1);
    if (std::exchange(_value, index) == index) return;
    ShowCaption();
    onValueChanged.Invoke(index);
}

void Dropdown::Show() {
    while (itemContainer->ChildCount() > 0) itemContainer->GetChild(0).DestroyImmediate();
    int index = 0;
    for (const std::string& option : _options) {
        const Ref<Button> item = itemTemplate.Instantiate(*itemContainer);
        item->GetSceneObject().name = option;
        item->GetSceneObject().GetComponentsInChildren<Text>(true).at(0)->SetText(option);
        // `chosen` is a copy, since `index` moves on with each option.
        item->onClick.Add({this, [this, chosen = index++] {
                               Hide();
                               SetValue(chosen);
                           }});
    }
    list->SetActive(true);
}

void Dropdown::Hide() {
    // The items stay until the next `Show`, so this does not destroy the one whose click is being
    // handled.
    list->SetActive(false);
}

void Dropdown::Awake() {
    onClick.Add({this, [this] { list->ActiveSelf() ? Hide() : Show(); }});
    Hide();
    ShowCaption();
}

void Dropdown::ShowCaption() {
    if (captionText) captionText->SetText(_options.empty() ? "" : _options[static_cast<std::size_t>(_value)]);
}

}  // namespace fenwold
