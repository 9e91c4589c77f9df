#pragma once

// Which app store this build ships through, as the activity answers. Every call asks again;
// a missing activity or query answers false, as on an ordinary channel.
bool isCurrentPlatFormMI();
bool isCurrentPlatFormGC();
bool isCurrentPlatFormMM();
bool isCurrentPlatForm3EGame();
bool isCurrentPlatForm4399();
bool isCurrentPlatForm360();
bool isCurrentPlatFormWanDouJia();
