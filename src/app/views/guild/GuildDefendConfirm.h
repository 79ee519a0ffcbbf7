#pragma once
// The confirmation of a garrison, "GuildDefendConfirm": known to the tip manager, though no
// screen opens it. Its cancel and close buttons close it; its confirm button sends nothing.
#include "app/tips/TipBase.h"

class GuildDefendConfirm : public TipBase {
public:
    static constexpr const char* NAME = "GuildDefendConfirm";
    static constexpr const char* kLayout = "ccs/guild/GuildDefendConfirm.json";
    static constexpr int kTextConfirm = 200058, kTextCancel = 200059, kTextTitle = 203581;

    GuildDefendConfirm();
    ~GuildDefendConfirm() override;
    const char* kind() const override { return NAME; }
};
