#pragma once

#include "k40/intf/Ik40AusschrTextArtikelGrp.h"
#include "nlib/core/TNLListNode.h"
#include "tdb40/types/K40Types.h"
#include "tdb40/types/TDB40Types.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace k40 {

/// One line of a module's tender text: article number, designation, count or size with its
/// unit, and the long and short tender text, already expanded.
class TK40AusschrTextArtikel : public nlib::TNLNode {
    NL_OBJECT(TK40AusschrTextArtikel, nlib::TNLNode)
public:
    explicit TK40AusschrTextArtikel(nlib::TNLCustomNode* parent = nullptr);

    int32_t Anzahl() const { return FAnzahl; }
    void SetAnzahl(int32_t AValue) { FAnzahl = AValue; }
    const QString& Bezeichnung() const { return FBezeichnung; }
    void SetBezeichnung(const QString& AValue) { FBezeichnung = AValue; }
    const QString& ArtikelNr() const { return FArtikelNr; }
    /// Also the article's node name.
    void SetArtikelNr(const QString& AValue);
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool AValue) { FReadOnly = AValue; }
    /// The size of one piece, in the unit's base (millimetres for the lengths and areas).
    double Groesse() const { return FGroesse; }
    void SetGroesse(double AValue) { FGroesse = AValue; }
    tdb40::Tk40AuTxtMengenEinheit MengenEinheit() const { return FMengenEinheit; }
    void SetMengenEinheit(tdb40::Tk40AuTxtMengenEinheit AValue) { FMengenEinheit = AValue; }
    const QString& AuTxtLang() const { return FAuTxtLang; }
    void SetAuTxtLang(const QString& AValue) { FAuTxtLang = AValue; }
    const QString& AuTxtKurz() const { return FAuTxtKurz; }
    void SetAuTxtKurz(const QString& AValue) { FAuTxtKurz = AValue; }
    /// The accessory whose amount the article shows; 0 for none.
    int32_t Tag() const { return FTag; }
    void SetTag(int32_t AValue) { FTag = AValue; }
    tdb40::TArtikelTyp ArtikelTyp() const { return FArtikelTyp; }
    void SetArtikelTyp(tdb40::TArtikelTyp AValue) { FArtikelTyp = AValue; }

    /// The quantity in the unit its text names: the count for pieces, groups and sets, count x
    /// size for the others (areas and volumes from square and cubic millimetres).
    double Menge() const;
    /// Pieces, groups and sets: the count, rounded half to even; the others: the size of one
    /// piece, so that the quantity then reads count x AValue.
    void SetMenge(double AValue);
    QString MengenEinheitText() const;
    /// Takes the unit whose text is exactly AValue; any other text leaves the unit.
    void SetMengenEinheitText(const QString& AValue);

    bool IsAutoArtikel() const { return false; }
    bool IsExtraArtikel() const { return false; }

private:
    int32_t FAnzahl = 0;
    QString FBezeichnung;
    QString FArtikelNr;
    bool FReadOnly = false;
    double FGroesse = 0;
    tdb40::Tk40AuTxtMengenEinheit FMengenEinheit = tdb40::Tk40AuTxtMengenEinheit::Stueck;
    QString FAuTxtLang;
    QString FAuTxtKurz;
    int32_t FTag = 0;
    tdb40::TArtikelTyp FArtikelTyp = tdb40::TArtikelTyp::atNone;
};

/// The tender-text articles of a list, in order.
class TK40AusschrTextArtikelList : public nlib::TNLListNode<TK40AusschrTextArtikel> {
    NL_OBJECT(TK40AusschrTextArtikelList, nlib::TNLListNode<TK40AusschrTextArtikel>)
public:
    using nlib::TNLListNode<TK40AusschrTextArtikel>::TNLListNode;

    TK40AusschrTextArtikel* Artikel(int32_t AIndex) const
    {
        return static_cast<TK40AusschrTextArtikel*>(GetItem(AIndex));
    }
    /// Appends an article with these values.
    TK40AusschrTextArtikel* AddArtikel(tdb40::TArtikelTyp AArtikelTyp, int32_t AAnzahl, const QString& ABezeichnung,
                                       const QString& AArtikelNr, double AGroesse,
                                       tdb40::Tk40AuTxtMengenEinheit AMengenEinheit, bool AReadOnly,
                                       const QString& AAuTxtLang, const QString& AAuTxtKurz, int32_t ATag);
    /// Calls AMethod per article in order until it sets its stop flag; true when every article
    /// was visited without a stop.
    bool IterateAusschrTextArtikel(const Tk40AusschrTextArtikelMethod& AMethod) const;
};

void RegisterTypesOfTK40AusschrTextArtikel();

} // namespace k40
