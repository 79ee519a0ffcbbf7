#pragma once
// What the league's main view and its point race share: the league data drawn from the
// manager when it holds some, else fetched first ("LeagueGetData"), a one-second timer
// that counts the phase down in "lblCountdown" and fetches again when it ends or when the
// award centre asks, the help and shop buttons, and the way back to the view.
#include <cstdint>

#include "platform/core/Json.h"
#include "platform/core/Registration.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class LeagueScreen : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* FOLDER = "league";
    static constexpr const char* kShopView = "LeagueShopView";

    void onExit() override;
    platform::Json wayBackRecord() const override;
    // The city hands the view's data over; these views take none.
    void receive(const platform::Json&) {}

    // Draws the stored league data and restarts the timer.
    virtual void onDataRsp() = 0;
    // "LeagueGetData", drawn on the reply.
    void fetch();
    virtual void tick() = 0;
    int64_t countdown() const { return _time; }

protected:
    // The help and the shop buttons.
    void wireHelpAndShop();
    // The stored data drawn, or fetched first.
    void drawOrFetch();
    // The time left shown and the timer started.
    void startCountdown();
    // One second of the timer: fetches again when the award centre asked (false) or the
    // phase ended, else shows the time left. False too without the league.
    bool countDown();

    int64_t _time = 0;

private:
    platform::Registration _timer;
};
