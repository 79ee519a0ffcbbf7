#pragma once
// The garrison of a guild city in the war, "GuildDefend": the city's number and strength
// and its three defence positions, top to bottom 180 apart. On an enemy city in the fight
// the fight button starts the attack: with attacks left it hands the city to the guild
// store as the one being fought, sends "AllianceBattle" and starts the city battle with the
// reply (kept as "battleMsg" with the city's id). A city at no strength cannot be fought.
// The dialog reads the war's scratch store ("cityData", "defendInfo", "enemySID") as it is
// made. A city whose full strength is 0 or missing shows no bar, share or destroyed mark.
#include <memory>
#include <optional>
#include <vector>

#include "app/tips/TipBase.h"
#include "platform/core/Json.h"

class GuildDefendCell;

class GuildDefend : public TipBase {
public:
    static constexpr const char* NAME = "GuildDefend";
    static constexpr const char* kLayout = "ccs/guild/GuildDefend.json";
    static constexpr int kTextTitle = 203578, kTextStrength = 203577, kTextNoAttacks = 203579, kTextFight = 203580;
    static constexpr int kPositions = 3;
    static constexpr float kCellStep = 180;

    GuildDefend();
    ~GuildDefend() override;
    const char* kind() const override { return NAME; }

    void onFight();
    // The strength left in per cent, unrounded; nothing when the full strength is 0 or missing.
    static std::optional<double> strengthShare(const platform::Json& city);
    // Whether the city is the opponent's (its `sid` is the scratch "enemySID").
    static bool isEnemyCity(const platform::Json& city);

    const platform::Json& city() const { return *_city; }
    const std::vector<std::shared_ptr<GuildDefendCell>>& cells() const { return _cells; }

private:
    std::unique_ptr<platform::Json> _city;
    std::vector<std::shared_ptr<GuildDefendCell>> _cells;
};
