#pragma once

// Told when the more-games popup closes. Never deleted through this interface.
class MoreGameLayerDelegate {
public:
    virtual void onMoreGameClosed() = 0;

protected:
    ~MoreGameLayerDelegate() = default;
};
