#pragma once
// One holy relic: its `holy` row joined to the server's state of the relic. Pets wear one
// relic of each relic type 1 and 2; the attribute calculation reads the values below and
// the enhancement screen feeds relics to each other by their offer exp.
#include <optional>
#include <vector>

#include "data/GearData.h"

class Holy : public GearData {
public:
    explicit Holy(int64_t configId);

    // Takes a server relic: enhance (absent 1), refine (absent 0), owner (absent 0), exp
    // (absent 0).
    void setData(int64_t serverId, const platform::Json& relic);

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
};
