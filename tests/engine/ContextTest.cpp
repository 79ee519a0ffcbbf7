/*
 * Exercises the event bus: listeners are registered under a name, and a dispatched JSON event is
 * handed to those of its name in the order they were added. Two ways of registering share one
 * handle counter: addEvtWithHandle() returns a text to remove the entry with, and addEvt() returns
 * a Registration that removes it when it goes. Listeners get the event by reference, so they can
 * mark it as stopped. The later cases change the bus, or let it go, while a dispatch is running.
 */
#include "engine/Context.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "serviceModel/EventNames.h"

namespace {

using platform::Json;
using platform::Registration;

TEST(ContextTest, HandlesCountFromOneAcrossNames) {
    Context bus;
    // The counter belongs to the bus and not to the name, so "b" gets 2 although it is the first
    // listener of its name.
    EXPECT_EQ(bus.addEvtWithHandle("a", [](Json&) {}), "1");
    EXPECT_EQ(bus.addEvtWithHandle("b", [](Json&) {}), "2");
    bus.removeEvt("2");
    {
        Registration owned = bus.addEvt("b", [](Json&) {});  // takes a number too
    }
    // Handle 3 went to the scoped registration. Both it and 2 are free by now, yet the count goes
    // on to 4, so an old handle cannot remove a newer listener.
    EXPECT_EQ(bus.addEvtWithHandle("b", [](Json&) {}), "4");  // never reused
}

TEST(ContextTest, NamesAreComparedUpperCased) {
    Context bus;
    int calls = 0;
    // The listener sees the name as the dispatch rewrote it, in upper case, however the sender
    // spelled it.
    Registration redPoint = bus.addEvt(CITY_MSG::RED_POINT, [&](Json& e) {
        ++calls;
        EXPECT_EQ(e["name"], "REDPOINT");
    });
    bus.dispatchEvt(Json{{"name", "REDPOINT"}});
    bus.dispatchEvt(Json{{"name", "redpoint"}});
    bus.dispatchEvt(Json{{"name", "redPoint"}, {"sysID", 1800}});
    EXPECT_EQ(calls, 3);

    // A listener of the table constant hears the plain text.
    Registration modify = bus.addEvt(MODIFY_MSG::MODIFY_MSG_, [&](Json&) { ++calls; });
    bus.dispatchEvt(Json{{"name", "modify_msg_"}});
    EXPECT_EQ(calls, 4);
}

TEST(ContextTest, DispatchWithoutListenersOnlyUpperCasesTheName) {
    Context bus;
    Json event{{"name", "nobody_hears"}, {"data", 1}};
    bus.dispatchEvt(event);
    // The whole object is compared, so this also shows that no stop flag is added when nobody
    // listens. The sender's own event is changed in place.
    EXPECT_EQ(event, (Json{{"name", "NOBODY_HEARS"}, {"data", 1}}));

    Json unnamed = Json::object();
    bus.dispatchEvt(unnamed);
    // An event without a name gets the name "NIL" instead of failing.
    EXPECT_EQ(unnamed["name"], "NIL");
}

TEST(ContextTest, DuplicateRegistrationsAreCalledOncePerHandle) {
    Context bus;
    int calls = 0;
    // The same callable registered twice makes two entries, each with a handle of its own.
    auto listener = [&](Json&) { ++calls; };
    std::string first = bus.addEvtWithHandle("x", listener);
    std::string second = bus.addEvtWithHandle("x", listener);
    EXPECT_NE(first, second);
    bus.dispatchEvt(Json{{"name", "x"}});
    EXPECT_EQ(calls, 2);

    bus.removeEvt(first);
    bus.removeEvt(first);  // a second remove does nothing
    bus.removeEvt("nonsense");
    // A handle has to match as text: "02" does not remove entry "2", which is the second listener
    // here.
    bus.removeEvt("02");
    bus.dispatchEvt(Json{{"name", "x"}});
    // Two calls from the first dispatch and one from the entry that is left.
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(bus.listenerCount(), 1u);
}

TEST(ContextTest, RemoveByNameDropsEveryListenerOfThatName) {
    Context bus;
    int calls = 0;
    Registration pick = bus.addEvt(TEAM_MSG::PETADDTOTEAM, [&](Json&) { ++calls; });
    std::string again = bus.addEvtWithHandle("TEAMPETADD", [&](Json&) { ++calls; });
    std::string other = bus.addEvtWithHandle("other", [&](Json&) { ++calls; });
    // The constant and the plain text name the same event once upper-cased, so both listeners go,
    // whichever way they were registered. Only "other" stays.
    bus.removeEvtByName("teampetadd");
    bus.dispatchEvt(Json{{"name", TEAM_MSG::PETADDTOTEAM}});
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(bus.listenerCount(), 1u);
    EXPECT_FALSE(pick.isRegistered());
    pick.reset();  // already gone: removes nothing else
    bus.removeEvt(other);
    EXPECT_EQ(bus.listenerCount(), 0u);
}

TEST(ContextTest, StopKeepsLaterListenersFromTheEvent) {
    Context bus;
    std::vector<int> order;
    Registration first = bus.addEvt("e", [&](Json& e) {
        order.push_back(1);
        // The dispatch puts the flag into the event, as false, before the first listener runs.
        EXPECT_EQ(e[std::string(Context::STOP_FIELD)], false);
    });
    Registration second = bus.addEvt("e", [&](Json& e) {
        order.push_back(2);
        Context::stop(e);
    });
    Registration third = bus.addEvt("e", [&](Json&) { order.push_back(3); });
    bus.dispatchEvt(Json{{"name", "e"}});
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    // The flag starts cleared at every dispatch.
    order.clear();
    // The event arrives with the flag already set, as it would when sent a second time. Without
    // the clearing, the old value could stop the round too early.
    Json again{{"name", "e"}, {std::string(Context::STOP_FIELD), true}};
    bus.dispatchEvt(again);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST(ContextTest, ListenersMayChangeTheRegistryDuringADispatch) {
    Context bus;
    std::vector<std::string> calls;
    // Declared ahead and captured by reference, because a handle is known only after the call that
    // takes the listener has returned.
    std::string self, victim, late;
    self = bus.addEvtWithHandle("e", [&](Json&) {
        calls.push_back("self");
        bus.removeEvt(self);  // removes itself while it runs
        bus.removeEvt(victim);
        late = bus.addEvtWithHandle("e", [&](Json&) { calls.push_back("late"); });
        // A dispatch inside a listener runs to its end before the outer one goes on, so "nested"
        // is recorded ahead of "last".
        bus.dispatchEvt(Json{{"name", "nested"}});
    });
    victim = bus.addEvtWithHandle("e", [&](Json&) { calls.push_back("victim"); });
    Registration nested = bus.addEvt("nested", [&](Json&) { calls.push_back("nested"); });
    Registration last = bus.addEvt("e", [&](Json&) { calls.push_back("last"); });

    bus.dispatchEvt(Json{{"name", "e"}});
    // The removed listener is skipped; the one added meanwhile waits for the next event.
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "nested", "last"}));

    calls.clear();
    bus.dispatchEvt(Json{{"name", "e"}});
    // "self" and "victim" are gone, and "late" comes after "last" because it was added later.
    EXPECT_EQ(calls, (std::vector<std::string>{"last", "late"}));
}

TEST(ContextTest, RemovingEveryListenerOfTheNameMidDispatchEndsIt) {
    Context bus;
    int later = 0;
    // Empties the list that the running dispatch is walking through, its own entry included; the
    // walk must notice this and not go on to the second listener.
    Registration remover = bus.addEvt("e", [&](Json&) { bus.removeEvtByName("E"); });
    Registration after = bus.addEvt("e", [&](Json&) { ++later; });
    bus.dispatchEvt(Json{{"name", "e"}});
    EXPECT_EQ(later, 0);
}

TEST(ContextTest, AListenerMayDropTheLastOwnerOfTheBus) {
    // A restart re-creates the bus; when that happens inside a dispatch, the dispatch
    // still finishes on the bus it began with.
    auto bus = std::make_shared<Context>();
    std::vector<std::string> calls;
    Registration drop = bus->addEvt("restart", [&](Json&) {
        calls.push_back("drop");
        // Drops the last outside owner while the bus is still calling this listener, so the
        // dispatch itself has to keep the bus alive until it returns.
        bus.reset();
    });
    Registration later = bus->addEvt("restart", [&](Json&) { calls.push_back("later"); });
    // The dispatch starts from a plain pointer, which adds no owner and stays usable for the call
    // while the listener clears the shared one.
    Context* running = bus.get();
    running->dispatchEvt(Json{{"name", "restart"}});
    EXPECT_EQ(calls, (std::vector<std::string>{"drop", "later"}));
    EXPECT_FALSE(bus);
}

TEST(ContextTest, EmptyNameOrListenerIsRefused) {
    Context bus;
    platform::LogCapture log;
    EXPECT_EQ(bus.addEvtWithHandle("", [](Json&) {}), "");
    EXPECT_EQ(bus.addEvtWithHandle("x", nullptr), "");
    EXPECT_FALSE(bus.addEvt("", [](Json&) {}).isRegistered());
    EXPECT_FALSE(bus.addEvt("x", nullptr).isRegistered());
    EXPECT_EQ(bus.listenerCount(), 0u);
    // Each of the four refusals logs one line, so a listener that was never added does not go
    // unnoticed.
    EXPECT_EQ(log.count("event bus"), 4u);
    EXPECT_EQ(bus.addEvtWithHandle("x", [](Json&) {}), "1");  // refusals used no handle
}

TEST(ContextTest, ARegistrationRemovesItsListenerAndOutlivesTheBus) {
    auto bus = std::make_shared<Context>();
    int calls = 0;
    {
        Registration entry = bus->addEvt("e", [&](Json&) { ++calls; });
        bus->dispatchEvt(Json{{"name", "e"}});
        // Moving hands the entry over without removing it: the next dispatch still reaches the
        // listener. The one after the block does not, which leaves two calls.
        Registration moved = std::move(entry);
        EXPECT_FALSE(entry.isRegistered());
        bus->dispatchEvt(Json{{"name", "e"}});
    }
    bus->dispatchEvt(Json{{"name", "e"}});
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(bus->listenerCount(), 0u);

    Registration orphan = bus->addEvt("e", [](Json&) {});
    bus.reset();
    orphan.reset();  // the bus is gone: nothing to do, nothing breaks
}

}  // namespace
