// A bounded record of calls for tests to read: the most recent entries, the oldest dropped once it is
// full, so that a long run (hours of play, thousands of screen changes) keeps its memory flat.
#pragma once
#include <algorithm>
#include <cstddef>
#include <deque>
#include <utility>
#include <vector>

namespace engine {

template <class T>
class Record {
public:
    using value_type = T;
    using const_iterator = typename std::deque<T>::const_iterator;
    using iterator = const_iterator;

    static constexpr std::size_t kKept = 4096;

    void push_back(T entry) {
        if (entries_.size() == kKept) {
            entries_.pop_front();
            ++dropped_;
        }
        entries_.push_back(std::move(entry));
    }
    template <class... Args>
    void emplace_back(Args&&... args) {
        push_back(T(std::forward<Args>(args)...));
    }
    void clear() { entries_.clear(); }
    // What was recorded since the last take() or clear(), which it forgets.
    std::vector<T> take() {
        std::vector<T> out(std::make_move_iterator(entries_.begin()), std::make_move_iterator(entries_.end()));
        entries_.clear();
        return out;
    }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const T& back() const { return entries_.back(); }
    const T& front() const { return entries_.front(); }
    const T& operator[](std::size_t i) const { return entries_[i]; }
    const T& at(std::size_t i) const { return entries_.at(i); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    std::size_t dropped() const { return dropped_; }  // entries that fell off the front, in all

    bool operator==(const std::vector<T>& other) const {
        return std::equal(entries_.begin(), entries_.end(), other.begin(), other.end());
    }

private:
    std::deque<T> entries_;
    std::size_t dropped_ = 0;
};

}  // namespace engine
