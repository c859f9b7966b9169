#pragma once

#include <vector>

#include "engine/core/component.h"

// Geometry that a component builds, and the material meant for it. Cameras do not draw meshes.

namespace fenwold {

struct Mesh : Object {
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
    /// Three indices into `vertices` for each triangle.
    std::vector<int> triangles;
    std::vector<Vec2> uv;

    void Clear() {
        vertices.clear();
        normals.clear();
        triangles.clear();
        uv.clear();
    }
};

struct MeshMaterial {
    Color color;
};

class MeshFilter : public Component {
public:
    Mesh mesh;
};

class MeshRenderer : public Component {
public:
    MeshMaterial material;
};

}  // namespace fenwold
