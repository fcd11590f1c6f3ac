#pragma once
// The twips placement of the windows' controls: rectangles in twips (1/1440 inch), a
// control's place read and set in them, and the place of a toolbar button by its key.

#include <QString>

class QToolBar;
class QWidget;

namespace lmv {

struct TwRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    bool operator==(const TwRect&) const = default;
};

// Pixels as twips, across and down.
double twX(int pixels);
double twY(int pixels);

// A control's place, and a control put at a place.
TwRect twRect(const QWidget* w);
void place(QWidget* w, const TwRect& r);

// The place of a toolbar button (or of a placeholder's room) on its toolbar; RtError 35601
// when the toolbar has no button with the key.
TwRect buttonRect(QToolBar* toolbar, const QString& key);

} // namespace lmv
