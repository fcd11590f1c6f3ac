#include "platform/imaging/decodeahead.h"

#include "common/aheadjob.h"
#include "common/processslot.h"
#include "common/rterror.h"

#include <QHash>
#include <QRunnable>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <vector>

namespace lmv::imaging {

namespace {

constexpr const char* kSlot = "lmv.imaging.decodeAhead";

} // namespace

DecodeSize fitDecodeSize(const QSize& fitBox) {
    if (!fitBox.isValid() || fitBox.isEmpty())
        return {};
    return [fitBox](const QSize& own) { return fitWithin(own, fitBox); };
}

DecodeAhead* installedDecodeAhead() {
    return static_cast<DecodeAhead*>(processSlot(kSlot));
}

int decodeWorkerCount() {
    return std::max(1, QThread::idealThreadCount() - 1);
}

// One expected file: its box is set when the decodes start.
struct DecodeAheadPool::Job {
    QString path;
    QSize box;
    AheadJob<AheadPicture> work{[this] { return decode(); }};

    AheadPicture decode() const {
        AheadPicture r;
        try {
            r.image = decodeImageFile(path, fitDecodeSize(box));
            r.kind = AheadPicture::Picture;
        } catch (const RtError& e) {
            r.kind = AheadPicture::Failure;
            r.errorNumber = e.number;
            r.errorText = e.description;
        }
        return r;
    }
};

struct DecodeAheadPool::State {
    QThreadPool pool;
    std::vector<std::shared_ptr<Job>> order;   // the expected files in the order of their loads
    QHash<QString, std::shared_ptr<Job>> jobs; // those not loaded yet
    bool started = false;
    QSize box;
};

DecodeAheadPool::DecodeAheadPool(int threads) : state_(std::make_unique<State>()) {
    state_->pool.setMaxThreadCount(std::max(1, threads));
    setProcessSlot(kSlot, static_cast<DecodeAhead*>(this));
}

DecodeAheadPool::~DecodeAheadPool() {
    if (installedDecodeAhead() == this)
        setProcessSlot(kSlot, nullptr);
    clear();
    state_->pool.waitForDone();
}

int DecodeAheadPool::threads() const {
    return state_->pool.maxThreadCount();
}

void DecodeAheadPool::expect(const QStringList& paths) {
    clear();
    for (const QString& path : paths) {
        if (state_->jobs.contains(path))
            continue; // one decode per file; a second load of it decodes itself
        auto job = std::make_shared<Job>();
        job->path = path;
        state_->jobs.insert(path, job);
        state_->order.push_back(std::move(job));
    }
}

void DecodeAheadPool::clear() {
    for (const auto& job : state_->order)
        job->work.drop();
    state_->pool.clear();
    state_->order.clear();
    state_->jobs.clear();
    state_->started = false;
    state_->box = QSize();
}

void DecodeAheadPool::start(const QSize& fitBox, const QString& first) {
    state_->started = true;
    state_->box = fitBox;
    for (const auto& job : state_->order) {
        if (job->path == first || !state_->jobs.contains(job->path))
            continue;
        job->box = fitBox;
        state_->pool.start(QRunnable::create([job] { job->work.run(); }));
    }
}

AheadPicture DecodeAheadPool::take(const QString& path, const QSize& fitBox) {
    const auto it = state_->jobs.find(path);
    if (it == state_->jobs.end())
        return {};
    if (!state_->started) {
        // Only a load that decodes to a box starts the others: whole pictures are never
        // decoded ahead.
        if (!fitBox.isValid() || fitBox.isEmpty())
            return {};
        state_->jobs.erase(it);
        start(fitBox, path);
        return {}; // this one is decoded by the load itself, meanwhile
    }
    const std::shared_ptr<Job> job = it.value();
    state_->jobs.erase(it);
    if (job->work.takeBack())
        return {}; // no worker has come to it yet: the load decodes it now
    if (fitBox != job->box)
        return {}; // being decoded for another box: this load decodes its own
    return job->work.wait().value_or(AheadPicture{});
}

} // namespace lmv::imaging
