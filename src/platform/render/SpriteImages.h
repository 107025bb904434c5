#pragma once
// Pictures for interface sprites. A sprite name that names a PNG file under the sprite folder
// ("icons/coffin" -> <folder>/icons/coffin.png) is drawn as that picture; any other name keeps the
// interface back end's shapes. Files are decoded with stb_image and uploaded as OpenGL textures the
// first time a name is asked for, and kept; a name without a file is remembered as such, so asking
// again costs one lookup and no file access.
//
// Needs the window's OpenGL context; destroy it before the window. Lookups allocate nothing once a
// name has been seen.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

namespace engine {

class SpriteImages {
public:
    struct Picture {
        uint32_t texture = 0; // OpenGL texture name; 0: no picture of that name
        glm::ivec2 size{0};   // pixels
        explicit operator bool() const { return texture != 0; }
    };

    explicit SpriteImages(std::string folder);
    ~SpriteImages();
    SpriteImages(const SpriteImages&) = delete;
    SpriteImages& operator=(const SpriteImages&) = delete;

    // The picture of `sprite`, or an empty one. A file that cannot be read is reported once on
    // stderr and then counts as missing.
    Picture Find(std::string_view sprite);

    const std::string& folder() const { return _folder; }

private:
    Picture Load(const std::string& name);

    std::string _folder;
    std::map<std::string, Picture, std::less<>> _pictures;
};

} // namespace engine
