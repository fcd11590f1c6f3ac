/*
 * Turns a style value into a modal box and its answer, or into a log line while the process is
 * unattended. MsgBox settles the title and hands over to service(), which prefers the service in
 * the process slot and otherwise makes a Qt one for this library. That default service takes its
 * buttons, default button and closed answer from the public style functions, so a replacement can
 * agree with it. The slot holds a bare pointer while owned() holds the object, so the two have to
 * change together, as they do in setMessageBoxService.
 */
#include "platform/ui/msgbox.h"

#include "common/processslot.h"
#include "common/warning.h"

#include <QApplication>
#include <QDebug>
#include <QMessageBox>
#include <QPushButton>

namespace lmv::ui {

namespace {

QString asLines(QString text) {
    // The pairs go first: replacing single carriage returns first would turn each CR LF into two
    // line breaks.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

QMessageBox::StandardButton standardButton(MsgResult r) {
    switch (r) {
    case vbOK:
        return QMessageBox::Ok;
    case vbCancel:
        return QMessageBox::Cancel;
    case vbAbort:
        return QMessageBox::Abort;
    case vbRetry:
        return QMessageBox::Retry;
    case vbIgnore:
        return QMessageBox::Ignore;
    case vbYes:
        return QMessageBox::Yes;
    case vbNo:
        return QMessageBox::No;
    }
    return QMessageBox::Ok;
}

QString buttonText(MsgResult r) {
    switch (r) {
    case vbOK:
        return QStringLiteral("OK");
    case vbCancel:
        return QStringLiteral("キャンセル");
    case vbAbort:
        return QStringLiteral("中止(&A)");
    case vbRetry:
        return QStringLiteral("再試行(&R)");
    case vbIgnore:
        return QStringLiteral("無視(&I)");
    case vbYes:
        return QStringLiteral("はい(&Y)");
    case vbNo:
        return QStringLiteral("いいえ(&N)");
    }
    return {};
}

class QtMessageBoxes : public MessageBoxService {
public:
    int show(QWidget* parent, const QString& prompt, int style, const QString& title) override {
        QMessageBox box(boxOwner(parent));
        box.setWindowTitle(title);
        box.setText(asLines(prompt));
        // The icon is a field of three bits, not a set of flags: vbExclamation (48) has the bits
        // of both vbCritical (16) and vbQuestion (32), so the masked value is compared whole.
        switch (style & 0x70) {
        case vbCritical:
            box.setIcon(QMessageBox::Critical);
            break;
        case vbQuestion:
            box.setIcon(QMessageBox::Question);
            break;
        case vbExclamation:
            box.setIcon(QMessageBox::Warning);
            break;
        case vbInformation:
            box.setIcon(QMessageBox::Information);
            break;
        default:
            break;
        }
        const auto buttons = buttonsOf(style);
        const bool abortRetryIgnore = (style & 0xF) == vbAbortRetryIgnore;
        // Runs parallel to buttons, so that one index leads from a result to its button and back.
        std::vector<QAbstractButton*> added;
        for (MsgResult r : buttons) {
            // The toolkit orders buttons by their roles, which would put Abort last: the
            // three of this box share one role, so that they stand in their own order.
            QAbstractButton* b = abortRetryIgnore
                                     ? box.addButton(buttonText(r), QMessageBox::ActionRole)
                                     : box.addButton(standardButton(r));
            // Set for standard buttons too, whose own text would otherwise depend on the toolkit's
            // translation being loaded.
            b->setText(buttonText(r));
            added.push_back(b);
        }
        const auto at = [&](MsgResult r) -> QAbstractButton* {
            for (size_t i = 0; i < buttons.size(); ++i)
                if (buttons[i] == r)
                    return added[i];
            return nullptr;
        };
        box.setDefaultButton(qobject_cast<QPushButton*>(at(defaultButtonOf(style))));
        // A box with OK alone and a Yes/No box hold no Cancel, for which at() would give null, so
        // no escape button is named for them.
        if (abortRetryIgnore)
            box.setEscapeButton(at(vbAbort));
        else if (buttons.size() > 1 && (style & 0xF) != vbYesNo)
            box.setEscapeButton(at(vbCancel));
        // The return value of exec is not used: buttons added by role have no standard-button
        // value, so the clicked button is found by its pointer instead.
        box.exec();
        for (size_t i = 0; i < buttons.size(); ++i)
            if (box.clickedButton() == added[i])
                return buttons[i];
        // Closed by the window's close box: the cancelling answer of the box.
        return closedAnswerOf(style);
    }
};

constexpr char kSlot[] = "lmv.ui.messageBoxes";
constexpr char kUnattendedSlot[] = "lmv.ui.unattended";

// The service this library installed. Control libraries build this code in too: they show
// their boxes through the service the host installed, found in the process slot.
std::unique_ptr<MessageBoxService>& owned() {
    static std::unique_ptr<MessageBoxService> s;
    return s;
}

MessageBoxService& service() {
    // A service in the slot wins over one held here. The fallback below is made at first use and
    // not put in the slot, so other libraries do not find it there.
    if (auto* shared = static_cast<MessageBoxService*>(processSlot(kSlot)))
        return *shared;
    if (!owned())
        owned() = std::make_unique<QtMessageBoxes>();
    return *owned();
}

} // namespace

QString AppTitle() {
    return QStringLiteral("Lumivue");
}

std::vector<MsgResult> buttonsOf(int style) {
    switch (style & 0xF) {
    case vbOKCancel:
        return {vbOK, vbCancel};
    case vbAbortRetryIgnore:
        return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel:
        return {vbYes, vbNo, vbCancel};
    case vbYesNo:
        return {vbYes, vbNo};
    case vbRetryCancel:
        return {vbRetry, vbCancel};
    default:
        return {vbOK};
    }
}

MsgResult defaultButtonOf(int style) {
    const auto buttons = buttonsOf(style);
    // With both flags set the third button wins. An index past the end falls back to the last
    // button: vbOKCancel with vbDefaultButton3 gives index 2, cut to 1, so Cancel.
    size_t index = 0;
    if (style & vbDefaultButton2)
        index = 1;
    if (style & vbDefaultButton3)
        index = 2;
    return buttons[std::min(index, buttons.size() - 1)];
}

MsgResult closedAnswerOf(int style) {
    switch (style & 0xF) {
    case vbOKOnly:
        return vbOK;
    case vbAbortRetryIgnore:
        return vbAbort;
    case vbYesNo:
        return vbNo;
    default:
        return vbCancel;
    }
}

void setUnattended(bool on) {
    // The slot serves as a flag: the address of marker makes it non-null, and its value is not
    // read. Being static, it stays valid after the call.
    static int marker = 0;
    setProcessSlot(kUnattendedSlot, on ? &marker : nullptr);
}

bool unattended() {
    return processSlot(kUnattendedSlot) != nullptr;
}

int MsgBox(const QString& prompt, int style, const QString& title, QWidget* parent) {
    // Returns before service() is reached, so an installed service does not see these boxes
    // either.
    if (unattended()) {
        qWarning().noquote() << asLines(prompt);
        return closedAnswerOf(style);
    }
    return service().show(parent, prompt, style, title.isEmpty() ? AppTitle() : title);
}

QWidget* boxOwner(QWidget* given) {
    if (given)
        return given;
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

void WarningBox(const QString& text, QWidget* parent) {
    MsgBox(text, vbExclamation | vbOKOnly, AppTitle(), parent);
}

std::unique_ptr<MessageBoxService> setMessageBoxService(std::unique_ptr<MessageBoxService> s) {
    // Holds the previous service alive until the slot points at the new one. It is null when this
    // library has neither installed nor needed a service yet; passing that null back later gives a
    // new Qt service.
    auto old = std::move(owned());
    owned() = s ? std::move(s) : std::make_unique<QtMessageBoxes>();
    setProcessSlot(kSlot, owned().get());
    return old;
}

} // namespace lmv::ui
