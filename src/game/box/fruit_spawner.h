#pragma once

#include <optional>

#include "game/config/fruit_config.h"
#include "studio/singleton.h"
#include "studio/utils/check_source.h"
#include "studio/utils/random_weighted_picker.h"

namespace fenwold {

class Animator;
class Camera;
class Canvas;
class Image;
class SortingGroup;

/// The claw above the box. It follows the finger sideways and lets its fruit go when the finger lifts.
class FruitSpawner : public MVSingletonDestroy<FruitSpawner> {
public:
    /// Kept between a held fruit and each end of the aim range, in world units.
    static constexpr float kPositionPadding = 0.12f;
    static constexpr int kShownOrder = 10;
    static constexpr int kHiddenOrder = -99;

    /// Puts the next fruit into an empty claw.
    void SpawnCurrentFruit();
    void DropFruit();
    /// The claw and the preview of the next fruit.
    void Show();
    void Hide();

    /// Nothing from a drop until the refill.
    Ref<Fruit> CurrentFruit() const { return _currentFruit; }
    Vec3 GetMouseWorldPos() const;

    /// How far the claw's centre could go with a fruit of no width.
    float minXPos = 0;
    float maxXPos = 0;
    /// The claw's movement for each unit of the finger's.
    float dragFactor = 1;
    Ref<Transform> spawnPoint;
    Ref<SceneObject> guideline;
    Ref<Animator> pickerAnimator;
    Ref<SortingGroup> sortingGroup;
    Ref<Canvas> nextFruitCanvas;
    Ref<Image> nextFruitIcon;
    /// Whether a press may start aiming. The game and the boosters each add a condition.
    CheckSource<> canControl;

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void BeginDrag();
    void FollowDrag();
    int DrawLevel();
    void Hold(const FruitConfig& config);
    /// The claw's position with `x` brought into the aim range.
    Vec3 AimAt(float x) const;

    float _minXPos = 0;
    float _maxXPos = 0;
    /// 0 until one has been drawn.
    int _nextFruitLevel = 0;
    Ref<Fruit> _currentFruit;
    Ref<Camera> _mainCam;
    bool _isDragging = false;
    Vec3 _lastMouseWorldPos;
    Vec3 _targetPos;
    std::optional<RandomWeightedPicker<WeightedFruitData>> _picker;
};

}  // namespace fenwold
