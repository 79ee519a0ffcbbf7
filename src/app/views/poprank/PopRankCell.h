#pragma once
// One row of a ranking board (layout l_Pop.PopCell, 640 by 177), filled with the board
// type and a board record: the own row on its own background, the lucky mark, places 1
// to 3 as badges and later ones as numbers, the name, the face (faces 1 to 6; any other
// shows face 1), the VIP mark above 0, two info lines by type (a missing value shows
// "none") and the slogan under the name when the record has one. Boards 1 and 2 show the
// ranked value and the praise button, or the praised mark once the player praised the
// row today; board 3 the praises received and, on the own row, the slogan's edit button.
//
// The portrait says "that is you" on the own row and opens the player card otherwise;
// the praise button asks the board's owner (the Praise handler), as does the edit button.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Json.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Widget.h"

class PopRankCell : public platform::ui::Screen<platform::ui::Widget> {
public:
    static constexpr const char* kLayout = "ccs/layer/l_Pop/PopCell.json";
    static constexpr float kWidth = 640, kHeight = 177;
    // The full-width colon between a label and its value.
    static constexpr const char* kWideColon = "\xEF\xBC\x9A";
    static constexpr const char* kOwnBackground = "ui/guild/Guild_bg_003.png";
    static constexpr const char* kBackground = "ui/public/public_263.png";
    static constexpr int kTextPower = 106016, kTextLevelBoard = 106019, kTextLevel = 200011, kTextGuild = 116001,
                         kTextFightPower = 101033, kTextNone = 122006, kTextEmptyNotice = 111003,
                         kTextSelf = 127005, kTextPraise = 106024, kTextEdit = 106023;

    // What the row's buttons ask of the board: a praise of the row's id, or the slogan.
    struct Handlers {
        std::function<void(int64_t id)> praise;
        std::function<void()> editNotice;
    };

    PopRankCell();
    ~PopRankCell() override;
    const char* kind() const override { return "PopRankCell"; }

    void setData(int64_t type, const platform::Json& record, Handlers handlers);
    void onPortrait();
    void onPraise();
    void onEdit();

    int64_t roleID() const;
    bool isOwn() const { return _own; }
    // The record as the player card takes it: `interval` the heartbeat's number, no
    // `heartbeat`.
    static platform::Json playerOf(const platform::Json& record);
    // "label：value", or "label：none" for a missing or empty value.
    static std::string infoLine(int label, const platform::Json& record, const char* key);

private:
    void init() override;
    void showFace();
    void showInfo();

    int64_t _type = 1;
    std::unique_ptr<platform::Json> _record;
    bool _own = false;
    Handlers _handlers;
};
