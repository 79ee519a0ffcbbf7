#pragma once
// The guild copy's reset-mode dialog: where the copy restarts after its reset, at the
// furthest map (option 1, "NORMAL") or one map lower (option 2, "HUITUI"). The mark starts
// on the stored mode; only the guild's leader may move it, and falling back needs a
// current map above 1. Closing sends the leader's choice (changed or not) and closes on
// the reply; anyone else closes at once and sends nothing.
#include <memory>

#include "app/tips/TipBase.h"

class GuildChapterChoose : public TipBase {
public:
    static constexpr const char* kLayout = "ccs/guild/GuildChapterChoose.json";
    static constexpr int64_t kLeader = 2;
    static constexpr float kPressScale = 0.95f;
    static constexpr int kTextIntro1 = 116127, kTextIntro2 = 116128, kTextTitle = 116129, kTextNormal = 116130,
                         kTextFallBack = 116131, kTextNormalDesc = 116132, kTextFallBackDesc = 116133,
                         kTextHeader = 116134, kTextFirstOnly = 116135, kTextNoFallBack = 116136,
                         kTextRestartAt = 116137, kTextCannotFallBack = 116138, kTextLeaderOnly = 116139,
                         kTextClose = 116114;

    GuildChapterChoose();
    const char* kind() const override { return "GuildChapterChoose"; }

    void choose(int option);
    void onClose();
    int marked() const { return _marked; }

private:
    void drawMark();

    int _marked = 1;
    bool _canFallBack = true;
};
