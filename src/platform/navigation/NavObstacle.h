#pragma once
// A run-time obstacle cut out of the navigation mesh while it is enabled: a box (turned with its
// object about y only) or an upright cylinder, grown by the agent radius. Enabling, disabling or
// moving it (by more than moveThreshold) rebuilds the tiles it touches, within a frame or two;
// agents whose paths cross it plan around it.

#include <cstdint>

#include <glm/glm.hpp>

#include "platform/data/EnumNames.h"
#include "platform/scene/Component.h"

namespace engine {

class Fields;
class NavigationWorld;

class NavObstacle : public Component {
public:
    enum class Shape : int32_t { Box, Cylinder };

    Shape shape() const { return _shape; }
    void SetShape(Shape shape);
    // Object frame, scaled by the object's lossy scale.
    const glm::vec3& center() const { return _center; }
    void SetCenter(const glm::vec3& center);
    // Box: full edge lengths.
    const glm::vec3& size() const { return _size; }
    void SetSize(const glm::vec3& size);
    // Cylinder.
    float radius() const { return _radius; }
    void SetRadius(float radius);
    float height() const { return _height; }
    void SetHeight(float height);
    // Metres the object must move before the carve follows it.
    float moveThreshold() const { return _moveThreshold; }
    void SetMoveThreshold(float metres) { _moveThreshold = metres; }

    // Whether the navigation mesh currently has it cut out (or is about to).
    bool carving() const { return _ref != 0 || _dirty; }

    ~NavObstacle() override;
    void OnEnable() override;
    void Reflect(Fields& f);
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class NavigationWorld;
    void Changed();

    Shape _shape = Shape::Box;
    glm::vec3 _center{0.f};
    glm::vec3 _size{1.f};
    float _radius = 0.5f;
    float _height = 2.f;
    float _moveThreshold = 0.1f;
    // Bookkeeping owned by the navigation world.
    NavigationWorld* _world = nullptr;
    uint32_t _ref = 0;           // the tile cache's obstacle, 0 when none
    bool _dirty = false;         // re-cut on the next frame
    glm::vec3 _cutPosition{0.f}; // where the object was when it was cut
    float _cutYaw = 0.f;
    // The transform's world revision at the last look that found it within the thresholds: while
    // it holds, the pose is the same and is not even read.
    uint32_t _checkedRevision = 0;
    size_t _slot = 0;
};

} // namespace engine

template <> struct engine::EnumNames<engine::NavObstacle::Shape> {
    static constexpr engine::EnumEntry entries[] = {{"Box", engine::NavObstacle::Shape::Box},
                                                    {"Cylinder", engine::NavObstacle::Shape::Cylinder}};
};
