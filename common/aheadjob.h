#pragma once
// One piece of work done ahead on a worker thread for a caller that will ask for its result
// later. The caller never waits for work that no worker has begun: it takes such work back
// and does it itself, so asking is never slower than doing.

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <utility>

namespace lmv {

template <class T> class AheadJob {
public:
    explicit AheadJob(std::function<T()> work) : work_(std::move(work)) {}

    // On a worker: does the work unless the caller took it back or dropped it.
    void run() {
        int queued = Queued;
        if (!state_.compare_exchange_strong(queued, Running))
            return;
        std::optional<T> result;
        try {
            result = work_();
        } catch (...) {
            // the caller does the work itself and meets the failure its own way
        }
        {
            const std::lock_guard lock(mutex_);
            result_ = std::move(result);
            state_ = Done;
        }
        finished_.notify_all();
    }

    // Takes the work back when no worker has begun it (true: the caller does it itself); a
    // dropped job is never begun.
    bool takeBack() {
        int queued = Queued;
        return state_.compare_exchange_strong(queued, Dropped);
    }
    void drop() { takeBack(); }

    // The result, once a worker has finished: nothing when the work failed there.
    std::optional<T> wait() {
        std::unique_lock lock(mutex_);
        finished_.wait(lock, [this] { return state_ == Done; });
        return std::move(result_);
    }

private:
    enum : int { Queued, Running, Done, Dropped };
    std::function<T()> work_;
    std::atomic<int> state_{Queued};
    std::mutex mutex_;
    std::condition_variable finished_;
    std::optional<T> result_;
};

} // namespace lmv
