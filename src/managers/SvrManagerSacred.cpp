// The sacred team battles' replies. The status query stores the own record, the room, the
// rank, the title and the start countdown; every room change stores the own record and
// the room; a challenge purchase does the same and takes its diamonds. The lists, the
// invitations, the leaderboard and the two battle scripts store nothing: the reply goes to
// the caller as it came. A value a reply lacks is stored as missing, so a reply without a
// room clears the room.
#include <initializer_list>
#include <nlohmann/json.hpp>

#include "config/Texts.h"
#include "managers/ReplyFields.h"
#include "managers/SacredManager.h"
#include "managers/SvrManager.h"
#include "platform/core/JsonField.h"
#include "serviceModel/SelfModel.h"

using platform::Json;

namespace {

constexpr int64_t kBuyReasonText = 201057;

void store(const Json& data, std::initializer_list<const char*> names) {
    if (!g_sacredManager) return;
    for (const char* name : names) g_sacredManager->setValue(name, reply::field(data, name));
}

}  // namespace

SVR_REPLY_FAMILY(SacredReplies) {
    setHandler("s_WonderqueryInfoCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                          const Json&, const Json&) {
        store(data, {"wonderDB", "roomInfo", "myRank", "titleID", "startBattleCD"});
        reply::call(callback, data, code);
    });

    for (const char* cbk : {"s_WondercreateRoomCbk", "s_WonderleaveRoomCbk", "s_WonderkickRoomCbk",
                            "s_WondermodifyRoomCbk", "s_WonderreadyCbk", "s_WonderoneKeyInviteCbk", "s_WonderjoinCbk"})
        setHandler(cbk, [](const std::string& code, const Json& data, const Callback& callback, const Json&,
                           const Json&) {
            store(data, {"wonderDB", "roomInfo"});
            reply::call(callback, data, code);
        });

    setHandler("s_WonderbuyChallengeNumCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                                const Json&, const Json&) {
        store(data, {"wonderDB", "roomInfo"});
        reply::spendDiamonds(reply::field(data, "diamondExpend"), kBuyReasonText);
        reply::call(callback, data, code);
    });

    for (const char* cbk : {"s_WonderinviteCbk", "s_WonderinviteListCbk", "s_WonderapplyCbk", "s_WonderapplyListCbk",
                            "s_WonderroomListCbk", "s_WonderrejectCbk", "s_WonderfriendListCbk",
                            "s_WonderleaderBoardsCbk", "s_WonderstartBattleCbk", "s_WonderbattleCbk"})
        setHandler(cbk, [](const std::string& code, const Json& data, const Callback& callback, const Json&,
                           const Json&) { reply::call(callback, data, code); });
}
