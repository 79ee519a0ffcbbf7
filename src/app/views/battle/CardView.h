#pragma once
// "s_Battle.CardView": the card reveal. Three face-down cards pulse in turn until the
// player picks one; then all three turn over, the chosen one first, each showing a
// reward the server already decided (the chosen card the first of the record's
// `cardDrop`, the others the second and third). A tap once the marker shows closes it
// and goes on to the level-up screen or out of the battle. No flow opens this view.
#include <cstdint>
#include <memory>

#include "app/common/c_Base.h"
#include "platform/core/Json.h"

class CardView : public c_Base {
public:
    static constexpr const char* NAME = "s_Battle.CardView";
    static constexpr const char* kTurnedCard = "ui/public/public_190.png";
    static constexpr float kPulseEvery = 0.7f;
    static constexpr float kTurn = 0.5f;
    static constexpr float kOthersLater = 1;
    static constexpr float kMarkerDelay = 2;

    CardView();
    ~CardView() override;

    void init() override;
    void setData(const platform::Json& record);
    // The pick of card i (1 to 3); only the first counts.
    void onCard(int i);
    void onContinue();
    bool canContinue() const { return _canContinue; }
    int pulsingCard() const { return _pulse; }

    void onNodeExit(platform::Node& node) override;

private:
    void pulseNext();
    void turn(int card, int dropList, float delay);
    void stopPulse();

    std::unique_ptr<platform::Json> _data;
    uint64_t _tick = 0;
    int _pulse = 0;
    int _chosen = 0;
    bool _canContinue = false;
    bool _continued = false;
};
