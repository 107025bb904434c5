#pragma once
// How a component, a data asset or a plain record lists its serialized fields - once, in one
// function that the loader (and Instantiate, which loads from the same data) walks:
//
//   void TimerStackableProducer::Reflect(engine::Fields& f) {
//       TimerStackInteractableZone::Reflect(f);
//       f("_stackableProvider", _stackableProvider);
//       f("_maxCount", _maxCount);
//   }
//
// A field that the data leaves out keeps the value the constructor gave it; a name in the data that
// no Reflect lists is an error, so a typo never passes silently.
//
// Field types and how the data writes them:
//   bool, int32_t, float, std::string       true, 5, 2.5, "text"
//   enum class X : int32_t                  5, or "Coffin" when X specialises engine::EnumNames
//   glm::vec2 / vec3 / vec4                 [x, y], [x, y, z], [x, y, z, w]
//   colour (glm::vec4, linear RGBA)         [r, g, b, a] or "#rrggbb" / "#rrggbbaa"
//   glm::quat                               Euler degrees [x, y, z], as Transform::SetLocalEulerAngles
//   std::vector<T>, std::optional<T>        [ ... ]; null or absent for an empty optional
//   a record with Reflect(Fields&)          { "_field": ... }
//   engine::Ref<T>                          "@Path/To/Object" or "@Path/To/Object:TypeName"; null = none
//   T* (T an engine::Asset)                 "asset:Name" (data/assets/Name.json); null = none
//   engine::Template<T>                     "template:Name" (data/templates/Name.json); null = none
//
// References are bound after every object of the file exists, so they may point forward. T may be an
// interface: the component found must implement it, or the load fails naming the type expected.

#include <cstddef>
#include <cstdio>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/base/Errors.h"
#include "platform/data/Asset.h"
#include "platform/data/EnumNames.h"
#include "platform/data/Template.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"

namespace engine {

class Fields;

// What the loader needs to fill a Ref<T> without knowing T.
struct RefBinding {
    void* ref = nullptr;                  // the Ref<T>
    const std::type_info* type = nullptr; // T
    bool objectByDefault = false;         // T is SceneObject or a base of it: "@Path" is the object itself
    bool (*accepts)(Object*) = nullptr;   // the target converts to T
    void (*assign)(void* ref, Object* target) = nullptr;

    template <class T> static RefBinding For(Ref<T>& ref) {
        RefBinding b;
        b.ref = &ref;
        b.type = &typeid(T);
        b.objectByDefault = std::is_base_of_v<T, SceneObject>;
        b.accepts = [](Object* o) { return dynamic_cast<T*>(o) != nullptr; };
        b.assign = [](void* r, Object* o) { *static_cast<Ref<T>*>(r) = o ? dynamic_cast<T*>(o) : static_cast<T*>(nullptr); };
        return b;
    }
};

// Checks chained onto one field: f("_source", _source).Require<IStackableContainer>();
// They apply to the references the field holds (each element of a list) and are tested when the
// references are bound. An empty reference passes: whether one is needed is the component's business.
class FieldOptions {
public:
    FieldOptions() = default;

    template <class I> FieldOptions& Require() {
        return Require(errors::TypeName(typeid(I)),
                       [](const Object* o) { return dynamic_cast<const I*>(o) != nullptr; });
    }
    FieldOptions& Require(std::string typeName, std::function<bool(const Object*)> check);

private:
    friend class Fields;
    FieldOptions(Fields* fields, size_t first, size_t end) : _fields(fields), _first(first), _end(end) {}

    Fields* _fields = nullptr;
    size_t _first = 0; // the references this field recorded: [_first, _end)
    size_t _end = 0;
};

namespace detail {
template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};
template <class T> struct IsRef : std::false_type {};
template <class T> struct IsRef<Ref<T>> : std::true_type {};
template <class T> struct TemplateOf {};
template <class T> struct TemplateOf<Template<T>> {
    using type = T;
};
template <class T> inline constexpr bool kIsTemplate = requires { typename TemplateOf<T>::type; };
template <class T>
inline constexpr bool kIsPlain = std::is_same_v<T, bool> || std::is_same_v<T, int32_t> || std::is_same_v<T, float> ||
                                 std::is_same_v<T, std::string> || std::is_same_v<T, glm::vec2> ||
                                 std::is_same_v<T, glm::vec3> || std::is_same_v<T, glm::vec4> ||
                                 std::is_same_v<T, glm::quat>;
template <class> inline constexpr bool kUnsupported = false;
} // namespace detail

class Fields {
public:
    Fields(const Fields&) = delete;
    Fields& operator=(const Fields&) = delete;

    template <class T> FieldOptions operator()(std::string_view name, T& value) {
        const size_t before = ReferenceCount();
        if (!BeginField(name)) return FieldOptions();
        Value(value);
        EndField();
        return FieldOptions(this, before, ReferenceCount());
    }

    // An integer field that must lie in [least, most]: counts, capacities and prices, which game
    // code would otherwise overflow, allocate for or throw on long after the level loaded. Out of
    // range, the data is refused naming the field, like a value of the wrong type.
    void operator()(std::string_view name, int32_t& value, int32_t least, int32_t most) {
        if (!BeginField(name)) return;
        Read(value);
        if (value < least || value > most)
            Refuse("expected an integer from " + std::to_string(least) + " to " + std::to_string(most) + ", got " +
                   std::to_string(value));
        EndField();
    }

    // A vector whose every number must lie in [least, most]: sizes in cells, which code multiplies
    // into an allocation. Out of range, the data is refused naming the field.
    template <glm::length_t N>
    void operator()(std::string_view name, glm::vec<N, float, glm::defaultp>& value, float least, float most) {
        if (!BeginField(name)) return;
        Read(value);
        for (glm::length_t i = 0; i < N; ++i)
            if (!(value[i] >= least && value[i] <= most)) // NaN fails too
                Refuse("expected " + std::to_string(N) + " numbers from " + ShortNumber(least) + " to " +
                       ShortNumber(most) + ", got " + ShortNumber(value[i]) + " at " + std::to_string(i));
        EndField();
    }

    // Reads the value the visitor stands on (a field, a list element) into `value`.
    template <class T> void Value(T& value);

protected:
    Fields() = default;
    virtual ~Fields() = default;

    // --- Implemented by a concrete visitor (the loader). "The current value" is the one the
    // innermost BeginField or BeginElement entered.
    // False when the data has no such field: the value keeps its default and nothing is entered.
    virtual bool BeginField(std::string_view name) = 0;
    virtual void EndField() = 0;
    virtual bool IsNull() = 0;
    virtual size_t BeginList() = 0; // the current value is a list; returns its length
    virtual void BeginElement(size_t index) = 0;
    virtual void EndElement() = 0;
    virtual void BeginRecord() = 0;
    virtual void EndRecord() = 0; // complains about fields of the record that nobody listed
    virtual void Read(bool& value) = 0;
    virtual void Read(int32_t& value) = 0;
    virtual void Read(float& value) = 0;
    virtual void Read(std::string& value) = 0;
    virtual void Read(glm::vec2& value) = 0;
    virtual void Read(glm::vec3& value) = 0;
    virtual void Read(glm::vec4& value) = 0;
    virtual void Read(glm::quat& value) = 0;
    virtual int32_t ReadEnum(const std::type_info& type, std::span<const EnumEntry> names) = 0;
    // Recorded now, bound once every object exists.
    virtual void ReadRef(const RefBinding& binding) = 0;
    // `accepts` null: any asset / any template root.
    virtual Asset* ReadAsset(const std::type_info& type, bool (*accepts)(Asset*)) = 0;
    virtual const TemplateFile* ReadTemplate(const std::type_info& type, bool (*accepts)(Component*)) = 0;
    // References recorded so far, and extra checks on a range of them.
    virtual size_t ReferenceCount() const = 0;
    virtual void AddRequirement(size_t first, size_t end, std::string typeName,
                                std::function<bool(const Object*)> check) = 0;
    // Refuses the current value with `problem` (throws; the loader names the file, object and field).
    [[noreturn]] virtual void Refuse(const std::string& problem) = 0;

private:
    friend class FieldOptions;

    static std::string ShortNumber(float v) {
        char text[32];
        std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
        return text;
    }
};

template <class T> void Fields::Value(T& value) {
    if constexpr (detail::kIsPlain<T>) {
        Read(value);
    } else if constexpr (std::is_enum_v<T>) {
        static_assert(std::is_same_v<std::underlying_type_t<T>, int32_t>,
                      "enums in level data are declared `enum class X : int32_t`");
        value = static_cast<T>(ReadEnum(typeid(T), EnumNamesOf<T>()));
    } else if constexpr (detail::IsVector<T>::value) {
        const size_t n = BeginList();
        value.clear();
        value.resize(n);
        for (size_t i = 0; i < n; ++i) {
            BeginElement(i);
            if constexpr (std::is_same_v<typename T::value_type, bool>) {
                bool b = false; // std::vector<bool> hands out proxies, not bool&
                Read(b);
                value[i] = b;
            } else {
                Value(value[i]);
            }
            EndElement();
        }
    } else if constexpr (detail::IsOptional<T>::value) {
        if (IsNull()) {
            value.reset();
        } else {
            if (!value) value.emplace();
            Value(*value);
        }
    } else if constexpr (detail::IsRef<T>::value) {
        ReadRef(RefBinding::For(value));
    } else if constexpr (std::is_pointer_v<T>) {
        using A = std::remove_cv_t<std::remove_pointer_t<T>>;
        static_assert(std::is_base_of_v<Asset, A>,
                      "raw pointer fields are data assets (engine::Asset); scene references are engine::Ref<T>");
        if constexpr (std::is_same_v<A, Asset>)
            value = ReadAsset(typeid(A), nullptr);
        else
            value = dynamic_cast<A*>(ReadAsset(typeid(A), [](Asset* a) { return dynamic_cast<A*>(a) != nullptr; }));
    } else if constexpr (detail::kIsTemplate<T>) {
        using U = typename detail::TemplateOf<T>::type;
        if constexpr (std::is_base_of_v<U, SceneObject>)
            value = T(ReadTemplate(typeid(U), nullptr));
        else
            value = T(ReadTemplate(typeid(U), [](Component* c) { return dynamic_cast<U*>(c) != nullptr; }));
    } else if constexpr (requires { value.Reflect(*this); }) {
        BeginRecord();
        value.Reflect(*this);
        EndRecord();
    } else {
        static_assert(detail::kUnsupported<T>, "this field type cannot be read from level data (see Fields.h)");
    }
}

inline FieldOptions& FieldOptions::Require(std::string typeName, std::function<bool(const Object*)> check) {
    if (_fields && _first < _end) _fields->AddRequirement(_first, _end, std::move(typeName), std::move(check));
    return *this;
}

} // namespace engine
