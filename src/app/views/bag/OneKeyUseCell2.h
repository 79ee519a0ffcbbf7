#pragma once
// The summary of a one-key opening (layout ccs/bag/OneKeyUseCell2.json): the caption and
// every drop merged by object id, sorted by id, four icons to a row. The dialog keeps no
// early stop, so nothing adds it yet; it is built for the stop that would.
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/core/Json.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Widget.h"

class OneKeyUseCell2 : public platform::ui::Screen<platform::ui::Widget> {
public:
    static constexpr const char* kLayout = "ccs/bag/OneKeyUseCell2.json";
    static constexpr int kTextCaption = 105053;
    static constexpr size_t kPerRow = 4;
    static constexpr float kRowStep = 120;

    explicit OneKeyUseCell2(const platform::Json& drops);
    ~OneKeyUseCell2() override;
    const char* kind() const override { return "OneKeyUseCell2"; }

    const std::vector<std::pair<int64_t, double>>& entries() const { return _entries; }
    size_t rowCount() const { return (_entries.size() + kPerRow - 1) / kPerRow; }

private:
    void init() override;

    std::vector<std::pair<int64_t, double>> _entries;
};
