#pragma once
// The tutorial's gifts. A step of the client's tutorial table that ends on a dialogue with
// a reward (`dialogType` 14) shows its `targetID` as a gift put in the player's bag: the
// world gives the role one of that object when it first hears that the step is finished
// (the request's `guide` parameter, or "finishStep"), and the reply that carries the news
// names the gift under `guideEvent`, the drop list the client credits without a window.
//
//   "Guide.finishStep" {guide} -> {} (the step is recorded for the account as any carried
//       one is, and its gift comes with this reply)
//
// A step heard a second time gives nothing: the account's record of finished steps says
// it was heard.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "devserver/ActTable.h"
#include "platform/core/Json.h"

namespace devserver {

class GuideGifts {
public:
    explicit GuideGifts(const std::string& configFolder);
    void registerActs(ActTable& table) const;

    // Credits the gifts of the newly finished `steps` to the role and puts them on the
    // reply's data as `guideEvent`; a reply without a gift is left as it is.
    void give(platform::Json& state, const std::vector<int64_t>& steps, Reply& reply) const;

private:
    std::map<int64_t, int64_t> _gifts;  // step id -> the object it gives
};

}  // namespace devserver
