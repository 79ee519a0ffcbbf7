#pragma once
// The activity pages over the city as a player sees them: the city of a level-60 role with
// the activity store made. What a test's page needs before the city opens goes in
// beforeCity().
#include <nlohmann/json.hpp>

#include "app/views/CityScreens.h"
#include "managers/ActivityManager.h"
#include "serviceModel/SelfModel.h"

class ActivityScreens : public CityScreens {
protected:
    void SetUp() override {
        CityScreens::SetUp();
        _singletons->create({&g_activityManager});
        g_selfModel->getRoleVo() =
            platform::Json{{"roleName", "Mira"}, {"level", 60}, {"gold", 1234}, {"diamond", 560}};
        beforeCity();
        openCity();
    }
    virtual void beforeCity() {}
};
