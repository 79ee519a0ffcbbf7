#pragma once
// "MailSend", the dialog that writes a note to a player (layout ccs/mail/MailSend.json),
// opened by the tip manager's showMailSend with the player's record {ID, name}. The note
// is typed into the layout's field `input`. Send trims the note's white space at both
// ends: nothing left says so and sends nothing; else `PostNote` {recipientID, text} goes
// with the trimmed note, and its reply says the note went and closes the dialog. A
// refused note leaves the dialog open with its text; cancel closes it.
#include <cstdint>
#include <memory>

#include "app/tips/TipBase.h"
#include "platform/core/Json.h"

namespace platform::ui {
class TextField;
}

class MailSend : public TipBase {
public:
    static constexpr const char* NAME = "MailSend";
    static constexpr const char* kLayout = "ccs/mail/MailSend.json";
    static constexpr int kTextMe = 109001, kTextSay = 109002, kTextCancel = 109003, kTextSend = 109004,
                         kTextEmpty = 109005, kTextSent = 109006;
    static constexpr float kPressedScale = 1.1f;

    explicit MailSend(const platform::Json& receiver);
    ~MailSend() override;
    const char* kind() const override { return NAME; }

    void onSend();
    std::shared_ptr<platform::ui::TextField> field() const;

private:
    std::unique_ptr<platform::Json> _receiver;
};
