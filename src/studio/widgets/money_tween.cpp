#include "studio/widgets/money_tween.h"

#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "game/game_manager.h"
#include "studio/events/event_global_manager.h"
#include "studio/utils/formats.h"

namespace fenwold {
namespace {

constexpr float kCountSeconds = 0.2f;

}  // namespace

void MoneyTween::OnEnable() {
    UpdateMoneyText(Gm()->Data().user.money);
    Evm()->OnMoneyChange.AddListener({this, &MoneyTween::UpdateMoney});
}

void MoneyTween::OnDisable() {
    // A count left running would end on a balance that may be stale by the time the label is back.
    Tweens::Kill(*this);
    if (const auto hub = Evm()) hub->OnMoneyChange.RemoveListener({this, &MoneyTween::UpdateMoney});
}

void MoneyTween::UpdateMoney(bool success) {
    if (!success) return;
    Tweens::Kill(*this);
    const auto show = [this](int value) { UpdateMoneyText(value); };
    Tweens::Count(*this, _currentMoney, Gm()->Data().user.money, kCountSeconds, show).SetEase(Ease::Linear);
}

void MoneyTween::UpdateMoneyText(int value) {
    _currentMoney = value;
    moneyText->SetText(Utils::ToFormatString(value));
}

}  // namespace fenwold
