#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Handles.h"

namespace ruvo::art::shape {

/// What a surface is made of. All but the colour are 0..1.
struct Coating {
    Color color;
    float gloss = 0.3f;
    float metal = 0;
    float glow = 0;

    constexpr Coating Shaded(float factor) const { return {color.Scaled(factor), gloss, metal, glow}; }
};

/// A smooth model in the making: triangles that can still be cut, mirrored and joined. A triangle's front is the side
/// that its normals point to, whatever the order of its corners.
struct Shape {
    struct Vertex {
        Vec3 position, normal;
        Vec2 uv;
        Coating coating;
    };
    using Triangle = std::array<std::uint32_t, 3>;

    std::vector<Vertex> vertices;
    std::vector<Triangle> triangles;

    static Shape Of(const Mesh& mesh, const Coating& coating);
    /// The coatings become vertex colours and finishes.
    Mesh ToMesh() const;

    std::uint32_t AddVertex(const Vertex& vertex);
    /// A convex polygon.
    void AddFace(const std::vector<Vertex>& corners);
    /// A flat convex polygon whose front is on the side that `outward` points to.
    void AddFace(const std::vector<Vec3>& corners, Vec3 outward, const Coating& coating);
    Shape& Add(const Shape& other);
    /// Adds the shape and its mirror image across x = 0.
    Shape& AddPair(const Shape& half);

    // Each of these changes the shape and returns it, so that they chain.
    Shape& Move(Vec3 offset);
    Shape& Turn(Quat rotation);
    Shape& Turn(float pitch, float yaw = 0, float roll = 0) { return Turn(Quat::FromEuler(pitch, yaw, roll)); }
    Shape& Scale(Vec3 factors);
    Shape& Coat(const Coating& coating);
    /// Multiplies every colour.
    Shape& Tint(Color color);
    /// Moves every vertex along its normal.
    Shape& Inflate(float distance);
    Shape& TurnInsideOut();
    /// Drops the vertices that no triangle uses.
    Shape& Compact();

    /// On the front side; its length is twice the area.
    Vec3 FaceNormal(const Triangle& triangle) const;
};

Shape::Vertex Between(const Shape::Vertex& from, const Shape::Vertex& to, float t);

} // namespace ruvo::art::shape
