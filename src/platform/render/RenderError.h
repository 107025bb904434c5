#pragma once
// Raised when the window, the OpenGL context or a GPU resource cannot be made. The message says
// what failed and, where SDL or the driver gives one, why; the app prints it and exits.

#include <stdexcept>
#include <string>

namespace engine {

class RenderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace engine
