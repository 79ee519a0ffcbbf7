/*
 * A positive offset or speed asks for the previous page, a negative one for the next.
 */
#include "app/components/TeamPageView.h"

bool TeamPageView::shouldTurn(float offset, float speed) const {
    if (getPageCount() < 2) return false;
    const bool back = (offset > kTurnDistance || speed > kFlickSpeed) && hasPreviousPage();
    const bool forward = (-offset > kTurnDistance || -speed > kFlickSpeed) && hasNextPage();
    return back || forward;
}
