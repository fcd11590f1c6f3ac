#pragma once
// The page frame: a control's property pages (the standard colour and font pages and the
// control's own pages) as tabs of one dialog with OK, Cancel and Apply.

#include "platform/olex/propertypage.h"

#include <QDialog>

class QPushButton;
class QTabWidget;

namespace lmv::olex {

// Makes a standard page (page::StandardColor, page::StandardFont); empty for any other.
Ptr<IPropertyPage> createStandardPage(const Guid& clsid);

class PropertyPageFrame : public QDialog {
    Q_OBJECT
public:
    // objects: the selected controls; the pages are those the first one lists.
    PropertyPageFrame(QWidget* parent, std::vector<Ptr<IDispatch>> objects);
    ~PropertyPageFrame() override;

    int pageCount() const;
    IPropertyPage* page(int index) const;
    QTabWidget* tabs() const { return tabs_; }
    QPushButton* applyButton() const { return apply_; }

    // Applies every changed page; false (after a message box with the error text) when one
    // of them fails.
    bool applyAll();

private:
    class Site;
    void updateApply();

    std::vector<Ptr<IDispatch>> objects_;
    std::vector<Ptr<IPropertyPage>> pages_;
    Ptr<IPropertyPageSite> site_;
    QTabWidget* tabs_ = nullptr;
    QPushButton* apply_ = nullptr;
};

} // namespace lmv::olex
