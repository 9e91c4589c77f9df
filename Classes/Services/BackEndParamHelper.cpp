#include "Services/BackEndParamHelper.h"

BackEndParamHelper* BackEndParamHelper::getInstance() {
    static BackEndParamHelper* instance = new BackEndParamHelper();
    return instance;
}
