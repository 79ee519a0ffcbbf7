#pragma once
// The activity hub, view "ActivityView" of folder "activity" (system 1800, and 1802 to
// 1806 on their activities). It shows every entry of the store's hub list as an icon of
// a strip and a page of a paged view; icon i and page i are one activity. Opening asks
// for the configuration when the store says it is stale, then always for the daily data;
// once that has arrived the list is fixed for the view's life, the strip is built and the
// pages are made by their `tp` through ActivityPageTable, only the current page and its
// neighbours at a time. An entry whose type has no page is left out (one log line).
//
// Each icon's red point follows its activity's event ("activity." + id); a top-up redraws
// the current page and every red point. Its return button leads back to the city's home;
// leaving any other way records the hub as the view to come back to.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Json.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class c_TopItemListView;

namespace platform::ui {
class PageView;
class Widget;
}  // namespace platform::ui

class ActivityView : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* FOLDER = "activity";
    static constexpr const char* VIEW = "ActivityView";
    static constexpr const char* kLayout = "ccs/activity/ActivityView.json";
    static constexpr const char* kEffect = "eft_ui_216";
    static constexpr const char* kIconImage = "ui/activity/{}.png";
    // The icon's red point and caption in the strip's entries.
    static constexpr const char* kRedPointName = "redPoint";
    static constexpr const char* kCaptionName = "lblName";

    ActivityView();
    ~ActivityView() override;
    const char* kind() const override { return VIEW; }
    void onEnter() override;
    platform::Json wayBackRecord() const override;

    // The city's open data: its `activity` names the page to open on, or its `tp` the
    // type whose first listed activity opens (the first page when none is listed).
    void receive(const platform::Json& data);

    // ---- the steps, public for the strip and the tests ----
    // The strip's delegate: a tap on an icon or an arrow jumps the pages there.
    void onIndexChanged(int index);
    // The page view settled on `index` (from 1), by a swipe, a jump or a pick.
    void onPageChanged(int index);
    // The activity event: that activity's icon's red point follows its rule.
    void refreshRedPoint(int64_t activity);
    // A credited top-up: the current page redraws, then every red point.
    void onTopup();
    // The return button: back to the city's home (or the view recorded to come back to),
    // recording nothing.
    void onReturn();

    // ---- what the hub shows ----
    const platform::Json& acts() const { return _acts; }
    int getCurPageIndex() const { return _curPageIndex; }
    // The built page at `index` (from 1), or null while it is not built.
    std::shared_ptr<platform::Node> pageContent(int index) const;
    bool isRedPointShown(int index) const;
    const std::shared_ptr<platform::ui::PageView>& pageView() const { return _pageView; }
    c_TopItemListView* strip() const;

private:
    void init() override;
    void query();
    void onDailyData();
    void buildStrip();
    void buildPages();
    // Makes the page content at `index` when missing; true when it was made here.
    bool buildPage(int index);
    void removePage(int index);
    std::shared_ptr<platform::Node> makeIcon(const platform::Json& entry) const;
    void listenToActivities();
    void showRedPoint(int index);

    platform::Json _openData;
    platform::Json _acts;
    int _curPageIndex = 1;
    std::shared_ptr<platform::Node> _stripNode;
    std::shared_ptr<platform::ui::PageView> _pageView;
    std::vector<std::shared_ptr<platform::ui::Widget>> _pages;   // the empty page per entry
    std::vector<std::shared_ptr<platform::Node>> _contents;      // the built page, or null
    std::vector<std::shared_ptr<platform::Node>> _icons;         // the strip's icons
    bool _ready = false;       // the daily data has arrived: the list is fixed
    bool _quietStrip = false;  // the hub moves the strip itself
};
