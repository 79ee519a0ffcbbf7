#pragma once
// The level hub, view "LevelMainView" of folder "level" (system 600; 601 to 604 open its
// tabs): four tab buttons over the campaign chapters, the elite chapters, the daily
// copies and the dungeons. The campaign tab shows the chapter list as pages of ten
// chapter cells at the page's map points, joined by dotted paths, turned by a drag or by
// the page buttons. The elite and dungeon tabs are locked below their team levels and
// the daily tab below its own; a refused tab keeps the tab and selection there were.
// Leaving records the hub with its tab and page, so that the chapter view and the other
// screens opened from here come back to the same tab and page.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/views/level/ChapterMapItems.h"
#include "app/views/level/MissionCell.h"
#include "platform/core/Json.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class MissionCell;
class missionBtn;

namespace platform::ui {
class Layout;
class ListView;
class PageView;
}  // namespace platform::ui

class LevelMainView : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* FOLDER = "level";
    static constexpr const char* VIEW = "LevelMainView";
    static constexpr const char* kLayout = "ccs/mission/LevelMainView.json";
    static constexpr const char* kBackground = "bg/public_168.png";
    static constexpr const char* kDailyBackground = "ui/dailycopy/Dungeons_bg_002.jpg";
    static constexpr const char* kDot = "ui/mission/dungeon_058.png";
    static constexpr const char* kGuideView = "views.level.LevelMainView";
    static constexpr const char* kGuideList = "views.level.LevelMainView.listView";
    // The page backgrounds "bg/fuben01_0" + m + ".jpg", m from 1 to 7.
    static constexpr const char* kPageBackgrounds[7] = {"bg/fuben01_01.jpg", "bg/fuben01_02.jpg", "bg/fuben01_03.jpg",
                                                        "bg/fuben01_04.jpg", "bg/fuben01_05.jpg", "bg/fuben01_06.jpg",
                                                        "bg/fuben01_07.jpg"};
    static constexpr float kPageWidth = 640, kPageHeight = 690, kPageBottom = 110;
    static constexpr float kCellScale = 0.72f, kDotStep = 10, kDotMargin = 50, kBob = 6, kBobSeconds = 0.5f;
    static constexpr int64_t kChaptersPerPage = 10, kDungeonsPerPage = 8;
    static constexpr int64_t kDungeonSystem = 2000, kAdventureSystem = 900;
    static constexpr int kTextEliteLocked = 117067, kTextDailyLocked = 117072, kTextDungeonLocked = 117068;
    static constexpr int kTextDungeonLeft = 117073, kTextFight = 108034;
    static constexpr int kTextHelpTitle = 117016, kTextHelpBody = 117019, kTextHelpMore = 117066;
    static constexpr int kTextDailyPassed = 117069, kTextDailyOpen = 117070;
    static constexpr int kTextHelp = 101189, kTextBack = 115032, kTextUp = 199724, kTextDown = 199725, kTextLeft = 199726,
                         kTextRight = 199727;
    static constexpr float kStripWidth = 540, kStripButtonWidth = 180, kStripButtonHeight = 155, kStripSeconds = 0.3f;
    static constexpr float kDailyPageWidth = 560, kDailyPageHeight = 290, kDailyPageBottom = 185;
    static constexpr float kStripSlideSeconds = 0.3f, kPagesFlySeconds = 0.5f, kPagesSettleSeconds = 0.1f,
                           kPagesOvershoot = 100;
    static constexpr const char* kDailyEntryEffect = "eft_ui_91";
    static constexpr const char* kOpenEffect = "eft_ui_200";
    static constexpr const char* kChooseEffect = "eft_ui_90";

    LevelMainView();
    ~LevelMainView() override;
    const char* kind() const override { return "LevelMainView"; }

    void onEnter() override;
    void onExit() override;

    // The opening parameters: the tab ({selViewIndex} as a name or a number), the daily
    // page and the daily entrance flag; then the tab choice.
    void receive(const platform::Json& data);
    // The tab buttons' choice: the campaign tab always, the others from their levels
    // (floating the locked text otherwise); a granted choice switches and tells the
    // buttons.
    void onSelMission(const std::string& tab);
    const std::optional<std::string>& currentTab() const { return _tab; }

    // The map page view of the current map tab (null on the daily tab and before a build).
    const std::shared_ptr<platform::ui::PageView>& pageView() const { return _pages; }
    // The page shown, from 1; 0 without pages.
    int64_t currentPage() const;
    int64_t pageCount() const { return _pageCount; }
    const std::vector<std::shared_ptr<MissionCell>>& cells() const { return _cells; }
    // The dungeon tab's entries in list order (made by the dungeon screens' cell maker).
    const std::vector<std::shared_ptr<platform::Node>>& dungeonCells() const { return _dungeonCells; }
    const std::vector<std::shared_ptr<missionBtn>>& tabButtons() const { return _buttons; }
    // The hub position record of the current map tab; null without a page view.
    platform::Json saveViewInfo() const;
    // Builds the map page view of the current tab from its model.
    void updateListView();

    // The daily tab: the strip of daily maps in page order and the shown page p (from 1).
    const std::shared_ptr<platform::ui::ListView>& dailyStrip() const { return _strip; }
    // The daily pages, one per daily map in page order (null off the daily tab).
    const std::shared_ptr<platform::ui::PageView>& dailyPages() const { return _dailyPages; }
    int64_t dailyPage() const { return _dailyPage; }
    const std::vector<int64_t>& dailyOrder() const { return _dailyOrder; }
    // Shows daily page `page`: its info, the strip scrolled to it, the arrows.
    void setPage(int64_t page);
    // Whether a daily map is open on the record's weekday, and passed today (`dc_record`).
    static bool isDailyOpen(int64_t mapID);
    static bool isDailyPassed(int64_t mapID);

private:
    void init() override;
    void setIndex(const std::string& tab);
    void setUI();
    void updateRedPoint();
    void onPageChanged();
    void turnPage(int delta);
    void showHelpTip();
    void addChapterPages(int64_t entries, int64_t perPage);
    void addChapterPages(int64_t entries, int64_t perPage, const std::vector<BarrierProgress::Chapter>& chapters,
                         MissionCell::Mode mode);
    void addEliteChapterPages();
    void addDungeonPages();
    // Page k of the tab, under the background of its place among the tab's pages.
    std::shared_ptr<platform::ui::Layout> newPage(int64_t k) const;
    // The dotted road of a page through the points its entries were `placed` at (the
    // first of them entry `firstAt`, from 1).
    using PathDrawer = std::function<void(const std::shared_ptr<platform::ui::Layout>& page,
                                          const std::vector<platform::Vec2>& placed, int64_t firstAt)>;
    // The tab's pages of `perPage` entries each: entry `at` (from 1) is made by `cellAt`,
    // which may refuse it (null: the page ends there); a page's entries stand at the points
    // of "mapItemPoint" row `pointRow` + the page's number, and a page with fewer points
    // than entries ends at its last point (a log line names `pageName`).
    void addPlacedPages(int64_t entries, int64_t perPage, int64_t pointRow, const char* pageName,
                        const std::function<platform::NodePtr(int64_t at)>& cellAt, const PathDrawer& drawPath);
    void updateDailyListView();
    void setInfo();
    void rolllist(int64_t page);
    void setLRBtnStatus();
    void playChooseEffect();
    std::shared_ptr<platform::Node> makeDailyButton(int64_t page);
    void addDailyPages(const std::shared_ptr<platform::Node>& panel);
    void showDailyPage();
    // The strip slides in from the screen's right edge and the page view flies in, then the
    // entrance effect plays on the page's pet panel and its bubble grows in.
    void playDailyEntrance(const std::shared_ptr<platform::Node>& panel);
    void openDailyDifficulties();

    std::optional<std::string> _tab;
    std::shared_ptr<platform::ui::PageView> _pages;
    int64_t _pageCount = 0;
    int64_t _dailyPage = 1;
    bool _dailyAnimate = true;
    // The daily page view is flying in: the page's bubble waits for the entrance effect.
    bool _dailyFlying = false;
    std::vector<std::shared_ptr<MissionCell>> _cells;
    std::vector<std::shared_ptr<platform::Node>> _dungeonCells;
    std::vector<std::shared_ptr<missionBtn>> _buttons;
    std::shared_ptr<platform::Node> _background;
    std::shared_ptr<platform::ui::ListView> _strip;
    std::shared_ptr<platform::ui::PageView> _dailyPages;
    std::vector<int64_t> _dailyOrder;
};
