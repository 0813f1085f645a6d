#pragma once

#include "nlib/ui/TfrmViewController.h"

namespace kp7 {

/// The manifold's tab view below the drawing: "Grundk.", "Isolierung", "Konsolen" and
/// "Stutzen" (tags 2 to 5); each tab's frame is made when it is first shown and receives the
/// manifold.
class TfrmKP7VerteilerTabView : public nlib::TfrmTabViewController {
public:
    explicit TfrmKP7VerteilerTabView(QWidget* owner = nullptr, const QString& name = {});

    void RegisterViews() override;
    void ActivateView(nlib::TNLCustomFrame* frame, int32_t index, int32_t tag) override;

    /// The frame class of the "Stutzen" tab, the nozzle tab view; set by the program. Until it
    /// is set the tab shows an empty page.
    static nlib::TNLCustomFrameClass& StutzenTabViewClass();
};

} // namespace kp7
