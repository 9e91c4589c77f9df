#pragma once

// Told when the web-view tutorial popup closes. Never deleted through this interface.
class Tutorial1006Protocol {
public:
    virtual void onTutorial1006Closed() = 0;

protected:
    ~Tutorial1006Protocol() = default;
};
