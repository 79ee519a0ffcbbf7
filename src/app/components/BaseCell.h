#pragma once
// The base of many list cells: a plain node with an owner to report to and a place in
// its list (-1 until set). Cells override setData to fill themselves.
#include <memory>

#include "platform/core/Json.h"
#include "platform/scene/Node.h"

class BaseCell : public platform::Node {
public:
    const char* kind() const override { return "BaseCell"; }
    virtual void setData(const platform::Json&) {}
    void setDelegate(std::weak_ptr<platform::Node> delegate) { _delegate = std::move(delegate); }
    void setIndex(int index) { _index = index; }
    int getIndex() const { return _index; }

protected:
    std::weak_ptr<platform::Node> _delegate;
    int _index = -1;
};
