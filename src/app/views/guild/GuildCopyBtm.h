#pragma once
// The guild copy's bottom bar, on the chapter list and (flag 1) on the stage screen: the
// award, reset and ranking buttons, the award mark, the challenges left with the add mark,
// and the line that counts to the next challenge. Inside the server's 10:00 to 22:00 the
// count drops every second and, at 0, grants a challenge and starts again from 7200 (the
// next reply that carries the challenges replaces the count); outside it the line gives
// way to the hours of the challenges. A tap on the line buys a challenge.
#include <cstdint>
#include <memory>

#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class GuildCopyBtm : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* kLayout = "ccs/guild/GuildCopyBtm.json";
    static constexpr int64_t kGrantSeconds = 7200;
    static constexpr int kTextEmptyRanking = 116140, kTextNext = 116141, kTextNextAfter = 116142,
                         kTextClosed = 116143, kTextLimit = 116144, kTextChallenges = 116145, kTextClock = 116122,
                         kTextAsk = 116029;
    static constexpr float kWidth = 640, kAddScale = 0.35f, kAddPressed = 0.385f, kGrow = 1.1f;

    GuildCopyBtm();
    const char* kind() const override { return "GuildCopyBtm"; }
    void onEnter() override;

    void setFlag(int flag) { _flag = flag; }
    // The challenges left, centred with the add mark.
    void refreshChallenges();
    void refreshRedPoint();
    void tick();
    void onAward();
    void onReset();
    void onScore();
    // The purchase: the VIP's limit, then the price's confirmation.
    void onBuy();
    int64_t recoverCount() const { return _count; }

private:
    void init() override;

    void showLine(bool open);

    int _flag = 0;
    int64_t _count = 0;
};
