#pragma once
// The review prompt: asks the player to rate the game on the store. "Later" closes it and
// goes on; "Rate now" closes it, opens the store's review page and goes on. Going on runs
// the continuation it was given, or leaves the battle when there is none. A tap beside
// the buttons does nothing. Nothing is remembered of it having been shown.
//
// The store page is the setting STORE_REVIEW_URL (environment PETCLIENT_STORE_REVIEW_URL,
// then settings.json), empty by default; an empty address, or one that is not http or
// https, opens nothing and the prompt still goes on.
#include <functional>
#include <string>

#include "app/tips/TipBase.h"

class CommentTip : public TipBase {
public:
    static constexpr const char* kLayout = "ccs/tips/CommentTip.json";
    static constexpr const char* kStoreSetting = "STORE_REVIEW_URL";

    CommentTip();
    const char* kind() const override { return "CommentTip"; }

    void setCbkFunc(std::function<void()> continuation) { _cbkFunc = std::move(continuation); }
    // The store's review page as the setting gives it ("" when unset).
    static std::string storeReviewUrl();

    void onWait();
    void onGo();

private:
    // Closes and goes on; acts once.
    void execCbk();

    std::function<void()> _cbkFunc;
    bool _done = false;
};
