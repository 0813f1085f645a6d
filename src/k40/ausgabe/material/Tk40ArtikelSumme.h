#pragma once

#include "k40/ausgabe/material/Tk40ArtikelMenge.h"
#include "k40/intf/Ik40ArtikelHandler.h"
#include "k40/intf/Ik40ArtikelSumme.h"
#include "k40/intf/Ik40ArtikelSummeList.h"
#include "nlib/core/TNLLink.h"
#include "nlib/core/TNLListNode.h"
#include "nlib/math/TSIValue.h"
#include "tdb40/types/TDB40Types.h"

#include <QString>

#include <cstdint>

// The sums of a module's material: every contribution to one part in one section as one
// quantity of that part's sum, the sums ordered by a fixed order of part kinds.

namespace tdb40 {
class TTDBBauteil;
}

namespace k40 {

class Tk40Artikel;
class Tk40ArtikelJobList;

/// The position of a part class in the fixed part-kind order; -1 for a class outside it.
int32_t ArtikelSummeKindPos(const QString& AClassName);
/// The sort key of a part: its kind's position ("%.4d"), "_" and its article number;
/// "9999_" for classes outside the order; "9999_999999999999" without part.
QString ArtikelSummeSortValue(tdb40::TTDBBauteil* ABauteil);

/// All contributions to one part in one section. Its total follows the part's quantum mode:
/// piece parts count pieces, parts by size add the quantities' totals in the unit of the first.
class Tk40ArtikelSumme : public nlib::TNLListNode<Tk40ArtikelMenge>, public Ik40ArtikelSumme {
    NL_OBJECT(Tk40ArtikelSumme, nlib::TNLListNode<Tk40ArtikelMenge>)
public:
    explicit Tk40ArtikelSumme(nlib::TNLCustomNode* parent = nullptr);
    ~Tk40ArtikelSumme() override;

    /// The part's name; empty without part.
    QString GetName() override;

    int32_t GetAbschnIndex() const override { return FAbschnIndex; }
    void SetAbschnIndex(int32_t AValue) { FAbschnIndex = AValue; }
    int32_t GetNr() const override { return Index() + 1; }
    tdb40::TTDBBauteil* GetTDBBauteil() const override;
    /// Sets the link, then the sort key.
    void SetTDBBauteil(tdb40::TTDBBauteil* AValue) override;
    tdb40::TTDBQuantumMode GetQuantumMode() const override;
    QString GetArtikelNr() const override;
    QString GetBezeichnung() const override;
    /// Raises when quantities of a part by size come in incompatible units.
    nlib::TSIValue GetSumme() const override;
    /// "err" when the total cannot be computed.
    QString GetSummeText() const override;
    bool GetKaufteil() const override;
    bool GetLagerkonto() const override;
    bool GetSaegen() const override;
    Tk40ArtikelMenge* GetArtikelMenge(int32_t AIndex) const { return static_cast<Tk40ArtikelMenge*>(GetItem(AIndex)); }
    Ik40ArtikelMenge* GetArtikelMengeIntf(int32_t AIndex) const override { return GetArtikelMenge(AIndex); }
    QString SortValue() const { return FSortValue; }

    /// Appends a quantity with a copy of the jobs.
    Tk40ArtikelMenge* AddArtikelMenge(int32_t AAnzahl, const nlib::TSIValue& AGroesse, const Tk40ArtikelJobList* AJobList,
                                      Tk40ArtikelKind AArtikelKind, const QString& ASource);

private:
    using TTDBBauteilLink = nlib::TNLLink<tdb40::TTDBBauteil>;

    int32_t FAbschnIndex = -1;
    TTDBBauteilLink* FTDBBauteilLink;
    QString FSortValue;
};

/// The sums of a module, found by section and article number.
class Tk40ArtikelSummeList : public nlib::TNLListNode<Tk40ArtikelSumme>, public Ik40ArtikelSummeList {
    NL_OBJECT(Tk40ArtikelSummeList, nlib::TNLListNode<Tk40ArtikelSumme>)
public:
    using nlib::TNLListNode<Tk40ArtikelSumme>::TNLListNode;

    QString GetName() override { return QStringLiteral("Artikel Summen"); }
    Tk40ArtikelSumme* GetArtikelSumme(int32_t AIndex) const { return static_cast<Tk40ArtikelSumme*>(GetItem(AIndex)); }
    Ik40ArtikelSumme* GetArtikelSummeIntf(int32_t AIndex) const override { return GetArtikelSumme(AIndex); }
    /// The first sum of the section with exactly this article number; none otherwise.
    Tk40ArtikelSumme* Find(int32_t AAbschnIndex, const QString& AArtikelNr) const;
    /// The article as a quantity of its part's sum in its section (a new sum when there is none);
    /// sizes in metres become millimetres, an empty source takes the article's own.
    void AddArtikel(const Tk40Artikel* AArtikel, const QString& ASource);
};

void RegisterTypesOfTk40ArtikelSumme();

} // namespace k40
