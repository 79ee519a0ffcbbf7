#pragma once
// One row of the guild war's rankings, "GuildPopCell": place, name, level and score, each
// outlined. A row of the guild ranking ("Register") reads `alliance_name` and `battleScore`,
// one of the member ranking ("GuildPop") `name` and `score`; any other kind leaves the
// labels as the layout has them.
#include <memory>
#include <string>

#include "platform/core/Json.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Screen.h"

class GuildPopCell : public platform::ui::Screen<platform::ui::Layout> {
public:
    static constexpr const char* kLayout = "ccs/guild/guildPopCell.json";
    static constexpr const char* kRegister = "Register";
    static constexpr const char* kGuildPop = "GuildPop";

    GuildPopCell(const platform::Json& row, const std::string& kind);
    const char* kind() const override { return "GuildPopCell"; }

private:
    void init() override;

    platform::Json _row;
    std::string _kind;
};
