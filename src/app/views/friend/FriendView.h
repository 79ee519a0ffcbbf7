#pragma once
// The friend view, view "FriendView" of folder "friend" (system 1500, from the city's more
// menu; the friend duel comes back to it). Four tabs of the system's names: 1 friends, 2
// MP gifts received, 3 the blacklist, 4 friend requests; it always opens on tab 1.
//
// A tab, also tab 1 at opening, shows or hides the bottom bar (tabs 1 and 2) at once and
// asks its list: `FriendQueryAskDB` on tab 4, `QueryFriend` on the others. The old rows
// stay until the reply; then the tab's list is read from the friend store and the rows are
// built again (with the list's entry slide the first time a tab shows in this view). The
// empty panel stands exactly while tab 1 lists no friend. Tabs 2 and 4 carry red points
// for the gifts and the requests waiting, the heartbeat's `friendMpNum` and `friendAskNum`.
//
// The rows' actions: a gift sent (`SendMP`) rebuilds the friends; a gift received, or all
// gifts up to the day's limit (`RecvMP`: nothing at 30 MP or more, nor at the limit, nor
// with none waiting), takes the MP and removes the rows; unblocking (`DelBlacklist`, after
// a confirmation) removes the row; accepting or refusing a request rebuilds the requests
// and lowers the request count. While on the stage the view hears the card's deleting
// and blocking (the row goes) and every heartbeat (the red points).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/common/BaseListView.h"
#include "app/views/friend/FriendCell1.h"
#include "platform/core/Json.h"
#include "platform/ui/Screen.h"

class FriendBottom;
class FriendEmpty;

namespace platform {
class Sprite;
namespace ui {
class ListView;
}
}  // namespace platform

class FriendView : public platform::ui::Screen<BaseListView> {
public:
    static constexpr const char* FOLDER = "friend";
    static constexpr const char* VIEW = "FriendView";
    static constexpr const char* kBackground = "bg/public_168.png";
    static constexpr int kTabs = 4;
    static constexpr int kTextTabs[kTabs] = {111001, 111047, 111048, 111052};
    static constexpr int kTextNoGift = 111046, kTextReceived = 111051,
                         kTextGiftSent = 111050, kTextUnlockAsk = 111049, kTextConfirmTitle = 111032,
                         kTextCancel = 111007, kTextConfirm = 111033;
    static constexpr float kListLeft = 10, kListTop = 815, kListBottom = 125, kBottomHeight = 100;
    static constexpr float kRowWidth = 620, kEntrySeconds = 0.3f;
    // The red points' place on their tab buttons: the upper right corner.
    static constexpr platform::Vec2 kRedPointAt{128, 16};

    static std::shared_ptr<FriendView> create();
    FriendView(const std::vector<std::string>& labels, Options options);
    ~FriendView() override;
    const char* kind() const override { return VIEW; }
    void onEnter() override;
    void onExit() override;
    platform::Json wayBackRecord() const override;

    void receive(const platform::Json& data);
    void showListByType(int tab) override;
    // The tab's query was answered: its rows are built from the store again.
    void onQueried(int tab);

    // The row actions, by the tag of the tapped button (the row's position).
    void onRowAction(FriendCell1::Action action, int tag);
    void drawAll();
    // Takes the row of that player out of the list; the rows after it move up a place.
    void removeRow(int64_t id);
    void updateRedPoints();

    const std::vector<std::shared_ptr<FriendCell1>>& rows() const { return _rows; }
    const std::shared_ptr<FriendBottom>& bottom() const { return _bottom; }
    const std::shared_ptr<FriendEmpty>& emptyPanel() const { return _empty; }
    const std::shared_ptr<platform::ui::ListView>& listView() const { return _list; }
    // The red point of tab 2 or 4.
    std::shared_ptr<platform::Sprite> redPoint(int tab) const;

private:
    void init() override;
    void rebuild(int tab);
    void placeList(int tab);
    void updateBottom();
    void updateEmpty();
    void afterRemoval();
    const platform::Json* rowAt(int tag) const;
    void receiveGifts(const platform::Json& ids);
    void onReceived(const platform::Json& reply);

    std::shared_ptr<platform::ui::ListView> _list;
    std::vector<std::shared_ptr<FriendCell1>> _rows;
    std::shared_ptr<FriendBottom> _bottom;
    std::shared_ptr<FriendEmpty> _empty;
    std::shared_ptr<platform::Sprite> _mpPoint, _askPoint;
    bool _shown[kTabs] = {false, false, false, false};
};
