#pragma once
// A headless director on a virtual clock for tests. Time moves only when the test
// advances it, in exact steps of 1/60 s (the last step takes the remainder), so every
// delay and schedule is repeatable. Input goes in as taps, drags and the back key at a
// node's world centre or at a point. The destructor resets the director and restores
// the real clock.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Geometry.h"
#include "platform/scene/Node.h"

namespace platform {
class Director;
class Scene;
}  // namespace platform

namespace platform::test {

class Harness {
public:
    static constexpr double kFrame = 1.0 / 60.0;

    Harness();
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    Director& director() const;
    VirtualClock& clock() const { return *_clock; }

    // Runs the scene (a new empty one named "TestScene" when none is given) and returns it.
    std::shared_ptr<Scene> runScene(std::shared_ptr<Scene> scene = nullptr);
    std::shared_ptr<Scene> scene() const;

    // One frame of 1/60 s.
    void step();
    // `seconds` of frames: steps of 1/60 s, the last one the remainder.
    void advance(double seconds);
    // n frames of 1/60 s.
    void frames(int n);

    // ---- input (design coordinates); each touch event is followed by one frame ----
    // Began then ended at the point; true when someone claimed the touch.
    bool tap(Vec2 point);
    bool tap(const Node& node);
    // Began at `from`, `steps` moves along the line to `to`, ended at `to`.
    bool drag(Vec2 from, Vec2 to, int steps = 5);
    // Drag starting at the node's world centre, moving by `delta`.
    bool drag(const Node& node, Vec2 delta, int steps = 5);
    void pressBack();
    // Press and hold: the touch begins at the point (or the node's world centre), the
    // clock runs `seconds` in frames while the finger stays down (`whileHeld` runs then,
    // to look at the held state), and the touch ends where it began. True when someone
    // claimed the touch.
    bool hold(Vec2 point, double seconds, const std::function<void()>& whileHeld = {});
    bool hold(const Node& node, double seconds, const std::function<void()>& whileHeld = {});

    // The text of every label under the node (the node itself included), depth-first in
    // drawing order: texts, labels, text fields and button titles, each once (a text
    // widget's own label is not read again). Hidden subtrees are skipped unless asked for;
    // empty texts are left out.
    static std::vector<std::string> labelTexts(const Node& root, bool includeHidden = false);

    // The centre of the node's content rectangle in world space.
    static Vec2 worldCentre(const Node& node);

    // "a/b/c": each segment is a deep find (depth-first pre-order) below the previous
    // match, starting at the running scene (or at `root`). Null when a segment is missing.
    NodePtr find(const std::string& path) const;
    static NodePtr find(const NodePtr& root, const std::string& path);
    template <class T>
    std::shared_ptr<T> findAs(const std::string& path) const {
        return std::dynamic_pointer_cast<T>(find(path));
    }

private:
    std::shared_ptr<VirtualClock> _clock;
};

}  // namespace platform::test
