/*
 * Provides two property pages, for colours and for fonts, that list a control's properties of one
 * type and edit them one at a time. The shared base class copies the values into a map when the
 * selection changes; the editors change only that map, through edit(), and applyChanges() writes
 * the touched values back. Both directions use the first selected object only. The widget has to
 * exist before a selection is handled, because the list and the editors are null until then.
 */
#include "platform/olex/stdpages.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <map>

namespace lmv::olex {

namespace {

// The properties of the first selected control whose type is `type` and that can be set.
QStringList propertiesOfType(IDispatch* object, VarType type) {
    // A property must be readable, as its value is shown, and writable by Let or Set. A null
    // object or one without type information gives an empty list.
    QStringList names;
    if (const InterfaceInfo* info = object ? object->typeInfo() : nullptr)
        for (const MemberInfo& m : info->members)
            if (m.type == type && (m.kinds & Get) && (m.kinds & (Let | Set)) && !m.hidden)
                names << m.name;
    return names;
}

// A page that edits a set of properties of one type, one at a time, and applies those the
// user changed.
class TypedPage : public PropertyPageBase {
public:
    TypedPage(const InterfaceInfo& info, QString title, VarType type)
        : PropertyPageBase(info, std::move(title)), type_(type) {}

protected:
    QWidget* createWidget(QWidget* parent) override {
        auto* w = new QWidget(parent);
        auto* layout = new QHBoxLayout(w);
        auto* left = new QVBoxLayout;
        left->addWidget(new QLabel(QStringLiteral("プロパティ名(&N):"), w));
        names_ = new QListWidget(w);
        names_->setObjectName(QStringLiteral("lstProperties"));
        left->addWidget(names_);
        layout->addLayout(left);
        // The derived class fills the editor here, before the list is connected, so its controls
        // exist by the time a name can become current and showEditorValue() runs.
        auto* editor = new QWidget(w);
        buildEditor(editor);
        layout->addWidget(editor, 1);
        // This connection is how a value reaches the editor, both when the user picks a name and
        // when selectionChanged() picks the first row. With w as its context it ends together with
        // the widget.
        QObject::connect(names_, &QListWidget::currentTextChanged, w,
                         [this](const QString& name) { showValue(name); });
        return w;
    }

    // Edits that were not applied are dropped. The values are cleared before the list, so that a
    // signal sent by the clearing finds no value and showValue() returns.
    void selectionChanged() override {
        values_.clear();
        edited_.clear();
        names_->clear();
        IDispatch* first = selected().front().get();
        for (const QString& name : propertiesOfType(first, type_)) {
            // The value is stored before its name enters the list, so a listed name always has an
            // entry in the map.
            values_[name] = getProperty(first, name);
            names_->addItem(name);
        }
        // Choosing the row fills the editor through the signal. A control with no property of this
        // type leaves no current item, and edit() then ignores the editor.
        if (names_->count() > 0)
            names_->setCurrentRow(0);
    }

    // Writes in the order in which the properties were first edited. A member that has Set is put
    // by reference: kinds 10 (Get and Set) gives 10 & 8 = 8 and takes that way, while kinds 6 (Get
    // and Let) gives 0 and is put by value.
    void applyChanges() override {
        IDispatch* first = selected().front().get();
        for (const QString& name : edited_) {
            const DispId id = first->idOfName(name);
            const MemberInfo* m = first->typeInfo()->member(id);
            if (m && (m->kinds & Set))
                putRefProperty(first, id, values_[name]);
            else
                putProperty(first, id, values_[name]);
        }
        // The values stay in the map for further editing; only the list of touched names is
        // emptied, so the next apply writes only what changes after this one.
        edited_.clear();
    }

    // Makes the controls as children of editor; createWidget() calls it.
    virtual void buildEditor(QWidget* editor) = 0;
    // Puts a value into the controls without reporting it as an edit of the user's.
    virtual void showEditorValue(const QVariant& value) = 0;

    // The editor changed the current property's value.
    void edit(const QVariant& value) {
        // Filling the editor can raise the same signals as the user's typing. Without the flag,
        // merely choosing another name would mark that property as edited.
        if (updating_ || !names_->currentItem())
            return;
        const QString name = names_->currentItem()->text();
        values_[name] = value;
        // A name is listed once however often it is edited; the map holds the latest value, so
        // three edits lead to one write.
        if (!edited_.contains(name))
            edited_ << name;
        changed();
    }

private:
    void showValue(const QString& name) {
        // The name can be empty when no row is current. Without this test the map's operator[]
        // would add an entry for it.
        if (!values_.count(name))
            return;
        updating_ = true;
        showEditorValue(values_[name]);
        updating_ = false;
    }

    VarType type_;
    QListWidget* names_ = nullptr;
    std::map<QString, QVariant> values_;
    QStringList edited_;
    bool updating_ = false;
};

const InterfaceInfo& colorPageInfo() {
    // A static local lives until the program ends, so the reference passed to the page's base
    // class does not dangle.
    static const InterfaceInfo info{
        QStringLiteral("StandardColor"), page::StandardColor, {}, false, {}};
    return info;
}

const InterfaceInfo& fontPageInfo() {
    static const InterfaceInfo info{
        QStringLiteral("StandardFont"), page::StandardFont, {}, false, {}};
    return info;
}

class ColorPage final : public TypedPage {
public:
    ColorPage() : TypedPage(colorPageInfo(), QStringLiteral("色"), VarType::Color) {}

protected:
    void buildEditor(QWidget* editor) override {
        auto* form = new QFormLayout(editor);
        system_ = new QComboBox(editor);
        system_->setObjectName(QStringLiteral("cboSystemColor"));
        // Stands for a colour that is not a system colour. Its invalid data makes the handler
        // below ignore it when the user picks it.
        system_->addItem(QStringLiteral("(RGB)"), QVariant());
        // The order is the system colour index, so an entry may not be moved: "ボタンの表面" has index
        // 15 and becomes kSystemColor | 15. The bound of the loop below has to match the length of
        // this table.
        const char* names[] = {"スクロール バー",
                               "デスクトップ",
                               "アクティブ タイトル バー",
                               "非アクティブ タイトル バー",
                               "メニュー バー",
                               "ウィンドウの背景",
                               "ウィンドウの枠",
                               "メニューのテキスト",
                               "ウィンドウのテキスト",
                               "アクティブ タイトル バーのテキスト",
                               "アクティブ境界線",
                               "非アクティブ境界線",
                               "アプリケーション作業領域",
                               "強調表示",
                               "強調表示されたテキスト",
                               "ボタンの表面",
                               "ボタンの影",
                               "淡色表示のテキスト",
                               "ボタンのテキスト",
                               "非アクティブ タイトル バーのテキスト",
                               "ボタンの強調表示",
                               "ボタンの濃い影",
                               "ボタンの明るい面",
                               "ヒントのテキスト",
                               "ヒント"};
        for (int i = 0; i < 25; ++i)
            system_->addItem(QString::fromUtf8(names[i]), QVariant(kSystemColor | quint32(i)));
        pick_ = new QPushButton(QStringLiteral("色の選択(&C)..."), editor);
        pick_->setObjectName(QStringLiteral("cmdPickColor"));
        swatch_ = new QLabel(editor);
        swatch_->setMinimumSize(48, 20);
        // The label paints the Window colour of its palette only with this set, and
        // showEditorValue() shows the colour that way.
        swatch_->setAutoFillBackground(true);
        form->addRow(QStringLiteral("システム カラー(&S):"), system_);
        form->addRow(QStringLiteral("色:"), swatch_);
        form->addRow(QString(), pick_);
        // activated is sent for the user's choice only, not for setCurrentIndex(), so showing a
        // value does not come back here.
        QObject::connect(system_, &QComboBox::activated, editor, [this](int index) {
            const QVariant v = system_->itemData(index);
            if (v.isValid())
                setColor(v.toUInt());
        });
        QObject::connect(pick_, &QPushButton::clicked, editor, [this] {
            // The dialog starts from the current colour; cancelling gives an invalid one and
            // changes nothing.
            const QColor c = QColorDialog::getColor(oleColor(current_), widget());
            if (c.isValid())
                setColor(oleColorOf(c));
        });
    }

    void showEditorValue(const QVariant& value) override {
        current_ = toColor(value);
        // No match gives -1, which selects item 0, "(RGB)". A system colour with index 15 is found
        // at item 16, one further because of that first item.
        const int i = system_->findData(QVariant(current_));
        system_->setCurrentIndex(i < 0 ? 0 : i);
        QPalette p = swatch_->palette();
        p.setColor(QPalette::Window, oleColor(current_));
        swatch_->setPalette(p);
    }

private:
    // Shows the colour first, so that the list and the swatch agree whichever of the two controls
    // it came from, then records it. The show is called directly, without updating_, so the edit
    // that follows is accepted.
    void setColor(quint32 ole) {
        showEditorValue(makeColor(ole));
        edit(makeColor(ole));
    }

    QComboBox* system_ = nullptr;
    QPushButton* pick_ = nullptr;
    QLabel* swatch_ = nullptr;
    // Kept in OLE form, not as a QColor, so that a system colour stays distinct from the plain
    // colour it currently looks like.
    quint32 current_ = 0;
};

class FontPage final : public TypedPage {
public:
    FontPage() : TypedPage(fontPageInfo(), QStringLiteral("フォント"), VarType::Font) {}

protected:
    void buildEditor(QWidget* editor) override {
        auto* form = new QFormLayout(editor);
        family_ = new QFontComboBox(editor);
        family_->setObjectName(QStringLiteral("cboFontName"));
        size_ = new QDoubleSpinBox(editor);
        size_->setObjectName(QStringLiteral("txtFontSize"));
        size_->setRange(1, 2048);
        size_->setDecimals(1);
        form->addRow(QStringLiteral("フォント名(&F):"), family_);
        form->addRow(QStringLiteral("サイズ(&S):"), size_);
        const char* styles[] = {"太字(&B)", "斜体(&I)", "下線(&U)", "取り消し線(&K)"};
        for (int i = 0; i < 4; ++i) {
            styles_[i] = new QCheckBox(QString::fromUtf8(styles[i]), editor);
            form->addRow(QString(), styles_[i]);
            QObject::connect(styles_[i], &QCheckBox::toggled, editor, [this] { edited(); });
        }
        QObject::connect(family_, &QFontComboBox::currentFontChanged, editor, [this] { edited(); });
        QObject::connect(size_, &QDoubleSpinBox::valueChanged, editor, [this] { edited(); });
    }

    void showEditorValue(const QVariant& value) override {
        // The updating_ flag is not enough here: it stops edit(), but edited() would still rebuild
        // font_ from half-filled controls. Setting the family, for instance, would bring the
        // previous property's size and styles into font_ before they are read below.
        const QSignalBlocker blockers[] = {QSignalBlocker(family_),    QSignalBlocker(size_),
                                           QSignalBlocker(styles_[0]), QSignalBlocker(styles_[1]),
                                           QSignalBlocker(styles_[2]), QSignalBlocker(styles_[3])};
        // A value that holds no font, such as an empty one, is shown as the default font.
        font_ = value.metaType().id() == QMetaType::QFont ? value.value<QFont>() : QFont();
        family_->setCurrentFont(font_);
        // pointSizeF() is -1 for a font sized in pixels; the box then shows 9, and the first edit
        // gives the font that size.
        size_->setValue(font_.pointSizeF() > 0 ? font_.pointSizeF() : 9);
        styles_[0]->setChecked(font_.bold());
        styles_[1]->setChecked(font_.italic());
        styles_[2]->setChecked(font_.underline());
        styles_[3]->setChecked(font_.strikeOut());
    }

private:
    void edited() {
        // Works on a copy of the current font, so attributes without a control here, such as
        // letter spacing, survive the edit.
        QFont f = font_;
        // Only the family is taken from the combo box; size and styles come from their own
        // controls.
        f.setFamily(family_->currentFont().family());
        f.setPointSizeF(size_->value());
        f.setBold(styles_[0]->isChecked());
        f.setItalic(styles_[1]->isChecked());
        f.setUnderline(styles_[2]->isChecked());
        f.setStrikeOut(styles_[3]->isChecked());
        font_ = f;
        edit(QVariant(f));
    }

    QFontComboBox* family_ = nullptr;
    QDoubleSpinBox* size_ = nullptr;
    QCheckBox* styles_[4] = {};
    QFont font_;
};

} // namespace

Ptr<IPropertyPage> makeStandardColorPage() {
    return Ptr<IPropertyPage>::adopt(new ColorPage);
}

Ptr<IPropertyPage> makeStandardFontPage() {
    return Ptr<IPropertyPage>::adopt(new FontPage);
}

} // namespace lmv::olex
