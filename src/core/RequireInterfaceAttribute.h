#pragma once
// Marks a component reference in level data that must implement an interface. The level editor of
// other engines checks this while editing; our loader checks it when the level loads, so a wrong
// reference is a clear load error instead of a failed cast in play.

#include <string>
#include <typeindex>

#include "platform/base/Errors.h"
#include "platform/scene/Object.h"

class RequireInterfaceAttribute {
public:
    template <class I> static RequireInterfaceAttribute Of() {
        return RequireInterfaceAttribute(typeid(I), [](const engine::Object* object) {
            return dynamic_cast<const I*>(object) != nullptr;
        });
    }

    const std::type_index& requiredType() const { return _requiredType; }
    std::string requiredTypeName() const { return engine::errors::TypeName(_requiredTypeInfo); }

    // True when `object` (an engine::Object) implements the required interface; null passes, since
    // an empty reference is the field's own business.
    bool IsSatisfiedBy(const engine::Object* object) const {
        return object == nullptr || _check(object);
    }

private:
    using Check = bool (*)(const engine::Object*);
    RequireInterfaceAttribute(const std::type_info& type, Check check)
        : _requiredType(type), _requiredTypeInfo(type), _check(check) {}

    std::type_index _requiredType;
    const std::type_info& _requiredTypeInfo;
    Check _check;
};
