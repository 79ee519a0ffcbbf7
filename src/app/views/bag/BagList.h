#pragma once
// The bag's list: one BagItem row (640 by 180) per record shown, in a vertical list the
// view sizes. Tab 1 shows the item bag's records of the item types the bag lists with a
// count above 0, by `sort` (equal `sort` by id); tab 2 the awake items held, by id.
// Refilling keeps the rows: they are reused from the top, new ones added and the surplus
// removed, and when rows went away above a list that shows neither its first nor its
// last row, the content moves by their height so the rows in view stay where they were.
// The list is the tutorial's "views.bag.BagList.listView".
#include <cstdint>
#include <memory>
#include <vector>

#include "app/views/bag/BagItem.h"
#include "platform/scene/Node.h"

class BaseData;

namespace platform::ui {
class ListView;
}  // namespace platform::ui

class BagList : public platform::Node {
public:
    static constexpr float kRowWidth = 640, kRowHeight = 180;
    static constexpr float kEntrySeconds = 0.3f;
    static constexpr const char* kGuideName = "views.bag.BagList.listView";

    static std::shared_ptr<BagList> create(platform::Size size);
    explicit BagList(platform::Size size);
    ~BagList() override;
    const char* kind() const override { return "BagList"; }

    // Whether an item of this `itemType` has a place in tab 1.
    static bool listedType(int64_t itemType);
    static std::vector<std::shared_ptr<BaseData>> filterList(int tab, const std::vector<std::shared_ptr<BaseData>>& records);
    void updateList(int tab, const std::vector<std::shared_ptr<BaseData>>& records, BagItem::Handler handler,
                    bool animate);

    const std::shared_ptr<platform::ui::ListView>& listView() const { return _list; }
    const std::vector<std::shared_ptr<BagItem>>& rows() const { return _rows; }
    std::shared_ptr<BagItem> rowOf(int64_t id) const;

private:
    std::shared_ptr<platform::ui::ListView> _list;
    std::vector<std::shared_ptr<BagItem>> _rows;
    int _tab = 0;
};
