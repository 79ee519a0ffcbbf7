/*
 * Drives the global director frame by frame on a virtual clock that it installs as the system
 * clock. Each frame first advances the clock and then runs the main loop, so callbacks see the new
 * time. Input helpers settle the layouts, hand a touch to the event dispatcher and run a frame
 * after each event. Since director, clock and picture sizes are process-wide, only one harness
 * should live at a time.
 */
#include "support/Harness.h"

#include <cmath>

#include "platform/input/EventDispatcher.h"
#include "platform/scene/Director.h"
#include "platform/scene/Label.h"
#include "platform/scene/PictureSizes.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextField.h"

namespace platform::test {

Harness::Harness() : _clock(std::make_shared<VirtualClock>()) {
    SystemClock::setCurrent(_clock);
    Director::reset();
    PictureSizes::getInstance().reset();  // the sizes the layouts of earlier tests gave
}

// The virtual clock is taken away last, so whatever the director tears down still reads virtual
// time.
Harness::~Harness() {
    Director::reset();
    PictureSizes::getInstance().reset();
    SystemClock::setCurrent(nullptr);
}

Director& Harness::director() const { return Director::getInstance(); }

// Replacing a running scene costs one frame of virtual time; starting the first one costs none.
std::shared_ptr<Scene> Harness::runScene(std::shared_ptr<Scene> scene) {
    if (!scene) scene = Scene::create("TestScene");
    Director& d = director();
    if (d.getRunningScene()) {
        d.replaceScene(scene);
        step();  // a replacement takes effect at the end of the frame
    } else {
        d.runWithScene(scene);
    }
    return scene;
}

std::shared_ptr<Scene> Harness::scene() const { return director().getRunningScene(); }

void Harness::step() {
    _clock->advance(kFrame);
    director().mainLoop(static_cast<float>(kFrame));
}

void Harness::advance(double seconds) {
    // Written as a negation so that NaN is turned away along with zero and negative values.
    if (!(seconds > 0)) return;
    // Whole frames first; a remainder below a microsecond is rounding, not a frame.
    double left = seconds;
    while (left > 1e-9) {
        // The tolerance keeps a frame that subtraction left a hair short from counting as a
        // remainder. 0.04 s runs as two frames of 0.01667 and one of 0.00667.
        double dt = left >= kFrame - 1e-9 ? kFrame : left;
        _clock->advance(dt);
        director().mainLoop(static_cast<float>(dt));
        left -= dt;
    }
}

void Harness::frames(int n) {
    for (int i = 0; i < n; ++i) step();
}

// Takes two frames: one with the finger down, one after the release. Only the press decides the
// result, and the release is sent even when nobody claimed it.
bool Harness::tap(Vec2 point) {
    director().flushLayouts();
    auto& input = director().getEventDispatcher();
    bool claimed = input.touchBegan(point);
    step();
    input.touchEnded(point);
    step();
    return claimed;
}

bool Harness::tap(const Node& node) { return tap(worldCentre(node)); }

bool Harness::drag(Vec2 from, Vec2 to, int steps) {
    director().flushLayouts();
    auto& input = director().getEventDispatcher();
    bool claimed = input.touchBegan(from);
    step();
    if (steps < 1) steps = 1;
    // The last move lands exactly on `to`, since t reaches 1. With 5 steps from x = 0 to x = 100
    // the moves go to 20, 40, 60, 80 and 100, and the whole drag takes 7 frames.
    for (int i = 1; i <= steps; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(steps);
        input.touchMoved(from + (to - from) * t);
        step();
    }
    input.touchEnded(to);
    step();
    return claimed;
}

bool Harness::drag(const Node& node, Vec2 delta, int steps) {
    Vec2 from = worldCentre(node);
    return drag(from, from + delta, steps);
}

void Harness::pressBack() {
    director().getEventDispatcher().keyBack();
    step();
}

bool Harness::hold(Vec2 point, double seconds, const std::function<void()>& whileHeld) {
    director().flushLayouts();
    auto& input = director().getEventDispatcher();
    bool claimed = input.touchBegan(point);
    step();
    advance(seconds);
    // Runs after the full time has passed and before the release; a hold of 0.5 s has by then run
    // 31 frames, the press's own included.
    if (whileHeld) whileHeld();
    input.touchEnded(point);
    step();
    return claimed;
}

bool Harness::hold(const Node& node, double seconds, const std::function<void()>& whileHeld) {
    return hold(worldCentre(node), seconds, whileHeld);
}

namespace {

void collectTexts(const Node& node, bool includeHidden, std::vector<std::string>& out) {
    // Returning here prunes the whole subtree, so a visible child of a hidden node is left out
    // too.
    if (!includeHidden && !node.isVisible()) return;
    const Node* skip = nullptr;  // a widget's own renderer, already read through the widget
    std::string text;
    if (auto* t = dynamic_cast<const ui::Text*>(&node)) {
        text = t->getString();
        skip = t->getVirtualRenderer();
    } else if (auto* f = dynamic_cast<const ui::TextField*>(&node)) {
        text = f->getString();
    } else if (auto* b = dynamic_cast<const ui::Button*>(&node)) {
        text = b->getTitleText();
        skip = b->getTitleRenderer();
    } else if (auto* l = dynamic_cast<const Label*>(&node)) {
        text = l->getString();
    }
    if (!text.empty()) out.push_back(text);
    // Comes after the field's own text was taken, so only its children are passed over.
    if (dynamic_cast<const ui::TextField*>(&node)) return;  // its parts are not texts of their own
    for (const auto& child : node.getChildren())
        if (child.get() != skip) collectTexts(*child, includeHidden, out);
}

}  // namespace

std::vector<std::string> Harness::labelTexts(const Node& root, bool includeHidden) {
    std::vector<std::string> out;
    collectTexts(root, includeHidden, out);
    return out;
}

Vec2 Harness::worldCentre(const Node& node) {
    // A finger taps what was drawn, and nothing is drawn before the pending layouts run.
    Director::getInstance().flushLayouts();
    // The centre is computed in the node's own space and then converted, so the transforms of its
    // ancestors count: a 100 x 40 node starts from (50, 20).
    Size s = node.getContentSize();
    return node.convertToWorldSpace(Vec2(s.width / 2, s.height / 2));
}

NodePtr Harness::find(const std::string& path) const {
    auto root = scene();
    return root ? find(root, path) : nullptr;
}

// Empty segments are skipped, so "a//b" and "a/b/" find the same node as "a/b", and an empty path
// gives the root itself. The walk stops at the first segment that is not found.
NodePtr Harness::find(const NodePtr& root, const std::string& path) {
    NodePtr at = root;
    size_t start = 0;
    while (at && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string segment = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (!segment.empty()) at = at->findByName(segment);
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return at;
}

}  // namespace platform::test
