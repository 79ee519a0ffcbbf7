#pragma once
// The guild war's guild ranking, "GuildRegister": sends "AllianceRankScore" as it is made
// and lists the reply's rows in their order, with the own guild's place. Its close button
// asks for the territory again, which empties the tips layer (this dialog and any other)
// without rebuilding the territory.
#include <memory>

#include "app/tips/TipBase.h"
#include "platform/core/Json.h"

namespace platform::ui {
class ListView;
}

class GuildRegister : public TipBase {
public:
    static constexpr const char* NAME = "GuildRegister";
    static constexpr const char* kLayout = "ccs/guild/GuildRegister.json";
    static constexpr int kTextDesc = 203603, kTextHeading = 203604, kTextTitle = 203605, kTextPlace = 203599,
                         kTextName = 203600, kTextLevel = 203601, kTextScore = 203602, kTextOwnPlace = 203606;

    GuildRegister();
    ~GuildRegister() override;
    const char* kind() const override { return NAME; }

    void onReply(const platform::Json& reply);
    void onClose();
    const std::shared_ptr<platform::ui::ListView>& list() const { return _list; }

private:
    std::shared_ptr<platform::ui::ListView> _list;
};
