#pragma once
// "c_drawCoin": the summon tickets the player owns, junior and medium, each with its
// picture and count, shown under the summoning tab's draw buttons.
#include "app/common/c_Base.h"

class c_drawCoin : public c_Base {
public:
    static constexpr const char* NAME = "c_drawCoin";
    static constexpr int TEXT_CAPTION = 112039;
    static constexpr const char* JUNIOR_TICKET_IMAGE = "#item/item_zhaohuan_4_b.png";
    static constexpr const char* MEDIUM_TICKET_IMAGE = "#item/item_zhaohuan_3_b.png";

    // Captions, pictures and outlines; then the counts.
    void init() override;
    // Re-reads both counts from the bag (0 for a ticket it does not hold).
    void updatePanel();
    // The count of a ticket in the bag; 0 without a record.
    static int64_t ticketCount(int64_t typeID);
};
