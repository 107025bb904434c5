#pragma once
// The engine's error types and the one place where errors thrown by game hooks are reported.
//
// Game code raises these on misuse (ask-then-act operations called without asking first).
// Nothing in normal play catches them: the frame loop reports a throwing hook or routine with the
// component's name and carries on with the frame; strict mode (tests) turns the report into a failure.

#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

class InvalidOperationException : public std::logic_error {
public:
    InvalidOperationException() : std::logic_error("Operation is not valid due to the current state of the object.") {}
    explicit InvalidOperationException(const std::string& message) : std::logic_error(message) {}
};

class ArgumentOutOfRangeException : public std::out_of_range {
public:
    explicit ArgumentOutOfRangeException(std::string paramName)
        : std::out_of_range("Specified argument was out of the range of valid values. (Parameter '" + paramName + "')"),
          _paramName(std::move(paramName)) {}
    const std::string& ParamName() const { return _paramName; }

private:
    std::string _paramName;
};

class IndexOutOfRangeException : public std::out_of_range {
public:
    IndexOutOfRangeException() : std::out_of_range("Index was outside the bounds of the array.") {}
};

class InvalidCastException : public std::logic_error {
public:
    explicit InvalidCastException(const std::string& message = "Specified cast is not valid.")
        : std::logic_error(message) {}
};

// Raised out of the frame loop, at the end of the frame, when strict mode is on and a hook threw.
class StrictModeFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace errors {

// Report an exception that escaped a component hook, routine or callback. `where` names the
// component ("Conveyor on 'CoffinWorkshop'") and the hook. Writes one line to stderr and, in strict
// mode, remembers it so the frame loop can fail at the end of the frame.
void Report(std::string_view where, std::exception_ptr error);

// Runs `fn`, reporting anything it throws under `where`. Returns false when it threw.
template <class Fn> bool Guard(std::string_view where, Fn&& fn) {
    try {
        fn();
        return true;
    } catch (...) {
        Report(where, std::current_exception());
        return false;
    }
}

void SetStrict(bool strict);
bool Strict();
// Number of reports since the last TakeStrictFailures call, and their text, joined by newlines.
bool HasPendingFailures();
std::string TakePendingFailures();

// Human-readable name of a dynamic type, without namespaces' noise where possible.
std::string TypeName(const std::type_info& type);

} // namespace errors
} // namespace engine
