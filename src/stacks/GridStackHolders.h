#pragma once
// Layouts that put items in cells or fixed places and leave the others where they are on removal.

#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/Ref.h"
#include "stacks/StackView.h"

// Most cells along one side of a grid: the cells are allocated when the layout wakes.
inline constexpr float kMostGridCells = 64.f;

// First free cell of a 3D grid, searched layer by layer (y up, then x, then z). A full grid puts
// further items one layer above it at the origin column; the level keeps capacities within the grid.
class BoxStackHolder : public StackView {
public:
    void OnWake() override;
    void Reflect(engine::Fields& f);
    // The cell holding `item`, or (-1, -1, -1).
    glm::ivec3 CellOf(const engine::Transform& item) const;

protected:
    glm::vec3 CalculateAddEndPosition(engine::Transform& container, engine::Transform& item) override;
    void OnRemove(engine::Transform& item) override;
    void Sort(const std::vector<engine::Transform*>&) override {}

    glm::ivec3 _size{1, 1, 1};
    glm::vec3 _distanceBetweenObjects{1.f, 1.f, 1.f};
    std::vector<engine::Transform*> _matrix; // x-major cells: index = (y * size.x + x) * size.z + z

private:
    size_t Index(int x, int y, int z) const {
        return (static_cast<size_t>(y) * _size.x + x) * _size.z + z;
    }
};

// Scattered small piles of bills on a money zone; each bill goes on a pile picked at random,
// favouring the middle of the grid.
class MoneyStackHolder : public StackView {
public:
    void OnWake() override;
    void Reflect(engine::Fields& f);
    // Weighted index below m from two uniform draws in [0, 1]: b is drawn with probability (b + 1) / S
    // over the first half (rounded up), then mirrored when `flip` is above 0.5.
    static int WeightedIndex(int m, float r, float flip);

protected:
    glm::vec3 CalculateAddEndPosition(engine::Transform& container, engine::Transform& item) override;
    glm::vec3 CalculateEndRotation(engine::Transform& container, engine::Transform& item) override;
    void OnRemove(engine::Transform& item) override;
    void Sort(const std::vector<engine::Transform*>&) override {}

    glm::ivec2 _size{1, 1};
    int _height = 10;
    float _xDistance = 0.5f;
    float _yDistance = 0.5f;
    std::vector<std::vector<engine::Transform*>> _matrix; // pile (ix, iy) at ix * size.y + iy
};

// Every item on one spot: the container's own local position.
class SingleLayerStackHolder : public StackView {
protected:
    glm::vec3 CalculateAddEndPosition(engine::Transform& container, engine::Transform& item) override;
    void Sort(const std::vector<engine::Transform*>&) override {}
};

// Fixed places from the level data; an item takes the first free one, with its rotation. With every
// place taken, further items go to the container's origin; capacities are kept within the places.
class TransformListStackHolder : public StackView {
public:
    void SetPlacePoints(std::vector<engine::SceneObject*> points);
    // The first place no item holds, or nullptr when all are taken.
    engine::SceneObject* FindFreePlace() const;
    void Reflect(engine::Fields& f);

protected:
    glm::vec3 CalculateAddEndPosition(engine::Transform& container, engine::Transform& item) override;
    glm::vec3 CalculateEndRotation(engine::Transform& container, engine::Transform& item) override;
    void OnRemove(engine::Transform& item) override;
    void Sort(const std::vector<engine::Transform*>&) override {}

    std::vector<engine::Ref<engine::SceneObject>> _placePoints;
    std::vector<std::pair<engine::SceneObject*, engine::Transform*>> _placedObjects;

private:
    engine::SceneObject* _lastPlace = nullptr; // chosen by the position, read by the rotation
};
