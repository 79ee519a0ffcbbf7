#pragma once
// The base of the tabbed feature screens: a row of tab buttons over a framed area that
// the subclass fills for the selected tab.
//
// What a subclass does: construct the base with its tab captions, then show its first
// tab (as a rule with setCurrentCheckBox); the base highlights tab 1 and builds nothing.
// showListByType builds a tab's content at the default depth, inside the frame, which
// lies over it at depth 10. A click on another tab highlights it, builds its content and
// then lays a touch-swallowing guard over the scene for 0.2 s: the only thing that keeps a
// second tap from landing while the new content is being built.
//
// The design screen is 640 by 960; on a taller screen the frame grows downward by the
// extra height and the tabs stay where they are.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/core/Json.h"
#include "platform/scene/Node.h"

class UIGroup;
class UISelectButton;

namespace platform {
class Scale9Sprite;
class Sprite;
namespace ui {
class Button;
}
}  // namespace platform

class BaseListView : public platform::Node {
public:
    static constexpr const char* kTabNormalImage = "ui/public/public_038_over.png";
    static constexpr const char* kTabSelectedImage = "ui/public/public_037_up.png";
    static constexpr const char* kTabDisabledImage = "ui/public/public_237.png";
    static constexpr const char* kBackdropImage = "ui/public/public_077.png";
    static constexpr const char* kFrameImage = "ui/public/public_033.png";
    static constexpr float kTabSpacing = 125;
    static constexpr float kTabGap = 5;          // left between tabs narrowed to their step
    static constexpr float kCaptionMargin = 16;  // around the widest caption of a narrowed tab
    static constexpr const char* kTabFont = "Arial-BoldMT";
    static constexpr int kTabZ = 1;
    static constexpr int kFrameZ = 10;

    // Every field may be left out; frameSize then follows the screen's extra height.
    struct Options {
        platform::Vec2 btnPos{0, 852};     // x: 10 left of the first tab; y: the tabs' centre line
        platform::Size addSize{20, 0};     // added to each tab image; tabs stand 125 + this apart
        float fontSizeNormal = 20;
        float fontSizeSelected = 24;
        float labelAddY = -20;
        std::optional<platform::Size> frameSize;  // (640, 708 + extra height)
        platform::Vec2 framePos{0, 115};          // lowered by the extra height
        bool showMask = true;                     // the backdrop behind the list
        bool fitTabs = true;  // narrow tabs wider than their step; off for rows their view places itself
    };

    explicit BaseListView(const std::vector<std::string>& labels);
    BaseListView(const std::vector<std::string>& labels, Options options);
    ~BaseListView() override;
    const char* kind() const override { return "BaseListView"; }

    // Builds the content of a tab; nothing in the base.
    virtual void showListByType(int index) {}
    // Highlights the tab and builds its content. An index below 1 is tab 1, one beyond
    // the tabs the last tab.
    void setCurrentCheckBox(int index);
    int getCurrentCheckBox() const { return _index; }
    void setBtnDisable(int index, bool disabled);
    // The click of every tab: nothing on the present tab.
    void onClick(UISelectButton& button);
    std::shared_ptr<platform::Sprite> addImg(const std::string& path, float x, float y, int z = 0,
                                             bool keepAnchor = false);
    // The development hosts' return button "btnReturn" at the left end of the tab row, on
    // its plate; the host wires its press.
    std::shared_ptr<platform::ui::Button> addReturnButton();
    static constexpr const char* kReturnPlate = "ui/public/public_029.png";
    static constexpr const char* kReturnImage = "ui/public/public_010_up.png";
    static constexpr const char* kReturnPressed = "ui/public/public_011_over.png";

    const std::shared_ptr<UIGroup>& getGroup() const { return _group; }
    const std::shared_ptr<platform::Sprite>& getBackdrop() const { return _backdrop; }
    const std::shared_ptr<platform::Scale9Sprite>& getFrame() const { return _frame; }

protected:
    // A subclass that builds its own tab row does not call the base constructor's row:
    // it sets up _group and _index itself.
    BaseListView();

    int _index = 1;
    std::shared_ptr<UIGroup> _group;
    platform::NodePtr _listView;
    // A fresh table at every tab switch by the player, for data handed to the page built.
    platform::Json& addition() { return *_addition; }
    std::unique_ptr<platform::Json> _addition;

private:
    std::shared_ptr<platform::Sprite> _backdrop;
    std::shared_ptr<platform::Scale9Sprite> _frame;
};
