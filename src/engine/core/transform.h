#pragma once

#include "engine/core/math.h"
#include "engine/core/scene_object.h"

namespace fenwold {

/// A scene object's place relative to its parent. Angles are degrees, counter-clockwise. Depth (z) is carried
/// along but neither scaled nor turned, and a turn about x or y only foreshortens.
class Transform : public SceneObject {
public:
    Vec3 localEulerAngles;
    Vec3 localScale{1, 1, 1};

    /// Added to the local pose for drawing only. Physics uses them to show a body between two steps.
    Vec2 drawOffset;
    float drawTurn = 0;

    virtual Vec3 LocalPosition() const { return _localPosition; }
    virtual void SetLocalPosition(Vec3 position) { _localPosition = position; }
    void SetScale(float scale) { localScale = {scale, scale, scale}; }

    // In world space.
    Vec3 Position() const;
    void SetPosition(Vec3 position);
    float Angle() const;
    void SetAngle(float degrees);
    Quaternion Rotation() const { return Quaternion::FromAngle(Angle()); }
    void SetRotation(Quaternion rotation) { SetAngle(rotation.Angle()); }
    /// Moves along the object's own axes.
    void Translate(Vec3 offset);

    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Affine LocalToParent() const;
    Affine LocalToWorld() const;
    /// `LocalToParent` with the draw offsets.
    Affine DrawnToParent() const;

    /// No parent means the scene's root. The local scale stays as it is.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    /// Moves every child to the scene's root.
    void DetachChildren();

    virtual RectTransform* AsRect() { return nullptr; }

private:
    Vec2 FlatScale() const;
    float Depth() const;

    Vec3 _localPosition;
};

}  // namespace fenwold
