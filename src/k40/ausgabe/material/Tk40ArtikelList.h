#pragma once

#include "k40/ausgabe/material/Tk40Artikel.h"
#include "k40/intf/Ik40ArtikelHandler.h"
#include "k40/intf/Ik40ArtikelList.h"
#include "k40/intf/Ik40SaegelisteArtikelList.h"
#include "nlib/core/TNLListNode.h"
#include "nlib/math/TSIValue.h"

#include <QString>

#include <cstdint>

namespace tdb40 {
class TTDBBauteil;
}

namespace k40 {

class Tk40ArtikelJobList;
class Tk40ArtikelMenge;

/// An ordered list of articles that finds, appends and merges them and totals their weights
/// and prices. Section index, article number and kind make an article's identity.
class Tk40ArtikelList : public nlib::TNLListNode<Tk40Artikel>, public virtual Ik40ArtikelList {
    NL_OBJECT(Tk40ArtikelList, nlib::TNLListNode<Tk40Artikel>)
public:
    using nlib::TNLListNode<Tk40Artikel>::TNLListNode;

    Tk40Artikel* Artikel(int32_t AIndex) const { return static_cast<Tk40Artikel*>(GetItem(AIndex)); }
    Ik40Artikel* GetArtikelIntf(int32_t AIndex) const override { return Artikel(AIndex); }

    bool Contained(int32_t AAbschnIndex, const QString& AArtikelNr) const;
    Tk40Artikel* Find(int32_t AAbschnIndex, const QString& AArtikelNr, Tk40ArtikelKind AArtikelKind) const;
    /// And the size equal by value; sizes in incompatible units are not equal.
    Tk40Artikel* Find(int32_t AAbschnIndex, const QString& AArtikelNr, Tk40ArtikelKind AArtikelKind,
                      const nlib::TSIValue& ALaenge) const;
    /// And the job list similar.
    Tk40Artikel* Find(int32_t AAbschnIndex, const QString& AArtikelNr, Tk40ArtikelKind AArtikelKind,
                      const nlib::TSIValue& ALaenge, const Tk40ArtikelJobList* AJobList) const;
    using nlib::TNLListNode<Tk40Artikel>::Find;

    /// A new article (zero counts and sizes accepted); none without part.
    Tk40Artikel* AddArtikel(int32_t AAbschnIndex, tdb40::TTDBBauteil* ATDBBauteil, int32_t AAnzahl,
                            const nlib::TSIValue& AGroesse, const QString& ASource, Tk40ArtikelKind AArtikelKind);
    /// A copy of the article without its source text; none for none.
    Tk40Artikel* AddArtikel(const Tk40Artikel* AArtikel);
    using nlib::TNLListNode<Tk40Artikel>::Add;

    /// Merges a quantity: a piece part adds its count, a part by size its total to the article
    /// of the same section, part and kind, or starts one. Incompatible units raise.
    virtual void AddArtikelMenge(int32_t AAbschnIndex, tdb40::TTDBBauteil* ATDBBauteil, const Tk40ArtikelMenge* AArtikelMenge);

    /// The total weight ("0 kg" when any article's weight cannot be added).
    nlib::TSIValue GetSummeGewicht() const override { return GetSummeGewicht(nullptr); }
    /// The same, AValid telling whether every article's weight could be added.
    nlib::TSIValue GetSummeGewicht(bool* AValid) const;
    nlib::TSIValue GetSummePreis() const override { return GetSummePreis(nullptr); }
    nlib::TSIValue GetSummePreis(bool* AValid) const;
};

#define K40_ARTIKEL_LIST_KIND(Kind)                                                                \
    class Ik40##Kind##ArtikelList : public virtual Ik40ArtikelList {                                \
    protected:                                                                                      \
        ~Ik40##Kind##ArtikelList() = default;                                                       \
    };                                                                                              \
    class Tk40##Kind##ArtikelList : public Tk40ArtikelList, public virtual Ik40##Kind##ArtikelList { \
        NL_OBJECT(Tk40##Kind##ArtikelList, Tk40ArtikelList)                                         \
    public:                                                                                         \
        using Tk40ArtikelList::Tk40ArtikelList;                                                     \
        QString GetName() override;                                                                 \
    };

K40_ARTIKEL_LIST_KIND(Product)
K40_ARTIKEL_LIST_KIND(Zusatz)
K40_ARTIKEL_LIST_KIND(BauZugabe)
K40_ARTIKEL_LIST_KIND(Stueckliste)
K40_ARTIKEL_LIST_KIND(Kalkulationliste)

#undef K40_ARTIKEL_LIST_KIND

/// One line per section, part, kind, piece length and set of jobs, with the number of equal
/// sawn pieces; unsawn quantities stay out.
class Tk40SaegelisteArtikelList : public Tk40ArtikelList, public virtual Ik40SaegelisteArtikelList {
    NL_OBJECT(Tk40SaegelisteArtikelList, Tk40ArtikelList)
public:
    using Tk40ArtikelList::Tk40ArtikelList;
    QString GetName() override { return QStringLiteral("Sägeliste"); }
    void AddArtikelMenge(int32_t AAbschnIndex, tdb40::TTDBBauteil* ATDBBauteil, const Tk40ArtikelMenge* AArtikelMenge) override;
};

void RegisterTypesOfTk40ArtikelList();

} // namespace k40
