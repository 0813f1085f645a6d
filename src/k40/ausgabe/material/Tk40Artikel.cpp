/*
 * Computes the figures and texts of one material line from a linked catalogue part, a piece count,
 * a piece size and a list of jobs. GetGesamt is the centre: it combines count, size and saw kerf
 * according to the part's quantity mode, and the stock, price and weight totals hand its result to
 * the part for conversion. Nothing derived is kept, so a change to the part, the count, the size
 * or the jobs shows at the next read. The text getters wrap these values for display, and two text
 * setters write count and size back.
 */
#include "k40/ausgabe/material/Tk40Artikel.h"

#include "k40/ausgabe/material/Tk40ArtikelJob.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/util/Format.h"
#include "nlib/util/StrToNumber.h"
#include "tdb40/bauteil/TDB40Bauteil.h"

#include <cmath>

using namespace nlib;

namespace k40 {

namespace {

struct ArtikelDecimalsRec {
    const char16_t* Unit;
    int Decimals;
};

// The unit text must match a row exactly. A value of 1.006 in "m" is shown with three decimals,
// 1006 in "mm" with none; a new unit needs its own row to get fixed decimals.
constexpr ArtikelDecimalsRec kArtikelDecimals[] = {
    {u"", 0},      {u"m", 3},      {u"m²", 4},    {u"mm", 0},   {u"kg", 3},   {u"kg/m", 3},
    {u"kg/mm", 3}, {u"kg/m²", 1},  {u"€", 2},     {u"€/m", 2},  {u"€/mm", 2}, {u"€/kg", 2},
};

bool ArtikelIsZero(double v) { return std::fabs(v) <= 1e-12; }

/// The text of a derived value; a value that cannot be computed or formatted shows "err".
template<class F> QString ArtikelSafeText(F&& compute)
{
    // The calculation is passed in as a callable and run inside the try, so an exception from the
    // derivation is caught here as well as one from the formatting.
    try {
        return ArtikelValueText(compute());
    } catch (const std::exception&) {
        return QStringLiteral("err");
    }
}

} // namespace

QString ArtikelValueText(const TSIValue& AValue)
{
    const QString unit = AValue.UnitExpr.AsText();
    for (const ArtikelDecimalsRec& rec : kArtikelDecimals)
        if (unit == QStringView(rec.Unit))
            return Format(u"%.*f %s", {rec.Decimals, AValue.Value, unit});
    return AValue.AsText();
}

Tk40Artikel::Tk40Artikel(TNLCustomNode* parent)
    : TNLCustomNode(parent), FTDBBauteilLink(new TTDBBauteilLink(this)), FJobList(new Tk40ArtikelJobList(this))
{
}

Tk40Artikel::~Tk40Artikel()
{
    delete FJobList;
    delete FTDBBauteilLink;
}

// Only the job list is reported as a child; the part link is owned too, but stays out of the tree
// access.
TNLCustomNode* Tk40Artikel::GetItem(int32_t AIndex) const { return AIndex == 0 ? FJobList : nullptr; }

QString Tk40Artikel::GetName()
{
    if (tdb40::TTDBBauteil* part = GetTDBBauteil())
        return part->GetName();
    return QStringLiteral("<Artikel>");
}

tdb40::TTDBBauteil* Tk40Artikel::GetTDBBauteil() const { return FTDBBauteilLink->TypedObject(); }

void Tk40Artikel::SetTDBBauteil(tdb40::TTDBBauteil* AValue)
{
    // The reset below runs on every call, even when the same part is set again. Kind, source,
    // section and jobs keep their values.
    FTDBBauteilLink->SetTypedObject(AValue);
    FAnzahl = 1;
    FGroesse.Clear();
    if (AValue)
        FSIUnit = AValue->SIUnitIntern();
    else
        FSIUnit.Clear();
}

QString Tk40Artikel::GetArtikelNr() const
{
    tdb40::TTDBBauteil* part = GetTDBBauteil();
    return part ? part->ArtikelNr() : QString();
}

QString Tk40Artikel::GetBezeichnung() const
{
    tdb40::TTDBBauteil* part = GetTDBBauteil();
    return part ? part->ShortName() : QString();
}

// None also stands for a missing part, so GetGesamt and the text methods need no part check of
// their own.
tdb40::TTDBQuantumMode Tk40Artikel::GetQuantumMode() const
{
    tdb40::TTDBBauteil* part = GetTDBBauteil();
    return part ? part->QuantumMode() : tdb40::TTDBQuantumMode::None;
}

// Not stored: adding a sawing job to the list is what turns the article into a sawn one.
bool Tk40Artikel::GetSaegen() const { return FJobList->GetIsSaegen(); }

// The job list delivers a bare number, which gets its unit here so that it can be added to a size.
TSIValue Tk40Artikel::GetSchnittBreite() const { return TSIValue(FJobList->GetSchnittBreite(), u"mm"); }

TSIValue Tk40Artikel::GetGesamt() const
{
    using QM = tdb40::TTDBQuantumMode;
    const QM mode = GetQuantumMode();
    // Parts counted by piece ignore both size and kerf: 4 pieces give 4 without a unit.
    if (mode == QM::Piece)
        return TSIValue(double(FAnzahl));
    if (mode != QM::Size && mode != QM::Part)
        return TSIValue();
    // Has to come before the kerf is added; otherwise 2 pieces without a size but with a 3 mm kerf
    // would count as 6 mm of material.
    if (FGroesse.IsZero())
        return TSIValue();
    // The kerf counts for sawn parts in Size mode only. With 2 pieces of 500 mm and 3 mm of kerf
    // this is (500 + 3) x 2 = 1006 mm, which becomes 1.006 m if the part's unit is m. In Part mode
    // the same numbers give 1000 mm.
    TSIValue result = (mode == QM::Size && GetSaegen()) ? (FGroesse + GetSchnittBreite()) * double(FAnzahl)
                                                        : FGroesse * double(FAnzahl);
    // A zero, as from a count of 0, is returned without conversion.
    if (!result.IsZero())
        result.ConvertTo(FSIUnit.AsText());
    return result;
}

// Like the price quantity, total weight and total price below, this starts from GetGesamt, so the
// kerf of a sawn part in Size mode is included in all of them.
TSIValue Tk40Artikel::GetLagerGroesse() const
{
    tdb40::TTDBBauteil* part = GetTDBBauteil();
    return part ? part->GetLagerMenge(GetGesamt()) : TSIValue();
}

TSIValue Tk40Artikel::GetPreisGroesse() const
{
    tdb40::TTDBBauteil* part = GetTDBBauteil();
    return part ? part->GetPreisMenge(GetGesamt()) : TSIValue();
}

TSIValue Tk40Artikel::GetEinzelGewicht() const
{
    tdb40::TTDBBauteil* part = GetTDBBauteil();
    // The fallback carries a unit so that the text reads as a weight, with the three decimals of
    // "kg"; the price getters do the same with "€".
    return part ? part->SpezifischesGewicht() : TSIValue(0.0, u"kg");
}

TSIValue Tk40Artikel::GetGesamtGewicht() const
{
    tdb40::TTDBBauteil* part = GetTDBBauteil();
    return part ? part->GetGesamtGewicht(GetGesamt()) : TSIValue(0.0, u"kg");
}

TSIValue Tk40Artikel::GetEinzelPreis() const
{
    tdb40::TTDBBauteil* part = GetTDBBauteil();
    return part ? part->SpezifischerPreis() : TSIValue(0.0, u"€");
}

TSIValue Tk40Artikel::GetGesamtPreis() const
{
    tdb40::TTDBBauteil* part = GetTDBBauteil();
    return part ? part->GetGesamtPreis(GetGesamt()) : TSIValue(0.0, u"€");
}

bool Tk40Artikel::GetKaufteil() const
{
    tdb40::TTDBBauteil* part = GetTDBBauteil();
    return part && part->Kaufteil();
}

bool Tk40Artikel::GetLagerkonto() const
{
    tdb40::TTDBBauteil* part = GetTDBBauteil();
    return part && part->Lagerkonto();
}

QString Tk40Artikel::GetAnzahlText() const
{
    if (GetQuantumMode() == tdb40::TTDBQuantumMode::None)
        return {};
    return QString::number(FAnzahl);
}

void Tk40Artikel::SetAnzahlText(const QString& AValue)
{
    if (GetQuantumMode() == tdb40::TTDBQuantumMode::None)
        return;
    FAnzahl = StrToInt(AValue.trimmed());
}

QString Tk40Artikel::GetGroesseText() const
{
    using QM = tdb40::TTDBQuantumMode;
    switch (GetQuantumMode()) {
    case QM::None:
        return {};
    // A part counted by piece shows a size only when it is sawn, where it tells the length to cut;
    // GetGesamt still ignores it.
    case QM::Piece:
        if (!GetSaegen())
            return {};
        break;
    case QM::Size:
    case QM::Part:
        break;
    }
    return ArtikelSafeText([this] { return FGroesse; });
}

void Tk40Artikel::SetGroesseText(const QString& AValue)
{
    const tdb40::TTDBQuantumMode mode = GetQuantumMode();
    // The same condition under which GetGroesseText is empty: a size that is not shown cannot be
    // entered either.
    if (mode == tdb40::TTDBQuantumMode::None || (mode == tdb40::TTDBQuantumMode::Piece && !GetSaegen()))
        return;
    // Read into a copy: a text that fails to read or convert must not leave a foreign unit
    // (or a zero) behind, which would be stored and break every derived value.
    TSIValue value(QStringView{AValue});
    // For a part kept in mm, "500" is taken as 500 mm, while "0.5 m" is converted to 500 mm.
    if (value.UnitExpr.AsText().isEmpty())
        value.UnitExpr = FSIUnit;
    else
        value.ConvertTo(FSIUnit.AsText());
    FGroesse = value;
}

QString Tk40Artikel::GetSchnittBreiteText() const
{
    // Mode and jobs are read before ArtikelSafeText takes over, so this check needs its own try to
    // show "err" too.
    try {
        const tdb40::TTDBQuantumMode mode = GetQuantumMode();
        // Part mode stays empty because GetGesamt adds no kerf there.
        if (!GetSaegen() || (mode != tdb40::TTDBQuantumMode::Piece && mode != tdb40::TTDBQuantumMode::Size))
            return {};
    } catch (const std::exception&) {
        return QStringLiteral("err");
    }
    return ArtikelSafeText([this] { return GetSchnittBreite(); });
}

// Each text has its own guard, so one value that fails shows "err" while the others of the same
// article still appear.
QString Tk40Artikel::GetGesamtText() const { return ArtikelSafeText([this] { return GetGesamt(); }); }
QString Tk40Artikel::GetLagerGroesseText() const { return ArtikelSafeText([this] { return GetLagerGroesse(); }); }
QString Tk40Artikel::GetPreisGroesseText() const { return ArtikelSafeText([this] { return GetPreisGroesse(); }); }
QString Tk40Artikel::GetEinzelGewichtText() const { return ArtikelSafeText([this] { return GetEinzelGewicht(); }); }
QString Tk40Artikel::GetGesamtGewichtText() const { return ArtikelSafeText([this] { return GetGesamtGewicht(); }); }
QString Tk40Artikel::GetEinzelPreisText() const { return ArtikelSafeText([this] { return GetEinzelPreis(); }); }
QString Tk40Artikel::GetGesamtPreisText() const { return ArtikelSafeText([this] { return GetGesamtPreis(); }); }

Ik40ArtikelJobList* Tk40Artikel::GetJobListIntf() const { return FJobList; }

void Tk40Artikel::Assign(const Tk40Artikel& ASource)
{
    FAbschnIndex = ASource.FAbschnIndex;
    FArtikelKind = ASource.FArtikelKind;
    // The link is set directly because SetTDBBauteil would reset count and size; the unit is
    // therefore copied separately below.
    FTDBBauteilLink->SetTypedObject(ASource.GetTDBBauteil());
    FAnzahl = ASource.FAnzahl;
    FGroesse = ASource.FGroesse;
    FSIUnit = ASource.FSIUnit;
    // Jobs already in this article stay in front of the copies: 2 existing and 3 copied jobs make
    // 5.
    FJobList->Assign(*ASource.FJobList);
}

bool Tk40Artikel::IsSimilar(const TNLCustomObject* AOther) const
{
    // The cast also yields null for a null argument, so null and foreign types both end as not
    // similar.
    const auto* other = dynamic_cast<const Tk40Artikel*>(AOther);
    if (!other)
        return false;
    try {
        // Parts are compared by identity, not by content. The source text counts here although
        // Assign leaves it out, so a fresh copy can differ from its original in just that. The
        // size is compared only after kind, part, source and count have matched.
        return FArtikelKind == other->FArtikelKind && GetTDBBauteil() == other->GetTDBBauteil() &&
               FSource == other->FSource && FAnzahl == other->FAnzahl && FGroesse == other->FGroesse &&
               FSIUnit == other->FSIUnit && FAbschnIndex == other->FAbschnIndex &&
               FJobList->IsSimilar(other->FJobList);
    } catch (const std::exception&) {
        // Sizes in incompatible units are not alike.
        return false;
    }
}

// The fields hold the state; properties without a setter are computed on read, except JobList,
// which hands out the child. A new stored member also needs its place in Assign and IsSimilar.
NL_REGISTER_CLASS(Tk40Artikel, "K40.Ausgabe.Material.Artikel")
{
    using C = Tk40Artikel;
    c.Field(u"FArtikelKind", &C::FArtikelKind).IO();
    c.Field(u"FTDBBauteilLink", &C::FTDBBauteilLink).IO();
    c.Field(u"FSource", &C::FSource).IO();
    c.Field(u"FAnzahl", &C::FAnzahl).IO();
    c.Field(u"FGroesse", &C::FGroesse).IO();
    c.Field(u"FSIUnit", &C::FSIUnit).IO();
    c.Field(u"FAbschnIndex", &C::FAbschnIndex).IO();
    c.Field(u"FJobList", &C::FJobList).IO();
    c.Property(u"AbschnIndex", &C::GetAbschnIndex, &C::SetAbschnIndex);
    c.Property(u"ArtikelKind", &C::GetArtikelKind, &C::SetArtikelKind);
    c.Property(u"TDBBauteil", &C::GetTDBBauteil, &C::SetTDBBauteil);
    c.Property(u"ArtikelNr", &C::GetArtikelNr);
    c.Property(u"Bezeichnung", &C::GetBezeichnung);
    c.Property(u"Source", &C::GetSource, &C::SetSource);
    c.Property(u"Anzahl", &C::GetAnzahl, &C::SetAnzahl);
    c.Property(u"Groesse", &C::GetGroesse, &C::SetGroesse);
    c.Property(u"Saegen", &C::GetSaegen);
    c.Property(u"QuantumMode", &C::GetQuantumMode);
    c.Property(u"SchnittBreite", &C::GetSchnittBreite);
    c.Property(u"Gesamt", &C::GetGesamt);
    c.Property(u"LagerGroesse", &C::GetLagerGroesse);
    c.Property(u"PreisGroesse", &C::GetPreisGroesse);
    c.Property(u"EinzelGewicht", &C::GetEinzelGewicht);
    c.Property(u"GesamtGewicht", &C::GetGesamtGewicht);
    c.Property(u"EinzelPreis", &C::GetEinzelPreis).Attr<CaptionAttribute>(u"E-Preis", u"E-Preis");
    c.Property(u"GesamtPreis", &C::GetGesamtPreis);
    c.Property(u"AnzahlText", &C::GetAnzahlText, &C::SetAnzahlText);
    c.Property(u"GroesseText", &C::GetGroesseText, &C::SetGroesseText);
    c.Property(u"SchnittBreiteText", &C::GetSchnittBreiteText);
    c.Property(u"GesamtText", &C::GetGesamtText);
    c.Property(u"LagerGroesseText", &C::GetLagerGroesseText);
    c.Property(u"PreisGroesseText", &C::GetPreisGroesseText);
    c.Property(u"EinzelGewichtText", &C::GetEinzelGewichtText);
    c.Property(u"GesamtGewichtText", &C::GetGesamtGewichtText);
    c.Property(u"EinzelPreisText", &C::GetEinzelPreisText);
    c.Property(u"GesamtPreisText", &C::GetGesamtPreisText);
    c.Property(u"Kaufteil", &C::GetKaufteil);
    c.Property(u"Lagerkonto", &C::GetLagerkonto);
    c.Property(u"JobList", &C::JobList);
}

void RegisterTypesOfTk40Artikel() { TypeOf<Tk40Artikel>(); }

} // namespace k40
