#pragma once
// "FriendAdd", the dialog that asks a player by name to be a friend (layout
// ccs/friend/FriendAdd.json), opened by the tip manager's showAddFriend. Once it has
// popped in, its one-line name field stands in "inputNode". The add button (and the
// keyboard's send key) trims the typed name and refuses, in this order: an empty name, a
// full friend list (the only place the client tests the limit), the player's own name, a
// friend's name (the dialog closes with the message). A blocked player's exact name is
// asked for by id (`AskForFriend`); any other name goes as typed (`AskForFriendEx`). The
// reply names the player and closes the dialog; a refused request leaves it open.
#include <memory>
#include <string>

#include "app/tips/TipBase.h"

namespace platform::ui {
class EditBox;
}

class FriendAdd : public TipBase {
public:
    static constexpr const char* NAME = "FriendAdd";
    static constexpr const char* kLayout = "ccs/friend/FriendAdd.json";
    static constexpr const char* kFieldImage = "ui/public/public_178.png";
    static constexpr float kFieldWidth = 336, kFieldHeight = 37, kFontSize = 20;
    static constexpr int kTextTitle1 = 111005, kTextTitle2 = 111006, kTextCancel = 111007, kTextAdd = 111008,
                         kTextEmpty = 111009, kTextFull = 111010, kTextOwnName = 111011, kTextAlreadyFriend = 111012,
                         kTextSent = 111013, kTextPlaceholder = 111014;

    FriendAdd();
    ~FriendAdd() override;
    const char* kind() const override { return NAME; }
    void showOver() override;
    void hide() override;

    void onAdd();
    // The field, once the opening has ended.
    const std::shared_ptr<platform::ui::EditBox>& field() const { return _field; }

private:
    void send(const std::string& key, const platform::Json& params, const std::string& name);

    std::shared_ptr<platform::ui::EditBox> _field;
};
