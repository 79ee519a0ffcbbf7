#pragma once
// One row of the mail view (layout ccs/mail/mailCell.json, 620 by 240) for a mail of a tab:
// the kind line, the mail's text as a plain label, its post time (milliseconds) as local
// date and time, and the action button, or in its place a label of the same look:
//
//   tab 1 a notice        "System notice"       unread: read     read: the label "Opened"
//   tab 2 a note (mType 1) "Note from a player"  unread: read     read: reply
//   tab 2 a battle (2)    "Battle notice"       unread: read     read: reply; won or lost mark
//   tab 3 a reward mail   "Reward mail"         unread: take     read: the label "Taken"
//
// The button of an unread mail sends `ReadMail` with the mail's id as a number and hands
// the reply to the view's read callback (the reply handler marks the mail read and shows
// its goods first); that of a read player mail opens the reply dialog for the mail.
#include <functional>
#include <memory>

#include "platform/core/Json.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Widget.h"

class SysCell : public platform::ui::Screen<platform::ui::Widget> {
public:
    static constexpr const char* kLayout = "ccs/mail/mailCell.json";
    static constexpr float kWidth = 620, kHeight = 240;
    static constexpr int kTextRead = 109011, kTextOpened = 109012, kTextReply = 109010, kTextTake = 108007,
                         kTextTaken = 108004, kTextNotice = 109013, kTextNote = 109014, kTextBattle = 109015,
                         kTextReward = 109016;
    static constexpr float kButtonFontSize = 28;
    static constexpr const char* kButtonFont = "Arial-BoldMT";
    using ReadCallback = std::function<void()>;

    // `mail`: a record of the list of `tab` (1 notices, 2 player mail, 3 reward mail) at
    // `index` (from 1); `onRead` runs after a successful read.
    SysCell(const platform::Json& mail, int index, int tab, ReadCallback onRead);
    ~SysCell() override;
    const char* kind() const override { return "SysCell"; }

    void onButton();
    const platform::Json& mail() const { return *_mail; }
    int index() const { return _index; }

private:
    void init() override;
    bool unread() const;

    std::unique_ptr<platform::Json> _mail;
    int _index;
    int _tab;
    ReadCallback _onRead;
};
