/*
 * Presents the QuickMode property of the selected object as a single check box. selectionChanged
 * reads the property into the box, a click marks the page changed, and applyChanges writes the box
 * back. Both directions use only the first selected object, so the selection must not be empty
 * when they run.
 */
#include "controls/foldra/pagegeneral.h"

#include "controls/foldra/foldraids.h"
#include "controls/foldra/foldratypelib.h"
#include "platform/olex/variant.h"
#include "platform/ui/twips.h"

#include <QCheckBox>

namespace lmv::foldra {

using namespace olex;

namespace {

class GeneralPage final : public PropertyPageBase {
public:
    GeneralPage()
        : PropertyPageBase(*typeLib().interface(QStringLiteral("_全般")), QStringLiteral("全般")) {}

protected:
    QWidget* createWidget(QWidget* parent) override {
        auto* page = new QWidget(parent);
        chkQuickMode_ = new QCheckBox(QStringLiteral("QuickMode"), page);
        chkQuickMode_->setObjectName(QStringLiteral("chkQuickMode"));
        chkQuickMode_->setGeometry(ui::twipsToPixelsX(90), ui::twipsToPixelsY(120),
                                   ui::twipsToPixelsX(2700), ui::twipsToPixelsY(285));
        // Connected to clicked because Qt emits it for a user's click but not for setChecked:
        // loading the value in selectionChanged therefore does not mark the page changed.
        QObject::connect(chkQuickMode_, &QCheckBox::clicked, page, [this] { changed(); });
        return page;
    }

    void selectionChanged() override {
        chkQuickMode_->setChecked(
            toBoolean(getProperty(selected().front().get(), QStringLiteral("QuickMode"))));
    }

    void applyChanges() override {
        putProperty(selected().front().get(), QStringLiteral("QuickMode"),
                    makeBoolean(chkQuickMode_->isChecked()));
    }

private:
    QCheckBox* chkQuickMode_ = nullptr;
};

} // namespace

Ptr<IPropertyPage> makeGeneralPage() {
    return Ptr<IPropertyPage>::adopt(new GeneralPage);
}

} // namespace lmv::foldra
