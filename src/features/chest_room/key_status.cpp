/*
 * Adds each collected key to the player's count and flies its picture from where it was found to
 * its slot in the bar. The bar is invisible until then: `CollectKey` fades it in, and the flight's
 * last step fades it out. `_flight` keeps that sequence so that the next key can stop it.
 */
#include "features/chest_room/key_status.h"

#include "engine/core/rect_transform.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "game/game_manager.h"
#include "studio/events/event_global_manager.h"

namespace fenwold {
namespace {

constexpr float kGrowSeconds = 0.2f;
constexpr float kRiseHeight = 100;
constexpr float kRiseSeconds = 0.3f;
constexpr float kHoverSeconds = 0.5f;
constexpr float kFlySeconds = 0.5f;
constexpr float kLingerSeconds = 1;
constexpr float kFadeSeconds = 0.5f;

}  // namespace

void KeyStatus::OnEnable() {
    canvasGroup->alpha = 0;
    _mainCamera = Camera::Main();
    Evm()->OnCollectKey.AddListener({this, &KeyStatus::CollectKey});
}

void KeyStatus::OnDisable() {
    if (EventGlobalManager::HasInstance()) Evm()->OnCollectKey.RemoveListener({this, &KeyStatus::CollectKey});
}

void KeyStatus::CollectKey(Vec3 worldPos) {
    UserData& user = Gm()->Data().user;
    // Raised first, because the loop below finds the new key's slot by the new count.
    user.SetKeyCount(user.KeyCount() + 1);

    // The last key's flight would otherwise fade the bar out from under this one.
    _flight.Kill();
    for (int number = 1; const Ref<RectTransform>& key : keys) {
        key->SetActive(number <= user.KeyCount());
        // A flight stopped halfway leaves its key away from its slot, so each one is put back.
        key->anchoredPosition = {};
        // Slots count from 1. With 2 keys now held, slots 1 and 2 show, and the second flies in.
        if (number++ == user.KeyCount()) FlyIn(*key, worldPos);
    }
    Tweens::Fade(*canvasGroup, 1, kFadeSeconds);
}

void KeyStatus::FlyIn(RectTransform& key, Vec3 worldPos) {
    // The bar outlives the scenes, and their cameras.
    if (!_mainCamera) _mainCamera = Camera::Main();
    // With no camera the key simply starts from its slot.
    if (_mainCamera) key.SetPosition(_mainCamera->WorldToScreenPoint(worldPos).XY());
    key.SetScale(0);
    Tweens::Scale(key, 1, kGrowSeconds);
    // The steps take 0.3, 0.5, 0.5 and 1 second, so the bar starts to fade out after 2.3 seconds,
    // long after its fade-in has ended.
    _flight = Tweens::NewSequence(*this)
                  .Append(Tweens::AnchorPosY(key, kRiseHeight, kRiseSeconds).SetRelative())
                  .AppendInterval(kHoverSeconds)
                  .Append(Tweens::AnchorPos(key, {}, kFlySeconds))
                  .AppendInterval(kLingerSeconds)
                  .Append(Tweens::Fade(*canvasGroup, 0, kFadeSeconds));
}

}  // namespace fenwold
