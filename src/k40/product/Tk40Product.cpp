/*
 * Implements the product node of the tree, which holds the product data, the section list, the
 * chamber list and the bracket group and derives lengths, widths, areas and counts from them.
 * AfterConstruction creates the values and binds each to a validator; a validator first checks the
 * values it reads, then writes its own content and reports it as valid. Drawings are built on
 * request from the section list and cached, the 2D one together with its sight and parts, until
 * InvalidateGraphic drops them. The DXF and EMF exports use that same cached 2D drawing. The
 * registrations at the end publish fields and properties by name.
 */
#include "k40/product/Tk40Product.h"

#include "k40/abschnitt/Tk40Abschnitt.h"
#include "k40/abschnitt/Tk40AbschnittList.h"
#include "k40/intf/Ik40Modul.h"
#include "k40/intf/Ik40TDBData.h"
#include "k40/isolierung/TK40Isolierung.h"
#include "k40/kammer/Tk40Kammer.h"
#include "k40/kammer/Tk40KammerList.h"
#include "k40/konsole/Tk40KonsoleGrp.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLCustomListNode.h"
#include "nlib/core/TNLLinkSuperValueRtti.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVColor.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVInteger.h"
#include "k40/abschnkammer/Tk40AbschnKammer.h"
#include "k40/intf/Ik40AuTxtParameter.h"
#include "k40/intf/Ik40StutzenSummen.h"
#include "k40/isolierung/Tk40IsoAbschn.h"
#include "k40/konsole/Tk40KonsoleAbschn.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TTDB40StyleSheet.h"
#include "nlib/math/TNLAngle.h"
#include "nlib/occ/TOCC_Document.h"
#include "nlib/occ/TOCC_Assembly.h"
#include "nlib/occ/TOCC_RootAssembly.h"
#include "nlib/occ/TOCC_Transform.h"
#include "nlib/occ/Tk40GraphicData3D.h"
#include "nlib/util/Exception.h"
#include "nlib/util/ExceptionHandler.h"
#include "nlib/util/Format.h"
#include "nlib/util/NLib5FileUtils.h"
#include "tdb40/productdef/TDB40ProductDefHYS.h"
#include "tdb40/productdef/TDB40ProductDefVerteiler.h"
#include "tdb40/types/Tk40GraphicData2D.h"
#include "tdb40/types/Tk40Position3D.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/productdef/TDB40ProductDefBase.h"
#include "tdb40/types/TDB40Constants.h"
#include "tdb40/types/TDB40EnumSuperValues.h"
#include "tdb40/types/TDB40SuperValues.h"

#include <QIODevice>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

NL_INSTANTIATE_OBJECT_SUPER_VALUE(k40::Tk40ProductData)
NL_INSTANTIATE_OBJECT_SUPER_VALUE(k40::Tk40Product)

using namespace nlib;
using namespace Qt::StringLiterals;
using namespace tdb40;

namespace k40 {

namespace {

/// "%.1f m³/h" with a fractional part, else "%.0f m³/h".
QString ProductDurchsatzText(double ADurchsatz)
{
    // The test is exact, without a tolerance: 12.0 leaves a remainder of 0 and prints as "12
    // m³/h", 12.5 prints with one decimal. A tiny remainder also selects the decimal form, so
    // 12.04 is shown with the decimal 0. The absolute value is needed because modf gives the
    // remainder the sign of its input, as with -2.5 and -0.5.
    double ganz = 0;
    const double rest = std::modf(ADurchsatz, &ganz);
    return Format(std::fabs(rest) > 0 ? u"%.1f m³/h" : u"%.0f m³/h", {ADurchsatz});
}

/// The outer surface's text: square metres, the degree sign kept as the documents print it.
constexpr char16_t kProductAussenFlaecheFormat[] = u"%.3f°m²";

// The starting switches of a new product's preview. Details appear together with the parts they
// depend on in ProductParentParts: Spindelhoehe, for instance, needs both Armatur and Stutzen, and
// all three are listed. Dropping a parent here would leave its details switched on but not
// enabled.
const Tk40GraphicParts kProductDefaultPreviewParts{
    Tk40GraphicPart::Selection,    Tk40GraphicPart::HiddenLines, Tk40GraphicPart::Kammer,
    Tk40GraphicPart::Stutzen,      Tk40GraphicPart::StuDim,      Tk40GraphicPart::StuKette,
    Tk40GraphicPart::Armatur,      Tk40GraphicPart::Spindelhoehe, Tk40GraphicPart::KonAufnahme,
    Tk40GraphicPart::KonKette,     Tk40GraphicPart::Isolierung,  Tk40GraphicPart::IsoKette,
    Tk40GraphicPart::HYS,
};
// Differs from the preview set in four parts: Selection, HiddenLines and IsoKette are left out,
// KonHoehe is added. Both sets are only copied into the product by its constructor, so a later
// change through SetDocumentPart affects that one product and not the defaults.
const Tk40GraphicParts kProductDefaultDocumentParts{
    Tk40GraphicPart::Kammer,      Tk40GraphicPart::Stutzen,  Tk40GraphicPart::StuDim,
    Tk40GraphicPart::StuKette,    Tk40GraphicPart::Armatur,  Tk40GraphicPart::Spindelhoehe,
    Tk40GraphicPart::KonAufnahme, Tk40GraphicPart::KonKette, Tk40GraphicPart::KonHoehe,
    Tk40GraphicPart::Isolierung,  Tk40GraphicPart::HYS,
};

} // namespace

// -- Tk40ProductData

QString Tk40ProductData::Bezeichnung() const
{
    // While the automatic mode is on, the name is read from the parent at each call, so renaming
    // the parent shows at once. The stored text is ignored but not erased. A node without a parent
    // gives an empty name.
    if (FBezAuto)
        return Parent() ? Parent()->GetName() : QString();
    return FBezeichnung;
}

// Setting a name by hand must also end the automatic mode, otherwise Bezeichnung() would go on
// returning the parent's name. This holds for an empty text too: the name is then empty and does
// not fall back to the parent.
void Tk40ProductData::SetBezeichnung(const QString& ABezeichnung)
{
    FBezeichnung = ABezeichnung;
    FBezAuto = false;
}

// -- Tk40Product

Tk40Product::Tk40Product(TNLCustomNode* parent)
    : TNLCustomNode(parent), FPreviewParts(kProductDefaultPreviewParts), FDocumentParts(kProductDefaultDocumentParts)
{
}

// The cached drawing and the 3D document are held by raw pointers and freed here. This runs before
// the base class destructor, while the node is still a Tk40Product.
Tk40Product::~Tk40Product() { InvalidateGraphic(); }

// The values come into being here and not in the constructor, so code that may run earlier has to
// expect missing ones; that is why GetProductData, GetAbschnittList, GetKammerList and
// GetKonsoleGrp test their member for null. The base class step comes first because the values are
// created with this node as their parent.
void Tk40Product::AfterConstruction()
{
    TNLCustomNode::AfterConstruction();
    using V = Tk40Product;
    // Binds a validator method to this product. The signature is the same for all of them: the
    // value being validated comes in as the sender, and the bool reference tells whether it now
    // counts as valid.
    auto ev = [this](void (V::*m)(TNLSuperValue*, bool&)) { return TNLValidateEvent(this, m); };
    FSVDeleteGraphic = new TNLSVBoolean(this, ev(&V::ValidateDeleteGraphic));
    FSVBetriebstemp = new TNLSVDouble(this, ev(&V::ValidateBetriebstemp));
    FSVKonsoleGrp = new TSVKonsoleGrp(this, ev(&V::ValidateKonsoleGrp));
    FSVKonsoleIstAnzahl = new TNLSVInteger(this, ev(&V::ValidateKonsoleIstAnzahl));
    FSVProductData = new TSVProductData(this, ev(&V::ValidateProductData));
    FSVWerkstoffTypEnum = new TSVWerkstoffTypEnum(this, ev(&V::ValidateWerkstoffTypEnum));
    FSVDefaultWerkstoffTyp = new TSVWerkstoffTyp(this, ev(&V::ValidateDefaultWerkstoffTyp));
    FSVWerkstoffTyp = new TSVWerkstoffTyp(this, ev(&V::ValidateWerkstoffTyp));
    FSVRohrTypEnum = new TSVRohrTypEnum(this, ev(&V::ValidateRohrTypEnum));
    FSVRohrTyp = new TSVRohrTyp(this, ev(&V::ValidateRohrTyp));
    FSVMaxDurchsatz = new TNLSVDouble(this, ev(&V::ValidateMaxDurchsatz));
    FSVSollDurchsatz = new TNLSVDouble(this, ev(&V::ValidateSollDurchsatz), QStringLiteral("soll Durchsatz"));
    FSVDimWert = new TNLSVInteger(this, ev(&V::ValidateDimWert));
    FSVCustomVerteilerDef = new TSVCustomVerteilerDef(this, ev(&V::ValidateCustomVerteilerDef));
    FSVIstDurchsatz = new TNLSVDouble(this, ev(&V::ValidateIstDurchsatz));
    FSVMaxPruefdruck = new TNLSVDouble(this, ev(&V::ValidateMaxPruefdruck));
    FSVBetriebsdruck = new TNLSVDouble(this, ev(&V::ValidateBetriebsdruck), QStringLiteral("Betriebsdruck"));
    FSVPruefdruck = new TNLSVDouble(this, ev(&V::ValidatePruefdruck));
    FSVLichtesVolumen = new TNLSVDouble(this, ev(&V::ValidateLichtesVolumen));
    FSVAussenFlaeche = new TNLSVDouble(this, ev(&V::ValidateAussenFlaeche));
    FSVDefaultKammerCount = new TNLSVInteger(this, ev(&V::ValidateDefaultKammerCount));
    FSVKammerList = new TNLListNodeSuperValue(this, this, KammerListClass(), ev(&V::ValidateKammerList));
    FSVKammerCount = new TNLSVInteger(this, ev(&V::ValidateKammerCount));
    FSVAbschnittList = new TNLListNodeSuperValue(this, this, AbschnittListClass(), ev(&V::ValidateAbschnittList));
    FSVAbschnittMode = new TNLSVBoolean(this, ev(&V::ValidateAbschnittMode));
    FSVIsolierDicke = new TNLSVDouble(this, ev(&V::ValidateIsolierDicke));
    FSVKammerBreite = new TNLSVDouble(this, ev(&V::ValidateKammerBreite));
    FSVGesamtBreite = new TNLSVDouble(this, ev(&V::ValidateGesamtBreite));
    FSVKammerHoehe = new TNLSVDouble(this, ev(&V::ValidateKammerHoehe));
    FSVGesamtHoehe = new TNLSVDouble(this, ev(&V::ValidateGesamtHoehe));
    FSVMaxWandst = new TNLSVDouble(this, ev(&V::ValidateMaxWandst));
    FSVKammerLaenge = new TNLSVDouble(this, ev(&V::ValidateKammerLaenge));
    FSVGesamtLaenge = new TNLSVDouble(this, ev(&V::ValidateGesamtLaenge));
    FSVIsVierkant = new TNLSVBoolean(this, ev(&V::ValidateIsVierkant));
    FSVIsRundrohr = new TNLSVBoolean(this, ev(&V::ValidateIsRundrohr));
    FSVIsVerteiler = new TNLSVBoolean(this, ev(&V::ValidateIsVerteiler));
    FSVIsDoppelkammer = new TNLSVBoolean(this, ev(&V::ValidateIsDoppelkammer));
    FSVIsHYS = new TNLSVBoolean(this, ev(&V::ValidateIsHYS));
    FSVIsMultikammer = new TNLSVBoolean(this, ev(&V::ValidateIsMultikammer));
    FSVArmaturEnabled = new TNLSVBoolean(this, ev(&V::ValidateArmaturEnabled));
    // The materials on offer are entered once, at construction; ValidateWerkstoffTypEnum only
    // confirms them. The pipe kinds are handled the other way round: ValidateRohrTypEnum refills
    // them from the chosen material. A new material therefore needs an entry here and a case
    // there, or its list of pipe kinds stays empty.
    FSVWerkstoffTypEnum->AddDirect(TWerkstoffTyp::wsStahl, WerkstoffTypText(TWerkstoffTyp::wsStahl));
    FSVWerkstoffTypEnum->AddDirect(TWerkstoffTyp::wsEdelstahl, WerkstoffTypText(TWerkstoffTyp::wsEdelstahl));
    FSVBetriebsdruck->SetDisplayFormat(QStringLiteral("0 bar"));
    FSVBetriebstemp->SetDisplayFormat(QStringLiteral("0 °C"));
    FSVSollDurchsatz->SetDisplayFormat(QStringLiteral("0 m³/h"));
    FSVIstDurchsatz->SetDisplayFormat(QStringLiteral("0 m³/h"));
}

// Fixed slots for the child nodes: 0 product data, 1 sections, 2 chambers, 3 insulation, 4 bracket
// group. A slot keeps its number even when its node is absent and then yields null, as does an
// index beyond 4, so whoever walks the children must test each result.
TNLCustomNode* Tk40Product::GetItem(int32_t index) const
{
    switch (index) {
    case 0:
        return GetProductData();
    case 1:
        return FSVAbschnittList ? FSVAbschnittList->List() : nullptr;
    case 2:
        return FSVKammerList ? FSVKammerList->List() : nullptr;
    // GetIsolierung() is not const, hence the const_cast; the call is used only to look the node
    // up. The dynamic_cast turns the result into the node type and yields null when there is no
    // insulation.
    case 3:
        return dynamic_cast<TNLCustomNode*>(const_cast<Tk40Product*>(this)->GetIsolierung());
    case 4:
        return GetKonsoleGrp();
    default:
        return nullptr;
    }
}

TTDBRoot* Tk40Product::GetTDBRoot() const
{
    Ik40TDBData* data = GetTDBDataIntf(GetApplTyp());
    return data ? data->TDBRoot() : nullptr;
}

Tk40TDBQuery* Tk40Product::GetTDBQuerry() const
{
    Ik40TDBData* data = GetTDBDataIntf(GetApplTyp());
    return data ? data->TDBQuery() : nullptr;
}

// Requires the product to sit below a parent that implements Ik40Modul. GetTDBRoot and
// GetTDBQuerry go through this method, so the same condition applies to them; for a missing data
// interface they return null instead.
TApplicationTyp Tk40Product::GetApplTyp() const { return FindParentIntf<Ik40Modul>()->GetApplTyp(); }

Tk40KonsoleGrp* Tk40Product::GetKonsoleGrp() const { return FSVKonsoleGrp ? FSVKonsoleGrp->TypedObject() : nullptr; }

IK40Isolierung* Tk40Product::GetIsolierungIntf() { return GetIsolierung(); }

Ik40KonsoleGrp* Tk40Product::GetKonsoleGrpIntf() const { return GetKonsoleGrp(); }

namespace {

/// Part numbers 0 to 31 are the stored members; anything above is no part.
constexpr int kProductLastPart = 31;

// Only the upper bound is tested: part 31 passes, part 32 does not. The getters treat a part
// beyond it as off and the setters ignore it, so the part sets are not touched with a number they
// do not store.
bool ProductPartInRange(Tk40GraphicPart APart) { return int(APart) <= kProductLastPart; }

/// The parent parts a detail part depends on: none for a part that stands alone.
std::vector<Tk40GraphicPart> ProductParentParts(Tk40GraphicPart APart)
{
    using P = Tk40GraphicPart;
    // The list has to name all ancestors and not just the nearest one, because the callers test
    // each returned part's own switch and do not ask in turn for that part's parents.
    switch (APart) {
    case P::KammerLaenge:
    case P::KammerBreiteHoehe:
        return {P::Kammer};
    case P::StuNr:
    case P::StuDim:
    case P::StuKette:
    case P::StuSteigend:
    case P::StuHoehe:
    case P::StuAusladung:
    case P::Armatur:
        return {P::Stutzen};
    // Both levels are named here: a spindle height belongs to a fitting, which itself belongs to a
    // nozzle. With Armatur alone, switching Stutzen off would leave the heights enabled although
    // the fitting is not.
    case P::Spindelhoehe:
    case P::ArmaturHoehe:
        return {P::Armatur, P::Stutzen};
    case P::KonKette:
    case P::KonSteigend:
    case P::KonHoehe:
        return {P::KonAufnahme};
    case P::IsoLaenge:
    case P::IsoKette:
    case P::IsoSteigend:
    case P::IsoBreiteHoehe:
    case P::IsoMFFalz:
        return {P::Isolierung};
    default:
        return {};
    }
}

} // namespace

// The plain switch, regardless of whether the part can currently be shown; GetPreviewPartEnabled
// answers that second question.
bool Tk40Product::GetPreviewPart(Tk40GraphicPart APart)
{
    return ProductPartInRange(APart) && FPreviewParts.Contains(APart);
}

// No drawing is dropped here. GetGraphic2D compares the parts it is asked for with those of the
// cached drawing and rebuilds when they differ. Parts depending on this one keep their own
// switches and come back as they were when it is turned on again.
void Tk40Product::SetPreviewPart(Tk40GraphicPart APart, bool AOn)
{
    if (!ProductPartInRange(APart))
        return;
    if (AOn)
        FPreviewParts.Include(APart);
    else
        FPreviewParts.Exclude(APart);
}

// Collects the set through GetPreviewPart, one part at a time, so single and collective queries
// follow the same rule.
Tk40GraphicParts Tk40Product::GetPreviewParts()
{
    Tk40GraphicParts parts;
    for (int i = 0; i <= kProductLastPart; ++i)
        if (GetPreviewPart(Tk40GraphicPart(i)))
            parts.Include(Tk40GraphicPart(i));
    return parts;
}

// Enabled means that the part may be chosen, not that it is chosen: its own switch is not
// consulted. With Stutzen on and StuDim off, StuDim is enabled; with Stutzen off it is not, even
// if its own switch is on. A part without parents depends on GetDefaultPartEnabled alone.
bool Tk40Product::GetPreviewPartEnabled(Tk40GraphicPart APart)
{
    for (Tk40GraphicPart parent : ProductParentParts(APart))
        if (!GetPreviewPart(parent))
            return false;
    return GetDefaultPartEnabled(APart);
}

Tk40GraphicParts Tk40Product::GetPreviewPartsEnabled()
{
    Tk40GraphicParts parts;
    for (int i = 0; i <= kProductLastPart; ++i)
        if (GetPreviewPartEnabled(Tk40GraphicPart(i)))
            parts.Include(Tk40GraphicPart(i));
    return parts;
}

// The document switches repeat the rules of the preview switches on a set of their own, so turning
// a part off in the preview leaves the documents unchanged. A change to the rules has to be made
// in both groups of methods.
bool Tk40Product::GetDocumentPart(Tk40GraphicPart APart)
{
    return ProductPartInRange(APart) && FDocumentParts.Contains(APart);
}

void Tk40Product::SetDocumentPart(Tk40GraphicPart APart, bool AOn)
{
    if (!ProductPartInRange(APart))
        return;
    if (AOn)
        FDocumentParts.Include(APart);
    else
        FDocumentParts.Exclude(APart);
}

Tk40GraphicParts Tk40Product::GetDocumentParts()
{
    Tk40GraphicParts parts;
    for (int i = 0; i <= kProductLastPart; ++i)
        if (GetDocumentPart(Tk40GraphicPart(i)))
            parts.Include(Tk40GraphicPart(i));
    return parts;
}

// The parents are looked up among the document switches. Asking the preview switches here would
// let the screen settings decide what a document may contain.
bool Tk40Product::GetDocumentPartEnabled(Tk40GraphicPart APart)
{
    for (Tk40GraphicPart parent : ProductParentParts(APart))
        if (!GetDocumentPart(parent))
            return false;
    return GetDefaultPartEnabled(APart);
}

Tk40GraphicParts Tk40Product::GetDocumentPartsEnabled()
{
    Tk40GraphicParts parts;
    for (int i = 0; i <= kProductLastPart; ++i)
        if (GetDocumentPartEnabled(Tk40GraphicPart(i)))
            parts.Include(Tk40GraphicPart(i));
    return parts;
}

// -- validators

template<class V, class T> void Tk40Product::SetTo(TNLSuperValue* ASender, bool& AValid, T AValue)
{
    // The static_cast checks nothing at run time, so V must be the real class of the sender. The
    // value is written before it is declared valid.
    static_cast<V*>(ASender)->SetTypedValue(AValue);
    AValid = true;
}

void Tk40Product::ValidateProductData(TNLSuperValue*, bool& AValid)
{
    // The module decides which class the product data has, so the product must already be below an
    // Ik40Modul when this value is validated.
    const TypeInfo* cls = FindParentIntf<Ik40Modul>()->GetProductDataClass();
    // A module that names no class of its own gets the base product data.
    FSVProductData->SetObjectClass(cls ? cls : &TypeOf<Tk40ProductData>());
    AValid = true;
}

void Tk40Product::ValidateWerkstoffTypEnum(TNLSuperValue*, bool& AValid) { AValid = true; }

void Tk40Product::ValidateDefaultWerkstoffTyp(TNLSuperValue*, bool& AValid)
{
    AValid = FSVWerkstoffTypEnum->ValidateContain(FSVDefaultWerkstoffTyp, false);
}

// A choice made by hand survives only as long as the list of materials still contains it;
// otherwise the value returns to automatic mode. In automatic mode it takes the default material.
// The default and the list are both checked first because the two steps read them.
void Tk40Product::ValidateWerkstoffTyp(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid, {FSVDefaultWerkstoffTyp, FSVWerkstoffTypEnum}))
        return;
    // This has to come before the automatic branch: a dropped manual choice then receives the
    // default in the same run. The final ValidateContain still tests the result, since the default
    // itself might not be on offer.
    if (!FSVWerkstoffTyp->AutoMode() && !FSVWerkstoffTypEnum->Contain(FSVWerkstoffTyp->TypedValue()))
        FSVWerkstoffTyp->SetAutoMode(true);
    if (FSVWerkstoffTyp->AutoMode())
        FSVWerkstoffTyp->SetTypedValue(FSVDefaultWerkstoffTyp->TypedValue());
    AValid = FSVWerkstoffTypEnum->ValidateContain(FSVWerkstoffTyp, false);
}

void Tk40Product::ValidateRohrTypEnum(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid, {FSVWerkstoffTyp}))
        return;
    // Cleared first, so that a change from steel to stainless steel does not leave the four steel
    // pipe kinds in the list. Stainless steel gets a single entry, rtNone, captioned with the
    // material's name. For any other material the list stays empty but still counts as valid.
    FSVRohrTypEnum->Clear();
    switch (FSVWerkstoffTyp->TypedValue()) {
    case TWerkstoffTyp::wsStahl:
        for (TRohrTyp rt : {TRohrTyp::rtGeschNormalwSiederohr, TRohrTyp::rtNahtlNormalwSiederohr,
                            TRohrTyp::rtNahtlNormalwKesselrohr, TRohrTyp::rtNahtlStarkwKesselrohr})
            FSVRohrTypEnum->Add(rt, RohrTypText(rt));
        break;
    case TWerkstoffTyp::wsEdelstahl:
        FSVRohrTypEnum->Add(TRohrTyp::rtNone, WerkstoffTypText(TWerkstoffTyp::wsEdelstahl));
        break;
    default:
        break;
    }
    AValid = true;
}

void Tk40Product::ValidateRohrTyp(TNLSuperValue*, bool& AValid)
{
    AValid = FSVRohrTypEnum->ValidateContain(FSVRohrTyp, false);
}

void Tk40Product::ValidateMaxPruefdruck(TNLSuperValue*, bool& AValid) { AValid = true; }

// Writes 6 each time the validator runs; the operating temperature below is handled the same way
// with 110. The maximum and test pressures, in contrast, are accepted with whatever content they
// have.
void Tk40Product::ValidateBetriebsdruck(TNLSuperValue* ASender, bool& AValid) { SetTo<TNLSVDouble>(ASender, AValid, 6.0); }

void Tk40Product::ValidatePruefdruck(TNLSuperValue*, bool& AValid) { AValid = true; }

void Tk40Product::ValidateBetriebstemp(TNLSuperValue* ASender, bool& AValid) { SetTo<TNLSVDouble>(ASender, AValid, 110.0); }

void Tk40Product::ValidateMaxDurchsatz(TNLSuperValue* ASender, bool& AValid) { SetTo<TNLSVDouble>(ASender, AValid, 0.0); }

void Tk40Product::ValidateSollDurchsatz(TNLSuperValue* ASender, bool& AValid)
{
    // A target flow of zero is accepted and merely reported as information. The small tolerance
    // makes the comparison independent of rounding noise: 0.001 already passes without a message.
    if (std::fabs(FSVSollDurchsatz->TypedValue()) <= 1e-12)
        ASender->Info(QStringLiteral("Der Durchsatz ist mit 0 m³/h angegeben."));
    AValid = true;
}

void Tk40Product::ValidateIstDurchsatz(TNLSuperValue*, bool& AValid) { AValid = true; }

void Tk40Product::ValidateCustomVerteilerDef(TNLSuperValue*, bool& AValid) { AValid = true; }

void Tk40Product::ValidateDefaultKammerCount(TNLSuperValue*, bool& AValid) { AValid = true; }

// Brings the number of chambers to the default count by changing only the end of the list, so the
// chambers that stay keep their indices. With four chambers and a default of two, index 3 is
// deleted and then index 2. A negative default is treated as 0 and empties the list.
void Tk40Product::ValidateKammerList(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(FSVDefaultKammerCount))
        return;
    const int32_t soll = std::max(FSVDefaultKammerCount->TypedValue(), 0);
    while (FSVKammerList->Count() > soll) {
        const int32_t before = FSVKammerList->Count();
        FSVKammerList->Delete(before - 1);
        // If the list did not shrink, the loop would never end, so the method stops here and
        // leaves the valid flag untouched. The same applies below when Add() returns nothing.
        if (FSVKammerList->Count() == before)
            return;
    }
    while (FSVKammerList->Count() < soll)
        if (!FSVKammerList->Add())
            return;
    AValid = true;
}

void Tk40Product::ValidateKammerCount(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid, {FSVKammerList}))
        return;
    SetTo<TNLSVInteger>(ASender, AValid, FSVKammerList->Count());
}

void Tk40Product::ValidateAbschnittList(TNLSuperValue*, bool& AValid) { AValid = true; }

void Tk40Product::ValidateAbschnittMode(TNLSuperValue* ASender, bool& AValid) { SetTo<TNLSVBoolean>(ASender, AValid, false); }

void Tk40Product::ValidateKonsoleGrp(TNLSuperValue*, bool& AValid) { AValid = true; }

// Copies a figure the section list has already computed. The list value and the source are both
// checked first. The content travels as a general value and not as a typed one, so this helper
// serves the integer bracket count as well as the lengths and areas; sender and source must hold
// the same kind of content.
void Tk40Product::CopyFromAbschnittList(TNLSuperValue* ASender, bool& AValid, TNLSuperValue* ASource)
{
    if (ASender->CheckAbort(AValid, {FSVAbschnittList, ASource}))
        return;
    ASender->SetValue(ASource->GetValue());
    AValid = true;
}

void Tk40Product::ValidateKonsoleIstAnzahl(TNLSuperValue* ASender, bool& AValid)
{
    // Without a section list nothing is written and the valid flag is not set. The three
    // validators that follow behave in the same way.
    if (Tk40AbschnittList* list = GetAbschnittList())
        CopyFromAbschnittList(ASender, AValid, list->SVKonsoleIstAnzahl());
}

void Tk40Product::ValidateKammerLaenge(TNLSuperValue* ASender, bool& AValid)
{
    if (Tk40AbschnittList* list = GetAbschnittList())
        CopyFromAbschnittList(ASender, AValid, list->SVGestreckteLaenge());
}

void Tk40Product::ValidateLichtesVolumen(TNLSuperValue* ASender, bool& AValid)
{
    if (Tk40AbschnittList* list = GetAbschnittList())
        CopyFromAbschnittList(ASender, AValid, list->SVLichtesVolumen());
}

void Tk40Product::ValidateAussenFlaeche(TNLSuperValue* ASender, bool& AValid)
{
    if (Tk40AbschnittList* list = GetAbschnittList())
        CopyFromAbschnittList(ASender, AValid, list->SVAussenFlaeche());
}

// Adds the insulation on both sides of a measure: a chamber length of 2000 with a thickness of 50
// gives 2000 + 2 * 50 = 2100. Length, width and height all use it. Source and thickness are
// checked together because the sum needs both.
void Tk40Product::AddIsolierung(TNLSuperValue* ASender, bool& AValid, TNLSVDouble* ASource)
{
    if (ASender->CheckAbort({ASource, FSVIsolierDicke}))
        return;
    SetTo<TNLSVDouble>(ASender, AValid, ASource->TypedValue() + 2 * FSVIsolierDicke->TypedValue());
}

void Tk40Product::ValidateGesamtLaenge(TNLSuperValue* ASender, bool& AValid) { AddIsolierung(ASender, AValid, FSVKammerLaenge); }

void Tk40Product::ValidateIsolierDicke(TNLSuperValue* ASender, bool& AValid)
{
    // A product without insulation gets the thickness 0 as a valid value. The overall measures
    // then equal the chamber measures and need no special case in AddIsolierung.
    TK40Isolierung* isolierung = GetIsolierung();
    if (!isolierung) {
        SetTo<TNLSVDouble>(ASender, AValid, 0.0);
        return;
    }
    if (ASender->CheckAbort(AValid, {isolierung->SVDicke()}))
        return;
    SetTo<TNLSVDouble>(ASender, AValid, isolierung->SVDicke()->TypedValue());
}

// The chamber list's counterpart to CopyFromAbschnittList, with the source named by a pointer to
// its getter. The getter can be called only after the list has been obtained, which is why the
// callers pass the method and not the value. V fixes the type of source and sender alike. If the
// list is invalid or absent, the method returns with the valid flag untouched.
template<class V>
void Tk40Product::CopyFromKammerList(TNLSuperValue* ASender, bool& AValid, V* (Tk40KammerList::*ASource)() const)
{
    Tk40KammerList* list = nullptr;
    if (!ValidGetKammerList(list) || !list)
        return;
    V* source = (list->*ASource)();
    if (ASender->CheckAbort(source))
        return;
    SetTo<V>(ASender, AValid, source->TypedValue());
}

void Tk40Product::ValidateKammerBreite(TNLSuperValue* ASender, bool& AValid)
{
    CopyFromKammerList(ASender, AValid, &Tk40KammerList::SVMaxBreite);
}

void Tk40Product::ValidateGesamtBreite(TNLSuperValue* ASender, bool& AValid) { AddIsolierung(ASender, AValid, FSVKammerBreite); }

void Tk40Product::ValidateKammerHoehe(TNLSuperValue* ASender, bool& AValid)
{
    CopyFromKammerList(ASender, AValid, &Tk40KammerList::SVHoehe);
}

void Tk40Product::ValidateGesamtHoehe(TNLSuperValue* ASender, bool& AValid) { AddIsolierung(ASender, AValid, FSVKammerHoehe); }

void Tk40Product::ValidateMaxWandst(TNLSuperValue* ASender, bool& AValid)
{
    CopyFromKammerList(ASender, AValid, &Tk40KammerList::SVMaxWandst);
}

void Tk40Product::ValidateDimWert(TNLSuperValue* ASender, bool& AValid) { SetTo<TNLSVInteger>(ASender, AValid, 0); }

void Tk40Product::ValidateIsVierkant(TNLSuperValue* ASender, bool& AValid) { SetTo<TNLSVBoolean>(ASender, AValid, false); }

void Tk40Product::ValidateIsRundrohr(TNLSuperValue* ASender, bool& AValid) { SetTo<TNLSVBoolean>(ASender, AValid, false); }

void Tk40Product::ValidateIsVerteiler(TNLSuperValue* ASender, bool& AValid) { SetTo<TNLSVBoolean>(ASender, AValid, false); }

void Tk40Product::ValidateIsDoppelkammer(TNLSuperValue* ASender, bool& AValid) { SetTo<TNLSVBoolean>(ASender, AValid, false); }

void Tk40Product::ValidateIsHYS(TNLSuperValue* ASender, bool& AValid) { SetTo<TNLSVBoolean>(ASender, AValid, false); }

void Tk40Product::ValidateIsMultikammer(TNLSuperValue* ASender, bool& AValid) { SetTo<TNLSVBoolean>(ASender, AValid, false); }

void Tk40Product::ValidateArmaturEnabled(TNLSuperValue* ASender, bool& AValid) { SetTo<TNLSVBoolean>(ASender, AValid, false); }

// This value serves as a trigger: validating it throws away the cached drawings, and no content is
// written.
void Tk40Product::ValidateDeleteGraphic(TNLSuperValue*, bool& AValid)
{
    InvalidateGraphic();
    AValid = true;
}

// Sets the version to 2 after loading, whatever number the stored data carried.
void Tk40Product::rttiPostLoad(TNLBinReader&) { FVer = 2; }

TNLRect2d Tk40Product::GetGraphicBorder(TNLSight, Tk40GraphicParts, TNLStyleSheet*) { return TNLRect2d{}; }

// Drops the 2D drawing, the sections' own graphics and the 3D document together. Pointers returned
// earlier by GetGraphic2D or GetGraphic3D dangle afterwards, so callers must fetch them again.
void Tk40Product::InvalidateGraphic()
{
    FTempSight = TNLSight::None;
    FTempGraphicParts = {};
    // The member is set to null before the object is deleted, so code reached from the destructor
    // finds no pointer to a half-destroyed drawing. It also makes repeated calls harmless, because
    // deleting null does nothing.
    delete std::exchange(FTempGraphic2D, nullptr);
    if (Tk40AbschnittList* liste = GetAbschnittList())
        liste->InvalidateGraphic();
    delete std::exchange(FTempOccDocument, nullptr);
}

void Tk40Product::ResetStyleSheet()
{
    // Registers each chamber's colour as a user brush under the chamber's index, so chamber 0 uses
    // brush 0. The old brushes are removed first; otherwise those of deleted chambers would
    // remain. Without a chamber list the product ends up with no user brushes.
    ClearUserBrushes();
    Tk40KammerList* kammern = GetKammerList();
    if (!kammern)
        return;
    for (int32_t i = 0; i < kammern->GetCount(); ++i)
        if (auto* kammer = dynamic_cast<Tk40Kammer*>(kammern->GetItem(i)))
            AddUserBrush(i, kammer->GetSVKammerColor()->TypedValue());
}

TNLDeepSortingGraphicGroup* Tk40Product::CreateGraphic2D(TNLSight ASight, Tk40GraphicParts AParts)
{
    using P = Tk40GraphicPart;
    // The brushes are refreshed before drawing so that they match the current chambers and
    // colours.
    ResetStyleSheet();
    Tk40GraphicData2D kontext;
    kontext.Clear();
    kontext.Sight = ASight;
    kontext.Parts = AParts;
    // Held by a unique_ptr until the end, so the unfinished drawing is freed if a section throws
    // while drawing. The caller receives ownership through release(); GetGraphic2D keeps the
    // result in its cache.
    auto ergebnis = std::make_unique<TNLDeepSortingGraphicGroup>();
    ergebnis->SetData(this);
    // Creates a group inside the result and returns a pointer for the context. The groups belong
    // to the result, so the context must not outlive it.
    const auto gruppe = [&](int32_t ABrush, int32_t APen, int32_t AFont, int32_t ADeep) {
        TNLGraphicGroup* g = ergebnis->AddGroup();
        g->SetBrushID(ABrush);
        g->SetPenID(APen);
        g->SetFontID(AFont);
        g->SetMeasureID(1);
        g->SetDeep(ADeep);
        return g;
    };
    // True as soon as one of the listed parts is wanted. It is used where several parts draw into
    // one common group.
    const auto enthaelt = [&](std::initializer_list<P> AAny) {
        for (P part : AAny)
            if (AParts.Contains(part))
                return true;
        return false;
    };
    if (AParts.Contains(P::Armatur))
        kontext.Armatur = gruppe(2, 1, 3, 0);
    if (AParts.Contains(P::Isolierung))
        kontext.Isolierung = gruppe(2, 1, 1, 0);
    if (AParts.Contains(P::Kammer))
        kontext.Kammer = gruppe(2, 1, 1, 0);
    if (enthaelt({P::Konsole, P::KonAufnahme}))
        kontext.Konsole = gruppe(2, 1, 3, 0);
    // The dimension parts listed here share one group, which exists as soon as one of them is
    // switched on. Its deep value of 999999 keeps it apart from the component groups at 0, and the
    // selection group takes the next higher value, 1000000.
    if (enthaelt({P::KammerLaenge, P::KammerBreiteHoehe, P::StuNr, P::StuDim, P::StuKette, P::StuSteigend,
                  P::StuHoehe, P::Spindelhoehe, P::ArmaturHoehe, P::KonKette, P::KonSteigend, P::KonHoehe,
                  P::IsoKette, P::IsoSteigend, P::IsoBreiteHoehe}))
        kontext.Measure = gruppe(2, 1, 3, 999999);
    if (AParts.Contains(P::Selection))
        kontext.Selection = gruppe(1, 3, 1, 1000000);
    if (AParts.Contains(P::Stutzen))
        kontext.Stutzen = gruppe(1, 1, 1, 0);
    MakeGraphic2D(kontext);
    kontext.DeleteEmpty();
    // The context's own groups that stayed empty go as well: the drawing holds only what
    // was drawn.
    for (int32_t i = ergebnis->Count() - 1; i >= 0; --i)
        if (auto* g = dynamic_cast<TNLGraphicGroup*>(ergebnis->GetGraphic(i)); g && g->Count() == 0)
            ergebnis->Delete(i, true);
    return ergebnis.release();
}

void Tk40Product::MakeGraphic2D(Tk40GraphicData2D& AContext)
{
    if (Tk40AbschnittList* liste = GetAbschnittList())
        liste->MakeGraphic2D(AContext);
}

TNLGraphicGroup* Tk40Product::GetGraphic2D(TNLSight ASight, Tk40GraphicParts AParts)
{
    // A different sight or set of parts discards everything cached, including the 3D document and
    // the sections' graphics. Callers that alternate between two sights therefore rebuild at each
    // change.
    if (ASight != FTempSight || AParts != FTempGraphicParts)
        InvalidateGraphic();
    if (!FTempGraphic2D) {
        // Sight and parts are recorded only after the drawing has been built. If building throws,
        // the cache stays empty and the next call tries again.
        FTempGraphic2D = CreateGraphic2D(ASight, AParts);
        FTempSight = ASight;
        FTempGraphicParts = AParts;
    }
    return FTempGraphic2D;
}

// Returns the cached document and keeps ownership of it; the caller must not delete it. The
// document does not depend on sight or parts and stays until InvalidateGraphic.
TOCC_Document* Tk40Product::GetGraphic3D()
{
    if (!FTempOccDocument)
        FTempOccDocument = CreateGraphic3D();
    return FTempOccDocument;
}

TOCC_Document* Tk40Product::CreateGraphic3D()
{
    // An Exception during building is reported to the application with a prefix and does not reach
    // the caller, who gets an empty, unnamed document in its place. GetGraphic3D caches that one
    // too, so the error is not reported again until the graphics are invalidated. Exceptions of
    // other types pass through.
    auto dokument = std::make_unique<TOCC_Document>();
    try {
        dokument->SetName(GetName());
        dokument->Root()->SetName(GetName());
        // The context works on the raw document pointer. Being local to the try block, it is
        // destroyed before the catch block replaces the document.
        Tk40GraphicData3D kontext(dokument.get());
        MakeGraphic3D(kontext);
    } catch (Exception& e) {
        e.SetMessage(u"Fehler beim Erzeugen der 3D Datenstruktur."_s + e.Message());
        HandleApplicationException(e);
        dokument = std::make_unique<TOCC_Document>();
    }
    return dokument.release();
}

void Tk40Product::MakeGraphic3D(Tk40GraphicData3D& AContext)
{
    Tk40AbschnittList* liste = GetAbschnittList();
    if (!liste)
        return;
    for (int32_t i = 0; i < liste->GetAbschnittCount(); ++i) {
        // Each section is modelled in its own assembly, which is placed only afterwards by a
        // transform. The position must be set between BeginAssembly and EndAssembly because
        // CurAssembly() refers to the assembly that is open.
        Tk40Abschnitt* abschnitt = liste->GetAbschnitt(i);
        AContext.SetCurAbschn(i);
        AContext.BeginAssembly(abschnitt->GetName());
        try {
            abschnitt->MakeGraphic3D(AContext);
            // Only the X and Y of the section's start position are transferred, and the rotation
            // is reduced to one angle in degrees computed from the X and Y of the rotation vector.
            const Tk40Position3D lage = abschnitt->GetSVAbsPositionA()->TypedValue();
            TNLAngle winkel;
            winkel.SetAngle(lage.Rotation.X, lage.Rotation.Y);
            TOCC_Transform* t = AContext.CurAssembly()->Transform();
            t->SetPosX(lage.Basis.X);
            t->SetPosY(lage.Basis.Y);
            t->SetRotC(winkel.GetDeg());
        } catch (...) {
            // The assembly is closed on the error path as well, so that every BeginAssembly has
            // its EndAssembly, and the exception then goes on to CreateGraphic3D.
            AContext.EndAssembly(false);
            throw;
        }
        AContext.EndAssembly(false);
    }
}

namespace {

/// The front drawing's first element when the drawing holds exactly two; none otherwise.
TNLGraphicGroup* ProductExportElement(TNLGraphicGroup* AGraphic)
{
    // One element or three give no export: both save methods then return false before the file is
    // touched. The first element must also be a group, or the cast yields null.
    if (!AGraphic || AGraphic->Count() != 2)
        return nullptr;
    return dynamic_cast<TNLGraphicGroup*>(AGraphic->GetGraphic(0));
}

} // namespace

bool Tk40Product::SaveToDXFFile(const QString& AFileName, Tk40GraphicParts AParts, const TFileRetries& ARetries)
{
    // The element belongs to the cached drawing and is not freed here. Asking for the front sight
    // with these parts replaces the cache if it held another drawing, so pointers to an earlier
    // one become invalid through an export.
    TNLGraphicGroup* element = ProductExportElement(GetGraphic2D(TNLSight::Front, AParts));
    if (!element)
        return false;
    // Written as a whole: an older, longer file keeps no tail of its own behind the drawing.
    ReplaceFileContent(
        AFileName,
        [&](QIODevice& AStream) {
            element->SaveAsDXF(&AStream, u"KORplan"_s, MetafileStyleSheet(), TNLRect2d{});
        },
        ARetries);
    return true;
}

bool Tk40Product::SaveToEMFFile(const QString& AFileName, Tk40GraphicParts AParts, const TFileRetries& ARetries)
{
    TNLGraphicGroup* element = ProductExportElement(GetGraphic2D(TNLSight::Front, AParts));
    if (!element)
        return false;
    // The scale is 10 for drawings up to a width of 3000 and 1 above it. The resolution follows
    // from the height: 254 high and 1000 wide gives 254 / 25.4 * 10 * 10 = 1000, while 508 high
    // and 4000 wide gives 508 / 25.4 * 10 * 1 = 200.
    const TNLRect2d r = element->OuterRect();
    const double massstab = r.GetWidth() > 3000 ? 1 : 10;
    const auto ppi = int32_t(std::nearbyint(r.GetHeight() / 25.4 * 10 * massstab));
    ReplaceFileContent(
        AFileName,
        [&](QIODevice& AStream) { element->SaveAsEMF(&AStream, MetafileStyleSheet(), massstab, ppi, TNLRect2d{}); },
        ARetries);
    return true;
}

namespace {

/// Whether the node's class is the named one or derives from it. The chamber ends and the
/// section chamber connections are asked by name, so selection needs none of their headers.
bool ProductIsClass(const TNLCustomNode* ANode, QStringView AName)
{
    // Climbs from the node's own class through its base classes. The comparison is by text, so
    // renaming a class makes this return false without any compile error, and SelectionPriority
    // would then rank such nodes differently.
    for (const TypeInfo* t = &ANode->ClassType(); t; t = t->Parent())
        if (t->Name() == AName)
            return true;
    return false;
}

} // namespace

// Ranks what wins when several nodes are picked together. Nozzles come first, from 9 for primary
// down to 6 for automatic ones, then bracket sections with 5, and insulation sections last with 1.
// Null and all other nodes get 0.
int32_t Tk40Product::SelectionPriority(const TNLCustomNode* ANode)
{
    if (!ANode)
        return 0;
    if (auto* stutzen = dynamic_cast<const Tk40Stutzen*>(ANode)) {
        switch (stutzen->ListMode()) {
        case Tk40StutzenListMode::Primary:
            return 9;
        case Tk40StutzenListMode::Secondary:
            return 8;
        case Tk40StutzenListMode::Extra:
            return 7;
        case Tk40StutzenListMode::Auto:
            return 6;
        }
        return 0;
    }
    if (dynamic_cast<const Tk40IsoAbschn*>(ANode))
        return 1;
    if (ProductIsClass(ANode, u"Tk40AbschnKammerVerbindung"))
        return 2;
    if (dynamic_cast<const Tk40AbschnKammer*>(ANode))
        return 3;
    if (ProductIsClass(ANode, u"Tk40AbschnKammerEnde"))
        return 4;
    if (dynamic_cast<const Tk40KonsoleAbschn*>(ANode))
        return 5;
    return 0;
}

void Tk40Product::SetSelection(std::vector<TNLCustomNode*>& AList)
{
    // The previous selection is cleared first, so an empty list simply deselects everything. Of
    // the given nodes only those with the highest priority are selected: from a primary nozzle
    // (9), a section chamber (3) and an insulation section (1), only the nozzle remains. Several
    // nodes of equal rank are selected together.
    ClearSelected(true);
    int32_t hoechste = 0;
    for (TNLCustomNode* n : AList)
        hoechste = std::max(hoechste, SelectionPriority(n));
    // If none of the nodes has a rank, the highest priority stays 0 and all of them are selected.
    // The null test is needed because a null entry also has priority 0.
    for (TNLCustomNode* n : AList)
        if (n && SelectionPriority(n) == hoechste)
            n->SetState(TNLObjectState::osSelected, true);
    // The caller's list is reduced to the nodes that really report themselves as selected, in
    // their original order, so it can be used as the result.
    std::erase_if(AList, [](TNLCustomNode* n) { return !n || !n->GetSelected(); });
}

void Tk40Product::SetAuTxtStutzenArten(Ik40AuTxtParameter* AParameter) const
{
    // Switches text sections 103 to 110, one for each connection type, on if at least one such
    // nozzle exists and off otherwise. Without a parameter object or the sums no section is
    // changed at all.
    Tk40AbschnittList* abschnitte = GetAbschnittList();
    Ik40StutzenSummen* summen = abschnitte ? abschnitte->GetStutzenSummenIntf() : nullptr;
    if (!AParameter || !summen)
        return;
    const std::pair<int32_t, TStutzenTyp> arten[] = {
        {103, TStutzenTyp::stFlansch}, {104, TStutzenTyp::stGewinde},    {105, TStutzenTyp::stLosflansch},
        {106, TStutzenTyp::stRohr},    {107, TStutzenTyp::stNutrohr},    {108, TStutzenTyp::stPressfitting},
        {109, TStutzenTyp::stMuffe},   {110, TStutzenTyp::stOvalflansch}};
    for (const auto& [sec, art] : arten)
        AParameter->SetSectionValue(sec, summen->GetStutzenDataCount(art) > 0);
}

void Tk40Product::SetAuTxtParameter(Ik40AuTxtParameter* AParameter, bool)
{
    // Sections 101 and 102 are set on every call, one of them to false, so no setting from an
    // earlier product stays behind.
    const TWerkstoffTyp werkstoff = FSVWerkstoffTyp->TypedValue();
    AParameter->SetSectionValue(101, werkstoff == TWerkstoffTyp::wsStahl);
    AParameter->SetSectionValue(102, werkstoff == TWerkstoffTyp::wsEdelstahl);
    // On when overall and chamber length differ by more than 0.01, that is, when insulation adds
    // to the length: 2100 against 2000 switches it on, a thickness of 0 leaves it off. The
    // tolerance absorbs rounding.
    AParameter->SetSectionValue(111, std::fabs(FSVGesamtLaenge->TypedValue() - FSVKammerLaenge->TypedValue()) > 0.01);
    if (TCustomVerteilerDef* def = FSVCustomVerteilerDef->TypedObject()) {
        const QString name = def->GetName();
        // Takes the size from the start of the definition's name. "120/120 xyz" gives "120/120",
        // and a name without a blank is used whole. "DN 100" would be cut to "DN", so for this
        // prefix everything after the blank is put back.
        const qsizetype blank = name.indexOf(u' ');
        QString groesse = blank < 0 ? name : name.left(blank);
        if (blank >= 0 && groesse == u"DN")
            groesse = u"DN "_s + name.mid(blank + 1);
        AParameter->SetParamValue(104, groesse);
        AParameter->SetParamValue(105, groesse);
    }
    // A distributor definition has separate maximum flows for heating and sanitary use; a THYSDef
    // has one, which fills both. Without a definition, or with one of another class, both texts
    // stay empty. They are still written below, unlike parameters 104 and 105, which are left
    // unset when there is no definition.
    QString heizung;
    QString sanitaer;
    if (TCustomVerteilerDef* def = FSVCustomVerteilerDef->TypedObject()) {
        if (auto* v = dynamic_cast<TVerteilerDef*>(def)) {
            heizung = Format(u"%.0f cbm/h", {v->MaxDurchsatzHeizung()});
            sanitaer = Format(u"%.0f cbm/h", {v->MaxDurchsatzSanitaer()});
        } else if (auto* h = dynamic_cast<THYSDef*>(def)) {
            heizung = Format(u"%.0f cbm/h", {h->MaxDurchsatz()});
            sanitaer = heizung;
        }
    }
    AParameter->SetParamValue(162, heizung);
    AParameter->SetParamValue(163, sanitaer);
    AParameter->SetParamValue(106, Format(u"%.0f mm", {FSVGesamtLaenge->TypedValue()}));
    AParameter->SetParamValue(107, Format(u"%.0f mm", {FSVKammerLaenge->TypedValue()}));
    AParameter->SetParamValue(111, Format(u"%.0f cbm/h", {FSVSollDurchsatz->TypedValue()}));
    AParameter->SetParamValue(112, Format(u"%.0f cbm/h", {FSVIstDurchsatz->TypedValue()}));
    AParameter->SetParamValue(121, Format(u"%.0f bar", {FSVBetriebsdruck->TypedValue()}));
    AParameter->SetParamValue(130, Format(u"%.0f °C", {FSVBetriebstemp->TypedValue()}));
    // The material as the tender text reads it ("Stahl"), not the value's stored name.
    AParameter->SetParamValue(161, WerkstoffTypText(werkstoff));
}

// -- operations

bool Tk40Product::ValidGetKammerDefIndex(int32_t AKammerIndex, int32_t& AKammerDefIndex)
{
    // The output is written only on success; on false the caller's variable keeps its old content.
    // The chamber index must exist in the list.
    Tk40KammerList* list = nullptr;
    if (!ValidGetKammerList(list))
        return false;
    Tk40Kammer* kammer = list->GetListItem(AKammerIndex);
    if (kammer->SVKammerDefIndex()->IsInvalid())
        return false;
    AKammerDefIndex = kammer->SVKammerDefIndex()->TypedValue();
    return true;
}

// This and the three methods after it ignore side and index and give 0 as a valid answer, so true
// does not mean that a dimension was found.
bool Tk40Product::ValidGetMaxDimWertHigh(TNLSide, int32_t, int32_t& ADimWert)
{
    ADimWert = 0;
    return true;
}

bool Tk40Product::ValidGetMaxDimWertMidd(TNLSide, int32_t, int32_t& ADimWert)
{
    ADimWert = 0;
    return true;
}

bool Tk40Product::ValidGetMaxDimWertLow(TNLSide, int32_t, int32_t& ADimWert)
{
    ADimWert = 0;
    return true;
}

bool Tk40Product::ValidGetMinDimWert(TNLSide, int32_t, int32_t& ADimWert)
{
    ADimWert = 0;
    return true;
}

bool Tk40Product::ValidGetAussenReduzieren(TNLSide, bool& AReduzieren)
{
    AReduzieren = false;
    return true;
}

bool Tk40Product::GetDefaultKammerTyp(int32_t, TKammerTyp& AKammerTyp)
{
    AKammerTyp = TKammerTyp::ktNone;
    return true;
}

bool Tk40Product::IterateStutzen(const Tk40StutzenMethod& AMethod)
{
    Tk40AbschnittList* list = GetAbschnittList();
    // With no sections there is nothing to visit and the walk counts as completed; false can only
    // come from the list's own walk.
    return !list || list->IterateStutzen(AMethod);
}

int32_t Tk40Product::GetAnzahl()
{
    // Without product data the quantity reads as 0, and SetAnzahl silently drops the value it is
    // given.
    Tk40ProductData* data = GetProductData();
    return data ? data->Anzahl() : 0;
}

void Tk40Product::SetAnzahl(int32_t AAnzahl)
{
    if (Tk40ProductData* data = GetProductData())
        data->SetAnzahl(AAnzahl);
}

Tk40ProductData* Tk40Product::GetProductData() const
{
    return FSVProductData ? FSVProductData->TypedObject() : nullptr;
}

Tk40AbschnittList* Tk40Product::GetAbschnittList() const
{
    return FSVAbschnittList ? dynamic_cast<Tk40AbschnittList*>(FSVAbschnittList->List()) : nullptr;
}

Tk40KammerList* Tk40Product::GetKammerList() const
{
    return FSVKammerList ? dynamic_cast<Tk40KammerList*>(FSVKammerList->List()) : nullptr;
}

Ik40AbschnittList* Tk40Product::GetAbschnittListIntf() const { return GetAbschnittList(); }

Tk40Abschnitt* Tk40Product::GetFirstAbschnitt() const
{
    Tk40AbschnittList* list = GetAbschnittList();
    return list ? list->GetFirstAbschnitt() : nullptr;
}

Tk40Abschnitt* Tk40Product::GetLastAbschnitt() const
{
    Tk40AbschnittList* list = GetAbschnittList();
    return list ? list->GetLastAbschnitt() : nullptr;
}

// The result tells whether the list value is valid, not whether a list was found: true with a null
// pointer is possible when the held list is not a Tk40KammerList. The output is cleared first, so
// it is null whenever the result is false. The other ValidGet methods for chambers and sections
// follow this pattern.
bool Tk40Product::ValidGetKammerList(Tk40KammerList*& AKammerList) const
{
    AKammerList = nullptr;
    if (FSVKammerList->IsInvalid())
        return false;
    AKammerList = GetKammerList();
    return true;
}

bool Tk40Product::ValidGetAbschnittList(Tk40AbschnittList*& AAbschnittList) const
{
    AAbschnittList = nullptr;
    if (FSVAbschnittList->IsInvalid())
        return false;
    AAbschnittList = GetAbschnittList();
    return true;
}

bool Tk40Product::ValidGetKammer(int32_t AIndex, Tk40Kammer*& AKammer) const
{
    AKammer = nullptr;
    Tk40KammerList* list = nullptr;
    if (!ValidGetKammerList(list))
        return false;
    // A nozzle keeps its chamber index where the product has no chambers to choose from: an
    // index outside the list is no chamber, not a fault.
    if (list && list->IsValidIndex(AIndex))
        AKammer = list->GetListItem(AIndex);
    return true;
}

bool Tk40Product::ValidGetFirstKammer(Tk40Kammer*& AKammer) const
{
    AKammer = nullptr;
    Tk40KammerList* list = nullptr;
    if (!ValidGetKammerList(list))
        return false;
    // An empty list is an ordinary answer, true with null. In ValidGetLastKammer the same test
    // also prevents asking for index -1.
    if (list && list->GetCount() > 0)
        AKammer = list->GetListItem(0);
    return true;
}

bool Tk40Product::ValidGetLastKammer(Tk40Kammer*& AKammer) const
{
    AKammer = nullptr;
    Tk40KammerList* list = nullptr;
    if (!ValidGetKammerList(list))
        return false;
    if (list && list->GetCount() > 0)
        AKammer = list->GetListItem(list->GetCount() - 1);
    return true;
}

bool Tk40Product::ValidGetAbschnitt(int32_t AIndex, Tk40Abschnitt*& AAbschnitt) const
{
    AAbschnitt = nullptr;
    Tk40AbschnittList* list = nullptr;
    if (!ValidGetAbschnittList(list))
        return false;
    // The index goes to the section list as it is; unlike ValidGetKammer, no range test is made
    // here.
    AAbschnitt = list ? list->GetAbschnitt(AIndex) : nullptr;
    return true;
}

bool Tk40Product::ValidGetFirstAbschnitt(Tk40Abschnitt*& AAbschnitt) const
{
    AAbschnitt = nullptr;
    Tk40AbschnittList* list = nullptr;
    if (!ValidGetAbschnittList(list))
        return false;
    AAbschnitt = list ? list->GetFirstAbschnitt() : nullptr;
    return true;
}

bool Tk40Product::ValidGetLastAbschnitt(Tk40Abschnitt*& AAbschnitt) const
{
    AAbschnitt = nullptr;
    Tk40AbschnittList* list = nullptr;
    if (!ValidGetAbschnittList(list))
        return false;
    AAbschnitt = list ? list->GetLastAbschnitt() : nullptr;
    return true;
}

bool Tk40Product::ValidGetKammerListIntf(Ik40KammerList*& AKammerList)
{
    AKammerList = nullptr;
    Tk40KammerList* list = nullptr;
    if (!ValidGetKammerList(list))
        return false;
    // For chambers, the interface versions keep the meaning of the typed ones: true with a null
    // result still means valid but not present, so callers must test the pointer as well.
    AKammerList = list;
    return true;
}

bool Tk40Product::ValidGetKammerIntf(int32_t AIndex, Ik40Kammer*& AKammer)
{
    AKammer = nullptr;
    Tk40Kammer* kammer = nullptr;
    if (!ValidGetKammer(AIndex, kammer))
        return false;
    AKammer = kammer;
    return true;
}

bool Tk40Product::ValidGetFirstKammerIntf(Ik40Kammer*& AKammer)
{
    AKammer = nullptr;
    Tk40Kammer* kammer = nullptr;
    if (!ValidGetFirstKammer(kammer))
        return false;
    AKammer = kammer;
    return true;
}

bool Tk40Product::ValidGetLastKammerIntf(Ik40Kammer*& AKammer)
{
    AKammer = nullptr;
    Tk40Kammer* kammer = nullptr;
    if (!ValidGetLastKammer(kammer))
        return false;
    AKammer = kammer;
    return true;
}

bool Tk40Product::ValidGetAbschnittListIntf(Ik40AbschnittList*& AAbschnittList)
{
    AAbschnittList = nullptr;
    Tk40AbschnittList* list = nullptr;
    // For sections, the interface versions are stricter than the typed ones: a missing list or
    // section gives false. After true the pointer is therefore set and needs no further test.
    // Callers moving between the chamber and section methods must keep this difference in mind.
    if (!ValidGetAbschnittList(list) || !list)
        return false;
    AAbschnittList = list;
    return true;
}

bool Tk40Product::ValidGetAbschnittIntf(int32_t AIndex, Ik40Abschnitt*& AAbschnitt)
{
    AAbschnitt = nullptr;
    Tk40Abschnitt* abschnitt = nullptr;
    if (!ValidGetAbschnitt(AIndex, abschnitt) || !abschnitt)
        return false;
    AAbschnitt = abschnitt;
    return true;
}

bool Tk40Product::ValidGetFirstAbschnittIntf(Ik40Abschnitt*& AAbschnitt)
{
    AAbschnitt = nullptr;
    Tk40Abschnitt* abschnitt = nullptr;
    if (!ValidGetFirstAbschnitt(abschnitt) || !abschnitt)
        return false;
    AAbschnitt = abschnitt;
    return true;
}

bool Tk40Product::ValidGetLastAbschnittIntf(Ik40Abschnitt*& AAbschnitt)
{
    AAbschnitt = nullptr;
    Tk40Abschnitt* abschnitt = nullptr;
    if (!ValidGetLastAbschnitt(abschnitt) || !abschnitt)
        return false;
    AAbschnitt = abschnitt;
    return true;
}

int32_t Tk40Product::GetDefaultAnzahlBezSchilder()
{
    Tk40AbschnittList* list = GetAbschnittList();
    if (!list)
        return 0;
    // Nozzles in Auto mode are left out of the count. Two sections with 4 and 3 nozzles in the
    // listed modes give 4 + 3 = 7 labels.
    const Tk40StutzenListModes modes{Tk40StutzenListMode::Primary, Tk40StutzenListMode::Secondary,
                                     Tk40StutzenListMode::Extra};
    int32_t anzahl = 0;
    for (int32_t i = 0; i < list->GetAbschnittCount(); ++i)
        if (Tk40Abschnitt* abschnitt = list->GetAbschnitt(i))
            anzahl += abschnitt->GetStutzenCount(modes);
    return anzahl;
}

QString Tk40Product::BetriebsdruckText() const { return Format(u"%.1fbar", {FSVBetriebsdruck->TypedValue()}); }

QString Tk40Product::PruefdruckText() const { return Format(u"%.1fbar", {FSVPruefdruck->TypedValue()}); }

QString Tk40Product::BetriebstempText() const { return Format(u"%.1f°C", {FSVBetriebstemp->TypedValue()}); }

QString Tk40Product::LichtesVolumenText() const
{
    // The volume is held in cubic millimetres, and a litre is 1,000,000 of them: 37,000,000 prints
    // as "37l".
    return Format(u"%.0fl", {FSVLichtesVolumen->TypedValue() / 1000000.0});
}

QString Tk40Product::AussenFlaecheText() const
{
    // The area is held in square millimetres and divided by 1,000,000 for square metres, so
    // 2,345,000 becomes 2.345.
    return Format(kProductAussenFlaecheFormat, {FSVAussenFlaeche->TypedValue() / 1000000.0});
}

QString Tk40Product::MaxDurchsatzText() const { return ProductDurchsatzText(FSVMaxDurchsatz->TypedValue()); }

QString Tk40Product::SollDurchsatzText() const { return ProductDurchsatzText(FSVSollDurchsatz->TypedValue()); }

QString Tk40Product::IstDurchsatzText() const { return ProductDurchsatzText(FSVIstDurchsatz->TypedValue()); }

// -- registration

NL_REGISTER_CLASS(Tk40ProductData, "K40.Product")
{
    using C = Tk40ProductData;
    // The fields, which carry IO, give access to the stored name and the automatic flag
    // separately. The property Bezeichnung below goes through the setter, which also ends the
    // automatic mode; restoring a stored name that way would lose the flag.
    c.Field(u"FBezeichnung", &C::FBezeichnung).IO();
    c.Field(u"FBemerkungen", &C::FBemerkungen).IO();
    c.Field(u"FBezAuto", &C::FBezAuto).IO();
    c.Field(u"FAnzahl", &C::FAnzahl).IO();
    c.Field(u"FArtikelNr", &C::FArtikelNr).IO();
    c.Property(u"Bezeichnung", &C::Bezeichnung, &C::SetBezeichnung);
    c.Property(u"Bemerkungen", &C::Bemerkungen, &C::SetBemerkungen);
    c.Property(u"BezAuto", &C::BezAuto, &C::SetBezAuto);
    c.Property(u"Anzahl", &C::Anzahl, &C::SetAnzahl);
    c.Property(u"ArtikelNr", &C::ArtikelNr, &C::SetArtikelNr);
}

namespace {
// Attaches a caption and returns the registration so that further attributes can follow. It
// accepts a temporary as well, and the returned reference must then not be kept beyond the
// statement, which is why the calls below are chained in one expression.
template<class B> B& ProductCaption(B&& p, QStringView caption)
{
    return p.template Attr<CaptionAttribute>(caption, u"");
}
} // namespace

NL_REGISTER_CLASS(Tk40Product, "K40.Product")
{
    using C = Tk40Product;
    // A value registered here as a field with IO usually appears again below as a property without
    // it. A new value that has to be kept with the product needs its entry in this block; the
    // property alone does not carry IO.
    c.Field(u"FVer", &C::FVer).IO();
    c.Field(u"FSVProductData", &C::FSVProductData).IO();
    c.Field(u"FSVWerkstoffTypEnum", &C::FSVWerkstoffTypEnum).IO();
    c.Field(u"FSVDefaultWerkstoffTyp", &C::FSVDefaultWerkstoffTyp).IO();
    c.Field(u"FSVWerkstoffTyp", &C::FSVWerkstoffTyp).IO();
    c.Field(u"FSVRohrTypEnum", &C::FSVRohrTypEnum).IO();
    c.Field(u"FSVRohrTyp", &C::FSVRohrTyp).IO();
    c.Field(u"FSVMaxPruefdruck", &C::FSVMaxPruefdruck).IO();
    c.Field(u"FSVBetriebsdruck", &C::FSVBetriebsdruck).IO();
    c.Field(u"FSVPruefdruck", &C::FSVPruefdruck).IO();
    c.Field(u"FSVBetriebstemp", &C::FSVBetriebstemp).IO();
    c.Field(u"FSVLichtesVolumen", &C::FSVLichtesVolumen).IO();
    c.Field(u"FSVAussenFlaeche", &C::FSVAussenFlaeche).IO();
    c.Field(u"FSVMaxDurchsatz", &C::FSVMaxDurchsatz).IO();
    c.Field(u"FSVSollDurchsatz", &C::FSVSollDurchsatz).IO();
    c.Field(u"FSVIstDurchsatz", &C::FSVIstDurchsatz).IO();
    c.Field(u"FSVCustomVerteilerDef", &C::FSVCustomVerteilerDef).IO();
    c.Field(u"FSVDefaultKammerCount", &C::FSVDefaultKammerCount).IO();
    c.Field(u"FSVKammerList", &C::FSVKammerList).IO();
    c.Field(u"FSVKammerCount", &C::FSVKammerCount).IO();
    c.Field(u"FSVAbschnittList", &C::FSVAbschnittList).IO();
    c.Field(u"FSVAbschnittMode", &C::FSVAbschnittMode).IO();
    c.Field(u"FSVKonsoleGrp", &C::FSVKonsoleGrp).IO();
    c.Field(u"FSVKonsoleIstAnzahl", &C::FSVKonsoleIstAnzahl).IO();
    c.Field(u"FSVKammerLaenge", &C::FSVKammerLaenge).IO();
    c.Field(u"FSVGesamtLaenge", &C::FSVGesamtLaenge).IO();
    c.Field(u"FSVIsolierDicke", &C::FSVIsolierDicke).IO();
    c.Field(u"FSVKammerBreite", &C::FSVKammerBreite).IO();
    c.Field(u"FSVGesamtBreite", &C::FSVGesamtBreite).IO();
    c.Field(u"FSVKammerHoehe", &C::FSVKammerHoehe).IO();
    c.Field(u"FSVGesamtHoehe", &C::FSVGesamtHoehe).IO();
    c.Field(u"FSVMaxWandst", &C::FSVMaxWandst).IO();
    c.Field(u"FSVDimWert", &C::FSVDimWert).IO();
    c.Field(u"FSVIsVierkant", &C::FSVIsVierkant).IO();
    c.Field(u"FSVIsRundrohr", &C::FSVIsRundrohr).IO();
    c.Field(u"FSVIsVerteiler", &C::FSVIsVerteiler).IO();
    c.Field(u"FSVIsDoppelkammer", &C::FSVIsDoppelkammer).IO();
    c.Field(u"FSVIsHYS", &C::FSVIsHYS).IO();
    c.Field(u"FSVIsMultikammer", &C::FSVIsMultikammer).IO();
    c.Field(u"FSVArmaturEnabled", &C::FSVArmaturEnabled).IO();
    c.Field(u"FPreviewParts", &C::FPreviewParts).IO();
    c.Field(u"FDocumentParts", &C::FDocumentParts).IO();
    ProductCaption(c.Property(u"SVWerkstoffTypEnum", &C::GetSVWerkstoffTypEnum), u"Werkstoff");
    ProductCaption(c.Property(u"SVWerkstoffTyp", &C::GetSVWerkstoffTyp), u"Werkstofftyp");
    ProductCaption(c.Property(u"SVRohrTypEnum", &C::GetSVRohrTypEnum), u"Rohrausführung");
    ProductCaption(c.Property(u"SVRohrTyp", &C::GetSVRohrTyp), u"Rohrausführung");
    ProductCaption(c.Property(u"SVMaxPruefdruck", &C::GetSVMaxPruefdruck), u"max. Prüfdruck");
    ProductCaption(c.Property(u"SVBetriebsdruck", &C::GetSVBetriebsdruck), u"Betriebsdruck").Attr<EditAttribute>(110);
    ProductCaption(c.Property(u"SVPruefdruck", &C::GetSVPruefdruck), u"Prüfdruck")
        .Attr<EditAttribute>(120)
        .Attr<ReadOnlyAttribute>();
    ProductCaption(c.Property(u"SVBetriebstemp", &C::GetSVBetriebstemp), u"Betriebstemperatur").Attr<EditAttribute>(130);
    ProductCaption(c.Property(u"SVLichtesVolumen", &C::FSVLichtesVolumen), u"Lichtes Volumen")
        .Attr<EditAttribute>(140)
        .Attr<ReadOnlyAttribute>();
    ProductCaption(c.Property(u"SVSollDurchsatz", &C::GetSVSollDurchsatz), u"Durchsatz").Attr<EditAttribute>(140);
    ProductCaption(c.Property(u"SVAussenFlaeche", &C::FSVAussenFlaeche), u"Oberfläche")
        .Attr<EditAttribute>(150)
        .Attr<ReadOnlyAttribute>();
    ProductCaption(c.Property(u"SVMaxDurchsatz", &C::GetSVMaxDurchsatz), u"max. Durchsatz");
    ProductCaption(c.Property(u"SVIstDurchsatz", &C::GetSVIstDurchsatz), u"Durchsatz ist");
    ProductCaption(c.Property(u"AbschnittList", &C::GetAbschnittList), u"Abschnittliste");
    ProductCaption(c.Property(u"KammerList", &C::GetKammerList), u"Kammerliste");
    ProductCaption(c.Property(u"KonsoleGrp", &C::GetKonsoleGrp), u"Konsolengruppe");
    ProductCaption(c.Property(u"Isolierung", &C::GetIsolierung), u"Isolierung").Attr<EditAttribute>(210);
    c.Property(u"BetriebsdruckText", &C::BetriebsdruckText);
    c.Property(u"PruefdruckText", &C::PruefdruckText);
    c.Property(u"BetriebstempText", &C::BetriebstempText);
    c.Property(u"LichtesVolumenText", &C::LichtesVolumenText);
    c.Property(u"AussenFlaecheText", &C::AussenFlaecheText);
    c.Property(u"MaxDurchsatzText", &C::MaxDurchsatzText);
    c.Property(u"SollDurchsatzText", &C::SollDurchsatzText);
    c.Property(u"IstDurchsatzText", &C::IstDurchsatzText);
    c.Property(u"ProductTyp", &C::ProductTyp).Attr<ReadOnlyAttribute>();
    c.Property(u"ApplTyp", &C::ApplTyp).Attr<ReadOnlyAttribute>();
    c.Property(u"ProductData", &C::GetProductData).Attr<ReadOnlyAttribute>();
    c.Property(u"Anzahl", &C::Anzahl, &C::SetAnzahl);
    c.Property(u"Caption1", &C::Caption1).Attr<ReadOnlyAttribute>();
    c.Property(u"Caption2", &C::Caption2).Attr<ReadOnlyAttribute>();
    c.Property(u"ShortName", &C::ShortName).Attr<ReadOnlyAttribute>();
    c.Property(u"ImageIndex", &C::ImageIndex).Attr<ReadOnlyAttribute>();
    c.Property(u"Dimension", &C::Dimension).Attr<ReadOnlyAttribute>();
    c.Property(u"FirstAbschnitt", &C::GetFirstAbschnitt).Attr<ReadOnlyAttribute>();
    c.Property(u"LastAbschnitt", &C::GetLastAbschnitt).Attr<ReadOnlyAttribute>();
    c.Property(u"TDBRoot", &C::GetTDBRoot).Attr<ReadOnlyAttribute>();
    c.Property(u"PreviewParts", &C::PreviewParts).Attr<ReadOnlyAttribute>();
    c.Property(u"PreviewPartsEnabled", &C::PreviewPartsEnabled).Attr<ReadOnlyAttribute>();
    c.Property(u"DocumentParts", &C::DocumentParts).Attr<ReadOnlyAttribute>();
    c.Property(u"DocumentPartsEnabled", &C::DocumentPartsEnabled).Attr<ReadOnlyAttribute>();
    c.Property(u"SVProductData", &C::SVProductData);
    c.Property(u"SVDefaultWerkstoffTyp", &C::GetSVDefaultWerkstoffTyp);
    c.Property(u"SVCustomVerteilerDef", &C::GetSVCustomVerteilerDef);
    c.Property(u"SVDefaultKammerCount", &C::GetSVDefaultKammerCount);
    c.Property(u"SVKammerList", &C::GetSVKammerList);
    c.Property(u"SVKammerCount", &C::GetSVKammerCount);
    c.Property(u"SVAbschnittList", &C::GetSVAbschnittList);
    c.Property(u"SVAbschnittMode", &C::GetSVAbschnittMode);
    c.Property(u"SVKonsoleGrp", &C::SVKonsoleGrp);
    c.Property(u"SVKonsoleIstAnzahl", &C::GetSVKonsoleIstAnzahl);
    c.Property(u"SVKammerLaenge", &C::GetSVKammerLaenge);
    c.Property(u"SVGesamtLaenge", &C::GetSVGesamtLaenge);
    c.Property(u"SVIsolierDicke", &C::GetSVIsolierDicke);
    c.Property(u"SVKammerBreite", &C::GetSVKammerBreite);
    c.Property(u"SVGesamtBreite", &C::GetSVGesamtBreite);
    c.Property(u"SVKammerHoehe", &C::GetSVKammerHoehe);
    c.Property(u"SVGesamtHoehe", &C::GetSVGesamtHoehe);
    c.Property(u"SVMaxWandst", &C::GetSVMaxWandst);
    c.Property(u"SVDimWert", &C::GetSVDimWert);
    c.Property(u"SVIsVierkant", &C::GetSVIsVierkant);
    c.Property(u"SVIsRundrohr", &C::GetSVIsRundrohr);
    c.Property(u"SVIsVerteiler", &C::GetSVIsVerteiler);
    c.Property(u"SVIsDoppelkammer", &C::GetSVIsDoppelkammer);
    c.Property(u"SVIsHYS", &C::GetSVIsHYS);
    c.Property(u"SVIsMultikammer", &C::GetSVIsMultikammer);
    c.Property(u"SVArmaturEnabled", &C::GetSVArmaturEnabled);
    // Published as a property only: the trigger value has no IO field above, since it carries no
    // content worth keeping.
    c.Property(u"SVDeleteGraphic", &C::SVDeleteGraphic);
}

void RegisterTypesOfTk40Product()
{
    // The results are discarded; the calls are made so that the type information of the two
    // classes and their value types is set up.
    TypeOf<Tk40ProductData>();
    TypeOf<TSVProductData>();
    TypeOf<Tk40Product>();
    TypeOf<TSVProduct>();
}

} // namespace k40
