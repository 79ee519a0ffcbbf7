#pragma once
// One entry of the guild's event log, 623 by 120: its time as "[%m%d-%H:%M]" in local
// time and its text in a rich label (font size 22, 400 wide; the server's markup is kept),
// centred in the row by its height. A missing text shows as one blank.
#include <memory>
#include <string>

#include "platform/core/Json.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class RichLabel;

class GuildMessageCell : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* kLayout = "ccs/guild/GuildMessageCell.json";
    static constexpr bool kSizeToLayout = false;
    static constexpr float kWidth = 623, kHeight = 120, kTextWidth = 400, kFontSize = 22;

    GuildMessageCell();
    ~GuildMessageCell() override;
    const char* kind() const override { return "GuildMessageCell"; }

    // `record`: {time (server seconds), text}.
    void updateView(const platform::Json& record);
    // The time as the row shows it.
    static std::string timeText(int64_t time);
    const std::shared_ptr<RichLabel>& label() const { return _label; }

private:
    void init() override;

    std::shared_ptr<RichLabel> _label;
};
