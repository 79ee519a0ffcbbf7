#pragma once
// The city's main header: name, face, level with its experience bar, VIP level, team
// fight power, gold, diamonds, mana and energy, and under them the strip of main icons
// that open the timed features. Every change of a shown value rolls: a floating green or
// red difference and a counting label. The city makes it for the views whose header is
// "header"; in "BattleView" the strip holds the daily tasks alone and a top-up button
// stands beside it.
#include <cstdint>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "app/scenes/CityFrame.h"
#include "platform/core/Registration.h"
#include "platform/ui/Screen.h"
#include "platform/core/Geometry.h"
#include "platform/scene/Scheduler.h"

namespace platform {
class Label;
namespace ui {
class Button;
class ListView;
}  // namespace ui
}  // namespace platform

class TopView : public platform::ui::Screen<CityFrame> {
public:
    static constexpr const char* kLayout = "ccs/top.json";
    static constexpr const char* kRedPoint = "ui/public/public_551.png";
    static constexpr const char* kChargeImage = "ui/shop/shop_001.png";
    static constexpr int kFightTitleText = 200056;
    static constexpr int kLevelText = 200009;
    static constexpr int kLevelSuffixText = 200012;
    static constexpr float kFillDelay = 0.01f;
    static constexpr float kDiffSeconds = 2;
    static constexpr float kStripSlide = 640;
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr float kHeaderSlide = 225;

    // Loads the layout; the values are filled kFillDelay later (setData), so the first
    // frame shows the layout's own texts.
    // (platform::ui::create<TopView>())
    // Stands a header's loaded layout at the top of the screen, centred (its owner has the
    // layout's size). The older headers place themselves the same way.
    static void placeAtTop(platform::Node& root);
    const char* kind() const override { return "TopView"; }

    void setData();
    void updateUI(bool animate) override;
    void updateFace() override;
    void updateName() override;
    void updateMainIcon();
    // "in" slides the header down from kHeaderSlide above its place; any other style
    // leaves it where it stands.
    TopView& moveType(const std::string& style);
    void setComponentString(const std::string& label, const std::string& value);
    void changeHeadAttrLable(const std::string& label, int64_t old, int64_t difference, const std::string& prefix,
                             const std::string& suffix);

    // The draggable shortcut to the more-systems panel; a release within kPlaneTapRange
    // of its touch start opens the panel. Nothing in the city places it.
    static constexpr const char* kPlaneImage = "ui/main/main_more.png";
    static constexpr const char* kMoreSystemView = "l_City.moreSystem";
    static constexpr float kPlaneTapRange = 10;
    std::shared_ptr<platform::Node> createPlane();
    void onPlaneTouch(int touchEvent);
    void onPlaneClick();
    std::shared_ptr<platform::Node> plane() const { return _plane; }
    // The shortcut's red point follows the more-systems entry, whose point is the union of
    // the panel's systems: set when the shortcut is made and again on each call.
    static constexpr int64_t kMoreSystemID = 2200;
    void updateRedPoint(std::optional<int64_t> systemID) override;
    std::shared_ptr<platform::Node> planeRedPoint() const { return _planeRedPoint; }

    // Places the formation strip (the frame class kFormatView) kFormatDelay later, right
    // of the screen centre; nothing when no strip class is registered. Nothing in the city
    // calls it.
    static constexpr const char* kFormatView = "FormatView";
    static constexpr float kFormatDelay = 0.3f;
    static constexpr float kFormatRight = 257;
    static constexpr float kFormatUp = 490;
    void createFormatView();
    std::shared_ptr<platform::Node> formatView() const { return _format; }
    // Hides the strip of main icons.
    void hideMainList();
    // Where the icon at `index` (from 0) stands when the icons are laid out as a grid of
    // kGridColumns a row under the header: list items of 106 by 100, left to right, then
    // row by row downwards; the point is the item's centre in the header's space.
    static constexpr int kGridColumns = 6;
    platform::Vec2 getMainIconPos(int index) const;

    void onEnter() override;
    void onExit() override;

    std::shared_ptr<platform::Node> widget(const std::string& name) const;
    // The strip's button of a system, when it is shown.
    std::shared_ptr<platform::ui::Button> iconButton(int64_t systemID) const;
    std::vector<int64_t> shownIcons() const;
    std::shared_ptr<platform::Node> chargeButton() const { return _charge; }
    bool isCounting(const std::string& label) const;

private:
    void init() override;
    bool inBattleView() const;
    void addIcon(int64_t systemID);
    std::string manaSuffix() const;

    std::shared_ptr<platform::ui::ListView> _strip;
    std::shared_ptr<platform::Node> _charge;
    std::shared_ptr<platform::Node> _plane;
    std::shared_ptr<platform::Node> _planeRedPoint;
    std::shared_ptr<platform::Node> _format;
    std::map<std::string, std::shared_ptr<platform::Node>> _labels;
    std::map<std::string, platform::ScheduleId> _counts;
    // The strip's buttons in the order they were added, by system id.
    std::vector<std::pair<int64_t, std::shared_ptr<platform::ui::Button>>> _buttons;
    int64_t _fight = 0, _mp = 0, _diamond = 0, _gold = 0, _level = 0, _vip = 0;
    bool _filled = false;
};
