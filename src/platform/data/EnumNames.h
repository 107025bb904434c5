#pragma once
// Level data may name an enumerator instead of giving its number ("Coffin" rather than 5). An enum
// opts in by specialising EnumNames next to its declaration:
//
//   template <> struct engine::EnumNames<StackableType> {
//       static constexpr engine::EnumEntry entries[] = {{"Dollar", StackableType::Dollar}, ...};
//   };
//
// Without a specialisation only numbers are accepted. Enums stored in data are 32-bit
// (`enum class X : int32_t`), because the numbers in files and in the save must never change size.

#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

namespace engine {

struct EnumEntry {
    template <class E, class = std::enable_if_t<std::is_enum_v<E>>>
    constexpr EnumEntry(std::string_view n, E v) : name(n), value(static_cast<int32_t>(v)) {}
    std::string_view name;
    int32_t value;
};

template <class E> struct EnumNames; // no names unless specialised

template <class E> constexpr std::span<const EnumEntry> EnumNamesOf() {
    if constexpr (requires { EnumNames<E>::entries; })
        return std::span<const EnumEntry>(EnumNames<E>::entries);
    else
        return {};
}

} // namespace engine
