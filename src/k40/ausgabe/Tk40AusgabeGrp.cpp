/*
 * Builds the output part of a module's node tree: a production, a material and a tender-text node,
 * each created with the group as its parent and held until the group is destroyed. Generic tree
 * code reaches them by position through GetItem, while typed callers use the accessors or the
 * interface getters.
 */
#include "k40/ausgabe/Tk40AusgabeGrp.h"

#include "k40/ausgabe/TK40AusgabeFertigung.h"
#include "k40/ausgabe/material/Tk40MaterialAusgabeGrp.h"
#include "k40/ausschreibung/TK40AusschreibungstextGrp.h"
#include "nlib/core/RttiRegistration.h"

using namespace nlib;

namespace k40 {

Tk40AusgabeGrp::Tk40AusgabeGrp(TNLCustomNode* parent)
    : TNLCustomNode(parent), FAusgabeFertigung(new TK40AusgabeFertigung(this)), FMaterialAusgabeGrp(new Tk40MaterialAusgabeGrp(this)),
      FAusschreibungstextGrp(new TK40AusschreibungstextGrp(this))
{
}

Tk40AusgabeGrp::~Tk40AusgabeGrp()
{
    // Each pointer is nulled right after its delete, so GetItem yields null, not a dangling child,
    // while the remaining ones are being destroyed.
    delete FAusgabeFertigung;
    FAusgabeFertigung = nullptr;
    delete FMaterialAusgabeGrp;
    FMaterialAusgabeGrp = nullptr;
    delete FAusschreibungstextGrp;
    FAusschreibungstextGrp = nullptr;
}

TNLCustomNode* Tk40AusgabeGrp::GetItem(int32_t AIndex) const
{
    // Positions 0 to 2 must agree with GetCount in the header; a subclass continues at 3, and
    // other positions give null.
    switch (AIndex) {
    case 0:
        return FAusgabeFertigung;
    case 1:
        return FMaterialAusgabeGrp;
    case 2:
        return FAusschreibungstextGrp;
    default:
        return nullptr;
    }
}

IK40AusgabeFertigung* Tk40AusgabeGrp::GetAusgabeFertigungIntf() const { return FAusgabeFertigung; }

Ik40MaterialAusgabeGrp* Tk40AusgabeGrp::GetMaterialAusgabeGrpIntf() const { return FMaterialAusgabeGrp; }

NL_REGISTER_CLASS(Tk40AusgabeGrp, "K40.Ausgabe.Grp")
{
    using C = Tk40AusgabeGrp;
    c.Field(u"FAusgabeFertigung", &C::FAusgabeFertigung).IO();
    c.Field(u"FMaterialAusgabeGrp", &C::FMaterialAusgabeGrp).IO();
    c.Field(u"FAusschreibungstextGrp", &C::FAusschreibungstextGrp).IO();
    c.Property(u"AusgabeFertigung", &C::AusgabeFertigung);
    c.Property(u"MaterialAusgabeGrp", &C::MaterialAusgabeGrp);
    c.Property(u"AusschreibungstextGrp", &C::AusschreibungstextGrp);
}

void RegisterTypesOfTk40AusgabeGrp() { TypeOf<Tk40AusgabeGrp>(); }

} // namespace k40
