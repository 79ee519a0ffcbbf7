#pragma once
// The binder of layout-bound views. Nearly every screen, layer, popup, cell and common
// widget is a node tree loaded from a layout file under "ccs/" with a view class bound to
// it. A layout name says where both live: its first letter picks the folder ("c" common,
// "l" layer, anything else scene) and its dots are sub-folders, so "c_Border.Big" reads
// "ccs/common/c_Border/Big.json" and binds the class registered as "c_Border.Big".
//
// How a class is bound: a view class derives from c_Base and is registered by its layout
// name (ccsClass). Binding makes an object of it and attaches it to an existing node as
// that node's component. The node can be anything the layout made (a panel, a button, a
// nested layout, a new holder), so the view cannot be a subclass of it; as a component it
// is owned by the node and dies with it, and it reaches the node back weakly. The view's
// own operations override c_Base's (a view may replace init, show or hide), and the class
// name it reports is its layout name, which other rules compare.
//
// Lifetimes: a view owns the work it starts. What it keeps (keep), the delays it makes
// (delayCall) and the callbacks it hands out (whileAlive) end when it leaves the stage,
// so a reply, a delay or a bus event that arrives after the view closed does nothing.
// lazy::delayCall and other global calls outlive the view; they are for callers that
// mean it.
//
// Popups: show puts a dark mask under the view (tagged kMaskTagBase plus the count of
// open masks, one count for the whole process) and pops the view in; hide shrinks it and
// takes the mask away.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/core/Geometry.h"
#include "platform/scene/NodeComponent.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ViewScope.h"
#include "platform/ui/Widget.h"

namespace platform {
class HttpRequest;
class Node;
namespace ui {
class ListView;
}
}  // namespace platform

class c_Base : public platform::NodeComponent {
public:
    static constexpr int kMaskTagBase = 108888;
    static constexpr float kDefaultCellMargin = 10;
    // The action tag of the opening pop-in, stopped when the view closes before it ends.
    static constexpr int kShowActionTag = 108887;

    using Factory = std::function<std::shared_ptr<c_Base>()>;

    c_Base();
    ~c_Base() override;
    c_Base(const c_Base&) = delete;
    c_Base& operator=(const c_Base&) = delete;

    // ---- classes by layout name ----
    // Registers the class of a layout name in the folder of its source ("common",
    // "layer" or "scene"); by default the folder the name's first letter gives.
    static void registerClass(const std::string& name, Factory factory);
    static void registerClass(const std::string& folder, const std::string& name, Factory factory);
    template <class T>
    static void ccsClass(const std::string& name) {
        registerClass(name, [] { return std::make_shared<T>(); });
    }
    static bool hasClass(const std::string& folder, const std::string& name);
    // The toolkit's own classes, and the scene manager's road to create(); run once at
    // start (and by tests), again harmlessly.
    static void install();

    // "common" for a name beginning with "c", "layer" for "l", "scene" for any other;
    // also kept in ccsFolder().
    static std::string getFolder(const std::string& name);
    static const std::string& ccsFolder();
    // "ccs/<folder>/<name with dots as slashes>.json".
    static std::string layoutPath(const std::string& name);

    // ---- making views ----
    // The road of showCCSView: by the first letter, "s" a new scene, "l" a new holder
    // that swallows touches, sized, anchored and centred like its layout, any other a new
    // plain holder; the layout is loaded into it and becomes its node(). Only the last
    // kind runs init here. Null (logged) when the layout or the class is missing.
    static std::shared_ptr<platform::Node> create(const std::string& name);
    // The loaded root of the layout, bound to its class, init run; not added anywhere.
    static platform::ui::WidgetPtr createNode_ccs(const std::string& name);
    // Binds an existing node (a nested layout) to the class of the name and runs init.
    static platform::NodePtr createNodeFromNode_ccs(const platform::NodePtr& node, const std::string& name);
    // One list cell: the widget of the layout in a new item of the list. The item takes
    // `size` (else the widget's size); with a margin the item grows by it on each side
    // and the widget sits inside it. Cells pass drags on so the list scrolls.
    struct Margin {
        float left = kDefaultCellMargin, right = kDefaultCellMargin;
        float top = kDefaultCellMargin, bottom = kDefaultCellMargin;
    };
    struct Cell {
        platform::ui::WidgetPtr widget;
        platform::ui::WidgetPtr item;
    };
    static Cell createCell_css(const std::string& name, platform::ui::ListView& list,
                               std::optional<Margin> margin = std::nullopt,
                               std::optional<platform::Size> size = std::nullopt);
    // Attaches a new object of the class at that folder and name to the node, replacing
    // what it carried; the node becomes the view's own node(). Null when no such class.
    static c_Base* setBaseClass(const platform::NodePtr& target, const std::string& folder, const std::string& name);

    // The view bound to a node, or null; of a given class, or null.
    static c_Base* of(const platform::Node* node);
    template <class T>
    static T* viewOf(const platform::Node* node) {
        return dynamic_cast<T*>(of(node));
    }
    // The class name of a node as the game's rules compare it: its bound view's layout
    // name, else the node's own kind.
    static std::string classNameOf(const platform::Node& node);

    // ---- the view ----
    const std::string& getClassName() const override { return _className; }
    // The node the view is attached to; null once it has gone.
    std::shared_ptr<platform::Node> self() const { return _self.lock(); }
    // The root searched by getUI: the loaded layout for a view made by create, else the
    // view's own node.
    std::shared_ptr<platform::Node> node() const { return _node.lock(); }
    // The view whose getUI bound this one, or null.
    c_Base* pNode() const;

    // Sets up the view's widgets; runs once, after binding.
    virtual void init() {}
    // Runs init unless it has run.
    void runInit();
    bool hasRunInit() const { return _initRun; }

    // The first node of that name below node() (node() itself counts); null when none.
    platform::NodePtr getUI(const std::string& childName) const;
    // The same child, bound to the class of `widgetName` with this view as its owner.
    // Its init does not run: the caller sets it up. Null when the child or class is missing.
    c_Base* getUI(const std::string& childName, const std::string& widgetName);
    template <class T>
    T* getUIAs(const std::string& childName, const std::string& widgetName) {
        return dynamic_cast<T*>(getUI(childName, widgetName));
    }
    // The child of that name (the view's own node counts) as a W; null, with a log line
    // naming the view, when it is missing or of another type.
    template <class W = platform::Node>
    std::shared_ptr<W> part(const std::string& childName) const {
        auto found = getUI(childName);
        if (!found) return nullptr;
        auto typed = std::dynamic_pointer_cast<W>(found);
        if (!typed) platform::ui::reportWrongPart(getClassName(), childName, typeid(W).name(), found->kind());
        return typed;
    }

    // Opens the view as a popup over a dark mask; animated, it pops in from 0.1 to 1.1
    // in 0.2 s and settles at 1 in 0.05 s. Plays the common open sound.
    virtual void show(bool animate = true);
    // Closes it: the mask goes back beside the view, the view shrinks to 0.1 in 0.1 s
    // when it was shown animated, then the mask and the view are removed. The close
    // sound plays at once.
    virtual void hide();
    bool wasShownAnimated() const { return _showAnimation; }
    // The mask steps of show and hide.
    platform::NodePtr createMask();
    void removeMask();
    // Stands the view by its middle at the screen's centre, whatever anchor it was opened
    // with (a layer opened on the tips layer comes anchored by its corner).
    void centreOnScreen();
    // Masks made and not yet removed, for the whole process.
    static int openMaskCount();

    // Press feedback for a picture used as a button, from its touch handler: it grows
    // by 1.1 while the finger is on it; true at the start of a touch (claim it) and for a
    // release on the picture (the click, which raises the click sound).
    bool isImgButtonClicked(platform::Node& sprite, platform::ui::Widget::TouchEventType event,
                            platform::Vec2 worldPoint);

    // ---- lifetimes ----
    void keep(platform::Registration registration) { _scope.keep(std::move(registration)); }
    void keep(const std::shared_ptr<platform::HttpRequest>& request) { _scope.keep(request); }
    template <class F>
    auto whileAlive(F fn) const {
        return _scope.whileAlive(std::move(fn));
    }
    // `fn` once after `seconds` (the next frame for 0), unless the view leaves first.
    void delayCall(float seconds, std::function<void()> fn) { _scope.delayCall(seconds, std::move(fn)); }
    const platform::ViewScope& scope() const { return _scope; }

    void onNodeExit(platform::Node& node) override;

private:
    static std::shared_ptr<c_Base> bind(const platform::NodePtr& target, const std::string& folder,
                                        const std::string& name);
    bool loadLayout(const std::string& name);

    std::string _className;
    std::weak_ptr<platform::Node> _self;
    std::weak_ptr<platform::Node> _node;
    std::weak_ptr<platform::Node> _owner;
    bool _initRun = false;
    bool _showAnimation = false;
    bool _movedOut = false;  // the finger left the picture of isImgButtonClicked
    platform::ViewScope _scope;
};
