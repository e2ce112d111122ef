#pragma once

#include "platform/render/Gl.h"

namespace platform {

/// A fragment shader, linked with the one vertex shader. Its `main` writes `color`, and may call `Sprite()` for the
/// tinted texel.
class Program {
public:
    /// Throws when the driver refuses it.
    explicit Program(const char* fragmentSource);
    Program(const Program&) = delete;
    ~Program();

    /// For an output of the given size in pixels.
    void Use(float width, float height) const;
    GLint Uniform(const char* name) const { return glGetUniformLocation(name_, name); }

private:
    void Attach(GLenum stage, const char* head, const char* body) const;

    GLuint name_ = glCreateProgram();
};

} // namespace platform
