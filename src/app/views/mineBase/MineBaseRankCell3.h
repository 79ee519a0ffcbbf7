#pragma once
// One player on the total mine board (layout ccs/mineBase/MineBaseRankCell3.json): head
// (a face outside 1 to 6 shows as face 1), VIP badge, the rank as a medal or a number,
// name, open mines, diggers and points.
#include <memory>

#include "platform/core/Json.h"
#include "platform/ui/ScopedNode.h"
#include "platform/ui/Widget.h"

class MineBaseRankCell3 : public platform::ScopedNode<platform::ui::Widget> {
public:
    static constexpr const char* kLayout = "ccs/mineBase/MineBaseRankCell3.json";
    static constexpr int kTextMines = 121063, kTextPets = 121064, kTextScore = 121062;

    static std::shared_ptr<MineBaseRankCell3> create(const platform::Json& entry);
    MineBaseRankCell3();
    ~MineBaseRankCell3() override;
    const char* kind() const override { return "MineBaseRankCell3"; }

    // The face the board shows: 1 for any face outside 1 to 6.
    static int64_t shownFace(int64_t face) { return face >= 1 && face <= 6 ? face : 1; }
    std::shared_ptr<platform::Node> part(const char* name) const;

private:
    void init(const platform::Json& entry);
    std::shared_ptr<platform::Node> _root;
};
