/*
 * Builds a program for a given number of textures from two fixed sources and a generated preamble,
 * which sizes the arrays and unrolls the sampling. The constructor links it, points each sampler
 * at the texture unit of the same number and leaves the program in use. Select has to come before
 * Send, because uniforms go to whichever program is current.
 */
#include "engine/render/gl/sprite_shader.h"

#include <algorithm>
#include <array>
#include <string>

#include <GLES2/gl2.h>

#include "engine/core/error.h"

namespace {

// The slot arrives as a byte scaled to 0..1, so 2 comes as 2/255 and is rounded back to 2, which
// reads slots[1]. Slot 0 gets unit -1, which passes no SAMPLE test and leaves plain white to be
// tinted. The extra array element keeps the size above zero without textures.
constexpr const char* kVertexSource = R"(
attribute vec2 position;
attribute vec2 texel;
attribute vec4 color;
attribute vec4 effects;  // slot, white fill, grey, additive
uniform vec2 screenSize;
uniform vec3 slots[TEXTURES + 1];  // texture size, unit
varying vec2 uv;
varying vec4 tint;
varying vec4 shading;

void main() {
    int number = int(effects.x * 255.0 + 0.5);
    vec3 slot = number > 0 ? slots[number - 1] : vec3(1.0, 1.0, -1.0);
    uv = texel / slot.xy;
    tint = color;
    shading = vec4(slot.z, effects.yzw);
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
})";

// Colours are premultiplied, so light that is added is simply colour without alpha.
// The bias leans towards the larger mipmap, which keeps outlines sharp.
constexpr const char* kFragmentSource = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D textures[TEXTURES + 1];
varying vec2 uv;
varying vec4 tint;
varying vec4 shading;

#define SAMPLE(unit) if (shading.x > float(unit) - 0.5) color = texture2D(textures[unit], uv, -0.5);

void main() {
    vec4 color = vec4(1.0);
    SAMPLE_ALL
    color *= tint;
    color.rgb = mix(color.rgb, vec3(dot(color.rgb, vec3(0.3, 0.59, 0.11))), shading.z);
    color.rgb = mix(color.rgb, vec3(color.a), shading.y);
    gl_FragColor = vec4(color.rgb, color.a * (1.0 - shading.w));
})";

// Two textures give SAMPLE(0) SAMPLE(1). Unit 1 passes both tests and the later sample overwrites
// the earlier, so the units must ascend.
std::string Preamble(int textureCount) {
    std::string text = fmt::format("#version 100\n#define TEXTURES {}\n#define SAMPLE_ALL", textureCount);
    for (int unit = 0; unit < textureCount; ++unit) text += fmt::format(" SAMPLE({})", unit);
    return text + "\n";
}

// Deleting an attached shader only marks it, and it goes with the program. A failed compile
// surfaces in Link.
void Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

void Link(GLuint program) {
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return;
    std::array<char, 1024> log{};
    glGetProgramInfoLog(program, log.size(), nullptr, log.data());
    throw Error("the graphics driver refuses the sprite shader: {}", log.data());
}

}  // namespace

SpriteShader::SpriteShader(int textureCount) : program(glCreateProgram()) {
    Attach(program, GL_VERTEX_SHADER, Preamble(textureCount) + kVertexSource);
    Attach(program, GL_FRAGMENT_SHADER, Preamble(textureCount) + kFragmentSource);
    // Locations take effect only at linking. Fixing them lets one description of the vertices
    // serve every program.
    glBindAttribLocation(program, kPosition, "position");
    glBindAttribLocation(program, kTexel, "texel");
    glBindAttribLocation(program, kColor, "color");
    glBindAttribLocation(program, kEffects, "effects");
    Link(program);

    glUseProgram(program);
    screenSizeUniform = glGetUniformLocation(program, "screenSize");
    slotsUniform = glGetUniformLocation(program, "slots");
    for (int unit = 0; unit < textureCount; ++unit) {
        glUniform1i(glGetUniformLocation(program, fmt::format("textures[{}]", unit).c_str()), unit);
    }
}

SpriteShader::~SpriteShader() { glDeleteProgram(program); }

void SpriteShader::Select() const { glUseProgram(program); }

void SpriteShader::Send(Vec2 screenSize, std::span<const Slot> slots) {
    if (screenSize != sentScreenSize) {
        glUniform2f(screenSizeUniform, screenSize.x, screenSize.y);
        sentScreenSize = screenSize;
    }
    const auto same = [](const Slot& a, const Slot& b) { return a.textureSize == b.textureSize && a.unit == b.unit; };
    if (!slots.empty() && !std::ranges::equal(slots, sentSlots, same)) {
        // Reads the slots as a flat run of floats, three to a vec3, so Slot must stay exactly
        // that.
        glUniform3fv(slotsUniform, static_cast<GLsizei>(slots.size()), &slots[0].textureSize.x);
        sentSlots.assign(slots.begin(), slots.end());
    }
}
