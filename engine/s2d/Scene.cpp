/*
 * Creates a scene and sizes it to the director's window during init.
 */
#include "s2d/Scene.h"

#include "s2d/Director.h"

namespace s2d {

Scene* Scene::create() { return s2d::create<Scene>(); }

bool Scene::init() {
    if (!Node::init()) return false;
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

}  // namespace s2d
