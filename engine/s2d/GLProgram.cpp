/*
 * Keeps shader sources and the uniform values set for them, as plain data. GLProgramCache builds
 * the one built-in program at its first request and hands out that same object afterwards, while
 * each GLProgramState pairs a program with its own map of uniforms.
 */
#include "s2d/GLProgram.h"

namespace s2d {

// Positions go out untransformed, so vertices have to be given in clip space already.
const char* const GLProgram::POSITION_TEXTURE_COLOR_NO_MVP_VERT = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
void main() {
    gl_Position = a_position;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
}
)";

// The texel is multiplied by the vertex colour channel by channel: 0.5 times 0.8 gives 0.4, and
// white leaves the texture as it is.
const char* const GLProgram::POSITION_TEXTURE_COLOR_FRAG = R"(
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
    gl_FragColor = v_fragmentColor * texture2D(u_texture, v_texCoord);
}
)";

GLProgram* GLProgram::createWithByteArrays(const std::string& vertexSource, const std::string& fragmentSource) {
    auto* program = new GLProgram();
    program->vertexSource_ = vertexSource;
    program->fragmentSource_ = fragmentSource;
    program->autorelease();
    return program;
}

GLProgramCache* GLProgramCache::getInstance() {
    static GLProgramCache cache;
    return &cache;
}

GLProgram* GLProgramCache::getGLProgram(const std::string& name) {
    auto it = programs_.find(name);
    if (it != programs_.end()) return it->second.get();
    // Just this one name can be built here; any other gives null, which GLProgramState::create
    // passes on as a null state.
    if (name != GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP) return nullptr;
    GLProgram* program = GLProgram::createWithByteArrays(GLProgram::POSITION_TEXTURE_COLOR_NO_MVP_VERT,
                                                         GLProgram::POSITION_TEXTURE_COLOR_FRAG);
    program->setName(name);
    programs_[name] = program;
    return program;
}

GLProgramState* GLProgramState::create(GLProgram* program) {
    if (!program) return nullptr;
    auto* state = new GLProgramState();
    state->program_.reset(program);
    state->autorelease();
    return state;
}

// Every call makes a new state, so uniforms set through one result are not seen through another
// made for the same program.
GLProgramState* GLProgramState::getOrCreateWithGLProgram(GLProgram* program) { return create(program); }

GLProgramState* GLProgramState::getOrCreateWithGLProgramName(const std::string& name) {
    return create(GLProgramCache::getInstance()->getGLProgram(name));
}

float GLProgramState::uniformFloat(const std::string& name) const {
    auto it = uniforms_.find(name);
    if (it == uniforms_.end()) return 0.0f;
    // get_if gives null when the uniform holds another type, so a value set with setUniformInt
    // reads as 0 here and is not converted.
    const float* value = std::get_if<float>(&it->second);
    return value ? *value : 0.0f;
}

Vec2 GLProgramState::uniformVec2(const std::string& name) const {
    auto it = uniforms_.find(name);
    if (it == uniforms_.end()) return {};
    const Vec2* value = std::get_if<Vec2>(&it->second);
    return value ? *value : Vec2();
}

}  // namespace s2d
