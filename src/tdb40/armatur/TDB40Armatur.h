#pragma once

#include "nlib/core/TNLCustomNode.h"
#include "nlib/core/TNLLink.h"
#include "tdb40/armatur/TDB40ArmaturTypes.h"

#include <QString>

namespace nlib {
class TNLGraphicGroup;
}

namespace tdb40 {

class TCustomDimension;
class TTDB40ArmaturArt;
class TTDB40Bedienelement;

/// A valve of the catalogue, held in segment 104: it owns its kind (the body) and its
/// operating element, both optional and stored with it as objects, and answers width, height
/// and spindle height through the kind, its symbol, its dimension (none here) and its CSV row.
/// Without kind the sizes are 0 and no body is drawn; without element no element is drawn.
class TTDB40Armatur : public nlib::TNLNode {
    NL_OBJECT(TTDB40Armatur, nlib::TNLNode)
public:
    using nlib::TNLNode::TNLNode;
    ~TTDB40Armatur() override;

    uint16_t GetSegmentID() const override { return 104; }
    /// The dimension's short title; empty without dimension.
    QString GetName() override;

    TTDB40ArmaturArt* ArmaturArt() const { return m_armaturArt; }
    /// Takes the kind over (it becomes this valve's child) and frees the one held before, after
    /// reporting cmValue "ArmaturArt": whoever still holds the old kind learns of the change
    /// while it still exists. The kind already held changes nothing.
    void SetArmaturArt(TTDB40ArmaturArt* value);
    TTDB40Bedienelement* Bedienelement() const { return m_bedienelement; }
    /// As SetArmaturArt, reporting cmValue "Bedienelement".
    void SetBedienelement(TTDB40Bedienelement* value);

    /// The kind's, 0 without kind; writing without kind does nothing.
    double Breite() const;
    void SetBreite(double v);
    double Hoehe() const;
    void SetHoehe(double v);

    virtual TCustomDimension* GetDimension() const { return nullptr; }
    TCustomDimension* Dimension() const { return GetDimension(); }
    /// The dimension's Wert; 0 without dimension.
    int32_t DimWert() const;
    /// The kind's spindle height for the turn; 0 without kind.
    virtual double GetSpindelHoehe(bool AGedreht) const;
    /// Width, height and the spindle height for the record's turn into the record.
    virtual void FillGraphicData(Tk40ArmaturGraphicData2D& AData) const;
    /// True when the dimension's Wert equals DimWert, whatever its class; false for none.
    virtual bool Filter(const TCustomDimension* ADimension) const;
    /// The row: the name in double quotes (inner ones doubled), the kind's four fields and the
    /// element's seven, every field followed by a comma; empty fields without kind or element.
    virtual QString GetCSVData();

    /// Switch direction UntenRechts, not turned.
    nlib::TNLGraphicGroup* GetGraphic(nlib::TNLSight ASight);
    /// A new group owned by the caller: the kind's symbol, then the element's.
    nlib::TNLGraphicGroup* GetGraphic(nlib::TNLSight ASight, TSchaltrichtung ASchaltRichtung, bool AGedreht);

private:
    TTDB40ArmaturArt* m_armaturArt = nullptr;
    TTDB40Bedienelement* m_bedienelement = nullptr;
};

/// A link to a valve; the valve segments of the model hold their chosen valve in one.
using TTDB40ArmaturLink = nlib::TNLLink<TTDB40Armatur>;

void RegisterTypesOfTDB40Armatur();

} // namespace tdb40
