/*
 * Draws into a texture on a framebuffer that the constructor binds once and nothing here unbinds.
 * The texture has no storage until the first draw, which takes the size from the `Screen`; later
 * draws allocate it again only when that size has changed.
 */
#include "engine/platform/offscreen.h"

#include <GLES2/gl2.h>

#include "engine/core/error.h"
#include "engine/platform/gl_window.h"
#include "engine/render/screen.h"
#include "engine/scene/engine.h"

// The framebuffer and its texture go with the context.
Offscreen::Offscreen(size_t textureBudgetBytes)
    : window(std::make_unique<GlWindow>(GlWindow::Kind::Offscreen, "")),
      renderer(textureBudgetBytes, window->ShareContext()) {
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glGenTextures(1, &target);
}

Offscreen::~Offscreen() = default;

FrameStats Offscreen::Draw() {
    FitTargetToScreen();
    const FrameStats stats = renderer.Draw();
    glFinish();
    return stats;
}

Bitmap Offscreen::Screenshot() {
    Draw();
    return renderer.ReadPixels();
}

void Offscreen::FitTargetToScreen() {
    const Screen& screen = Service<Screen>();
    // `targetSize` starts at zero, so the first draw with a real size gets past this.
    if (targetSize == screen.Size()) return;
    glBindTexture(GL_TEXTURE_2D, target);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, screen.Width(), screen.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glBindTexture(GL_TEXTURE_2D, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw Error("cannot draw a screen of {}x{} pixels", screen.Width(), screen.Height());
    }
    // Noted only after the check, so that a draw after a failed one tries again.
    targetSize = screen.Size();
}
