#pragma once

// Told the fraction of the base resources loaded after every loading step.
class BaseResourceLoadingListener {
public:
    virtual void onBaseResourceLoadingPercent(float fraction) = 0;
};
