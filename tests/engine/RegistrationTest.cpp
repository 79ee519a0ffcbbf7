/*
 * Holds every registry that hands out a Registration to the same rules. A small adapter per kind
 * hides how a callback is added and how the registry is made to call it, and each test runs its
 * steps over all kinds with a fresh registry. Destroying, resetting or overwriting a Registration
 * undoes its entry, while release() leaves the entry in place. The last cases cover entries undone
 * from inside a callback, and callbacks that themselves own registrations.
 */
#include "platform/core/Registration.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Context.h"
#include "platform/input/EventCustom.h"
#include "platform/input/EventDispatcher.h"
#include "platform/input/EventListenerKeyboard.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scheduler.h"

namespace {

using platform::Registration;

// One kind of registry, driven the same way for every kind: register a callback, make
// the registry call whatever is registered, and let the registry go.
class Registry {
public:
    virtual ~Registry() = default;
    // The caller has to keep the result: dropping it undoes the entry at once.
    virtual Registration add(std::function<void()> callback) = 0;
    // Runs one round, in which each entry present at its start and not undone meanwhile is called
    // once.
    virtual void fire() = 0;
};

class Schedules : public Registry {
public:
    Registration add(std::function<void()> callback) override {
        // An interval of 0 makes the callback due at each update, so one update is one round.
        return _scheduler.schedule([callback](float) { callback(); }, 0);
    }
    void fire() override { _scheduler.update(1.0f / 60); }

private:
    platform::Scheduler _scheduler;
};

class CustomListeners : public Registry {
public:
    Registration add(std::function<void()> callback) override {
        return _dispatcher.addCustomEventListener("ping", [callback](platform::EventCustom&) { callback(); });
    }
    void fire() override { _dispatcher.dispatchCustomEvent("ping"); }

private:
    platform::EventDispatcher _dispatcher;
};

class KeyListeners : public Registry {
public:
    Registration add(std::function<void()> callback) override {
        auto listener = platform::EventListenerKeyboard::create();
        // Answers the release of a key, which is what keyBack() in fire() sets off.
        listener->onKeyReleased = [callback](platform::KeyCode, platform::Event&) { callback(); };
        return _dispatcher.addEventListenerWithFixedPriority(listener, -1);
    }
    void fire() override { _dispatcher.keyBack(); }

private:
    platform::EventDispatcher _dispatcher;
};

class BusEntries : public Registry {
public:
    Registration add(std::function<void()> callback) override {
        return _bus->addEvt("ping", [callback](platform::Json&) { callback(); });
    }
    void fire() override { _bus->dispatchEvt(platform::Json{{"name", "ping"}}); }

private:
    // Held by the adapter alone, so the bus goes away together with it when a test drops the
    // registry.
    std::shared_ptr<Context> _bus = std::make_shared<Context>();
};

class Pollers : public Registry {
public:
    Registration add(std::function<void()> callback) override { return _director.addPoller(std::move(callback)); }
    // One pass of the main loop, a sixtieth of a second long, polls each entry once.
    void fire() override { _director.mainLoop(1.0f / 60); }

private:
    platform::Director _director;
};

// The name shows in the failure output through SCOPED_TRACE; make builds a new registry, so no
// entry is carried from one kind or test to the next.
struct Kind {
    std::string name;
    std::function<std::unique_ptr<Registry>()> make;
};

const std::vector<Kind>& kinds() {
    // Built on the first call and shared by the tests after that. A new kind of registry needs an
    // adapter above and one line here.
    static const std::vector<Kind> all = {
        {"schedule", [] { return std::make_unique<Schedules>(); }},
        {"custom listener", [] { return std::make_unique<CustomListeners>(); }},
        {"key listener", [] { return std::make_unique<KeyListeners>(); }},
        {"bus entry", [] { return std::make_unique<BusEntries>(); }},
        {"poller", [] { return std::make_unique<Pollers>(); }},
    };
    return all;
}

TEST(RegistrationTest, DestroyingOrResettingTheRegistrationUndoesTheEntry) {
    for (const Kind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        auto registry = kind.make();
        int destroyed = 0, reset = 0, kept = 0;
        // A second entry that lives through both rounds, to show that undoing its neighbours does
        // not touch it.
        Registration keep = registry->add([&] { ++kept; });
        {
            Registration scoped = registry->add([&] { ++destroyed; });
            EXPECT_TRUE(scoped.isRegistered());
            registry->fire();
        }
        Registration early = registry->add([&] { ++reset; });
        early.reset();
        EXPECT_FALSE(early.isRegistered());
        early.reset();  // a second time does nothing
        registry->fire();
        // The scoped entry heard the first round only, and the early one was undone before the
        // second.
        EXPECT_EQ(destroyed, 1);
        EXPECT_EQ(reset, 0);
        EXPECT_EQ(kept, 2) << "undoing one entry leaves the others";
    }
}

TEST(RegistrationTest, AssigningOverARegistrationUndoesTheEntryItHeld) {
    for (const Kind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        auto registry = kind.make();
        int first = 0, second = 0;
        Registration slot = registry->add([&] { ++first; });
        // The new entry is made first and the old one undone by the assignment, so for a moment
        // both are in the registry.
        slot = registry->add([&] { ++second; });
        Registration moved = std::move(slot);
        EXPECT_FALSE(slot.isRegistered());
        registry->fire();
        // The move afterwards undid nothing: the second callback still runs, now on behalf of
        // "moved".
        EXPECT_EQ(first, 0);
        EXPECT_EQ(second, 1);
        EXPECT_TRUE(moved.isRegistered());
    }
}

TEST(RegistrationTest, ARegistrationOutlivingItsRegistryDoesNothing) {
    for (const Kind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        auto registry = kind.make();
        int calls = 0;
        Registration orphan = registry->add([&] { ++calls; });
        Registration other = registry->add([&] { ++calls; });
        // Both registrations now refer to a registry that no longer exists. They must notice this
        // by themselves, as nobody resets them first.
        registry.reset();
        EXPECT_FALSE(orphan.isRegistered());
        orphan.reset();
        Registration target;
        target = std::move(other);  // moving and dropping after the registry are as harmless
        EXPECT_EQ(calls, 0);
    }
}

TEST(RegistrationTest, AReleasedEntryStaysForTheRegistrysLife) {
    for (const Kind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        auto registry = kind.make();
        int calls = 0;
        {
            Registration released = registry->add([&] { ++calls; });
            // Gives up the right to undo: the end of the block leaves the entry in the registry,
            // and both rounds below reach it.
            released.release();
            EXPECT_FALSE(released.isRegistered()) << "it no longer speaks for the entry";
        }
        registry->fire();
        registry->fire();
        EXPECT_EQ(calls, 2);
    }
}

TEST(RegistrationTest, AnEntryMayResetItsOwnRegistrationWhileItRuns) {
    for (const Kind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        auto registry = kind.make();
        int self = 0, victim = 0, later = 0;
        // Declared before the callbacks, which reach them by reference and assign or reset them
        // while they run.
        Registration selfEntry, victimEntry, addedEntry;
        selfEntry = registry->add([&] {
            ++self;
            // Undoes the entry whose callback is running. The lines below still use its captures,
            // so the registry has to keep the callback alive until it returns.
            selfEntry.reset();
            victimEntry.reset();  // its turn would come later in the same round
            addedEntry = registry->add([&] { ++later; });
        });
        victimEntry = registry->add([&] { ++victim; });
        registry->fire();
        EXPECT_EQ(self, 1);
        EXPECT_EQ(victim, 0);
        EXPECT_EQ(later, 0) << "an entry added during a round waits for the next";
        registry->fire();
        // The second round no longer calls the first entry but does call the one it added: self
        // stays at 1 and later becomes 1.
        EXPECT_EQ(self, 1);
        EXPECT_EQ(later, 1);
    }
}

TEST(RegistrationTest, AnEntryWhoseCallbackOwnsItsRegistrationCanBeUndone) {
    // Undoing frees the callback, and with it the registration being reset.
    for (const Kind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        auto registry = kind.make();
        // Its own allocation, so that a write after it was freed shows under the sanitiser.
        std::shared_ptr<Registration> owner(new Registration);
        std::weak_ptr<Registration> watch = owner;
        *owner = registry->add([owner] {});
        // The callback holds a share of the registration that stands for it, so the two keep each
        // other alive. Once the local owner is dropped, this plain pointer is the way left to
        // reach it.
        Registration* raw = owner.get();
        owner.reset();
        // This frees the callback and so the very object whose reset() is running. It must not
        // touch its own members after that point.
        raw->reset();
        // Proves that the circle is broken: nothing holds the registration any more.
        EXPECT_TRUE(watch.expired());
    }
}

TEST(RegistrationTest, UndoingAnEntryWhoseCallbackOwnsAnotherRegistrationUndoesBoth) {
    // A view held only by its listener owns its other registrations: removing the
    // listener frees the view, and the view's registrations go while the first removal
    // is still under way.
    for (const Kind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        auto registry = kind.make();
        int calls = 0;
        auto view = std::make_shared<Registration>();
        // The callback does nothing; it is there to own the view.
        Registration outer = registry->add([view] {});
        *view = registry->add([&] { ++calls; });  // made after the entry that owns it
        // From here on the outer entry's callback is the only owner of the view.
        view.reset();
        // Removing the outer entry destroys its callback, then the view, then the inner entry, so
        // the registry is entered a second time before the first removal has finished.
        outer.reset();
        registry->fire();
        EXPECT_EQ(calls, 0);
    }
}

}  // namespace
