/*
 * Implements box, sphere, hull and mesh shapes, which answer rays themselves and lend Bullet
 * shapes for contacts and overlaps. Center and half size are set when a shape is made, while the
 * Bullet solid, except the sphere's, waits for its first use. Rays come in the shape's own axes
 * with its center as the origin: boxes and hulls clip them by their faces through ConvexClip, and
 * a larger mesh asks its footprint before its tree. Overlap rules out pairs by their boxes before
 * it measures the distance between them, and a mesh answers Meets triangle by triangle.
 */
#include "engine/physics/detail/Shape.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btConvexPolyhedron.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleCallback.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <optional>

#include "engine/physics/detail/MeshFootprint.h"

namespace ruvo::physics {
namespace {

constexpr float kThinnest = 0.005f; // metres; a zero scale must still give a shape
constexpr float kSkin = 0.01f;
constexpr std::size_t kFewestMapped = 64; // triangles; a smaller mesh is searched as it is

/// Narrows a ray down to the part that lies behind all the faces of a convex solid.
class ConvexClip {
public:
    explicit ConvexClip(const Ray& ray) : ray_(ray), leave_(ray.length) {}

    // The normal points outwards and `offset` is the face's distance from the origin along it. The
    // latest entry and the earliest exit are kept. For a box of half size 1 and a ray from x = 3
    // towards -x, the face at +1 gives an entry at 2 and the face at -1 an exit at 4, so the hit
    // is at 2.
    void Face(const btVector3& normal, float offset) {
        const float height = normal.dot(ray_.origin) - offset;
        const float climb = normal.dot(ray_.direction);
        if (climb == 0) {
            // The ray runs parallel to the face on its outer side, so it can't be inside anywhere;
            // -1 is below all entries, as these are never negative.
            if (height > 0) leave_ = -1;
        } else if (climb > 0) {
            // A start outside the face, moving away from it, makes this negative too, and so a
            // miss.
            leave_ = Min(leave_, -height / climb);
        } else if (height >= 0 && (!entry_ || -height / climb > entry_->distance)) {
            entry_ = ShapeHit{-height / climb, normal};
        }
    }
    // No entry means that the ray met no face from outside, as when it starts inside the solid,
    // and that counts as a miss.
    std::optional<ShapeHit> Hit() const { return entry_ && entry_->distance <= leave_ ? entry_ : std::nullopt; }

private:
    // Held by reference, so the ray must outlive the clip.
    const Ray& ray_;
    std::optional<ShapeHit> entry_;
    float leave_;
};

/// Scales the points and moves them so that their bounds lie around the origin.
std::vector<Vec3> FitBounds(std::vector<Vec3> points, Vec3 scale, Shape& shape) {
    // No points count as a single one, so that there are bounds to take and a first element to
    // point at.
    if (points.empty()) points.emplace_back();
    // The bounds are taken from points already scaled, so a negative scale, which mirrors the
    // points, can't swap low and high.
    Vec3 low = points[0] * scale, high = low;
    for (Vec3& point : points) {
        point = point * scale;
        low = Min(low, point);
        high = Max(high, point);
    }
    shape.center = (low + high) / 2;
    // The skin gives flat geometry some thickness: a level road gets a half height of 0.01 instead
    // of 0.
    shape.halfSize = ToBullet((high - low) / 2 + kOne * kSkin);
    for (Vec3& point : points) point -= shape.center;
    return points;
}

class BoxShape final : public Shape {
public:
    const btCollisionShape& Solid() override {
        Convex();
        // Its faces are worked out only for contacts: a trigger's box never needs them.
        if (!solid_->getConvexPolyhedron()) solid_->initializePolyhedralFeatures();
        return *solid_;
    }
    const btConvexShape& Convex() override {
        // Read only now because Shape::Box fills in halfSize after construction; a change after
        // the first use would not reach the solid.
        if (!solid_) solid_ = std::make_unique<btBoxShape>(halfSize);
        return *solid_;
    }
    std::optional<ShapeHit> Cast(const Ray& local) override {
        ConvexClip clip(local);
        for (int axis = 0; axis < 3; ++axis) {
            // The rows of the identity are the unit axes, and a box around the origin has the same
            // offset on both sides.
            clip.Face(btMatrix3x3::getIdentity()[axis], halfSize[axis]);
            clip.Face(-btMatrix3x3::getIdentity()[axis], halfSize[axis]);
        }
        return clip.Hit();
    }

private:
    std::unique_ptr<btBoxShape> solid_;
};

class SphereShape final : public Shape {
public:
    explicit SphereShape(float radius) : solid_(radius) { halfSize = {radius, radius, radius}; }

    const btCollisionShape& Solid() override { return solid_; }
    std::optional<ShapeHit> Cast(const Ray& local) override {
        const float radius = halfSize.x();
        // How far along the ray its line passes closest to the center, which relies on a direction
        // of length 1. With radius 1 and a start 5 in front of the center, this is 5, half the
        // chord is 1 and the hit is at 4.
        const float nearest = -local.origin.dot(local.direction);
        const float halfChordSquared = radius * radius - local.At(nearest).length2();
        if (halfChordSquared < 0) return std::nullopt;
        const float distance = nearest - std::sqrt(halfChordSquared);
        // A negative distance means a start inside the sphere or a sphere behind the ray.
        if (distance < 0 || distance > local.length) return std::nullopt;
        return ShapeHit{distance, local.At(distance) / radius};
    }

private:
    btSphereShape solid_;
};

class HullShape final : public Shape {
public:
    // FitBounds writes center and halfSize into the base class, which is already constructed when
    // the members are initialized.
    HullShape(const std::vector<Vec3>& points, Vec3 scale) : points_(FitBounds(points, scale, *this)) {}

    const btCollisionShape& Solid() override {
        if (!solid_) {
            solid_ = std::make_unique<btConvexHullShape>();
            // `false` puts off the bounds for each point; they are worked out once below, after
            // the margin is set, since they include it. The faces need the full set of points and
            // so come last.
            for (Vec3 point : points_) solid_->addPoint(ToBullet(point), false);
            solid_->setMargin(kSkin);
            solid_->recalcLocalAabb();
            solid_->initializePolyhedralFeatures();
        }
        return *solid_;
    }
    std::optional<ShapeHit> Cast(const Ray& local) override {
        // The faces read below exist only once the solid is made.
        Solid();
        const auto& faces = solid_->getConvexPolyhedron()->m_faces;
        ConvexClip clip(local);
        for (int i = 0; i < faces.size(); ++i) {
            const btScalar* plane = faces[i].m_plane;
            // Bullet keeps a plane as normal · x + d = 0, while Face wants the distance along the
            // normal, hence the minus.
            clip.Face({plane[0], plane[1], plane[2]}, -plane[3]);
        }
        return clip.Hit();
    }

private:
    std::vector<Vec3> points_;
    std::unique_ptr<btConvexHullShape> solid_;
};

class MeshShape final : public Shape {
public:
    MeshShape(const std::vector<Vec3>& vertices, const std::vector<std::uint32_t>& indices, Vec3 scale)
        : vertices_(FitBounds(vertices, scale, *this)), indices_(indices.begin(), indices.end()) {
        // Without a whole triangle, one with no area at the first vertex is used, so that the tree
        // has something to hold. FitBounds makes sure that this vertex exists.
        if (indices_.size() < 3) indices_ = {0, 0, 0};
    }

    bool IsMesh() const override { return true; }
    const btCollisionShape& Solid() override {
        if (!solid_) {
            // Bullet reads both arrays in place, so vertices_ and indices_ must not change once
            // this is made.
            triangles_ = std::make_unique<btTriangleIndexVertexArray>(
                static_cast<int>(indices_.size() / 3), indices_.data(), 3 * sizeof(int),
                static_cast<int>(vertices_.size()), &vertices_[0].x, sizeof(Vec3));
            // Set before the tree is built, which then takes these bounds instead of going through
            // the vertices for them.
            triangles_->setPremadeAabb(-halfSize, halfSize);
            // `true` asks for quantized nodes, the kind that SearchOrder reads.
            solid_ = std::make_unique<btBvhTriangleMeshShape>(triangles_.get(), true);
        }
        return *solid_;
    }
    std::optional<ShapeHit> Cast(const Ray& local) override {
        struct Nearest final : btTriangleRaycastCallback {
            using btTriangleRaycastCallback::btTriangleRaycastCallback;
            // The fraction returned becomes the new limit, so a later triangle is reported only if
            // it is nearer, and the normal left at the end is that of the nearest. Of two at the
            // same distance the first one tried wins, which is why the footprint keeps the tree's
            // order.
            btScalar reportHit(const btVector3& faceNormal, btScalar fraction, int, int) override {
                normal = faceNormal;
                return fraction;
            }
            std::optional<btVector3> normal;
        } nearest(local.origin, local.At(local.length));

        if (!footprint_ && indices_.size() / 3 >= kFewestMapped) {
            // SearchOrder reads the tree, so the solid must be there first.
            Solid();
            footprint_.emplace(vertices_, indices_, halfSize, SearchOrder());
        }
        // An empty list enters this branch as well: the ray's only cell holds no triangle, so it
        // misses without a search of the tree.
        if (const auto under = footprint_ ? footprint_->OneCell(nearest.m_from, nearest.m_to) : std::nullopt) {
            for (const int first : *under) {
                btVector3 corners[3];
                for (int i = 0; i < 3; ++i) corners[i] = ToBullet(vertices_[indices_[first + i]]);
                nearest.processTriangle(corners, 0, first / 3);
            }
        } else if (!footprint_ || footprint_->MayMeet(nearest.m_from, nearest.m_to)) {
            Solid();
            solid_->performRaycast(&nearest, nearest.m_from, nearest.m_to);
        }
        if (!nearest.normal) return std::nullopt;
        return ShapeHit{nearest.m_hitFraction * local.length, *nearest.normal};
    }
    // The other shape is brought into the mesh's axes, and the tree then offers the triangles near
    // its bounds.
    bool Meets(Shape& convex, const btTransform& convexPose, const btTransform& pose) override {
        struct Touch final : btTriangleCallback {
            Touch(Shape& shape, const btTransform& shapePose) : other(shape), otherPose(shapePose) {}
            void processTriangle(btVector3* corners, int, int) override {
                // The walk can't be broken off, so after the first touch the other triangles are
                // passed over here.
                if (met) return;
                btTriangleShape triangle(corners[0], corners[1], corners[2]);
                triangle.setMargin(0);
                btGjkEpaSolver2::sResults cores;
                const btConvexShape& solid = other.Convex();
                // Distance measures between the cores, the shapes without their margins, and
                // returns false when it finds no gap between them. A sphere's core is its center
                // and its margin the radius: at radius 0.5, a triangle 0.3 from the center is
                // touched.
                met = !btGjkEpaSolver2::Distance(&solid, otherPose, &triangle, btTransform::getIdentity(), {1, 0, 0},
                                                 cores) ||
                      cores.distance < solid.getMargin();
            }
            Shape& other;
            btTransform otherPose;
            bool met = false;
        } touch(convex, pose.inverseTimes(convexPose));

        btVector3 low, high;
        // These bounds include the margin, so triangles that only the margin reaches are offered
        // too.
        convex.Convex().getAabb(touch.otherPose, low, high);
        Solid();
        solid_->processAllTriangles(&touch, low, high);
        return touch.met;
    }

private:
    /// The rank of each triangle in the tree's search, which meets them in the order of its leaves.
    std::vector<int> SearchOrder() const {
        // Leaves that hold the triangles 2, 0 and 1 in turn give the ranks {1, 2, 0}. Should a
        // triangle come up again, its first rank stays.
        std::vector<int> order(indices_.size() / 3, -1);
        int rank = 0;
        const auto& nodes = solid_->getOptimizedBvh()->getQuantizedNodeArray();
        for (int i = 0; i < nodes.size(); ++i) {
            if (!nodes[i].isLeafNode()) continue;
            int& place = order.at(static_cast<std::size_t>(nodes[i].getTriangleIndex()));
            if (place < 0) place = rank++;
        }
        return order;
    }

    // The Bullet objects below point into these arrays, which are declared first and so destroyed
    // after them.
    std::vector<Vec3> vertices_;
    std::vector<int> indices_;
    std::unique_ptr<btTriangleIndexVertexArray> triangles_;
    std::unique_ptr<btBvhTriangleMeshShape> solid_;
    std::optional<MeshFootprint> footprint_; ///< made at the first ray
};

} // namespace

std::unique_ptr<Shape> Shape::Box(Vec3 size, Vec3 center) {
    auto box = std::make_unique<BoxShape>();
    box->center = center;
    // A negative size counts as its positive, and no side vanishes: (2, 0, -4) gives half sizes of
    // 1, 0.005 and 2.
    box->halfSize = ToBullet(Max(Max(size, -size) / 2, kOne * kThinnest));
    return box;
}

std::unique_ptr<Shape> Shape::Sphere(float radius, Vec3 center) {
    auto sphere = std::make_unique<SphereShape>(Max(radius, kThinnest));
    sphere->center = center;
    return sphere;
}

std::unique_ptr<Shape> Shape::Hull(const std::vector<Vec3>& points, Vec3 scale) {
    return std::make_unique<HullShape>(points, scale);
}

std::unique_ptr<Shape> Shape::Mesh(const std::vector<Vec3>& vertices, const std::vector<std::uint32_t>& indices,
                                   Vec3 scale) {
    return std::make_unique<MeshShape>(vertices, indices, scale);
}

// The cast is unchecked. It holds for boxes, spheres and hulls, whose solids are convex, but a
// mesh must not be asked.
const btConvexShape& Shape::Convex() { return static_cast<const btConvexShape&>(Solid()); }

bool Shape::Meets(Shape& convex, const btTransform& convexPose, const btTransform& pose) {
    return Overlap(convex, convexPose, *this, pose);
}

namespace {

/// Whether the boxes round two shapes' bounds lie apart along one of the fifteen axes that can part two boxes, by more
/// than rounding could hide: the shapes, margins and all, lie within those boxes, and so lie apart too.
bool BoundsApart(const Shape& a, const btTransform& poseA, const Shape& b, const btTransform& poseB) {
    constexpr float kSlack = 0.02f; // metres
    const btMatrix3x3 &axesA = poseA.getBasis(), &axesB = poseB.getBasis();
    const btVector3 between = poseB.getOrigin() - poseA.getOrigin();
    const auto apart = [&](const btVector3& axis) {
        float reach = 0;
        for (int i = 0; i < 3; ++i) {
            reach += a.halfSize[i] * std::abs(axesA.getColumn(i).dot(axis)) +
                     b.halfSize[i] * std::abs(axesB.getColumn(i).dot(axis));
        }
        // The axis need not have length 1, since both sides grow with its length, the slack
        // included. The cross product of parallel edges is zero, which gives 0 > 0 and parts
        // nothing. For aligned boxes of side 1, centers 1.1 apart exceed 1 + 0.02 and are ruled
        // out, while 1.01 goes on to the exact test.
        return std::abs(between.dot(axis)) > reach + kSlack * axis.length();
    };
    // The six face axes come before the nine edge pairs, as they need no cross product.
    for (int i = 0; i < 3; ++i) {
        if (apart(axesA.getColumn(i)) || apart(axesB.getColumn(i))) return true;
    }
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            if (apart(axesA.getColumn(i).cross(axesB.getColumn(j)))) return true;
        }
    }
    return false;
}

} // namespace

bool Overlap(Shape& a, const btTransform& poseA, Shape& b, const btTransform& poseB) {
    // Most pairs whose bounds meet in the world's axes are plainly apart, which is far cheaper to tell.
    if (BoundsApart(a, poseA, b, poseB)) return false;
    const btConvexShape& convexA = a.Convex();
    const btConvexShape& convexB = b.Convex();
    btGjkEpaSolver2::sResults cores;
    const bool apart = btGjkEpaSolver2::Distance(&convexA, poseA, &convexB, poseB, {1, 0, 0}, cores);
    // Two spheres of radius 1 whose centers are 1.5 apart overlap, since 1.5 < 1 + 1.
    return !apart || cores.distance < convexA.getMargin() + convexB.getMargin();
}

} // namespace ruvo::physics
