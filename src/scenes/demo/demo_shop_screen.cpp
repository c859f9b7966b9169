/*
 * Builds a shop panel of three tabs, each a page whose grid is filled from a constant table of
 * names and pictures. BuildDemoShopScreen lays out the window and calls AddTab for each tab.
 * AddTab makes the page, its grid and its tab button, and gives the page's content component a
 * callback to BuildItem, which builds one cell. The order of the AddTab calls sets both the index
 * given to SelectTabs and the button's place in the row.
 */
#include <span>

#include "engine/ui/layout_group.h"
#include "scenes/demo/demo_panels.h"
#include "scenes/kit/kit.h"
#include "studio/demo/demo_tab_button.h"
#include "studio/demo/demo_tab_content.h"

namespace fenwold {
namespace {

constexpr Vec2 kBoardSize{1000, 1290};
constexpr Vec2 kPageSize{880, 1140};
constexpr Vec2 kGap{20, 20};
constexpr Vec2 kTabSize{290, 130};

struct Ware {
    const char* name;
    const char* art;
};

constexpr Ware kBoosters[] = {
    {"Sweep", "icons/booster_remove_small"}, {"Pop", "icons/booster_remove_one"},
    {"Grow", "icons/booster_upgrade"},       {"Shake", "icons/booster_shake"},
    {"Coin pile", "rewards/coin_pile"},      {"Coin bag", "rewards/coin_bag"},
};
constexpr Ware kFruits[] = {
    {"Blueberry", "fruits/icons/01_blueberry"}, {"Raspberry", "fruits/icons/02_raspberry"},
    {"Lime", "fruits/icons/03_lime"},           {"Plum", "fruits/icons/04_plum"},
    {"Lemon", "fruits/icons/05_lemon"},         {"Kiwi", "fruits/icons/07_kiwi"},
    {"Coconut", "fruits/icons/08_coconut"},     {"Dragonfruit", "fruits/icons/09_dragonfruit"},
    {"Pumpkin", "fruits/icons/10_pumpkin"},
};
constexpr Ware kPrizes[] = {
    {"Gift", "rewards/gift"},     {"Key", "rewards/key"},          {"Chest", "rewards/chest_closed"},
    {"Trophy", "rewards/trophy"}, {"Crown", "icons/crown"},        {"Star", "icons/star"},
    {"Moon", "rewards/moon"},     {"Watch", "rewards/stopwatch"},  {"Calendar", "rewards/calendar"},
    {"Medal", "rewards/tier_3"},  {"Wheel", "rewards/wheel_icon"}, {"Treasure", "rewards/chest_open"},
};

// Owns neither its tile nor its wares. A copy lives on in the item callback, so both must refer to
// objects that outlast the panel, as the constant tables above do.
struct Tab {
    const char* title;
    kit::Theme theme;
    const kit::Skin& tile;
    std::span<const Ware> wares;
    int columns;

    // One gap is added to the page before the division and taken off each cell after it, so that
    // cells and the gaps between them fill the page exactly. Nine fruits in 3 columns make 3 rows:
    // 900 / 3 - 20 = 280 wide and 1160 / 3 - 20 = 366.7 high. The row count rounds down, so keep a
    // table's length a multiple of its columns, and never shorter than one row.
    Vec2 CellSize() const {
        const int rows = static_cast<int>(wares.size()) / columns;
        const Vec2 room = kPageSize + kGap;
        return Vec2{room.x / static_cast<float>(columns), room.y / static_cast<float>(rows)} - kGap;
    }
};

// The page's child count picks the ware, so it is read before the new item becomes a child. With 9
// old fruits still there, the first new one gets 9 % 9 = 0, the Blueberry. The table must not be
// empty.
Ref<MVButton> BuildItem(Transform& page, const Tab& tab) {
    // The last showing's full set of items is still there until the end of the frame.
    const Ware& ware = tab.wares[static_cast<std::size_t>(page.ChildCount()) % tab.wares.size()];
    const Vec2 size = tab.CellSize();
    const kit::ButtonArea item = kit::Area(*page.AsRect()).BareButton("Item", {}, size);
    item.Plate(tab.tile, {}, size);
    // The tighter direction decides: a fruit cell gives min(220, 246.7) = 220, a prize cell
    // min(220, 150) = 150. The height gives up more, to leave room for the caption.
    item.Icon(ware.art, {0, 36}, std::min(size.x - 60, size.y - 120));
    item.From(kit::kBottom).Caption(ware.name, {0, 56}, kit::Plain(42));

    return item.button;
}

template <class Content>
void AddTab(DemoShopScreen& panel, const kit::Area& tabs, const kit::Area& board, const Tab& tab) {
    const kit::Area page = board.Group(tab.title, {0, 6}, kPageSize);
    auto& grid = page.Add<GridLayoutGroup>();
    grid.columns = tab.columns;
    grid.cellSize = tab.CellSize();
    grid.spacing = kGap;
    // From the corner, so that the items already shown stay put as the others arrive.
    grid.alignment = kit::kTopLeft;
    auto& content = page.Add<Content>();
    content.content = page;
    // Takes a copy of `tab`, since the caller's is a temporary that is gone once AddTab's call
    // ends.
    content.itemPrefab = [tab](Transform& parent) { return BuildItem(parent, tab); };

    // Read before the button is pushed below, so it equals the button's position in `tabButtons`.
    // Subtracting 1 centres a row of three: -296, 0 and 296.
    const int index = static_cast<int>(panel.tabButtons.size());
    const Vec2 at{static_cast<float>(index - 1) * (kTabSize.x + 6), 0};
    const kit::ButtonArea button = tabs.BareButton("SelectTabs." + std::to_string(index), at, kTabSize);
    button.OnClick(&panel, [&panel, index] { panel.SelectTabs(index); });

    // Its foot is hidden behind the board.
    constexpr Vec2 kSunk{0, -62};
    // Reaches from 48 above the button's centre to 172 below it. With the tabs at 525 the foot is
    // at 353, well under the board's top edge at 465.
    const kit::Area marker = button.Plate(kit::Square(tab.theme), kSunk, {kTabSize.x, 220});
    marker.From(kit::kTop).Caption(tab.title, {0, -62}, kit::Outlined(52, tab.theme.edge));

    auto& tabButton = button.Add<DemoTabButton>();
    tabButton.graphic = marker;
    tabButton.selectedTrans = button.Group("Selected", kSunk + Vec2{0, 44});
    tabButton.notSelectedTrans = button.Group("NotSelected", kSunk);
    tabButton.content = content;
    panel.tabButtons.push_back(tabButton);
}

}  // namespace

Ref<DemoShopScreen> BuildDemoShopScreen(Transform& layer) {
    const auto [panel, window] = kit::Blank<DemoShopScreen>(layer);
    kit::PaintFen(window)->raycastTarget = true;

    const kit::Area screen = kit::SafeColumn(window.GetRect());
    screen.Ribbon("Shop", {0, 750}, 600);
    screen.IconButton("Close", "icons/close", {440, 765}, kit::kRed).OnClick(panel, &UIPanel::Close);

    // Must be built before the board, which then lies in front and covers the feet of the tabs.
    const kit::Area tabs = screen.Group("Tabs", {0, 525});
    const kit::Area board = screen.Plate(kit::kDialogSkin, {0, -180}, kBoardSize);
    AddTab<DemoTab1Content>(*panel, tabs, board, {"Boosters", kit::kAmber, kit::kAmberTile, kBoosters, 2});
    AddTab<DemoTab2Content>(*panel, tabs, board, {"Fruits", kit::kGreen, kit::kGreenTile, kFruits, 3});
    AddTab<DemoTab3Content>(*panel, tabs, board, {"Prizes", kit::kBlue, kit::kBlueTile, kPrizes, 3});
    return panel;
}

}  // namespace fenwold
