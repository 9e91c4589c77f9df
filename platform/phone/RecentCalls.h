#pragma once
#include <cstddef>
#include <deque>
#include <utility>
#include <vector>

namespace phone {

// The last kKept calls of a stand-in, oldest first: a record for tests and traces that stays
// the same size however long the game runs (it makes calls for as long as it is played).
template <class Call>
class RecentCalls {
public:
    static constexpr size_t kKept = 400;

    void add(Call call) {
        if (calls_.size() == kKept) calls_.pop_front();
        calls_.push_back(std::move(call));
    }
    std::vector<Call> all() const { return {calls_.begin(), calls_.end()}; }
    template <class Match>
    std::vector<Call> matching(Match match) const {
        std::vector<Call> found;
        for (const Call& call : calls_) {
            if (match(call)) found.push_back(call);
        }
        return found;
    }
    template <class Match>
    size_t count(Match match) const {
        size_t found = 0;
        for (const Call& call : calls_) found += match(call) ? 1 : 0;
        return found;
    }
    size_t size() const { return calls_.size(); }
    void clear() { calls_.clear(); }

private:
    std::deque<Call> calls_;
};

}  // namespace phone
