#pragma once
// Decoded pictures kept by key up to a budget of bytes: once they hold more, the least
// recently used go first. Nothing goes while a frame is drawn: the drawing holds plain
// pointers to the pictures it asked for, and may keep them from frame to frame without
// asking again, until the cache tells it to let go of them (trim() returns true, and the
// owner changes its generation). So pictures leave only in trim(), between frames, and
// only those not asked for since the drawing last let go: what it still shows it has
// asked for again since.
//
// Over the budget with nothing it may let go of, trim() tells the drawing to let go when
// new pictures came since it last did, and at least every kReleaseEvery trims, so that the
// next frame asks again for what it shows and the rest can go. A screen that shows more
// than the budget keeps its pictures rather than decode them again every frame.
//
// A key can be kept with no picture (a file that is missing or does not decode), so that
// it is not looked for again every frame; such an entry costs no bytes.
#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <optional>

#include "platform/sdl/Image.h"

namespace platform::sdl {

template <class Key>
class ImageLru {
public:
    // Trims over the budget after which the drawing is told to let go at the latest.
    static constexpr uint64_t kReleaseEvery = 60;

    explicit ImageLru(size_t budgetBytes) : _budget(budgetBytes) {}

    // Whether the key is kept, and its picture (null for one kept as missing); a key
    // found becomes the most recently used.
    std::optional<const Image*> find(const Key& key) {
        auto it = _index.find(key);
        if (it == _index.end()) return std::nullopt;
        it->second->usedIn = _epoch;
        _order.splice(_order.begin(), _order, it->second);
        return it->second->image.get();
    }

    // Keeps a picture (or its absence) for a key not kept yet.
    const Image* put(const Key& key, std::unique_ptr<Image> image) {
        _bytes += bytesOf(image.get());
        _order.push_front(Entry{key, std::move(image), _epoch});
        _index[key] = _order.begin();
        return _order.front().image.get();
    }

    // Lets the least recently used pictures go until the rest fit the budget, keeping
    // every one asked for since the drawing last let go. True when the drawing is to let
    // go of the pictures it holds and ask again (some went, or some are to go next).
    bool trim() {
        bool release = false;
        if (_bytes > _budget) {
            while (_bytes > _budget && !_order.empty() && _order.back().usedIn < _askedSince) {
                Entry& oldest = _order.back();
                _bytes -= bytesOf(oldest.image.get());
                release = release || oldest.image != nullptr;
                _index.erase(oldest.key);
                _order.pop_back();
            }
            if (_bytes > _budget && (_bytes > _bytesAtRelease || _epoch - _askedSince >= kReleaseEvery)) release = true;
        }
        ++_epoch;
        if (release) {
            _askedSince = _epoch;
            _bytesAtRelease = _bytes;
        }
        return release;
    }

    void clear() {
        _index.clear();
        _order.clear();
        _bytes = 0;
        _bytesAtRelease = 0;
        _askedSince = _epoch;
    }

    void setBudgetBytes(size_t budgetBytes) { _budget = budgetBytes; }
    size_t budgetBytes() const { return _budget; }
    // The pixel bytes of the pictures kept.
    size_t bytes() const { return _bytes; }
    // The keys kept, missing pictures included.
    size_t size() const { return _index.size(); }

    static size_t bytesOf(const Image* image) { return image ? image->pixels().size() * sizeof(Color4B) : 0; }

private:
    struct Entry {
        Key key;
        std::unique_ptr<Image> image;
        uint64_t usedIn;  // the trim epoch of its last use
    };
    size_t _budget;
    size_t _bytes = 0;
    size_t _bytesAtRelease = 0;  // what was kept when the drawing last let go
    uint64_t _epoch = 0;
    uint64_t _askedSince = 0;  // the epoch from which the drawing may hold the pictures
    std::list<Entry> _order;  // the most recently used first
    std::map<Key, typename std::list<Entry>::iterator> _index;
};

}  // namespace platform::sdl
