#pragma once

#include "studio/mv_behaviour.h"

namespace fenwold {

class FruitAnim;
class Rigidbody2D;

/// One fruit of the box, from the object pool. Two of a level that touch merge; any other first contact after
/// a drop is a landing.
class Fruit : public MVBehaviour {
public:
    /// Downwards, in world units a second.
    static constexpr float kDropSpeed = 4.5f;

    explicit Fruit(int level) : _level(level) {}

    int Level() const { return _level; }
    /// From the drop until the first contact that is not a merge.
    bool IsFalling() const { return _isFalling; }
    float LeftBound() const { return leftBound; }
    float RightBound() const { return rightBound; }

    /// Makes it a held fruit, which nothing can touch.
    void Init();
    void Fall();
    void EnablePhysic();
    void DisablePhysic();
    void EnableIndicator();
    void DisableIndicator();
    /// Pops the picture in. The body has its full size from the start.
    void AppearAnim();

    Ref<FruitAnim> fruitAnim;
    Ref<Rigidbody2D> rb;
    Ref<Collider2D> col;
    /// The picture.
    Ref<Transform> root;
    /// Shown while a booster offers this fruit as a target.
    Ref<SceneObject> targetIndicator;
    /// How far it reaches from its centre, in world units.
    float leftBound = 0;
    float rightBound = 0;
    float spawnDuration = 0;
    /// From the dropper's spawn point.
    Vec2 spawnOffset;

protected:
    void OnSpawn() override;
    void OnDespawn() override;
    void OnCollisionEnter(Collider2D& other) override;

private:
    Ref<Fruit> MergePartner(const Collider2D& other) const;

    int _level;
    bool _isFalling = false;
    bool _isDespawned = false;
};

}  // namespace fenwold
