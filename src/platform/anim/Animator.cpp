/*
 * Stores animation parameters and layer weights as plain values for others to read. Parameters are
 * keyed by a hash of their name, so the name and id overloads meet in the same entry, and every
 * type is kept as one float. Setters create what they don't find through Obtain, whereas getters
 * and resets use Find, create nothing and read 0 or false for an unknown key. A name table shared
 * by all animators lets a parameter first reached by id recover its name.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/base/Errors.h"
#include "platform/data/Fields.h"

namespace engine {

namespace {

// 32-bit FNV-1a. The arithmetic is unsigned so that overflow wraps by definition, and the unsigned
// char cast gives non-ASCII bytes the same id whether char is signed or not. The final cast means
// ids can be negative.
constexpr int32_t Fnv1a(std::string_view s) {
    uint32_t h = 2166136261u;
    for (char c : s) {
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return static_cast<int32_t>(h);
}

// Names seen by StringToHash, so a parameter created from an id can still be named.
std::unordered_map<int32_t, std::string>& KnownNames() {
    static std::unordered_map<int32_t, std::string> names;
    return names;
}

float Clamp01(float v) { return std::clamp(v, 0.f, 1.f); }

} // namespace

Animator::Animator() { _layers.push_back({"Base Layer", 1.f}); }

void Animator::Parameter::Reflect(Fields& f) {
    f("name", name);
    f("type", type);
    f("value", value);
    // The id is not in the data, so it is derived again from the name; without it no lookup would
    // find the parameter.
    id = Fnv1a(name);
}

void Animator::Layer::Reflect(Fields& f) {
    f("name", name);
    f("weight", weight);
    weight = Clamp01(weight);
}

void Animator::Reflect(Fields& f) {
    // Lists in data are vectors; the parameters stay in a deque for the addresses it keeps stable.
    std::vector<Parameter> parameters(_parameters.begin(), _parameters.end());
    f("_parameters", parameters);
    // Replaces every element, so a Parameter address taken before Reflect is no longer valid after
    // it.
    _parameters.assign(parameters.begin(), parameters.end());
    f("_layers", _layers);
    f("_speed", _speed);
    // Data without layers still gets the constructor's base layer, so index 0 exists.
    if (_layers.empty()) _layers.push_back({"Base Layer", 1.f});
}

int32_t Animator::StringToHash(std::string_view name) {
    const int32_t id = Fnv1a(name);
    auto& names = KnownNames();
    // The first name seen for an id is kept, and repeated calls build no string.
    if (names.find(id) == names.end()) names.emplace(id, std::string(name));
    return id;
}

// By id, so a parameter first reached through StringToHash and later by name is one parameter.
Animator::Parameter* Animator::Find(std::string_view name) { return Find(Fnv1a(name)); }

const Animator::Parameter* Animator::Find(std::string_view name) const {
    // The cast is sound because the non-const lookup changes nothing itself.
    return const_cast<Animator*>(this)->Find(name);
}

Animator::Parameter* Animator::Find(int32_t id) {
    for (Parameter& p : _parameters)
        if (p.id == id) return &p;
    return nullptr;
}

const Animator::Parameter* Animator::Find(int32_t id) const { return const_cast<Animator*>(this)->Find(id); }

Animator::Parameter& Animator::Obtain(std::string_view name, AnimatorParameterType type) {
    const int32_t id = Fnv1a(name);
    if (Parameter* p = Find(id)) {
        // Names a parameter that was created from an id nobody had hashed yet. Its type stays the
        // one it was created with, whatever the caller passes.
        if (p->name.empty()) p->name = name;
        return *p;
    }
    // Growing a deque at its end leaves references to existing elements valid, so callers may hold
    // on to a returned parameter while others are added.
    _parameters.push_back({id, std::string(name), type, 0.f});
    return _parameters.back();
}

Animator::Parameter& Animator::Obtain(int32_t id, AnimatorParameterType type) {
    if (Parameter* p = Find(id)) return *p;
    const auto& names = KnownNames();
    const auto it = names.find(id);
    // The name stays empty if the id never went through StringToHash, and a trigger set this way
    // then reports an empty name.
    _parameters.push_back({id, it != names.end() ? it->second : std::string(), type, 0.f});
    return _parameters.back();
}

void Animator::SetFloat(std::string_view name, float value) { Obtain(name, AnimatorParameterType::Float).value = value; }
void Animator::SetFloat(int32_t id, float value) { Obtain(id, AnimatorParameterType::Float).value = value; }
float Animator::GetFloat(std::string_view name) const {
    const Parameter* p = Find(name);
    return p ? p->value : 0.f;
}
float Animator::GetFloat(int32_t id) const {
    const Parameter* p = Find(id);
    return p ? p->value : 0.f;
}

void Animator::SetInteger(std::string_view name, int32_t value) {
    // A float holds whole numbers exactly up to 2^24 in magnitude; beyond that the stored value
    // may be rounded.
    Obtain(name, AnimatorParameterType::Int).value = static_cast<float>(value);
}
void Animator::SetInteger(int32_t id, int32_t value) {
    Obtain(id, AnimatorParameterType::Int).value = static_cast<float>(value);
}
int32_t Animator::GetInteger(std::string_view name) const {
    const Parameter* p = Find(name);
    // Rounds to nearest instead of truncating, so a parameter set to 2.6 as a float reads as 3.
    return p ? static_cast<int32_t>(std::lround(p->value)) : 0;
}
int32_t Animator::GetInteger(int32_t id) const {
    const Parameter* p = Find(id);
    return p ? static_cast<int32_t>(std::lround(p->value)) : 0;
}

void Animator::SetBool(std::string_view name, bool value) { Obtain(name, AnimatorParameterType::Bool).value = value ? 1.f : 0.f; }
void Animator::SetBool(int32_t id, bool value) { Obtain(id, AnimatorParameterType::Bool).value = value ? 1.f : 0.f; }
bool Animator::GetBool(std::string_view name) const {
    const Parameter* p = Find(name);
    // Any non-zero value is true, whichever setter wrote it.
    return p && p->value != 0.f;
}
bool Animator::GetBool(int32_t id) const {
    const Parameter* p = Find(id);
    return p && p->value != 0.f;
}

// The value is set before the event, so a handler already sees the trigger as set. Setting it
// again while it is still 1 raises the event again.
void Animator::Trigger(Parameter& p) {
    p.value = 1.f;
    TriggerSet.Raise(p.name);
}

void Animator::SetTrigger(std::string_view name) { Trigger(Obtain(name, AnimatorParameterType::Trigger)); }
void Animator::SetTrigger(int32_t id) { Trigger(Obtain(id, AnimatorParameterType::Trigger)); }

// Clears silently: no event, and an unknown name creates no parameter.
void Animator::ResetTrigger(std::string_view name) {
    if (Parameter* p = Find(name)) p->value = 0.f;
}
void Animator::ResetTrigger(int32_t id) {
    if (Parameter* p = Find(id)) p->value = 0.f;
}
bool Animator::IsTriggerSet(std::string_view name) const { return GetBool(name); }
bool Animator::IsTriggerSet(int32_t id) const { return GetBool(id); }

int Animator::AddLayer(std::string name, float weight) {
    _layers.push_back({std::move(name), Clamp01(weight)});
    return layerCount() - 1;
}

int Animator::GetLayerIndex(std::string_view name) const {
    for (size_t i = 0; i < _layers.size(); ++i)
        if (_layers[i].name == name) return static_cast<int>(i);
    return -1;
}

const std::string& Animator::GetLayerName(int index) const {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string none;
    return index >= 0 && index < layerCount() ? _layers[static_cast<size_t>(index)].name : none;
}

float Animator::GetLayerWeight(int index) const {
    return index >= 0 && index < layerCount() ? _layers[static_cast<size_t>(index)].weight : 0.f;
}

// An unknown name becomes index -1, which the other overload turns into weight 0.
float Animator::GetLayerWeight(std::string_view name) const { return GetLayerWeight(GetLayerIndex(name)); }

void Animator::SetLayerWeight(int index, float weight) {
    // A negative index throws, but one past the end grows the list with unnamed layers of weight
    // 0. With only the base layer present, index 3 adds layers 1, 2 and 3 and then weights the
    // last.
    if (index < 0) throw ArgumentOutOfRangeException("layerIndex");
    while (index >= layerCount()) _layers.push_back({std::string(), 0.f});
    _layers[static_cast<size_t>(index)].weight = Clamp01(weight);
}

// Unlike the getter, this creates an unknown layer at the end of the list; AddLayer clamps the
// weight itself.
void Animator::SetLayerWeight(std::string_view name, float weight) {
    const int index = GetLayerIndex(name);
    if (index < 0)
        AddLayer(std::string(name), weight);
    else
        _layers[static_cast<size_t>(index)].weight = Clamp01(weight);
}

} // namespace engine
