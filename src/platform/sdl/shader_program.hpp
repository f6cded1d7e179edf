#pragma once
// A linked GLSL program with its uniform locations looked up once by name.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/math.hpp"
#include "platform/sdl/gl_objects.hpp"

namespace engine::sdl {

class ShaderProgram {
public:
    // Compiles and links; on failure logs the driver's message under the given name and returns nothing.
    static std::optional<ShaderProgram> Build(std::string_view name, std::string_view vertexSource,
                                              std::string_view fragmentSource);

    void Use() const { glUseProgram(program_.id()); }
    GLint Uniform(const std::string& name);

    void Set(const std::string& name, int value) { glUniform1i(Uniform(name), value); }
    void Set(const std::string& name, float value) { glUniform1f(Uniform(name), value); }
    void Set(const std::string& name, const Vec2& value) { glUniform2f(Uniform(name), value.x, value.y); }
    void Set(const std::string& name, const Vec3& value) { glUniform3f(Uniform(name), value.x, value.y, value.z); }
    void Set(const std::string& name, const Vec4& value) {
        glUniform4f(Uniform(name), value.x, value.y, value.z, value.w);
    }
    void Set(const std::string& name, const Mat4& value);

private:
    explicit ShaderProgram(GlProgram program) : program_(std::move(program)) {}

    GlProgram program_;
    std::unordered_map<std::string, GLint> uniforms_;
};

}  // namespace engine::sdl
