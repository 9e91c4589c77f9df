/*
 * Declares timed actions that change a node over a duration: containers that drive child actions,
 * and leaf actions that work on a property such as position, scale, angle, opacity, colour or
 * visibility. An action is built by create(), bound to a node by startWithTarget(), moved on by
 * advance() or update(), and ended by stop(). The start has to come before the first update, since
 * the start fields depend on the node the action is bound to. Those fields live in the action
 * itself, so one object serves one run on one node at a time; clone() gives a separate object for
 * another. MoveTo, JumpTo and BezierTo reuse the update of their relative base class and differ in
 * how a run is set up.
 */
#pragma once
#include <initializer_list>
#include <vector>

#include "s2d/Action.h"
#include "s2d/Slab.h"
#include "s2d/Types.h"
#include "s2d/Vector.h"

namespace s2d {

// Runs its actions one after the other. A child that ends inside a frame hands the rest of that
// frame to the next child, so exact sums of durations hold; instant children run in the frame
// the previous child ends.
class Sequence : public ActionInterval {
public:
    // Null arguments are skipped (a trailing nullptr is accepted).
    template <class... Args>
    static Sequence* create(Args... actions) {
        // The cast brings pointers of different action types to one type, which a single
        // initializer_list needs. A nullptr argument casts cleanly, but a plain 0 is deduced as
        // int and does not compile.
        return createWithList({static_cast<FiniteTimeAction*>(actions)...});
    }
    static Sequence* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
    // A Vector argument lands here and not in the template above, because a non-template overload
    // wins when both match equally well.
    static Sequence* create(const Vector<FiniteTimeAction*>& actions);
    static Sequence* createWithList(std::initializer_list<FiniteTimeAction*> actions);
    bool initWithActions(const std::vector<FiniteTimeAction*>& actions);

    Sequence* clone() const override;
    // Depends on the children's own reverse(), and children such as MoveTo give null for theirs.
    Sequence* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    // Time is counted in whole microseconds, which add up without the rounding of float seconds;
    // that is what lets a leftover pass exactly from child to child.
    int64_t advance(int64_t micros) override;
    bool isDone() const override;
    void update(float t) override;
    const char* typeName() const override { return "Sequence"; }

private:
    SlabVector<RefPtr<FiniteTimeAction>> actions_;
    size_t index_ = 0;
    // Needed beside index_, which says which child is current but not whether it has been started.
    // Without the flag a child could be started twice, or stopped without a start.
    bool childStarted_ = false;
};

// Runs its actions together; lasts as long as the longest.
class Spawn : public ActionInterval {
public:
    template <class... Args>
    static Spawn* create(Args... actions) {
        return createWithList({static_cast<FiniteTimeAction*>(actions)...});
    }
    static Spawn* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
    static Spawn* create(const Vector<FiniteTimeAction*>& actions);
    static Spawn* createWithList(std::initializer_list<FiniteTimeAction*> actions);
    bool initWithActions(const std::vector<FiniteTimeAction*>& actions);

    Spawn* clone() const override;
    Spawn* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    int64_t advance(int64_t micros) override;
    bool isDone() const override;
    void update(float t) override;
    const char* typeName() const override { return "Spawn"; }

private:
    SlabVector<RefPtr<FiniteTimeAction>> actions_;
    // vector<bool> packs its values as bits, so operator[] gives a proxy object: `auto` on an
    // element keeps a link to the vector, not a copy of the flag.
    std::vector<bool> finished_;
};

// Runs an action `times` times; each pass starts it anew on the target and stops it at its end.
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned int times);
    // `times` is unsigned, so a negative argument turns into a huge count: with a 32-bit int, -1
    // becomes 4294967295 passes.
    bool initWithAction(FiniteTimeAction* action, unsigned int times);
    ~Repeat() override;

    Repeat* clone() const override;
    Repeat* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    int64_t advance(int64_t micros) override;
    bool isDone() const override;
    void update(float t) override;
    FiniteTimeAction* getInnerAction() const { return inner_; }
    const char* typeName() const override { return "Repeat"; }

private:
    // A raw pointer, unlike the RefPtr lists of Sequence and Spawn, so nothing is released
    // automatically; any cleanup it needs has to be done in the destructor. It is null until
    // initWithAction() has set it.
    FiniteTimeAction* inner_ = nullptr;
    unsigned int times_ = 0;
    unsigned int count_ = 0;
};

// Runs an action again and again, never done.
class RepeatForever : public ActionInterval {
public:
    static RepeatForever* create(ActionInterval* action);
    // Takes an ActionInterval where Repeat takes the wider FiniteTimeAction: an endless loop over
    // a child without length would never use up a frame's time.
    bool initWithAction(ActionInterval* action);
    ~RepeatForever() override;

    RepeatForever* clone() const override;
    RepeatForever* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    int64_t advance(int64_t micros) override;
    // The constant answer means that anything waiting for this action to finish, such as a
    // Sequence holding it, never gets past it. It has to be ended from outside.
    bool isDone() const override { return false; }
    ActionInterval* getInnerAction() const { return inner_; }
    const char* typeName() const override { return "RepeatForever"; }

private:
    ActionInterval* inner_ = nullptr;
};

// Has no update() of its own: only its duration counts, for example as a gap between two children
// of a Sequence.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    DelayTime* clone() const override;
    DelayTime* reverse() const override;
    const char* typeName() const override { return "DelayTime"; }
};

// Moves by a vector; moves of other actions made meanwhile add up rather than being undone.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    bool initWithDuration(float duration, const Vec2& delta);
    MoveBy* clone() const override;
    MoveBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    const char* typeName() const override { return "MoveBy"; }

protected:
    Vec2 delta_;
    Vec2 start_;
    // The position this action last wrote, which tells its own movement from that of others. On
    // one axis, with start 0, delta 100 and 50 last written, finding the node at 60 means 10 came
    // from elsewhere, so the move ends at 110, not 100.
    Vec2 previous_;
};

class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Vec2& position);
    // Hides MoveBy's function of the same signature and is not virtual. A call through a MoveBy
    // pointer therefore runs the base version, which takes the point as a distance.
    bool initWithDuration(float duration, const Vec2& position);
    MoveTo* clone() const override;
    MoveTo* reverse() const override;  // null: a move to a point has no reverse
    // MoveBy's update() works from delta_ and cannot see end_, so the distance must be worked out
    // here for each run. A node at x = 10 with an end of 30 needs a delta of 20; started again
    // from 25 it needs 5.
    void startWithTarget(Node* target) override;
    const char* typeName() const override { return "MoveTo"; }

private:
    Vec2 end_;
};

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    bool initWithDuration(float duration, float scaleX, float scaleY);
    ScaleTo* clone() const override;
    ScaleTo* reverse() const override;  // null
    void startWithTarget(Node* target) override;
    void update(float t) override;
    const char* typeName() const override { return "ScaleTo"; }

protected:
    float endX_ = 1.0f, endY_ = 1.0f;
    float startX_ = 1.0f, startY_ = 1.0f;
};

class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float scale);
    static ScaleBy* create(float duration, float scaleX, float scaleY);
    ScaleBy* clone() const override;
    ScaleBy* reverse() const override;
    void startWithTarget(Node* target) override;
    const char* typeName() const override { return "ScaleBy"; }

private:
    // Kept apart from the inherited endX_ and endY_, so working out an end for one run does not
    // lose the amounts needed for the next. The inherited initWithDuration() cannot reach these
    // private fields and leaves them as they are.
    float byX_ = 1.0f, byY_ = 1.0f;
};

// Turns to an angle the short way round.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    RotateTo* clone() const override;
    RotateTo* reverse() const override;  // null
    void startWithTarget(Node* target) override;
    void update(float t) override;
    const char* typeName() const override { return "RotateTo"; }

private:
    // end_ is the fixed goal, while start_ and diff_ belong to one run. Going the short way, a
    // turn from 350 to 10 degrees has a diff_ of +20, not -340.
    float end_ = 0.0f, start_ = 0.0f, diff_ = 0.0f;
};

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);
    RotateBy* clone() const override;
    RotateBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    const char* typeName() const override { return "RotateBy"; }

private:
    // There is no previous_ as in MoveBy, so nothing here separates this action's last step from a
    // turn made by another action.
    float delta_ = 0.0f, start_ = 0.0f;
};

class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    bool initWithDuration(float duration, uint8_t opacity);
    FadeTo* clone() const override;
    FadeTo* reverse() const override;  // null
    void startWithTarget(Node* target) override;
    void update(float t) override;
    const char* typeName() const override { return "FadeTo"; }

protected:
    // Both ends are unsigned bytes, so their difference has to be held in a wider signed type or a
    // float: 0 - 255 put back into a uint8_t would give 1.
    uint8_t to_ = 255;
    uint8_t from_ = 255;
};

class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    FadeIn* clone() const override;
    // The return type is FadeTo because FadeIn and FadeOut are siblings and neither pointer
    // converts to the other. This override replaces the null of FadeTo::reverse(), also for
    // callers holding a FadeTo pointer.
    FadeTo* reverse() const override;
    const char* typeName() const override { return "FadeIn"; }
};

class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    FadeOut* clone() const override;
    FadeTo* reverse() const override;
    const char* typeName() const override { return "FadeOut"; }
};

class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, uint8_t red, uint8_t green, uint8_t blue);
    TintTo* clone() const override;
    TintTo* reverse() const override;  // null
    void startWithTarget(Node* target) override;
    void update(float t) override;
    const char* typeName() const override { return "TintTo"; }

private:
    Color3B to_, from_;
};

// Hops along a vector: `jumps` arcs of `height` above the straight line.
class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);
    bool initWithDuration(float duration, const Vec2& delta, float height, int jumps);
    JumpBy* clone() const override;
    JumpBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    const char* typeName() const override { return "JumpBy"; }

protected:
    Vec2 delta_;
    float height_ = 0.0f;
    // Splits the run into arcs: with 2 jumps the node is back on the straight line halfway
    // through, at t = 0.5, and again at the end.
    int jumps_ = 1;
    Vec2 start_;
    Vec2 previous_;
};

class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
    JumpTo* clone() const override;
    JumpTo* reverse() const override;  // null
    void startWithTarget(Node* target) override;
    const char* typeName() const override { return "JumpTo"; }

private:
    // The inherited initWithDuration() cannot set this private field, so JumpTo's own functions
    // must fill it. It stays absolute, while the inherited delta_ depends on where each run
    // starts.
    Vec2 end_;
};

// Brace initialisation follows the member order: both control points first, the end last. The
// fourth point of the cubic, its start, is not stored because it is the node's position when the
// action starts.
struct BezierConfig {
    Vec2 controlPoint_1;
    Vec2 controlPoint_2;
    Vec2 endPosition;
};

// A cubic Bezier path whose points are relative to the start.
class BezierBy : public ActionInterval {
public:
    static BezierBy* create(float duration, const BezierConfig& config);
    bool initWithDuration(float duration, const BezierConfig& config);
    BezierBy* clone() const override;
    BezierBy* reverse() const override;
    void startWithTarget(Node* target) override;
    // With points relative to the start, the start's own term is zero and three weights remain. At
    // t = 0.5 they are 3/8, 3/8 and 1/8, so on one axis controls 0 and 100 with end 100 give 0 +
    // 37.5 + 12.5 = 50.
    void update(float t) override;
    const char* typeName() const override { return "BezierBy"; }

protected:
    BezierConfig config_;
    Vec2 start_;
    Vec2 previous_;
};

// A cubic Bezier path to absolute points.
class BezierTo : public BezierBy {
public:
    static BezierTo* create(float duration, const BezierConfig& config);
    BezierTo* clone() const override;
    BezierTo* reverse() const override;  // null
    void startWithTarget(Node* target) override;
    const char* typeName() const override { return "BezierTo"; }

private:
    // The points as given, kept beside the inherited relative config_, which has to be rebuilt
    // from them for each start: an end at x = 300 is 200 away for a node at 100.
    BezierConfig absolute_;
};

// Control points of a spline.
class PointArray : public Ref {
public:
    static PointArray* create(size_t capacity = 0);
    void addControlPoint(const Vec2& point) { points_.push_back(point); }
    size_t count() const { return points_.size(); }
    // The index is signed, so a request for the neighbour before the first point arrives as -1 and
    // not as a huge unsigned number.
    Vec2 getControlPointAtIndex(long index) const;
    // Gives a view of the live list, not a copy: a later addControlPoint() shows through it and
    // may invalidate iterators and references to elements.
    const std::vector<Vec2>& points() const { return points_; }
    PointArray* clone() const;
    PointArray* reverse() const;

private:
    std::vector<Vec2> points_;
};

// A cardinal spline through points relative to the start position.
class CardinalSplineBy : public ActionInterval {
public:
    static CardinalSplineBy* create(float duration, PointArray* points, float tension);
    bool initWithDuration(float duration, PointArray* points, float tension);
    ~CardinalSplineBy() override;
    CardinalSplineBy* clone() const override;
    CardinalSplineBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    const char* typeName() const override { return "CardinalSplineBy"; }

private:
    // Raw pointer to a reference-counted object, null until it is set; as with Repeat, any release
    // is left to the destructor.
    PointArray* points_ = nullptr;
    float tension_ = 0.0f;
    Vec2 start_;
    Vec2 previous_;
};

// Toggles visibility `times` times; the visibility the node had comes back at the end.
class Blink : public ActionInterval {
public:
    static Blink* create(float duration, int times);
    Blink* clone() const override;
    Blink* reverse() const override;
    void startWithTarget(Node* target) override;
    // The one leaf action here that overrides stop(): a run cut short may leave the node hidden in
    // mid-blink, so the visibility held in originalVisible_ has to be put back at this point too.
    void stop() override;
    void update(float t) override;
    const char* typeName() const override { return "Blink"; }

private:
    int times_ = 1;
    bool originalVisible_ = true;
};

// A camera turn around the node: only the angles are kept on the node (Node::getOrbitAngleZ).
class OrbitCamera : public ActionInterval {
public:
    static OrbitCamera* create(float duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                               float angleX, float deltaAngleX);
    OrbitCamera* clone() const override;
    OrbitCamera* reverse() const override;
    void update(float t) override;
    const char* typeName() const override { return "OrbitCamera"; }

private:
    // These are all settings, with no state taken from the node: startWithTarget() is not
    // overridden, so a run begins at the given angles whatever angles the node had before.
    float radius_ = 0, deltaRadius_ = 0, angleZ_ = 0, deltaAngleZ_ = 0, angleX_ = 0, deltaAngleX_ = 0;
};

}  // namespace s2d
