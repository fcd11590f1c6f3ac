#pragma once
// An up-down control: two arrow buttons that step the whole number in a buddy text field.

#include <QWidget>

class QLineEdit;

namespace lmv {

class UpDown : public QWidget {
    Q_OBJECT
public:
    explicit UpDown(QWidget* parent = nullptr);
    // The field the arrows step, kept within min..max.
    void setBuddy(QLineEdit* buddy, int min, int max);

private:
    void step(int delta);

    QLineEdit* buddy_ = nullptr;
    int min_ = 0;
    int max_ = 0;
};

} // namespace lmv
