#pragma once
// A list of listeners that a control calls (a button's click, a toggle's new
// state). A listener may add or remove listeners while it runs: one added
// then is first called at the next event, one removed is not called again.

#include <functional>
#include <utility>
#include <vector>

namespace engine::ui {

template <class... Args>
class UiEvent {
  public:
    using Listener = std::function<void(Args...)>;

    int AddListener(Listener listener) {
        listeners_.push_back({nextId_, std::move(listener)});
        return nextId_++;
    }
    void RemoveListener(int id) {
        for (auto& entry : listeners_) {
            if (entry.first == id) entry.first = 0;
        }
        Compact();
    }
    void RemoveAllListeners() {
        for (auto& entry : listeners_) entry.first = 0;
        Compact();
    }
    std::size_t listenerCount() const {
        std::size_t n = 0;
        for (const auto& entry : listeners_) n += entry.first != 0;
        return n;
    }

    void Invoke(Args... args) {
        ++depth_;
        const std::size_t count = listeners_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (listeners_[i].first == 0) continue;
            Listener call = listeners_[i].second;  // a copy: the listener may remove itself
            call(args...);
        }
        --depth_;
        Compact();
    }

  private:
    void Compact() {
        if (depth_ > 0) return;
        std::erase_if(listeners_, [](const auto& entry) { return entry.first == 0; });
    }

    std::vector<std::pair<int, Listener>> listeners_;
    int nextId_ = 1;
    int depth_ = 0;
};

}  // namespace engine::ui
