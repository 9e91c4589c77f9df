#include "Common/MessageLayer.h"

MessageLayer* MessageLayer::create(MSG_TYPES kind) { return s2d::create<MessageLayer>(kind); }

MessageLayer* MessageLayer::create(const std::string& content, const std::string& title, bool hideClose) {
    return s2d::create<MessageLayer>(content, title, hideClose);
}

bool MessageLayer::init(MSG_TYPES kind) {
    if (!Layer::init()) return false;
    m_kind = kind;
    return true;
}

bool MessageLayer::init(const std::string& content, const std::string& title, bool hideClose) {
    if (!Layer::init()) return false;
    m_kind = eMsgType_FreeText;
    m_content = content;
    m_title = title;
    m_hideClose = hideClose;
    return true;
}
