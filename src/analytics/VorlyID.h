#pragma once
// The anonymous user id the analytics profile is kept under: "Vorly_" and the device's identifier,
// made once and kept in the store under "VorlyID".

#include <string>
#include <string_view>

class VorlyID {
public:
    static constexpr std::string_view VorlyIDKey = "VorlyID";
    static std::string Value();
};
