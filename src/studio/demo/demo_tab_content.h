#pragma once

#include <vector>

#include "engine/core/template.h"
#include "studio/mv_behaviour.h"

namespace fenwold {

class MVButton;

enum class DemoTab1Item { Item1, Item2, Item3, Item4, Item5, Item6 };
enum class DemoTab2Item { Item1, Item2, Item3, Item4, Item5, Item6, Item7, Item8, Item9 };
enum class DemoTab3Item {
    Item1,
    Item2,
    Item3,
    Item4,
    Item5,
    Item6,
    Item7,
    Item8,
    Item9,
    Item10,
    Item11,
    Item12
};

/// The page of one tab. Its items are made anew each time that it is shown.
class DemoTabContent : public MVBehaviour {
public:
    Ref<Transform> content;
    Template<MVButton> itemPrefab;
    std::vector<Ref<MVButton>> items;

    virtual void Show();
    void Hide();

protected:
    /// Hidden, one for each member of an enumeration up to `lastMember`.
    void CreateItems(int lastMember);
    /// `groupSize` items at a time, `interval` seconds of real time apart.
    void ShowItemsInTurn(int groupSize, float interval);
};

/// All at once.
class DemoTab1Content : public DemoTabContent {
public:
    void Show() override;
};

/// One by one.
class DemoTab2Content : public DemoTabContent {
public:
    void Show() override;
};

/// Row by row.
class DemoTab3Content : public DemoTabContent {
public:
    void Show() override;
};

}  // namespace fenwold
