#pragma once
// One piece of equipment: its `equip` row joined to the server's state of the piece
// (enhancement, refine, exp, the wearing pet, what was spent on it and its stars). Pets
// wear one piece of each equipment type 1 to 4; the attribute calculation reads the
// values below.
#include <optional>

#include "data/GearData.h"

class Equip : public GearData {
public:
    explicit Equip(int64_t configId);

    // Takes a server piece: enhance (absent 1), refine (absent 0), owner (absent 0), exp
    // (absent 0), feeds as given, star (absent: empty).
    void setData(int64_t serverId, const platform::Json& piece);
    void setExp(int64_t exp) { _state.exp = exp; }
    void setFeeds(const platform::Json& feeds);
    // The star level; 0 when the piece has none.
    int64_t getStarLevel() const;

    // effectValue1 + (L - 1) x effectGrow1 at enhancement level L (the piece's own when
    // not given), L kept within 1 ... 2 x the control value "role_level_max".
    double getEffectValue(std::optional<int64_t> level = std::nullopt) const;
    // Refine value n (1 or 2): the refine level (the piece's own when not given) times
    // `refineEffectGrow<n>`.
    double getJinglianValue(std::optional<int64_t> refine = std::nullopt, int n = 1) const;

    // Whether the star tab exists for this piece (the feature unlocks decide by quality).
    bool isStarAllowed() const;
    // The highest star of the piece's `equipStar` rows; 0 when the star tab is not
    // allowed for it.
    int64_t getMaxStarLevel() const;
    bool isMaxStarLevel() const { return getStarLevel() >= getMaxStarLevel(); }
    struct StarEffect {
        int64_t effect;
        double value;
    };
    // What the stars add: every star up to the piece's gives `effectExp` + `effectStar`,
    // and the progress toward the next star floor(next.effectExp x star exp /
    // next.needExp). Nothing when the equipment has no star rows.
    std::optional<StarEffect> getStarEffect() const;

    // `sellGold` plus the gold spent on the piece.
    int64_t getPrice() const;
    // Whether the enhancement has reached twice the highest pet level.
    bool isEnhanceMax() const;

private:
    double rowNumber(const char* field) const;
};
