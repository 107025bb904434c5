/*
 * Keeps one process-wide table of layer names and, for each layer, a bit mask of the layers it
 * collides with. Lookups read the table directly, while each successful change also raises a
 * revision number, so a caller that cached masks can compare numbers to learn that they are stale.
 * Loading settings replaces the whole table at once, and only after the document has passed every
 * check.
 */
#include "platform/physics/PhysicsLayers.h"

#include <array>
#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/base/Errors.h"

namespace engine {
namespace {

// Bit b of masks[a] says whether a and b collide, so kCount can't exceed the mask's 32 bits. By
// default every pair collides and only layer 0 has a name.
struct Table {
    std::array<std::string, PhysicsLayers::kCount> names;
    std::array<uint32_t, PhysicsLayers::kCount> masks;
    Table() {
        names[0] = "Default";
        masks.fill(~0u);
    }
};

// Built on first call, so it is ready even for code that runs during static initialisation.
Table& Current() {
    static Table table;
    return table;
}

// Starts at 1, so a cache that begins at 0 counts as stale on its first comparison.
uint64_t g_revision = 1;

bool InRange(int layer) {
    return layer >= 0 && layer < PhysicsLayers::kCount;
}

// Writes both halves to keep the matrix symmetric, which lets Collides read just one: clearing 1
// and 3 drops bit 3 of masks[1] and bit 1 of masks[3]. Callers must have checked the range.
void Set(Table& t, int a, int b, bool collides) {
    if (collides) {
        t.masks[a] |= 1u << b;
        t.masks[b] |= 1u << a;
    } else {
        t.masks[a] &= ~(1u << b);
        t.masks[b] &= ~(1u << a);
    }
}

[[noreturn]] void Fail(const std::string& source, const std::string& field, const std::string& what) {
    throw std::runtime_error(source + ": " + field + ": " + what);
}

} // namespace

int PhysicsLayers::NameToLayer(const std::string& name) {
    // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty()) return -1;
    const Table& t = Current();
    for (int i = 0; i < kCount; ++i)
        if (t.names[i] == name) return i;
    return -1;
}

const std::string& PhysicsLayers::LayerToName(int layer) {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string none;
    return InRange(layer) ? Current().names[layer] : none;
}

void PhysicsLayers::SetLayerName(int layer, std::string name) {
    if (!InRange(layer)) throw ArgumentOutOfRangeException("layer");
    Current().names[layer] = std::move(name);
    ++g_revision;
}

void PhysicsLayers::SetCollides(int a, int b, bool collides) {
    if (!InRange(a)) throw ArgumentOutOfRangeException("a");
    if (!InRange(b)) throw ArgumentOutOfRangeException("b");
    Set(Current(), a, b, collides);
    ++g_revision;
}

bool PhysicsLayers::Collides(int a, int b) {
    // The shift binds tighter than the &, so bit b is moved to the bottom and tested there. An
    // out-of-range layer stops the expression before the array is indexed.
    return InRange(a) && InRange(b) && (Current().masks[a] >> b & 1u) != 0;
}

uint32_t PhysicsLayers::CollisionMask(int layer) {
    return InRange(layer) ? Current().masks[layer] : 0u;
}

void PhysicsLayers::Reset() {
    Current() = Table();
    // Counts on rather than returning to 1, so caches notice the reset too.
    ++g_revision;
}

uint64_t PhysicsLayers::Revision() {
    return g_revision;
}

void PhysicsLayers::Load(const nlohmann::json& settings, const std::string& source) {
    // Built aside and swapped in, so a bad file never leaves half a matrix behind.
    Table t;
    // Removes the constructor's "Default", so the check on layer 0 passes only if the settings
    // supply that name; an empty array fails it.
    t.names[0].clear();
    if (!settings.is_object()) Fail(source, "(root)", "expected an object");
    const auto layers = settings.find("layers");
    if (layers == settings.end() || !layers->is_array()) Fail(source, "layers", "expected an array of names");
    if (layers->size() > static_cast<size_t>(kCount))
        Fail(source, "layers", "at most " + std::to_string(kCount) + " layers");
    for (size_t i = 0; i < layers->size(); ++i) {
        const auto& name = (*layers)[i];
        const std::string field = "layers[" + std::to_string(i) + "]";
        if (!name.is_string()) Fail(source, field, "expected a name");
        const std::string& s = name.get_ref<const std::string&>();
        // Empty names may repeat, since they mark unused layers.
        for (size_t j = 0; j < i && !s.empty(); ++j)
            if (t.names[j] == s) Fail(source, field, "layer '" + s + "' is named twice");
        t.names[i] = s;
    }
    if (t.names[0] != "Default") Fail(source, "layers[0]", "layer 0 must be \"Default\"");

    // Searches the table being built, so rows can use only names from this same document.
    const auto lookup = [&](const nlohmann::json& v, const std::string& field) {
        if (!v.is_string()) Fail(source, field, "expected a layer name");
        const std::string& s = v.get_ref<const std::string&>();
        for (int i = 0; i < kCount; ++i)
            if (!s.empty() && t.names[i] == s) return i;
        Fail(source, field, "unknown layer '" + s + "'");
    };
    if (const auto collisions = settings.find("collisions"); collisions != settings.end()) {
        if (!collisions->is_array()) Fail(source, "collisions", "expected an array of [a, b, bool]");
        for (size_t i = 0; i < collisions->size(); ++i) {
            const auto& row = (*collisions)[i];
            const std::string field = "collisions[" + std::to_string(i) + "]";
            if (!row.is_array() || row.size() != 3 || !row[2].is_boolean())
                Fail(source, field, "expected [layer, layer, true|false]");
            // Rows apply in order, so the last one for a pair wins, whichever way round it is
            // written. Pairs without a row keep colliding.
            Set(t, lookup(row[0], field + "[0]"), lookup(row[1], field + "[1]"), row[2].get<bool>());
        }
    }
    Current() = std::move(t);
    ++g_revision;
}

void PhysicsLayers::LoadFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error(path + ": cannot open the project settings");
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(path + ": " + e.what());
    }
    // Outside the try, because errors raised by Load's own checks already begin with the path.
    Load(doc, path);
}

} // namespace engine
