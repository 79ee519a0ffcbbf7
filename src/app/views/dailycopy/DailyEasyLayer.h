#pragma once
// The difficulty dialog of a daily map, opened by name with [page position] from the level
// hub's fight button: the medium frame with its title and close button, the team's fight
// point, and a clipped list of one row per difficulty of the page's daily map.
#include <cstdint>
#include <memory>
#include <vector>

#include "app/tips/TipBase.h"

class DailyEasyCell;

namespace platform::ui {
class ListView;
}

class DailyEasyLayer : public TipBase {
public:
    static constexpr const char* NAME = "DailyEasyLayer";
    static constexpr const char* kLayout = "ccs/scene/s_DailyCopy/dailyeasyLayer.json";
    static constexpr int kTextTitle = 117001, kTextPower = 108037;
    static constexpr float kListWidth = 520, kListHeight = 420;

    explicit DailyEasyLayer(int64_t page);
    ~DailyEasyLayer() override;
    const char* kind() const override { return NAME; }

    int64_t mapID() const { return _mapID; }
    const std::vector<std::shared_ptr<DailyEasyCell>>& rows() const { return _rows; }

private:
    int64_t _mapID = 0;
    std::shared_ptr<platform::ui::ListView> _list;
    std::vector<std::shared_ptr<DailyEasyCell>> _rows;
};
