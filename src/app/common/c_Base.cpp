/*
 * Finds a view class by folder and name, makes an object of it and hangs it on a node as its
 * component, then runs the popup, mask and press feedback steps of such views. The ways of making
 * a view all pass through bind, which leaves init to its caller; runInit makes sure it happens
 * once per object. Registration therefore has to come before the first view is made. The class
 * registry, the last folder and the mask count are shared by the whole process, while nodes are
 * held weakly, so a view never keeps its own node alive.
 */
#include "app/common/c_Base.h"

#include "app/layer/l_ObtainWay.h"

#include <map>

#include "app/battlelook/SoldierCardLook.h"
#include "app/common/LoadingView.h"
#include "app/common/ToolkitViews.h"
#include "app/components/RichLabel.h"
#include "app/layer/l_ObtainWay.h"
#include "app/network/Http.h"
#include "app/tips/TipOpeners.h"
#include "app/utility/lazy.h"
#include "config/GlobalConstants.h"
#include "managers/GAudioManager.h"
#include "managers/SceneManager.h"
#include "platform/core/Log.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionInstant.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Director.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Scheduler.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ListView.h"

namespace {

// Built on first use, so a class registered during static initialisation finds the map ready,
// whatever the order of the source files.
std::map<std::string, c_Base::Factory>& registry() {
    static std::map<std::string, c_Base::Factory> classes;
    return classes;
}

std::string classKey(const std::string& folder, const std::string& name) { return folder + "/" + name; }

std::string& lastFolder() {
    static std::string folder;
    return folder;
}

// Masks made minus masks removed. The newest mask carries the tag kMaskTagBase + count - 1: the
// first gets 108888, after which the count is 1.
int& maskCount() {
    static int count = 0;
    return count;
}

platform::Size screenSize() { return platform::Director::getInstance().getVisibleSize(); }

// Multiplies the present scale instead of setting one, so a picture the layout has already scaled
// or mirrored keeps its proportions, and the inverse factor brings it back.
void scaleBy(platform::Node& node, float factor) {
    node.setScale(node.getScaleX() * factor, node.getScaleY() * factor);
}

}  // namespace


c_Base::c_Base() = default;
c_Base::~c_Base() = default;

// ---- classes ----

void c_Base::registerClass(const std::string& name, Factory factory) {
    registerClass(getFolder(name), name, std::move(factory));
}

// Registering the same folder and name again replaces the earlier factory; views already made are
// not touched.
void c_Base::registerClass(const std::string& folder, const std::string& name, Factory factory) {
    registry()[classKey(folder, name)] = std::move(factory);
}

bool c_Base::hasClass(const std::string& folder, const std::string& name) {
    return registry().count(classKey(folder, name)) > 0;
}

void c_Base::install() {
    registerToolkitViews();
    SoldierCardLook::install();
    installTipOpeners();
    l_ObtainWay::installReopenRoad();
    Http::setMaskFactory([] { return LoadingView::create(); });
    SceneManager::setViewRoad({
        [](const std::string& name) -> platform::NodePtr {
            // A failed create gives null, which of() accepts, so null is passed on without an
            // init.
            auto view = create(name);
            // create runs init for the common kind only; the road runs it for the others,
            // and never twice.
            if (auto* bound = of(view.get())) bound->runInit();
            return view;
        },
        [](platform::Node& view, std::optional<bool> showArg) {
            if (auto* bound = of(&view)) bound->show(showArg.value_or(true));
        },
    });
    // lazy stands below the toolkit: its layout-node helper and its banners reach the
    // binder and the rich label through these.
    lazy::setNodeBinder(&c_Base::createNodeFromNode_ccs);
    lazy::setRichTextMaker([](const std::string& text, platform::Size area) -> platform::NodePtr {
        RichLabel::Params params;
        params.text = text;
        params.dimensions = area;
        auto label = RichLabel::create(params);
        // The banner places a rich text by its origin, the top-left corner of the text,
        // and reads the laid-out size from the content size.
        label->setContentSize(label->getLabelSize());
        label->setIgnoreAnchorPointForPosition(true);
        return label;
    });
}

std::string c_Base::getFolder(const std::string& name) {
    // An empty name counts as a scene name.
    const char first = name.empty() ? '\0' : name[0];
    lastFolder() = first == 'c' ? "common" : first == 'l' ? "layer" : "scene";
    return lastFolder();
}

// Refers to the one shared string, so the next getFolder, also one made inside layoutPath or a
// bind, changes what the caller sees; copy it to keep it.
const std::string& c_Base::ccsFolder() { return lastFolder(); }

std::string c_Base::layoutPath(const std::string& name) {
    std::string path = name;
    for (char& c : path)
        if (c == '.') c = '/';
    return "ccs/" + getFolder(name) + "/" + path + ".json";
}

std::shared_ptr<c_Base> c_Base::bind(const platform::NodePtr& target, const std::string& folder,
                                     const std::string& name) {
    if (!target) return nullptr;
    auto it = registry().find(classKey(folder, name));
    if (it == registry().end()) {
        platform::Log::error("c_Base: no view class {} in {}", name, folder);
        return nullptr;
    }
    // Each bind makes a fresh object whose init has not run, even on a node that was bound before.
    auto view = it->second();
    if (!view) return nullptr;
    view->_className = name;
    view->_self = target;
    view->_scope.attach(target);
    // Searches start at the node itself until loadLayout points _node at the loaded root.
    view->_node = target;
    target->setComponent(view);
    return view;
}

bool c_Base::loadLayout(const std::string& name) {
    const std::string path = layoutPath(name);
    platform::Log::info("load_ccs:{}", path);
    auto root = platform::ui::LayoutReader::load(path);
    auto view = self();
    if (!root || !view) return false;
    // The holder has to own the root before this function returns, since _node is weak and would
    // be empty once the local pointer goes.
    view->addChild(root);
    _node = root;
    return true;
}

// ---- making views ----

std::shared_ptr<platform::Node> c_Base::create(const std::string& name) {
    const char first = name.empty() ? '\0' : name[0];
    platform::NodePtr view;
    std::string folder;
    if (first == 's') {
        view = platform::Scene::create(name);
        folder = "scene";
    } else if (first == 'l') {
        auto layer = platform::ui::Layout::create();
        layer->setTouchEnabled(true);
        layer->setSwallowTouches(true);
        view = layer;
        folder = "layer";
    } else {
        view = platform::Node::create();
        folder = "common";
    }
    auto bound = bind(view, folder, name);
    if (!bound || !bound->loadLayout(name)) return nullptr;
    if (first == 'l') {
        // The holder's anchor point, not always its middle, lands on the screen centre: with a
        // visible area of 640 by 960 from (0, 0) it stands at (320, 480).
        auto root = bound->node();
        view->setContentSize(root->getContentSize());
        view->setAnchorPoint(root->getAnchorPoint());
        const platform::Size screen = screenSize();
        const platform::Vec2 origin = platform::Director::getInstance().getVisibleOrigin();
        view->setPosition(origin.x + screen.width / 2, origin.y + screen.height / 2);
    } else if (first != 's') {
        // Scenes and layers come back without init, so whoever calls create directly for an "s" or
        // "l" name has to call runInit.
        bound->runInit();
    }
    return view;
}

void c_Base::centreOnScreen() {
    auto view = self();
    if (!view) return;
    const platform::Size screen = platform::Director::getInstance().getVisibleSize();
    const platform::Vec2 centre(screen.width / 2, screen.height / 2);
    auto parent = view->getParent();
    view->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    // The centre is a world point and positions are relative to the parent, so it is converted
    // first; call this again if the view moves to another parent.
    view->setPosition(parent ? parent->convertToNodeSpace(centre) : centre);
}

platform::ui::WidgetPtr c_Base::createNode_ccs(const std::string& name) {
    const std::string path = layoutPath(name);
    auto root = platform::ui::LayoutReader::load(path);
    if (!root) return nullptr;
    // Here the loaded root carries the view itself, with no holder around it, so self() and node()
    // are the same node.
    auto bound = bind(root, getFolder(name), name);
    if (!bound) return nullptr;
    bound->runInit();
    return root;
}

platform::NodePtr c_Base::createNodeFromNode_ccs(const platform::NodePtr& node, const std::string& name) {
    auto bound = bind(node, getFolder(name), name);
    if (!bound) return nullptr;
    bound->runInit();
    return node;
}

c_Base::Cell c_Base::createCell_css(const std::string& name, platform::ui::ListView& list,
                                    std::optional<Margin> margin, std::optional<platform::Size> size) {
    auto widget = createNode_ccs(name);
    if (!widget) return {};
    auto item = platform::ui::Layout::create();
    const platform::Size cell = size.value_or(widget->getContentSize());
    // No margin means zero on each side, while a default-made Margin means 10.
    const Margin m = margin.value_or(Margin{0, 0, 0, 0});
    item->setContentSize(platform::Size(cell.width + m.left + m.right, cell.height + m.top + m.bottom));
    const platform::Vec2 anchor = widget->getAnchorPointInPoints();
    // The anchor offset is scaled so that the drawn lower-left corner sits at the margin. A 100 by
    // 50 widget at scale 1, anchored in its middle, with margins of 10, gets a 120 by 70 item and
    // stands at (60, 35).
    widget->setPosition(m.left + anchor.x * widget->getScaleX(), m.bottom + anchor.y * widget->getScaleY());
    item->addChild(widget);
    widget->setSwallowTouches(false);
    list.pushBackCustomItem(item);
    return {widget, item};
}

c_Base* c_Base::setBaseClass(const platform::NodePtr& target, const std::string& folder, const std::string& name) {
    return bind(target, folder, name).get();
}

c_Base* c_Base::of(const platform::Node* node) {
    // A component that is not a c_Base gives null too.
    return node ? dynamic_cast<c_Base*>(node->getComponent()) : nullptr;
}

std::string c_Base::classNameOf(const platform::Node& node) {
    if (const platform::NodeComponent* component = node.getComponent()) return component->getClassName();
    return node.kind();
}

// ---- the view ----

c_Base* c_Base::pNode() const {
    auto owner = _owner.lock();
    // Looks up what the owner's node carries now, so it is null when that node has gone.
    return of(owner.get());
}

void c_Base::runInit() {
    if (_initRun) return;
    // Set before the call, so an init that leads back to runInit does not start again.
    _initRun = true;
    init();
}

platform::NodePtr c_Base::getUI(const std::string& childName) const {
    auto root = node();
    // The view's own node counts; below it, the finder every layout-bound view shares.
    if (root && root->getName() == childName) return root;
    return platform::ui::findPart<platform::Node>(root, childName, getClassName());
}

c_Base* c_Base::getUI(const std::string& childName, const std::string& widgetName) {
    auto child = getUI(childName);
    // Calling this twice for one child replaces its view, so a pointer from the earlier call must
    // not be used any more. A missing child arrives as null, which bind turns into null.
    auto bound = bind(child, getFolder(widgetName), widgetName);
    if (!bound) return nullptr;
    bound->_owner = _self;
    return bound.get();
}

void c_Base::show(bool animate) {
    auto view = self();
    if (!view) return;
    // The mask starts beside the view, so the pop-in does not scale it, and becomes its child at
    // the end. A view without a parent gets no mask but still opens.
    std::weak_ptr<platform::Node> mask = createMask();
    _showAnimation = animate;
    // The action belongs to the view, so holding the view strongly in its callback would make the
    // two keep each other alive.
    std::weak_ptr<platform::Node> weakView = view;
    auto takeMaskIn = [mask, weakView] {
        auto m = mask.lock();
        auto v = weakView.lock();
        if (m && v) m->reparent(v, -1);
    };
    if (animate) {
        view->setScale(0.1f);
        auto open = platform::Sequence::create({platform::ScaleTo::create(0.2f, 1.1f),
                                                platform::ScaleTo::create(0.05f, 1.0f),
                                                platform::CallFunc::create(takeMaskIn)});
        open->setTag(kShowActionTag);
        view->runAction(open);
    } else {
        takeMaskIn();
    }
    if (g_audioManager) g_audioManager->playViewOpenEffect();
}

void c_Base::hide() {
    auto view = self();
    if (!view) return;
    // Played before the animation, so the sound comes with the tap and not after the shrink.
    if (g_audioManager) g_audioManager->playViewCloseEffect();
    // Closing before the pop-in ended: the mask is still beside the view and stays there.
    view->stopActionByTag(kShowActionTag);
    if (auto parent = view->getParentPtr()) {
        // Only the newest mask's tag is looked up, so popups have to close in the reverse order of
        // opening. Taking the mask out first keeps it from shrinking with the view.
        if (auto mask = view->getChildByTag(kMaskTagBase + maskCount() - 1)) mask->reparent(parent, -1);
    }
    std::weak_ptr<platform::Node> weakView = view;
    auto close = [weakView] {
        auto v = weakView.lock();
        if (!v) return;
        // removeMask finds the mask through the view's parent, so it has to run before the view is
        // removed.
        if (auto* bound = of(v.get())) bound->removeMask();
        v->removeFromParent();
    };
    if (_showAnimation) {
        view->runAction(platform::Sequence::create({platform::ScaleTo::create(0.1f, 0.1f),
                                                    platform::CallFunc::create(close)}));
    } else {
        close();
    }
}

platform::NodePtr c_Base::createMask() {
    auto view = self();
    auto parent = view ? view->getParentPtr() : nullptr;
    if (!parent) return nullptr;
    const platform::Size screen = screenSize();
    auto mask = platform::LayerColor::create(platform::Color4B(0, 0, 0, GLOBAL_MASK_OPACITY), screen.width * 200,
                                             screen.height * 200);
    // The mask reaches 100 screens to each side of the parent's origin, so it covers the screen
    // even when the parent is moved or scaled down. At a width of 640 it spans -64000 to 64000.
    mask->setPosition(-screen.width * 100, -screen.height * 100);
    // The tag is taken before the count goes up; the lookups in hide and removeMask subtract 1 for
    // that reason.
    const int tag = kMaskTagBase + maskCount();
    ++maskCount();
    parent->addChild(mask, -1, tag);
    return mask;
}

void c_Base::removeMask() {
    auto view = self();
    auto parent = view ? view->getParentPtr() : nullptr;
    if (!parent) return;
    // The count drops only when a mask was really removed, so closing a view that never had one
    // while none is open leaves it at 0.
    if (auto mask = parent->getChildByTag(kMaskTagBase + maskCount() - 1)) {
        parent->removeChild(mask);
        --maskCount();
    }
}

int c_Base::openMaskCount() { return maskCount(); }

// _movedOut tells whether the growth has already been undone, so each growth is matched by one
// shrink. A press takes a picture of scale 1 to 1.1, sliding off to 1, sliding back to 1.1 and the
// release to 1. The view has one such flag, so it can follow one press at a time.
bool c_Base::isImgButtonClicked(platform::Node& sprite, platform::ui::Widget::TouchEventType event,
                                platform::Vec2 worldPoint) {
    using Type = platform::ui::Widget::TouchEventType;
    constexpr float kPressScale = 1.1f;
    switch (event) {
        case Type::BEGAN:
            _movedOut = false;
            scaleBy(sprite, kPressScale);
            return true;
        case Type::MOVED: {
            const platform::Rect content(platform::Vec2(0, 0), sprite.getContentSize());
            // The point is tested in the picture's own space, so the area that counts follows its
            // position and its present scale.
            const bool inside = content.containsPoint(sprite.convertToNodeSpace(worldPoint));
            if (!inside && !_movedOut) {
                scaleBy(sprite, 1 / kPressScale);
                _movedOut = true;
            } else if (inside && _movedOut) {
                scaleBy(sprite, kPressScale);
                _movedOut = false;
            }
            return false;
        }
        case Type::CANCELED:
            // A finger that had already left needs nothing undone; shrinking again would leave the
            // picture too small.
            if (!_movedOut) scaleBy(sprite, 1 / kPressScale);
            return false;
        case Type::ENDED:
            // A release outside is no click, and the scale was restored when the finger left.
            if (_movedOut) return false;
            scaleBy(sprite, 1 / kPressScale);
            if (g_audioManager) g_audioManager->dispatchClickSoundEvent(&sprite);
            return true;
    }
    return false;
}

// ---- lifetimes ----

void c_Base::onNodeExit(platform::Node&) { _scope.drop(); }
