#pragma once

#include "kp7/frame/TfrmK40VerteilerView.h"

namespace kp7 {

class TfrmKP7VerteilerTabView;

/// The application's manifold view: the tab view below the drawing and the paths of the
/// model's nodes in it; the insulation fold switch is not offered.
class TfrmKP7VerteilerView : public TfrmK40VerteilerView {
public:
    explicit TfrmKP7VerteilerView(QWidget* owner = nullptr, const QString& name = {});

    nlib::TfrmTabViewController* GetTabView() const override;
    /// The tab path of the first node above (or at) the node that this view knows; empty for none.
    QString GetViewPath(nlib::TNLCustomNode* ANode) const override;

    TfrmKP7VerteilerTabView* frmKP7VerteilerTabView1 = nullptr;
};

} // namespace kp7
