/*
 * Each query calls a boolean method of the Android activity by its name and stores nothing, so
 * every string here has to match the Java method's spelling exactly, whatever the C++ function is
 * called.
 */
#include "Services/StoreChannel.h"

#include "phone/JavaBridge.h"

bool isCurrentPlatFormMI() { return phone::queryActivityBoolean("isCurrentPlatFormMI"); }
bool isCurrentPlatFormGC() { return phone::queryActivityBoolean("isCurrentPlatFormGC"); }
bool isCurrentPlatFormMM() { return phone::queryActivityBoolean("isCurrentPlatFormMM"); }
// The activity's method puts the words the other way round.
bool isCurrentPlatForm3EGame() { return phone::queryActivityBoolean("isCurrentPlatFormEGame3"); }
bool isCurrentPlatForm4399() { return phone::queryActivityBoolean("isCurrentPlatForm4399"); }
bool isCurrentPlatForm360() { return phone::queryActivityBoolean("isCurrentPlatForm360"); }
bool isCurrentPlatFormWanDouJia() { return phone::queryActivityBoolean("isCurrentPlatFormWanDouJia"); }
