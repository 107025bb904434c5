#include "platform/rendermodel/PrimitiveMesh.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;
// Enough sides to read as round at the game's camera distance, few enough for llvmpipe to push
// thousands of them.
constexpr int kSides = 12;
constexpr int kSphereRings = 6;
constexpr int kCapRings = 3;

uint16_t Add(MeshData& m, const glm::vec3& p, const glm::vec3& n, const glm::vec2& uv) {
    m.vertices.push_back({p, n, uv});
    return static_cast<uint16_t>(m.vertices.size() - 1);
}

// Appends a triangle, turning it if needed so that it winds counter-clockwise about the vertices'
// normals: generators then only have to get the normals right.
void Tri(MeshData& m, uint16_t a, uint16_t b, uint16_t c) {
    const MeshVertex& va = m.vertices[a];
    const MeshVertex& vb = m.vertices[b];
    const MeshVertex& vc = m.vertices[c];
    const glm::vec3 face = glm::cross(vb.position - va.position, vc.position - va.position);
    if (glm::dot(face, va.normal + vb.normal + vc.normal) < 0.f) std::swap(b, c);
    m.indices.insert(m.indices.end(), {a, b, c});
}

void Quad(MeshData& m, uint16_t a, uint16_t b, uint16_t c, uint16_t d) { // a b c d around the edge
    Tri(m, a, b, c);
    Tri(m, a, c, d);
}

// A flat rectangle: centre, normal, and the two half-edge vectors along which u and v grow.
void Face(MeshData& m, const glm::vec3& c, const glm::vec3& n, const glm::vec3& du, const glm::vec3& dv) {
    const uint16_t a = Add(m, c - du - dv, n, {0, 0});
    const uint16_t b = Add(m, c + du - dv, n, {1, 0});
    const uint16_t d = Add(m, c + du + dv, n, {1, 1});
    const uint16_t e = Add(m, c - du + dv, n, {0, 1});
    Quad(m, a, b, d, e);
}

MeshData Box() {
    MeshData m;
    const glm::vec3 x(0.5f, 0, 0), y(0, 0.5f, 0), z(0, 0, 0.5f);
    Face(m, y, {0, 1, 0}, x, z); // top: u along +x, v along +z (belts)
    Face(m, -y, {0, -1, 0}, x, z);
    Face(m, x, {1, 0, 0}, z, y);
    Face(m, -x, {-1, 0, 0}, z, y);
    Face(m, z, {0, 0, 1}, x, y);
    Face(m, -z, {0, 0, -1}, x, y);
    return m;
}

glm::vec3 Around(float angle) { return {std::sin(angle), 0.f, std::cos(angle)}; }

// A disc of radius 0.5 at height y facing up or down.
void Disc(MeshData& m, float y, float facing) {
    const glm::vec3 n(0, facing, 0);
    const uint16_t centre = Add(m, {0, y, 0}, n, {0.5f, 0.5f});
    const uint16_t first = static_cast<uint16_t>(m.vertices.size());
    for (int i = 0; i < kSides; ++i) {
        const glm::vec3 p = Around(2 * kPi * static_cast<float>(i) / kSides) * 0.5f + glm::vec3(0, y, 0);
        Add(m, p, n, {p.x + 0.5f, p.z + 0.5f});
    }
    for (int i = 0; i < kSides; ++i)
        Tri(m, centre, static_cast<uint16_t>(first + i), static_cast<uint16_t>(first + (i + 1) % kSides));
}

// Rows of rings joined into a smooth band; `rows` holds (height, radius, normal y, normal radial) per
// row. The seam column is doubled so u can run 0..1.
struct Ring {
    float y, radius, ny, nr, v;
};

void Lathe(MeshData& m, const std::vector<Ring>& rows) {
    const uint16_t base = static_cast<uint16_t>(m.vertices.size());
    for (const Ring& r : rows)
        for (int i = 0; i <= kSides; ++i) {
            const float u = static_cast<float>(i) / kSides;
            const glm::vec3 around = Around(2 * kPi * u);
            Add(m, around * r.radius + glm::vec3(0, r.y, 0), glm::normalize(around * r.nr + glm::vec3(0, r.ny, 0)),
                {u, r.v});
        }
    const int stride = kSides + 1;
    for (size_t row = 0; row + 1 < rows.size(); ++row)
        for (int i = 0; i < kSides; ++i) {
            const auto at = [&](size_t rr, int ii) { return static_cast<uint16_t>(base + rr * stride + ii); };
            const uint16_t a = at(row, i), b = at(row, i + 1), c = at(row + 1, i + 1), d = at(row + 1, i);
            // Rings of radius 0 (the poles) make one of the two triangles degenerate; skip it.
            if (rows[row].radius > 0.f) Tri(m, a, b, c);
            if (rows[row + 1].radius > 0.f) Tri(m, a, c, d);
        }
}

MeshData Sphere() {
    MeshData m;
    std::vector<Ring> rows;
    for (int r = 0; r <= kSphereRings; ++r) {
        const float lat = -kPi / 2 + kPi * static_cast<float>(r) / kSphereRings;
        const float radius = r == 0 || r == kSphereRings ? 0.f : 0.5f * std::cos(lat);
        rows.push_back({0.5f * std::sin(lat), radius, std::sin(lat), std::cos(lat),
                        static_cast<float>(r) / kSphereRings});
    }
    Lathe(m, rows);
    return m;
}

MeshData Capsule() {
    // Two half spheres of radius 0.5 whose centres sit 0.5 above and below the middle.
    MeshData m;
    std::vector<Ring> rows;
    for (int half = 0; half < 2; ++half)
        for (int r = 0; r <= kCapRings; ++r) {
            const float lat = half == 0 ? -kPi / 2 + kPi / 2 * static_cast<float>(r) / kCapRings
                                        : kPi / 2 * static_cast<float>(r) / kCapRings;
            const float y = 0.5f * std::sin(lat) + (half == 0 ? -0.5f : 0.5f);
            const bool pole = (half == 0 && r == 0) || (half == 1 && r == kCapRings);
            rows.push_back({y, pole ? 0.f : 0.5f * std::cos(lat), std::sin(lat), std::cos(lat), (y + 1.f) / 2.f});
        }
    Lathe(m, rows);
    return m;
}

MeshData Cylinder() {
    MeshData m;
    Lathe(m, {{-1.f, 0.5f, 0.f, 1.f, 0.f}, {1.f, 0.5f, 0.f, 1.f, 1.f}});
    Disc(m, 1.f, 1.f);
    Disc(m, -1.f, -1.f);
    return m;
}

MeshData Cone() {
    MeshData m;
    // Slope normal of a cone with radius 0.5 over height 1: (1, 0.5) in (radial, up), normalised.
    const float nr = 1.f / std::sqrt(1.25f), ny = 0.5f / std::sqrt(1.25f);
    for (int i = 0; i < kSides; ++i) {
        const float a0 = 2 * kPi * static_cast<float>(i) / kSides;
        const float a1 = 2 * kPi * static_cast<float>(i + 1) / kSides;
        const float mid = (a0 + a1) / 2;
        const auto slope = [&](float a) { return Around(a) * nr + glm::vec3(0, ny, 0); };
        const float u0 = static_cast<float>(i) / kSides, u1 = static_cast<float>(i + 1) / kSides;
        const uint16_t b0 = Add(m, Around(a0) * 0.5f + glm::vec3(0, -0.5f, 0), slope(a0), {u0, 0});
        const uint16_t b1 = Add(m, Around(a1) * 0.5f + glm::vec3(0, -0.5f, 0), slope(a1), {u1, 0});
        const uint16_t apex = Add(m, {0, 0.5f, 0}, slope(mid), {(u0 + u1) / 2, 1});
        Tri(m, b0, b1, apex);
    }
    Disc(m, -0.5f, -1.f);
    return m;
}

glm::vec2 Centre(const std::vector<glm::vec2>& outline) {
    glm::vec2 sum(0.f);
    for (const glm::vec2& p : outline) sum += p;
    return sum / static_cast<float>(outline.size());
}

MeshData Plane() {
    MeshData m;
    Face(m, {0, 0, 0}, {0, 1, 0}, {5.f, 0, 0}, {0, 0, 5.f});
    return m;
}


// A box of half size 0.5 whose twelve edges are cut at 45 degrees, `r` in from each face: three
// kinds of flat faces (the six sides, the twelve bevels, the eight corner triangles), so it
// lights as a rounded block while staying low-poly.
MeshData RoundedBox() {
    MeshData m;
    constexpr float r = 0.12f, h = 0.5f, in = h - r;
    const glm::vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int a = 0; a < 3; ++a)
        for (float s : {-1.f, 1.f}) Face(m, axes[a] * (s * h), axes[a] * s, axes[(a + 1) % 3] * in, axes[(a + 2) % 3] * in);
    for (int a = 0; a < 3; ++a) { // edges along axis a
        const glm::vec3 u = axes[(a + 1) % 3], v = axes[(a + 2) % 3];
        for (float su : {-1.f, 1.f})
            for (float sv : {-1.f, 1.f}) {
                const glm::vec3 n = glm::normalize(u * su + v * sv);
                const glm::vec3 p0 = u * (su * h) + v * (sv * in), p1 = u * (su * in) + v * (sv * h);
                const uint16_t i0 = Add(m, p0 - axes[a] * in, n, {0, 0}), i1 = Add(m, p0 + axes[a] * in, n, {1, 0});
                const uint16_t i2 = Add(m, p1 + axes[a] * in, n, {1, 1}), i3 = Add(m, p1 - axes[a] * in, n, {0, 1});
                Quad(m, i0, i1, i2, i3);
            }
    }
    for (float sx : {-1.f, 1.f})
        for (float sy : {-1.f, 1.f})
            for (float sz : {-1.f, 1.f}) {
                const glm::vec3 n = glm::normalize(glm::vec3(sx, sy, sz));
                Tri(m, Add(m, {sx * h, sy * in, sz * in}, n, {0, 0}), Add(m, {sx * in, sy * h, sz * in}, n, {1, 0}),
                    Add(m, {sx * in, sy * in, sz * h}, n, {0, 1}));
            }
    return m;
}

// A smooth solid of revolution through (radius, height) points from the bottom up, closed by flat
// discs where the profile does not end on the axis. Normals come from the profile's slope.
MeshData Revolve(const std::vector<glm::vec2>& profile) {
    MeshData m;
    std::vector<Ring> rows;
    for (size_t i = 0; i < profile.size(); ++i) {
        const glm::vec2 before = profile[i > 0 ? i - 1 : i], after = profile[i + 1 < profile.size() ? i + 1 : i];
        const glm::vec2 along = after - before; // (d radius, d height)
        const glm::vec2 n = glm::normalize(glm::vec2(along.y, -along.x));
        rows.push_back({profile[i].y, profile[i].x, n.y, n.x, static_cast<float>(i) / (profile.size() - 1)});
    }
    Lathe(m, rows);
    const auto cap = [&](const glm::vec2& p, float facing) {
        if (p.x <= 0.f) return;
        const size_t first = m.vertices.size();
        Disc(m, p.y, facing);
        for (size_t i = first; i < m.vertices.size(); ++i) m.vertices[i].position *= glm::vec3(2 * p.x, 1, 2 * p.x);
    };
    cap(profile.front(), -1.f);
    cap(profile.back(), 1.f);
    return m;
}

MeshData Vase() {
    return Revolve({{0.3f, -0.5f}, {0.38f, -0.4f}, {0.5f, -0.1f}, {0.44f, 0.15f}, {0.24f, 0.3f}, {0.22f, 0.4f},
                    {0.32f, 0.5f}});
}

MeshData Dome() {
    std::vector<glm::vec2> profile;
    for (int r = 0; r <= kSphereRings / 2; ++r) {
        const float lat = kPi / 2 * static_cast<float>(r) / (kSphereRings / 2);
        profile.push_back({r == kSphereRings / 2 ? 0.f : 0.5f * std::cos(lat), std::sin(lat) - 0.5f});
    }
    return Revolve(profile);
}

// A convex outline in x-z (counter-clockwise seen from above), extruded over y in [-0.5, 0.5]
// with flat sides. Shapes that are not convex are unions of such pieces; the hidden walls where
// pieces meet cost a few triangles.
void Prism(MeshData& m, const std::vector<glm::vec2>& outline) {
    for (float s : {-1.f, 1.f}) {
        const glm::vec3 n(0, s, 0);
        const uint16_t first = static_cast<uint16_t>(m.vertices.size());
        for (const glm::vec2& p : outline) Add(m, {p.x, s * 0.5f, p.y}, n, {p.x + 0.5f, p.y + 0.5f});
        for (size_t i = 1; i + 1 < outline.size(); ++i)
            Tri(m, first, static_cast<uint16_t>(first + i), static_cast<uint16_t>(first + i + 1));
    }
    for (size_t i = 0; i < outline.size(); ++i) {
        const glm::vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        const glm::vec2 edge = glm::normalize(b - a);
        glm::vec3 n(edge.y, 0, -edge.x);
        if (glm::dot(glm::vec2(n.x, n.z), (a + b) * 0.5f - Centre(outline)) < 0.f) n = -n;
        const uint16_t i0 = Add(m, {a.x, -0.5f, a.y}, n, {0, 0}), i1 = Add(m, {b.x, -0.5f, b.y}, n, {1, 0});
        const uint16_t i2 = Add(m, {b.x, 0.5f, b.y}, n, {1, 1}), i3 = Add(m, {a.x, 0.5f, a.y}, n, {0, 1});
        Quad(m, i0, i1, i2, i3);
    }
}

MeshData Arrow() {
    MeshData m;
    Prism(m, {{-0.17f, -0.5f}, {0.17f, -0.5f}, {0.17f, 0.02f}, {-0.17f, 0.02f}});
    Prism(m, {{-0.5f, 0.f}, {0.5f, 0.f}, {0.f, 0.5f}});
    return m;
}

MeshData Star() {
    MeshData m;
    std::vector<glm::vec2> inner;
    for (int i = 0; i < 5; ++i) {
        const float a = 2 * kPi * (static_cast<float>(i) + 0.5f) / 5;
        inner.push_back(glm::vec2(std::sin(a), std::cos(a)) * 0.2f);
    }
    Prism(m, inner);
    for (int i = 0; i < 5; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / 5;
        Prism(m, {inner[(i + 4) % 5], inner[i], glm::vec2(std::sin(a), std::cos(a)) * 0.5f});
    }
    return m;
}

MeshData Coffin() {
    MeshData m;
    Prism(m, {{-0.3f, -0.5f}, {0.3f, -0.5f}, {0.5f, 0.22f}, {0.36f, 0.5f}, {-0.36f, 0.5f}, {-0.5f, 0.22f}});
    return m;
}

MeshData Arch() {
    MeshData m;
    Prism(m, {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.f}, {-0.5f, 0.f}});
    std::vector<glm::vec2> top;
    for (int i = 0; i <= 6; ++i) {
        const float a = kPi / 2 - kPi * static_cast<float>(i) / 6;
        top.push_back({0.5f * std::sin(-a), 0.5f * std::cos(a)});
    }
    Prism(m, top);
    return m;
}

MeshData Frame() {
    MeshData m;
    constexpr float w = 0.1f, h = 0.5f;
    Prism(m, {{-h, -h}, {h, -h}, {h, -h + w}, {-h, -h + w}});
    Prism(m, {{-h, h - w}, {h, h - w}, {h, h}, {-h, h}});
    Prism(m, {{-h, -h + w}, {-h + w, -h + w}, {-h + w, h - w}, {-h, h - w}});
    Prism(m, {{h - w, -h + w}, {h, -h + w}, {h, h - w}, {h - w, h - w}});
    return m;
}

} // namespace

MeshData BuildPrimitiveMesh(Primitive primitive) {
    switch (primitive) {
    case Primitive::Box: return Box();
    case Primitive::Cylinder: return Cylinder();
    case Primitive::Sphere: return Sphere();
    case Primitive::Capsule: return Capsule();
    case Primitive::Cone: return Cone();
    case Primitive::Plane: return Plane();
    case Primitive::RoundedBox: return RoundedBox();
    case Primitive::Vase: return Vase();
    case Primitive::Dome: return Dome();
    case Primitive::Arrow: return Arrow();
    case Primitive::Star: return Star();
    case Primitive::Coffin: return Coffin();
    case Primitive::Arch: return Arch();
    case Primitive::Frame: return Frame();
    }
    return Box();
}

float PrimitiveBoundingRadius(Primitive primitive) {
    switch (primitive) {
    case Primitive::Box: return 0.8661f;
    case Primitive::Cylinder: return 1.1181f;
    case Primitive::Sphere: return 0.5f;
    case Primitive::Capsule: return 1.f;
    case Primitive::Cone: return 0.7072f;
    case Primitive::Plane: return 7.0711f;
    default: return 0.8661f; // the richer shapes keep within the unit box
    }
    return 1.f;
}

} // namespace engine
