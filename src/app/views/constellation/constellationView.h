#pragma once
// The star chart, view "constellationView" of folder "constellation" (system 1000). A row
// of pages of five stars, lit one at a time in chart order for an item: the first four of a
// page add an attribute to every pet, the fifth gives an item, fixed or picked from the
// offered choices. Opens on the page of the next star (page 1 when the chart is complete);
// only the current page and its neighbours are built, each once. The light button lights
// the next star; an attribute star floats its word onto the attribute button, and no other
// attribute star is sent until the button's pulse ends. The attribute button opens the
// bonus tip with every lit bonus. On entering, the page list slides in from the right edge,
// then the page view is built and slides in, then the status panel; only then does the
// screen name itself, the light button and the page view to the tutorial, until it leaves.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class constellationCell;
class constellationPageCell;

namespace platform::ui {
class PageView;
class ScrollView;
class Widget;
}  // namespace platform::ui

class constellationView : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* FOLDER = "constellation";
    static constexpr const char* VIEW = "constellationView";
    static constexpr const char* kLayout = "ccs/scene/s_ConstellationView/constellationView.json";
    static constexpr const char* kBackground = "bg/constellation_015.png";
    static constexpr int kTextLacking = 107002, kTextAll = 107004, kTextCost = 107005, kTextLight = 107006;
    static constexpr int kTextPageLit = 107007, kTextPageLater = 107008;
    static constexpr float kPageWidth = 624, kFrameHeight = 170;
    static constexpr float kCellWidth = 112, kListWidth = 530;
    static constexpr float kSlideSeconds = 0.2f;
    static constexpr const char* kGuideView = "views.constellation.constellationView";
    static constexpr const char* kGuideLight = "views.constellation.constellationView.btnLight";
    static constexpr const char* kGuidePage = "views.constellation.constellationView.pageView";

    constellationView();
    ~constellationView() override;
    const char* kind() const override { return "constellationView"; }

    void receive(const platform::Json& data);
    void onEnter() override;
    void onExit() override;

    // ---- the chart's rules ----
    // The page the chart opens on for the star value `star` of a chart ending at `lastStar`.
    static int64_t startPage(int64_t star, int64_t lastStar);
    // What a page's status shows: every star lit (text 107007), the star of the light
    // panel, or a page still ahead (text 107008).
    struct PageStatus {
        bool allLit = false;
        std::optional<int64_t> panelStar;
    };
    static PageStatus pageStatus(int64_t page, int64_t star);
    // The page list's new offset to keep `page` in sight from the offset `x`; nothing when
    // it is in sight already.
    static std::optional<float> listOffsetFor(int64_t page, float x);
    // A star's amount as the chart writes it: a type above 50 in per cents without
    // trailing zeros, any other the plain amount.
    static std::string amountText(const platform::Json& row);
    // Text 107004 and the effect type's name.
    static std::string effectLabel(const platform::Json& row);
    // The lit stars' bonuses summed by type, by type ascending:
    // [{effectType, effectValue, isPercent}].
    static platform::Json calCurAttr();

    // ---- the screen ----
    void handlerlightClick();
    void selectReward(int index);
    void func();
    void btnClick(int64_t page);
    void pageListener();
    void setPageStatus(int64_t page);
    void onReturn();
    void openAttr();

    int64_t currentPage() const { return _current; }
    int64_t pageCount() const { return _pageCount; }
    bool isFloating() const { return _floating; }
    // True once the opening's three slides have ended (and the tutorial names are made).
    bool isOpened() const { return _opened; }
    std::shared_ptr<constellationPageCell> pageOf(int64_t page) const;
    const std::vector<std::shared_ptr<constellationCell>>& cells() const { return _cells; }
    const std::shared_ptr<platform::ui::PageView>& pageView() const { return _pageView; }
    const std::shared_ptr<platform::ui::ScrollView>& pageList() const { return _list; }

private:
    void init() override;
    void buildPageView();
    // Puts the node beyond the screen's right edge and slides it to `home`, then runs `then`.
    void slideIn(const std::shared_ptr<platform::Node>& node, platform::Vec2 home, std::function<void()> then);
    platform::Vec2 beyondRightEdge(const platform::Node& node) const;
    void onOpened();
    void buildPage(int64_t page);
    void setPanelInfo(int64_t star);
    void updateArrows();
    void updatePageList();
    void refreshStars();
    void showFloatWord(const platform::Json& row);
    void light(int64_t star, int64_t objectID);
    void goToPage(int64_t page, bool animated);

    std::shared_ptr<platform::ui::PageView> _pageView;
    std::shared_ptr<platform::ui::ScrollView> _list;
    std::vector<std::shared_ptr<constellationCell>> _cells;
    std::map<int64_t, std::shared_ptr<constellationPageCell>> _pages;
    int64_t _current = 1, _pageCount = 1, _lastStar = 0;
    int64_t _chooseStar = 0;
    std::unique_ptr<platform::Json> _chooseList;
    bool _floating = false;
    bool _opening = false, _opened = false;
    platform::Vec2 _panelHome;
};
