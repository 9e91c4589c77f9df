/*
 * Keeps one global pointer to the live application object, which construction sets and destruction
 * clears if it still matches.
 */
#include "s2d/Application.h"

#include "s2d/Assert.h"

namespace s2d {

namespace {
Application* g_application = nullptr;
}

Application::Application() {
    S2D_ASSERT(g_application == nullptr);
    g_application = this;
}

Application::~Application() {
    if (g_application == this) g_application = nullptr;
}

Application* Application::getInstance() { return g_application; }

}  // namespace s2d
