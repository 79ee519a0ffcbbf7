#pragma once
// "NewPackageEnSureTip": the confirmation of a promoter code, on the system notice's
// layout (ccs/tip_sys.json): the code in its body, shown as plain text. Confirm remembers
// the activity in the store, sends "NewPackage" {actID, friendCode} and closes at once;
// cancel closes and sends nothing. The binding's answer comes after the dialog is gone:
// on success it floats 137003, sends "NewPackageViewUpdate" (the newcomer page reads the
// block again) and the activity's event for the remembered activity; a refusal is the
// server link's message alone, and nothing changes.
//
// Opened with showTipLayerWithParams and the table {actID, friendCode}.
#include <cstdint>
#include <string>

#include "app/tips/SysTip.h"

class NewPackageEnSureTip : public SysTip {
public:
    static constexpr const char* NAME = "NewPackageEnSureTip";
    static constexpr const char* kRequest = "NewPackage";
    static constexpr int kTextBody = 137002, kTextBound = 137003;

    NewPackageEnSureTip(int64_t actID, std::string friendCode);
    const char* kind() const override { return NAME; }

    const std::string& friendCode() const { return _friendCode; }
    void cmd(const std::string& button);
    // The binding's answer; it needs no dialog.
    static void onNoticeRsp();

private:
    int64_t _actID = 0;
    std::string _friendCode;
};
