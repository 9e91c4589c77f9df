#include "Task/TaskLayer/TaskLayer.h"

TaskLayer* TaskLayer::create() { return s2d::create<TaskLayer>(); }
