/*
 * Makes the one helper on first use and keeps it.
 */
#include "Services/MoreGameHelper.h"

MoreGameHelper* MoreGameHelper::getInstance() {
    static MoreGameHelper* instance = new MoreGameHelper();
    return instance;
}
