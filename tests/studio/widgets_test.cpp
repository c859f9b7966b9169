/*
 * Tests text links, a bubble that sizes itself to its text, and the two ways a change of money is
 * shown. The text tests need only a bare engine and a canvas, while the money tests start the
 * whole game at its home screen. Each test changes a widget or the balance, runs a known number of
 * frames, and reads the result from the recording host, the layout, the label or the reported
 * balances.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/game_manager.h"
#include "studio/events/event_global_manager.h"
#include "studio/widgets/money_claim_fx.h"
#include "studio/widgets/money_tween.h"
#include "studio/widgets/text_link_handler.h"
#include "studio/widgets/text_sizer.h"
#include "support/game_test.h"

namespace fenwold {
namespace {

using testing::ElementsAre;

RectTransform& NewCanvas() {
    RectTransform& canvas = Scene::Root().CreateRect();
    canvas.Add<Canvas>();
    return canvas;
}

using TextWidgetTest = EngineTest;

TEST_F(TextWidgetTest, OnlyWebLinksAreOpened) {
    auto& text = NewCanvas().CreateRect().Stretch().Add<Text>();
    text.GetSceneObject().Add<TextLinkHandler>();

    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"https://www.example.com/terms", {"https://www.example.com/terms"}},
        {"http://www.example.com", {"http://www.example.com"}},
        {"www.example.com", {"https://www.example.com"}},
        {"https://example.com", {}},
        {"promo", {}},
        {"file:///var/www/run.sh", {}},
        {"--www", {}},
        {"www.example.com; reboot", {}},
    };
    for (const auto& [id, opened] : cases) {
        host.openedUrls.clear();
        text.SetText("<link=\"" + id + "\">our terms</link>");
        // Both taps fall on the stretched text, yet one opened address at most is expected, so a
        // tap away from the words must do nothing.
        Tap({0.5f, 0.1f});
        Tap({0.5f, 0.5f});
        EXPECT_EQ(host.openedUrls, opened) << id;
    }

    // As in a panel that is closing.
    text.GetSceneObject().Parent()->Add<CanvasGroup>().interactable = false;
    // This id was opened above, so only the group can be what stops it now. The last case expected
    // nothing, so the list is already empty.
    text.SetText("<link=\"www.example.com\">our terms</link>");
    Tap({0.5f, 0.5f});
    EXPECT_THAT(host.openedUrls, testing::IsEmpty());
}

TEST_F(TextWidgetTest, SizerFollowsTheTextWithinItsLimitsAndAxes) {
    RectTransform& bubble = NewCanvas().CreateRect();
    auto& text = bubble.CreateRect().Add<Text>("Hello there");
    auto& sizer = bubble.Add<TextSizer>();
    sizer.Text = text;
    sizer.Padding = {20, 10};
    sizer.MinSize = {100, 0};
    sizer.MaxSize.x = 400;
    Frames(2);
    const Vec2 oneLine = text.PreferredSize() + sizer.Padding;
    EXPECT_EQ(bubble.Size(), oneLine);
    // The text's own rectangle is as large as the bubble, padding included.
    EXPECT_EQ(text.GetRectTransform().Size(), oneLine);

    text.SetText("a");
    Frames();
    // One letter is narrower than the minimum of 100, and the padding of 20 is added after the
    // limit: 100 + 20 = 120.
    EXPECT_EQ(bubble.Size().x, 120);

    // Only the width is controlled from here on. It stops at 400 + 20 = 420, and the height stays
    // at one line although the text now has two.
    sizer.ControlAxes = TextSizer::Mode::Horizontal;
    text.SetText("A line far too long for the limit\nand a second one");
    Frames();
    EXPECT_EQ(bubble.Size(), (Vec2{420, oneLine.y}));
}

using MoneyWidgetTest = GameTest;

TEST_F(MoneyWidgetTest, LabelCountsToTheBalanceFromWhatItShows) {
    StartAtHome();
    const auto game = GameManager::Instance();
    const auto label = Scene::Find<MoneyTween>()->moneyText;

    game->AddMoney(600, "test");
    Frames(6);
    // Six frames are half of a count, so 600 shows as 300. The next six finish it, even with the
    // refused spend in between.
    EXPECT_NEAR(std::stoi(label->GetText()), 300, 1);
    game->SpendMoney(5000, "test");
    Frames(6);
    EXPECT_EQ(label->GetText(), "600") << "a failed spend must not restart the count";

    game->SpendMoney(600, "test");
    Frames(6);
    // The label has come down from 600 to 300 when this count begins. Starting from the balance of
    // 0 instead, it would show 450 halfway.
    game->AddMoney(900, "test");
    Frames(6);
    EXPECT_NEAR(std::stoi(label->GetText()), 600, 2) << "halfway from 300 to 900";

    label->SetActive(false);
    // The balance drops from 900 to 50 while the label is hidden. The label must show 50 as soon
    // as it is active again, before a frame has run.
    game->SpendMoney(850, "test");
    label->SetActive(true);
    EXPECT_EQ(label->GetText(), "50");
    Seconds(0.5);
    EXPECT_EQ(label->GetText(), "50") << "the interrupted count must not come back";
}

TEST_F(MoneyWidgetTest, EachFlyingCoinPaysItsShareOnArrival) {
    StartAtHome();
    RectTransform& canvas = NewCanvas();
    const auto markAt = [&](Vec2 place) -> Transform& { return canvas.CreateRect().Place(place, {}); };
    auto& fx = canvas.CreateRect().Add<MoneyClaimFx>();
    fx.moneyIcon = markAt({-200, 400});
    fx.spawnTrans = markAt({});
    fx.minRdTrans = markAt({-20, -20});
    fx.maxRdTrans = markAt({20, 20});
    fx.moneyIconPrefab = [](Transform& parent) -> Ref<Image> { return parent.CreateRect().Add<Image>(); };
    std::vector<int> balances;
    EventGlobalManager::Instance()->OnMoneyChange.AddListener(
        {&fx, [&](bool) { balances.push_back(Save().user.money); }});

    EXPECT_THROW(fx.ClaimMoney(10, "test", nullptr, 0, 0.1f), std::invalid_argument);

    Transform& source = markAt({150, -300});
    fx.ClaimMoney(10, "test", source, 3, 0.1f);
    Seconds(0.55);
    // The corner marks lie 20 away on each axis, about 28.3 along the diagonal, so a coin within
    // 30 is still in its scatter around the source. No coin has paid yet, and neither has the call
    // that threw.
    EXPECT_LT((fx.GetTransform().GetChild(0).Position() - source.Position()).Length(), 30);
    EXPECT_THAT(balances, ElementsAre());

    Seconds(1);
    // Ten does not divide by three: the first two coins pay 3 each and the last pays the remaining
    // 4.
    EXPECT_THAT(balances, ElementsAre(3, 6, 10));
    EXPECT_EQ(host.vibrations, std::vector(3, HapticPreset::LightImpact));
    EXPECT_EQ(fx.GetTransform().ChildCount(), 0);
    EXPECT_FLOAT_EQ(fx.moneyIcon->localScale.x, 1);
}

}  // namespace
}  // namespace fenwold
