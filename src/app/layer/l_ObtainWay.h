#pragma once
// "l_ObtainWay": where an object can be got. The panel shows the object and one obtain
// cell per way of its way list; a cell's jump leaves the trail in the obtain service so
// that the panels can be reopened on the way back.
//
// What the trail records after a jump is captured when the panel is filled, in a small
// record the cells share: the jump empties the tips layer and this panel goes with it,
// while the cell's callback still runs.
#include <cstdint>
#include <memory>
#include <vector>

#include "app/common/c_Base.h"
#include "platform/core/Json.h"

class BaseData;

class l_ObtainWay : public c_Base {
public:
    static constexpr int kTextTitle = 200002;
    static constexpr int kTextNoWay = 200208;

    void init() override;
    // The object of a type id, by its record.
    void setCellContent(int64_t typeID);
    void setCellContentByData(const std::shared_ptr<BaseData>& record);
    // An outfit's configuration row, passed in place of a record.
    void setCellContentByData(const platform::Json& row);
    // The opener has recorded itself as the origin of any jump.
    void setNotOrg(bool flag);
    void setOBLayerName();
    void onBtn_CloseClick();

    // Opens the panel of a type id on the tips layer, the opener having recorded itself as
    // the origin of any jump; null when it cannot be opened.
    static l_ObtainWay* openFor(int64_t typeID);

    // The way numbers of an object's row by its kind: fragments theirs, awake items and
    // outfits `obtainWay`, everything else `wayNum`; null when the row has no such list.
    static const platform::Json* wayList(const platform::Json& row, int64_t typeID);
    // How the obtain service reopens its trail: this panel and the detail browser.
    static void installReopenRoad();

private:
    struct Trail {
        int64_t typeID = 0;
        bool notOrg = false;
    };
    void fillWays(const platform::Json& row, int64_t typeID);

    std::shared_ptr<Trail> _trail = std::make_shared<Trail>();
};
