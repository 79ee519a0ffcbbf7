#pragma once
// The sweep summary panel, "SweepResultOnly": the experience and gold of a sweep and one
// line per distinct object it dropped ("name X count"), two to a row. The panel grows by
// a row's height for every two lines (and one row more), the fixed part moving up with it.
// Nothing places it yet; it reads the summary the campaign model builds.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Screen.h"

namespace platform::ui {
class Text;
}

class SweepResultOnly : public platform::ui::Screen<platform::ui::Layout> {
public:
    static constexpr const char* kLayout = "ccs/autofightresult.json";
    static constexpr float kRowHeight = 50, kLeftX = 140, kRightX = 420, kEntrySize = 20;
    static constexpr int kTextExp = 200063, kTextGold = 200066;

    SweepResultOnly();
    const char* kind() const override { return "SweepResultOnly"; }

    // {exp, gold, list [{name, count, id, type}]}.
    void setData(const platform::Json& data);
    const std::vector<std::shared_ptr<platform::ui::Text>>& entries() const { return _entries; }
    // How much the panel grows for `count` lines.
    static float growthFor(size_t count) { return kRowHeight * static_cast<float>(count / 2 + 1); }

private:
    void init() override;

    std::vector<std::shared_ptr<platform::ui::Text>> _entries;
    platform::Size _baseSize;
    float _baseFixedY = 0;
};
