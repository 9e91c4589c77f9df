#pragma once

// Whether the build is for the EGame store channel, as the activity answers; false when the
// activity or its query is missing.
bool isCurrentPlatForm3EGame();
// Whether the build is for the Xiaomi store channel; false when the activity or its query is missing.
bool isCurrentPlatFormMI();
