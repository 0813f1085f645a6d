#pragma once

#include "k40/intf/Ik40ArtikelHandler.h"
#include "nlib/core/TNLSVAction.h"
#include "tdb40/types/TDB40Types.h"

namespace nlib {
class TOCC_Assembly;
class TOCC_Node;
} // namespace nlib

namespace k40 {

/// Base of the calculation actions that pick a catalogue part for the model and derive numbers
/// from it. Material and test pressure are given when the action is made and are not stored:
/// an action read back from a stream keeps its stored results and is not executed again.
class Tk40Calculate : public nlib::TNLSVAction, public Ik40CalculateArtikel {
    NL_OBJECT(Tk40Calculate, nlib::TNLSVAction)
public:
    explicit Tk40Calculate(nlib::TNLCustomNode* parent = nullptr);
    Tk40Calculate(nlib::TNLCustomNode* parent, tdb40::TWerkstoffTyp AWerkstoffTyp, double APruefdruck);

    tdb40::TWerkstoffTyp WerkstoffTyp() const { return FWerkstoffTyp; }
    double Pruefdruck() const { return FPruefdruck; }

    /// The action's 3-D part of the length in the parent; none in the base.
    virtual nlib::TOCC_Node* doCreateGraphic3D(nlib::TOCC_Assembly* AParent, double ALaenge);
    /// The node of doCreateGraphic3D; true when there is one.
    virtual bool CreateGraphic3D(nlib::TOCC_Assembly* AParent, nlib::TOCC_Node*& ANode, double ALaenge);
    /// The part's diameter at a height; 0 in the base.
    virtual double GetDurchmBeiHoehe(double AHoehe);
    /// Hands the action's articles to the material list; nothing in the base.
    void FillArtikelData(Ik40ArtikelHandler* AArtikelHandler, const QString& ASource) override;

private:
    tdb40::TWerkstoffTyp FWerkstoffTyp = tdb40::TWerkstoffTyp::wsNone;
    double FPruefdruck = 0;
};

void RegisterTypesOfTk40Calculate();

} // namespace k40
