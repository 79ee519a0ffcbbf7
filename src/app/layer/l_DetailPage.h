#pragma once
// A page of the detail browser: a layout-bound view the browser makes for one of its tabs
// and fills once with the object it shows.
#include <memory>

#include "app/common/c_Base.h"

class BaseData;
class l_DetailedInfo;

class l_DetailPage : public c_Base {
public:
    // `browser` is the browser that holds the page; the page keeps it as its delegate.
    virtual void setCellContent(const std::shared_ptr<BaseData>& record, l_DetailedInfo* browser) = 0;
};
