#pragma once
// The parameters an animated model is driven by: named floats, ints, bools and triggers, layer
// weights and a playback speed. Game code writes them; the renderer (and CameraShots) read them.
//
// Unknown names are not errors: the first Set creates the parameter and a Get of a name never set
// reads as 0 / false. Level data and code can then gain or lose parameters independently, and a
// model without a "Speed" parameter simply ignores it.
//
// A parameter keeps the type it was created with; setting it through another type converts the
// value (a bool reads as 0 or 1, a float reads as true when non-zero). Every value is held as a
// float, which is exact for the small whole numbers int parameters carry.
//
// Triggers stay set until ResetTrigger (or a consumer such as CameraShots) clears them, as a state
// machine's transition would. TriggerSet is raised on every SetTrigger, even when already set.
//
// Lookups compare ids (a name is hashed on the way in) over a short list: no allocation once a
// parameter exists, which matters because "Speed" is written every frame by every character.

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/EnumNames.h"
#include "platform/events/Event.h"
#include "platform/scene/Component.h"

namespace engine {

class Fields;

enum class AnimatorParameterType : int32_t { Float, Int, Bool, Trigger };

template <> struct EnumNames<AnimatorParameterType> {
    static constexpr EnumEntry entries[] = {{"Float", AnimatorParameterType::Float},
                                            {"Int", AnimatorParameterType::Int},
                                            {"Bool", AnimatorParameterType::Bool},
                                            {"Trigger", AnimatorParameterType::Trigger}};
};

class Animator : public Component {
public:
    struct Parameter {
        int32_t id = 0;
        std::string name;
        AnimatorParameterType type = AnimatorParameterType::Float;
        float value = 0.f;

        // Data gives the name, type and starting value; the id follows from the name.
        void Reflect(Fields& f);
    };
    struct Layer {
        std::string name;
        float weight = 0.f;

        void Reflect(Fields& f);
    };

    Animator();

    // The id of a name, stable across runs (FNV-1a), for classes that compute theirs once. The name
    // is remembered so a parameter first set by id still reports its name.
    static int32_t StringToHash(std::string_view name);

    void SetFloat(std::string_view name, float value);
    void SetFloat(int32_t id, float value);
    float GetFloat(std::string_view name) const;
    float GetFloat(int32_t id) const;

    void SetInteger(std::string_view name, int32_t value);
    void SetInteger(int32_t id, int32_t value);
    int32_t GetInteger(std::string_view name) const;
    int32_t GetInteger(int32_t id) const;

    void SetBool(std::string_view name, bool value);
    void SetBool(int32_t id, bool value);
    bool GetBool(std::string_view name) const;
    bool GetBool(int32_t id) const;

    void SetTrigger(std::string_view name);
    void SetTrigger(int32_t id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int32_t id);
    bool IsTriggerSet(std::string_view name) const;
    bool IsTriggerSet(int32_t id) const;

    bool HasParameter(std::string_view name) const { return Find(name) != nullptr; }
    // Every parameter in the order it was created (stable addresses).
    const std::deque<Parameter>& parameters() const { return _parameters; }

    // Layer 0 is the base layer ("Base Layer", weight 1). Weights are kept within [0, 1].
    int layerCount() const { return static_cast<int>(_layers.size()); }
    int AddLayer(std::string name, float weight = 0.f);
    // -1 when there is no layer of that name.
    int GetLayerIndex(std::string_view name) const;
    // Empty for an index out of range.
    const std::string& GetLayerName(int index) const;
    // 0 for an index out of range.
    float GetLayerWeight(int index) const;
    float GetLayerWeight(std::string_view name) const;
    // Indices beyond the last layer add unnamed layers up to it (as with unknown parameters);
    // a negative index throws ArgumentOutOfRangeException("layerIndex").
    void SetLayerWeight(int index, float weight);
    // An unknown name adds that layer.
    void SetLayerWeight(std::string_view name, float weight);

    // Playback speed multiplier (1 = as authored); any value, the look decides what negative means.
    float speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    // Raised by SetTrigger with the trigger's name; the reference stays valid during the raise.
    Event<const std::string&> TriggerSet;

    // Data that lists layers replaces the whole list, base layer included; an empty list keeps
    // the base layer, which everything else assumes is there.
    void Reflect(Fields& f);

private:
    Parameter* Find(std::string_view name);
    const Parameter* Find(std::string_view name) const;
    Parameter* Find(int32_t id);
    const Parameter* Find(int32_t id) const;
    Parameter& Obtain(std::string_view name, AnimatorParameterType type);
    Parameter& Obtain(int32_t id, AnimatorParameterType type);
    void Trigger(Parameter& p);

    // A deque so that names handed to TriggerSet handlers survive parameters those handlers add.
    std::deque<Parameter> _parameters;
    std::vector<Layer> _layers;
    float _speed = 1.f;
};

} // namespace engine
