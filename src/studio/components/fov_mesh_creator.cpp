/*
 * Builds a flat fan mesh around the object's origin. Start adds the filter and the renderer;
 * BuildMesh may be called before or after it, and replaces the whole geometry each time.
 */
#include "studio/components/fov_mesh_creator.h"

#include <stdexcept>

namespace fenwold {

void FOVMeshCreator::Start() {
    TakeMesh();
    GetSceneObject().Add<MeshRenderer>().material = mat;
}

// One filter only, so that a fan built before the first frame is kept.
void FOVMeshCreator::TakeMesh() {
    if (!_myMesh) _myMesh = GetSceneObject().Add<MeshFilter>().mesh;
}

void FOVMeshCreator::BuildMesh() {
    if (segments < 0) throw std::invalid_argument("A fan cannot have a negative number of segments");
    TakeMesh();
    _myMesh->Clear();
    // At 90 degrees PointOnArc points along z, so the fan starts `angle` short of that and sweeps
    // twice as far: an angle of 45 with 10 segments runs from 45 to 135 in steps of 9.
    _actualAngle = 90 - angle;
    _segmentAngle = angle * 2 / segments;

    _verts.clear();
    _triangles.clear();
    for (int t = 0; t < TruncateToInt(segments); ++t) {
        const Vec3 first = PointOnArc();
        _actualAngle += _segmentAngle;
        _verts.insert(_verts.end(), {Vec3{}, first, PointOnArc()});
        // Index 0 can serve as the centre of every triangle, since each one's first vertex is the
        // origin.
        _triangles.insert(_triangles.end(), {0, 3 * t + 2, 3 * t + 1});
    }
    _normals.assign(_verts.size(), {0, 1, 0});
    _uvs.clear();
    for (const Vec3& vertex : _verts) _uvs.push_back({vertex.x, vertex.z});

    _myMesh->vertices = _verts;
    _myMesh->normals = _normals;
    _myMesh->triangles = _triangles;
    _myMesh->uv = _uvs;
}

Vec3 FOVMeshCreator::PointOnArc() const {
    const float radians = _actualAngle * kDegToRad;
    return {std::cos(radians) * radius, 0, std::sin(radians) * radius};
}

}  // namespace fenwold
