#pragma once
// The robbing screen, view "RobHolyView" of folder "holy" (system 420): one page per relic
// the player can rob for, the relic in the middle and its fragments on a ring around it,
// each with the number held. A missing fragment leads to the opponent list; a relic whose
// fragments are all held is composed with HolySummon; the one-key button robs the missing
// fragments of the current relic without fights. The strip above the pages holds one
// HolyIcon per relic and turns with them.
//
// The screen builds itself from the relic manager, at once or after a GetHolyDB when the
// relic data is old, again on every relic data refresh and after each compose. Left by any
// way but its back button it records itself, so the opponent list and the adventure hub
// come back to it.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/core/Json.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class c_TopItemListView;
class c_Icon;

namespace platform::ui {
class Button;
class PageView;
class Widget;
}  // namespace platform::ui

namespace holy {

class RobHolyView : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* FOLDER = "holy";
    static constexpr const char* VIEW = "RobHolyView";
    static constexpr const char* kLayout = "ccs/holy/RobHolyView.json";
    static constexpr const char* kBackground = "bg/indiana_005.png";
    static constexpr const char* kNamePlate = "ui/indiana/indiana_007.png";
    static constexpr const char* kCountBadge = "ui/public/public_670.png";
    static constexpr const char* kBehindEffect = "eft_ui_57";
    static constexpr const char* kComposeEffect = "eft_ui_35";
    static constexpr const char* kGuideScreen = "views.holy.RobHolyView";
    static constexpr const char* kGuideFragment = "views.holy.RobHolyView.fragment";
    static constexpr const char* kGuideCompose = "views.holy.RobHolyView.btnCompose";
    static constexpr const char* kGuidePageView = "views.holy.RobHolyView.pageView";
    static constexpr int kSystem = 420;
    static constexpr int64_t kMpItem = 42505;
    static constexpr int kComposeLessonCond = 9;
    static constexpr int kTextCompose = 119032;
    static constexpr int kTextOneKeyTip = 119033;
    static constexpr int kTextOneKey = 199680;
    static constexpr int kTextComposing = 103027;
    static constexpr int kTextComplete = 103028;
    static constexpr int kTextIncomplete = 103029;
    static constexpr float kPageWidth = 640, kPageHeight = 455;
    static constexpr float kRelicY = 250;        // the relic's centre in its page
    static constexpr float kFlySeconds = 0.25f;  // fragments to their places, and onto the relic
    static constexpr float kLightningSeconds = 0.5f;

    // The ring places of a relic's fragments, from the relic's centre: one arrangement for
    // each count of 1 to 6; a longer list goes round a circle.
    static std::vector<platform::Vec2> ringPlaces(size_t count);

    RobHolyView();
    ~RobHolyView() override;
    const char* kind() const override { return "RobHolyView"; }

    void receive(const platform::Json&) {}
    void onEnter() override;
    void onExit() override;
    // Where to come back to, unless the view left by its back button.
    platform::Json wayBackRecord() const override;

    // ---- what the player does ----
    void onFragmentClicked(int64_t fragmentID);
    void onComposeClicked();
    void oneKeyUpgrade();
    void onBackClicked();
    // The strip or a page turn chose a page (from 1).
    void turnTo(int page);
    // After one-key robbing: the current page's counts and greys, the strip's red points.
    void updatePage();

    // ---- what the screen holds ----
    bool isBuilt() const { return _built; }
    const std::vector<platform::Json>& robList() const { return _list; }
    int currentPage() const { return _current; }
    bool isComposing() const { return _composing; }
    const std::shared_ptr<platform::ui::PageView>& pageView() const { return _pageView; }
    c_TopItemListView* strip() const;
    // The fragment icons of a page (from 1); empty while the page is not filled.
    std::vector<std::shared_ptr<platform::Node>> fragmentIcons(int page) const;
    // The relic row of a page (from 1); null outside the list.
    const platform::Json* rowAt(int page) const;
    bool isComposeAvaliable(int page) const;

private:
    struct Page {
        std::shared_ptr<platform::ui::Widget> holder;
        std::shared_ptr<platform::ui::Button> relic;
        std::vector<std::shared_ptr<platform::Node>> fragments;
        std::vector<std::shared_ptr<platform::Node>> badges;
        bool filled = false;
    };

    void init() override;
    void build(bool opening);
    void buildStrip();
    void buildPages(bool opening);
    void fillAround(int page, bool opening);
    void fillPage(int page, bool opening);
    void writeCounts(int page);
    void onComposed(const platform::Json& reply);
    void finishCompose(std::optional<int64_t> newRelic);
    void registerGuides();

    std::shared_ptr<platform::Node> _stripNode;
    std::shared_ptr<platform::ui::PageView> _pageView;
    std::vector<platform::Json> _list;
    std::vector<Page> _pages;
    int _current = 1;
    bool _built = false;
    bool _composing = false;
    bool _quietStrip = false;  // the screen itself selects: no page turn, no sound
};

}  // namespace holy
