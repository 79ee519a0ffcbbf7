#pragma once
// The detail of a replayed sacred battle: both rooms' players by slot with their titles
// and kills, and the win and loss marks. The lines slide in (line k in k x 0.1 s), the
// marks stamp down at 1 s, and from 1.2 s a touch opens the result dialog and closes this
// one at once. It has no close control.
#include <memory>
#include <string>

#include "app/tips/TipBase.h"
#include "platform/core/Json.h"

class SacredBattleDetail : public TipBase {
public:
    static constexpr const char* NAME = "SacredBattleDetail";
    static constexpr const char* kLayout = "ccs/sacred/SacredBattleDetail.json";
    static constexpr const char* kWinMark = "ui/public/public_116_a.png";
    static constexpr const char* kLossMark = "ui/public/public_116_b.png";
    static constexpr int kTextName = 125019, kTextTitle = 125020, kTextKills = 125021;
    static constexpr float kLineStep = 0.1f, kSlide = 640, kMarksAt = 1, kMarkStamp = 0.2f, kReadyAt = 1.2f;

    explicit SacredBattleDetail(const platform::Json& script);
    ~SacredBattleDetail() override;
    const char* kind() const override { return "SacredBattleDetail"; }
    void show() override;
    bool onTouch_(TouchType type) override;

    bool accepting() const { return _ready; }
    bool ownSideWon() const { return _won; }

private:
    void fillLine(const std::string& prefix, int k, const platform::Json& entry);

    std::unique_ptr<platform::Json> _script;
    bool _ready = false;
    bool _won = false;
    bool _left = false;
};
