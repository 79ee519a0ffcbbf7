#pragma once
// One building item in a guild city's information, "GuildInfoCell": the item's icon with
// the count held, its name and use, a caption and the donate button. With none held the
// button says so; otherwise it opens the donation dialog with the city's current record.
// After a donation the cell reads the city again, tells the city's widgets and the dialog
// (GUILD_MSG.UPDATE_GUILD_ITEM_COUNT) and shows the new count. At the city's top level the
// caption turns red and the button goes.
#include <cstdint>
#include <memory>

#include "platform/core/Json.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class c_Icon;

class GuildInfoCell : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* kLayout = "ccs/guild/GuildInfoCell.json";
    static constexpr int kTextCaption = 203594, kTextNoItem = 203595, kTextTop = 203596;

    // `item`: {itemName, itemInstruction, itemID}.
    GuildInfoCell(const platform::Json& city, const platform::Json& item);
    ~GuildInfoCell() override;
    const char* kind() const override { return "GuildInfoCell"; }

    void setBuildMax();
    void onDonate();
    // The donation's reply.
    void onDonated(const platform::Json& reply);
    int64_t itemID() const;
    static int64_t heldCount(int64_t itemID);
    c_Icon* icon() const;

private:
    void init() override;
    void drawCount();

    std::unique_ptr<platform::Json> _city;
    std::unique_ptr<platform::Json> _item;
};
