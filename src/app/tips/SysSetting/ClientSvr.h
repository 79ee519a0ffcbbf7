#pragma once
// The customer-service tip: our service text in a rich label; closing it goes back to
// the settings.
#include "app/tips/TipBase.h"

class ClientSvr : public TipBase {
public:
    static constexpr const char* kLayout = "ccs/tips/sys/clientsvr.json";
    static constexpr int kTitleText = 200004;
    static constexpr int kBodyText = 200096;

    ClientSvr();
    const char* kind() const override { return "ClientSvr"; }
};
