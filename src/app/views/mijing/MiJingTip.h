#pragma once
// The dialog of one secret-realm node: the defending player with level, server and
// power, the first six defenders by battle position with the life they have left, the
// defender's battle pets, and the rewards of the fight. Its buttons open the formation
// dialog (which reopens this tip as it closes) or start the fight.
#include <cstdint>
#include <memory>
#include <optional>

#include "app/tips/TipBase.h"
#include "platform/core/Json.h"

class MiJingTip : public TipBase {
public:
    static constexpr const char* kLayout = "ccs/mijing/mijingTip.json";
    static constexpr int kCaptions[] = {124040, 124041, 124042, 124043, 124044};
    static constexpr int kTextFight = 124045, kTextServer = 124047, kTextNoChallenge = 124022,
                         kTextFreshNode = 124046, kTextFormation = 199661;
    static constexpr size_t kShownDefenders = 6, kShownBattlePets = 3;

    MiJingTip();
    const char* kind() const override { return "MiJingTip"; }

    void setData(int64_t index, const platform::Json& info);
    void onFormation();
    void onFight();
    // Takes the snapshot, stores the fought node and starts the realm's battle.
    void startFight();

    // The pet id of a face: a `face` row (ids 1 to 6) or a pet type; the first face row's
    // when the face or its code cannot be read.
    static std::optional<int64_t> headPetID(const platform::Json& face);
    // The defenders shown, in battle-position order.
    static std::vector<platform::Json> shownDefenders(const platform::Json& detail);

private:
    int64_t _index = 0;
    std::unique_ptr<platform::Json> _info;
};
