#pragma once
// "FriendInfo", the player card: the one dialog through which any screen shows another
// player (layout ccs/friend/FriendInfo.json), opened by the tip manager's showPlayerInfo
// with the player's record ({ID, name, lvl, face} and what else the caller has: power,
// guild name, title, interval). The head shows the record; the buttons:
//   add     while the player is no friend (also before any friend list came):
//           `AskForFriend`, then the message, the card closes and FRIEND_MSG.ADD_FRIEND
//   delete  while the player is a friend: confirmed, `DelFriend`, then the card closes and
//           FRIEND_MSG.DEL_FRIEND
//   block   a blocked player is named as such; else confirmed (saying a friend leaves the
//           friends), `AddBlacklist`, then the message, the card closes and
//           FRIEND_MSG.ADD_BLACKLIST
//   whisper only to a friend: the card closes and CHAT_MSG.WHISPER carries the record;
//           without a friend list yet it is asked first (`QueryFriend`)
//   mail    says mail is not open
//   check   `QueryRoleDetailInfo`, whose reply opens the opponent dialog over the card
//   fight   `QueryRoleDetailInfo`, whose reply starts a friend duel (`BattlePlayer`) with
//           the player's face turned into its head code
// The background takes every touch: only the buttons close the card.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/tips/TipBase.h"
#include "platform/core/Json.h"

class FriendInfo : public TipBase {
public:
    static constexpr const char* NAME = "FriendInfo";
    static constexpr const char* kLayout = "ccs/friend/FriendInfo.json";
    static constexpr int kTextTitle = 111024, kTextAdd = 111008, kTextDelete = 111025, kTextBlock = 111026,
                         kTextWhisper = 111027, kTextMail = 111028, kTextCheck = 111029, kTextFight = 111030,
                         kTextSent = 111013, kTextDeleteAsk = 111031, kTextConfirmTitle = 111032,
                         kTextCancel = 111007, kTextConfirm = 111033, kTextBlockAsk = 111034,
                         kTextBlockFriend = 111035, kTextBlocked = 111036, kTextNotFriend = 111037,
                         kTextMailClosed = 111038, kTextBlockDone = 111039;
    static constexpr float kPressedScale = 1.1f;

    // Makes the tip manager's "FriendInfo" entry open the card for the `player` it is
    // handed (done when the program starts).
    static void install();
    explicit FriendInfo(const platform::Json& player);
    ~FriendInfo() override;
    const char* kind() const override { return NAME; }

    void onAdd();
    void onDelete();
    void onBlock();
    void onWhisper();
    void onCheck();
    void onFight();
    const platform::Json& player() const { return *_player; }

private:
    void confirm(const std::string& text, std::function<void()> then);
    // Sends `key` with the player's id as `field`; its reply shows `message` (with the
    // name), closes the card and tells `event` the reply's `field`.
    void closeAfter(const char* key, const char* field, const char* event, std::optional<int> message);
    void whisper();
    int64_t id() const;
    std::string name() const;

    std::unique_ptr<platform::Json> _player;
};
