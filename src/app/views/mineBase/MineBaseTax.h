#pragma once
// The mine tax's confirmation (layout ccs/mineBase/MineBaseTax.json, on the tips layer),
// opened with the site record: whose digging is taxed, and the tax: half of every gathered
// count above 1, rounded down, crystals left out. The tax button closes it and hands the
// site to the confirm listener; the close buttons only close it.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "app/tips/TipBase.h"
#include "platform/core/Json.h"

class MineBaseTax : public TipBase {
public:
    static constexpr const char* NAME = "MineBaseTax";
    static constexpr const char* kLayout = "ccs/mineBase/MineBaseTax.json";
    static constexpr int kTextTitle = 121005, kTextInfo = 121069, kTextWhose = 121068, kTextClose = 121070,
                         kTextTax = 121071;
    static constexpr int64_t kCrystal = 43556;
    using Items = std::vector<std::pair<int64_t, int64_t>>;

    explicit MineBaseTax(const platform::Json& site);
    ~MineBaseTax() override;
    const char* kind() const override { return "MineBaseTax"; }

    void setConfirmListener(std::function<void(const platform::Json& site)> fn) { _confirm = std::move(fn); }
    void onTax();
    // The tax preview: the entries of `data`, then of `otherdata`, with a count above 1 and
    // not crystals, each at half its count rounded down; by id within each part.
    static Items taxPreview(const platform::Json& site);

private:
    std::unique_ptr<platform::Json> _site;
    std::function<void(const platform::Json&)> _confirm;
};
