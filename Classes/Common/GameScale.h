#pragma once

// The global image scale: the smaller of window width / 640 and window height / 960, set when the
// loading scene is created; screens scale their pictures and texts by it. 1 until then.
extern float g_IMAGE_SCALE;
// The global font scale: window width / 750, set at launch. 1 until then.
extern float g_FONT_SCALE;
