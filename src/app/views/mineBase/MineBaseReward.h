#pragma once
// The mine reward's confirmation (layout ccs/mineBase/MineBaseReward.json, on the tips
// layer), opened with the site record: what the digging gathered, the site's own output
// and the further output in two lists of rows of four. The draw button closes it and hands
// the site to the confirm listener; the close button only closes it.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "app/tips/TipBase.h"
#include "platform/core/Json.h"

class MineBaseReward : public TipBase {
public:
    static constexpr const char* NAME = "MineBaseReward";
    static constexpr const char* kLayout = "ccs/mineBase/MineBaseReward.json";
    static constexpr int kTextTitle = 121004, kTextOwn = 121065, kTextMore = 121066, kTextDraw = 121067;
    using Items = std::vector<std::pair<int64_t, int64_t>>;

    explicit MineBaseReward(const platform::Json& site);
    ~MineBaseReward() override;
    const char* kind() const override { return "MineBaseReward"; }

    void setConfirmListener(std::function<void(const platform::Json& site)> fn) { _confirm = std::move(fn); }
    void onDraw();
    // The items of one part of the gathered record ("data" or "otherdata"), by id.
    static Items itemsOf(const platform::Json& site, const char* part);

private:
    std::unique_ptr<platform::Json> _site;
    std::function<void(const platform::Json&)> _confirm;
};
