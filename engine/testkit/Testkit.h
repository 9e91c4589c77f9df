#pragma once

// Test and host harness for driving the engine headless.
namespace s2d::testkit {
const char* name();
}  // namespace s2d::testkit
