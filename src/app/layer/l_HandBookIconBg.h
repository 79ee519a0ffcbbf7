#pragma once
// "l_HandBookIconBg": one quality group of the handbook: a header with the quality's name
// and the group's collected count, and the kinds four to a row.
#include <cstdint>
#include <memory>
#include <vector>

#include "app/common/c_Base.h"
#include "platform/core/Json.h"

class l_HandBookIconBg : public c_Base {
public:
    static constexpr int kPerRow = 4;
    static constexpr int kFirstQualityText = 101011;

    static int rowsOf(size_t kinds) { return kinds == 0 ? 1 : static_cast<int>((kinds - 1) / kPerRow) + 1; }
    // `rows` pet rows carrying `isGot`; icons open their detail page in `host`.
    void setPetListInfo(const std::vector<platform::Json>& rows, int quality, std::weak_ptr<platform::Node> host);
    void setQuality(int quality, int64_t collected, int64_t total);
    const std::vector<platform::NodePtr>& icons() const { return _icons; }

private:
    std::vector<platform::NodePtr> _icons;
};
