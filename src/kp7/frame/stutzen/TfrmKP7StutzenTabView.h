#pragma once

#include "nlib/ui/TfrmViewController.h"

namespace kp7 {

/// The nozzle tabs of a manifold: the grids of the upper and lower rows, the extra and the
/// automatic nozzles (each tag its list kind) and the nozzle settings.
class TfrmKP7StutzenTabView : public nlib::TfrmTabViewController {
public:
    explicit TfrmKP7StutzenTabView(QWidget* owner = nullptr, const QString& name = {});

    void RegisterViews() override;
    /// A nozzle grid gets its list kind (the tag) before the product; without a product the
    /// view gets no data.
    void ActivateView(nlib::TNLCustomFrame* AView, int32_t AIndex, int32_t ATag) override;
};

} // namespace kp7
