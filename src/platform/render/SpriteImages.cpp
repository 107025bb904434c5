/*
 * Serves sprite pictures by name from a map that fills on demand. Find looks in the map first,
 * calls Load on a miss and stores whatever comes back, so a file added after a failed lookup is
 * not picked up. Callers receive copies of Picture, whose texture names stop being valid once the
 * destructor deletes the textures.
 */
#include "platform/render/SpriteImages.h"

#include <cstdio>
#include <filesystem>

#include <epoxy/gl.h>

// Static: libstb (linked for ImGui's font packing) carries its own copy of the decoder.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

namespace engine {

SpriteImages::SpriteImages(std::string folder) : _folder(std::move(folder)) {}

SpriteImages::~SpriteImages() {
    for (auto& [name, picture] : _pictures)
        if (picture.texture) glDeleteTextures(1, &picture.texture);
}

SpriteImages::Picture SpriteImages::Find(std::string_view sprite) {
    if (sprite.empty()) return {};
    if (auto it = _pictures.find(sprite); it != _pictures.end()) return it->second;
    std::string name(sprite);
    const Picture picture = Load(name);
    _pictures.emplace(std::move(name), picture);
    return picture;
}

SpriteImages::Picture SpriteImages::Load(const std::string& name) {
    const std::filesystem::path path = std::filesystem::path(_folder) / (name + ".png");
    std::error_code error;
    // The error_code overload makes a failed file query return false instead of throwing.
    if (!std::filesystem::is_regular_file(path, error)) return {};
    int width = 0, height = 0, channels = 0;
    // The final 4 forces RGBA output to match the upload below; channels only receives the file's
    // own count.
    stbi_uc* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (!pixels) {
        std::fprintf(stderr, "sprite '%s': %s cannot be read (%s); drawn as a shape\n", name.c_str(), path.c_str(),
                     stbi_failure_reason());
        return {};
    }
    Picture picture;
    picture.size = {width, height};
    glGenTextures(1, &picture.texture);
    glBindTexture(GL_TEXTURE_2D, picture.texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Rows are tightly packed; a leftover alignment of 8 would skew pictures of odd width.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // The minifying filter reads mip levels, so they must be built after level 0 is uploaded.
    glGenerateMipmap(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, 0);
    stbi_image_free(pixels);
    return picture;
}

} // namespace engine
