/*
 * Carries a fruit through its pooled life: OnSpawn resets it, Init makes it a held fruit, Fall
 * releases it, and its contacts then lead to a merge or a landing. `_isFalling` limits a drop to
 * one landing report, and `_isDespawned` shuts out contacts after its life has ended.
 */
#include "game/box/fruit.h"

#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/tween/tweens.h"
#include "game/audio/audio_assistant.h"
#include "game/box/fruit_anim.h"
#include "game/box/fruit_manager.h"
#include "studio/constants.h"
#include "studio/events/event_global_manager.h"

namespace fenwold {

void Fruit::Init() {
    GetTransform().Translate(spawnOffset);
    // OnSpawn leaves the body active, so a held fruit needs this after it has been spawned.
    DisablePhysic();
    col->SetEnabled(false);
}

void Fruit::Fall() {
    // Detached first, or the claw's next movement would carry the falling fruit along.
    GetTransform().SetParent(nullptr);
    EnablePhysic();
    col->SetEnabled(true);
    rb->SetVelocity({0, -kDropSpeed});
    _isFalling = true;
}

void Fruit::EnablePhysic() {
    rb->SetSimulated(true);
}

void Fruit::DisablePhysic() {
    rb->SetSimulated(false);
}

void Fruit::EnableIndicator() {
    targetIndicator->SetActive(true);
}

void Fruit::DisableIndicator() {
    targetIndicator->SetActive(false);
}

void Fruit::AppearAnim() {
    Tweens::Kill(*root);
    root->SetScale(0);
    Tweens::Scale(*root, 1, spawnDuration).SetFixedUpdate();
}

void Fruit::OnSpawn() {
    DisableIndicator();
    fruitAnim->Idle();
    _isFalling = false;
    _isDespawned = false;

    // An earlier life may have ended frozen, on the move or half grown.
    EnablePhysic();
    col->SetEnabled(true);
    rb->SetVelocity({});
    rb->SetAngularVelocity(0);
    Tweens::Kill(*root);
    root->SetScale(1);
}

void Fruit::OnDespawn() {
    _isDespawned = true;
}

void Fruit::OnCollisionEnter(Collider2D& other) {
    // Both fruits of a pair may report the same contact. Once a merge has despawned them, the
    // second report must not merge them again.
    if (_isDespawned) return;
    if (const Ref<Fruit> partner = MergePartner(other)) {
        FruitManager::Instance()->MergeFruit(*this, *partner);
    } else if (_isFalling) {
        _isFalling = false;
        Evm()->onFruitFall.Dispatch();
        AudioAssistant::Shot(TypeSound::Place);
    }
}

Ref<Fruit> Fruit::MergePartner(const Collider2D& other) const {
    const Ref<Rigidbody2D> body = other.AttachedRigidbody();
    if (!body || body->GetSceneObject().layer != Layer::Fruit) return nullptr;
    const Ref<Fruit> fruit = body->GetComponent<Fruit>();
    return fruit && !fruit->_isDespawned && fruit->_level == _level ? fruit : nullptr;
}

}  // namespace fenwold
