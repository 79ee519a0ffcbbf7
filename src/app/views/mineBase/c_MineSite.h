#pragma once
// One mine site as a widget (layout ccs/mineBase/c_MineSite.json): the site picture, its
// kind badge and name (private or public), its level, a state line and a tip picture
// over it. Locked and collapsed sites show their marks; an idle private site of the
// player's own, or an idle public site on a friend's base, calls the player with a fading
// tip; a digging counts its time down each second and shows the ready tip once the
// reward may be taken by the player (as the digger or the owner). A repair reply about
// this site ("MineFixMine") turns it idle at once. A tap hands the site to the listener.
#include <functional>
#include <memory>

#include "platform/core/Json.h"
#include "platform/core/Registration.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Widget.h"

class c_MineSite : public platform::ui::Screen<platform::ui::Widget> {
public:
    static constexpr const char* kLayout = "ccs/mineBase/c_MineSite.json";
    static constexpr const char* kSiteOpen = "ui/mineBase/Mining_bt_002.png";
    static constexpr const char* kSiteClosed = "ui/mineBase/Mining_bt_003.png";
    static constexpr const char* kTipFriendIdle = "ui/mineBase/Mining_bt_008.png";
    static constexpr const char* kTipReady = "ui/mineBase/Mining_bt_009.png";
    static constexpr const char* kTipCollapsed = "ui/mineBase/Mining_bt_010.png";
    static constexpr const char* kTipLocked = "ui/mineBase/Mining_bt_011.png";
    static constexpr const char* kBadgePublic = "ui/mineBase/Mining_icon_001.png";
    static constexpr const char* kBadgePrivate = "ui/mineBase/Mining_icon_002.png";
    static constexpr int kTextPrivate = 121006, kTextPublic = 121007, kTextOpenToFriends = 121008,
                         kTextCollapsed = 121009;
    static constexpr float kSiteScale = 0.8f, kPressedScale = 0.85f;
    static constexpr int kFadeTag = 4001;

    using Tap = std::function<void(const platform::Json& site)>;

    c_MineSite();
    ~c_MineSite() override;
    const char* kind() const override { return "c_MineSite"; }
    void onEnter() override;
    void onExit() override;

    // Shows the site; `ownBase` says whether the base shown is the player's own.
    void updateView(const platform::Json& site, bool ownBase);
    void setTapListener(Tap tap) { _tap = std::move(tap); }
    void onTap();

    const platform::Json& site() const { return *_site; }
    double remaining() const { return _remaining; }
    // The tip picture shown now ("" when hidden).
    std::string tipShown() const;

private:
    void init() override;
    void tick();
    void showReadyTip();
    void fade(const std::shared_ptr<platform::Node>& tip);

    std::unique_ptr<platform::Json> _site;
    std::string _tip;
    Tap _tap;
    platform::Registration _timer;
    bool _ownBase = true;
    double _remaining = 0;
    float _tipY = 0;
};
