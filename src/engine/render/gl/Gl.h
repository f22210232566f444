#pragma once

#include <GLES3/gl3.h>

#include <utility>

namespace ruvo::gl {

/// Owns one OpenGL object.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Name {
public:
    Name() { Generate(1, &name_); }
    Name(Name&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
    Name& operator=(Name&& other) noexcept {
        std::swap(name_, other.name_);
        return *this;
    }
    ~Name() { Delete(1, &name_); }

    operator GLuint() const { return name_; }

private:
    GLuint name_ = 0;
};

using BufferName = Name<glGenBuffers, glDeleteBuffers>;
using TextureName = Name<glGenTextures, glDeleteTextures>;
using VertexArrayName = Name<glGenVertexArrays, glDeleteVertexArrays>;
using FramebufferName = Name<glGenFramebuffers, glDeleteFramebuffers>;
using RenderbufferName = Name<glGenRenderbuffers, glDeleteRenderbuffers>;

/// The texture unit of each sampler, the same in all programs.
enum class Unit { Main, Second, Third, Occlusion, Noise, Mirror, NearShadow, FarShadow, Lamps, Panorama, Count };

inline void Bind(Unit unit, GLuint texture) {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, texture);
}

inline void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

/// Turns on a vertex attribute that lies `offset` bytes into the bound buffer. Bytes read as 0..1.
inline void Attribute(GLuint location, GLint size, GLenum type, GLsizei stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, type, type != GL_FLOAT, stride, reinterpret_cast<const void*>(offset));
}

/// Fills the bound buffer anew from a vector.
template <class List>
void Upload(GLenum target, const List& list, GLenum usage) {
    glBufferData(target, static_cast<GLsizeiptr>(list.size() * sizeof(list[0])), list.data(), usage);
}

} // namespace ruvo::gl
