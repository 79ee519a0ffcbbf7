#pragma once
// "l_HandBookLayer": the album of pet kinds: a tab per camp, a group per quality, each kind
// lit once collected. The collection is asked of the server a moment after opening, once
// per opening; tab changes rebuild the list from what arrived.
#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "app/common/c_Base.h"
#include "platform/core/Json.h"

class c_HandBook_Btn;
class c_HandBook_Plan;

class l_HandBookLayer : public c_Base {
public:
    static constexpr int64_t kFirstKind = 10001, kLastKind = 10130;
    static constexpr int kWorstQuality = 5;
    static constexpr float kRequestDelay = 0.25f;

    using Groups = std::array<std::vector<platform::Json>, kWorstQuality + 1>;

    void init() override;
    void onNodeEnter(platform::Node& node) override;
    void getServerDate();
    void btClicked(int camp);
    void setListviewContent(int camp);
    // The listed kinds of a camp by quality 0 to 5, each row carrying `isGot`; sets the
    // progress of the camp.
    Groups getIconListByCamp(int camp);
    void onCloseBtnClick();

    int beginIndex() const { return _beginIndex; }
    bool hasCollection() const { return _albumDB.has_value(); }

private:
    int _beginIndex = 2;
    std::optional<std::set<int64_t>> _albumDB;
    c_HandBook_Btn* _tabs = nullptr;
    c_HandBook_Plan* _plan = nullptr;
};
