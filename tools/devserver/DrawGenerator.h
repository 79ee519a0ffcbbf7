#pragma once
// The sample world's draws: the summoning requests "drawJunior", "drawMedium" and
// "drawSenior" are answered with the world folder's canned reply whose drops are picked
// by a seeded generator from the pets the summoning preview shows for that kind (the
// `drawJuniorRewardShow`, `drawMediumRewardShow` and `drawSeniorRewardShow` flags of the
// `pet` table), so a game played by hand draws the same pets every time it is played
// the same way. A senior draw picks among the senior previews of the asked `campID`
// (all senior previews when that camp has none).
//
// A single draw gives one pet, a junior ten-draw 10 and a medium ten-draw 12. Each drop
// is {dropType 17, objectID <pet kind>, objectCount 1, petID <new id>}; the new ids of
// an account count up from FIRST_PET_ID, above the sample role's roster. Each account
// draws from a stream of its own (the seed mixed with its uuid), so one player's draws do
// not depend on another's.
//
// How far an account has drawn is stored with its role (the state's `drawStream`, the
// picks made so far): each draw act resumes the account's stream there, so a world run
// again goes on with the pets that come next instead of drawing the same ones again.
//
// What a draw costs and the draw record it steps are DrawPrices'; the drawn pets join the
// role and the price is taken through the world's canned answer (RoleActs), so a draw the
// role cannot pay is refused and changes nothing, its picks included.
//
// Tests that need exact drops script the action (DevServer::onAct), which comes first.
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "devserver/ActTable.h"
#include "devserver/DrawPrices.h"
#include "devserver/Reply.h"
#include "platform/core/Json.h"

namespace devserver {

class DrawGenerator {
public:
    static constexpr uint64_t DEFAULT_SEED = 34;
    static constexpr int64_t FIRST_PET_ID = 201;
    static constexpr int64_t PET_DROP_TYPE = 17;
    static constexpr size_t JUNIOR_TEN_COUNT = 10;
    static constexpr size_t MEDIUM_TEN_COUNT = 12;

    DrawGenerator() = default;
    // Reads the preview rows of the pet table file (an array of rows, or an object of
    // them); a file that cannot be read leaves the canned drops as they are (logged).
    DrawGenerator(uint64_t seed, const std::string& petTableFile);

    static constexpr const char* STATE_FIELD = "drawStream";

    // The `ten` of a junior or medium draw, as the client sends it (a truth value or 0/1).
    static bool isTen(const platform::Json& args);
    // Registers the draw acts: each resumes the account's stream where its role's state
    // says, picks the drops (`answer`), names the price (`prices`, which must outlive the
    // table), answers as the world's canned reply does with those, and stores the picks
    // made in the state.
    void registerActs(ActTable& table, const DrawPrices& prices);
    // The canned reply of the draw `act` with its drop list replaced; nothing when `act`
    // is no draw, the reply is no success with an object `data`, or the kind has no
    // preview pet.
    std::optional<Reply> answer(const std::string& act, const platform::Json& params, const std::string& account,
                                const Reply& canned);

private:
    struct Preview {
        int64_t id = 0;
        int64_t camp = 0;
    };
    // What a draw picks from: its pets, how many, and the reply's list they go to.
    struct Pool {
        std::vector<Preview> previews;
        size_t count = 1;
        const char* list = "dropData";
    };
    using Draw = Pool (DrawGenerator::*)(const platform::Json& args) const;
    // Each draw's pool, by the draw's act.
    static const std::map<std::string, Draw>& draws();
    Pool junior(const platform::Json& args) const;
    Pool medium(const platform::Json& args) const;
    Pool senior(const platform::Json& args) const;
    struct Stream {
        std::mt19937_64 random;
        int64_t nextPetId = FIRST_PET_ID;
        uint64_t picks = 0;
    };
    Stream& streamOf(const std::string& account);
    // Puts the account's stream at `picks` picks from its start.
    void resume(const std::string& account, uint64_t picks);
    uint64_t picksOf(const std::string& account);

    uint64_t _seed = DEFAULT_SEED;
    std::vector<Preview> _junior, _medium, _senior;
    std::mutex _mutex;  // guards the streams
    std::map<std::string, Stream> _streams;
};

}  // namespace devserver
