#pragma once

#include "studio/mv_behaviour.h"

namespace fenwold {

class Text;

/// Shows the player's coins, and counts to the new balance when they change.
class MoneyTween : public MVBehaviour {
public:
    Ref<Text> moneyText;

    void UpdateMoney(bool success);
    void UpdateMoneyText(int value);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int _currentMoney = 0;
};

}  // namespace fenwold
