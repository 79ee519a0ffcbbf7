#pragma once
// One holy relic: its `holy` row joined to the server's state of the relic. Pets wear one
// relic of each relic type 1 and 2; the attribute calculation reads the values below and
// the enhancement screen feeds relics to each other by their offer exp.
#include <optional>
#include <vector>

#include "data/BaseData.h"
#include "data/UpgradeState.h"

class Holy : public BaseData {
public:
    explicit Holy(int64_t configId);

    // Takes a server relic: enhance (absent 1), refine (absent 0), owner (absent 0), exp
    // (absent 0).
    void setData(int64_t serverId, const platform::Json& relic);
    void setID(int64_t id) { _id = id; }
    int64_t getID() const { return _id; }
    // The configuration id (the row's `ID`); 0 without a row.
    int64_t getConfigID() const;
    int64_t getEnhance() const { return _state.enhance; }
    void setEnhance(int64_t level) { _state.enhance = level; }
    int64_t getLevel() const { return _state.enhance; }
    int64_t getRefine() const { return _state.refine; }
    void setRefine(int64_t refine) { _state.refine = refine; }
    int64_t getExp() const { return _state.exp; }
    int64_t getOwner() const { return _state.owner; }
    // Puts the relic on a pet (0: takes it off) and asks for the team's red points.
    void setOwner(int64_t petId);
    int64_t getPreActive() const { return _preActiveCount; }
    void setPreActive(int64_t count) { _preActiveCount = count; }

    // Effect value n (1 or 2): effectValue<n> + (L - 1) x effectGrow<n> at enhancement
    // level L (the relic's own when not given), L kept within 1 ... 300.
    double getEffectValue(std::optional<int64_t> level = std::nullopt, int n = 1) const;
    // Purify value n: the refine level (the relic's own when not given) times
    // `refineEffectGrow<n>`.
    double getPurifyValue(std::optional<int64_t> refine = std::nullopt, int n = 1) const;

    // The exp the relic gives as food: `expSupport`, the exp of every level it has risen
    // through and its current exp.
    int64_t getOfferExp() const;
    // `sellGold`, the exp of every level it has risen through and its current exp.
    int64_t getPrice() const;
    // The relic's `holySkill` rows by `holyRefineLevel`, lowest first; a skill is in
    // effect from its refine level on.
    std::vector<platform::Json> getSkills() const;

private:
    // The `needExp<quality>` of holyLevel rows 2 ... enhancement (the exp of levels 1 to
    // enhancement - 1), plus the current exp.
    int64_t spentExp() const;

    int64_t _id = 0;
    UpgradeState _state;
    int64_t _preActiveCount = 0;
};
