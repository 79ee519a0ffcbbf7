#pragma once
// Whether every control of a screen answers a tap: finds each visible control a finger can
// reach (a touch-enabled widget: buttons, pictures and texts that take taps, a list cell's
// buttons; not the lists that scroll, the fields that type, nor a backdrop that only
// swallows touches), taps it as a player does, lets the client settle, and looks again.
// A tap answers when what the screen shows changed: a node came or went (a view, a tab, a
// dialog, a floating message), a text, a picture, a bar or a tick changed, or the scene
// changed. What changes by itself on the screen (a clock, an idle fight) is learnt first by
// looking twice without a tap and is left out. A control whose tap changes nothing is a
// dead control, named by the screen, its path and its caption.
//
// After a tap that answered, the screen is put back: by the hands' own way (close the
// dialog that opened, return from the view that opened), by waiting for what goes by
// itself (a floating message), or, for a choice the tap made, by the control a player
// would take to undo it (the arrow the other way, the same control, the control chosen
// before); a control that so puts the screen back answers too (the tab already chosen).
// A screen left elsewhere ends the check of that screen with a failure naming the
// control; such a control belongs in the known list. A screen that stays as an act left
// it, with nothing to undo, is the screen from then on.
//
// Each control is judged once a run: judged controls are remembered by their path (a
// list's cells share one), and another visit of the screen skips them.
//
// Controls that cannot be judged this way are listed in a file, one a line:
//     picture | path ending | reason
// ("*" for the picture matches every one; "*" in the path ending stands for any part of
// the path); a listed control is not tapped.
// With PETCLIENT_CONTROL_DUMP=<file>, every control judged is appended there with what
// its tap did.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/scene/Node.h"

class ControlCheck {
public:
    // What the check does with the screen, as the test drives it.
    struct Hands {
        // The running scene.
        std::function<platform::NodePtr()> screen;
        // True once a tap at the node's centre would reach it (waiting out a short guard).
        std::function<bool(const platform::NodePtr&)> reaches;
        // A player's tap at the node's centre, through the touch dispatch.
        std::function<void(const platform::NodePtr&)> tap;
        // Runs the clock that long, then until the requests still open have ended.
        std::function<void(double)> wait;
        // Called before each tap: the way back from what that tap opens. Each call of the
        // way back takes one step back (a dialog closed, a view left) and says whether it
        // found anything to do.
        std::function<std::function<bool()>()> wayBack;
        // True while something shows that goes by itself (a floating message); may be empty.
        std::function<bool()> passing;
        // How many requests the game has sent so far; may be empty.
        std::function<size_t()> requests;
    };
    struct Known {
        std::string picture, pathEnd, reason;
    };
    // What the screen shows, node by node: a key (the path, numbered among namesakes)
    // and what the node shows (its kind, text, picture, state).
    using Look = std::map<std::string, std::string>;

    // How long a tap is given to answer, and what goes by itself to go.
    static constexpr double kSettleSeconds = 0.5;
    static constexpr int kPutBackRounds = 8;
    // How many times the screen is looked at, untouched, to learn what moves by itself.
    static constexpr int kLearnRounds = 3;
    // How many controls of each kind (changed by the tap, neighbours) are tried to undo a
    // choice a tap made.
    static constexpr size_t kUndoTries = 3;

    // Reads the known controls (a path relative to the repository root, or absolute); a
    // missing file lists none; a line without a reason is a failure.
    explicit ControlCheck(const std::string& knownFile = "");

    // Taps every control of the screen not judged yet and not known; success when each
    // answered and the screen was put back after each.
    ::testing::AssertionResult check(const std::string& picture, const Hands& hands);
    bool isKnown(const std::string& picture, const std::string& path) const;

    // The controls a finger could tap on the tree, by path, in drawing order (one per path).
    static std::vector<std::string> controlsOf(const platform::NodePtr& root);
    static Look lookOf(const platform::Node& root);
    // The differences of two looks, leaving out the keys in `moving` and every key below
    // a path in `movingBelow`, and where the nodes below a path in `placeFreeBelow` stand:
    // what came, went or changed.
    static std::vector<std::string> changes(const Look& before, const Look& after, const std::set<std::string>& moving,
                                            const std::set<std::string>& movingBelow,
                                            const std::set<std::string>& placeFreeBelow = {});
    // What each control shows (its kind, place, text, picture and state), by path.
    static std::map<std::string, std::string> controlLooks(const platform::NodePtr& root);
    // The nodes of a path controlsOf gave (cells of a list share one), in drawing order.
    static std::vector<platform::NodePtr> nodesAt(const platform::NodePtr& root, const std::string& path);
    // A control whose name, close mark or caption says it closes or goes back.
    static bool closesByName(const platform::Node& node);
    // The node of a path controlsOf gave, or null.
    static platform::NodePtr nodeAt(const platform::NodePtr& root, const std::string& path);

    // Each judged control's path and what its tap did ("dead" for none).
    const std::map<std::string, std::string>& judged() const { return _judged; }

private:
    std::vector<Known> _known;
    std::map<std::string, std::string> _judged;
    std::set<std::string> _asking;  // controls whose tap sent a request: acts, never a way back
};
