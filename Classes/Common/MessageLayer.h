#pragma once
#include <string>

#include "Common/GameTypes.h"
#include "s2d/Layer.h"

// The game's message box. Stand-in until the message box is built: it keeps its kind, texts
// and hide-close flag; the panel, its buttons and the surprise gift come with the message box.
class MessageLayer : public s2d::Layer {
public:
    static MessageLayer* create(MSG_TYPES kind);
    static MessageLayer* create(const std::string& content, const std::string& title, bool hideClose);
    using s2d::Layer::init;
    bool init(MSG_TYPES kind);
    bool init(const std::string& content, const std::string& title, bool hideClose);
    std::string getTypeName() const override { return "MessageLayer"; }

    MSG_TYPES getKind() const { return m_kind; }
    const std::string& getContent() const { return m_content; }
    const std::string& getTitle() const { return m_title; }
    bool isHideClose() const { return m_hideClose; }

private:
    MSG_TYPES m_kind = eMsgType_FreeText;
    std::string m_content;
    std::string m_title;
    bool m_hideClose = false;
};
