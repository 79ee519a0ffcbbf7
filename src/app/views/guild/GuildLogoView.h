#pragma once
// The emblem chooser, opened through the tip manager as "GuildLogoView": three symbols and
// three frames, each with a check mark on the chosen one, starting from the guild's own.
// Frame 2 is locked below guild level 2 and frame 3 below level 5: choosing a locked frame
// floats 116076 with the level and keeps the choice. OK sends "AllianceSymbol" with the
// choice (even unchanged); the reply closes the dialog and the guild record's event
// refreshes the screens that show the emblem.
#include <cstdint>
#include <memory>

#include "app/tips/TipBase.h"

class GuildLogoView : public TipBase {
public:
    static constexpr const char* NAME = "GuildLogoView";
    static constexpr const char* kLayout = "ccs/guild/GuildLogoView.json";
    static constexpr int kTextTitle = 116183, kTextSymbols = 116184, kTextFrames = 116185, kTextFrame1 = 116186,
                         kTextFrame2 = 116187, kTextFrame3 = 116188, kTextLocked = 116076, kTextCancel = 116162,
                         kTextOK = 116181;
    static constexpr int kChoices = 3;

    GuildLogoView();
    ~GuildLogoView() override;
    const char* kind() const override { return "GuildLogoView"; }

    // The guild level a frame needs (1 for frame 1).
    static int64_t frameLevel(int frame);
    void chooseSymbol(int symbol);
    void chooseFrame(int frame);
    void onOK();
    int symbol() const { return _symbol; }
    int frame() const { return _frame; }

private:
    void drawChoice();

    int _symbol = 1, _frame = 1;
    int64_t _level = 0;
};
