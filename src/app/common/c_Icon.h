#pragma once
// "c_Icon": the one icon of every object with a type id (a pet, a soul stone, equipment
// and its fragments, an item or currency, a relic and its fragments, an awake item, an
// outfit, a battle pet and its fragments). It draws the object's art between its back
// plate and its quality frame, its name in the quality's colour, a count, a description,
// a fragment mark and a dark cover; it can stand for an empty slot; and a tap opens the
// object's information unless the owner handles it.
//
// The layout's parts sit around the art's centre: a display mode places the name and the
// count from where the layout put them, so an icon filled again in another mode looks as
// a new one would.
//
// A tap: the plate grows while pressed; a slide of more than 3 points in both directions
// is no tap; a release on the plate is, and after one the icon refuses a new press for
// 0.1 s, so a double tap opens one dialog.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "app/common/c_Base.h"
#include "platform/core/Geometry.h"
#include "platform/core/Json.h"

class BaseData;

namespace platform::ui {
class ImageView;
class Text;
}  // namespace platform::ui

class c_Icon : public c_Base {
public:
    // Display modes.
    static constexpr int ShowAll = 0;             // name, count and description where the layout puts them
    static constexpr int ShowNameAndCount = 1;    // name 10 lower, the count just above it; no description
    static constexpr int ShowOnlyNameBottom = 2;  // the name alone under the art, smaller, at most 150 wide
    static constexpr int ShowOnlyNameRight = 3;   // the name alone where the layout puts it
    static constexpr int ShowNoName = 4;          // the art, frame, plate and marks only

    static constexpr float kPressedScale = 1.1f;
    static constexpr float kTapMoveLimit = 3;        // in each direction
    static constexpr float kTapRefuseSeconds = 0.1f; // after a tap
    static constexpr float kBottomNameWidth = 150;
    static constexpr float kLayoutSize = 152;  // the layout's width
    static constexpr float kDescriptionWidth = 360;
    static constexpr const char* kAddImage = "ui/public/public_540.png";
    static constexpr int kAddQuality = 6;
    static constexpr int kFragmentNameText = 105012;
    static constexpr int kCountText = 105013;

    using ClickHandler = std::function<void(const std::shared_ptr<BaseData>& data)>;

    // Binds the widgets the first time; later calls do nothing.
    void init() override;

    // A new icon of the type id in the middle of `holder` (emptied first), `size` wide, its
    // art only, a tap opening its information; null when the layout cannot be made.
    static c_Icon* fillHolder(platform::Node& holder, int64_t typeID, float size);

    // The record of the type id, shown; null (and an empty slot) for an id without one.
    std::shared_ptr<BaseData> setItemId(int64_t typeID, int mode = ShowAll, bool outline = true);
    // Shows a record; `outline` false leaves the count without its outline.
    void setItem(const std::shared_ptr<BaseData>& data, int mode = ShowAll, bool outline = true);
    // An outfit's configuration row (or any row with an ID), shown as a record of it.
    void setItem(const platform::Json& row, int mode = ShowAll, bool outline = true);
    void showWithType(std::optional<int> mode = std::nullopt);
    // "x" and the count at the art's lower right, whatever the mode hid.
    void setCount(double count);

    // The plate takes taps (without keeping them from what lies behind); with no handler
    // a tap opens the object's information.
    void enableIconClick(ClickHandler handler = {});
    void setIconTouchEnabled(bool enabled);
    void gray();
    void ungray();
    void showFragment(bool show);
    // The empty-slot look: no name, count, cover or marks, the lowest quality's frame;
    // with `blink` the add picture fades out and in for ever, else no art at all.
    void showAdd(bool blink);
    platform::Size getNameContentSize() const;

    const std::shared_ptr<BaseData>& getData() const { return _data; }
    int64_t getType() const { return _typ; }
    bool isFragement() const { return _isFragement; }
    bool isClicking() const { return _isClicking; }

private:
    // What the layout gave a label, taken back before every mode.
    struct Placement {
        platform::Vec2 position;
        platform::Vec2 anchor;
        float scale = 1;
    };
    void restore(const std::shared_ptr<platform::ui::Text>& label, const Placement& placement);
    void setArt(const std::string& image);
    void onPlateTouch(platform::ui::Widget::TouchEventType event);
    bool plateContains(platform::Vec2 worldPoint) const;
    void releasePlate();

    std::shared_ptr<BaseData> _data;
    int64_t _typ = 0;
    bool _isFragement = false;
    bool flag = true;  // the count is outlined
    ClickHandler callback;
    bool _isClicking = false;
    bool _pressAccepted = false;  // the present touch began a tap
    bool _bound = false;
    bool _listening = false;
    platform::Vec2 _startPoint;

    std::shared_ptr<platform::ui::ImageView> _bg, _img, _iconBox, _frgbg, _fragment, _imgDrak;
    std::shared_ptr<platform::ui::Text> _tName, _tCount, _tDesc;
    Placement _namePlace, _countPlace, _descPlace;
};
