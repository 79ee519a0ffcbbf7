/*
 * Takes its widgets by name from the frame's root, fits them to the screen height and registers
 * the return button with the guide. A missing widget leaves its pointer null, and the setters then
 * do nothing.
 */
#include "app/common/BasePanelView.h"

#include "app/utility/lazy.h"
#include "launcher/LauncherConfig.h"
#include "managers/GuideManager.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"

namespace {
// The frame's widget of that name, logged when it is missing.
template <class W = platform::Node>
std::shared_ptr<W> framePart(const platform::NodePtr& root, const char* name) {
    return platform::ui::findPart<W>(root, name, "BasePanelView");
}
}  // namespace

std::shared_ptr<BasePanelView> BasePanelView::create(const platform::NodePtr& node,
                                                     const std::optional<std::string>& title) {
    // Building is kept out of the constructor because build calls shared_from_this, which needs a
    // shared_ptr to own the view already.
    auto view = std::make_shared<BasePanelView>();
    view->build(node, title);
    return view;
}

BasePanelView::BasePanelView() = default;
BasePanelView::~BasePanelView() = default;

void BasePanelView::build(const platform::NodePtr& node, const std::optional<std::string>& title) {
    _root = lazy::initCCSNodeWithJson(shared_from_this(), node, kLayout);
    if (!_root) {
        platform::Log::warning("BasePanelView: no frame to stand for");
        return;
    }
    _lblTitle = framePart<platform::ui::Text>(_root, "lblTitle");
    _btnReturn = framePart<platform::ui::Button>(_root, "btnReturn");
    // The outline is applied even without a title, so setTitle later only has to change the text;
    // until then the layout's own text stays.
    if (_lblTitle) {
        _lblTitle->enableOutline(platform::Color4B(0, 0, 0, 255), 1);
        if (title) _lblTitle->setString(*title);
    }

    // A taller screen: the frame reaches down by the extra height, its top stays.
    const float sub = static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT);
    // With 100 extra, the root grows by 100 and drops by 100. Its children drop with it, so the
    // top widgets are raised by 100 to stay where they were on screen.
    if (sub > 0) {
        const platform::Size size = _root->getContentSize();
        _root->setContentSize(platform::Size(size.width, size.height + sub));
        _root->setPositionY(_root->getPositionY() - sub);
        if (auto frame = framePart(_root, "imgListFrame")) {
            const platform::Size f = frame->getContentSize();
            frame->setContentSize(platform::Size(f.width, f.height + sub));
        }
        for (const char* name : {"imgTopMask", "btnReturn", "imgTitleFrame"})
            if (auto part = framePart(_root, name)) part->setPositionY(part->getPositionY() + sub);
    }
    if (g_guideManager && _btnReturn) g_guideManager->register_(kReturnTarget, _btnReturn);
}

void BasePanelView::setTitle(const std::string& text) {
    if (_lblTitle) _lblTitle->setString(text);
}

// An empty `fn` is detected at click time, and the virtual onBtnClose then lets a subclass decide
// what closing means.
void BasePanelView::setReturnListener(std::function<void()> fn) {
    if (!_btnReturn) return;
    lazy::scaleBtn(_btnReturn, 1.1f, 1);
    // Set once for the panel's life: it answers again when the panel comes back.
    _btnReturn->addClickEventListener(whileAliveForLife([this, fn = std::move(fn)](platform::ui::Widget*) {
        if (fn)
            fn();
        else
            onBtnClose();
    }));
}
