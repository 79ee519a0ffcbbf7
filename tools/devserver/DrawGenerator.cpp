/*
 * Replaces the drops in canned draw replies with pets picked from a repeatable random stream per
 * account. The constructor sorts the pet table into three pools, and a draw's act name selects the
 * method that chooses pool, count and reply list. A registered act resumes the stream from the
 * role's state, picks the pets, has the draw priced, and lets the canned answer finish the
 * request. The new position is stored only after success, so the stream in memory may run ahead of
 * the state until the next resume. One mutex guards the streams of all accounts.
 */
#include "devserver/DrawGenerator.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "devserver/ActModules.h"
#include "devserver/ActParams.h"
#include "devserver/DrawPrices.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"

namespace devserver {

using platform::Json;
using platform::JsonField;

namespace {

bool flagged(const Json& row, const char* flag) {
    const Json* value = JsonField::find(row, flag);
    return value && JsonField::number(*value).value_or(0) > 0;
}

// FNV-1a: a hash that is the same on every build, so an account's stream is too.
uint64_t hashOf(const std::string& text) {
    uint64_t hash = 14695981039346656037ull;
    // The bytes must be unsigned: a signed char above 127 would extend its sign into the upper
    // bits and change the hash between platforms. The multiplication wraps modulo 2^64 by design.
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

}  // namespace

DrawGenerator::DrawGenerator(uint64_t seed, const std::string& petTableFile) : _seed(seed) {
    std::ifstream in(petTableFile, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    Json table = Json::parse(text.str(), nullptr, false);
    if (!table.is_array() && !table.is_object()) {
        platform::Log::warning("devserver: cannot read the pet table {}; draws keep their canned drops", petTableFile);
        return;
    }
    // Works for both table shapes, since iterating a JSON object visits its values. A row may join
    // several pools. Picks are made by position, so adding, removing or reordering flagged rows
    // changes which pets a given stream yields.
    for (const Json& row : table) {
        auto id = JsonField::wholeAt(row, "ID");
        if (!id) continue;
        const Preview preview{*id, JsonField::wholeOr(row, "camp", 0)};
        if (flagged(row, "drawJuniorRewardShow")) _junior.push_back(preview);
        if (flagged(row, "drawMediumRewardShow")) _medium.push_back(preview);
        if (flagged(row, "drawSeniorRewardShow")) _senior.push_back(preview);
    }
}

bool DrawGenerator::isTen(const Json& args) {
    const Json* value = JsonField::find(args, "ten");
    if (!value) return false;
    if (value->is_boolean()) return value->get<bool>();
    return JsonField::whole(*value).value_or(0) != 0;
}

// Supplies both the acts to register and the pool for each. DrawPrices::price has its own table of
// the same names; an act listed only here would be answered without a price.
const std::map<std::string, DrawGenerator::Draw>& DrawGenerator::draws() {
    static const std::map<std::string, Draw> draws = {{"drawJunior", &DrawGenerator::junior},
                                                      {"drawMedium", &DrawGenerator::medium},
                                                      {"drawSenior", &DrawGenerator::senior}};
    return draws;
}

DrawGenerator::Pool DrawGenerator::junior(const Json& args) const {
    return {_junior, isTen(args) ? JUNIOR_TEN_COUNT : 1, "dropData"};
}

DrawGenerator::Pool DrawGenerator::medium(const Json& args) const {
    return {_medium, isTen(args) ? MEDIUM_TEN_COUNT : 1, "dropDataArr"};
}

// The senior draw picks among the asked camp's pets, or among them all when it has none.
DrawGenerator::Pool DrawGenerator::senior(const Json& args) const {
    Pool pool{{}, 1, "dropData"};
    // A missing campID reads as 0, as does a pet's missing camp, so such a request gets the pets
    // of camp 0 if there are some, and otherwise the whole pool.
    const int64_t camp = JsonField::wholeOr(args, "campID", 0);
    for (const Preview& preview : _senior)
        if (preview.camp == camp) pool.previews.push_back(preview);
    if (pool.previews.empty()) pool.previews = _senior;
    return pool;
}

// Call with _mutex held, and use the reference only while holding it. Map nodes do not move, so
// adding other accounts leaves it valid.
DrawGenerator::Stream& DrawGenerator::streamOf(const std::string& account) {
    auto it = _streams.find(account);
    if (it == _streams.end()) it = _streams.emplace(account, Stream{std::mt19937_64(_seed ^ hashOf(account))}).first;
    return it->second;
}

// Moves the stream forward or back by reseeding and skipping, which works because one pet uses
// exactly one generator output. With 3 picks stored, three outputs are skipped and the next pet
// gets id 201 + 3 = 204. Going back matters after a refused draw, whose picks advanced the stream
// but were not stored.
void DrawGenerator::resume(const std::string& account, uint64_t picks) {
    std::lock_guard lock(_mutex);
    Stream& stream = streamOf(account);
    if (stream.picks == picks) return;
    stream.random.seed(_seed ^ hashOf(account));
    stream.random.discard(picks);
    stream.picks = picks;
    stream.nextPetId = FIRST_PET_ID + static_cast<int64_t>(picks);
}

uint64_t DrawGenerator::picksOf(const std::string& account) {
    std::lock_guard lock(_mutex);
    return streamOf(account).picks;
}

void DrawGenerator::registerActs(ActTable& table, const DrawPrices& prices) {
    for (const auto& [name, draw] : draws())
        table.add(name, {[this, &prices, act = name](ActCall& call) {
                            const std::string account = call.request.value("uuid");
                            const int64_t stored = JsonField::wholeOr(call.state, STATE_FIELD, 0);
                            // A negative stored count is raised to 0, since the unsigned cast
                            // would turn it into a huge number of picks.
                            resume(account, static_cast<uint64_t>(std::max<int64_t>(0, stored)));
                            const std::optional<Reply> canned = Reply::fromJson(call.canned);
                            if (!canned || canned->code != "success") return call.answerCanned();
                            // Without a pool for this draw the canned drops stay, but the draw is
                            // still priced below.
                            const Reply drawn = answer(act, call.params, account, *canned).value_or(*canned);
                            Json data = Json::parse(drawn.dataText.empty() ? "{}" : drawn.dataText, nullptr, false);
                            if (!data.is_object()) return call.answerCanned();
                            const bool ten = isTen(ActParams::of(call.params));
                            // Pricing adds its fields to data, so it must come before data is put
                            // into the canned reply. A refusal returns here with the stored pick
                            // count untouched.
                            if (auto refused = prices.price(act, ten, call.state, data, call.context.now))
                                return *refused;
                            call.canned["data"] = data;
                            Reply reply = call.answerCanned();
                            if (reply.code == "success") call.state[STATE_FIELD] = picksOf(account);
                            return reply;
                        },
                        ActTable::Storage::role, true});
}

std::optional<Reply> DrawGenerator::answer(const std::string& act, const Json& params, const std::string& account,
                                           const Reply& canned) {
    auto draw = draws().find(act);
    if (draw == draws().end() || canned.code != "success") return std::nullopt;
    Json data = Json::parse(canned.dataText.empty() ? "{}" : canned.dataText, nullptr, false);
    if (!data.is_object()) return std::nullopt;
    // The client's arguments may stand beside `act` or inside `params`.
    const Pool picked = (this->*draw->second)(ActParams::of(params));
    const std::vector<Preview>& pool = picked.previews;
    const size_t count = picked.count;
    const char* listName = picked.list;
    // Also keeps the remainder below from dividing by zero.
    if (pool.empty()) return std::nullopt;

    Json drops = Json::array();
    {
        std::lock_guard lock(_mutex);
        Stream& stream = streamOf(account);
        for (size_t i = 0; i < count; ++i) {
            // A plain remainder, not a distribution: its results are the same on every
            // standard library, so hand play repeats wherever the world runs.
            const Preview& picked = pool[stream.random() % pool.size()];
            // Must rise once per generator output, as resume skips that many. A junior ten-draw
            // starting at 3 picks ends at 13 and hands out ids 204 to 213.
            ++stream.picks;
            drops.push_back({{"dropType", PET_DROP_TYPE},
                             {"objectID", picked.id},
                             {"objectCount", 1},
                             {"petID", stream.nextPetId++}});
        }
    }
    data[listName] = std::move(drops);
    Reply reply = canned;
    reply.dataText = data.dump();
    return reply;
}

namespace {

const ActModules::Module registered("DrawGenerator", [](ActModules& modules, ActTable& table) {
    // Without a generator no draw act is registered here.
    if (DrawGenerator* draws = modules.draws()) draws->registerActs(table, modules.get<DrawPrices>());
});

}  // namespace

}  // namespace devserver
