/*
 * Links a fixed vertex stage with a fragment body from the caller, and makes the result current
 * for one output size. Construction attaches both stages, links, and throws if that fails. Use has
 * to come before other uniforms are set, since glUniform calls act on the current program.
 */
#include "platform/render/Program.h"

#include <array>
#include <stdexcept>
#include <string>

namespace platform {

namespace {

// Positions are pixels, mapped to clip space: with an outputSize of 1920, x = 480 gives 480 / 1920
// * 2 - 1 = -0.5.
constexpr const char* kVertexShader = R"(#version 300 es
uniform vec2 outputSize;
layout(location = 0) in vec2 position;
layout(location = 1) in vec3 cornerUv;
layout(location = 2) in vec4 cornerTint;
out vec3 uv;
out vec4 tint;
void main() {
    uv = cornerUv;
    tint = cornerTint;
    gl_Position = vec4(position / outputSize * 2.0 - 1.0, 0.0, 1.0);
})";

// The bias keeps a picture on its sharper mipmap level until it is nearly halved.
constexpr const char* kFragmentHead = R"(#version 300 es
precision highp float;
precision highp sampler2DArray;
uniform sampler2DArray pages;
in vec3 uv;
in vec4 tint;
out vec4 color;
vec4 Sprite() { return texture(pages, uv, -0.35) * tint; }
)";

} // namespace

Program::Program(const char* fragmentSource) {
    Attach(GL_VERTEX_SHADER, kVertexShader, "");
    Attach(GL_FRAGMENT_SHADER, kFragmentHead, fragmentSource);
    glLinkProgram(name_);

    // A stage that didn't compile makes the link fail too, so this one check covers both.
    GLint linked = GL_FALSE;
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    if (linked) return;
    std::array<char, 512> log{};
    glGetProgramInfoLog(name_, log.size(), nullptr, log.data());
    // The destructor doesn't run when the constructor throws.
    glDeleteProgram(name_);
    throw std::runtime_error(std::string("the graphics driver refuses a shader: ") + log.data());
}

Program::~Program() {
    glDeleteProgram(name_);
}

void Program::Use(float width, float height) const {
    glUseProgram(name_);
    glUniform2f(Uniform("outputSize"), width, height);
}

void Program::Attach(GLenum stage, const char* head, const char* body) const {
    const std::array sources{head, body};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, sources.size(), sources.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(name_, shader);
    // An attached shader is only marked for deletion, and goes with the program.
    glDeleteShader(shader);
}

} // namespace platform
