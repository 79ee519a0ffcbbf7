#pragma once
// A list cell holding one common icon, built on a node of an outer layout or on its own
// layout "ccs/BaseItemCell.json".
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "platform/core/Json.h"
#include "platform/scene/Node.h"

class BaseData;
class c_Icon;

class BaseItemCell : public platform::Node {
public:
    static constexpr const char* kLayout = "ccs/BaseItemCell.json";
    using IconListener = std::function<void(const std::shared_ptr<BaseData>& record)>;

    // Made and added beside `existing` when given (the outer layout's node), else over
    // its own layout.
    static std::shared_ptr<BaseItemCell> create(const std::shared_ptr<platform::Node>& existing, int64_t typeID);
    const char* kind() const override { return "BaseItemCell"; }
    virtual void setData(std::optional<int64_t> typeID);
    void setCellState(const platform::Json&) {}
    // A function makes the icon's tap call it with the icon's record; nothing else is kept.
    void setIconListener(IconListener handler);
    c_Icon* icon() const;
    int64_t getData() const { return _data; }

private:
    std::shared_ptr<platform::Node> _node;
    int64_t _data = 0;
};
