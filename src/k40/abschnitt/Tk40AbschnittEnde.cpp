/*
 * Works out the distances and offsets of a section's end and keeps an end object of the wanted
 * class in its holder value. The distances form a chain: the distributor's definition feeds the
 * default nozzle distance, which feeds the distance in use, and the insulation offset likewise
 * feeds the cladding offset. Each validator checks the value it depends on before reading it. The
 * side decides which end distance is taken and which nozzles are searched, so the holder hands its
 * own side to the end object whenever it changes the class.
 */
#include "k40/abschnitt/Tk40AbschnittEnde.h"

#include "k40/abschnitt/Tk40Abschnitt.h"

#include "k40/intf/Ik40Verteiler.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLLinkSuperValueRtti.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSuperValueHandler.h"
#include "nlib/math/NLib5Math.h"
#include "tdb40/productdef/TDB40ProductDefVerteiler.h"
#include "tdb40/types/TDB40Constants.h"
#include "tdb40/types/Tk40Position3D.h"

NL_INSTANTIATE_OBJECT_SUPER_VALUE(k40::Tk40AbschnittEnde)

using namespace nlib;
using namespace tdb40;

namespace k40 {

Tk40AbschnittEnde::Tk40AbschnittEnde(TNLCustomNode* parent) : TNLCustomNode(parent)
{
    using V = Tk40AbschnittEnde;
    // Binds a member function to this object as a validate event. The validators bound here are
    // virtual, so a derived end's override runs even though the constructor names the base method.
    auto ev = [this](void (V::*m)(TNLSuperValue*, bool&)) { return TNLValidateEvent(this, m); };
    FSVDefaultStuAbstand = new TNLSVDouble(this, ev(&V::ValidateDefaultStuAbstand));
    FSVStuAbstand = new TNLSVDouble(this, ev(&V::ValidateStuAbstand));
    FSVIsoOffset = new TNLSVDouble(this, ev(&V::ValidateIsoOffset), true);
    FSVMFIsoBlechOffset = new TNLSVDouble(this, ev(&V::ValidateMFIsoBlechOffset), true);
    FSVPrimaryOutsideStuPos = new Tk40SVPosition3D(this, ev(&V::ValidatePrimaryOutsideStuPos));
    FSVSecondaryOutsideStuPos = new Tk40SVPosition3D(this, ev(&V::ValidateSecondaryOutsideStuPos));
}

QString Tk40AbschnittEnde::SeiteCaption() const { return SideText(FSeite); }

// The cast is unchecked: the sender must be a TNLSVDouble, as it is for the validators bound to
// the double values above.
void Tk40AbschnittEnde::SetDouble(TNLSuperValue* ASender, bool& AValid, double AValue)
{
    static_cast<TNLSVDouble*>(ASender)->SetTypedValue(AValue);
    AValid = true;
}

void Tk40AbschnittEnde::SetDefaultPosition(TNLSuperValue* ASender, bool& AValid)
{
    static_cast<Tk40SVPosition3D*>(ASender)->SetTypedValue(Tk40Position3D());
    AValid = true;
}

void Tk40AbschnittEnde::ValidateDefaultStuAbstand(TNLSuperValue* ASender, bool& AValid)
{
    Ik40Verteiler* verteiler = FindParentIntfOrNil<Ik40Verteiler>();
    if (!verteiler) {
        SetDouble(ASender, AValid, 0);
        return;
    }
    auto* defWert = verteiler->GetSVVerteilerDef();
    if (ASender->CheckAbort(AValid, {defWert}))
        return;
    // With a side other than left or right there is no distance to choose, so the value is
    // accepted as it stands and not set to 0.
    if (FSeite != TNLSide::Left && FSeite != TNLSide::Right) {
        AValid = true;
        return;
    }
    // A valid link to no definition has no end distances to give: the nozzles may go to the end.
    auto* def = defWert ? dynamic_cast<TVerteilerDef*>(defWert->TypedObject()) : nullptr;
    if (!def) {
        SetDouble(ASender, AValid, 0);
        return;
    }
    // With end distances of 50 on the left and 80 on the right, a left end gets 50 and a right end
    // 80.
    SetDouble(ASender, AValid, FSeite == TNLSide::Left ? def->EndabstandLinks() : def->EndabstandRechts());
}

void Tk40AbschnittEnde::ValidateStuAbstand(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->AutoMode()) {
        // The default must be ready before it is copied, otherwise a stale distance would be
        // marked valid.
        if (ASender->CheckAbort(AValid, {FSVDefaultStuAbstand}))
            return;
        SetDouble(ASender, AValid, FSVDefaultStuAbstand->TypedValue());
        return;
    }
    const double wert = FSVStuAbstand->TypedValue();
    // A user's distance of -5 becomes 0 and 12 stays 12. A negative that IsZero counts as zero is
    // left untouched.
    if (wert < 0 && !IsZero(wert))
        SetDouble(ASender, AValid, 0);
    else
        AValid = true;
}

void Tk40AbschnittEnde::ValidateIsoOffset(TNLSuperValue*, bool& AValid) { AValid = true; }

// Copies the insulation offset, so an end that overrides only ValidateIsoOffset moves its cladding
// by the same amount.
void Tk40AbschnittEnde::ValidateMFIsoBlechOffset(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort({FSVIsoOffset}))
        return;
    SetDouble(ASender, AValid, FSVIsoOffset->TypedValue());
}

void Tk40AbschnittEnde::ValidatePrimaryOutsideStuPos(TNLSuperValue* ASender, bool& AValid)
{
    SetDefaultPosition(ASender, AValid);
}

void Tk40AbschnittEnde::ValidateSecondaryOutsideStuPos(TNLSuperValue* ASender, bool& AValid)
{
    SetDefaultPosition(ASender, AValid);
}

// Chamber index -1 stands for any chamber.
bool Tk40AbschnittEnde::ValidGetFirstStutzenIntf(Ik40Stutzen*& AStutzen) { return ValidGetFirstStutzenIntf(-1, AStutzen); }

// The end holds no nozzles itself and asks its parent section, passing its own side: a right end
// asked for chamber 2 searches the section's right side in chamber 2. The result is cleared first,
// so the caller gets null and false when there is no parent section.
bool Tk40AbschnittEnde::ValidGetFirstStutzenIntf(int32_t AKammerIndex, Ik40Stutzen*& AStutzen)
{
    AStutzen = nullptr;
    auto* abschnitt = FindParentIntfOrNil<Ik40Abschnitt>();
    return abschnitt && abschnitt->ValidGetFirstStutzenIntf(FSeite, AKammerIndex, AStutzen);
}

void TSVAbschnittEnde::SetObjectClass(const TypeInfo* objectClass)
{
    // The section's validators ask for their end kind in every pass: the end it holds now
    // stays with the user's values, and an end set from outside that the section does not
    // want gives way to the committed one in the same update, on either side.
    if (IsPrepare() && objectClass == GetPrepareObjectClass())
        return;
    // Reached only when the prepared end is of another class than the one asked for while the
    // committed end already has it.
    if (IsPrepare() && objectClass == GetCurrentObjectClass()) {
        InChange([&] {
            InitPrepareValue();
            if (Tk40AbschnittEnde* ende = TypedPrepareObject())
                SuperValueHandler().PrepareNode(ende, true);
        });
    } else {
        TNLObjectSuperValueT<Tk40AbschnittEnde>::SetObjectClass(objectClass);
    }
    // Comes last because the object may have just been replaced. A new end starts with side left,
    // so without this a right end would read the left end distance. The pointer is null when no
    // end object is prepared.
    if (Tk40AbschnittEnde* ende = TypedPrepareObject())
        ende->SetSeite(FSeite);
}

NL_REGISTER_CLASS(Tk40AbschnittEnde, "K40.Abschnitt.Ende")
{
    using C = Tk40AbschnittEnde;
    c.Field(u"FSeite", &C::FSeite).IO();
    c.Field(u"FSVStuAbstand", &C::FSVStuAbstand).IO();
    c.Field(u"FSVDefaultStuAbstand", &C::FSVDefaultStuAbstand).IO();
    c.Field(u"FSVIsoOffset", &C::FSVIsoOffset).IO();
    c.Field(u"FSVMFIsoBlechOffset", &C::FSVMFIsoBlechOffset).IO();
    c.Field(u"FSVPrimaryOutsideStuPos", &C::FSVPrimaryOutsideStuPos).IO();
    c.Field(u"FSVSecondaryOutsideStuPos", &C::FSVSecondaryOutsideStuPos).IO();
    c.Property(u"Seite", &C::GetSeite, &C::SetSeite);
    c.Property(u"SVStuAbstand", &C::GetSVStuAbstand);
    c.Property(u"SVDefaultStuAbstand", &C::GetSVDefaultStuAbstand);
    c.Property(u"SVIsoOffset", &C::GetSVIsoOffset);
    c.Property(u"SVMFIsoBlechOffset", &C::GetSVMFIsoBlechOffset);
    c.Property(u"SVPrimaryOutsideStuPos", &C::GetSVPrimaryOutsideStuPos);
    c.Property(u"SVSecondaryOutsideStuPos", &C::GetSVSecondaryOutsideStuPos);
}

// The side is held twice, here and in the end object. SetSeite on this value does not reach an end
// it already holds; SetObjectClass passes the side on, so the side has to be set before the class.
NL_REGISTER_CLASS(TSVAbschnittEnde, "K40.Abschnitt.Ende")
{
    using C = TSVAbschnittEnde;
    c.Field(u"FSeite", &C::FSeite).IO();
    c.Property(u"Seite", &C::GetSeite, &C::SetSeite);
}

void RegisterTypesOfTk40AbschnittEnde()
{
    TypeOf<Tk40AbschnittEnde>();
    TypeOf<TSVAbschnittEnde>();
}

} // namespace k40
