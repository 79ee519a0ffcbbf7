#pragma once
// One revealed box of the one-key dialog (layout ccs/bag/OneKeyUseCell1.json): the
// caption, "Box <n>" and one icon per object id of its drops (the counts of one id added),
// centred in one row; an icon opens the object's information.
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/core/Json.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Widget.h"

class OneKeyUseCell1 : public platform::ui::Screen<platform::ui::Widget> {
public:
    static constexpr const char* kLayout = "ccs/bag/OneKeyUseCell1.json";
    static constexpr int kTextCaption = 105051, kTextHeading = 105052;
    static constexpr float kIconStep = 120, kIconSize = 100;

    OneKeyUseCell1(const platform::Json& drops, int64_t rowNumber);
    ~OneKeyUseCell1() override;
    const char* kind() const override { return "OneKeyUseCell1"; }

    // The drops merged by object id, in the order each id first comes; with `byId`
    // sorted by id.
    static std::vector<std::pair<int64_t, double>> merged(const platform::Json& drops, bool byId = false);
    // Icons of `entries` in rows of `perRow` centred in `holder`, each tappable for the
    // object's information.
    static void iconRows(platform::Node& holder, const std::vector<std::pair<int64_t, double>>& entries,
                         size_t perRow);

    const std::vector<std::pair<int64_t, double>>& entries() const { return _entries; }

private:
    void init() override;

    std::vector<std::pair<int64_t, double>> _entries;
    int64_t _rowNumber;
};
