#pragma once
// The base of every screen, tab, dialog body and cell that is a plain node carrying a
// layout: `class MailView : public platform::ui::Screen<platform::Node>`. It holds the
// node's view scope (ScopedNode), loads the layout once and finds its widgets by name and
// type, so a screen never casts a found node or writes its own finder.
//
// How a screen is written (views/level/MissionCell is the model):
//
//     class MissionCell : public platform::ui::Screen<platform::Node> {
//     public:
//         static constexpr const char* kLayout = "ccs/mission/MissionCell.json";
//         MissionCell(const Chapter& chapter, Mode mode);   // keeps what init needs
//     private:
//         void init() override;                             // the widgets, from the layout
//     };
//     auto cell = platform::ui::create<MissionCell>(chapter, mode);
//
// - `create<T>(...)` makes the node from the arguments, loads `T::kLayout` into it (the
//   node takes the layout's size, unless the screen says `kSizeToLayout = false`: a node
//   placed by its centre or sized by its parent) and runs its `init()`. A screen that
//   chooses its layout at run time calls `loadLayout(path)` from its init instead.
// - `part<W>("name")` is the widget of that name and type below the layout's root; a name
//   the layout lacks, or a widget of another type, is a log line naming the screen and the
//   name, and the answer is null. `optionalPart<W>` is for a widget only some of the
//   layouts a screen binds have: it says nothing when the widget is not there.
// - `setText`, `show` and `onClick` set the text of a text widget (a label, a text field,
//   a button's title), its visibility and what a tap on it does. The tap's callback is
//   guarded like `whileAlive`: it does nothing once the screen has left the stage.
// - A full-screen view the player may leave for a battle or another screen says where
//   to come back to: it overrides `wayBackRecord()`, and the record goes to the way-back
//   keeper installed by the game (`setWayBackKeeper`) when the view leaves the stage,
//   unless it left by its own return button (`leaveByReturn()` before it goes).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/core/Json.h"
#include "platform/scene/Node.h"
#include "platform/ui/ScopedNode.h"
#include "platform/ui/Widget.h"

namespace platform::ui {

// The finder every layout-bound view shares: the first node of that name below `root`
// (not the root itself), as a W. `owner` names the asker in the log line written when
// the name is missing or the widget is not a W (unless `quiet`).
NodePtr findPartNode(const NodePtr& root, std::string_view name, std::string_view owner, bool quiet);
void reportWrongPart(std::string_view owner, std::string_view name, const char* wanted, const char* found);
void reportSecondLayout(std::string_view owner, std::string_view path);

template <class W>
std::shared_ptr<W> findPart(const NodePtr& root, std::string_view name, std::string_view owner, bool quiet = false) {
    auto node = findPartNode(root, name, owner, quiet);
    if (!node) return nullptr;
    if constexpr (std::is_same_v<W, Node>) {
        return node;
    } else {
        auto typed = std::dynamic_pointer_cast<W>(node);
        if (!typed && !quiet) reportWrongPart(owner, name, typeid(W).name(), node->kind());
        return typed;
    }
}

// Sets the text of a label, a text field or a button's title; false (nothing set) for any
// other node.
bool setNodeText(Node& node, const std::string& text);

// What the game keeps of the way back, given the record of a full-screen view it left.
using WayBackKeeper = std::function<void(const Json& record)>;
void setWayBackKeeper(WayBackKeeper keeper);
void keepWayBack(const Json& record);

// Loads a layout into `host`: the layout's root becomes the host's child (and, with
// `sizeToLayout`, the host takes its size). Null, with a log line, when it is refused.
NodePtr loadLayoutInto(Node& host, const std::string& path, bool sizeToLayout);

template <class Base = Node>
class Screen : public ScopedNode<Base> {
public:
    using ScopedNode<Base>::ScopedNode;
    using ScreenType = Screen<Base>;

    // Sets up the widgets once the layout is loaded; run once by create.
    virtual void init() {}

    // The loaded layout's root; null before a layout is loaded or when it was refused.
    const NodePtr& root() const { return _root; }
    bool hasLayout() const { return _root != nullptr; }

    template <class W = Node>
    std::shared_ptr<W> part(std::string_view name) const {
        return findPart<W>(_root, name, this->kind());
    }
    template <class W = Node>
    std::shared_ptr<W> optionalPart(std::string_view name) const {
        return findPart<W>(_root, name, this->kind(), true);
    }
    // False when the widget is missing (logged) or shows no text.
    bool setText(std::string_view name, const std::string& text) const {
        auto node = part(name);
        return node && setNodeText(*node, text);
    }
    bool show(std::string_view name, bool visible = true) const {
        auto node = part(name);
        if (node) node->setVisible(visible);
        return node != nullptr;
    }
    // A tap on the widget calls `fn` (with the widget, or with nothing) while the screen is
    // on the stage. False when the widget is missing (logged) or is no widget.
    template <class F>
    bool onClick(std::string_view name, F fn) {
        auto widget = part<Widget>(name);
        if (!widget) return false;
        widget->setTouchEnabled(true);
        if constexpr (std::is_invocable_v<F&, Widget*>)
            widget->addClickEventListener(this->whileAlive(std::move(fn)));
        else
            widget->addClickEventListener(this->whileAlive([fn = std::move(fn)](Widget*) mutable { fn(); }));
        return true;
    }

    // The record of where to come back to when the view leaves the stage other than by its
    // return button; null (the default) records nothing.
    virtual Json wayBackRecord() const { return Json(); }
    // The view is leaving by its return button: nothing is recorded when it goes.
    void leaveByReturn() { _leavingByReturn = true; }
    bool isLeavingByReturn() const { return _leavingByReturn; }

    void onEnter() override {
        ScopedNode<Base>::onEnter();
        _leavingByReturn = false;
    }
    void onExit() override {
        if (!_leavingByReturn) {
            Json record = wayBackRecord();
            if (!record.is_null()) keepWayBack(record);
        }
        ScopedNode<Base>::onExit();
    }

    // Loads `path` as the screen's layout (once: a second call is refused and logged).
    // With `sizeToLayout` the node takes the layout's size.
    bool loadLayout(const std::string& path, bool sizeToLayout = true) {
        if (_root) {
            reportSecondLayout(this->kind(), path);
            return false;
        }
        _root = loadLayoutInto(*this, path, sizeToLayout);
        return _root != nullptr;
    }

protected:
    // Adopts a layout root loaded elsewhere (a dialog that places its content itself).
    void adoptLayout(NodePtr root) { _root = std::move(root); }

private:
    NodePtr _root;
    bool _leavingByReturn = false;
};

// Whether `create` gives the node its layout's size: yes, unless T says
// `static constexpr bool kSizeToLayout = false;`.
template <class T>
constexpr bool sizesToLayout() {
    if constexpr (requires { T::kSizeToLayout; }) return T::kSizeToLayout;
    else return true;
}

// A new T made from its constructor's arguments, its `T::kLayout` loaded when it names
// one, then its init run: `platform::ui::create<MailView>()`,
// `platform::ui::create<MissionCell>(chapter, mode)`. A layout that is refused leaves
// the screen without a root (logged); its init still runs and finds no parts.
template <class T, class... C>
std::shared_ptr<T> create(C&&... ctorArgs) {
    auto view = std::make_shared<T>(std::forward<C>(ctorArgs)...);
    if constexpr (requires { T::kLayout; }) view->loadLayout(T::kLayout, sizesToLayout<T>());
    // Through the base, so that an init the screen keeps private still runs.
    static_cast<typename T::ScreenType&>(*view).init();
    return view;
}

}  // namespace platform::ui
