/*
 * Creates a GL object of the requested kind and deletes it on destruction, unless its context has
 * gone in the meantime. Each object keeps the context count of its birth, which forgetAll raises.
 */
#include "render/glObject.h"

#include <GLES2/gl2.h>

namespace engine {
namespace {

int currentContext = 0;

} // namespace

GlObject::GlObject(Kind kind) : kind_(kind), context_(currentContext)
{
    switch (kind_) {
    case Kind::Texture:
        glGenTextures(1, &name_);
        break;
    case Kind::Buffer:
        glGenBuffers(1, &name_);
        break;
    case Kind::Framebuffer:
        glGenFramebuffers(1, &name_);
        break;
    case Kind::Renderbuffer:
        glGenRenderbuffers(1, &name_);
        break;
    case Kind::Program:
        name_ = glCreateProgram();
        break;
    }
}

GlObject::~GlObject()
{
    // A new context may give out the same names again, so an object made at count 0 deletes
    // nothing once forgetAll has raised it to 1.
    if (context_ != currentContext)
        return;
    switch (kind_) {
    case Kind::Texture:
        glDeleteTextures(1, &name_);
        break;
    case Kind::Buffer:
        glDeleteBuffers(1, &name_);
        break;
    case Kind::Framebuffer:
        glDeleteFramebuffers(1, &name_);
        break;
    case Kind::Renderbuffer:
        glDeleteRenderbuffers(1, &name_);
        break;
    case Kind::Program:
        glDeleteProgram(name_);
        break;
    }
}

void GlObject::forgetAll()
{
    ++currentContext;
}

} // namespace engine
