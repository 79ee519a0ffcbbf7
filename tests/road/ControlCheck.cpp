#include "ControlCheck.h"

#include <fnmatch.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "platform/scene/Director.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/DragLayout.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Widget.h"
#include "support/Harness.h"
#include "support/Player.h"
#include "support/KnownList.h"
#include "support/SourceTree.h"

namespace {

using platform::Node;
using platform::NodePtr;

// The screen a finger reaches.
constexpr float kScreenWidth = 640, kScreenHeight = 960;
// A panel this share of the screen or more that takes touches is a backdrop: it swallows
// the taps meant for what lies under it and answers none of its own.
constexpr float kBackdropShare = 0.5f;
// Positions are compared on this grid, so that a point of rounding is no change.
constexpr float kPositionGrid = 4;
// What stands this near the scene's root (the scene, its layers) is never left out as a
// whole because something in it moves by itself.
constexpr size_t kShallowestMoving = 3;

bool endsWith(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

std::string segmentOf(const Node& node) {
    return node.getName().empty() ? std::string("<") + node.kind() + ">" : node.getName();
}

// The key a node has in a look of the tree it stands in (numbered among namesakes).
std::string keyOf(const Node& node) {
    const Node* parent = node.getParent();
    if (!parent) return segmentOf(node);
    const std::string segment = segmentOf(node);
    int n = 0;
    for (const auto& child : parent->getChildren()) {
        if (child.get() == &node) break;
        if (segmentOf(*child) == segment) ++n;
    }
    return keyOf(*parent) + "/" + (n == 0 ? segment : fmt::format("{}~{}", segment, n));
}

bool shownUpTheChain(const Node* node) {
    for (; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

// What a node shows, beyond being there: its text, its picture, its state.
std::string showing(const Node& node) {
    std::string out = node.kind();
    const platform::Vec2 at = node.convertToWorldSpace({0, 0});
    out += fmt::format(" @{},{}", std::lround(at.x / kPositionGrid), std::lround(at.y / kPositionGrid));
    if (auto* t = dynamic_cast<const platform::ui::Text*>(&node)) out += " \"" + t->getString() + "\"";
    else if (auto* l = dynamic_cast<const platform::Label*>(&node)) out += " \"" + l->getString() + "\"";
    else if (auto* f = dynamic_cast<const platform::ui::TextField*>(&node)) out += " \"" + f->getString() + "\"";
    if (auto* b = dynamic_cast<const platform::ui::Button*>(&node))
        out += " " + b->getNormalFile() + " \"" + b->getTitleText() + "\"";
    else if (auto* i = dynamic_cast<const platform::ui::ImageView*>(&node)) out += " " + i->getRenderFile();
    else if (auto* s = dynamic_cast<const platform::Sprite*>(&node)) out += " " + s->getResourceName();
    if (auto* c = dynamic_cast<const platform::ui::CheckBox*>(&node)) out += c->isSelected() ? " ticked" : " unticked";
    if (auto* bar = dynamic_cast<const platform::ui::LoadingBar*>(&node))
        out += fmt::format(" {}%", std::lround(bar->getPercent()));
    if (const platform::Color3B c = node.getColor(); c.r != 255 || c.g != 255 || c.b != 255)
        out += fmt::format(" tinted {},{},{}", c.r, c.g, c.b);
    if (auto* w = dynamic_cast<const platform::ui::Widget*>(&node)) {
        if (!w->isEnabled()) out += " disabled";
        if (!w->isBright()) out += " dim";
    }
    return out;
}

void look(const Node& node, const std::string& key, ControlCheck::Look& out) {
    if (!node.isVisible() || node.getOpacity() == 0) return;
    out[key] = showing(node);
    std::map<std::string, int> namesakes;
    for (const auto& child : node.getChildren()) {
        const std::string segment = segmentOf(*child);
        const int n = namesakes[segment]++;
        look(*child, key + "/" + (n == 0 ? segment : fmt::format("{}~{}", segment, n)), out);
    }
}

// A control a finger could tap: a widget that takes touches, shown and on the screen,
// which answers taps of its own (a list scrolls under its cells, a field types, a backdrop
// only swallows).
bool isControl(const Node& node) {
    auto* widget = dynamic_cast<const platform::ui::Widget*>(&node);
    if (!widget || !widget->isTouchEnabled()) return false;
    if (dynamic_cast<const platform::ui::DragLayout*>(&node) || dynamic_cast<const platform::ui::TextField*>(&node))
        return false;
    const platform::Vec2 centre = platform::test::Harness::worldCentre(node);
    if (centre.x < 0 || centre.y < 0 || centre.x > kScreenWidth || centre.y > kScreenHeight) return false;
    if (!widget->wouldClaim(centre)) return false;
    if (dynamic_cast<const platform::ui::Layout*>(&node)) {
        const platform::Rect box = node.getBoundingBox();
        const platform::Vec2 low = node.getParent() ? node.getParent()->convertToWorldSpace(box.origin) : box.origin;
        const platform::Vec2 high = node.getParent()
            ? node.getParent()->convertToWorldSpace({box.getMaxX(), box.getMaxY()})
            : platform::Vec2(box.getMaxX(), box.getMaxY());
        if (std::abs((high.x - low.x) * (high.y - low.y)) >= kBackdropShare * kScreenWidth * kScreenHeight)
            return false;
    }
    return true;
}

// The path with its last part pointing the other way (left and right, next and previous).
std::string mirrorOf(const std::string& path) {
    const auto slash = path.rfind('/');
    std::string head = path.substr(0, slash + 1), last = path.substr(slash + 1);
    static const std::vector<std::pair<std::string, std::string>> pairs = {
        {"left", "right"}, {"Left", "Right"}, {"prev", "next"}, {"Prev", "Next"}};
    for (const auto& [a, b] : pairs) {
        if (auto at = last.find(a); at != std::string::npos) return head + last.replace(at, a.size(), b);
        if (auto at = last.find(b); at != std::string::npos) return head + last.replace(at, b.size(), a);
    }
    return path;
}

std::string parentOf(const std::string& key) {
    const auto slash = key.rfind('/');
    return slash == std::string::npos ? "" : key.substr(0, slash);
}

// Two controls that look like two of one kind: the same class and size.
bool alikeControls(const Node& a, const Node& b) {
    const platform::Size x = a.getContentSize(), y = b.getContentSize();
    return std::string(a.kind()) == b.kind() && std::abs(x.width - y.width) <= 2 && std::abs(x.height - y.height) <= 2;
}

// Two controls of one row or pair: the same parent, or parents of one parent.
bool isNeighbour(const std::string& a, const std::string& b) {
    return parentOf(a) == parentOf(b) || parentOf(parentOf(a)) == parentOf(parentOf(b));
}

size_t depthOf(const std::string& key) { return static_cast<size_t>(std::count(key.begin(), key.end(), '/')); }

std::string captionOf(const Node& node) {
    auto texts = platform::test::Harness::labelTexts(node);
    std::string caption;
    for (const auto& t : texts) caption += (caption.empty() ? "" : " ") + t;
    return caption.empty() ? "(no caption)" : "\"" + caption + "\"";
}

// A line of the judged controls' record, when PETCLIENT_CONTROL_DUMP names its file.
void dumpLine(const std::string& line) {
    if (const char* dump = std::getenv("PETCLIENT_CONTROL_DUMP"); dump && *dump)
        std::ofstream(dump, std::ios::app) << line << "\n";
}

std::string summary(const std::vector<std::string>& changed) {
    std::string out;
    for (size_t i = 0; i < changed.size() && i < 3; ++i) out += (i ? "; " : "") + changed[i];
    if (changed.size() > 3) out += fmt::format("; and {} more", changed.size() - 3);
    return out;
}

}  // namespace

ControlCheck::ControlCheck(const std::string& knownFile) {
    if (knownFile.empty()) return;
    for (const auto& [line, parts] : platform::test::readKnownList(knownFile)) {
        if (parts.size() < 3 || parts[0].empty() || parts[1].empty() || parts[2].empty()) {
            ADD_FAILURE() << knownFile << ": a known control needs a picture, a path and a reason: " << line;
            continue;
        }
        _known.push_back({parts[0], parts[1], parts[2]});
    }
}

bool ControlCheck::isKnown(const std::string& picture, const std::string& path) const {
    for (const Known& k : _known)
        if ((k.picture == "*" || k.picture == picture) &&
            (endsWith(path, k.pathEnd) || fnmatch(("*" + k.pathEnd).c_str(), path.c_str(), 0) == 0))
            return true;
    return false;
}

bool ControlCheck::closesByName(const platform::Node& node) {
    if (!dynamic_cast<const platform::ui::Widget*>(&node)) return false;
    std::string name = node.getName();
    std::transform(name.begin(), name.end(), name.begin(), ::tolower);
    if (name.find("close") != std::string::npos) return true;
    // A panel holds many texts and is named for what it holds; a control is named, marked
    // or captioned for what it does.
    if (dynamic_cast<const platform::ui::Layout*>(&node)) return false;
    for (const char* word : {"cancel", "btnback", "btn_back", "return"})
        if (name.find(word) != std::string::npos) return true;
    if (auto* button = dynamic_cast<const platform::ui::Button*>(&node);
        button && button->getNormalFile().find("close") != std::string::npos)
        return true;
    for (const auto& text : platform::test::Harness::labelTexts(node))
        if (text == "Close" || text == "Cancel" || text == "Back") return true;
    return false;
}

ControlCheck::Look ControlCheck::lookOf(const Node& root) {
    platform::Director::getInstance().flushLayouts();
    Look out;
    look(root, segmentOf(root), out);
    return out;
}

std::vector<std::string> ControlCheck::controlsOf(const NodePtr& root) {
    std::vector<std::string> paths;
    std::set<std::string> seen;
    if (!root) return paths;
    platform::Director::getInstance().flushLayouts();
    std::function<void(const NodePtr&)> walk = [&](const NodePtr& node) {
        if (!node->isVisible()) return;
        if (isControl(*node)) {
            const std::string path = platform::test::Player::describe(node.get());
            if (seen.insert(path).second) paths.push_back(path);
        }
        for (const auto& child : node->getChildren()) walk(child);
    };
    if (shownUpTheChain(root.get())) walk(root);
    return paths;
}

std::map<std::string, std::string> ControlCheck::controlLooks(const NodePtr& root) {
    std::map<std::string, std::string> out;
    for (const auto& path : controlsOf(root))
        if (NodePtr node = nodeAt(root, path)) {
            // The control and what it holds: a tab shows it is chosen by a mark inside it.
            std::string shown;
            for (const auto& [key, value] : lookOf(*node)) shown += key + "=" + value + "\n";
            out[path] = shown;
        }
    return out;
}

std::vector<NodePtr> ControlCheck::nodesAt(const NodePtr& root, const std::string& path) {
    std::vector<NodePtr> found;
    std::function<void(const NodePtr&)> walk = [&](const NodePtr& node) {
        if (!node->isVisible()) return;
        if (isControl(*node) && platform::test::Player::describe(node.get()) == path) {
            found.push_back(node);
            return;
        }
        for (const auto& child : node->getChildren()) walk(child);
    };
    if (root) walk(root);
    return found;
}

NodePtr ControlCheck::nodeAt(const NodePtr& root, const std::string& path) {
    auto found = nodesAt(root, path);
    return found.empty() ? nullptr : found.front();
}

std::vector<std::string> ControlCheck::changes(const Look& before, const Look& after,
                                               const std::set<std::string>& moving,
                                               const std::set<std::string>& movingBelow,
                                               const std::set<std::string>& placeFreeBelow) {
    auto under = [](const std::set<std::string>& tops, const std::string& key) {
        for (std::string up = key; !up.empty(); up = parentOf(up))
            if (tops.count(up)) return true;
        return false;
    };
    auto left = [&](const std::string& key) { return moving.count(key) || under(movingBelow, key); };
    // What a node shows without where it stands.
    auto unplaced = [](const std::string& shown) {
        const auto at = shown.find(" @");
        if (at == std::string::npos) return shown;
        const auto end = shown.find(' ', at + 2);
        return shown.substr(0, at) + (end == std::string::npos ? "" : shown.substr(end));
    };
    std::vector<std::string> out;
    for (const auto& [key, was] : before) {
        if (left(key)) continue;
        auto now = after.find(key);
        if (now == after.end()) out.push_back("went: " + key);
        else if (now->second != was && (!under(placeFreeBelow, key) || unplaced(now->second) != unplaced(was)))
            out.push_back(fmt::format("changed: {}: {} -> {}", key, was, now->second));
    }
    for (const auto& [key, is] : after)
        if (!before.count(key) && !left(key)) out.push_back(fmt::format("came: {} ({})", key, is));
    return out;
}

::testing::AssertionResult ControlCheck::check(const std::string& picture, const Hands& hands) {
    NodePtr screen = hands.screen();
    if (!screen) return ::testing::AssertionSuccess();
    std::vector<std::string> waiting;
    for (const auto& path : controlsOf(screen))
        if (!_judged.count(path) && !isKnown(picture, path)) waiting.push_back(path);
    if (waiting.empty()) return ::testing::AssertionSuccess();

    // What moves by itself: looks without a tap, after what was still going (a floating
    // message, a dialog popping in) has gone.
    std::set<std::string> moving, movingBelow;
    auto learn = [&](const Look& a, const Look& b) {
        for (const auto& [key, value] : a) {
            auto other = b.find(key);
            if (other == b.end()) {
                movingBelow.insert(depthOf(key) >= kShallowestMoving ? parentOf(key) : key);
            } else if (other->second != value) {
                moving.insert(key);
            }
        }
        for (const auto& [key, value] : b)
            if (!a.count(key)) movingBelow.insert(depthOf(key) >= kShallowestMoving ? parentOf(key) : key);
    };
    // A screen that never settles (an idle fight) is learnt once what passes has gone.
    Look still = lookOf(*screen);
    for (int round = 0; round < 2 * kPutBackRounds; ++round) {
        hands.wait(kSettleSeconds);
        Look again = lookOf(*screen);
        const bool settled = changes(still, again, {}, {}).empty();
        still = std::move(again);
        const bool passing = hands.passing && hands.passing();
        if (settled || (!passing && round + 1 >= kPutBackRounds)) break;
    }
    // Watched a while: a slow bob or a blink may not show between two looks.
    for (int round = 0; round < kLearnRounds; ++round) {
        hands.wait(kSettleSeconds);
        Look again = lookOf(*screen);
        learn(still, again);
        still = std::move(again);
    }

    std::vector<std::string> dead, stuck;
    std::map<std::string, std::string> undid;  // a control that put the screen back, and after what
    std::map<std::string, std::string> deadCaptions;
    // Controls tapped: one may keep a pressed size after the finger has gone, which moves
    // what it holds a point or two and is no answer.
    std::set<std::string> pressed;
    // A tap as the player's, remembered as an act when it asked the game for something.
    auto tapAs = [&](const NodePtr& node, const std::string& path) {
        pressed.insert(keyOf(*node));
        const size_t asked = hands.requests ? hands.requests() : 0;
        hands.tap(node);
        hands.wait(kSettleSeconds);
        if (hands.requests && hands.requests() > asked) _asking.insert(path);
    };
    for (const auto& path : waiting) {
        if (hands.screen() != screen) break;
        NodePtr node = nodeAt(screen, path);
        if (!node || !hands.reaches(node)) continue;  // covered or gone now: another visit judges it
        const std::string caption = captionOf(*node);
        const Look before = lookOf(*screen);
        const auto controlsBefore = controlLooks(screen);
        auto wayBack = hands.wayBack();
        // Of cells alike by path the first may be the one already chosen, which a tap keeps:
        // the next ones are tried.
        std::vector<std::string> changed;
        const auto alike = nodesAt(screen, path);
        for (size_t k = 0; k < alike.size() && k < kUndoTries && changed.empty(); ++k) {
            if (k > 0 && !hands.reaches(alike[k])) continue;
            tapAs(alike[k], path);
            if (hands.screen() != screen) changed.push_back("the scene changed");
            else changed = changes(before, lookOf(*screen), moving, movingBelow, pressed);
        }
        _judged[path] = changed.empty() ? "dead" : summary(changed);
        dumpLine(fmt::format("{} | {} {} | {}", picture, path, caption, _judged[path]));
        if (changed.empty()) {
            dead.push_back(path);
            deadCaptions[path] = caption;
            continue;
        }
        // Put the screen back: one step of the way back at a time, or time for what goes
        // by itself.
        auto isBack = [&] {
            return hands.screen() == screen && changes(before, lookOf(*screen), moving, movingBelow, pressed).empty();
        };
        bool back = false, undoing = false;
        for (int round = 0; round < 2 * kPutBackRounds && !back; ++round) {
            if (isBack()) {
                back = true;
                break;
            }
            undoing = wayBack();
            const bool passing = hands.passing && hands.passing();
            if (!undoing && !passing && round + 1 >= kPutBackRounds) break;
            hands.wait(kSettleSeconds);
        }
        // A choice the tap made (a tab, a tick, a folded row, an arrow's page) is put back as
        // a player does: by the arrow pointing the other way, the same control again, a
        // control whose own look the tap changed, or a neighbour like it.
        NodePtr tapped = nodeAt(screen, path);
        if (!back && !undoing && hands.screen() == screen && tapped) {
            std::vector<std::string> undoers;
            if (std::string mirrored = mirrorOf(path); mirrored != path) undoers.push_back(mirrored);
            undoers.push_back(path);
            size_t changedOnes = 0;
            for (const auto& [other, shown] : controlLooks(screen))
                if (other != path && !isKnown(picture, other) && controlsBefore.count(other) &&
                    controlsBefore.at(other) != shown && changedOnes++ < kUndoTries)
                    undoers.push_back(other);
            // A choice of a row or a pair is undone by its neighbour that was chosen: one of
            // the same kind and size (a tab of the same row), never one that closes, nor one
            // whose tap asked the game for something (an act).
            size_t neighbours = 0;
            for (const auto& [other, shown] : controlsBefore) {
                if (other == path || isKnown(picture, other) || !isNeighbour(path, other) || _asking.count(other) ||
                    std::find(undoers.begin(), undoers.end(), other) != undoers.end())
                    continue;
                NodePtr node = nodeAt(screen, other);
                if (node && alikeControls(*node, *tapped) && !closesByName(*node) && neighbours++ < kUndoTries)
                    undoers.push_back(other);
            }
            for (size_t i = 0; i < undoers.size() && !back; ++i) {
                NodePtr undoer = nodeAt(screen, undoers[i]);
                if (!undoer || !hands.reaches(undoer)) continue;
                tapAs(undoer, undoers[i]);
                for (int round = 0; round < kPutBackRounds && !isBack() && wayBack(); ++round)
                    hands.wait(kSettleSeconds);
                back = isBack();
                dumpLine(fmt::format("{} |   undo by {} {}", picture, undoers[i], back ? "put it back" : "did not"));
                // A control that put the screen back answered its tap (the tab chosen before,
                // whose own tap on this screen changes nothing).
                if (back && undoers[i] != path) undid[undoers[i]] = path;
            }
        }
        // A screen that stays as the tap left it, with nothing left to undo, is the screen
        // from now on (an act done); one left elsewhere ends the check of this screen.
        if (!back && (undoing || hands.screen() != screen)) {
            stuck.push_back(fmt::format("{} {}: {}", path, caption, _judged[path]));
            break;
        }
    }
    // What shows a choice already made answers once another choice is made.
    std::erase_if(dead, [&](const std::string& path) {
        auto by = undid.find(path);
        if (by == undid.end()) return false;
        _judged[path] = "put the screen back after " + by->second;
        return true;
    });
    if (dead.empty() && stuck.empty()) return ::testing::AssertionSuccess();
    auto failure = ::testing::AssertionFailure() << "screen " << picture << ":";
    for (const auto& d : dead) failure << "\n  a control does nothing: " << d << " " << deadCaptions[d];
    for (const auto& s : stuck) failure << "\n  the screen could not be put back after " << s;
    return failure;
}
