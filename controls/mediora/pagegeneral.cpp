/*
 * Builds a property page with four text boxes and three check boxes and carries their values to
 * and from a preview panel. createWidget makes the inputs, selectionChanged fills them from the
 * first selected object, and applyChanges writes them back to it by property name. A user's edit
 * reports itself through changed(). The inputs must exist before values are read or written, so
 * createWidget has to run first.
 */
#include "controls/mediora/pagegeneral.h"

#include "controls/mediora/typelib.h"
#include "platform/olex/variant.h"
#include "platform/ui/twips.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

namespace lmv::mediora {

using namespace olex;

namespace {

// Places a control of the page by its twips.
template <class W> W* placed(W* w, const char* name, int left, int top, int width, int height) {
    w->setObjectName(QLatin1String(name));
    // Twips are 1/1440 inch: at 96 dots per inch 15 make a pixel, so a box of 2700 by 330 becomes
    // 180 by 22 pixels.
    w->setGeometry(ui::twipsToPixelsX(left), ui::twipsToPixelsY(top), ui::twipsToPixelsX(width),
                   ui::twipsToPixelsY(height));
    return w;
}

class GeneralPage final : public PropertyPageBase {
public:
    // The interface is looked up by name and dereferenced at once, so the type library must hold
    // one named _全般.
    GeneralPage()
        : PropertyPageBase(*typeLib().interface(QStringLiteral("_全般")), QStringLiteral("全般")) {}

protected:
    QWidget* createWidget(QWidget* parent) override {
        auto* page = new QWidget(parent);
        page->resize(ui::twipsToPixelsX(5925), ui::twipsToPixelsY(3495));
        const auto label = [page](const char* name, const char* caption, int left, int top) {
            placed(new QLabel(QLatin1String(caption), page), name, left, top, 2700, 240);
        };
        const auto text = [this, page](const char* name, int left, int top) {
            auto* box = placed(new QLineEdit(page), name, left, top, 2700, 330);
            // textEdited comes from the user's typing and not from setText, so filling the box in
            // selectionChanged does not mark the page as changed.
            QObject::connect(box, &QLineEdit::textEdited, page, [this] { changed(); });
            return box;
        };
        const auto check = [this, page](const char* name, const char* caption, int left, int top) {
            auto* box =
                placed(new QCheckBox(QLatin1String(caption), page), name, left, top, 2700, 285);
            // clicked, unlike toggled, is not sent by setChecked, so loading values does not count
            // as an edit.
            QObject::connect(box, &QCheckBox::clicked, page, [this] { changed(); });
            return box;
        };
        label("lblFileName", "FileName:", 90, 120);
        txtFileName_ = text("txtFileName", 90, 370);
        label("lblTextFontSize", "TextFontSize:", 90, 770);
        txtTextFontSize_ = text("txtTextFontSize", 90, 1020);
        chkFullSize_ = check("chkFullSize", "FullSize", 90, 1420);
        label("lblTextFontName", "TextFontName:", 90, 2070);
        txtTextFontName_ = text("txtTextFontName", 90, 2320);
        chkRtfScroll_ = check("chkRtfScroll", "RtfScroll", 90, 2720);
        label("lblCacheFileName", "CacheFileName:", 3000, 120);
        txtCacheFileName_ = text("txtCacheFileName", 3000, 370);
        chkCacheMode_ = check("chkCacheMode", "CacheMode", 3000, 770);
        return page;
    }

    void selectionChanged() override {
        // front needs a selection of at least one object; with several, the first one's values
        // stand for the page.
        IDispatch* panel = selected().front().get();
        const auto flag = [panel](const char* name) {
            return toBoolean(getProperty(panel, QLatin1String(name)));
        };
        const auto text = [panel](const char* name) {
            return toText(getProperty(panel, QLatin1String(name)));
        };
        chkCacheMode_->setChecked(flag("CacheMode"));
        txtCacheFileName_->setText(text("CacheFileName"));
        chkRtfScroll_->setChecked(flag("RtfScroll"));
        txtTextFontName_->setText(text("TextFontName"));
        chkFullSize_->setChecked(flag("FullSize"));
        txtTextFontSize_->setText(text("TextFontSize"));
        txtFileName_->setText(text("Filename"));
    }

    // In this order, so that the panel shows its file with the other values in force; the
    // first value refused ends the apply there.
    void applyChanges() override {
        IDispatch* panel = selected().front().get();
        putProperty(panel, QStringLiteral("CacheMode"), makeBoolean(chkCacheMode_->isChecked()));
        putProperty(panel, QStringLiteral("CacheFileName"), QVariant(txtCacheFileName_->text()));
        putProperty(panel, QStringLiteral("RtfScroll"), makeBoolean(chkRtfScroll_->isChecked()));
        putProperty(panel, QStringLiteral("TextFontName"), QVariant(txtTextFontName_->text()));
        putProperty(panel, QStringLiteral("FullSize"), makeBoolean(chkFullSize_->isChecked()));
        // The size goes out as the typed text; turning it into a number is left to the receiving
        // side of putProperty.
        putProperty(panel, QStringLiteral("TextFontSize"), QVariant(txtTextFontSize_->text()));
        putProperty(panel, QStringLiteral("Filename"), QVariant(txtFileName_->text()));
    }

private:
    // The inputs are owned by the page widget through Qt's parent link, not by this object, and
    // are null until createWidget has run.
    QLineEdit* txtFileName_ = nullptr;
    QLineEdit* txtTextFontSize_ = nullptr;
    QCheckBox* chkFullSize_ = nullptr;
    QLineEdit* txtTextFontName_ = nullptr;
    QCheckBox* chkRtfScroll_ = nullptr;
    QLineEdit* txtCacheFileName_ = nullptr;
    QCheckBox* chkCacheMode_ = nullptr;
};

} // namespace

Ptr<IPropertyPage> makeGeneralPage() {
    // adopt takes over the reference that the new page starts with instead of adding one.
    return Ptr<IPropertyPage>::adopt(new GeneralPage);
}

} // namespace lmv::mediora
