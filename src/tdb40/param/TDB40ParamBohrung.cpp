#include "tdb40/param/TDB40ParamBohrung.h"

#include "tdb40/param/ParamTable.h"
#include "tdb40/types/TDB40Constants.h"

#include <cmath>
#include <utility>

using namespace nlib;

namespace tdb40 {

// --- factor sets -----------------------------------------------------------------------------

TTDB40ParamBohrungFactor::TTDB40ParamBohrungFactor(TNLCustomNode* parent, const QString& name)
    : TTDB40CustomParamNode(parent), FLocalName(name)
{
}

ITDB40ParamBohrungGrp* TTDB40ParamBohrungFactor::FindTestData() const
{
    return FindParentIntfOrNil<ITDB40ParamBohrungGrp>();
}

double TTDB40ParamBohrungFactorVierkant::GetOffset(double kammerBreite, double kammerHoehe, double kammerWandst,
                                                   double stutzenDurchm, double stutzenWandst)
{
    return kammerBreite * FFaktorBreiteKammer + kammerHoehe * FFaktorHoeheKammer
           + kammerWandst * FaktorWandstKammer() + stutzenDurchm * FaktorDurchmStutzen()
           + stutzenWandst * FaktorWandstStutzen() + Konstante();
}

double TTDB40ParamBohrungFactorVierkant::GetTestErgebnisOffset()
{
    ITDB40ParamBohrungGrp* t = FindTestData();
    if (!t)
        return 0;
    return GetOffset(t->GetTestBreiteKammer(), t->GetTestHoeheKammer(), t->GetTestWandstKammer(),
                     t->GetTestDurchmStutzen(), t->GetTestWandstStutzen());
}

double TTDB40ParamBohrungFactorVierkant::GetTestErgebnisDurchm()
{
    ITDB40ParamBohrungGrp* t = FindTestData();
    if (!t)
        return 0;
    return t->GetTestDurchmStutzen() + GetTestErgebnisOffset();
}

double TTDB40ParamBohrungFactorRundRohr::GetOffset(double kammerDurchm, double kammerWandst, double stutzenDurchm,
                                                   double stutzenWandst)
{
    const double s = kammerDurchm * FFaktorDurchmKammer + stutzenDurchm * FaktorDurchmStutzen()
                     + kammerWandst * FaktorWandstKammer() + stutzenWandst * FaktorWandstStutzen() + Konstante();
    if (std::abs(kammerDurchm) <= 1e-12)
        return s;
    return s + (stutzenDurchm / kammerDurchm) * FFaktorDurchmVerhaeltnis;
}

double TTDB40ParamBohrungFactorRundRohr::GetTestErgebnisOffset()
{
    ITDB40ParamBohrungGrp* t = FindTestData();
    if (!t)
        return 0;
    return GetOffset(t->GetTestDurchmKammer(), t->GetTestWandstKammer(), t->GetTestDurchmStutzen(),
                     t->GetTestWandstStutzen());
}

double TTDB40ParamBohrungFactorRundRohr::GetTestErgebnisDurchm()
{
    ITDB40ParamBohrungGrp* t = FindTestData();
    if (!t)
        return 0;
    return t->GetTestDurchmStutzen() + GetTestErgebnisOffset();
}

// --- groups ----------------------------------------------------------------------------------

TTDB40ParamBohrungVierkantGrp::TTDB40ParamBohrungVierkantGrp(TNLCustomNode* parent)
    : TTDB40ParamBohrungVerteilerTyp(parent),
      FAufgesetzt(new TTDB40ParamBohrungFactorVierkant(this, QStringLiteral("Aufgesetzt"))),
      FAnsatz(new TTDB40ParamBohrungFactorVierkant(this, QStringLiteral("Aufgesetzt mit Ansatz"))),
      FDurchgef(new TTDB40ParamBohrungFactorVierkant(this, QStringLiteral("Durchgeführt"))),
      FTypQDurchgef(new TTDB40ParamBohrungFactorVierkant(this, QStringLiteral("TypQ Durchgeführt")))
{
}

TTDB40ParamBohrungVierkantGrp::~TTDB40ParamBohrungVierkantGrp()
{
    delete std::exchange(FAufgesetzt, nullptr);
    delete std::exchange(FAnsatz, nullptr);
    delete std::exchange(FDurchgef, nullptr);
    delete std::exchange(FTypQDurchgef, nullptr);
}

TNLCustomNode* TTDB40ParamBohrungVierkantGrp::GetItem(int32_t index) const
{
    switch (index) {
    case 0: return FAufgesetzt;
    case 1: return FAnsatz;
    case 2: return FDurchgef;
    case 3: return FTypQDurchgef;
    default: return nullptr;
    }
}

TTDB40ParamBohrungRundrohrGrp::TTDB40ParamBohrungRundrohrGrp(TNLCustomNode* parent)
    : TTDB40ParamBohrungVerteilerTyp(parent),
      FAufgesetzt(new TTDB40ParamBohrungFactorRundRohr(this, QStringLiteral("Aufgesetzt"))),
      FDurchgef(new TTDB40ParamBohrungFactorRundRohr(this, QStringLiteral("Durchgeführt"))),
      FTStueck(new TTDB40ParamBohrungFactorRundRohr(this, QStringLiteral("T-Stück")))
{
}

TTDB40ParamBohrungRundrohrGrp::~TTDB40ParamBohrungRundrohrGrp()
{
    delete std::exchange(FAufgesetzt, nullptr);
    delete std::exchange(FDurchgef, nullptr);
    delete std::exchange(FTStueck, nullptr);
}

TNLCustomNode* TTDB40ParamBohrungRundrohrGrp::GetItem(int32_t index) const
{
    switch (index) {
    case 0: return FAufgesetzt;
    case 1: return FDurchgef;
    case 2: return FTStueck;
    default: return nullptr;
    }
}

TTDB40ParamBohrungWerkstoffGrp::TTDB40ParamBohrungWerkstoffGrp(TNLCustomNode* parent)
    : TTDB40ParamBohrungWerkstoffGrp(parent, TWerkstoffTyp::wsNone)
{
}

TTDB40ParamBohrungWerkstoffGrp::TTDB40ParamBohrungWerkstoffGrp(TNLCustomNode* parent, TWerkstoffTyp werkstoffTyp)
    : TTDB40CustomParamNode(parent), FWerkstoffTyp(werkstoffTyp), FVierkant(new TTDB40ParamBohrungVierkantGrp(this)),
      FRundrohr(new TTDB40ParamBohrungRundrohrGrp(this))
{
}

TTDB40ParamBohrungWerkstoffGrp::~TTDB40ParamBohrungWerkstoffGrp()
{
    delete std::exchange(FVierkant, nullptr);
    delete std::exchange(FRundrohr, nullptr);
}

QString TTDB40ParamBohrungWerkstoffGrp::GetName() { return WerkstoffTypText(FWerkstoffTyp); }

TNLCustomNode* TTDB40ParamBohrungWerkstoffGrp::GetItem(int32_t index) const
{
    switch (index) {
    case 0: return FVierkant;
    case 1: return FRundrohr;
    default: return nullptr;
    }
}

TTDB40ParamBohrungGrp::TTDB40ParamBohrungGrp(TNLCustomNode* parent)
    : TTDB40CustomParamNode(parent), FStahl(new TTDB40ParamBohrungWerkstoffGrp(this, TWerkstoffTyp::wsStahl)),
      FEdelstahl(new TTDB40ParamBohrungWerkstoffGrp(this, TWerkstoffTyp::wsEdelstahl))
{
}

TTDB40ParamBohrungGrp::~TTDB40ParamBohrungGrp()
{
    delete std::exchange(FStahl, nullptr);
    delete std::exchange(FEdelstahl, nullptr);
}

TNLCustomNode* TTDB40ParamBohrungGrp::GetItem(int32_t index) const
{
    switch (index) {
    case 0: return FStahl;
    case 1: return FEdelstahl;
    default: return nullptr;
    }
}

// --- registration ----------------------------------------------------------------------------
// Value rows: field, member, caption, category, sort, format, description, edit sort.

NL_REGISTER_CLASS(TTDB40ParamBohrungFactor, "TDB40.Param.Bohrung.Factor")
{
    using C = TTDB40ParamBohrungFactor;
    c.Field(u"FLocalName", &C::FLocalName);
    param::DeclareValues<C>(c, {
        {u"FFaktorWandstKammer", &C::FFaktorWandstKammer, u"Faktor Kammer Wandst", u"Werte", 101, u"0.0000", nullptr, 104},
        {u"FFaktorDurchmStutzen", &C::FFaktorDurchmStutzen, u"Faktor Stutzen Durchmesser", u"Werte", 101, u"0.0000", nullptr, 201},
        {u"FFaktorWandstStutzen", &C::FFaktorWandstStutzen, u"Faktor Stutzen Wandst", u"Werte", 101, u"0.0000", nullptr, 202},
        {u"FKonstante", &C::FKonstante, u"Konstante Zugabe", u"Werte", 101, u"0.00 mm", nullptr, 302},
    });
    c.Property(u"TestErgebnisOffset", &C::GetTestErgebnisOffset)
        .Attr<CaptionAttribute>(u"Offset", u"")
        .Attr<CategoryAttribute>(u"Test Ergebnis", 201)
        .Attr<FormatAttribute>(u"0.00 mm")
        .Attr<ReadOnlyAttribute>();
    c.Property(u"TestErgebnisDurchm", &C::GetTestErgebnisDurchm)
        .Attr<CaptionAttribute>(u"Durchmesser", u"")
        .Attr<CategoryAttribute>(u"Test Ergebnis", 201)
        .Attr<FormatAttribute>(u"0.00 mm")
        .Attr<ReadOnlyAttribute>();
}

NL_REGISTER_CLASS(TTDB40ParamBohrungFactorVierkant, "TDB40.Param.Bohrung.Factor.Vierkant")
{
    using C = TTDB40ParamBohrungFactorVierkant;
    param::DeclareValues<C>(c, {
        {u"FFaktorBreiteKammer", &C::FFaktorBreiteKammer, u"Faktor Kammer Breite", u"Werte", 101, u"0.0000", nullptr, 101},
        {u"FFaktorHoeheKammer", &C::FFaktorHoeheKammer, u"Faktor Kammer Hoehe", u"Werte", 101, u"0.0000", nullptr, 102},
    });
}

NL_REGISTER_CLASS(TTDB40ParamBohrungFactorRundRohr, "TDB40.Param.Bohrung.Factor.RundRohr")
{
    using C = TTDB40ParamBohrungFactorRundRohr;
    param::DeclareValues<C>(c, {
        {u"FFaktorDurchmKammer", &C::FFaktorDurchmKammer, u"Faktor Kammer Durchmesser", u"Werte", 100, u"0.0000", nullptr, 103},
        {u"FFaktorDurchmVerhaeltnis", &C::FFaktorDurchmVerhaeltnis, u"Faktor Durchmesser Verhaeltnis", u"Werte", 100, u"0.0000", u"Kammer/Stutzen Durchmesserverhaeltnis", 301},
    });
}

NL_REGISTER_CLASS(TTDB40ParamBohrungVerteilerTyp, "TDB40.Param.Bohrung.VerteilerTyp") {}

NL_REGISTER_CLASS(TTDB40ParamBohrungVierkantGrp, "TDB40.Param.Bohrung.VierkantGrp")
{
    using C = TTDB40ParamBohrungVierkantGrp;
    c.Field(u"FAufgesetzt", &C::FAufgesetzt).IO();
    c.Field(u"FAnsatz", &C::FAnsatz).IO();
    c.Field(u"FDurchgef", &C::FDurchgef).IO();
    c.Field(u"FTypQDurchgef", &C::FTypQDurchgef).IO();
    c.Property(u"Aufgesetzt", &C::Aufgesetzt);
    c.Property(u"Ansatz", &C::Ansatz);
    c.Property(u"Durchgef", &C::Durchgef);
    c.Property(u"TypQDurchgef", &C::TypQDurchgef);
}

NL_REGISTER_CLASS(TTDB40ParamBohrungRundrohrGrp, "TDB40.Param.Bohrung.RundrohrGrp")
{
    using C = TTDB40ParamBohrungRundrohrGrp;
    param::DeclareValues<C>(c, {
        {u"FAufgesetztOhneSattelBis", &C::FAufgesetztOhneSattelBis, u"Aufgesetzt ohne Sattel bis", nullptr, 0, u"0.0°", nullptr, 0},
        {u"FDurchgefOhneSattelBis", &C::FDurchgefOhneSattelBis, u"Durchgeführt ohne Sattel bis", nullptr, 0, u"0.0°", nullptr, 0},
        {u"FDurchgefMitSattelBis", &C::FDurchgefMitSattelBis, u"Durchgeführt mit Sattel bis", nullptr, 0, u"0.0°", nullptr, 0},
        {u"FAufgesetztMitSattelBis", &C::FAufgesetztMitSattelBis, u"Aufgesetzt mit Sattel bis", nullptr, 0, u"0.0°", nullptr, 0},
        {u"FImmerAufgestelltAbKammerHoehe", &C::FImmerAufgestelltAbKammerHoehe, u"immer Aufgestellt ab Kammerhöhe", nullptr, 0, u"0. mm", nullptr, 0},
        {u"FImmerAufgestelltAbGesamtHoehe", &C::FImmerAufgestelltAbGesamtHoehe, u"immer Aufgestellt ab Gesamthöhe", nullptr, 0, u"0. mm", nullptr, 0},
    });
    c.Field(u"FAufgesetzt", &C::FAufgesetzt).IO();
    c.Field(u"FDurchgef", &C::FDurchgef).IO();
    c.Field(u"FTStueck", &C::FTStueck).IO();
    c.Property(u"Aufgesetzt", &C::Aufgesetzt);
    c.Property(u"Durchgef", &C::Durchgef);
    c.Property(u"TStueck", &C::TStueck);
}

NL_REGISTER_CLASS(TTDB40ParamBohrungWerkstoffGrp, "TDB40.Param.Bohrung.WerkstoffGrp")
{
    using C = TTDB40ParamBohrungWerkstoffGrp;
    c.Field(u"FWerkstoffTyp", &C::FWerkstoffTyp).IO();
    c.Field(u"FVierkant", &C::FVierkant).IO();
    c.Field(u"FRundrohr", &C::FRundrohr).IO();
    param::DeclareValues<C>(c, {
        {u"FMinAbstand", &C::FMinAbstand, u"Mindest Abstand", nullptr, 0, u"0.0 mm", u"Mindest Abstand zwischen zwei Bohrungen", 0},
    });
    c.Property(u"WerkstoffTyp", &C::WerkstoffTyp);
    c.Property(u"Vierkant", &C::Vierkant);
    c.Property(u"Rundrohr", &C::Rundrohr);
}

NL_REGISTER_CLASS(TTDB40ParamBohrungGrp, "TDB40.Param.BohrungGrp")
{
    using C = TTDB40ParamBohrungGrp;
    c.Field(u"FStahl", &C::FStahl).IO();
    c.Field(u"FEdelstahl", &C::FEdelstahl).IO();
    param::DeclareValues<C>(c, {
        {u"FTestBreiteKammer", &C::FTestBreiteKammer, u"Test Kammer Breite ", u"Test Angaben", 102, u"0.00 mm", nullptr, 0},
        {u"FTestHoeheKammer", &C::FTestHoeheKammer, u"Test Kammer Hoehe", u"Test Angaben", 102, u"0.00 mm", nullptr, 0},
        {u"FTestWandstKammer", &C::FTestWandstKammer, u"Test Kammer Wandst", u"Test Angaben", 102, u"0.00 mm", nullptr, 0},
        {u"FTestDurchmKammer", &C::FTestDurchmKammer, u"Test Kammer Durchmesser", u"Test Angaben", 102, u"0.00 mm", u"Durchmesser Kammer", 0},
        {u"FTestDurchmStutzen", &C::FTestDurchmStutzen, u"Test Stutzen Durchmesser", u"Test Angaben", 102, u"0.00 mm", nullptr, 0},
        {u"FTestWandstStutzen", &C::FTestWandstStutzen, u"Test Stutzen Wandst", u"Test Angaben", 102, u"0.00 mm", nullptr, 0},
    });
    c.Property(u"Stahl", &C::Stahl);
    c.Property(u"Edelstahl", &C::Edelstahl);
}

void RegisterTypesOfTDB40ParamBohrung()
{
    TypeOf<TTDB40ParamBohrungGrp>();
    TypeOf<TTDB40ParamBohrungFactorVierkant>();
    TypeOf<TTDB40ParamBohrungFactorRundRohr>();
}

} // namespace tdb40
