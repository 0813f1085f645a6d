#pragma once

#include <QString>

#include <functional>
#include <vector>

class QWidget;

namespace nlib {
class TNLCustomFrame;
class TNLCustomNode;
class TObject;
} // namespace nlib

namespace kp7 {

/// What the manifold and separator views ask of the product drawing view that fills their
/// drawing area: the 2-D drawing of the product with selection, zoom, view side and export.
/// The views hand it their product and learn from it which objects a click in the drawing hit.
class IKP7ProductDrawing {
public:
    virtual ~IKP7ProductDrawing() = default;
    /// The drawing view's frame, placed into the model view's drawing area.
    virtual nlib::TNLCustomFrame* DrawingFrame() = 0;
    /// The product shown (the drawing view decides what it accepts).
    virtual void SetDrawingData(nlib::TObject* AProduct) = 0;
    /// Which view-side commands are offered: front, top, side from the left, side from the right.
    virtual void SetViewSidesVisible(bool AFront, bool AAbove, bool ALeft, bool ARight) = 0;
    /// The painter shows no drawing until the next rebuild.
    virtual void ClearGraphic() = 0;
    /// Schedules the drawing's rebuild (its updGraphic) and its buttons.
    virtual void UpdateGraphic() = 0;
    /// The ribbon context of the drawing view's own bars ("Verteiler", "HYS").
    virtual void SetContextCaption(const QString& ACaption) = 0;
    /// The drawing view's own bars merged into the main ribbon, or taken out.
    virtual void MergeBars(bool AMerge) = 0;

    /// Raised after the product took a selection made in the drawing, with the hit objects it
    /// kept (the highest priority first).
    std::function<void(std::vector<nlib::TNLCustomNode*>& AList)> OnSelectionChanged;
};

/// Makes the product drawing view for a model view (owned by the given widget); set once by the
/// program. Without it the model views keep their drawing area empty.
using TProductDrawingFactory = std::function<IKP7ProductDrawing*(QWidget* AOwner)>;
TProductDrawingFactory& ProductDrawingFactory();

} // namespace kp7
