#pragma once
// The sample world's game acts on the role's stored state. A world folder's canned replies
// are the starting state of a new role (the role reply's blocks, the award list, the draws
// record, the extended information) and the shape of the answers; an act that changes the
// role reads its blocks, changes them and answers from them, and every block a reply
// carries (`roleDB`, `vipDB`, `drawDB`, ...) is the stored one after the act.
//
//   roleInfo     the stored role; for a registered account without a role there (when
//                new players meet role creation), {newbie 1, praiseCnt, marks}. With new
//                players off, a role from the world's template is made on first use.
//   roleCreate   {name (sent percent-encoded, blanks as '+'), face}: the role, named and
//                faced so; refused with "role_name_empty", "role_name_too_long" (over
//                kMaxNameBytes), "role_name_exist" (another role of that server has it),
//                "role_face_locked" and "role_exist" (the account has a role there).
//   roleInfoEx   the stored extended information.
//   awards, renames and faces, formations, team and gear: see AwardAnswers, RoleEdits,
//                FormationAnswers and TeamAnswers; composing, growing and robbing gear
//                (the relic robbery's sweep forms among them): GearAnswers; selling,
//                decomposing and rebirth: SaleAnswers; level-up and advance: GrowthAnswers;
//                culture and potential: TrainAnswers; battle pets: BattlePetAnswers.
//   draws, summoning, purchases: what they name as spent is taken ("diamondExpend",
//                "drawDiamond", the draw's ticket "drawItemID" x "drawItemNum", stones),
//                refused with "role_diamond_not_enough", "item_not_enough" or
//                "common_game_praram" when the role lacks it; drawn and summoned pets
//                join the role under new ids; the records they carry are kept. What a
//                draw costs is DrawPrices'.
//   potions: useHP, useMP and useWP, see PotionAnswers; the mall's purchases: MallAnswers.
//   pet growth (a reply with petID/petData or targetID/targetData): the canned change is
//                made to the asked pet (`petID` or `targetID` of the request), which the
//                role must own, and the stored pet answered.
//   offline award, battle results: what they grant (gold, experience, currencies, drops)
//                is credited.
//   Every canned answer that takes or gives carries the role's blocks as they stood
//   before the act: the client books the costs and drops the reply names on top of them.
//   openBox, openPkg: opening boxes and packages, see ItemAnswers.
// Every act is looked up in the world's ActTable: roleInfo, roleInfoEx and roleCreate are
// registered here, each module's acts from its own file (ActModules): no list of modules is
// kept here. Any other act of the world folder is answered from its canned
// reply, its blocks from the stored state (the table's fallback). A role that is not stored (a request outside any account, in a lenient
// world) is answered from the template and nothing is kept.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "devserver/ActModules.h"
#include "devserver/ActTable.h"
#include "devserver/DrawGenerator.h"
#include "devserver/EnergyAnswers.h"
#include "devserver/GuideGifts.h"
#include "devserver/HandUpAnswers.h"
#include "devserver/Reply.h"
#include "devserver/Request.h"
#include "devserver/RoleEdits.h"
#include "devserver/WorldFolder.h"
#include "devserver/WorldStore.h"
#include "platform/core/Json.h"

namespace devserver {

class RoleActs {
public:
    // The bytes a role's name may have, as the client's role creation allows.
    static constexpr size_t kMaxNameBytes = 18;
    static constexpr const char* EXTENDED_BLOCK = "roleInfoEx";

    // `draws` (may be null) picks the drops of the world's draws.
    RoleActs(const WorldFolder& world, const std::string& configFolder, DrawGenerator* draws);

    // Registers the role's own acts and every module's, and the world folder's canned
    // replies as the fallback. The table calls back into this object, which must outlive it.
    void registerActs(ActTable& table) const;
    // Whether the world folder has a canned reply for the request's act.
    bool hasCanned(const Request& request, const WorldFolder::Addresses& addresses) const;
    // The answer of `act` (an act of `table`, or its fallback) on the role's stored state,
    // loaded once and, for Storage::role, saved through the context's session when the
    // reply is a success. A refusal changes nothing the caller keeps (it rolls the
    // transaction back).
    Reply answer(const ActTable::Act& act, const ActTable& table, const Request& request, const platform::Json& params,
                 ActContext& context) const;

    // The starting state of a role of this world made at `now`, with the given name, face
    // and id.
    platform::Json newRole(const WorldFolder::Addresses& addresses, const std::string& name,
                           std::optional<int64_t> face, std::optional<int64_t> roleID, int64_t now) const;

private:
    Reply roleInfo(ActCall& call) const;
    Reply roleInfoEx(ActCall& call) const;
    Reply roleCreate(ActCall& call) const;
    Reply cannedAct(ActCall& call) const;
    platform::Json canned(const std::string& mod, const std::string& act, const WorldFolder::Addresses& addresses) const;
    // A block of the world's starting role (its role reply's `data`), kept in `holder`;
    // null when the world has no such reply or block.
    const platform::Json* startingPart(const char* part, const WorldFolder::Addresses& addresses,
                                       std::shared_ptr<const platform::Json>& holder) const;

    const WorldFolder& _world;
    // Every module's instance; the ones below are those the role's own acts call on.
    mutable ActModules _modules;  // makes each module once, as it is first asked for
    const RoleEdits& _edits;
    const HandUpAnswers& _handUp;
    const EnergyAnswers& _energy;
    const GuideGifts& _guideGifts;
};

}  // namespace devserver
