/*
 * Supplies the fixed name string that identifies the test harness.
 */
#include "testkit/Testkit.h"

namespace s2d::testkit {
const char* name() { return "s2d testkit"; }
}  // namespace s2d::testkit
