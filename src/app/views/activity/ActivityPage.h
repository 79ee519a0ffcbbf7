#pragma once
// What every page of the activity hub is. A page is a node of its own class that also
// derives from ActivityPage; it is made from the control entry of its activity (the
// hub's type table hands it over, see ActivityPageTable) and keeps that entry as its
// `viewInfo`, finding its data in the activity store by the entry's `activity`.
//
// - The page area is kPageWidth wide and pageSize().height high (the screen's extra
//   height included); a page lays itself out within it, from its lower left corner.
// - updateView() reads the store anew and redraws. The hub calls it when the page
//   becomes the current one (the first page at opening, the page opened on) and on every
//   top-up while the page is current.
// - onDisappear() is called on the page that stops being current, before the hub drops
//   any page of that change.
// - The hub builds a page only while it is current or beside the current one; a page
//   further away is removed and made anew when the player comes back near it. So a page
//   releases its listeners and timers when it leaves the stage (its view scope does) and
//   keeps nothing across a rebuild except in the store.
// - After a change that can move its activity's red point (a claim, a purchase, an
//   exchange) the page or the cell that made it calls changed(activity): the hub redraws
//   that activity's red point.
// - The hub asked for the daily data before it built any page; a page asks for nothing
//   when it is built.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Geometry.h"
#include "platform/core/Json.h"

class ActivityPage {
public:
    static constexpr float kPageWidth = 640, kPageHeight = 770;
    static constexpr const char* kEventPrefix = "activity.";
    // The top-up panel is switched off: a top-up button floats this text instead.
    static constexpr int kTextChargeOff = 190005;

    explicit ActivityPage(platform::Json entry);
    virtual ~ActivityPage();
    ActivityPage(const ActivityPage&) = delete;
    ActivityPage& operator=(const ActivityPage&) = delete;

    virtual void updateView() = 0;
    virtual void onDisappear() {}

    // The control entry the page was made with.
    const platform::Json& viewInfo() const { return *_viewInfo; }
    int64_t activityID() const;

    // The page area: 640 by 770 plus the screen's extra height.
    static platform::Size pageSize();
    // "activity." followed by the id: the event a page sends after a change to its
    // activity, and the hub listens to.
    static std::string eventName(int64_t activity);
    // Sends that event with {param: {activity}}.
    static void changed(int64_t activity);
    // What every top-up button of the pages does: the VIP panel on its top-up page, or
    // text 190005 while top-up is switched off (CHARGE_NOT_AVALIABLE 1).
    static void openCharge();

private:
    std::unique_ptr<platform::Json> _viewInfo;
};
