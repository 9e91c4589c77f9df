#pragma once
#include <string>

// Sets an environment variable for the child runs of one test, and puts back what was there
// (or unsets it) when it goes.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const std::string& value);
    ~ScopedEnvironment();
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* name_;
    std::string previous_;
    bool hadValue_ = false;
};
