#pragma once
// One try of the one-key culture: the four attributes before the try, their changes and
// maxima, what the try spent as its reply reports it, and the change of the team's fight
// point. Made from "ccs/genius/OneKeyTrainCell.json", 515 by 260 points.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Json.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Screen.h"

class Pet;

class OneKeyTrainCell : public platform::ui::Screen<platform::ui::Layout> {
public:
    // Loaded by init; the cell keeps its own size.
    static constexpr const char* kLayout = "ccs/genius/OneKeyTrainCell.json";
    static constexpr bool kSizeToLayout = false;
    static constexpr float kWidth = 515, kHeight = 260;
    static constexpr int kTextTitle = 101236, kTextSpent = 101234, kTextFight = 101235;
    static constexpr std::array<int, 4> kNameTexts = {101177, 101175, 101074, 101075};

    OneKeyTrainCell();
    const char* kind() const override { return "OneKeyTrainCell"; }

    // The values before the try: hp, atk, def, spe and the team's fight point.
    void setPreData(const std::array<int64_t, 5>& before);
    // Fills the cell for try `number` in mode `mode` (0 normal, 1 diamond) of the pet as it
    // now stands, with the costs of the try's reply (`itemNum`, `diamondExpend`).
    void setData(int mode, int number, const std::shared_ptr<Pet>& pet, const platform::Json& reply);

    std::string text(const std::string& name) const;

private:
    void init() override;
    void resetPos();

    std::array<int64_t, 5> _preData{};
    int _utype = 0;
};
