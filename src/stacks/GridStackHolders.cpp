/*
 * Chooses where an added item comes to rest, and except for the single-spot layout records that
 * choice so a removal can undo it. The box grid and the place list hold one item per slot and
 * reuse the first free one, while the money grid keeps a growing pile per cell. The grids size
 * their cells in OnWake, so their sizes must be set by then. Removal only clears the record; no
 * remaining item is moved.
 */
#include "stacks/GridStackHolders.h"

#include <algorithm>
#include <cmath>

#include "platform/data/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/Random.h"

void BoxStackHolder::OnWake() {
    // A negative product would become a huge size_t, hence the max with 0. Cells that already
    // exist are kept.
    if (_matrix.empty()) _matrix.assign(static_cast<size_t>(std::max(0, _size.x * _size.y * _size.z)), nullptr);
}

glm::vec3 BoxStackHolder::CalculateAddEndPosition(engine::Transform&, engine::Transform& item) {
    for (int y = 0; y < _size.y; ++y)
        for (int x = 0; x < _size.x; ++x)
            for (int z = 0; z < _size.z; ++z) {
                // Taken by reference, so the assignment below reserves the cell at once and the
                // next item goes elsewhere. With size (2, 1, 2), items fill (0,0,0), (0,0,1),
                // (1,0,0), then (1,0,1).
                engine::Transform*& cell = _matrix[Index(x, y, z)];
                if (cell) continue;
                cell = &item;
                return {x * _distanceBetweenObjects.x, y * _distanceBetweenObjects.y, z * _distanceBetweenObjects.z};
            }
    // An item placed here gets no cell, so CellOf reports (-1, -1, -1) for it and OnRemove finds
    // nothing to clear.
    return {0.f, _size.y * _distanceBetweenObjects.y, 0.f};
}

void BoxStackHolder::OnRemove(engine::Transform& item) {
    for (engine::Transform*& cell : _matrix)
        if (cell == &item) cell = nullptr;
}

glm::ivec3 BoxStackHolder::CellOf(const engine::Transform& item) const {
    for (int y = 0; y < _size.y; ++y)
        for (int x = 0; x < _size.x; ++x)
            for (int z = 0; z < _size.z; ++z)
                if (_matrix[Index(x, y, z)] == &item) return {x, y, z};
    return {-1, -1, -1};
}

void MoneyStackHolder::OnWake() {
    if (_matrix.empty()) _matrix.resize(static_cast<size_t>(std::max(0, _size.x * _size.y)));
}

// For m = 5, a = 3 and sum = 6, so the running shares are 1/6, 3/6 and 1. A draw r = 0.4 gives b =
// 1, and flip = 0.7 mirrors it to 5 - 1 - 1 = 3. With odd m the middle index mirrors onto itself.
int MoneyStackHolder::WeightedIndex(int m, float r, float flip) {
    if (m <= 1) return 0;
    const int a = (m + 1) / 2; // m * 0.5 rounded up
    const int sum = a * (a + 1) / 2;
    int b = a - 1;
    int running = 0;
    for (int i = 0; i < a; ++i) {
        running += i + 1;
        if (static_cast<float>(running) / static_cast<float>(sum) >= r) {
            b = i;
            break;
        }
    }
    return flip > 0.5f ? m - 1 - b : b;
}

glm::vec3 MoneyStackHolder::CalculateAddEndPosition(engine::Transform&, engine::Transform& item) {
    engine::Random& random = engine::Random::Shared();
    const int ix = WeightedIndex(_size.x, random.Value(), random.Value());
    const int iy = WeightedIndex(_size.y, random.Value(), random.Value());
    auto& pile = _matrix[static_cast<size_t>(ix * _size.y + iy)];
    pile.push_back(&item);
    // Counted after the push, so the first bill lies at 0.15, not 0. Past _height the level stops
    // rising: with a height of 10, the twelfth bill also lies at 1.5.
    const int k = std::min(static_cast<int>(pile.size()), _height);
    const float u = random.Range(0.f, 0.1f);
    const float v = random.Range(0.f, 0.1f);
    return {_xDistance * ix + u, k * 0.15f, _yDistance * iy + v};
}

glm::vec3 MoneyStackHolder::CalculateEndRotation(engine::Transform&, engine::Transform&) {
    return {0.f, static_cast<float>(engine::Random::Shared().Range(-10, 10)), 0.f};
}

void MoneyStackHolder::OnRemove(engine::Transform& item) {
    for (auto& pile : _matrix) {
        auto it = std::find(pile.begin(), pile.end(), &item);
        if (it != pile.end()) {
            // An add puts the bill on one pile only, so the search can end at the first match.
            pile.erase(it);
            return;
        }
    }
}

// No record is kept of the items, so this layout needs no OnRemove.
glm::vec3 SingleLayerStackHolder::CalculateAddEndPosition(engine::Transform& container, engine::Transform&) {
    return container.localPosition();
}

void TransformListStackHolder::SetPlacePoints(std::vector<engine::SceneObject*> points) {
    // _placedObjects is left as it is: a point that is also in the new list still counts as taken
    // if an item holds it.
    _placePoints.assign(points.begin(), points.end());
}

engine::SceneObject* TransformListStackHolder::FindFreePlace() const {
    for (const auto& point : _placePoints) {
        engine::SceneObject* place = point.Get();
        if (!place) continue;
        const bool taken = std::any_of(_placedObjects.begin(), _placedObjects.end(),
                                       [place](const auto& entry) { return entry.first == place; });
        if (!taken) return place;
    }
    return nullptr;
}

glm::vec3 TransformListStackHolder::CalculateAddEndPosition(engine::Transform&, engine::Transform& item) {
    // Stored even when null, so that CalculateEndRotation does not reuse an earlier item's place.
    // The position must therefore be asked for before the rotation of the same item.
    _lastPlace = FindFreePlace();
    if (!_lastPlace) return glm::vec3(0.f);
    _placedObjects.emplace_back(_lastPlace, &item);
    return _lastPlace->transform().localPosition();
}

glm::vec3 TransformListStackHolder::CalculateEndRotation(engine::Transform&, engine::Transform&) {
    return _lastPlace ? _lastPlace->transform().localEulerAngles() : glm::vec3(0.f);
}

void TransformListStackHolder::OnRemove(engine::Transform& item) {
    auto it = std::find_if(_placedObjects.begin(), _placedObjects.end(),
                           [&item](const auto& entry) { return entry.second == &item; });
    // An item that found no free place has no entry, and removing it changes nothing.
    if (it != _placedObjects.end()) _placedObjects.erase(it);
}

void BoxStackHolder::Reflect(engine::Fields& f) {
    StackView::Reflect(f);
    glm::vec3 size = _size; // integer cells, written as numbers in the data
    f("_size", size, 0.f, kMostGridCells);
    // Copied back through a cast that drops fractions, so 3.7 becomes 3 cells.
    _size = glm::ivec3(size);
    f("_distanceBetweenObjects", _distanceBetweenObjects);
}

void MoneyStackHolder::Reflect(engine::Fields& f) {
    StackView::Reflect(f);
    glm::vec2 size = _size;
    f("_size", size, 0.f, kMostGridCells);
    _size = glm::ivec2(size);
    f("_height", _height);
    f("_xDistance", _xDistance);
    f("_yDistance", _yDistance);
}

void TransformListStackHolder::Reflect(engine::Fields& f) {
    StackView::Reflect(f);
    f("_placePoints", _placePoints);
}
