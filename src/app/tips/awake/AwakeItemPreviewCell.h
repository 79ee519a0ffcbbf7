#pragma once
// One row of the awakening preview: the stage and step a "petwake" row reaches, and the
// awake items of the step after it with the owned counts (dark when none is owned). The
// first cell has its own background. Made from "ccs/tips/awake/AwakeItemPreviewCell.json".
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Json.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Screen.h"

class AwakeItemPreviewCell : public platform::ui::Screen<platform::ui::Layout> {
public:
    static constexpr const char* kLayout = "ccs/tips/awake/AwakeItemPreviewCell.json";
    static constexpr int kTitleText = 101201, kOwnedText = 101266;

    AwakeItemPreviewCell(const platform::Json& row, int position);
    const char* kind() const override { return "AwakeItemPreviewCell"; }

private:
    void init() override;

    std::unique_ptr<platform::Json> _row;
    int _position;
};
