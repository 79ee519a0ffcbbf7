#pragma once
// The development host of one relic, view "FuncsView" of folder "holy": tab 1 enhance
// (StrongFunc), tab 2 refine (PurifyFunc), each a page made anew for the relic whenever the
// tab is shown. The host greys the tabs the relic's development entries close (it still
// shows whatever tab it is asked for: callers check first), sets the scene's clipped
// background of the tab, hands the page the relic and the enhance food (`addition`, five
// places of relic server ids; a tab switch by the player empties it) and leads back to
// the relic list.
//
// Openers hand the relic's server id as `data`; the host looks the relic up in the bag.
// Left other than by its return button or by a page that hands over to a view that will
// reopen it (the food picker), it records itself so the player comes back to the same
// relic and tab.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/common/BaseListView.h"
#include "platform/core/Json.h"
#include "platform/ui/Screen.h"

class Holy;

namespace holy {

class FuncsView : public platform::ui::Screen<BaseListView> {
public:
    static constexpr const char* FOLDER = "holy";
    static constexpr const char* VIEW = "FuncsView";
    static constexpr const char* kStrongBg = "bg/public_123.png";
    static constexpr const char* kPurifyBg = "bg/public_131.png";
    static constexpr int kTabs = 2;
    static constexpr int kPageTag = 4101;

    // A page of a tab, made with the relic and the food places.
    using PageMaker = std::function<std::shared_ptr<platform::Node>(std::shared_ptr<Holy> relic, const platform::Json& addition)>;
    // A maker for a tab; an empty maker takes the entry out again.
    static void registerPage(int tab, PageMaker maker);
    // The relic's picture `image` (named `pictureName` when given) on the page's `holder`,
    // under a button "btnRelic" as large as the holder; `tapped` runs on a tap.
    static void showRelic(const platform::NodePtr& holder, const std::string& image, const char* pictureName,
                          std::function<void()> tapped);
    // A tap on the relic of `page`: the click sound and back to the list, as the host's
    // return button does.
    static void leaveFrom(platform::Node& page);

    FuncsView();
    // A tab's tap (the list's) and a widget's tap (the screen's) are both the view's.
    using BaseListView::onClick;
    using Screen::onClick;
    ~FuncsView() override;
    const char* kind() const override { return "HolyFuncsView"; }

    // {data (the relic's server id), addition (five places), selViewIndex 1 or 2}
    void receive(const platform::Json& params);
    void showListByType(int tab) override;
    void closeBtnClick();
    // A page that hands over to a view which reopens the host sets this first.

    // ---- what the host holds ----
    const std::shared_ptr<Holy>& relic() const { return _relic; }
    std::optional<int> currentTab() const { return _curTab; }
    const std::shared_ptr<platform::Node>& currentPage() const { return _page; }
    bool isTabDisabled(int tab) const;
    const std::shared_ptr<platform::ui::Button>& returnButton() const { return _returnButton; }
    const platform::Json& pageAddition() const { return *_addition; }

    void onExit() override;
    // Where to come back to (the relic and the tab shown), unless the view left by its
    // return button or for another screen of its own.
    platform::Json wayBackRecord() const override;

private:
    void init() override;
    void updateTabButtons();

    std::unique_ptr<platform::Json> _params;
    std::shared_ptr<Holy> _relic;
    std::optional<int> _curTab;
    std::shared_ptr<platform::Node> _page;
    std::map<int, bool> _disabled;
    std::shared_ptr<platform::ui::Button> _returnButton;
};

}  // namespace holy
