#pragma once

#include "kp7/frame/IKP7ProductDrawing.h"
#include "kp7/frame/TfrmK40ProductView.h"

namespace kp7 {

/// The product drawing view as the drawing area of the manifold and separator views: the
/// product view itself, answering what those views ask of their drawing.
class TKP7ProductDrawing : public TfrmK40ProductView, public IKP7ProductDrawing {
public:
    explicit TKP7ProductDrawing(QWidget* owner = nullptr);

    nlib::TNLCustomFrame* DrawingFrame() override { return this; }
    void SetDrawingData(nlib::TObject* AProduct) override { SetData(AProduct); }
    void SetViewSidesVisible(bool AFront, bool AAbove, bool ALeft, bool ARight) override;
    void ClearGraphic() override;
    void UpdateGraphic() override;
    void SetContextCaption(const QString& ACaption) override { FContextCaption = ACaption; }
    void MergeBars(bool AMerge) override;

    QString GetContextCaption() const override;

protected:
    void SelectionTaken(std::vector<nlib::TNLCustomNode*>& AList) override;

private:
    QString FContextCaption;
};

/// Lets every manifold and separator view made from now on draw through the product view.
void InstallProductDrawing();

} // namespace kp7

namespace kp7 {

/// The parts the program's model views are made of: the product drawing in their drawing area
/// and the nozzle grid's tab view on the manifold's "Stutzen" tab. Called once at start-up.
void InstallModelViewParts();
/// Puts the model views back to their bare state (empty drawing area and nozzle tab).
void UninstallModelViewParts();

} // namespace kp7
