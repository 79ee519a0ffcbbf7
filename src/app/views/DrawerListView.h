#pragma once
// A tabbed list of owned objects whose cells unfold a drawer (the pet, equipment and relic
// lists): the list of the shown tab made row by row as it scrolls, at most one unfolded
// cell on tab 1, the count box under the list, and the places each tab was left at.
//
// Leaving the list leaves its return record (the view's own keys and the places, see
// ListPlaces); coming back with one, the unfolded object is looked up again by its server
// id: when it moved, the list shifts with it; when it has gone, the drawer is forgotten.
// Positions (first visible item, unfolded cell) count from 1.
//
// A list view says how many rows its shown tab has, fills a row, names the object at a
// position and opens or closes a cell's drawer; the rest is here.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/common/BaseListView.h"
#include "app/components/ListPlaces.h"
#include "platform/core/Json.h"
#include "platform/ui/Screen.h"

class EmptyBag;
class SourceListView;

namespace platform::ui {
class Button;
class Text;
class Widget;
}  // namespace platform::ui

class DrawerListView : public platform::ui::Screen<BaseListView> {
public:
    static constexpr float kItemWidth = 640, kItemHeight = 176, kUnfoldedHeight = 306;
    static constexpr float kEntrySeconds = 0.3f;
    static constexpr const char* kListBg = "bg/public_168.png";
    static constexpr const char* kSaleImage = "ui/public/public_621.png";
    static constexpr const char* kCountBoxImage = "ui/public/public_009.png";

    explicit DrawerListView(const std::vector<std::string>& labels);
    ~DrawerListView() override;

    // ---- what the screen holds ----
    int shownTab() const { return _shownTab; }
    const std::shared_ptr<SourceListView>& listView() const { return _list; }
    // The unfolded cell's position on tab 1, from 1.
    std::optional<int> unfolded() const { return _places.tab(1).selected; }
    // The first visible item of the list shown (from 1) and its offset.
    std::pair<int, float> firstVisible() const;
    // The cell shown at that position (from 1); null when it is not in view.
    platform::NodePtr cellAt(int position) const;
    const std::shared_ptr<platform::ui::Text>& countLabel() const { return _countLabel; }
    const std::shared_ptr<EmptyBag>& emptyBag() const { return _emptyBag; }
    // The sale button and the red point on a tab's button; null where the list has none.
    const std::shared_ptr<platform::ui::Button>& saleButton() const { return _saleButton; }
    std::shared_ptr<platform::Node> redPoint() const { return _redPoint.lock(); }
    // The return record as it stands now.
    virtual platform::Json returnRecord() const = 0;

    void onEnter() override;
    void onExit() override;

protected:
    // ---- what a list view answers ----
    // Rows of the shown tab.
    virtual int rowCount() const = 0;
    // Puts the cell of row `index` (from 0) of the shown tab into its holder.
    virtual void fillRow(platform::ui::Widget& holder, int index) = 0;
    virtual void onListClick(platform::Vec2 worldPoint, platform::ui::Widget* sender) = 0;
    // The server id of the object at that position of tab 1; nothing past the end.
    virtual std::optional<int64_t> objectIDAt(int position) const = 0;
    // Opens (`open`) or closes the drawer of a cell of tab 1 now on screen: a drawer cell's
    // own by default.
    virtual void setDrawer(platform::Node& cell, bool open);
    // The key under which the tutorial knows the list; null for none.
    virtual const char* guideListKey() const { return nullptr; }
    // The view's system id: a way to obtain things that came from it keeps its record.
    virtual int systemID() const { return 0; }

    // ---- the shared parts ----
    // The picture on the city's background layer.
    void putBackground(const char* image);
    // The sale button at the top right, on the tab row (`saleButton()`).
    void addSaleButton(std::function<void()> onPress);
    // The red point on the button of that tab (`redPoint()`), hidden or shown by the view.
    void addTabRedPoint(int tab);
    // The position (from 1) of the drawer cell under a point (world space), off its icon;
    // 0 for none.
    int drawerCellAt(platform::Vec2 worldPoint) const;
    // Whether a point (world space) falls on the open drawer of the cell at that position,
    // whose buttons take the tap.
    bool isOnOpenDrawer(int position, platform::Vec2 worldPoint) const;
    // Folds the open drawer, and unfolds the one at `position` unless that was the one.
    void toggleDrawer(int position);
    // Makes the shown tab's list anew (the view has taken the tab's objects), slides it in
    // the first time a tab shows, and scrolls to the place the tab was left at.
    void buildList(int tab);
    // The count box under the list of tab 1 (removed on another tab); red when `full`.
    void showCountBox(const std::string& text, const char* name, int fontSize, bool full);
    // The empty-list notice of that kind while the shown tab has no rows.
    void showEmptyBag(int kind);
    void saveFirstVisible();
    void fold();
    void unfold(int position);
    // Takes the places of a return record for the tab just shown and scrolls there: true
    // when the record held a place. Without one, a drawer still remembered opens again
    // where the list stands.
    bool restorePlaces(const platform::Json& record, int tab);
    // Row heights as the drawer stands, the rows filled again and `first` at the top.
    void restore(int first, float offset);
    // The places into the view's own record.
    void writePlaces(platform::Json& record) const;

    int _shownTab = 0;  // the tab whose list is shown (0: none yet)
    ListPlaces _places;

private:
    std::shared_ptr<SourceListView> _list;
    std::array<bool, 3> _listShown{};
    std::shared_ptr<platform::Node> _countBox;
    std::shared_ptr<platform::ui::Text> _countLabel;
    std::shared_ptr<EmptyBag> _emptyBag;
    std::shared_ptr<platform::ui::Button> _saleButton;
    std::weak_ptr<platform::Node> _redPoint;
};
