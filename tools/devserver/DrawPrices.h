#pragma once
// What each draw costs the role, and the draw record (`drawDB`) it steps. The price is
// named in the draw's reply, in the fields the client books it from; the canned answer
// (RoleActs) then takes exactly what the reply names, refusing when the role holds less:
//
//   "drawJunior" {ten}: a single draw is free while the day's free draws (Control
//       `draw_junior_free_time`) last and the wait after the last free one (kJuniorFreeWait)
//       is over; otherwise it takes one junior ticket (45001), a ten-draw ten of them
//       -> drawItemID 45001, drawItemNum (0 when free); refused "item_not_enough".
//   "drawMedium" {ten}: a single draw is free once the wait after the last free one
//       (kMediumFreeWait) is over; otherwise one medium ticket (45002), or without one the
//       diamonds of `draw_medium_diamond_expend`; a ten-draw takes ten tickets, or with
//       fewer the diamonds of `draw_medium_ten_diamond_expend`
//       -> drawItemID 45002, drawItemNum, drawDiamond; refused "role_diamond_not_enough".
//   "drawSenior" {campID}: the diamonds of entry `seniorCount % 15` of
//       `draw_senior_diamond_expend` -> diamondExpend; refused "role_diamond_not_enough",
//       and "common_server_error" when that entry is missing or no number.
//
// The record counts free junior draws used today (`juniorFreeCount`, back to 0 on a new
// day of the server's clock), medium draws made (a ten-draw counts ten) and senior draws
// made; its `juniorFreeTime` and `mediumFreeTime` are the seconds left from the reply on,
// which `settle` reckons again from the instants kept beside the record (CLOCK_FIELD) before
// every act, so that any reply carrying the record tells the wait as it stands.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "devserver/Reply.h"
#include "platform/core/Json.h"

namespace devserver {

class DrawPrices {
public:
    static constexpr int64_t JUNIOR_TICKET = 45001;
    static constexpr int64_t MEDIUM_TICKET = 45002;
    static constexpr int64_t TEN_TICKETS = 10;
    static constexpr int64_t kJuniorFreeWait = 600;
    static constexpr int64_t kMediumFreeWait = 86400;
    static constexpr int64_t kDaySeconds = 86400;
    static constexpr int64_t kSeniorCycle = 15;
    static constexpr const char* CLOCK_FIELD = "drawClock";
    static constexpr const char* RECORD = "drawDB";

    // Reads the prices and the free draws from the Control table of `configFolder`.
    explicit DrawPrices(const std::string& configFolder);

    // Names the price of the draw `act` (a ten-draw when `ten`) in the reply's `data` and
    // steps the role's draw record, which `data` carries too. Takes nothing itself; the
    // refusal when the draw has no price.
    std::optional<Reply> price(const std::string& act, bool ten, platform::Json& state, platform::Json& data, int64_t now) const;
    // Brings the stored draw record to `now`: the day's free junior draws and the waits.
    // A role that never drew here keeps its record as it stands.
    static void settle(platform::Json& state, int64_t now);

    int64_t juniorFreeDraws() const { return _juniorFree; }
    int64_t mediumPrice() const { return _mediumPrice; }
    int64_t mediumTenPrice() const { return _mediumTenPrice; }
    // The price of the senior draw after `seniorCount` of them; nothing when the list
    // has no number there.
    std::optional<int64_t> seniorPrice(int64_t seniorCount) const;

private:
    // What one draw costs and steps, named in `data`; the refusal when it has no price.
    using Price = std::optional<Reply> (DrawPrices::*)(bool ten, platform::Json& state, platform::Json& data,
                                                       int64_t now) const;
    std::optional<Reply> priceJunior(bool ten, platform::Json& state, platform::Json& data, int64_t now) const;
    std::optional<Reply> priceMedium(bool ten, platform::Json& state, platform::Json& data, int64_t now) const;
    std::optional<Reply> priceSenior(bool ten, platform::Json& state, platform::Json& data, int64_t now) const;
    int64_t _juniorFree = 0;
    int64_t _mediumPrice = 0;
    int64_t _mediumTenPrice = 0;
    std::vector<std::optional<int64_t>> _seniorPrices;
};

}  // namespace devserver
