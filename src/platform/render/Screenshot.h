#pragma once
// Reads back what was drawn and writes it as a PNG: the --screenshot option, bug reports and the
// render tests. Read after drawing and before Present(): after a swap the back buffer's contents
// are undefined.

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba; // rows top to bottom, 4 bytes a pixel

    glm::u8vec4 At(int x, int y) const {
        const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
    }
};

namespace Screenshot {

// The `size` pixels at the origin of the framebuffer bound for reading (the window's back buffer
// unless an off-screen one is bound), top row first, alpha forced opaque.
Image Capture(glm::ivec2 size);
// Throws RenderError naming the path when the file cannot be written.
void WritePng(const Image& image, const std::string& path);
// Capture and write in one go.
void Save(const std::string& path, glm::ivec2 size);

} // namespace Screenshot
} // namespace engine
