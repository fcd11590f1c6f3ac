#pragma once
// MedioraBase: the preview panel control as its host sees it. The members of _MedioraBase,
// the events of __MedioraBase relayed from the panel and its inner controls, the persisted
// design-time values and the property pages.

#include "controls/mediora/previewengine.h"
#include "controls/mediora/previewpanel.h"
#include "controls/mediora/relay.h"
#include "platform/olex/control.h"

#include <QPointer>
#include <memory>

namespace lmv::mediora {

class MedioraBase final : public olex::ControlBase {
public:
    MedioraBase();

protected:
    ~MedioraBase() override;
    // A new panel: every value takes its default, but the label keeps its design font.
    void initProperties() override;
    // A saved panel: its values, then the layout for the FullSize read (nothing displays).
    void readProperties(const olex::PropertyReader& in) override;

private:
    void bindMembers();
    void relayInnerEvents();
    // A property whose assignment does more after the change is reported (Filename,
    // FullSize): store, report, then after.
    void bindStoreReportThen(olex::DispId id, olex::DispatchTable::GetFn get,
                             olex::DispatchTable::PutFn store, std::function<void()> after);

    PreviewPanel* panel_;
    std::unique_ptr<PreviewEngine> engine_;
    std::unique_ptr<InnerRelay> relay_;
    qint16 oleDragMode_ = 0;
    qint16 oleDropMode_ = 0;
    QPointer<QObject> oleObjects_;
    bool newInstance_ = false;
};

} // namespace lmv::mediora
