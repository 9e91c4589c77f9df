#pragma once
#include <map>
#include <string>
#include <variant>

#include "s2d/Ref.h"
#include "s2d/Types.h"

namespace s2d {

// A shader program. Headless nothing is compiled: the sources are kept so tests can read them.
class GLProgram : public Ref {
public:
    // The built-in program for position, texture coordinate and colour without the model-view
    // matrix, and its vertex source.
    static constexpr const char* SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP = "ShaderPositionTextureColor_noMVP";
    static const char* const POSITION_TEXTURE_COLOR_NO_MVP_VERT;
    static const char* const POSITION_TEXTURE_COLOR_FRAG;

    static GLProgram* createWithByteArrays(const std::string& vertexSource, const std::string& fragmentSource);

    const std::string& getVertexSource() const { return vertexSource_; }
    const std::string& getFragmentSource() const { return fragmentSource_; }
    // The built-in name, empty for programs made by the game.
    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }

private:
    GLProgram() = default;
    std::string vertexSource_;
    std::string fragmentSource_;
    std::string name_;
};

// The engine's built-in programs by name.
class GLProgramCache {
public:
    static GLProgramCache* getInstance();
    GLProgram* getGLProgram(const std::string& name);

private:
    GLProgramCache() = default;
    std::map<std::string, RefPtr<GLProgram>> programs_;
};

// A program with the uniform values a node sets on it; the values are recorded.
class GLProgramState : public Ref {
public:
    using Uniform = std::variant<float, Vec2, int>;

    static GLProgramState* create(GLProgram* program);
    // The shared state of a program without uniforms of its own yet.
    static GLProgramState* getOrCreateWithGLProgram(GLProgram* program);
    static GLProgramState* getOrCreateWithGLProgramName(const std::string& name);

    GLProgram* getGLProgram() const { return program_.get(); }
    void setUniformFloat(const std::string& name, float value) { uniforms_[name] = value; }
    void setUniformVec2(const std::string& name, const Vec2& value) { uniforms_[name] = value; }
    void setUniformInt(const std::string& name, int value) { uniforms_[name] = value; }
    const std::map<std::string, Uniform>& uniforms() const { return uniforms_; }
    bool hasUniform(const std::string& name) const { return uniforms_.count(name) > 0; }
    // 0 / zero vector when the uniform is unset or of another type.
    float uniformFloat(const std::string& name) const;
    Vec2 uniformVec2(const std::string& name) const;

private:
    GLProgramState() = default;
    RefPtr<GLProgram> program_;
    std::map<std::string, Uniform> uniforms_;
};

// The custom event sent when the GL context is lost and the renderer rebuilt.
inline constexpr const char* EVENT_RENDERER_RECREATED = "event_renderer_recreated";

}  // namespace s2d
