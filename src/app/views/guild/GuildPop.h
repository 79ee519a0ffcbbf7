#pragma once
// The guild war's member ranking, "GuildPop", made with the "AllianceRoleRankScore" reply:
// the player's place and the reply's rows in their order.
#include <memory>

#include "app/tips/TipBase.h"
#include "platform/core/Json.h"

namespace platform::ui {
class ListView;
}

class GuildPop : public TipBase {
public:
    static constexpr const char* NAME = "GuildPop";
    static constexpr const char* kLayout = "ccs/guild/GuildPop.json";
    static constexpr int kTextTitle = 203597, kTextOwnPlace = 203598, kTextPlace = 203599, kTextName = 203600,
                         kTextLevel = 203601, kTextScore = 203602;

    explicit GuildPop(const platform::Json& reply);
    ~GuildPop() override;
    const char* kind() const override { return NAME; }
    const std::shared_ptr<platform::ui::ListView>& list() const { return _list; }

private:
    std::shared_ptr<platform::ui::ListView> _list;
};
