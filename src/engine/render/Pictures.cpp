/*
 * Caches pictures by path without the extension, so that "a" and "a.png" share one entry, and
 * reads a file when it is first asked for. New pictures gather in `fresh` until `decodeAhead`
 * queues them for the decoder threads, which hold weak pointers and so keep no waiting picture
 * alive. `releaseUnused` drops what the cache alone still holds and begins a new era, by which
 * others notice the change.
 */
#include "engine/render/Pictures.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <thread>
#include <unordered_map>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/files/Files.h"
#include "engine/render/Picture.h"

namespace daytrip {

namespace {
constexpr std::string_view kExtension = ".png";
constexpr unsigned kMostDecoders = 4;

std::string_view stemOf(std::string_view path) {
    return path.ends_with(kExtension) ? path.substr(0, path.size() - kExtension.size()) : path;
}

std::string fileOf(std::string_view path) {
    return std::string(stemOf(path)).append(kExtension);
}

struct PathHash : std::hash<std::string_view> {
    using is_transparent = void;
};

/// Threads that decode queued pictures, oldest first.
class Decoders {
public:
    Decoders() {
        Bitmap::prepareDecoder();
        // The hardware count may be 0 when it is unknown, which gives one thread; 16 gives four.
        const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1U, kMostDecoders);
        for (unsigned i = 0; i < count; ++i) {
            _threads.emplace_back([this](const std::stop_token& stop) { work(stop); });
        }
    }

    void add(const std::vector<std::weak_ptr<Picture>>& pictures) {
        const std::lock_guard lock(_mutex);
        _queue.insert(_queue.end(), pictures.begin(), pictures.end());
        _wake.notify_all();
    }

private:
    void work(const std::stop_token& stop) {
        std::unique_lock lock(_mutex);
        // With pictures still queued, the wait answers true even after a stop request, so the
        // second check is what lets a thread leave without finishing the queue.
        while (_wake.wait(lock, stop, [this] { return !_queue.empty(); }) &&
               !stop.stop_requested()) {
            const std::shared_ptr<Picture> picture = _queue.front().lock();
            _queue.pop_front();
            lock.unlock();
            if (picture) {
                picture->decodeOnce();
            }
            lock.lock();
        }
    }

    std::mutex _mutex;
    std::condition_variable_any _wake;
    std::deque<std::weak_ptr<Picture>> _queue;
    // Declared last, so destroyed first: the threads are stopped and joined while the mutex and
    // the queue they use still exist.
    std::vector<std::jthread> _threads;
};
}  // namespace

struct Pictures::State {
    Files& files;
    std::unordered_map<std::string, std::shared_ptr<Picture>, PathHash, std::equal_to<>> byStem;
    std::vector<std::weak_ptr<Picture>> fresh;
    std::vector<int> freeIndices;
    std::shared_ptr<const void> era = std::make_shared<char>();
    std::unique_ptr<Decoders> decoders;
};

Pictures::Pictures(Files& files) : _state(new State{files}) {}

Pictures::~Pictures() = default;

const std::shared_ptr<Picture>& Pictures::get(std::string_view path) {
    State& state = *_state;
    if (const auto known = state.byStem.find(stemOf(path)); known != state.byStem.end()) {
        return known->second;
    }
    const std::string file = fileOf(path);
    std::string bytes = state.files.read(file).value_or("");
    // With no free index, the pictures hold exactly 0 to count - 1, so the count is the next one.
    // If two of five are released, their indices are used up first, and the count is then 5 again.
    int index = count();
    if (!state.freeIndices.empty()) {
        index = state.freeIndices.back();
        state.freeIndices.pop_back();
    }
    auto picture = std::make_shared<Picture>(file, std::move(bytes), index);
    state.fresh.push_back(picture);
    // The reference stays good while the map grows, but only until `releaseUnused` erases the
    // entry.
    return state.byStem.emplace(stemOf(path), std::move(picture)).first->second;
}

Size Pictures::sizeOf(std::string_view path) {
    return get(path)->size();
}

bool Pictures::exists(std::string_view path) const {
    return _state->files.exists(fileOf(path));
}

void Pictures::decodeAhead() {
    decodeAhead(_state->fresh);
    _state->fresh.clear();
}

void Pictures::decodeAhead(const std::vector<std::weak_ptr<Picture>>& pictures) {
    if (pictures.empty()) {
        return;
    }
    if (!_state->decoders) {
        _state->decoders = std::make_unique<Decoders>();
    }
    _state->decoders->add(pictures);
}

void Pictures::releaseUnused() {
    State& state = *_state;
    state.decoders.reset();  // A picture being decoded would count as used.
    std::erase_if(state.byStem, [&](const auto& entry) {
        const bool unused = entry.second.use_count() == 1;
        if (unused) {
            state.freeIndices.push_back(entry.second->index());
        }
        return unused;
    });
    // Stopping the decoders threw away their queue, so every picture that is left is listed again.
    // Those already decoded cost the threads next to nothing.
    state.fresh.clear();
    for (const auto& [stem, picture] : state.byStem) {
        state.fresh.push_back(picture);
    }
    state.era = std::make_shared<char>();
#ifdef __GLIBC__
    malloc_trim(0);  // Otherwise each decoder's heap stays as large as it ever was.
#endif
}

std::weak_ptr<const void> Pictures::era() const {
    return _state->era;
}

int Pictures::count() const {
    return static_cast<int>(_state->byStem.size());
}

}  // namespace daytrip
