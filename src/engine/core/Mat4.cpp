/*
 * Composes, multiplies and inverts matrices whose first three columns are the axes and whose
 * fourth is the origin.
 */
#include "engine/core/Mat4.h"

namespace ruvo {
namespace {

Mat4 FromColumns(Vec3 x, Vec3 y, Vec3 z, Vec3 origin) {
    return {{x.x, x.y, x.z, 0, y.x, y.y, y.z, 0, z.x, z.y, z.z, 0, origin.x, origin.y, origin.z, 1}};
}

} // namespace

Mat4 Mat4::Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const auto [x, y, z, w] = rotation;
    // Holds for a unit quaternion: a half turn about y, (0, 1, 0, 0), takes x to (-1, 0, 0).
    return FromColumns(Vec3{1 - 2 * (y * y + z * z), 2 * (x * y + w * z), 2 * (x * z - w * y)} * scale.x,
                       Vec3{2 * (x * y - w * z), 1 - 2 * (x * x + z * z), 2 * (y * z + w * x)} * scale.y,
                       Vec3{2 * (x * z + w * y), 2 * (y * z - w * x), 1 - 2 * (x * x + y * y)} * scale.z, position);
}

Mat4 Mat4::operator*(const Mat4& b) const {
    Mat4 product;
    for (int column = 0; column < 16; column += 4) {
        for (int row = 0; row < 4; ++row) {
            // Each column of `b` goes through this matrix, so in a product `b` acts first.
            product.m[column + row] = m[row] * b.m[column] + m[4 + row] * b.m[column + 1] +
                                      m[8 + row] * b.m[column + 2] + m[12 + row] * b.m[column + 3];
        }
    }
    return product;
}

Mat4 Mat4::AffineInverse() const {
    const Vec3 x = Column(0), y = Column(1), z = Column(2), origin = Column(3);
    const float volume = Dot(x, Cross(y, z));
    if (std::abs(volume) < 1e-20f) return FromColumns({}, {}, {}, {});
    const Vec3 a = Cross(y, z) / volume, b = Cross(z, x) / volume, c = Cross(x, y) / volume;
    // The rows are a, b and c. With x scaled by 2 and the origin at x = 6, a.x is 0.5 and the new
    // origin -3, so 8 maps to 1.
    return FromColumns({a.x, b.x, c.x}, {a.y, b.y, c.y}, {a.z, b.z, c.z},
                       {-Dot(a, origin), -Dot(b, origin), -Dot(c, origin)});
}

} // namespace ruvo
