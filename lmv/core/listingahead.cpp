/*
 * Runs ListFolder on a thread pool for folders named in advance and keeps each pending result in a
 * table keyed by folder path. expect fills the table; take removes an entry and uses its result,
 * or lists the folder on the calling thread. The table has no lock, so these calls belong on one
 * thread; a worker touches just the Job it shares.
 */
#include "lmv/core/listingahead.h"

#include "common/aheadjob.h"

#include <QHash>
#include <QRunnable>
#include <QThreadPool>
#include <algorithm>

namespace lmv {

namespace {

struct Job {
    Job(const QString& folder, bool listPathMode, int listFilter)
        : pathMode(listPathMode), filter(listFilter), work([folder, listPathMode, listFilter] {
              return ListFolder(folder, listPathMode, listFilter);
          }) {}
    bool pathMode;
    int filter;
    AheadJob<FolderListing> work;
};

} // namespace

struct ListingAhead::State {
    QThreadPool pool;
    QHash<QString, std::shared_ptr<Job>> jobs;
};

ListingAhead::ListingAhead(int threads) : state_(std::make_unique<State>()) {
    state_->pool.setMaxThreadCount(std::max(1, threads));
}

ListingAhead::~ListingAhead() {
    // Queued listings are discarded first, so that waitForDone waits just for those already in
    // work.
    clear();
    state_->pool.waitForDone();
}

int ListingAhead::threads() const {
    return state_->pool.maxThreadCount();
}

void ListingAhead::expect(const std::vector<QString>& folders, bool pathMode, int filter) {
    for (const QString& folder : folders) {
        if (state_->jobs.contains(folder))
            continue;
        auto job = std::make_shared<Job>(folder, pathMode, filter);
        state_->jobs.insert(folder, job);
        // The lambda holds its own reference, so a worker can finish a job that take or clear has
        // already removed from the table.
        state_->pool.start(QRunnable::create([job] { job->work.run(); }));
    }
}

FolderListing ListingAhead::take(const QString& folder, bool pathMode, int filter) {
    const auto it = state_->jobs.find(folder);
    if (it != state_->jobs.end()) {
        const std::shared_ptr<Job> job = it.value();
        state_->jobs.erase(it);
        // A listing made under other settings is not used: one expected with filter 0 and taken
        // with filter 3 is listed again below.
        if (!job->work.takeBack() && job->pathMode == pathMode && job->filter == filter) {
            if (std::optional<FolderListing> listed = job->work.wait())
                return std::move(*listed);
        }
    }
    return ListFolder(folder, pathMode, filter);
}

void ListingAhead::clear() {
    for (const auto& job : std::as_const(state_->jobs))
        job->work.drop();
    state_->pool.clear();
    state_->jobs.clear();
}

} // namespace lmv
