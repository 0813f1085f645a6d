/*
 * Holds the inputs shared by the calculation actions and supplies neutral defaults, so a subclass
 * overrides just the hooks it needs. CreateGraphic3D() wraps the overridable doCreateGraphic3D().
 */
#include "k40/calculate/Tk40Calculate.h"

#include "nlib/core/RttiRegistration.h"

using namespace nlib;

namespace k40 {

Tk40Calculate::Tk40Calculate(TNLCustomNode* parent) : TNLSVAction(parent) {}

Tk40Calculate::Tk40Calculate(TNLCustomNode* parent, tdb40::TWerkstoffTyp AWerkstoffTyp, double APruefdruck)
    : TNLSVAction(parent), FWerkstoffTyp(AWerkstoffTyp), FPruefdruck(APruefdruck)
{
}

TOCC_Node* Tk40Calculate::doCreateGraphic3D(TOCC_Assembly*, double) { return nullptr; }

bool Tk40Calculate::CreateGraphic3D(TOCC_Assembly* AParent, TOCC_Node*& ANode, double ALaenge)
{
    // Assigned even when null, so a node left in the caller's variable is not mistaken for a new
    // one.
    ANode = doCreateGraphic3D(AParent, ALaenge);
    return ANode != nullptr;
}

double Tk40Calculate::GetDurchmBeiHoehe(double) { return 0; }

void Tk40Calculate::FillArtikelData(Ik40ArtikelHandler*, const QString&) {}

NL_REGISTER_CLASS(Tk40Calculate, "K40.Calculate")
{
    using C = Tk40Calculate;
    c.Property(u"WerkstoffTyp", &C::WerkstoffTyp);
    c.Property(u"Pruefdruck", &C::Pruefdruck);
}

void RegisterTypesOfTk40Calculate() { TypeOf<Tk40Calculate>(); }

} // namespace k40
