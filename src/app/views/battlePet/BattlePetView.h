#pragma once
// The battle pet screen, view "BattlePetView" of folder "battlePet" (system 5200): the
// battle pets on tab 1 (the one in the formation first, then allies, then the higher
// power, then the lower kind), the fragments on tab 2 (the formation's kind first, then the
// composable ones, then the better quality, then the lower id) and the album on tab 3.
// A click on a battle pet opens its row's growth buttons (at most one row at a time); the
// fragments tab carries a red point while some fragment is composable.
//
// The lists are the manager's own, sorted in place each time the data source is built: on
// opening and after each compose reply. A compose reply rebuilds the fragments list only
// when the composed kind ran out, and opens the compose result. The screen always opens
// on tab 1.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "app/common/BaseListView.h"
#include "platform/core/Json.h"
#include "platform/ui/Screen.h"

class BattlePet;
class BattlePetFragment;
class EmptyBag;
class SourceListView;

namespace platform::ui {
class Text;
class Widget;
}  // namespace platform::ui

class BattlePetView : public platform::ui::Screen<BaseListView> {
public:
    static constexpr const char* FOLDER = "battlePet";
    static constexpr const char* VIEW = "BattlePetView";
    static constexpr const char* kListBg = "bg/public_168.png";
    static constexpr const char* kCountBoxImage = "ui/public/public_009.png";
    static constexpr const char* kResultTip = "BattlePetComposeResult";
    static constexpr int kTextOwned = 105011, kTextCountStart = 101188;
    static constexpr float kItemWidth = 640, kItemHeight = 176, kUnfoldedHeight = 306;
    static constexpr float kAlbumWidth = 624, kAlbumHeight = 530;
    static constexpr float kEntrySeconds = 0.3f;

    BattlePetView();
    ~BattlePetView() override;
    const char* kind() const override { return "BattlePetView"; }
    // A tab press (the tab row's) and a tap on a named widget (the screen base's).
    using BaseListView::onClick;
    using ScreenType::onClick;

    // The screen opens on tab 1 whatever it is given.
    void receive(const platform::Json&) {}
    void showListByType(int tab) override;
    // Sorts the manager's lists in place (tabs 1 and 2) and takes the album list (tab 3).
    void buildDataSource();
    static void sortPets(std::vector<std::shared_ptr<BattlePet>>& pets);
    static void sortFragments(std::vector<std::shared_ptr<BattlePetFragment>>& fragments);
    void updateRedPoint();
    // The compose reply's event: {data {fragmentID, num}}.
    void onSummoned(const platform::Json& event);
    // A tap on the list at a point (world space), as the list's click hands it.
    void onListClick(platform::Vec2 worldPoint);

    // ---- what the screen holds ----
    int shownTab() const { return _shownTab; }
    const std::shared_ptr<platform::Node>& listView() const { return _list; }
    std::optional<int> unfolded() const { return _open; }
    // The cell shown at that position (from 1) of a vertical tab; null when not in view.
    platform::NodePtr cellAt(int position) const;
    const std::shared_ptr<platform::Node>& countBox() const { return _countBox; }
    const std::shared_ptr<platform::ui::Text>& countLabel() const { return _countLabel; }
    const std::shared_ptr<EmptyBag>& emptyBag() const { return _emptyBag; }
    std::shared_ptr<platform::Node> redPoint() const { return _redPoint.lock(); }
    const std::vector<platform::Json>& albumList() const { return _album; }
    // The album's bonus panel under the list (tab 3).
    const std::shared_ptr<platform::Node>& albumPanel() const { return _albumPanel; }

    void onEnter() override;

private:
    void init() override;
    void fillRow(platform::ui::Widget& holder, int index);
    void showAlbum();
    void unfold(int position);
    void fold();
    int rowCount() const;
    void showEmptyBag();

    int _shownTab = 0;
    std::vector<std::shared_ptr<BattlePetFragment>> _fragments;
    std::vector<platform::Json> _album;
    std::shared_ptr<platform::Node> _list;
    std::shared_ptr<SourceListView> _rows;
    std::shared_ptr<platform::Node> _albumPanel;
    std::optional<int> _open;
    std::array<bool, 4> _listShown{};
    std::shared_ptr<platform::Node> _countBox;
    std::shared_ptr<platform::ui::Text> _countLabel;
    std::shared_ptr<EmptyBag> _emptyBag;
    std::weak_ptr<platform::Node> _redPoint;
};
