#pragma once
#include <string>

#include <rapidjson/document.h>

// Every JSON text the game reads (replies, the story file, stored war reports) is parsed here:
// iteratively, so a deeply nested text costs heap instead of overflowing the stack.
class JsonText {
public:
    // False (and `document` holding the parse error) when the text is not well-formed JSON.
    static bool parse(rapidjson::Document& document, const std::string& text);
};
