/*
 * Feeds an automatic nozzle from default values: in automatic mode a validator copies the matching
 * default, while a value set by hand either stays or goes to the rule of Tk40AbsolutStutzen. The
 * validators that depend on other values first pass these to CheckAbort and, when it reports an
 * abort, return without touching AValid; otherwise they write their value before they set AValid.
 * Segments additionally depend on the enabled state and lose their class while the nozzle is
 * disabled. Create makes a nozzle from a class known at run time and gives it its ID.
 */
#include "k40/stutzen/Tk40AutoStutzen.h"

#include "k40/intf/Ik40Abschnitt.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVDoubleEnum.h"
#include "nlib/core/TNLSVInteger.h"
#include "nlib/core/TNLSVSide.h"
#include "nlib/core/TNLSVSideEnum.h"
#include "tdb40/grunddaten/TDB40Dimension.h"
#include "tdb40/types/TDB40EnumSuperValues.h"
#include "tdb40/types/TDB40SuperValues.h"

using namespace nlib;

namespace k40 {

using tdb40::TStutzenTyp;

Tk40AutoStutzen::Tk40AutoStutzen(TNLCustomNode* parent) : Tk40AbsolutStutzen(parent)
{
    // The validators are bound here, so ValidateKammerIndex and ValidateVerteilerSeite can rely on
    // both defaults existing.
    FSVDefaultKammerIndex = new TNLSVInteger(this, TNLValidateEvent(this, &Tk40AutoStutzen::ValidateDefaultKammerIndex));
    FSVDefaultSeite = new TNLSVSide(this, TNLValidateEvent(this, &Tk40AutoStutzen::ValidateDefaultSeite));
}

// Gives null when the class does not derive from Tk40AutoStutzen or no such object came out of the
// creation. With a parent the node is made by the parent's CreateNode; without one the class makes
// it directly, and the caller holds an object that has no parent yet.
Tk40AutoStutzen* Tk40AutoStutzen::Create(const TypeInfo& AClass, TNLCustomNode* AParent, int32_t AAutoStuID)
{
    if (!AClass.InheritsFrom(TypeOf<Tk40AutoStutzen>()))
        return nullptr;
    TObject* made = AParent ? static_cast<TObject*>(AParent->CreateNode(AClass)) : AClass.Create();
    auto* stutzen = dynamic_cast<Tk40AutoStutzen*>(made);
    if (!stutzen) {
        // An object of the wrong kind is destroyed here, since the caller gets no pointer to it;
        // for a null pointer the delete does nothing.
        delete made;
        return nullptr;
    }
    // The ID arrives after construction, so constructor code of a derived class cannot rely on it.
    stutzen->FAutoStuID = AAutoStuID;
    return stutzen;
}

// Accepts the value the default already holds and reads no other value.
void Tk40AutoStutzen::ValidateDefaultKammerIndex(TNLSuperValue*, bool& AValid) { AValid = true; }

void Tk40AutoStutzen::ValidateDefaultSeite(TNLSuperValue*, bool& AValid) { AValid = true; }

void Tk40AutoStutzen::ValidateStutzenNr(TNLSuperValue* ASender, bool& AValid)
{
    // The number waits for the section's automatic list. A nozzle outside a section has no such
    // list to wait for and goes straight to the inherited numbering.
    Ik40Abschnitt* abschnitt = FindParentIntfOrNil<Ik40Abschnitt>();
    if (abschnitt && ASender->CheckAbort(abschnitt->GetSVAutoList()))
        return;
    Tk40AbsolutStutzen::ValidateStutzenNr(ASender, AValid);
}

void Tk40AutoStutzen::ValidateVerteilerSeite(TNLSuperValue* ASender, bool& AValid)
{
    // The side is not offered for choice: a side the planner set anyway stays as set.
    if (ASender->CheckAutoMode(AValid))
        return;
    if (ASender->CheckAbort(FSVDefaultSeite))
        return;
    SVVerteilerSeite()->SetTypedValue(FSVDefaultSeite->TypedValue());
    AValid = true;
}

// Leaves no side to choose from. Clear and SetEnabled run only when there is something to change,
// so a repeated validation leaves the list untouched.
void Tk40AutoStutzen::ValidateVerteilerSeiteEnum(TNLSuperValue*, bool& AValid)
{
    if (SVVerteilerSeiteEnum()->GetCount() > 0)
        SVVerteilerSeiteEnum()->Clear();
    if (SVVerteilerSeiteEnum()->Enabled())
        SVVerteilerSeiteEnum()->SetEnabled(false);
    AValid = true;
}

// In automatic mode the default type is copied. A type set by hand is kept while the list of types
// offers it or is empty: with stFlansch and stRohr on offer, a manual stRohr stays, whereas a
// manual stMuffe is replaced by the default.
void Tk40AutoStutzen::ValidateStutzenTyp(TNLSuperValue* ASender, bool& AValid)
{
    if (SVStutzenTyp()->AutoMode()) {
        if (ASender->CheckAbort(SVDefaultStutzenTyp()))
            return;
        SVStutzenTyp()->SetTypedValue(SVDefaultStutzenTyp()->TypedValue());
        AValid = true;
        return;
    }
    // The default is checked along with the list, because the fallback below may have to copy it.
    if (ASender->CheckAbort({SVStutzenTypEnum(), SVDefaultStutzenTyp()}))
        return;
    // A type the definition no longer offers returns to the definition's, without asking.
    if (SVStutzenTypEnum()->GetCount() > 0 && !SVStutzenTypEnum()->Contain(SVStutzenTyp()->TypedValue())) {
        // Switching the mode back makes later validations take the automatic branch above, so the
        // type then follows the default again.
        SVStutzenTyp()->SetAutoMode(true);
        SVStutzenTyp()->SetTypedValue(SVDefaultStutzenTyp()->TypedValue());
    }
    AValid = true;
}

void Tk40AutoStutzen::ValidateKammerIndex(TNLSuperValue* ASender, bool& AValid)
{
    if (!SVKammerIndex()->AutoMode()) {
        Tk40AbsolutStutzen::ValidateKammerIndex(ASender, AValid);
        return;
    }
    if (ASender->CheckAbort(FSVDefaultKammerIndex))
        return;
    // The default index is taken over as it is; no comparison with the existing chambers happens
    // here.
    SVKammerIndex()->SetTypedValue(FSVDefaultKammerIndex->TypedValue());
    AValid = true;
}

namespace {

/// Whether a definition's default dimension suits the type: flanges and tubes take tube
/// sizes, threads and sockets thread sizes, every other type any size.
bool DimensionPasst(TStutzenTyp ATyp, const tdb40::TCustomDimension* ADim)
{
    // Null suits no type, so a definition without a default dimension leaves the choice to the
    // inherited rule.
    if (!ADim)
        return false;
    // No type is in both groups, so at most one of the casts below decides. For example, stFlansch
    // with a TGewindeDimension fails the tube test, while stMuffe with the same dimension passes.
    const bool rohrTyp = ATyp == TStutzenTyp::stFlansch || ATyp == TStutzenTyp::stLosflansch || ATyp == TStutzenTyp::stRohr
                         || ATyp == TStutzenTyp::stNutrohr;
    const bool gewindeTyp = ATyp == TStutzenTyp::stGewinde || ATyp == TStutzenTyp::stMuffe
                            || ATyp == TStutzenTyp::stEntleerung || ATyp == TStutzenTyp::stEntlueftung;
    if (rohrTyp && !dynamic_cast<const tdb40::TRohrDimension*>(ADim))
        return false;
    if (gewindeTyp && !dynamic_cast<const tdb40::TGewindeDimension*>(ADim))
        return false;
    return true;
}

} // namespace

// The default dimension is used only in automatic mode and only when it suits the nozzle type.
// Otherwise control drops through to the inherited rule, which thus serves both manual mode and an
// unsuitable default, such as a thread size for stRohr.
void Tk40AutoStutzen::ValidateDimension(TNLSuperValue* ASender, bool& AValid)
{
    if (SVDimension()->AutoMode()) {
        // The type has to be settled together with the default, as the test below compares the
        // two.
        if (ASender->CheckAbort({SVStutzenTyp(), SVDefaultDimension()}))
            return;
        tdb40::TCustomDimension* dim = SVDefaultDimension()->TypedObject();
        if (DimensionPasst(SVStutzenTyp()->TypedValue(), dim)) {
            SVDimension()->SetTypedObject(dim);
            AValid = true;
            return;
        }
    }
    Tk40AbsolutStutzen::ValidateDimension(ASender, AValid);
}

// Offers no default heights: entries present are removed, and an empty list is not touched.
void Tk40AutoStutzen::ValidateDefaultStutzenHoeheEnum(TNLSuperValue*, bool& AValid)
{
    if (SVDefaultStutzenHoeheEnum()->GetCount() > 0)
        SVDefaultStutzenHoeheEnum()->Clear();
    AValid = true;
}

void Tk40AutoStutzen::ValidateSollHoehe(TNLSuperValue* ASender, bool& AValid)
{
    // A height set by hand is judged by the inherited rule; only the automatic one comes from the
    // default.
    if (!SVSollHoehe()->AutoMode()) {
        Tk40AbsolutStutzen::ValidateSollHoehe(ASender, AValid);
        return;
    }
    if (ASender->CheckAbort(SVDefaultHoehe()))
        return;
    SVSollHoehe()->SetTypedValue(SVDefaultHoehe()->TypedValue());
    AValid = true;
}

void Tk40AutoStutzen::ValidateRelAlignLaengs(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAutoMode(AValid))
        return;
    if (ASender->CheckAbort(SVDefaultAusrichtung()))
        return;
    using tdb40::TAusrichtung;
    using tdb40::TPosAlign;
    const TAusrichtung a = SVDefaultAusrichtung()->TypedValue();
    // Everything except arCenter and arRight ends up as paLow, so a further value of TAusrichtung
    // would land there without notice.
    SVRelAlignLaengs()->SetTypedValue(a == TAusrichtung::arCenter ? TPosAlign::paCenter
                                      : a == TAusrichtung::arRight ? TPosAlign::paHigh
                                                                   : TPosAlign::paLow);
    AValid = true;
}

void Tk40AutoStutzen::ValidateRelPosOffLaengs(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAutoMode(AValid))
        return;
    if (ASender->CheckAbort(SVDefaultAbstand()))
        return;
    // The distance is copied unscaled and with its sign, whichever alignment
    // ValidateRelAlignLaengs picks: 150 stays 150 for arRight as for arCenter.
    SVRelPosOffLaengs()->SetTypedValue(SVDefaultAbstand()->TypedValue());
    AValid = true;
}

// -- segments: none at all while disabled

bool Tk40AutoStutzen::ValidGetDisabled(TNLSuperValue* ASender, bool& ADisabled)
{
    // On false ADisabled has not been set, so the caller must return without reading it.
    if (ASender->CheckAbort(SVEnabled()))
        return false;
    ADisabled = !SVEnabled()->TypedValue();
    return true;
}

// Wraps an inherited segment validator of the same name. An abort leaves AValid alone, a disabled
// nozzle gets a null segment class and counts as valid, and an enabled one runs the inherited
// validator.
#define K40_AUTO_SEGMENT(Name)                                                                                         \
    void Tk40AutoStutzen::Name(TNLSuperValue* ASender, bool& AValid)                                                   \
    {                                                                                                                  \
        bool aus = false;                                                                                              \
        if (!ValidGetDisabled(ASender, aus))                                                                           \
            return;                                                                                                    \
        if (aus) {                                                                                                     \
            SetSegmentClass(ASender, nullptr);                                                                         \
            AValid = true;                                                                                             \
            return;                                                                                                    \
        }                                                                                                              \
        Tk40AbsolutStutzen::Name(ASender, AValid);                                                                     \
    }

// A segment validator missing from this list would not drop its segment when the nozzle is
// disabled.
K40_AUTO_SEGMENT(ValidateAnschlussSegment)
K40_AUTO_SEGMENT(ValidatePreReduzierSegment)
K40_AUTO_SEGMENT(ValidateBogenSegment)
K40_AUTO_SEGMENT(ValidatePostReduzierSegment)
K40_AUTO_SEGMENT(ValidateAbschlussSegment)
K40_AUTO_SEGMENT(ValidateArmaturSegment)

#undef K40_AUTO_SEGMENT

NL_REGISTER_CLASS(Tk40AutoStutzen, "K40.Stutzen.Absolut.Auto")
{
    using C = Tk40AutoStutzen;
    // The ID and both defaults are streamed as fields.
    c.Field(u"FAutoStuID", &C::FAutoStuID).IO();
    c.Field(u"FSVDefaultKammerIndex", &C::FSVDefaultKammerIndex).IO();
    c.Field(u"FSVDefaultSeite", &C::FSVDefaultSeite).IO();
    // Read-only as a property: in this code the ID is set by Create or comes from the stream.
    c.Property(u"AutoStuID", &C::AutoStuID).Attr<ReadOnlyAttribute>();
    c.Property(u"SVDefaultKammerIndex", &C::SVDefaultKammerIndex);
    c.Property(u"SVDefaultSeite", &C::SVDefaultSeite);
    c.Property(u"SVAbsX", &C::SVAbsX)
        .Attr<CaptionAttribute>(u"X abs", u"X abs")
        .Attr<CategoryAttribute>(u"Position", 190)
        .Attr<FormatAttribute>(u"0.00 mm");
    c.Property(u"SVAbsY", &C::SVAbsY)
        .Attr<CaptionAttribute>(u"Y abs", u"Y abs")
        .Attr<CategoryAttribute>(u"Position", 190)
        .Attr<FormatAttribute>(u"0.00 mm");
    c.Property(u"SVAbsZ", &C::SVAbsZ)
        .Attr<CaptionAttribute>(u"Z abs", u"Z abs")
        .Attr<CategoryAttribute>(u"Position", 190)
        .Attr<FormatAttribute>(u"0.00 mm");
    // The three angles carry a detail level in addition to caption, category and format, which the
    // coordinates above do without.
    c.Property(u"SVRotA", &C::SVRotA)
        .Attr<CaptionAttribute>(u"Drehung um X", u"Drehung um X")
        .Attr<CategoryAttribute>(u"Position", 190)
        .Attr<FormatAttribute>(u"0.0°")
        .Attr<DetailLevelAttribute>(TNLDetailLevel::dl1, TNLDetailLevel::dlDefault);
    c.Property(u"SVRotB", &C::SVRotB)
        .Attr<CaptionAttribute>(u"Drehung um Y", u"Drehung um Y")
        .Attr<CategoryAttribute>(u"Position", 190)
        .Attr<FormatAttribute>(u"0.0°")
        .Attr<DetailLevelAttribute>(TNLDetailLevel::dl1, TNLDetailLevel::dlDefault);
    c.Property(u"SVRotC", &C::SVRotC)
        .Attr<CaptionAttribute>(u"Drehung um Z", u"Drehung um Z")
        .Attr<CategoryAttribute>(u"Position", 190)
        .Attr<FormatAttribute>(u"0.0°")
        .Attr<DetailLevelAttribute>(TNLDetailLevel::dl1, TNLDetailLevel::dlDefault);
}

void RegisterTypesOfTk40AutoStutzen() { TypeOf<Tk40AutoStutzen>(); }

} // namespace k40
