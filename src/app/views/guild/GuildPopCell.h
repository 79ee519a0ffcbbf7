#pragma once
// One row of the guild war's rankings, "GuildPopCell": place, name, level and score, each
// outlined. A row of the guild ranking ("Register") reads `alliance_name` and `battleScore`,
// one of the member ranking ("GuildPop") `name` and `score`; any other kind leaves the
// labels as the layout has them.
#include <memory>
#include <string>

#include "platform/core/Json.h"
#include "platform/ui/Layout.h"

class GuildPopCell : public platform::ui::Layout {
public:
    static constexpr const char* kLayout = "ccs/guild/guildPopCell.json";
    static constexpr const char* kRegister = "Register";
    static constexpr const char* kGuildPop = "GuildPop";

    static std::shared_ptr<GuildPopCell> create(const platform::Json& row, const std::string& kind);
    const char* kind() const override { return "GuildPopCell"; }
    std::shared_ptr<platform::Node> part(const char* name) const;

private:
    void init(const platform::Json& row, const std::string& kind);
    std::shared_ptr<platform::Node> _root;
};
