#pragma once
// The base of the game's popup dialogs ("tips"): a node that lays a dark mask over the
// whole screen, which takes every touch that reaches it, and pops its content root
// (`_node`, set by the subclass after it loads its layout) in with a short scale. A tip
// is constructed, added to the tips layer and shown; it closes with hide and is gone.
// The content root is the tip's layout for the screen base: `part<W>`, `setText`, `show`
// and `onClick` find their widgets in it.
//
// The class name the game compares (the tip guard) is the node's kind: each dialog
// reports its own. Like a layout-bound view, a tip owns the work it starts: what it
// keeps, its delays and the callbacks it hands out end when it leaves the stage.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Geometry.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Widget.h"

namespace platform {
class Scale9Sprite;
}

class TipBase : public platform::ui::Screen<platform::Node> {
public:
    using TouchType = platform::ui::Widget::TouchEventType;
    static constexpr const char* kMaskImage = "pic/mask.png";

    TipBase();
    ~TipBase() override;
    const char* kind() const override { return "TipBase"; }

    // The mask's touch handler: claims the touch at its start and does nothing else, so
    // a tap beside the content closes nothing and reaches nothing below.
    virtual bool onTouch_(TouchType type);
    void setBGColor(const platform::Color3B& color, std::optional<uint8_t> opacity = std::nullopt);
    // Plays the open sound; with a content root, pops it in (0.1 to 1.1 in 0.2 s, to 1 in
    // 0.05 s) and then calls showOver, or calls showOver at once without animation.
    virtual void show();
    using ScreenType::setText;
    using ScreenType::show;
    // The opening has finished; subclasses start their content here.
    virtual void showOver() {}
    // Plays the close sound; with a content root, shrinks it to 0.1 in 0.1 s and then
    // removes the tip, or removes it at once without animation.
    virtual void hide();

    const std::shared_ptr<platform::Scale9Sprite>& touchNode() const { return _touchNode; }
    const std::shared_ptr<platform::Node>& contentNode() const { return _node; }
    bool isAnimated() const { return _bAni; }

    // Lifetimes: keep, whileAlive and delayCall are the tip's scope's (Screen). A
    // callback handed out while the tip is built (its buttons wired in its constructor)
    // answers once the tip is owned.

protected:
    // Loads a layout as the content root: anchored at its centre, at the screen centre
    // raised by `raise`, added to the tip; the tip's parts are found in it. Null when the
    // layout is refused.
    std::shared_ptr<platform::ui::Widget> loadContent(const std::string& path, float raise = 0);
    // The screen centre.
    static platform::Vec2 screenCentre();
    // The string of a label the tip found itself (in a row or a section of its own), as
    // the tips not yet bound through the screen base write theirs: a Text only, nothing
    // for another node or none. The named setText finds the widget in the content.
    static void setText(const std::shared_ptr<platform::Node>& label, const std::string& text);

    std::shared_ptr<platform::Scale9Sprite> _touchNode;
    std::shared_ptr<platform::Node> _node;
    bool _bAni = true;
};
