/*
 * Builds a GLSL program from two sources and owns its GL name. The constructor compiles each
 * stage, links them and drops the stage objects; a failure deletes what was made so far and leaves
 * as a RenderError with the driver's log. An id of 0 means no program, which the destructor and
 * the moves rely on.
 */
#include "platform/render/GlProgram.h"

#include <string>
#include <utility>

#include "platform/render/RenderError.h"

namespace engine {
namespace {

GLuint Compile(const char* name, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // The reported length includes the terminating NUL and is 0 when there is no log; the string
    // still gets one character then.
    std::string log(static_cast<size_t>(length > 1 ? length : 1), '\0');
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    glDeleteShader(shader);
    throw RenderError(std::string("the ") + name + (stage == GL_VERTEX_SHADER ? " vertex" : " fragment") +
                      " shader does not compile:\n" + log);
}

} // namespace

GlProgram::GlProgram(const char* name, const char* vertexSource, const char* fragmentSource) {
    const GLuint vs = Compile(name, GL_VERTEX_SHADER, vertexSource);
    GLuint fs = 0;
    try {
        fs = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    } catch (...) {
        // The vertex shader is held only in a local, so a failed fragment compile must release it
        // here.
        glDeleteShader(vs);
        throw;
    }
    _id = glCreateProgram();
    glAttachShader(_id, vs);
    glAttachShader(_id, fs);
    glLinkProgram(_id);
    // Deleting an attached shader only flags it; GL frees it along with the program, so these
    // calls serve both link outcomes.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(_id, GL_LINK_STATUS, &ok);
    if (ok == GL_TRUE) return;
    GLint length = 0;
    glGetProgramiv(_id, GL_INFO_LOG_LENGTH, &length);
    std::string log(static_cast<size_t>(length > 1 ? length : 1), '\0');
    glGetProgramInfoLog(_id, length, nullptr, log.data());
    // A constructor that throws gets no destructor call, so the program is deleted by hand.
    glDeleteProgram(_id);
    _id = 0;
    throw RenderError(std::string("the ") + name + " shader program does not link:\n" + log);
}

GlProgram::~GlProgram() {
    if (_id) glDeleteProgram(_id);
}

GlProgram& GlProgram::operator=(GlProgram&& other) noexcept {
    if (this != &other) {
        if (_id) glDeleteProgram(_id);
        _id = std::exchange(other._id, 0);
    }
    return *this;
}

} // namespace engine
