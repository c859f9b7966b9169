/*
 * Fills a tab page with new buttons and reveals them in a pattern. Each tab's Show first has the
 * base class activate the page and remove the old items, then creates hidden ones, then shows them
 * at once or after delays.
 */
#include "studio/demo/demo_tab_content.h"

#include "engine/tween/tweens.h"
#include "studio/ui/mv_button.h"
#include "studio/utils/interface.h"

namespace fenwold {
namespace {

constexpr float kSecondsPerItem = 0.1f;
constexpr int kItemsPerRow = 3;
constexpr float kSecondsPerRow = 0.15f;

}  // namespace

void DemoTabContent::Show() {
    SetActive(true);
    Utils::DestroyChildren(*content);
    items.clear();
}

void DemoTabContent::Hide() {
    SetActive(false);
}

void DemoTabContent::CreateItems(int lastMember) {
    // The bound is inclusive because enumerators count from 0: Item6 is 5 and gives six items.
    for (int member = 0; member <= lastMember; ++member) {
        const Ref<MVButton> item = itemPrefab.Instantiate(*content);
        item->Hide(true);
        items.push_back(item);
    }
}

// Each call belongs to its item, so those of an earlier showing go with the items that they were for.
void DemoTabContent::ShowItemsInTurn(int groupSize, float interval) {
    int index = 0;
    for (const Ref<MVButton>& item : items) {
        // Integer division forms the groups: with 3 to a row, items 0 to 2 start at 0 s, 3 to 5 at
        // 0.15 s, and 9 to 11 at 0.45 s.
        const int group = index++ / groupSize;
        Tweens::DelayedCall(*item, static_cast<float>(group) * interval, {item, [item] { item->Show(); }});
    }
}

void DemoTab1Content::Show() {
    DemoTabContent::Show();
    CreateItems(static_cast<int>(DemoTab1Item::Item6));
    for (const Ref<MVButton>& item : items) item->Show();
}

void DemoTab2Content::Show() {
    DemoTabContent::Show();
    CreateItems(static_cast<int>(DemoTab2Item::Item9));
    ShowItemsInTurn(1, kSecondsPerItem);
}

void DemoTab3Content::Show() {
    DemoTabContent::Show();
    CreateItems(static_cast<int>(DemoTab3Item::Item12));
    ShowItemsInTurn(kItemsPerRow, kSecondsPerRow);
}

}  // namespace fenwold
