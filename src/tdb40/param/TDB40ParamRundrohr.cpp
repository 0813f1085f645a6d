/*
 * Decides how a nozzle joins a round tube and holds the limits that this decision reads. The two
 * diameters become an angle, material and connection kind select a limit record, and the heights
 * and the DN value may force one way of joining before the angle picks the result. The records
 * hang in a tree of group, material and kind, in which each parent creates its children in its
 * constructor and deletes them in its destructor. The test dimensions and heights kept in the
 * group run through the same decision, so the inspector shows what the current limits lead to. The
 * registrations at the end declare the fields and the inspector's properties.
 */
#include "tdb40/param/TDB40ParamRundrohr.h"

#include "nlib/core/TNLLinkRtti.h"
#include "tdb40/grunddaten/TDB40Dimension.h"
#include "tdb40/param/ParamTable.h"
#include "tdb40/types/TDB40Constants.h"

#include <cmath>
#include <utility>

using namespace nlib;

namespace tdb40 {

// Takes the arcsine of the diameter ratio and converts it from radians to degrees. For a nozzle
// whose axis meets the tube's axis, this is the angle at the tube's centre between the nozzle's
// axis and its wall. A nozzle of 50 on a tube of 100 gives asin(0.5), about 30 degrees.
double RundrohrAnschlussWinkel(double kammerDurchm, double stuDurchm)
{
    // Must come before the division: it keeps the ratio below 1, as asin has no result above that,
    // and it also catches two zero diameters, which would otherwise give 0 / 0.
    if (kammerDurchm <= stuDurchm)
        return 90;
    return std::asin(stuDurchm / kammerDurchm) * 57.29577951308232;
}

// --- saddle allowance ------------------------------------------------------------------------

TTDB40SattelzugabeParam::TTDB40SattelzugabeParam(TNLCustomNode* parent)
    : TNLCustomNode(parent), FInterval(m_children.CreateInterval<TTDB40RohrDimInterval>()),
      FZugabe(m_children.CreateFunc(QStringLiteral("Zugabe"), QStringLiteral("mm")))
{
}

// --- connection types ------------------------------------------------------------------------

QString TTDB40AnschlussTypParam::GetName()
{
    // The trailing blanks are part of the returned text, so a comparison with the bare word does
    // not match. The default also covers stNone, the value a record has until its kind is set.
    switch (FStutzenTyp) {
    case TStutzenTyp::stFlansch: return QStringLiteral("Flansch     ");
    case TStutzenTyp::stLosflansch: return QStringLiteral("LosFlansch     ");
    case TStutzenTyp::stGewinde: return QStringLiteral("Gewinde     ");
    case TStutzenTyp::stRohr: return QStringLiteral("Rohr        ");
    case TStutzenTyp::stNutrohr: return QStringLiteral("Nutrohr     ");
    case TStutzenTyp::stPressfitting: return QStringLiteral("Pressfitting");
    case TStutzenTyp::stMuffe: return QStringLiteral("Muffe       ");
    default: return QString();
    }
}

namespace {
// Sets the kind right after creation, since the record starts with stNone and its kind is not
// among the stored values. A record made without this step would have an empty name.
TTDB40AnschlussTypParam* NewAnschlussTypParam(TNLCustomNode* parent, TStutzenTyp typ)
{
    auto* param = new TTDB40AnschlussTypParam(parent);
    param->SetStutzenTyp(typ);
    return param;
}
} // namespace

// Each member gets the kind that belongs to it, and this is the only place where the kinds are
// assigned. The material node is the parent of all seven records.
TTDB40AnschlussTypParamWerkstoff::TTDB40AnschlussTypParamWerkstoff(TNLCustomNode* parent)
    : TTDB40CustomParamNode(parent), FFlansch(NewAnschlussTypParam(this, TStutzenTyp::stFlansch)),
      FLosFlansch(NewAnschlussTypParam(this, TStutzenTyp::stLosflansch)),
      FGewinde(NewAnschlussTypParam(this, TStutzenTyp::stGewinde)),
      FRohr(NewAnschlussTypParam(this, TStutzenTyp::stRohr)),
      FNutrohr(NewAnschlussTypParam(this, TStutzenTyp::stNutrohr)),
      FPressfitting(NewAnschlussTypParam(this, TStutzenTyp::stPressfitting)),
      FMuffe(NewAnschlussTypParam(this, TStutzenTyp::stMuffe))
{
}

// std::exchange sets the member to null before the record's destructor runs, so a GetItem call
// made during the deletion yields null and not a pointer to a half-destroyed record.
TTDB40AnschlussTypParamWerkstoff::~TTDB40AnschlussTypParamWerkstoff()
{
    delete std::exchange(FFlansch, nullptr);
    delete std::exchange(FLosFlansch, nullptr);
    delete std::exchange(FGewinde, nullptr);
    delete std::exchange(FRohr, nullptr);
    delete std::exchange(FNutrohr, nullptr);
    delete std::exchange(FPressfitting, nullptr);
    delete std::exchange(FMuffe, nullptr);
}

// The order is binding: GetAnschlussTypParam computes the index from the kind's number, so a
// record must stand at its kind minus 1. Swapping two cases would silently hand out the limits of
// another kind.
TNLCustomNode* TTDB40AnschlussTypParamWerkstoff::GetItem(int32_t index) const
{
    switch (index) {
    case 0: return FFlansch;
    case 1: return FLosFlansch;
    case 2: return FGewinde;
    case 3: return FRohr;
    case 4: return FNutrohr;
    case 5: return FPressfitting;
    case 6: return FMuffe;
    default: return nullptr;
    }
}

TTDB40AnschlussTypParam* TTDB40AnschlussTypParamWerkstoff::GetAnschlussTypParam(TStutzenTyp stutzenTyp) const
{
    const int32_t kind = int32_t(stutzenTyp);
    // Keeps stNone and other foreign kinds away from the index calculation. Kind 1 maps to index 0
    // and kind 7 to index 6, the last one GetItem knows.
    if (kind < 1 || kind > 7)
        return nullptr;
    // The cast holds because GetItem returns nothing but these records or null.
    return static_cast<TTDB40AnschlussTypParam*>(GetItem(kind - 1));
}

// The two test links belong to the group and are deleted by it, but they are not children in the
// sense of GetItem, which lists just the two materials.
TTDB40AnschlussTypParamGrp::TTDB40AnschlussTypParamGrp(TNLCustomNode* parent)
    : TTDB40CustomParamNode(parent), FTestKammerDimLink(new TRohrDimensionLink(this)),
      FTestStutzenDimLink(new TRohrDimensionLink(this)), FStahl(new TTDB40AnschlussTypParamStahl(this)),
      FEdelstahl(new TTDB40AnschlussTypParamEdelstahl(this))
{
}

TTDB40AnschlussTypParamGrp::~TTDB40AnschlussTypParamGrp()
{
    delete std::exchange(FTestKammerDimLink, nullptr);
    delete std::exchange(FTestStutzenDimLink, nullptr);
    delete std::exchange(FStahl, nullptr);
    delete std::exchange(FEdelstahl, nullptr);
}

TNLCustomNode* TTDB40AnschlussTypParamGrp::GetItem(int32_t index) const
{
    switch (index) {
    case 0: return FStahl;
    case 1: return FEdelstahl;
    default: return nullptr;
    }
}

// Selects in two steps, first the material and then the kind within it. Either step can end in
// null, so callers have to expect a missing record.
TTDB40AnschlussTypParam* TTDB40AnschlussTypParamGrp::GetAnschlussTypParam(TWerkstoffTyp werkstoffTyp,
                                                                          TStutzenTyp stutzenTyp) const
{
    switch (werkstoffTyp) {
    case TWerkstoffTyp::wsStahl: return FStahl->GetAnschlussTypParam(stutzenTyp);
    case TWerkstoffTyp::wsEdelstahl: return FEdelstahl->GetAnschlussTypParam(stutzenTyp);
    default: return nullptr;
    }
}

// Both limits are inclusive and one of them is enough. With limits of 500 for the chamber and 600
// in total, a chamber of 450 with a nozzle of 150 is forced by the sum alone. A limit of 0 is met
// by every height from 0 upwards. Without a record nothing is forced.
bool TTDB40AnschlussTypParamGrp::GetForceAufgesetzt(const TTDB40AnschlussTypParam* param, double kammerHoehe,
                                                    double stutzenHoehe)
{
    if (!param)
        return false;
    return kammerHoehe >= param->ImmerAufgesetztAbKammerhoehe()
           || kammerHoehe + stutzenHoehe >= param->ImmerAufgesetztAbGesamthoehe();
}

bool TTDB40AnschlussTypParamGrp::GetForceAufgesetzt(TWerkstoffTyp werkstoffTyp, TStutzenTyp stutzenTyp,
                                                    double kammerHoehe, double stutzenHoehe) const
{
    return GetForceAufgesetzt(GetAnschlussTypParam(werkstoffTyp, stutzenTyp), kammerHoehe, stutzenHoehe);
}

// The limit is inclusive: with 25, DN 25 is forced and DN 32 is not. A limit of 0 forces no
// positive DN value, and a missing record forces nothing.
bool TTDB40AnschlussTypParamGrp::GetForceDurchgefuehrt(const TTDB40AnschlussTypParam* param, int32_t dimWert)
{
    return param && dimWert <= param->ImmerDurchgefuehrtBisDimWert();
}

bool TTDB40AnschlussTypParamGrp::GetForceDurchgefuehrt(TWerkstoffTyp werkstoffTyp, TStutzenTyp stutzenTyp,
                                                       int32_t dimWert) const
{
    return GetForceDurchgefuehrt(GetAnschlussTypParam(werkstoffTyp, stutzenTyp), dimWert);
}

// Checks the forced set-on first, then the forced feed-through, and only then the free choice by
// angle. A nozzle that meets both force rules is therefore set on. All angle limits are inclusive,
// and an angle beyond the last limit consulted gives Gleich.
TRundrohrAnschlussTyp TTDB40AnschlussTypParamGrp::GetRundrohrAnschlussTyp(TWerkstoffTyp werkstoffTyp,
                                                                          TStutzenTyp stutzenTyp, double kammerDurchm,
                                                                          double kammerHoehe, double stuDurchm,
                                                                          int32_t stuDimWert, double stuHoehe) const
{
    using T = TRundrohrAnschlussTyp;
    const TTDB40AnschlussTypParam* p = GetAnschlussTypParam(werkstoffTyp, stutzenTyp);
    if (!p)
        return T::Aufgesetzt;
    const double a = RundrohrAnschlussWinkel(kammerDurchm, stuDurchm);
    if (GetForceAufgesetzt(p, kammerHoehe, stuHoehe)) {
        if (a <= p->AufgesetztOhneSattel())
            return T::Aufgesetzt;
        return a <= p->AufgesetztMitSattel() ? T::AufgesetztSattel : T::Gleich;
    }
    // Forcing changes the result where the free choice would set the nozzle on. With limits of 20
    // and 35 without saddle, then 45 fed through and 60 set on with saddle, an angle of 50 gives
    // DurchgefSattel here but AufgesetztSattel below.
    if (GetForceDurchgefuehrt(p, stuDimWert)) {
        if (a <= p->DurchgefuehrtOhneSattel())
            return T::Durchgef;
        // The saddle limit of a forced feed-through is the set-on one, not DurchgefuehrtMitSattel.
        return a <= p->AufgesetztMitSattel() ? T::DurchgefSattel : T::Gleich;
    }
    // From here the first limit that is not exceeded wins, so the order of the checks matters.
    // With limits of 20, 35, 45 and 60, an angle of 30 gives Durchgef, 40 DurchgefSattel, 50
    // AufgesetztSattel and 65 Gleich. A limit that is not above the ones checked before it never
    // takes effect.
    if (a <= p->AufgesetztOhneSattel())
        return T::Aufgesetzt;
    if (a <= p->DurchgefuehrtOhneSattel())
        return T::Durchgef;
    if (a <= p->DurchgefuehrtMitSattel())
        return T::DurchgefSattel;
    if (a <= p->AufgesetztMitSattel())
        return T::AufgesetztSattel;
    return T::Gleich;
}

// Uses the same angle function as the real decision, so the value shown can be compared directly
// with the limits.
double TTDB40AnschlussTypParamGrp::TestWinkel() const
{
    const TRohrDimension* kammer = FTestKammerDimLink->TypedObject();
    const TRohrDimension* stutzen = FTestStutzenDimLink->TypedObject();
    if (!kammer || !stutzen)
        return 0;
    return RundrohrAnschlussWinkel(kammer->Durchm(), stutzen->Durchm());
}

// The numbers are cast to the enums unchecked. One that has no record does not give an empty text
// but the text for Aufgesetzt, the result of the decision without a record.
QString TTDB40AnschlussTypParamGrp::TestAnschlussTyp(int32_t werkstoff, int32_t stutzenTyp) const
{
    const TRohrDimension* kammer = FTestKammerDimLink->TypedObject();
    const TRohrDimension* stutzen = FTestStutzenDimLink->TypedObject();
    if (!kammer || !stutzen)
        return QString();
    return RundrohrAnschlussTypText(GetRundrohrAnschlussTyp(TWerkstoffTyp(werkstoff), TStutzenTyp(stutzenTyp),
                                                            kammer->Durchm(), FTestKammerHoehe, stutzen->Durchm(),
                                                            stutzen->Wert(), FTestStutzenHoehe));
}

// --- round-tube group ------------------------------------------------------------------------

TTDB40RundrohrParamGrp::TTDB40RundrohrParamGrp(TNLCustomNode* parent)
    : TTDB40CustomParamNode(parent), FSattelzugabe(new TTDB40SattelzugabeParam(this)),
      FAnschlussTypGrp(new TTDB40AnschlussTypParamGrp(this))
{
}

// Deleting the connection-type group also takes its materials, their records and the test links
// with it, through the destructors above.
TTDB40RundrohrParamGrp::~TTDB40RundrohrParamGrp()
{
    delete std::exchange(FSattelzugabe, nullptr);
    delete std::exchange(FAnschlussTypGrp, nullptr);
}

TNLCustomNode* TTDB40RundrohrParamGrp::GetItem(int32_t index) const
{
    switch (index) {
    case 0: return FSattelzugabe;
    case 1: return FAnschlussTypGrp;
    default: return nullptr;
    }
}

// --- registration ----------------------------------------------------------------------------
// Value rows: field, member, caption, category, sort, format, description, edit sort.

NL_REGISTER_CLASS(TTDB40SattelzugabeParam, "TDB40.Param.Rundrohr.Sattelzugabe")
{
    using C = TTDB40SattelzugabeParam;
    // Both members point to objects that m_children created, which is why this class has no
    // deletions of its own. m_children is declared before them and so already exists when the
    // constructor calls it.
    c.Field(u"FInterval", &C::FInterval).IO();
    c.Field(u"FZugabe", &C::FZugabe).IO();
    c.Property(u"Name", &C::GetName);
    c.Property(u"Interval", &C::Interval);
    c.Property(u"Zugabe", &C::Zugabe);
}

NL_REGISTER_CLASS(TTDB40AnschlussTypParam, "TDB40.Param.Rundrohr.AnschlussTyp")
{
    using C = TTDB40AnschlussTypParam;
    // Declared without IO, unlike the child fields of the other classes, because the constructor
    // of the material node sets the kind.
    c.Field(u"FStutzenTyp", &C::FStutzenTyp);
    param::DeclareValues<C>(c, {
        {u"FAufgesetztOhneSattel", &C::FAufgesetztOhneSattel, u"Aufgesetzt ohne Sattel bis", nullptr, 0, u"0.0°", nullptr, 0},
        {u"FDurchgefuehrtOhneSattel", &C::FDurchgefuehrtOhneSattel, u"Durchgeführt ohne Sattel bis", nullptr, 0, u"0.0°", nullptr, 0},
        {u"FDurchgefuehrtMitSattel", &C::FDurchgefuehrtMitSattel, u"Durchgeführt mit Sattel bis", nullptr, 0, u"0.0°", nullptr, 0},
        {u"FAufgesetztMitSattel", &C::FAufgesetztMitSattel, u"Aufgesetzt mit Sattel bis", nullptr, 0, u"0.0°", nullptr, 0},
        {u"FImmerDurchgefuehrtBisDimWert", &C::FImmerDurchgefuehrtBisDimWert, u"immer Durchgeführt bis Dimension", nullptr, 0, nullptr, nullptr, 0},
        {u"FImmerAufgesetztAbKammerhoehe", &C::FImmerAufgesetztAbKammerhoehe, u"immer Aufgesetzt ab Kammerhöhe", nullptr, 0, u"0. mm", nullptr, 0},
        {u"FImmerAufgesetztAbGesamthoehe", &C::FImmerAufgesetztAbGesamthoehe, u"immer Aufgesetzt ab Gesamthöhe", nullptr, 0, u"0. mm", nullptr, 0},
    }, {u"FImmerAufgesetztAbKammerhoehe", u"FImmerAufgesetztAbGesamthoehe", u"FImmerDurchgefuehrtBisDimWert",
        u"FAufgesetztOhneSattel", u"FDurchgefuehrtOhneSattel", u"FDurchgefuehrtMitSattel", u"FAufgesetztMitSattel"});
}

NL_REGISTER_CLASS(TTDB40AnschlussTypParamWerkstoff, "TDB40.Param.Rundrohr.AnschlussTyp")
{
    using C = TTDB40AnschlussTypParamWerkstoff;
    c.Field(u"FFlansch", &C::FFlansch).IO();
    c.Field(u"FLosFlansch", &C::FLosFlansch).IO();
    c.Field(u"FGewinde", &C::FGewinde).IO();
    c.Field(u"FRohr", &C::FRohr).IO();
    c.Field(u"FNutrohr", &C::FNutrohr).IO();
    c.Field(u"FPressfitting", &C::FPressfitting).IO();
    c.Field(u"FMuffe", &C::FMuffe).IO();
    c.Property(u"Flansch", &C::Flansch);
    c.Property(u"LosFlansch", &C::LosFlansch);
    c.Property(u"Gewinde", &C::Gewinde);
    c.Property(u"Rohr", &C::Rohr);
    c.Property(u"Nutrohr", &C::Nutrohr);
    c.Property(u"Pressfitting", &C::Pressfitting);
    c.Property(u"Muffe", &C::Muffe);
}

// The two material classes add no fields, only their own names, so there is nothing to declare for
// them.
NL_REGISTER_CLASS(TTDB40AnschlussTypParamStahl, "TDB40.Param.Rundrohr.AnschlussTyp") {}
NL_REGISTER_CLASS(TTDB40AnschlussTypParamEdelstahl, "TDB40.Param.Rundrohr.AnschlussTyp") {}

NL_REGISTER_CLASS(TTDB40AnschlussTypParamGrp, "TDB40.Param.Rundrohr.AnschlussTyp")
{
    using C = TTDB40AnschlussTypParamGrp;
    c.Field(u"FTestKammerDimLink", &C::FTestKammerDimLink).IO();
    c.Field(u"FTestStutzenDimLink", &C::FTestStutzenDimLink).IO();
    param::DeclareValues<C>(c, {
        {u"FTestKammerHoehe", &C::FTestKammerHoehe, u"Gesamte Kammerhöhe", u"Testdaten", 101, u"0. mm", nullptr, 0},
        {u"FTestStutzenHoehe", &C::FTestStutzenHoehe, u"Stutzenhöhe", u"Testdaten", 101, u"0. mm", nullptr, 0},
    });
    c.Field(u"FStahl", &C::FStahl).IO();
    c.Field(u"FEdelstahl", &C::FEdelstahl).IO();
    // Each link appears twice: the field above is marked for IO, while the property carries the
    // caption and category for the inspector.
    c.Property(u"TestKammerDimLink", &C::TestKammerDimLink)
        .Attr<CaptionAttribute>(u"Kammer Dimension", u"")
        .Attr<CategoryAttribute>(u"Testdaten", 101)
        .Attr<EditAttribute>(0);
    c.Property(u"TestStutzenDimLink", &C::TestStutzenDimLink)
        .Attr<CaptionAttribute>(u"Stutzen Dimension", u"")
        .Attr<CategoryAttribute>(u"Testdaten", 101)
        .Attr<EditAttribute>(0);
    c.Property(u"Stahl", &C::Stahl);
    c.Property(u"Edelstahl", &C::Edelstahl);
    c.Property(u"TestWinkel", &C::TestWinkel)
        .Attr<CaptionAttribute>(u"Winkel", u"")
        .Attr<CategoryAttribute>(u"Testergebnisse Allgemein", 102)
        .Attr<FormatAttribute>(u"0.0°")
        .Attr<ReadOnlyAttribute>();
    // The order has to follow the kind numbers 1 to 7, because the position plus 1 becomes the
    // kind in the property's code. An entry out of place would show one kind's result under
    // another's caption.
    static const char16_t* const kKinds[] = {u"Flansch", u"LosFlansch", u"Gewinde", u"Rohr",
                                             u"Nutrohr", u"Pressfitting", u"Muffe"};
    struct Material {
        const char16_t* name;
        const char16_t* category;
        int32_t sort;
    };
    // The position plus 1 is the material number, so steel must stay first and stainless second.
    static const Material kMaterials[] = {{u"Stahl", u"Testergebnisse Stahl", 103},
                                          {u"Edelstahl", u"Testergebnisse Edelstahl", 104}};
    for (int32_t m = 0; m < 2; ++m)
        for (int32_t k = 0; k < 7; ++k) {
            QString name = QStringLiteral("TestAnschlussTyp");
            name += QStringView(kMaterials[m].name);
            name += QStringView(kKinds[k]);
            // The code packs material and kind into two decimal digits, which TestAnschlussTypOf
            // splits again by / 10 and % 10. For m = 1 and k = 2 it is 23, so
            // TestAnschlussTypEdelstahlGewinde asks for material 2 and kind 3. This works as long
            // as the kind stays below 10.
            c.IndexedProperty(name, (m + 1) * 10 + k + 1, &C::TestAnschlussTypOf)
                .Attr<CaptionAttribute>(kKinds[k], u"")
                .Attr<CategoryAttribute>(kMaterials[m].category, kMaterials[m].sort)
                .Attr<ReadOnlyAttribute>();
        }
}

NL_REGISTER_CLASS(TTDB40RundrohrParamGrp, "TDB40.Param.RundrohrGrp")
{
    using C = TTDB40RundrohrParamGrp;
    c.Field(u"FSattelzugabe", &C::FSattelzugabe).IO();
    c.Field(u"FAnschlussTypGrp", &C::FAnschlussTypGrp).IO();
    c.Property(u"Sattelzugabe", &C::Sattelzugabe);
    c.Property(u"AnschlussTypGrp", &C::AnschlussTypGrp);
}

void RegisterTypesOfTDB40ParamRundrohr()
{
    TypeOf<TTDB40RundrohrParamGrp>();
}

} // namespace tdb40
