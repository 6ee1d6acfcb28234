/*
 * Compiles and links the scene program, looks up its uniforms once, and offers setters that write
 * them. The setters act on whichever program is bound, so Use has to come before them. Per draw,
 * the vertex stage blends the bones, applies the model matrix and projects; the fragment stage
 * lights the surface, or passes the colour through when unlit. Bone matrices travel in a uniform
 * buffer at binding point 0, the other values as plain uniforms.
 */
#include "engine/present/SceneShader.h"

#include <string>

#include <glm/gtc/type_ptr.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "engine/present/Gl.h"
#include "engine/present/PresentException.h"

namespace engine {
namespace {

// The array length of 256 has to match maxBones, which sizes the buffer. At 64 bytes a matrix the
// block takes 16384 bytes, the least that OpenGL guarantees for a uniform block, so a larger count
// may fail on some drivers. The attribute locations have to agree with the vertex arrays drawn.
constexpr const char* vertexSource = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aWeights;
layout(location = 4) in uvec4 aBones;
uniform mat4 uViewProjection;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform bool uSkinned;
layout(std140) uniform Bones { mat4 uBones[256]; };
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
void main() {
  mat4 skin = mat4(1.0);
  // A vertex that no bone moves (all its weights 0) stays where the mesh has it.
  if (uSkinned && dot(aWeights, vec4(1.0)) > 0.0) {
    skin = aWeights.x * uBones[aBones.x] + aWeights.y * uBones[aBones.y] +
           aWeights.z * uBones[aBones.z] + aWeights.w * uBones[aBones.w];
  }
  vec4 world = uModel * (skin * vec4(aPosition, 1.0));
  vWorld = world.xyz;
  vNormal = uNormalMatrix * (mat3(skin) * aNormal);
  // Files put v = 0 at the image's foot; textures are uploaded from the top row.
  vUv = vec2(aUv.x, 1.0 - aUv.y);
  gl_Position = uViewProjection * world;
}
)";

// Light adds up in linear colour and is encoded for the display last. White turned away from the
// light gets 0.35, shown as about 0.63; facing it gets 0.35 + 0.75 = 1.1, clamped to 1. Unlit
// colours return before the encoding, which would brighten them a second time.
constexpr const char* fragmentSource = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
uniform vec4 uColor;
uniform bool uHasTexture;
uniform bool uLit;
uniform bool uHasNormals;
uniform sampler2D uTexture;
out vec4 fragColor;
const vec3 toLight = normalize(vec3(0.4, 0.8, -0.45));
vec3 ToDisplay(vec3 linear) {
  return mix(linear * 12.92, 1.055 * pow(linear, vec3(1.0 / 2.4)) - 0.055, step(0.0031308, linear));
}
void main() {
  vec4 color = uColor;
  if (uHasTexture) color *= texture(uTexture, vUv);
  if (!uLit) {
    fragColor = color;
    return;
  }
  // Without normals of its own a triangle faces the viewer, its screen-space slopes giving the normal.
  vec3 normal = uHasNormals ? normalize(vNormal) : normalize(cross(dFdy(vWorld), dFdx(vWorld)));
  if (!gl_FrontFacing && uHasNormals) normal = -normal;
  float diffuse = max(dot(normal, toLight), 0.0);
  vec3 lit = color.rgb * (0.35 + 0.75 * diffuse);
  fragColor = vec4(ToDisplay(clamp(lit, 0.0, 1.0)), color.a);
}
)";

// Returns a shader the caller has to delete. On failure it deletes the shader itself and throws
// with the driver's log, cut to 1023 characters.
GLuint Compile(GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == 0) {
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glDeleteShader(shader);
    throw PresentException(std::string("the scene shader does not compile: ") + log);
  }
  return shader;
}

}  // namespace

SceneShader::SceneShader() {
  const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource);
  GLuint fragment = 0;
  try {
    fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
  } catch (...) {
    // Without this the vertex shader would leak when the fragment shader fails.
    glDeleteShader(vertex);
    throw;
  }
  program_ = glCreateProgram();
  glAttachShader(program_, vertex);
  glAttachShader(program_, fragment);
  glLinkProgram(program_);
  // Shaders still attached are only marked for deletion and go with the program.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (ok == 0) {
    // A constructor that throws gets no destructor call, so the program is freed here.
    glDeleteProgram(program_);
    throw PresentException("the scene shader does not link");
  }
  viewProjection_ = glGetUniformLocation(program_, "uViewProjection");
  model_ = glGetUniformLocation(program_, "uModel");
  normalMatrix_ = glGetUniformLocation(program_, "uNormalMatrix");
  color_ = glGetUniformLocation(program_, "uColor");
  hasTexture_ = glGetUniformLocation(program_, "uHasTexture");
  lit_ = glGetUniformLocation(program_, "uLit");
  hasNormals_ = glGetUniformLocation(program_, "uHasNormals");
  skinned_ = glGetUniformLocation(program_, "uSkinned");
  // Binding point 0 is where Use attaches the bone buffer.
  glUniformBlockBinding(program_, glGetUniformBlockIndex(program_, "Bones"), 0);
  glGenBuffers(1, &boneBuffer_);
  glBindBuffer(GL_UNIFORM_BUFFER, boneBuffer_);
  // Reserves room for the full 256 matrices; SetBones fills in only what a mesh needs.
  glBufferData(GL_UNIFORM_BUFFER, sizeof(Matrix4x4) * maxBones, nullptr, GL_DYNAMIC_DRAW);
  glBindBuffer(GL_UNIFORM_BUFFER, 0);
  // glUniform1i writes to the bound program. Unit 0 is the one SetSurface binds textures to, so
  // the sampler is set just once.
  glUseProgram(program_);
  glUniform1i(glGetUniformLocation(program_, "uTexture"), 0);
  glUseProgram(0);
}

// Needs the GL context current, as the constructor does.
SceneShader::~SceneShader() {
  glDeleteBuffers(1, &boneBuffer_);
  glDeleteProgram(program_);
}

void SceneShader::Use() const {
  glUseProgram(program_);
  glBindBufferBase(GL_UNIFORM_BUFFER, 0, boneBuffer_);
}

void SceneShader::SetViewProjection(const Matrix4x4& viewProjection) const {
  glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
}

void SceneShader::SetModel(const Matrix4x4& model) const {
  glUniformMatrix4fv(model_, 1, GL_FALSE, glm::value_ptr(model));
  // The inverse transpose keeps normals perpendicular under uneven scale: a model stretched by 2
  // along x scales a normal's x by 0.5. The shader restores the length.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
  glUniformMatrix3fv(normalMatrix_, 1, GL_FALSE, glm::value_ptr(normalMatrix));
}

void SceneShader::SetSurface(const Vector4& color, std::uint32_t texture, bool lit) const {
  glUniform4fv(color_, 1, glm::value_ptr(color));
  // Name 0 means no texture, so the shader skips sampling and uses the colour alone.
  glUniform1i(hasTexture_, texture != 0 ? 1 : 0);
  glUniform1i(lit_, lit ? 1 : 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture);
}

void SceneShader::SetHasNormals(bool hasNormals) const { glUniform1i(hasNormals_, hasNormals ? 1 : 0); }

void SceneShader::SetBones(std::span<const Matrix4x4> bones) const {
  // 256 bones are still skinned; 257 turn skinning off for the whole mesh.
  const bool skinned = !bones.empty() && bones.size() <= maxBones;
  glUniform1i(skinned_, skinned ? 1 : 0);
  if (!skinned) return;
  glBindBuffer(GL_UNIFORM_BUFFER, boneBuffer_);
  // Overwrites only the front of the buffer: 3 bones upload 192 bytes.
  glBufferSubData(GL_UNIFORM_BUFFER, 0, static_cast<GLsizeiptr>(bones.size_bytes()), bones.data());
  glBindBuffer(GL_UNIFORM_BUFFER, 0);
}

}  // namespace engine
