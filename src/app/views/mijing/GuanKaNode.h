#pragma once
// One node of the secret realm's map: open it shows the defender's level, name and power
// (and a life bar when the team has been hurt), beaten it shows the beaten picture, locked
// it is grey. A tap on a locked node says so; on any other node it opens the node's tip,
// or offers a reset when no challenges are left, or says nothing is left.
#include <cstdint>
#include <memory>

#include "platform/core/Json.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class GuanKaNode : public platform::ui::Screen<platform::Node> {
public:
    // Loaded by init: the node stands centred on its place and keeps no size of its own.
    static constexpr const char* kLayout = "ccs/mijing/guankaNode.json";
    static constexpr bool kSizeToLayout = false;
    static constexpr const char* kBeaten = "ui/mijing/Uncharted_bt_002.png";
    static constexpr const char* kBarBack = "ui/guild/Guild_bg_023.png";
    static constexpr const char* kBarFill = "ui/guild/Guild_bg_024.png";
    static constexpr float kBarWidth = 96, kBarHeight = 15, kTapTravel = 10;
    static constexpr int kTextCaption = 124020, kTextLocked = 124021, kTextNoChallenge = 124022,
                         kTextOfferReset = 124023, kTextNothingLeft = 124024;
    static constexpr const char* kResetEvent = "resetInfo";

    GuanKaNode();
    const char* kind() const override { return "GuanKaNode"; }

    // The node's index (1 to 12), its record (null for a slot without one) and whether
    // the whole map is drawn afresh (the effect layer shows on every open node).
    void setData(int64_t index, const platform::Json& info, bool fullRefresh);
    void onTap();
    int64_t state() const { return _state; }
    // The life bar's fill, when the node shows one.
    std::shared_ptr<platform::Node> hpFill() const { return _fill; }

private:
    void init() override;

    int64_t _index = 0;
    int64_t _state = -1;
    std::unique_ptr<platform::Json> _info;
    std::shared_ptr<platform::Node> _fill;
    float _pressY = 0;
};
