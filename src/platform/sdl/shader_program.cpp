/*
 * Builds GLSL programs and sets their matrix uniforms. Build sends both sources through Compile,
 * links the results and hands back the program only if every step succeeds; InfoLog fetches the
 * driver's message for whichever step fails. A GL context must be current throughout.
 */
#include "platform/sdl/shader_program.hpp"

#include <glm/gtc/type_ptr.hpp>
#include <vector>

#include "platform/log.hpp"

namespace engine::sdl {
namespace {

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length) : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // At least one zero byte, so that a length of 0 still yields a valid empty string.
    std::vector<char> text(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    isProgram ? glGetProgramInfoLog(object, length, nullptr, text.data())
              : glGetShaderInfoLog(object, length, nullptr, text.data());
    return text.data();
}

std::optional<GlShader> Compile(std::string_view name, GLenum kind, std::string_view source) {
    GlShader shader(glCreateShader(kind));
    const char* text = source.data();
    // The length is passed along because a string_view need not end in a zero byte.
    const GLint length = static_cast<GLint>(source.size());
    glShaderSource(shader.id(), 1, &text, &length);
    glCompileShader(shader.id());
    GLint ok = GL_FALSE;
    glGetShaderiv(shader.id(), GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        Log::Error("Renderer: the " + std::string(name) + (kind == GL_VERTEX_SHADER ? " vertex" : " fragment") +
                   " shader does not compile: " + InfoLog(shader.id(), false));
        return std::nullopt;
    }
    return shader;
}

}  // namespace

std::optional<ShaderProgram> ShaderProgram::Build(std::string_view name, std::string_view vertexSource,
                                                  std::string_view fragmentSource) {
    auto vertex = Compile(name, GL_VERTEX_SHADER, vertexSource);
    auto fragment = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    // Checked only after both have compiled, so errors in both stages are logged in one run.
    if (!vertex || !fragment) return std::nullopt;
    GlProgram program(glCreateProgram());
    glAttachShader(program.id(), vertex->id());
    glAttachShader(program.id(), fragment->id());
    glLinkProgram(program.id());
    GLint ok = GL_FALSE;
    glGetProgramiv(program.id(), GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        Log::Error("Renderer: the " + std::string(name) + " shader does not link: " + InfoLog(program.id(), true));
        return std::nullopt;
    }
    // GL keeps a deleted shader alive while it is attached; the linked program no longer needs it.
    glDetachShader(program.id(), vertex->id());
    glDetachShader(program.id(), fragment->id());
    return ShaderProgram(std::move(program));
}

void ShaderProgram::Set(GLint location, const glm::mat3& value) {
    // No transpose: glm stores matrices by column, as GL expects.
    glUniformMatrix3fv(location, 1, GL_FALSE, glm::value_ptr(value));
}

void ShaderProgram::Set(GLint location, const Mat4& value) {
    glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(value));
}

}  // namespace engine::sdl
