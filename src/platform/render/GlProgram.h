#pragma once
// A linked GLSL program. Compile and link errors become a RenderError carrying the driver's log,
// so a broken shader names its line at start-up rather than drawing nothing.

#include <epoxy/gl.h>

namespace engine {

class GlProgram {
public:
    GlProgram() = default;
    // `name` appears in error messages ("scene", "shadow").
    GlProgram(const char* name, const char* vertexSource, const char* fragmentSource);
    ~GlProgram();
    GlProgram(GlProgram&& other) noexcept : _id(other._id) { other._id = 0; }
    GlProgram& operator=(GlProgram&& other) noexcept;
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    GLuint id() const { return _id; }
    void Use() const { glUseProgram(_id); }
    // -1 when the uniform is absent or optimised away; glUniform* ignores -1.
    GLint Uniform(const char* name) const { return glGetUniformLocation(_id, name); }

private:
    GLuint _id = 0;
};

} // namespace engine
