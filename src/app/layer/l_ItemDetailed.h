#pragma once
// "l_ItemDetailed": the object itself: its card or picture, its name in its quality
// colour, and a list of detail sections that depends on the object kind, with a button
// to the ways of obtaining it.
#include <cstdint>
#include <string>

#include "app/layer/l_DetailPage.h"

class l_ItemDetailed : public l_DetailPage {
public:
    void setCellContent(const std::shared_ptr<BaseData>& record, l_DetailedInfo* browser) override;
    void setUI(int64_t kind);
    void createItemDetaile(const std::shared_ptr<BaseData>& record, const std::string& style);
    void onBtnGet(int64_t typeID);
    const std::shared_ptr<BaseData>& getData() const { return _data; }

private:
    std::shared_ptr<BaseData> _data;
    l_DetailedInfo* _delegate = nullptr;
};
