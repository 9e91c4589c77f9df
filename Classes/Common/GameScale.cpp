/*
 * Gives the two global scales their single definition and neutral starting value.
 */
#include "Common/GameScale.h"

float g_IMAGE_SCALE = 1.0f;
float g_FONT_SCALE = 1.0f;
