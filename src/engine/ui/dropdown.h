#pragma once

#include <string>
#include <vector>

#include "engine/core/template.h"
#include "engine/ui/button.h"

namespace fenwold {

class Text;

/// A button that opens a list of options, and shows the chosen one.
class Dropdown : public Button {
public:
    Ref<Text> captionText;
    /// Switched on while the dropdown is open.
    Ref<Transform> list;
    /// Inside `list`; it gets one item per option.
    Ref<Transform> itemContainer;
    /// A button with a `Text` on or below it.
    Template<Button> itemTemplate;
    Response<int> onValueChanged;

    const std::vector<std::string>& Options() const { return _options; }
    /// Also goes back to the first option, without reporting a change.
    void SetOptions(std::vector<std::string> options);

    int Value() const { return _value; }
    /// Clamped to the options.
    void SetValue(int index);

    void Show();
    void Hide();

protected:
    void Awake() override;

private:
    void ShowCaption();

    std::vector<std::string> _options;
    int _value = 0;
};

}  // namespace fenwold
