#pragma once

#include "engine/render/mesh.h"

namespace fenwold {

/// Builds a field of view: a fan of triangles in the plane y = 0, opening along the z axis.
class FOVMeshCreator : public Component {
public:
    /// Half the opening, in degrees.
    float angle = 0;
    MeshMaterial mat;
    float radius = 0;
    /// The number of triangles; a fraction is dropped.
    float segments = 10;

    /// Throws if `segments` is negative.
    void BuildMesh();

protected:
    void Start() override;

private:
    void TakeMesh();
    Vec3 PointOnArc() const;

    float _actualAngle = 0;
    Ref<Mesh> _myMesh;
    std::vector<Vec3> _normals;
    float _segmentAngle = 0;
    std::vector<int> _triangles;
    std::vector<Vec2> _uvs;
    std::vector<Vec3> _verts;
};

}  // namespace fenwold
