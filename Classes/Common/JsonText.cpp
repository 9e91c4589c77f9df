/*
 * Parses text into the caller's document; empty text counts as a parse error.
 */
#include "Common/JsonText.h"

bool JsonText::parse(rapidjson::Document& document, const std::string& text) {
    document.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
    return !document.HasParseError();
}
