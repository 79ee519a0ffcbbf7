#pragma once
// The reply dialog of a player's mail, the tip manager's "MailAns" (layout
// ccs/mailAns.json), opened by showMailAns with the mail record. It names the sender
// (`senderName`) and holds a field of several lines for the note (at most kMaxLength
// characters, a single blank as its placeholder), made hidden and shown kFieldDelay after
// the dialog comes on the stage. Send posts whatever the field holds, as typed (a single
// blank too), to the sender (`PostNote` {recipientID: senderID, text}); the reply closes
// the dialog. An empty field sends nothing; a refused note leaves the dialog open with its
// text; cancel closes it.
#include <memory>

#include "app/tips/TipBase.h"
#include "platform/core/Json.h"

namespace platform::ui {
class TextField;
}

class MainAns : public TipBase {
public:
    static constexpr const char* NAME = "MailAns";
    static constexpr const char* kLayout = "ccs/mailAns.json";
    static constexpr int kTextTitle = 203830, kTextCancel = 109003, kTextSend = 109004;
    static constexpr int kMaxLength = 70;
    static constexpr float kFieldWidth = 490, kFieldHeight = 100, kFontSize = 20, kFieldDelay = 0.2f;
    static constexpr float kPressedScale = 1.1f;

    // Makes the tip manager's "MailAns" entry open the dialog for the `mail` it is handed
    // (installed with the toolkit's other openers).
    static void installOpener();
    explicit MainAns(const platform::Json& mail);
    ~MainAns() override;
    const char* kind() const override { return NAME; }
    void onEnter() override;

    void onSend();
    const std::shared_ptr<platform::ui::TextField>& field() const { return _field; }

private:
    std::unique_ptr<platform::Json> _mail;
    std::shared_ptr<platform::ui::TextField> _field;
};
