#pragma once
// The local world's mail, on the role's stored `mailDB`: three lists of mails,
// "sysMailText" (notices), "roleMail" (mail from players) and "sysMailReward" (mails with
// attachments). A stored mail is {mailID, isRead (0|1), text, postTime (milliseconds since
// 1970)[, dropData]}; a player's mail adds mType (1 a note, 2 a battle notice), params
// (a battle notice's: params[1] is 1 for a win), senderID and senderName. A role that has
// never been here has no mail; tests put mails into the block.
//
//   "AwardCenter.getMailData" -> {sysMailText, roleMail, sysMailReward}: every mail with all
//       the fields of its list, a field the stored mail lacks answered empty (0, "" or [];
//       a player's mail without mType is a note)
//   "AwardCenter.readMail" {mailID} -> {} or {dropData}: the mail is read; its attachment,
//       the first time, is credited and answered, and leaves the mail
//   "Chat.postNote" {recipientID, text} -> {}: a note of at most kMaxNoteBytes to another
//       player (the local world keeps no other players' mail, so it goes nowhere)
//
// Refused, changing nothing: a mail the role does not have: "mail_not_exist"; a note
// without text, too long, or without another player to go to: "common_game_praram".
#include <cstddef>
#include <string>

#include "devserver/ActTable.h"
#include "devserver/Reply.h"
#include "platform/core/Json.h"

namespace devserver {

class MailAnswers {
public:
    static constexpr const char* BLOCK = "mailDB";
    static constexpr size_t kMaxNoteBytes = 300;

    static void registerActs(ActTable& table);
    static Reply answer(const std::string& act, const platform::Json& params, platform::Json& state);

private:
    static Reply getMailData(const platform::Json& params, platform::Json& state);
    static Reply readMail(const platform::Json& params, platform::Json& state);
    static Reply postNote(const platform::Json& params, platform::Json& state);
};

}  // namespace devserver
