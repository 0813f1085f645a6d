/*
 * Gathers the quantities of one part within a section and totals them. A list of sums receives
 * articles one by one: AddArtikel finds or creates the sum for the article's section and number,
 * then appends the article's count, size and jobs to it as a separate quantity. Quantities are not
 * merged, so each contribution keeps its source, and GetSumme adds them up on demand according to
 * the part's quantum mode. Setting the part also derives a text key that sorts sums by kind of
 * part and then by article number.
 */
#include "k40/ausgabe/material/Tk40ArtikelSumme.h"

#include "k40/ausgabe/material/Tk40Artikel.h"
#include "k40/ausgabe/material/Tk40ArtikelJob.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLListNodeRtti.h"
#include "nlib/util/Format.h"
#include "tdb40/bauteil/TDB40Bauteil.h"

#include <iterator>

using namespace nlib;

namespace k40 {

namespace {

/// The order of part kinds in every material list: bars, profiles, intermediate tubes and
/// sleeves, end caps, console seats, nozzles, flanges, tubes, fittings, insulation, consoles,
/// small parts. Stored lists do not keep it, so it may only grow at the end with care.
constexpr const char16_t* kArtikelSummeKindOrder[] = {
    u"TBauDoppelkammerStange", u"TBauDoppelkammerStutzenStange", u"TBauEinkammerStutzenStange",
    u"TBauCProfil", u"TBauUProfil", u"TBauVierkantrohr", u"TBauZwischenblech", u"TBauWinkelstahl",
    u"TBauHYSPrallbl", u"TBauZwischenrohr", u"TBauZwischenrohrKonisch", u"TBauHuelse", u"TBauEndboden",
    u"TBauFlachgew", u"TBauKloepperb", u"TBauKonsoleSchuh", u"TBauKonsoleTopf", u"TBauAufnahmeRundrohr",
    u"TBauFlanschStutzen", u"TBauFernoFlanschStutzen", u"TBauGewindeStutzen", u"TBauGewindeStutzenKonisch",
    u"TBauKonischerStutzen", u"TBauMuffe", u"TBauEntleerrohr", u"TBauVertAnschlMuffe",
    u"TBauVorschweissFlansch", u"TBauOvalFlansch", u"TBauBlindFlansch", u"TBauBoerdel",
    u"TBauNahtlosStahlRohr", u"TBauKesselRohr", u"TBauStWKesselRohr", u"TBauGeschwStahlRohr",
    u"TBauSonderRohr", u"TBauZuganker", u"TBauEdelstahlRohr", u"TBauPressfitting", u"TBauGewindeRohr",
    u"TBauRohrFix", u"TBauBogen", u"TBauSonderBogen", u"TBauReduzierungKonz", u"TBauReduzierungExz",
    u"TBauTStueck", u"TBauGewindeReduzierstueck", u"TBauAnschweissnippel", u"TBauPUIsoVierkantMittelst",
    u"TBauPUIsoVierkantZweiEndb", u"TBauPUIsoVierkantEinEndb", u"TBauPUIsoVierkantNurEndb",
    u"TBauPUIsoRundMittelst", u"TBauPUIsoRundZweiEndb", u"TBauPUIsoRundEinEndb", u"TBauPUIsoRundNurEndb",
    u"TBauIsoBand", u"TBauStandKonsole", u"TBauWandKonsole", u"TBauHYSStehkonsole", u"TBauWandbefestigung",
    u"TBauFarbe", u"TBauSchutzkappe", u"TBauVerschlussStopfen", u"TBauBezeichnungsschild", u"TBauLufttopf",
    u"TBauEntleerrinne", u"TBauHalterungEntlRinne", u"TBauBlechzuschnitt", u"TBauDivers",
};
// Pins the number of entries, so adding or dropping a kind by accident stops the build. Positions
// run from 0 to 68.
static_assert(std::size(kArtikelSummeKindOrder) == 69);

} // namespace

// Matches the class name exactly, so a derived class needs its own entry; -1 stands for a kind
// that is not in the table.
int32_t ArtikelSummeKindPos(const QString& AClassName)
{
    for (size_t i = 0; i < std::size(kArtikelSummeKindOrder); ++i)
        if (AClassName == QStringView(kArtikelSummeKindOrder[i]))
            return int32_t(i);
    return -1;
}

// Builds a key that sorts correctly as plain text. A TBauUProfil with number 123 is at position 4
// and gets "0004_123"; the zero padding is what keeps position 4 before position 10. Kinds outside
// the table get 9999 and so follow the known ones, ordered among themselves by number.
QString ArtikelSummeSortValue(tdb40::TTDBBauteil* ABauteil)
{
    // Without a part there is no number either, so nines fill its place to push the entry towards
    // the end.
    if (!ABauteil)
        return QStringLiteral("9999_999999999999");
    const int32_t pos = ArtikelSummeKindPos(ABauteil->ClassName());
    if (pos < 0)
        return QStringLiteral("9999_") + ABauteil->ArtikelNr();
    return Format(u"%.4d_%s", {pos, ABauteil->ArtikelNr()});
}

// The sum refers to its part through a link object, which it creates here and deletes in its
// destructor.
Tk40ArtikelSumme::Tk40ArtikelSumme(TNLCustomNode* parent)
    : TNLListNode<Tk40ArtikelMenge>(parent), FTDBBauteilLink(new TTDBBauteilLink(this))
{
}

Tk40ArtikelSumme::~Tk40ArtikelSumme() { delete FTDBBauteilLink; }

QString Tk40ArtikelSumme::GetName()
{
    tdb40::TTDBBauteil* part = GetTDBBauteil();
    return part ? part->GetName() : QString();
}

tdb40::TTDBBauteil* Tk40ArtikelSumme::GetTDBBauteil() const { return FTDBBauteilLink->TypedObject(); }

// The sort value is worked out here and kept, so a part must be set through this method and not on
// the link directly, or the key would still describe the previous part.
void Tk40ArtikelSumme::SetTDBBauteil(tdb40::TTDBBauteil* AValue)
{
    FTDBBauteilLink->SetTypedObject(AValue);
    FSortValue = ArtikelSummeSortValue(AValue);
}

// Without a part the mode is None, which makes GetSumme answer a default value.
tdb40::TTDBQuantumMode Tk40ArtikelSumme::GetQuantumMode() const
{
    tdb40::TTDBBauteil* part = GetTDBBauteil();
    return part ? part->QuantumMode() : tdb40::TTDBQuantumMode::None;
}

QString Tk40ArtikelSumme::GetArtikelNr() const
{
    tdb40::TTDBBauteil* part = GetTDBBauteil();
    return part ? part->ArtikelNr() : QString();
}

QString Tk40ArtikelSumme::GetBezeichnung() const
{
    tdb40::TTDBBauteil* part = GetTDBBauteil();
    return part ? part->ShortName() : QString();
}

// Pieces are added as counts, sizes as totals that already include kerfs: 2 unsawn pieces of 500
// mm and 1 of 1200 mm give 2200 mm. Totals whose units do not fit together raise.
TSIValue Tk40ArtikelSumme::GetSumme() const
{
    using QM = tdb40::TTDBQuantumMode;
    TSIValue result;
    if (GetCount() == 0)
        return result;
    switch (GetQuantumMode()) {
    case QM::Piece: {
        // Wider than the single counts, so that adding many of them does not overflow.
        int64_t count = 0;
        for (int32_t i = 0; i < GetCount(); ++i)
            count += GetArtikelMenge(i)->GetAnzahl();
        return TSIValue(double(count));
    }
    case QM::Size:
    case QM::Part: {
        // The first quantity sets the unit of the result. It is noted before adding because a sum
        // may come back in base units, and the conversion at the end restores it.
        const QString unit = GetArtikelMenge(0)->GetGesamt().UnitExpr.AsText();
        result = GetArtikelMenge(0)->GetGesamt();
        for (int32_t i = 1; i < GetCount(); ++i)
            result = result + GetArtikelMenge(i)->GetGesamt();
        result.ConvertTo(unit);
        return result;
    }
    case QM::None:
        break;
    }
    return result;
}

QString Tk40ArtikelSumme::GetSummeText() const
{
    try {
        return ArtikelValueText(GetSumme());
    } catch (const std::exception&) {
        return QStringLiteral("err");
    }
}

bool Tk40ArtikelSumme::GetKaufteil() const
{
    tdb40::TTDBBauteil* part = GetTDBBauteil();
    return part && part->Kaufteil();
}

bool Tk40ArtikelSumme::GetLagerkonto() const
{
    tdb40::TTDBBauteil* part = GetTDBBauteil();
    return part && part->Lagerkonto();
}

// One sawn quantity is enough; a sum without quantities is not sawn.
bool Tk40ArtikelSumme::GetSaegen() const
{
    for (int32_t i = 0; i < GetCount(); ++i)
        if (GetArtikelMenge(i)->GetSaegen())
            return true;
    return false;
}

// Appends a new quantity even if an equal one exists. The jobs are copied, so the caller keeps its
// own list; with a null list the quantity has no jobs and therefore counts as unsawn.
Tk40ArtikelMenge* Tk40ArtikelSumme::AddArtikelMenge(int32_t AAnzahl, const TSIValue& AGroesse,
                                                    const Tk40ArtikelJobList* AJobList, Tk40ArtikelKind AArtikelKind,
                                                    const QString& ASource)
{
    auto* menge = new Tk40ArtikelMenge(this);
    menge->SetAnzahl(AAnzahl);
    menge->SetGroesse(AGroesse);
    menge->SetArtikelKind(AArtikelKind);
    menge->SetSource(ASource);
    if (AJobList)
        menge->JobList()->Assign(*AJobList);
    Add(menge);
    return menge;
}

// The kind is not part of this key: articles of different kinds share one sum, and each quantity
// records its own kind.
Tk40ArtikelSumme* Tk40ArtikelSummeList::Find(int32_t AAbschnIndex, const QString& AArtikelNr) const
{
    for (int32_t i = 0; i < GetCount(); ++i) {
        Tk40ArtikelSumme* summe = GetArtikelSumme(i);
        if (summe->GetAbschnIndex() == AAbschnIndex && summe->GetArtikelNr() == AArtikelNr)
            return summe;
    }
    return nullptr;
}

// An article without a part is skipped, since it has neither a number to search by nor a quantum
// mode to total by.
void Tk40ArtikelSummeList::AddArtikel(const Tk40Artikel* AArtikel, const QString& ASource)
{
    if (!AArtikel || !AArtikel->GetTDBBauteil())
        return;
    Tk40ArtikelSumme* summe = Find(AArtikel->GetAbschnIndex(), AArtikel->GetArtikelNr());
    if (!summe) {
        summe = new Tk40ArtikelSumme(this);
        summe->SetAbschnIndex(AArtikel->GetAbschnIndex());
        // Gives the new sum the article number by which Find recognises it when the next article
        // arrives.
        summe->SetTDBBauteil(AArtikel->GetTDBBauteil());
        Add(summe);
    }
    // A source passed by the caller takes precedence over the article's own.
    const QString source = ASource.isEmpty() ? AArtikel->GetSource() : ASource;
    TSIValue groesse = AArtikel->GetGroesse();
    // Works on a local copy: 1.5 m is entered as 1500 mm while the article keeps its size.
    // GetSumme takes its unit from the first quantity, so lengths entered in metres are totalled
    // in millimetres too.
    if (groesse.UnitExpr.AsText() == u"m")
        groesse.ConvertTo(u"mm");
    summe->AddArtikelMenge(AArtikel->GetAnzahl(), groesse, AArtikel->JobList(), AArtikel->GetArtikelKind(), source);
}

} // namespace k40

NL_INSTANTIATE_LIST_NODE(k40::Tk40ArtikelMenge)
NL_INSTANTIATE_LIST_NODE(k40::Tk40ArtikelSumme)

namespace k40 {

NL_REGISTER_CLASS(Tk40ArtikelSumme, "K40.Ausgabe.Material.Summe")
{
    using C = Tk40ArtikelSumme;
    c.Field(u"FAbschnIndex", &C::FAbschnIndex).IO();
    c.Field(u"FTDBBauteilLink", &C::FTDBBauteilLink).IO();
    // Registered without IO, unlike the two fields above, as it can be derived from the part.
    c.Field(u"FSortValue", &C::FSortValue);
    c.Property(u"AbschnIndex", &C::GetAbschnIndex, &C::SetAbschnIndex);
    c.Property(u"TDBBauteil", &C::GetTDBBauteil, &C::SetTDBBauteil);
    c.Property(u"ArtikelNr", &C::GetArtikelNr);
    c.Property(u"Bezeichnung", &C::GetBezeichnung);
    c.Property(u"QuantumMode", &C::GetQuantumMode);
    c.Property(u"Kaufteil", &C::GetKaufteil);
    c.Property(u"Lagerkonto", &C::GetLagerkonto);
    c.Property(u"Saegen", &C::GetSaegen);
    c.Property(u"SummeText", &C::GetSummeText);
    c.Property(u"SortValue", &C::SortValue);
}

NL_REGISTER_CLASS(Tk40ArtikelSummeList, "K40.Ausgabe.Material.Summe") {}

// Covers the sum and its list; the quantity class has its own registration function.
void RegisterTypesOfTk40ArtikelSumme()
{
    TypeOf<Tk40ArtikelSumme>();
    TypeOf<Tk40ArtikelSummeList>();
}

} // namespace k40
