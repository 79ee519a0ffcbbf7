#pragma once
// One player on the total mine board (layout ccs/mineBase/MineBaseRankCell3.json): head
// (a face outside 1 to 6 shows as face 1), VIP badge, the rank as a medal or a number,
// name, open mines, diggers and points.
#include <memory>

#include "platform/core/Json.h"
#include "app/views/mineBase/MineBoardCell.h"

class MineBaseRankCell3 : public MineBoardCell {
public:
    static constexpr const char* kLayout = "ccs/mineBase/MineBaseRankCell3.json";
    static constexpr int kTextMines = 121063, kTextPets = 121064;

    explicit MineBaseRankCell3(const platform::Json& entry);
    ~MineBaseRankCell3() override;
    const char* kind() const override { return "MineBaseRankCell3"; }

    // The face the board shows: 1 for any face outside 1 to 6.
    static int64_t shownFace(int64_t face) { return face >= 1 && face <= 6 ? face : 1; }

private:
    void init() override;

    std::unique_ptr<platform::Json> _entry;
};
