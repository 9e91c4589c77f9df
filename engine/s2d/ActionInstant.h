/*
 * Declares actions that do their whole work in a single update() when their turn comes. Their
 * duration stays 0, so a sequence runs one and hands the full step to the next child in the same
 * frame. What they need is stored in the object, from which clone() and reverse() build fresh
 * ones.
 */
#pragma once
#include <functional>

#include "s2d/Action.h"
#include "s2d/Types.h"

namespace s2d {

// Runs a function (with whatever values it captured) when reached.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> function);
    CallFunc* clone() const override;
    // A call has no opposite, so a reversed sequence makes the same call at its mirrored place.
    CallFunc* reverse() const override { return clone(); }
    void update(float t) override;
    const char* typeName() const override { return "CallFunc"; }

private:
    std::function<void()> function_;
};

// Runs a function given the action's target.
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(std::function<void(Node*)> function);
    CallFuncN* clone() const override;
    CallFuncN* reverse() const override { return clone(); }
    void update(float t) override;
    const char* typeName() const override { return "CallFuncN"; }

private:
    std::function<void(Node*)> function_;
};

// Its reverse is Hide, whatever the visibility of the node was beforehand.
class Show : public ActionInstant {
public:
    static Show* create();
    Show* clone() const override { return create(); }
    ActionInstant* reverse() const override;
    void update(float t) override;
    const char* typeName() const override { return "Show"; }
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    Hide* clone() const override { return create(); }
    ActionInstant* reverse() const override;
    void update(float t) override;
    const char* typeName() const override { return "Hide"; }
};

class ToggleVisibility : public ActionInstant {
public:
    static ToggleVisibility* create();
    ToggleVisibility* clone() const override { return create(); }
    // Flipping undoes itself: two runs bring a node back to the visibility it had.
    ToggleVisibility* reverse() const override { return create(); }
    void update(float t) override;
    const char* typeName() const override { return "ToggleVisibility"; }
};

class Place : public ActionInstant {
public:
    static Place* create(const Vec2& position);
    Place* clone() const override { return create(position_); }
    // The node's earlier position is not recorded, so the reverse puts it at the same place again.
    Place* reverse() const override { return clone(); }
    void update(float t) override;
    const char* typeName() const override { return "Place"; }

private:
    Vec2 position_;
};

// Removes the target from its parent (with clean-up unless told otherwise).
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);
    RemoveSelf* clone() const override { return create(cleanup_); }
    // There is no parent to go back to on record, so the reverse is another removal with the same
    // clean-up choice.
    RemoveSelf* reverse() const override { return clone(); }
    void update(float t) override;
    const char* typeName() const override { return "RemoveSelf"; }

private:
    bool cleanup_ = true;
};

}  // namespace s2d
