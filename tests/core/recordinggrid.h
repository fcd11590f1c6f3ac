/*
 * Doubles that let a test drive the page code without any widgets and then compare what was asked
 * of them. The page code takes its texts from the list, fetches cells from the grid by index and
 * calls their setters. Cells log the loading and saving calls as text, while visibility and tool
 * tip keep just their latest value.
 */
#pragma once
// Stand-ins for the thumbnail grid: cells that record every call in order, a list of
// entry texts and a recorded progress bar.

#include "lmv/core/thumbnailports.h"

#include <QStringList>
#include <deque>

namespace lmv::test {

struct RecordingCell : ThumbnailCell {
    QStringList calls; // the panel's operations, in order
    bool visible = false;
    // Starts as a text no test sets, so a tool tip cleared to empty differs from one never
    // touched.
    QString toolTip = QStringLiteral("(unset)");

    void setCacheMode(bool on) override {
        calls << (on ? QStringLiteral("CacheMode=True") : QStringLiteral("CacheMode=False"));
    }
    void setCacheFileName(const QString& name) override {
        calls << QStringLiteral("CacheFileName=") + name;
    }
    void setExtentionType(int code) override {
        calls << QStringLiteral("ExtentionType=%1").arg(code);
    }
    void setFilename(const QString& path) override { calls << QStringLiteral("Filename=") + path; }
    // Logs name and type but writes no file; 0 stands for success, so a test of failure or of a
    // real image overrides this.
    int SaveFile(const QString& name, int type) override {
        calls << QStringLiteral("SaveFile=%1,%2").arg(name).arg(type);
        return 0;
    }
    void setVisible(bool v) override { visible = v; }
    void setToolTipText(const QString& text) override { toolTip = text; }
};

struct RecordingGrid : ThumbnailGrid {
    std::deque<RecordingCell> cells;
    QStringList progress;

    explicit RecordingGrid(int count) : cells(static_cast<size_t>(count)) {}
    ThumbnailCell& cell(int index) override { return cells.at(static_cast<size_t>(index)); }
    // Highest index, not a count: 4 cells give 3, no cells give -1.
    int LoadMaxIndex() const override { return static_cast<int>(cells.size()) - 1; }
    void progressShow(int maximum) override { progress << QStringLiteral("show %1").arg(maximum); }
    void progressValue(int value) override { progress << QString::number(value); }
    void progressHide() override { progress << QStringLiteral("hide"); }
};

struct TextList : EntryList {
    QStringList texts;
    int ListCount() const override { return static_cast<int>(texts.size()); }
    // Positions count from 1: position 1 is texts[0].
    QString ListItemText(int position) const override { return texts.at(position - 1); }
};

} // namespace lmv::test
