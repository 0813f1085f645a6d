/*
 * Keeps the articles of a tender list and translates between the stored count and size and the
 * quantity in the article's unit. Menge computes the quantity on each call, and SetMenge writes it
 * back into the count or the size, depending on the unit, so the unit has to be set first. The
 * list fills a new article in one call and passes its articles to a callback that may end the
 * walk. The registrations at the end bind the fields for the stream and the editable properties to
 * the same members.
 */
#include "k40/ausschreibung/TK40AusschrTextArtikel.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLListNodeRtti.h"
#include "tdb40/types/K40Constants.h"

#include <cfenv>
#include <cmath>

using namespace nlib;
using tdb40::Tk40AuTxtMengenEinheit;

namespace k40 {

TK40AusschrTextArtikel::TK40AusschrTextArtikel(TNLCustomNode* parent) : TNLNode(parent) {}

void TK40AusschrTextArtikel::SetArtikelNr(const QString& AValue)
{
    FArtikelNr = AValue;
    // The node name follows the article number, so code that changes FArtikelNr without this
    // setter leaves the old name standing.
    SetName(AValue);
}

double TK40AusschrTextArtikel::Menge() const
{
    switch (FMengenEinheit) {
    case Tk40AuTxtMengenEinheit::Stueck:
    case Tk40AuTxtMengenEinheit::Gruppe:
    case Tk40AuTxtMengenEinheit::Satz:
        return FAnzahl;
    case Tk40AuTxtMengenEinheit::QM:
        // FGroesse is the size of one piece: 3 pieces of 500000 give 1500000 / 1e6 = 1.5.
        return FAnzahl * FGroesse / 1e6;
    case Tk40AuTxtMengenEinheit::CBM:
        // 2 pieces of 250000000 give 500000000 / 1e9 = 0.5.
        return FAnzahl * FGroesse / 1e9;
    default:
        // Litres, kilograms and the lengths: the size is kept in the unit the text names, so a
        // 1100 mm piece shows 1100 "mm", not 1.1.
        return FAnzahl * FGroesse;
    }
}

// Changes one field and leaves the other alone: the count for Stueck, Gruppe and Satz, the size
// for the remaining units.
void TK40AusschrTextArtikel::SetMenge(double AValue)
{
    switch (FMengenEinheit) {
    case Tk40AuTxtMengenEinheit::Stueck:
    case Tk40AuTxtMengenEinheit::Gruppe:
    case Tk40AuTxtMengenEinheit::Satz: {
        // Halves to the even neighbour, whatever rounding mode the process runs in.
        const int previous = std::fegetround();
        // nearbyint obeys the current rounding mode, so this has to come before it. 2.5 then
        // becomes 2 and 3.5 becomes 4.
        std::fesetround(FE_TONEAREST);
        // The cast is defined only while the rounded value fits into int32_t, so callers must keep
        // within that range.
        FAnzahl = int32_t(std::nearbyint(AValue));
        // The mode outlives this function, so without restoring it the caller's later
        // floating-point work would round differently.
        std::fesetround(previous);
        break;
    }
    case Tk40AuTxtMengenEinheit::QM:
        FGroesse = AValue * 1e6;
        break;
    case Tk40AuTxtMengenEinheit::CBM:
        FGroesse = AValue * 1e9;
        break;
    default:
        FGroesse = AValue;
        break;
    }
}

QString TK40AusschrTextArtikel::MengenEinheitText() const { return tdb40::AuTxtMengenEinheitText(FMengenEinheit); }

void TK40AusschrTextArtikel::SetMengenEinheitText(const QString& AValue)
{
    // Starting from the current unit and assigning only on success means that an unknown text
    // leaves the article unchanged.
    Tk40AuTxtMengenEinheit unit = FMengenEinheit;
    if (tdb40::AuTxtMengenEinheitFromText(AValue, unit))
        FMengenEinheit = unit;
}

TK40AusschrTextArtikel* TK40AusschrTextArtikelList::AddArtikel(tdb40::TArtikelTyp AArtikelTyp, int32_t AAnzahl,
                                                               const QString& ABezeichnung, const QString& AArtikelNr,
                                                               double AGroesse, Tk40AuTxtMengenEinheit AMengenEinheit,
                                                               bool AReadOnly, const QString& AAuTxtLang,
                                                               const QString& AAuTxtKurz, int32_t ATag)
{
    TK40AusschrTextArtikel* artikel = Add();
    artikel->SetArtikelTyp(AArtikelTyp);
    artikel->SetAnzahl(AAnzahl);
    artikel->SetBezeichnung(ABezeichnung);
    // Going through the setter names the node as well.
    artikel->SetArtikelNr(AArtikelNr);
    artikel->SetGroesse(AGroesse);
    // Size and unit are stored as given, without SetMenge, so their order does not matter here.
    artikel->SetMengenEinheit(AMengenEinheit);
    artikel->SetReadOnly(AReadOnly);
    artikel->SetAuTxtLang(AAuTxtLang);
    artikel->SetAuTxtKurz(AAuTxtKurz);
    artikel->SetTag(ATag);
    return artikel;
}

// Returns true if the walk was not stopped, which includes an empty list, and false once the
// callback sets stop, even on the last article.
bool TK40AusschrTextArtikelList::IterateAusschrTextArtikel(const Tk40AusschrTextArtikelMethod& AMethod) const
{
    bool stop = false;
    for (int32_t i = 0; i < GetCount(); ++i) {
        AMethod(Artikel(i), stop);
        if (stop)
            return false;
    }
    return true;
}

} // namespace k40

NL_INSTANTIATE_LIST_NODE(k40::TK40AusschrTextArtikel)

namespace k40 {

NL_REGISTER_CLASS(TK40AusschrTextArtikel, "K40.Ausschreibung.Artikel")
{
    using C = TK40AusschrTextArtikel;
    c.Field(u"FAnzahl", &C::FAnzahl).IO();
    c.Field(u"FBezeichnung", &C::FBezeichnung).IO();
    c.Field(u"FArtikelNr", &C::FArtikelNr).IO();
    c.Field(u"FReadOnly", &C::FReadOnly).IO();
    c.Field(u"FGroesse", &C::FGroesse).IO();
    c.Field(u"FMengenEinheit", &C::FMengenEinheit).IO();
    c.Field(u"FAuTxtLang", &C::FAuTxtLang).IO();
    c.Field(u"FAuTxtKurz", &C::FAuTxtKurz).IO();
    c.Field(u"FTag", &C::FTag).IO();
    c.Field(u"FArtikelTyp", &C::FArtikelTyp).IO();
    c.Property(u"Anzahl", &C::Anzahl, &C::SetAnzahl).Attr<EditAttribute>().Attr<CaptionAttribute>(u"Anzahl", u"");
    c.Property(u"Bezeichnung", &C::Bezeichnung, &C::SetBezeichnung)
        .Attr<EditAttribute>()
        .Attr<CaptionAttribute>(u"Bezeichnung", u"");
    // Bound to the setter, so an edit of the number through this property renames the node too.
    c.Property(u"ArtikelNr", &C::ArtikelNr, &C::SetArtikelNr)
        .Attr<EditAttribute>()
        .Attr<CaptionAttribute>(u"Artikel Nr.", u"");
}

NL_REGISTER_CLASS(TK40AusschrTextArtikelList, "K40.Ausschreibung.Artikel") {}

void RegisterTypesOfTK40AusschrTextArtikel() { TypeOf<TK40AusschrTextArtikelList>(); }

} // namespace k40
