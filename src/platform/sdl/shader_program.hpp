#pragma once
// A linked GLSL program. Users look their uniforms' locations up once, when
// they are made, and set values by location on every draw.

#include <optional>
#include <string>
#include <string_view>

#include "platform/math.hpp"
#include "platform/sdl/gl_objects.hpp"

namespace engine::sdl {

class ShaderProgram {
public:
    // Compiles and links; on failure logs the driver's message under the given name and returns nothing.
    static std::optional<ShaderProgram> Build(std::string_view name, std::string_view vertexSource,
                                              std::string_view fragmentSource);

    void Use() const { glUseProgram(program_.id()); }
    // -1 (which setting ignores) when the program has no such uniform.
    GLint Uniform(const std::string& name) const { return glGetUniformLocation(program_.id(), name.c_str()); }

    // On the program in use.
    static void Set(GLint location, int value) { glUniform1i(location, value); }
    static void Set(GLint location, float value) { glUniform1f(location, value); }
    static void Set(GLint location, const Vec3& value) { glUniform3f(location, value.x, value.y, value.z); }
    static void Set(GLint location, const Vec4& value) { glUniform4f(location, value.x, value.y, value.z, value.w); }
    static void Set(GLint location, const glm::mat3& value);
    static void Set(GLint location, const Mat4& value);

private:
    explicit ShaderProgram(GlProgram program) : program_(std::move(program)) {}

    GlProgram program_;
};

}  // namespace engine::sdl
