/*
 * Keeps articles in a list and folds new quantities into entries that already match, so that a
 * list shows one line per distinct article. The Find overloads apply ever narrower keys, and
 * AddArtikelMenge picks the key: the base list merges by section, article number and kind, the
 * sawing list also by piece size and jobs. A match changes the existing article in place;
 * otherwise a new one is filled and then appended. The weight and price totals are computed afresh
 * from the articles on each call.
 */
#include "k40/ausgabe/material/Tk40ArtikelList.h"

#include "k40/ausgabe/material/Tk40ArtikelJob.h"
#include "k40/ausgabe/material/Tk40ArtikelMenge.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLListNodeRtti.h"
#include "tdb40/bauteil/TDB40Bauteil.h"

using namespace nlib;

namespace k40 {

namespace {

/// Equal sizes; sizes in incompatible units are not equal.
bool ArtikelListSameSize(const TSIValue& a, const TSIValue& b)
{
    try {
        return a == b;
    } catch (const std::exception&) {
        return false;
    }
}

/// The sum in the unit the article's size already has: unit arithmetic answers base units,
/// and a length merged from millimetres must stay in millimetres.
TSIValue ArtikelListAddSize(const TSIValue& AGroesse, const TSIValue& AZugabe)
{
    // Raises when the units do not fit together, before any article has been changed.
    TSIValue sum = AGroesse + AZugabe;
    // With an article in mm, 500 mm plus 1200 mm may come back as 1.7 m and is turned into 1700 mm
    // here. A size without unit text gives nothing to convert to, so the sum keeps the unit it
    // came with.
    const QString unit = AGroesse.UnitExpr.AsText();
    if (!unit.isEmpty())
        sum.ConvertTo(unit);
    return sum;
}

} // namespace

// Ignores the kind: an article of the same section and number counts as contained whatever kind it
// has.
bool Tk40ArtikelList::Contained(int32_t AAbschnIndex, const QString& AArtikelNr) const
{
    for (int32_t i = 0; i < GetCount(); ++i)
        if (Artikel(i)->GetAbschnIndex() == AAbschnIndex && Artikel(i)->GetArtikelNr() == AArtikelNr)
            return true;
    return false;
}

// Linear search that gives the first match in list order, or null. The kind is part of the key, so
// the same article number can stand in one section once per kind.
Tk40Artikel* Tk40ArtikelList::Find(int32_t AAbschnIndex, const QString& AArtikelNr, Tk40ArtikelKind AArtikelKind) const
{
    for (int32_t i = 0; i < GetCount(); ++i) {
        Tk40Artikel* artikel = Artikel(i);
        if (artikel->GetAbschnIndex() == AAbschnIndex && artikel->GetArtikelKind() == AArtikelKind &&
            artikel->GetArtikelNr() == AArtikelNr)
            return artikel;
    }
    return nullptr;
}

// The size is compared last, after the section, kind and number have matched, so sizes of
// unrelated articles are not compared at all.
Tk40Artikel* Tk40ArtikelList::Find(int32_t AAbschnIndex, const QString& AArtikelNr, Tk40ArtikelKind AArtikelKind,
                                   const TSIValue& ALaenge) const
{
    for (int32_t i = 0; i < GetCount(); ++i) {
        Tk40Artikel* artikel = Artikel(i);
        if (artikel->GetAbschnIndex() == AAbschnIndex && artikel->GetArtikelKind() == AArtikelKind &&
            artikel->GetArtikelNr() == AArtikelNr && ArtikelListSameSize(artikel->GetGroesse(), ALaenge))
            return artikel;
    }
    return nullptr;
}

// The narrowest key, used by the sawing list: two pieces of equal length but with different saw
// cuts or welds stay separate lines.
Tk40Artikel* Tk40ArtikelList::Find(int32_t AAbschnIndex, const QString& AArtikelNr, Tk40ArtikelKind AArtikelKind,
                                   const TSIValue& ALaenge, const Tk40ArtikelJobList* AJobList) const
{
    for (int32_t i = 0; i < GetCount(); ++i) {
        Tk40Artikel* artikel = Artikel(i);
        if (artikel->GetAbschnIndex() == AAbschnIndex && artikel->GetArtikelKind() == AArtikelKind &&
            artikel->GetArtikelNr() == AArtikelNr && ArtikelListSameSize(artikel->GetGroesse(), ALaenge) &&
            artikel->JobList()->IsSimilar(AJobList))
            return artikel;
    }
    return nullptr;
}

// Does not look for an existing match, so calling it twice with the same values gives two entries.
// Callers that want merging must call Find first, as the sawing list does.
Tk40Artikel* Tk40ArtikelList::AddArtikel(int32_t AAbschnIndex, tdb40::TTDBBauteil* ATDBBauteil, int32_t AAnzahl,
                                         const TSIValue& AGroesse, const QString& ASource, Tk40ArtikelKind AArtikelKind)
{
    if (!ATDBBauteil)
        return nullptr;
    auto* artikel = new Tk40Artikel(this);
    artikel->SetTDBBauteil(ATDBBauteil);
    artikel->SetAbschnIndex(AAbschnIndex);
    artikel->SetAnzahl(AAnzahl);
    artikel->SetGroesse(AGroesse);
    artikel->SetSource(ASource);
    artikel->SetArtikelKind(AArtikelKind);
    Add(artikel);
    return artikel;
}

Tk40Artikel* Tk40ArtikelList::AddArtikel(const Tk40Artikel* AArtikel)
{
    if (!AArtikel)
        return nullptr;
    auto* artikel = new Tk40Artikel(this);
    artikel->Assign(*AArtikel);
    Add(artikel);
    return artikel;
}

// What is merged depends on the part's quantum mode: a count of 4 plus 3 gives 7, while a size of
// 6000 mm plus a total of 2008 mm gives 8008 mm. In any other mode a matching article stays
// unchanged, and a new one is appended with neither count nor size set. The jobs of the quantity
// are not carried over, as one entry may combine differently worked pieces.
void Tk40ArtikelList::AddArtikelMenge(int32_t AAbschnIndex, tdb40::TTDBBauteil* ATDBBauteil, const Tk40ArtikelMenge* AArtikelMenge)
{
    using QM = tdb40::TTDBQuantumMode;
    if (!ATDBBauteil || !AArtikelMenge)
        return;
    const QM mode = ATDBBauteil->QuantumMode();
    if (Tk40Artikel* artikel = Find(AAbschnIndex, ATDBBauteil->ArtikelNr(), AArtikelMenge->ArtikelKind())) {
        if (mode == QM::Piece)
            artikel->SetAnzahl(artikel->GetAnzahl() + AArtikelMenge->GetAnzahl());
        else if (mode == QM::Size || mode == QM::Part)
            artikel->SetGroesse(ArtikelListAddSize(artikel->GetGroesse(), AArtikelMenge->GetGesamt()));
        return;
    }
    // Compute before appending, so a quantity that cannot be totalled leaves the list as it was.
    TSIValue gesamt;
    if (mode == QM::Size || mode == QM::Part)
        gesamt = AArtikelMenge->GetGesamt();
    auto* artikel = new Tk40Artikel(this);
    artikel->SetAbschnIndex(AAbschnIndex);
    artikel->SetArtikelKind(AArtikelMenge->ArtikelKind());
    artikel->SetTDBBauteil(ATDBBauteil);
    if (mode == QM::Piece)
        artikel->SetAnzahl(AArtikelMenge->GetAnzahl());
    else if (mode == QM::Size || mode == QM::Part)
        artikel->SetGroesse(gesamt);
    Add(artikel);
}

// One article that raises discards the partial sum: 12 kg followed by a failing article yields 0
// kg with AValid false, not 12 kg. An empty list also yields 0 kg but leaves AValid true, so a
// caller that must tell the two apart has to pass the flag.
TSIValue Tk40ArtikelList::GetSummeGewicht(bool* AValid) const
{
    if (AValid)
        *AValid = true;
    try {
        TSIValue sum(0.0, u"kg");
        for (int32_t i = 0; i < GetCount(); ++i)
            sum = sum + Artikel(i)->GetGesamtGewicht();
        return sum;
    } catch (const std::exception&) {
        if (AValid)
            *AValid = false;
        return TSIValue(0.0, u"kg");
    }
}

// Works like the weight total. The sum starts in €, so each price must be addable to that unit or
// the whole total falls back to zero.
TSIValue Tk40ArtikelList::GetSummePreis(bool* AValid) const
{
    if (AValid)
        *AValid = true;
    try {
        TSIValue sum(0.0, u"€");
        for (int32_t i = 0; i < GetCount(); ++i)
            sum = sum + Artikel(i)->GetGesamtPreis();
        return sum;
    } catch (const std::exception&) {
        if (AValid)
            *AValid = false;
        return TSIValue(0.0, u"€");
    }
}

// Counts pieces whatever the part's quantum mode is. The size stays that of one piece, without the
// kerf: two quantities of 3 and 2 equal pieces of 1000 mm become one line with count 5 and size
// 1000 mm.
void Tk40SaegelisteArtikelList::AddArtikelMenge(int32_t AAbschnIndex, tdb40::TTDBBauteil* ATDBBauteil,
                                                const Tk40ArtikelMenge* AArtikelMenge)
{
    if (!ATDBBauteil || !AArtikelMenge || !AArtikelMenge->GetSaegen())
        return;
    if (Tk40Artikel* artikel = Find(AAbschnIndex, ATDBBauteil->ArtikelNr(), AArtikelMenge->ArtikelKind(),
                                    AArtikelMenge->GetGroesse(), AArtikelMenge->JobList())) {
        artikel->SetAnzahl(artikel->GetAnzahl() + AArtikelMenge->GetAnzahl());
        return;
    }
    // Cannot be null here, because the part was checked above.
    Tk40Artikel* artikel = AddArtikel(AAbschnIndex, ATDBBauteil, AArtikelMenge->GetAnzahl(), AArtikelMenge->GetGroesse(),
                                      QString(), AArtikelMenge->ArtikelKind());
    // The jobs belong to the search key, so the new line needs its own copy of them; without it
    // the next equal quantity would not find this line and would start another.
    artikel->JobList()->Assign(*AArtikelMenge->JobList());
}

QString Tk40ProductArtikelList::GetName() { return QStringLiteral("Produkt Artikel"); }
QString Tk40ZusatzArtikelList::GetName() { return QStringLiteral("Zusatz Artikel"); }
QString Tk40BauZugabeArtikelList::GetName() { return QStringLiteral("Bauteilzugabe Artikel"); }
QString Tk40StuecklisteArtikelList::GetName() { return QStringLiteral("Stückliste"); }
QString Tk40KalkulationlisteArtikelList::GetName() { return QStringLiteral("Kalkulationliste"); }

} // namespace k40

NL_INSTANTIATE_LIST_NODE(k40::Tk40Artikel)

namespace k40 {

// The bodies are empty because these lists register no fields or properties of their own.
NL_REGISTER_CLASS(Tk40ArtikelList, "K40.Ausgabe.Material.Liste") {}
NL_REGISTER_CLASS(Tk40ProductArtikelList, "K40.Ausgabe.Material.Liste") {}
NL_REGISTER_CLASS(Tk40ZusatzArtikelList, "K40.Ausgabe.Material.Liste") {}
NL_REGISTER_CLASS(Tk40BauZugabeArtikelList, "K40.Ausgabe.Material.Liste") {}
NL_REGISTER_CLASS(Tk40StuecklisteArtikelList, "K40.Ausgabe.Material.Liste") {}
NL_REGISTER_CLASS(Tk40SaegelisteArtikelList, "K40.Ausgabe.Material.Liste") {}
NL_REGISTER_CLASS(Tk40KalkulationlisteArtikelList, "K40.Ausgabe.Material.Liste") {}

// A new kind of list needs a line here as well as a registration above.
void RegisterTypesOfTk40ArtikelList()
{
    TypeOf<Tk40ArtikelList>();
    TypeOf<Tk40ProductArtikelList>();
    TypeOf<Tk40ZusatzArtikelList>();
    TypeOf<Tk40BauZugabeArtikelList>();
    TypeOf<Tk40StuecklisteArtikelList>();
    TypeOf<Tk40SaegelisteArtikelList>();
    TypeOf<Tk40KalkulationlisteArtikelList>();
}

} // namespace k40
