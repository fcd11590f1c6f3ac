#include "platform/imaging/decodeahead.h"

#include "common/aheadjob.h"
#include "common/processslot.h"
#include "common/rterror.h"

#include <QHash>
#include <QRunnable>
#include <QSet>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <condition_variable>
#include <mutex>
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

// The memory that the decodes ahead hold between them.
class DecodeAheadPool::Budget {
public:
    explicit Budget(qint64 limit) : limit_(std::max<qint64>(1, limit)) {}

    // Waits until bytes fit beside what the other decodes hold, or until none holds any.
    void take(qint64 bytes) {
        std::unique_lock lock(mutex_);
        freed_.wait(lock, [&] { return held_ == 0 || held_ + bytes <= limit_; });
        held_ += bytes;
        peak_ = std::max(peak_, held_);
    }
    void give(qint64 bytes) {
        {
            const std::lock_guard lock(mutex_);
            held_ -= bytes;
        }
        freed_.notify_all();
    }
    qint64 peak() const {
        const std::lock_guard lock(mutex_);
        return peak_;
    }

private:
    const qint64 limit_;
    mutable std::mutex mutex_;
    std::condition_variable freed_;
    qint64 held_ = 0, peak_ = 0;
};

namespace {

// What one decode holds of the budget, given back when it ends however it ends.
class Held {
public:
    explicit Held(const std::function<void(qint64)>& give) : give_(give) {}
    ~Held() {
        if (bytes_)
            give_(bytes_);
    }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    void add(qint64 bytes) { bytes_ += bytes; }

private:
    std::function<void(qint64)> give_;
    qint64 bytes_ = 0;
};

qint64 wholePictureBytes(const QSize& own) {
    return qint64(own.width()) * own.height() * 4;
}

} // namespace

// One expected file: its box is set when the decodes start.
struct DecodeAheadPool::Job {
    QString path;
    QSize box;
    std::shared_ptr<Budget> budget;
    AheadJob<AheadPicture> work{[this] { return decode(); }};

    AheadPicture decode() const {
        AheadPicture r;
        try {
            Held held([budget = budget](qint64 bytes) { budget->give(bytes); });
            // The picture's own size is known before its decode: room is made for it then.
            r.image = decodeImageFile(path, [&](const QSize& own) {
                const qint64 bytes = wholePictureBytes(own);
                budget->take(bytes);
                held.add(bytes);
                return fitWithin(own, box);
            });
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
    std::shared_ptr<Budget> budget;
    QThreadPool pool;
    std::vector<std::shared_ptr<Job>> order;   // the expected files in the order of their loads
    QHash<QString, std::shared_ptr<Job>> jobs; // those not loaded yet
    bool started = false;
    QSize box;
};

DecodeAheadPool::DecodeAheadPool(int threads, qint64 memoryLimit)
    : state_(std::make_unique<State>()) {
    state_->budget = std::make_shared<Budget>(memoryLimit);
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

qint64 DecodeAheadPool::peakHeldBytes() const {
    return state_->budget->peak();
}

void DecodeAheadPool::expect(const QStringList& paths) {
    QStringList files;
    QSet<QString> seen;
    for (const QString& path : paths) {
        if (seen.contains(path))
            continue; // one decode per file; a second load of it decodes itself
        seen.insert(path);
        files << path;
    }
    const bool untouched = state_->jobs.size() == qsizetype(state_->order.size());
    if (untouched && files.size() == qsizetype(state_->order.size()) &&
        std::equal(files.begin(), files.end(), state_->order.begin(),
                   [](const QString& path, const auto& job) { return job->path == path; }))
        return;
    clear();
    for (const QString& path : files) {
        auto job = std::make_shared<Job>();
        job->path = path;
        job->budget = state_->budget;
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

void DecodeAheadPool::startWithin(const QSize& fitBox) {
    if (!state_->started && fitBox.isValid() && !fitBox.isEmpty() && !state_->order.empty())
        start(fitBox, QString());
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
