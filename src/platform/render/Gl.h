/*
 * Ties the life of an OpenGL object to that of a C++ one, which makes the name when built and
 * deletes it when destroyed.
 */
#pragma once

#include <GLES3/gl3.h>

#include <utility>

/// Owners of OpenGL's objects. The context has to outlive them.
namespace platform::gl {

template<auto Generate, auto Delete>
class Object {
public:
    Object() { Generate(1, &name_); }
    // The source keeps 0, which the glDelete functions ignore.
    Object(Object&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
    // The name held here until now is deleted when the other owner goes.
    Object& operator=(Object&& other) noexcept {
        std::swap(name_, other.name_);
        return *this;
    }
    ~Object() { Delete(1, &name_); }

    operator GLuint() const { return name_; }

private:
    GLuint name_ = 0;
};

using Buffer = Object<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Object<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Object<glGenRenderbuffers, glDeleteRenderbuffers>;
using Texture = Object<glGenTextures, glDeleteTextures>;
using VertexArray = Object<glGenVertexArrays, glDeleteVertexArrays>;

} // namespace platform::gl
