/*
 * Prices the draws and keeps the role's draw record and free-draw clock in step. The constructor
 * reads the prices from the control table; price then runs the method for the act, which writes
 * the cost into the reply data and updates counters and clock. An empty result means the draw was
 * priced, and a Reply is a refusal. The clock holds absolute times, from which settle derives the
 * remaining seconds shown in the record.
 */
#include "devserver/DrawPrices.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "devserver/WorldFolder.h"
#include "platform/core/JsonField.h"

namespace devserver {

namespace {

using platform::Json;
using platform::JsonField;

Json& block(Json& state, const char* name) {
    if (!state[name].is_object()) state[name] = Json::object();
    return state[name];
}

// Rounds down for times before zero too: -1 belongs to day -1, where plain division would give day
// 0.
int64_t dayOf(int64_t now) { return now >= 0 ? now / DrawPrices::kDaySeconds : (now + 1) / DrawPrices::kDaySeconds - 1; }

int64_t held(const Json& state, int64_t item) {
    return JsonField::wholeOr(JsonField::find(state, "itemDB"), std::to_string(item), 0);
}

}  // namespace

DrawPrices::DrawPrices(const std::string& configFolder) {
    for (const Json& row : WorldFolder::readTable(configFolder + "Control.json")) {
        const std::string name = JsonField::textOr(row, "name", "");
        const std::string value = JsonField::textOr(row, "value", "");
        if (name == "draw_junior_free_time") _juniorFree = JsonField::wholeFromText(value).value_or(0);
        if (name == "draw_medium_diamond_expend") _mediumPrice = JsonField::wholeFromText(value).value_or(0);
        if (name == "draw_medium_ten_diamond_expend") _mediumTenPrice = JsonField::wholeFromText(value).value_or(0);
        if (name == "draw_senior_diamond_expend") {
            _seniorPrices.clear();
            // Splits the list at semicolons: "100;200" gives entries 100 and 200. An unreadable
            // entry is kept as an empty optional, so the later prices keep their positions.
            for (size_t start = 0;;) {
                const size_t end = value.find(';', start);
                _seniorPrices.push_back(JsonField::wholeFromText(value.substr(start, end - start)));
                if (end == std::string::npos) break;
                start = end + 1;
            }
        }
    }
}

std::optional<int64_t> DrawPrices::seniorPrice(int64_t seniorCount) const {
    // Wraps the count into the cycle, negative counts included: -1 gives the last entry and
    // kSeniorCycle gives entry 0. A list shorter than the cycle leaves the remaining positions
    // without a price.
    const size_t entry = static_cast<size_t>(((seniorCount % kSeniorCycle) + kSeniorCycle) % kSeniorCycle);
    if (entry >= _seniorPrices.size() || !_seniorPrices[entry] || *_seniorPrices[entry] < 0) return std::nullopt;
    return _seniorPrices[entry];
}

// Does nothing until a clock exists. The stored day is compared before it is overwritten, or the
// daily free count would not reset. With juniorFreeAt at 1000, a now of 940 leaves 60 seconds and
// a now of 1100 leaves 0.
void DrawPrices::settle(Json& state, int64_t now) {
    const Json* clock = JsonField::find(state, CLOCK_FIELD);
    if (!clock || !clock->is_object()) return;
    Json& record = block(state, RECORD);
    if (JsonField::wholeOr(*clock, "day", dayOf(now)) != dayOf(now)) record["juniorFreeCount"] = 0;
    record["juniorFreeTime"] = std::max<int64_t>(0, JsonField::wholeOr(*clock, "juniorFreeAt", 0) - now);
    record["mediumFreeTime"] = std::max<int64_t>(0, JsonField::wholeOr(*clock, "mediumFreeAt", 0) - now);
    state[CLOCK_FIELD]["day"] = dayOf(now);
}

std::optional<Reply> DrawPrices::price(const std::string& act, bool ten, Json& state, Json& data, int64_t now) const {
    static const std::map<std::string, Price> prices = {{"drawJunior", &DrawPrices::priceJunior},
                                                        {"drawMedium", &DrawPrices::priceMedium},
                                                        {"drawSenior", &DrawPrices::priceSenior}};
    // Settling first lets a new day restore the free draws before the price is chosen.
    settle(state, now);
    block(state, RECORD);
    block(state, CLOCK_FIELD)["day"] = dayOf(now);
    if (auto found = prices.find(act); found != prices.end())
        if (auto refused = (this->*found->second)(ten, state, data, now)) return refused;
    // Settles again because pricing may have moved the free times, and the record copied into the
    // reply must show the new waits.
    settle(state, now);
    data[RECORD] = state[RECORD];
    return std::nullopt;
}

std::optional<Reply> DrawPrices::priceJunior(bool ten, Json& state, Json& data, int64_t now) const {
    Json& record = block(state, RECORD);
    Json& clock = block(state, CLOCK_FIELD);
    const int64_t used = JsonField::wholeOr(record, "juniorFreeCount", 0);
    // A ten-draw is not free and leaves the free count alone. With 5 free draws a day, the fifth
    // single draw sees used = 4 and is free; the sixth costs a ticket.
    const bool free = !ten && used < _juniorFree && now >= JsonField::wholeOr(clock, "juniorFreeAt", 0);
    data["drawItemID"] = JUNIOR_TICKET;
    data["drawItemNum"] = free ? 0 : ten ? TEN_TICKETS : 1;
    if (free) {
        record["juniorFreeCount"] = used + 1;
        clock["juniorFreeAt"] = now + kJuniorFreeWait;
    }
    return std::nullopt;
}

std::optional<Reply> DrawPrices::priceMedium(bool ten, Json& state, Json& data, int64_t now) const {
    Json& record = block(state, RECORD);
    Json& clock = block(state, CLOCK_FIELD);
    const int64_t tickets = ten ? TEN_TICKETS : 1;
    const bool free = !ten && now >= JsonField::wholeOr(clock, "mediumFreeAt", 0);
    // Tickets pay for the whole draw or none of it: holding too few means the full diamond price.
    const bool byTicket = !free && held(state, MEDIUM_TICKET) >= tickets;
    data["drawItemID"] = MEDIUM_TICKET;
    data["drawItemNum"] = byTicket ? tickets : 0;
    data["drawDiamond"] = free || byTicket ? 0 : ten ? _mediumTenPrice : _mediumPrice;
    if (free) clock["mediumFreeAt"] = now + kMediumFreeWait;
    // Free draws count as well, and a ten-draw adds its ticket number, not the number of pets
    // given.
    record["mediumCount"] = JsonField::wholeOr(record, "mediumCount", 0) + tickets;
    return std::nullopt;
}

std::optional<Reply> DrawPrices::priceSenior(bool, Json& state, Json& data, int64_t) const {
    Json& record = block(state, RECORD);
    const int64_t count = JsonField::wholeOr(record, "seniorCount", 0);
    // The price depends on the draws made before this one, so the first uses entry 0. A missing
    // price refuses before the count is raised.
    const std::optional<int64_t> diamonds = seniorPrice(count);
    if (!diamonds) return Reply::error("common_server_error").withMessage("devserver: the senior draw has no price");
    data["diamondExpend"] = *diamonds;
    record["seniorCount"] = count + 1;
    return std::nullopt;
}

}  // namespace devserver
