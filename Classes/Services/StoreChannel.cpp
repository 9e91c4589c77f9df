#include "Services/StoreChannel.h"

#include "phone/JavaBridge.h"

bool isCurrentPlatForm3EGame() { return phone::queryActivityBoolean("isCurrentPlatFormEGame3"); }
bool isCurrentPlatFormMI() { return phone::queryActivityBoolean("isCurrentPlatFormMI"); }
