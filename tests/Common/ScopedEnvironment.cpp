/*
 * Swaps an environment variable for the object's lifetime, with a flag that lets an empty old
 * value be restored rather than unset.
 */
#include "Common/ScopedEnvironment.h"

#include <cstdlib>

// Only the pointer to the name is kept, so the string must outlive this object.
ScopedEnvironment::ScopedEnvironment(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) {
        previous_ = old;
        hadValue_ = true;
    }
    setenv(name, value.c_str(), 1);
}

ScopedEnvironment::~ScopedEnvironment() {
    if (hadValue_) {
        setenv(name_, previous_.c_str(), 1);
    } else {
        unsetenv(name_);
    }
}
