#pragma once
// One member of the members tab: background (the player's own row on its own picture),
// the member's head (a pet's icon; touching it, or the view button, opens the player card
// for every row but the own), VIP mark, name, level, power, total and today's
// contribution, online state (online when the last report is under 5 minutes old, else
// how long ago) and the rank's title picture. The buttons follow the player's own rank and
// the row's (see buttonsFor); the commands button shows and hides the pop-up of transfer
// and promote (plain member) or demote (vice leader). Each act asks first and sends its
// request; the delegate hears the reply.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class GuildInfoView;

class GuildMemberCell : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* kLayout = "ccs/guild/GuildMemberCell.json";
    static constexpr bool kSizeToLayout = false;
    static constexpr const char* kRankImages[] = {"ui/guild/Guild_icon_009.png", "ui/guild/Guild_icon_008.png",
                                                  "ui/guild/Guild_icon_007.png"};
    static constexpr int kTextLevel = 200011, kTextPower = 116113, kTextHonor = 116195, kTextCharge = 116196,
                         kTextOnline = 116197, kTextView = 116204, kTextLeave = 116203, kTextKick = 116190,
                         kTextImpeach = 116191, kTextCommand = 116189, kTextTransfer = 116192,
                         kTextPromote = 116194, kTextDemote = 116193, kTextTitle = 116109, kTextKickAsk = 116098,
                         kTextPromoteAsk = 116100, kTextDemoteAsk = 116199, kTextTransferAsk = 116198,
                         kTextLeaveAsk = 116099, kTextDisbandAsk = 116075, kTextTooMany = 116074,
                         kTextMemberEarly = 116200, kTextViceEarly = 116201, kTextImpeachAsk = 116202,
                         kTextKeep = 116162, kTextSure = 116176;
    static constexpr int64_t kOnlineSeconds = 300;
    static constexpr int64_t kMemberIdle = 7 * 24 * 3600, kViceIdle = 5 * 24 * 3600;
    static constexpr int64_t kImpeachPrice = 2000, kDisbandMost = 10;
    static constexpr float kWidth = 640, kHeight = 180;

    // The buttons a row shows (by their layout names), for the player's own rank and the
    // row's rank, on the player's own row or another's.
    static std::vector<std::string> buttonsFor(int64_t ownRank, int64_t rowRank, bool ownRow);

    explicit GuildMemberCell(const platform::Json& row);
    ~GuildMemberCell() override;
    const char* kind() const override { return "GuildMemberCell"; }
    void setDelegate(const std::shared_ptr<GuildInfoView>& view) { _delegate = view; }

    const platform::Json& row() const { return *_row; }
    int64_t roleID() const;
    bool isOwn() const { return _own; }

    void onHead();
    void onKick();
    void onPromote(bool promote);
    void onTransfer();
    void onLeave();
    void onImpeach();
    void toggleCommands();

private:
    void init() override;
    void drawButtons();
    // Asks with the common title and sends `key` with `params` on the second button.
    void confirmThen(const std::string& message, const char* key, const platform::Json& params,
                     std::function<void()> done);

    std::unique_ptr<platform::Json> _row;
    std::weak_ptr<GuildInfoView> _delegate;
    bool _own = false;
};
