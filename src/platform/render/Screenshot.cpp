#include "platform/render/Screenshot.h"

#include <cstring>

#include <epoxy/gl.h>

// Static: libstb (linked for ImGui's font packing) carries its own copy of the PNG writer.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "platform/render/RenderError.h"

namespace engine::Screenshot {

Image Capture(glm::ivec2 size) {
    Image image;
    if (size.x <= 0 || size.y <= 0) return image;
    image.width = size.x;
    image.height = size.y;
    const size_t row = static_cast<size_t>(size.x) * 4;
    std::vector<uint8_t> bottomUp(row * static_cast<size_t>(size.y));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    // OpenGL counts rows from the bottom, image files from the top.
    image.rgba.resize(bottomUp.size());
    for (int y = 0; y < size.y; ++y)
        std::memcpy(&image.rgba[static_cast<size_t>(y) * row], &bottomUp[static_cast<size_t>(size.y - 1 - y) * row], row);
    // The window's alpha channel is whatever blending left there; a screenshot is opaque.
    for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    return image;
}

void WritePng(const Image& image, const std::string& path) {
    if (image.width <= 0 || image.height <= 0) throw RenderError("nothing to write to '" + path + "': empty image");
    if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4))
        throw RenderError("cannot write the screenshot '" + path + "'");
}

void Save(const std::string& path, glm::ivec2 size) { WritePng(Capture(size), path); }

} // namespace engine::Screenshot
