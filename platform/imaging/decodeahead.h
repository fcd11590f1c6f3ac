#pragma once
// Pictures decoded ahead on worker threads, for image loads that are about to ask for them.
//
// A host that is about to show several picture files one after another (the cells of a
// thumbnail page) names them first. The first load of one of those files starts the others
// on the workers, each decoded within the same box as that load, exactly as a load decodes
// it; each later load of one of them within that box takes the finished picture (waiting
// for it when it is still being decoded, or decoding it itself when no worker has started
// it yet). Loads of any other file, or within another box, decode as always. What a load
// gets is thus the same picture, or the same failure, as its own decode would give; only
// the work is spread over the cores.
//
// The host's pool is found through a process slot: the control libraries build this code
// in too, and their loads must reach the host's pool. Nothing but plain values crosses from
// the pool to a load (a failure comes back as its number and text, never as an exception).

#include "platform/imaging/imagefile.h"

#include <QSize>
#include <QString>
#include <QStringList>
#include <memory>

namespace lmv::imaging {

// The decode-size rule of a load within a box (pixels): no larger than the box, the
// picture's aspect kept. An empty box decodes the whole picture.
DecodeSize fitDecodeSize(const QSize& fitBox);

// What a load of a file within a box finds ahead.
struct AheadPicture {
    enum Kind { None, Picture, Failure };
    Kind kind = None;    // None: the load decodes the file itself
    DecodedImage image;  // Picture
    int errorNumber = 0; // Failure: the run-time error the decode raised
    QString errorText;
};

class DecodeAhead {
public:
    virtual ~DecodeAhead() = default;
    // Called by a load (on the thread of the user interface) before it decodes.
    virtual AheadPicture take(const QString& path, const QSize& fitBox) = 0;
};

// The host's pool, if one is installed.
DecodeAhead* installedDecodeAhead();

// The host's pool of decoding threads. Installs itself while it lives.
//
// The pictures decoded at once hold no more than a memory limit between them, counted as
// each picture's whole size at four bytes a pixel (most readers decode a picture whole
// before they shrink it): a decode waits for room, and one that fits nowhere runs alone.
class DecodeAheadPool : public DecodeAhead {
public:
    static constexpr qint64 kDefaultMemoryLimit = qint64(1) << 30;

    // threads: the number of worker threads (at least one).
    explicit DecodeAheadPool(int threads, qint64 memoryLimit = kDefaultMemoryLimit);
    ~DecodeAheadPool() override;
    DecodeAheadPool(const DecodeAheadPool&) = delete;
    DecodeAheadPool& operator=(const DecodeAheadPool&) = delete;

    // The files the next loads will ask for, in the order they will ask; replaces what was
    // expected before. Nothing is decoded until the first of them is loaded, or until
    // startWithin(). The same files expected again before any of them was loaded keep what
    // was started for them.
    void expect(const QStringList& paths);
    // Starts the decodes of the expected files within fitBox now, before the first load
    // (the host knows the box its loads will use): a load within that box takes its picture,
    // a load within another box decodes its own. Nothing when they were started already or
    // the box is empty.
    void startWithin(const QSize& fitBox);
    // Forgets the expected files: queued decodes are dropped, running ones end unseen.
    void clear();
    int threads() const;
    // The most memory that decodes ahead held at once, as counted against the limit.
    qint64 peakHeldBytes() const;

    AheadPicture take(const QString& path, const QSize& fitBox) override;

private:
    struct Job;
    struct State;
    class Budget;
    void start(const QSize& fitBox, const QString& first);
    std::unique_ptr<State> state_;
};

// The number of threads that decode a page: every core, the user interface's thread
// included (so one fewer workers than cores, at least one).
int decodeWorkerCount();

} // namespace lmv::imaging
