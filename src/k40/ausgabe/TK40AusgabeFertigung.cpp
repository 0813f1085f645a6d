/*
 * Makes a module's profile cut list on the first request and hands out the same object until
 * Clear. A kept list is not refreshed when the product changes, so Clear has to come before the
 * next request.
 */
#include "k40/ausgabe/TK40AusgabeFertigung.h"

#include "k40/ausgabe/TK40FertProfilzuschnitt.h"
#include "k40/intf/Ik40Modul.h"
#include "nlib/core/RttiRegistration.h"

using namespace nlib;

namespace k40 {

TK40AusgabeFertigung::TK40AusgabeFertigung(TNLCustomNode* parent) : TNLCustomNode(parent) {}

TK40AusgabeFertigung::~TK40AusgabeFertigung() { delete FProfilzuschnitt; }

TNLCustomNode* TK40AusgabeFertigung::GetItem(int32_t AIndex) const { return AIndex == 0 ? FProfilzuschnitt : nullptr; }

TK40FertProfilzuschnitt* TK40AusgabeFertigung::Profilzuschnitt()
{
    if (!FProfilzuschnitt) {
        // Outside a module there is no product to cut: the lookup raises.
        Ik40Product* product = FindParentIntf<Ik40Modul>()->GetProductIntf();
        // Made only after the lookup, so an exception there leaves the slot empty and the next
        // request tries again.
        FProfilzuschnitt = new TK40FertProfilzuschnitt(this);
        FProfilzuschnitt->Execute(product);
    }
    return FProfilzuschnitt;
}

IK40FertProfilzuschnitt* TK40AusgabeFertigung::GetProfilzuschnittIntf() { return Profilzuschnitt(); }

void TK40AusgabeFertigung::Clear()
{
    TNLCustomNode::Clear();
    delete FProfilzuschnitt;
    // Without this the next request would return the freed list and the destructor would delete it
    // again.
    FProfilzuschnitt = nullptr;
}

NL_REGISTER_CLASS(TK40AusgabeFertigung, "K40.Ausgabe.Fertigung")
{
    using C = TK40AusgabeFertigung;
    // A node loaded with its list returns that one without running Execute.
    c.Field(u"FProfilzuschnitt", &C::FProfilzuschnitt).IO();
    c.Property(u"Profilzuschnitt", &C::Profilzuschnitt);
}

void RegisterTypesOfTK40AusgabeFertigung() { TypeOf<TK40AusgabeFertigung>(); }

} // namespace k40
