#pragma once
// What the tabbed currency shops share (the arena, equipment, pirate and sacred shops):
// the currency header over the tabs, the list of goods cells inside the frame, the
// entrance of a tab's first list, the cells set again after a purchase, the red point of
// a tab and the way back. Each shop says which goods a tab shows, how it buys, and where
// it is to come back to: left other than by the header's return, a shop records itself
// (`wayBack`) as the view to come back to.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/common/BaseListView.h"
#include "platform/core/Json.h"
#include "platform/ui/Screen.h"

class ArenaShopCell;
class ArenaShopTop;

namespace platform::ui {
class ListView;
}

class CurrencyShopScreen : public platform::ui::Screen<BaseListView> {
public:
    static constexpr const char* kBackground = "bg/public_168.png";
    static constexpr float kListWidth = 640, kListHeight = 690, kCellHeight = 140;
    static constexpr float kEntrySeconds = 0.3f;

    // The tab texts of system `systemName`.
    static std::vector<std::string> tabsOf(const char* systemName);
    static Options layoutOptions();

    CurrencyShopScreen(const std::vector<std::string>& labels, Options options);
    ~CurrencyShopScreen() override;
    void onExit() override;

    const std::shared_ptr<ArenaShopTop>& top() const { return _top; }
    const std::vector<std::shared_ptr<ArenaShopCell>>& cells() const { return _cells; }
    const std::shared_ptr<platform::ui::ListView>& list() const { return _list; }
    // The red point of tab `tab`; none for a tab without one.
    std::shared_ptr<platform::Node> redPoint(int tab) const;

protected:
    // Where the shop is to come back to.
    virtual platform::Json wayBack() const = 0;

    // The header of `headerType` and the empty list.
    void build(int64_t headerType);
    // A hidden red point on tab `tab`.
    void addRedPoint(int tab);
    void showRedPoint(int tab, bool shown);
    // One cell a good, in list order, each handed `tabIndex`; the list slides in the
    // first time tab `tab` is shown. With `offset` the list keeps that scroll position.
    void fillCells(const platform::Json& goods, std::optional<int> tabIndex,
                   std::optional<platform::Vec2> offset = {});
    // Every cell set again with its own good.
    void refreshCells();
    // The list's scroll position.
    platform::Vec2 offset() const;
    // Sends `act` with `params`; `then` runs on the reply while the shop lives.
    void send(const char* act, const platform::Json& params, std::function<void()> then);
    // The buy handler the cells call.
    virtual void buy(const platform::Json& goods, int64_t count) = 0;
    // True when one unit price of the good's first currency is within the header's
    // balance; else floats `shortText`.
    bool coversFirstPrice(const platform::Json& goods, int shortText) const;

private:
    std::shared_ptr<ArenaShopTop> _top;
    std::shared_ptr<platform::ui::ListView> _list;
    std::vector<std::shared_ptr<ArenaShopCell>> _cells;
    std::set<int> _shownTabs;
    std::vector<std::pair<int, std::weak_ptr<platform::Node>>> _redPoints;
};
