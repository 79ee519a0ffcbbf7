#pragma once
// The hub's page of the month cards (type 106): one tab per month card the platform sells
// (the top-up offers of `type` 1 and the platform's `os`; `sort` 2 is tab 1, `sort` 1 tab
// 2), each with the card's panel (its fixed lines, its reward, its days left) above a
// list of its days (ActivityCell106), from the activity's reward rows of the tab's
// `type`. Any day of the term reached and not taken can be claimed, so missed days stay
// open until the card runs out; the list starts at the first of them.
//
// A platform whose offers lack one of the cards shows no tab for it and opens on the card
// it has; without either card the page shows its fixed texts and no days.
//
// The cards are looked up once; the records (`mcard` of the VIP record) and the rows are
// read again at every updateView: when the hub shows the page, after a top-up, at a tab
// change and on the activity's event, which the page hears while on the stage.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/common/BaseListView.h"
#include "app/views/activity/ActivityPage.h"
#include "platform/core/Json.h"
#include "platform/ui/Screen.h"

class SourceListView;

namespace platform {
class Sprite;
}

class MonthlyCard : public platform::ui::Screen<BaseListView>, public ActivityPage {
public:
    static constexpr int kType = 106;
    static constexpr const char* kLayout = "ccs/activity/MonthlyCard.json";
    static constexpr bool kSizeToLayout = false;
    static constexpr int kCards = 2;
    static constexpr int kTextTitles[kCards] = {203800, 203801};
    static constexpr int kTextLine1 = 150001, kTextLine2 = 150002, kTextCard1Line3 = 150003,
                         kTextCard2Line3 = 150004, kTextNoRecord = 150005, kTextDaysLeft = 150006;
    static constexpr float kRowHeight = 183, kListHeight = 500, kListBottom = 10, kTopAt = 515, kTabsAt = 745,
                           kFrameHeight = 725;
    static constexpr const char* kTabNames[kCards] = {"Tab1_name", "Tab2_name"};

    // A card of the platform: its offer id (0: the platform sells none) and its offer row.
    struct Card {
        int64_t id = 0;
        platform::Json offer;
    };
    // The month cards the offers of `os` hold: [0] the one of `sort` 2, [1] of `sort` 1.
    static std::array<Card, kCards> cardsOf(int os);

    explicit MonthlyCard(platform::Json entry);
    ~MonthlyCard() override;
    const char* kind() const override { return "MonthlyCard"; }
    void onEnter() override;

    void updateView() override;
    void showListByType(int tab) override;

    const std::array<Card, kCards>& cards() const { return _cards; }
    // The days of the current tab, as its list shows them.
    const std::vector<platform::Json>& rows() const { return _rows[tabAt()]; }
    const std::shared_ptr<SourceListView>& list() const { return _list; }
    // The row (from 1) the list was scrolled to at the last redraw.
    int scrollRow() const { return _scrollRow; }
    bool hasRedPoint(int tab) const;

private:
    void init() override;
    size_t tabAt() const { return static_cast<size_t>(getCurrentCheckBox() - 1); }
    // The tab's days with the card's values, in day order.
    std::vector<platform::Json> daysOf(size_t tab, const platform::Json& records) const;
    void showPanels(const platform::Json& records);
    void rebuildList();
    // The row (from 1) the list of a tab starts at.
    static int scrollRowOf(const std::vector<platform::Json>& days);
    // Whether a tab has a day to take.
    static bool claimable(const std::vector<platform::Json>& days);

    std::array<Card, kCards> _cards;
    std::array<std::vector<platform::Json>, kCards> _rows;
    std::array<std::shared_ptr<platform::Sprite>, kCards> _redPoints;
    std::shared_ptr<SourceListView> _list;
    int _scrollRow = 1;
    bool _built = false;
};
