#pragma once
// The duel splash of the sacred battle's replay, on the versus banner's layout: the two
// fighters' heads, names and powers slide in from the screen's edges, the emblem crosses to
// the centre, the scene shakes, and 2 s after it opened the splash goes at once, without a
// closing animation. The own room's fighter always stands in the right panel: with
// `isAtkerLeft` (the attacker is of the own room) the attacker fills the right panel and
// the defender the left one; otherwise the attacker fills the left one.
#include <memory>
#include <string>

#include "app/tips/TipBase.h"
#include "platform/core/Json.h"

class BattleVSView : public TipBase {
public:
    static constexpr const char* NAME = "BattleVSView";
    static constexpr const char* kLayout = "ccs/scene/s_Battle/VsView.json";
    static constexpr int kTextPower = 127048;
    static constexpr float kSlideDelay = 0.2f, kSlide = 0.3f, kEmblemDelay = 0.5f, kEmblemSlide = 0.1f,
                           kShakeDelay = 0.7f, kLife = 2.0f;

    BattleVSView(const platform::Json& atker, const platform::Json& defer, bool isAtkerLeft);
    ~BattleVSView() override;
    const char* kind() const override { return "BattleVSView"; }
    // Pops in as every dialog does and starts the timeline from its opening.
    void show() override;

    // The name shown in a panel ("nodeSelf" the left one, "nodeOpponent" the right one).
    std::string nameIn(const char* panel) const;

private:
    void fill(const char* side, const platform::Json& entry);
};
