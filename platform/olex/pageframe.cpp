/*
 * Builds a tabbed dialog from the property pages that the first selected object lists, and applies
 * edited pages to the whole selection. The constructor creates the buttons, then makes, connects
 * and fills each page. Pages report edits through the shared Site, which leads to updateApply();
 * OK and Apply both go through applyAll(), and OK closes the dialog only if that succeeds.
 */
#include "platform/olex/pageframe.h"

#include "platform/olex/control.h"
#include "platform/olex/server.h"
#include "platform/olex/stdpages.h"
#include "platform/ui/msgbox.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace lmv::olex {

class PropertyPageFrame::Site final : public Object<IPropertyPageSite> {
public:
    explicit Site(PropertyPageFrame* frame) : frame_(frame) {}
    void onStatusChange(bool) override {
        if (frame_)
            frame_->updateApply();
    }

private:
    // A page can hold a reference to the site for longer than the frame lives; the QPointer then
    // reads as null and the report is ignored.
    QPointer<PropertyPageFrame> frame_;
};

Ptr<IPropertyPage> createStandardPage(const Guid& clsid) {
    if (clsid == page::StandardColor)
        return makeStandardColorPage();
    if (clsid == page::StandardFont)
        return makeStandardFontPage();
    return {};
}

PropertyPageFrame::PropertyPageFrame(QWidget* parent, std::vector<Ptr<IDispatch>> objects)
    : QDialog(parent), objects_(std::move(objects)) {
    setWindowTitle(QStringLiteral("プロパティ ページ"));
    site_ = makeObject<Site>(this);
    tabs_ = new QTabWidget(this);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("キャンセル"), QDialogButtonBox::RejectRole);
    // Must exist before any page receives the site, because a status change during page set-up
    // already reaches updateApply(), which uses apply_.
    apply_ = buttons->addButton(QStringLiteral("適用(&A)"), QDialogButtonBox::ApplyRole);
    apply_->setEnabled(false);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] {
        if (applyAll())
            accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(apply_, &QPushButton::clicked, this, [this] { applyAll(); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addWidget(buttons);

    std::vector<Guid> clsids;
    if (!objects_.empty())
        if (auto specify = query<ISpecifyPropertyPages>(objects_.front()))
            specify->pages(&clsids);
    std::vector<IDispatch*> raw;
    for (const auto& o : objects_)
        raw.push_back(o.get());
    for (const Guid& clsid : clsids) {
        Ptr<IPropertyPage> p = createStandardPage(clsid);
        if (!p) {
            try {
                p = query<IPropertyPage>(createObject(clsid));
            } catch (const RtError&) {
                continue; // a page whose class is not registered is left out
            }
        }
        if (!p)
            continue;
        // The order matters: the site comes first so the page can report, and activate() precedes
        // setObjects() because PropertyPageBase fills its fields there only if the widget exists.
        // The raw pointers stay valid because objects_ holds the references.
        p->setPageSite(site_.get());
        QWidget* w = p->activate(tabs_);
        p->setObjects(raw.data(), static_cast<int>(raw.size()));
        tabs_->addTab(w, p->title());
        pages_.push_back(p);
    }
}

PropertyPageFrame::~PropertyPageFrame() {
    // Pages may outlive the frame, so they are detached from the site first. They are released
    // here, while the tab widget still exists, so a page that deletes its own widget does so
    // before QDialog destroys its children.
    for (auto& p : pages_)
        p->setPageSite(nullptr);
    pages_.clear();
}

int PropertyPageFrame::pageCount() const {
    return static_cast<int>(pages_.size());
}

IPropertyPage* PropertyPageFrame::page(int index) const {
    return index >= 0 && index < pageCount() ? pages_[static_cast<size_t>(index)].get() : nullptr;
}

bool PropertyPageFrame::applyAll() {
    for (auto& p : pages_) {
        if (!p->isPageDirty())
            continue;
        ExcepInfo excep;
        const HResult h = p->apply(&excep);
        // Nothing is rolled back. If the second of three changed pages fails, the first stays
        // applied and the third is not tried; both remaining pages are still dirty, so Apply stays
        // enabled.
        if (failed(h)) {
            ui::MsgBox(errorOf(h, excep).description, ui::vbExclamation, QString(), this);
            updateApply();
            return false;
        }
    }
    updateApply();
    return true;
}

// Asks the pages again instead of using the flag passed to the site, since one page becoming clean
// says nothing about the others.
void PropertyPageFrame::updateApply() {
    bool dirty = false;
    for (auto& p : pages_)
        dirty = dirty || p->isPageDirty();
    apply_->setEnabled(dirty);
}

} // namespace lmv::olex
