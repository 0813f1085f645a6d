/*
 * Supplies what the kinds of nozzle end piece share: four values with default validators, access
 * to the product's and the nozzle's data, and the handling of a calculation held in an action
 * value. A kind's validator waits for its inputs, builds a calculation and passes it to SetAction;
 * its other validators then copy single results out through FromAction, which yields 0 when there
 * is no calculation. Material, tube type and test pressure come from the enclosing product, which
 * may be absent, while dimension and target length come from the nozzle, which must be there.
 * Validators check their inputs with CheckAbort before reading them and leave at once when it
 * returns true.
 */
#include "k40/stutzensegment/Tk40StuAbschluss.h"

#include "k40/calculate/Tk40Calculate.h"
#include "k40/intf/Ik40Product.h"
#include "k40/intf/Ik40Stutzen.h"
#include "tdb40/types/TDB40SuperValues.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLActionSuperValue.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkSuperValueRtti.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "tdb40/bauteil/TDB40BauteilSchutzkappe.h"
#include "tdb40/finder/Tk40TDBQuery.h"
#include "tdb40/grunddaten/TDB40Dimension.h"

NL_INSTANTIATE_OBJECT_SUPER_VALUE(k40::Tk40StuAbschluss)

using namespace nlib;

namespace k40 {

// The class header does not declare these two functions, so they are declared here for the
// registration at the end.
void RegisterTypesOfTk40AutoStuAbschluss();
void RegisterTypesOfTk40LunoxAbschluss();

// The events name the base class's validators, but these are virtual, and a call through a pointer
// to a virtual member reaches the override. A derived kind therefore changes a rule by overriding
// the method and need not create the value again.
Tk40StuAbschluss::Tk40StuAbschluss(TNLCustomNode* parent)
    : Tk40StutzenSegment(parent),
      FSVMinLaenge(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40StuAbschluss::ValidateMinLaenge),
                                   QStringLiteral("Min Länge"))),
      FSVSollLaenge(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40StuAbschluss::ValidateSollLaenge),
                                    QStringLiteral("Soll Länge"))),
      FSVIsVertAnschlMuffe(new TNLSVBoolean(this, TNLValidateEvent(this, &Tk40StuAbschluss::ValidateIsVertAnschlMuffe),
                                            QStringLiteral("Ist Verteiler Anschluss Muffe"))),
      FSVSchutzkappeLink(new tdb40::TSVBauSchutzkappeLink(
          this, TNLValidateEvent(this, &Tk40StuAbschluss::ValidateSchutzkappeLink), QStringLiteral("Schutzkappe")))
{
}

QString Tk40StuAbschluss::GetShortName() const { return QStringLiteral("Abschluß"); }

// The cast is unchecked: ASender has to be a double value, so validators of links or booleans must
// not use this helper.
void Tk40StuAbschluss::SetDouble(TNLSuperValue* ASender, bool& AValid, double AValue)
{
    static_cast<TNLSVDouble*>(ASender)->SetTypedValue(AValue);
    AValid = true;
}

void Tk40StuAbschluss::ValidateDurchmB(TNLSuperValue* ASender, bool& AValid)
{
    // End A has to be settled first, because its diameter is copied. With 60.3 at end A, end B
    // becomes 60.3 as well.
    if (ASender->CheckAbort(AValid, {SVDurchmA()}))
        return;
    SetDouble(ASender, AValid, SVDurchmA()->TypedValue());
}

void Tk40StuAbschluss::ValidateMinLaenge(TNLSuperValue*, bool& AValid) { AValid = true; }

void Tk40StuAbschluss::ValidateSollLaenge(TNLSuperValue* ASender, bool& AValid)
{
    TNLSVDouble* soll = Stutzen()->GetSVSollAbschlussLaenge();
    if (ASender->CheckAbort(AValid, {soll}))
        return;
    SetDouble(ASender, AValid, soll->TypedValue());
}

void Tk40StuAbschluss::ValidateIsVertAnschlMuffe(TNLSuperValue*, bool& AValid)
{
    FSVIsVertAnschlMuffe->SetTypedValue(false);
    AValid = true;
}

void Tk40StuAbschluss::ValidateSchutzkappeLink(TNLSuperValue*, bool& AValid)
{
    // Clears a link that may still be set. Kinds with a cap override this method and call
    // ValidateSchutzkappeOfDimension.
    FSVSchutzkappeLink->SetTypedObject(nullptr);
    AValid = true;
}

namespace {

// The parents are searched on each call and the result is not stored, so an end piece moved into
// another product reads that product's values from then on.
Ik40Product* StuAbschlussProduct(const Tk40StuAbschluss* AAbschluss)
{
    return AAbschluss->FindParentIntfOrNil<Ik40Product>();
}

} // namespace

// This getter and the three after it return null outside a product. The validators put the
// pointers into their CheckAbort lists as they are; code that reads a value goes through
// Werkstoff, RohrTyp, Pruefdruck or IsDoppelkammer, which replace null with a neutral value.
tdb40::TSVWerkstoffTyp* Tk40StuAbschluss::WerkstoffValue() const
{
    Ik40Product* product = StuAbschlussProduct(this);
    return product ? product->GetSVWerkstoffTyp() : nullptr;
}

tdb40::TSVRohrTyp* Tk40StuAbschluss::RohrTypValue() const
{
    Ik40Product* product = StuAbschlussProduct(this);
    return product ? product->GetSVRohrTyp() : nullptr;
}

TNLSVDouble* Tk40StuAbschluss::PruefdruckValue() const
{
    Ik40Product* product = StuAbschlussProduct(this);
    return product ? product->GetSVPruefdruck() : nullptr;
}

TNLSVBoolean* Tk40StuAbschluss::DoppelkammerValue() const
{
    Ik40Product* product = StuAbschlussProduct(this);
    return product ? product->GetSVIsDoppelkammer() : nullptr;
}

tdb40::TWerkstoffTyp Tk40StuAbschluss::Werkstoff() const
{
    tdb40::TSVWerkstoffTyp* v = WerkstoffValue();
    return v ? v->TypedValue() : tdb40::TWerkstoffTyp::wsNone;
}

tdb40::TRohrTyp Tk40StuAbschluss::RohrTyp() const
{
    tdb40::TSVRohrTyp* v = RohrTypValue();
    return v ? v->TypedValue() : tdb40::TRohrTyp::rtNone;
}

double Tk40StuAbschluss::Pruefdruck() const
{
    TNLSVDouble* v = PruefdruckValue();
    return v ? v->TypedValue() : 0.0;
}

bool Tk40StuAbschluss::IsDoppelkammer() const
{
    TNLSVBoolean* v = DoppelkammerValue();
    return v && v->TypedValue();
}

// Unlike the product, the nozzle is not optional: Stutzen is used without a test, so the end piece
// must belong to one. The dimension itself may be null.
tdb40::TCustomDimension* Tk40StuAbschluss::Dimension() const { return Stutzen()->GetSVDimension()->TypedObject(); }

int64_t Tk40StuAbschluss::DimensionID() const
{
    // 0 stands for no dimension, and callers rely on it: ValidateSchutzkappeOfDimension skips its
    // lookup for that key.
    tdb40::TCustomDimension* dim = Dimension();
    return dim ? dim->LinkID() : 0;
}

void Tk40StuAbschluss::ValidateSchutzkappeOfDimension(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid, {Stutzen()->GetSVDimension()}))
        return;
    tdb40::Tk40TDBQuery* query = tdb40::TDBQuery();
    const int64_t id = DimensionID();
    // The condition groups as query and id together, so the lookup runs only with a query and a
    // key other than 0. In all other cases the link is cleared, and the value still counts as
    // valid.
    FSVSchutzkappeLink->SetTypedObject(query && id ? query->FindSchutzkappe(id) : nullptr);
    AValid = true;
}

void Tk40StuAbschluss::FillSchutzkappeArtikel(Ik40ArtikelHandler* AArtikelHandler)
{
    if (tdb40::TBauSchutzkappe* kappe = FSVSchutzkappeLink->TypedObject())
        AArtikelHandler->AddArtikel(kappe, 1, GetName(), Tk40ArtikelKind::None);
}

void Tk40StuAbschluss::FillArtikelData(Ik40ArtikelHandler* AArtikelHandler)
{
    // The segment's own articles come first, then the cap. A kind that overrides this method
    // without calling it adds neither.
    Tk40StutzenSegment::FillArtikelData(AArtikelHandler);
    FillSchutzkappeArtikel(AArtikelHandler);
}

bool Tk40StuAbschluss::WaitForAction(TNLSuperValue* ASender, bool& AValid, TNLActionSuperValue* AAction)
{
    return ASender->CheckAbort(AValid, {AAction});
}

Tk40Calculate* Tk40StuAbschluss::CalcOf(TNLActionSuperValue* AAction)
{
    // An empty action gives null here as well, since dynamic_cast of a null pointer is null;
    // callers test one result for both cases.
    return dynamic_cast<Tk40Calculate*>(AAction->Action());
}

// Takes over ACalc, which the caller must not use afterwards. It must not be null and must already
// have its parent, because the search for the product starts at the calculation itself.
void Tk40StuAbschluss::SetAction(TNLActionSuperValue* AValue, bool& AValid, Tk40Calculate* ACalc)
{
    // A nozzle outside a product has no material to look parts up for: it holds no
    // calculation, stays valid and reports nothing.
    if (!ACalc->FindParentIntfOrNil<Ik40Product>()) {
        delete ACalc;
        ACalc = nullptr;
    }
    // The value is set also when ACalc is null, so a calculation from an earlier run does not stay
    // behind after the end piece has left its product.
    AValue->SetAction(ACalc);
    AValid = true;
}

double Tk40StuAbschluss::ActionDurchmBeiHoehe(TNLActionSuperValue* AAction, double AHoehe) const
{
    // The calculation answers for the height when there is one; otherwise the segment's rule
    // applies, so the method has an answer in either case.
    if (Tk40Calculate* calc = CalcOf(AAction))
        return calc->GetDurchmBeiHoehe(AHoehe);
    return Tk40StutzenSegment::GetDurchmBeiHoehe(AHoehe);
}

namespace {

/// The four values of the end piece are shown in the debug view only.
template<class P>
void StuAbschlussDebugAttr(P&& p, QStringView caption)
{
    // P is a template parameter, so the word template is needed before Attr; without it the
    // compiler would read the angle bracket as a comparison.
    p.template Attr<DebugEditAttribute>(0)
        .template Attr<CategoryAttribute>(u"DEBUG", 999)
        .template Attr<CaptionAttribute>(caption, caption);
}

} // namespace

NL_REGISTER_CLASS(Tk40StuAbschluss, "K40.StuSeg.Abschluss")
{
    using C = Tk40StuAbschluss;
    // The fields carry the IO mark on the private members, while the properties below expose the
    // same four values through their getters, with the debug attributes attached.
    c.Field(u"FSVMinLaenge", &C::FSVMinLaenge).IO();
    c.Field(u"FSVSollLaenge", &C::FSVSollLaenge).IO();
    c.Field(u"FSVIsVertAnschlMuffe", &C::FSVIsVertAnschlMuffe).IO();
    c.Field(u"FSVSchutzkappeLink", &C::FSVSchutzkappeLink).IO();
    StuAbschlussDebugAttr(c.Property(u"SVMinLaenge", &C::SVMinLaenge), u"Min Länge");
    StuAbschlussDebugAttr(c.Property(u"SVSollLaenge", &C::SVSollLaenge), u"Soll Länge");
    StuAbschlussDebugAttr(c.Property(u"SVIsVertAnschlMuffe", &C::SVIsVertAnschlMuffe), u"Ist Verteiler Anschluss Muffe");
    StuAbschlussDebugAttr(c.Property(u"SVSchutzkappeLink", &C::SVSchutzkappeLink), u"Schutzkappe");
}


void RegisterTypesOfTk40StuAbschluss()
{
    // The base class is registered first, then the kinds through their own functions, and last the
    // value type that holds an end piece. A new kind needs its call in this list.
    TypeOf<Tk40StuAbschluss>();
    RegisterTypesOfTk40FlanschAbschluss();
    RegisterTypesOfTk40GewindeAbschluss();
    RegisterTypesOfTk40RohrAbschluss();
    RegisterTypesOfTk40MuffeAbschluss();
    RegisterTypesOfTk40OvalflanschAbschluss();
    RegisterTypesOfTk40AutoStuAbschluss();
    RegisterTypesOfTk40LunoxAbschluss();
    TypeOf<TSVStuAbschluss>();
}

} // namespace k40
