#pragma once
// The city's home screen, view "MainView" of folder "main": a picture of the city with
// four buildings, two fold-out menus at the right edge (develop and more), the top-up
// column at the upper left, the reward-centre icon while awards wait, and the guide pet
// at the lower left that speaks random lines. Every button opens a feature by its system
// id. It is built by code, anew each time the city opens it, and it names its buttons to
// the tutorial while it stands on the stage.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/scenes/CityFrame.h"
#include "platform/core/Registration.h"
#include "platform/ui/Screen.h"

namespace platform {
class Armature;
class Label;
}  // namespace platform

class MainView : public platform::ui::Screen<CityFrame> {
public:
    static constexpr const char* FOLDER = "main";
    static constexpr const char* VIEW = "MainView";
    static constexpr const char* kBackground = "bg/activity_019.png";
    static constexpr const char* kBubble = "ui/public/public_650.png";
    static constexpr const char* kRedPoint = "ui/public/public_551.png";
    static constexpr const char* kArmatureFolder = "scene";
    static constexpr int kIconZOrder = 200;
    static constexpr int kCenterZOrder = 201;
    static constexpr int kMenuButtonZOrder = 3;
    static constexpr float kMenuStep = 80;
    static constexpr float kMenuBelowTop = 118;
    // The room a menu row keeps from the footer's top and the screen's edges.
    static constexpr float kMenuMargin = 6;
    // Where the top-up column's first icon stands when the header leaves room.
    static constexpr float kRechargeTop = 730;
    static constexpr float kBuildingTouch = 150;
    static constexpr float kRewardTouch = 140;
    static constexpr float kPressedScale = 1.1f;
    static constexpr float kPetX = 130;
    static constexpr float kPetY = 70;
    static constexpr float kPetAwayX = -400;
    static constexpr float kPetSlideSeconds = 0.5f;
    static constexpr float kLineSeconds = 10;
    static constexpr int kTextStarLevel = 107003;
    static constexpr int kTextGuildLevel = 116102;
    static constexpr int64_t kGuildID = 2900;
    static constexpr int64_t kGuildJoinID = 2960;
    static constexpr int64_t kAwardCenterID = 2600;
    static constexpr int64_t kGiftBagID = 3400;
    static constexpr int64_t kShopID = 700;

    enum class Menu { Develop, More };

    const char* kind() const override { return "MainView"; }

    // Opens the feature of a system id; the tutorial hears of it first.
    void mainButtonClick(int64_t sysID);
    // Refreshes the red points of both menus (the argument is not used).
    void updateRedPoint(std::optional<int64_t> sysID) override;
    // Adds or removes the top-up icons and the reward-centre icon after a change.
    void updateMainRechargeIcon();
    // Folds a menu's buttons out or in, and moves the guide pet by both menus' states.
    void showOrHideBtn(const std::vector<int64_t>& ids, bool open, Menu kind);
    // What a touch beginning on a toggle does.
    void onToggle(Menu kind);
    // Places a menu's row from the sizes on screen: 80 points a button running left from
    // the toggle, 118 below the top of the toggle's animation, but never lower than the
    // footer's top (the footer would take the taps) and never beyond the screen.
    void placeMenu(Menu kind);
    // Keeps the top-up column below the city header's lowest part (its icon strip would
    // take the column's taps), at the Part's place where that is low enough.
    void placeRechargeColumn();
    // The header's bottom in world space, the header standing at its rest; the screen's
    // top without one.
    float headerBottom() const;
    // The footer's top in world space: the height of the city's footer standing at the
    // screen's bottom, 0 without one.
    float footerTop() const;

    void onEnter() override;
    void onExit() override;
    platform::Json wayBackRecord() const override;

    // The guild view to open once the guild information came back: the guild's own
    // when the player belongs to one, else the list of guilds to join.
    static int64_t guildViewAfterInfo();
    // The target names the view registers with the tutorial, in order.
    static std::vector<std::string> guideTargets();

    // ---- what the screen holds ----
    // The node of a system's button, building or icon; null when the view made none.
    std::shared_ptr<platform::Node> btn(int64_t sysID) const;
    std::shared_ptr<platform::Node> redPointOf(int64_t sysID) const;
    std::shared_ptr<platform::Node> toggle(Menu kind) const;
    std::shared_ptr<platform::Armature> toggleEft(Menu kind) const;
    std::shared_ptr<platform::Node> toggleRedPoint(Menu kind) const;
    bool isOpen(Menu kind) const { return kind == Menu::Develop ? _developOpen : _moreOpen; }
    std::shared_ptr<platform::Node> ydPet() const { return _ydPetNode; }
    std::shared_ptr<platform::Node> bubble() const { return _bubble; }
    std::shared_ptr<platform::Label> petLine() const { return _petLine; }
    std::shared_ptr<platform::Node> rechargeColumn() const { return _rechargeIconsNode; }

private:
    struct Entry {
        std::shared_ptr<platform::Node> node;
        std::shared_ptr<platform::Node> redPoint;
    };

    void init() override;
    void createYinDaoPetEft();
    void createRechargeIcon();
    void addBtnRechargeIcon(int64_t sysID, int slot);
    void createMainIcon();
    void createMenu(Menu kind, const std::vector<int64_t>& ids, float y);
    void createRewardCenterIcon();
    void removeIcon(int64_t sysID);
    void showNewLine();
    std::vector<int64_t> menuIds(Menu kind) const;

    std::map<int64_t, Entry> _btns;
    std::shared_ptr<platform::Node> _developIconsNode, _moreIconsNode;
    std::shared_ptr<platform::Armature> _developEft, _moreEft;
    std::shared_ptr<platform::Node> _developRedPoint, _moreRedPoint;
    bool _developOpen = false;
    bool _moreOpen = false;
    std::shared_ptr<platform::Node> _centerNode, _rechargeIconsNode;
    std::shared_ptr<platform::Node> _ydPetNode, _bubble;
    std::shared_ptr<platform::Label> _petLine;
};
