#pragma once
// The names level data uses for component and data-asset types.
//
//   components.Register<TimerStackableProducer>("TimerStackableProducer");
//   assets.Register<IntProgress>("IntProgress");
//
// A static registration object in a static library is dropped by the linker when nothing else in
// its file is used, so there are none: each library has one function that registers its types
// (RegisterCoreTypes in core/CoreTypes.cpp, ...), and the app and the tests call the ones they need.
//
// Abstract types may be registered too; data cannot create them, but references may name them
// ("@Shop/Desk:Trigger" finds the first component that is one).

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

#include "platform/base/Errors.h"
#include "platform/data/Asset.h"
#include "platform/data/Fields.h"
#include "platform/scene/Component.h"

namespace engine {

namespace detail {
template <class T> void ReflectAs(Object& object, Fields& f) {
    if constexpr (requires(T& t, Fields& fields) { t.Reflect(fields); }) static_cast<T&>(object).Reflect(f);
}

// Name <-> type table shared by both registries.
template <class Base> class TypeTable {
public:
    struct Entry {
        std::string name;
        const std::type_info* type = nullptr;
        Base* (*create)() = nullptr; // null for abstract types
        void (*reflect)(Object&, Fields&) = nullptr;
        bool (*is)(const Base*) = nullptr; // the object is one of these (or derived from it)
        uint8_t hooks = 0;                 // components only
    };

    const Entry* Find(std::string_view name) const {
        auto it = _byName.find(std::string(name));
        return it == _byName.end() ? nullptr : &_entries[it->second];
    }
    // The entry of exactly `type` (not of a base); null when it is not registered.
    const Entry* FindExact(const std::type_info& type) const {
        for (const Entry& e : _entries)
            if (*e.type == type) return &e;
        return nullptr;
    }
    // The name data uses for `type`, or its C++ name when it is not registered.
    std::string NameOf(const std::type_info& type) const {
        const Entry* e = FindExact(type);
        return e ? e->name : errors::TypeName(type);
    }

protected:
    template <class T> Entry Make(std::string name) {
        static_assert(std::is_base_of_v<Base, T>);
        Entry e;
        e.name = std::move(name);
        e.type = &typeid(T);
        if constexpr (!std::is_abstract_v<T>) e.create = []() -> Base* { return new T; };
        e.reflect = &ReflectAs<T>;
        e.is = [](const Base* b) { return dynamic_cast<const T*>(b) != nullptr; };
        return e;
    }
    void Add(Entry e) {
        if (_byName.count(e.name))
            throw InvalidOperationException("Type name '" + e.name + "' is registered twice");
        _byName.emplace(e.name, _entries.size());
        _entries.push_back(std::move(e));
    }

private:
    std::deque<Entry> _entries; // stable addresses for Find's callers
    std::unordered_map<std::string, size_t> _byName;
};
} // namespace detail

class ComponentRegistry : public detail::TypeTable<Component> {
public:
    template <class T> void Register(std::string name) {
        Entry e = Make<T>(std::move(name));
        if constexpr (!std::is_abstract_v<T>) e.hooks = HookMaskOf<T>();
        Add(std::move(e));
    }
};

class AssetRegistry : public detail::TypeTable<Asset> {
public:
    template <class T> void Register(std::string name) { Add(Make<T>(std::move(name))); }
};

} // namespace engine
