#pragma once
#include <map>
#include <string>

#include "s2d/Types.h"

// Every frame of the placeholder atlas list with its size; "{a-b}" stands for a to b.
std::map<std::string, s2d::Size> atlasFrameSizes();
