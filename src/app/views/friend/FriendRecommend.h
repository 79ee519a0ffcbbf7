#pragma once
// "FriendRecommend", the players the server recommends (layout
// ccs/friend/FriendRecommend.json), opened by the tip manager's showRecommendFriend. It
// asks `Recommend` when it opens and on each refresh, and lists one FriendCell2 per
// recommended player in a list of its own inside "Panel_1". The refresh cools down for
// 10 s from the opening and from each refresh: the button is disabled without its caption
// and "lblCD" counts the seconds down on a one-second tick. A row's add button asks that
// player (`AskForFriend`); its reply, like the card's request (FRIEND_MSG.ADD_FRIEND),
// names the player and takes the row away; a player blocked from the card
// (FRIEND_MSG.ADD_BLACKLIST) leaves the list too.
#include <cstdint>
#include <memory>
#include <vector>

#include "app/tips/TipBase.h"
#include "platform/core/Registration.h"

class FriendCell2;

namespace platform::ui {
class ListView;
}

class FriendRecommend : public TipBase {
public:
    static constexpr const char* NAME = "FriendRecommend";
    static constexpr const char* kLayout = "ccs/friend/FriendRecommend.json";
    static constexpr int kTextTitle = 111015, kTextRefresh = 111040, kTextCoolDown = 111041, kTextSent = 111013;
    static constexpr int kCoolDownSeconds = 10;

    FriendRecommend();
    ~FriendRecommend() override;
    const char* kind() const override { return NAME; }
    void onEnter() override;
    void onExit() override;

    void refresh();
    // The answer to a request for that player, from a row or from the card.
    void onAsked(int64_t targetID);
    void removeRow(int64_t id);

    int secondsLeft() const { return _seconds; }
    const std::vector<std::shared_ptr<FriendCell2>>& rows() const { return _rows; }

private:
    void startCoolDown();
    void tick();
    void rebuild();
    void ask(int tag);

    std::shared_ptr<platform::ui::ListView> _list;
    std::vector<std::shared_ptr<FriendCell2>> _rows;
    platform::Registration _tick;
    int _seconds = 0;
    bool _opened = false;
};
