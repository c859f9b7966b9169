#include "studio/widgets/money_claim_fx.h"

#include "engine/core/device.h"
#include "engine/core/random.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "game/game_manager.h"
#include "studio/utils/yielders.h"

namespace fenwold {
namespace {

constexpr float kGrowSeconds = 0.3f;
constexpr float kScatterSeconds = 0.5f;
constexpr float kRestSeconds = 0.1f;
constexpr float kFlightSeconds = 0.3f;
constexpr float kShrinkSeconds = 0.1f;
constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.05f;

}  // namespace

void MoneyClaimFx::ClaimMoney(int value, std::string position, Ref<Transform> spawn, int loops,
                              float interval) {
    if (loops < 1) throw std::invalid_argument("Money cannot be claimed in fewer than one coin");
    const Vec3 offset = spawn ? spawn->Position() - spawnTrans->Position() : Vec3();
    StartRoutine(ClaimRoutine(value, offset, loops, interval, std::move(position)));
}

Routine MoneyClaimFx::ClaimRoutine(int value, Vec3 offset, int loops, float interval, std::string position) {
    const int share = value / loops;
    const int rest = value % loops;
    for (int i = 0; i < loops; ++i) {
        SpawnCoin(i == loops - 1 ? share + rest : share, offset, position);
        co_await Yielders::Get(interval);
    }
}

Vec3 MoneyClaimFx::DrawLandingPoint() {
    _maxRdPos = maxRdTrans->Position();
    _minRdPos = minRdTrans->Position();
    return {Random::Range(_minRdPos.x, _maxRdPos.x), Random::Range(_minRdPos.y, _maxRdPos.y),
            Random::Range(_minRdPos.z, _maxRdPos.z)};
}

void MoneyClaimFx::SpawnCoin(int value, Vec3 offset, const std::string& position) {
    const Vec3 landing = offset + DrawLandingPoint();
    Transform& coin =
        moneyIconPrefab.Instantiate(spawnTrans->Position() + offset, &GetTransform())->GetTransform();
    coin.SetScale(0);

    const Action arrive{this, [this, &coin, value, position] { OnCoinArrived(coin, value, position); }};
    const auto flyToIcon = [this, &coin, arrive] {
        Tweens::Move(coin, moneyIcon->Position(), kFlightSeconds)
            .SetDelay(kRestSeconds)
            .SetEase(Ease::InExpo)
            .OnComplete(arrive);
    };
    Tweens::Scale(coin, 1, kGrowSeconds).SetEase(Ease::OutExpo);
    Tweens::Move(coin, landing, kScatterSeconds).SetEase(Ease::OutExpo).OnComplete({this, flyToIcon});
}

void MoneyClaimFx::OnCoinArrived(Transform& coin, int value, const std::string& position) {
    Device::PlayHaptic(HapticPreset::LightImpact);
    Gm()->AddMoney(value, position);

    Transform& icon = *moneyIcon;
    Tweens::Kill(icon);
    const auto settle = [&icon] { Tweens::Scale(icon, 1, kPulseSeconds); };
    Tweens::Scale(icon, kPulseScale, kPulseSeconds).OnComplete({&icon, settle});
    Tweens::Scale(coin, 0, kShrinkSeconds).OnComplete({&coin, &SceneObject::Destroy});
}

}  // namespace fenwold
