#pragma once
// A view whose red points a child view may ask it to refresh (the mall for its tabs).
class RedPointOwner {
public:
    virtual ~RedPointOwner() = default;
    virtual void updateRedPoint() = 0;
};
