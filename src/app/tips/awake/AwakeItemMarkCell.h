#pragma once
// One marked awake item: its icon and name, the owned count and a delete button. Made
// from "ccs/tips/awake/AwakeItemMarkCell.json".
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/Layout.h"
#include "platform/ui/Screen.h"

class AwakeItemMarkCell : public platform::ui::Screen<platform::ui::Layout> {
public:
    static constexpr const char* kLayout = "ccs/tips/awake/AwakeItemMarkCell.json";
    static constexpr int kOwnedText = 105011, kDeleteText = 101265;

    AwakeItemMarkCell(std::function<void(int64_t id)> onDelete, int64_t id, int position);
    const char* kind() const override { return "AwakeItemMarkCell"; }
    int64_t id() const { return _id; }

private:
    void init() override;

    std::function<void(int64_t id)> _onDelete;
    int64_t _id;
};
