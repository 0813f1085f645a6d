#pragma once

#include "k40/intf/Ik40ArtikelHandler.h"
#include "k40/intf/Ik40ArtikelMenge.h"
#include "nlib/core/TNLCustomNode.h"
#include "nlib/math/TSIValue.h"

#include <QString>

#include <cstdint>

namespace k40 {

class Ik40ArtikelJobList;
class Tk40ArtikelJobList;

/// One contribution of one node to an article sum: count, size of one piece, kind, source and
/// the jobs of one piece. Its one child is its job list.
class Tk40ArtikelMenge : public nlib::TNLCustomNode, public Ik40ArtikelMenge {
    NL_OBJECT(Tk40ArtikelMenge, nlib::TNLCustomNode)
public:
    explicit Tk40ArtikelMenge(nlib::TNLCustomNode* parent = nullptr);
    ~Tk40ArtikelMenge() override;

    int32_t GetCount() const override { return 1; }
    nlib::TNLCustomNode* GetItem(int32_t AIndex) const override;
    /// "%d x %s" with the count and the size text.
    QString GetName() override;

    /// The article number of the sum the quantity lies in; empty without parent.
    QString GetArtikelNr() const override;
    Ik40ArtikelJobList* GetJobListIntf() const override;
    Tk40ArtikelJobList* JobList() const { return FJobList; }
    /// A zero size counts pieces; a sawn piece consumes its size plus the kerf; metres come
    /// out as millimetres.
    nlib::TSIValue GetGesamt() const override;
    QString GetAnzahlText() const override { return QString::number(FAnzahl); }
    QString GetGroesseText() const override;
    QString GetGesamtText() const override;
    bool GetSaegen() const override;
    QString GetSaegeschnittText() const override;
    nlib::TSIValue GetSchnittBreite() const override;
    QString GetSource() const override { return FSource; }
    void SetSource(const QString& AValue) override { FSource = AValue; }
    int32_t GetAnzahl() const override { return FAnzahl; }
    void SetAnzahl(int32_t AValue) override { FAnzahl = AValue; }
    nlib::TSIValue GetGroesse() const override { return FGroesse; }
    void SetGroesse(const nlib::TSIValue& AValue) override { FGroesse = AValue; }
    Tk40ArtikelKind ArtikelKind() const { return FArtikelKind; }
    void SetArtikelKind(Tk40ArtikelKind AValue) { FArtikelKind = AValue; }

    bool IsSimilar(const nlib::TNLCustomObject* AOther) const override;

private:
    QString FSource;
    Tk40ArtikelKind FArtikelKind = Tk40ArtikelKind::None;
    int32_t FAnzahl = 0;
    nlib::TSIValue FGroesse;
    Tk40ArtikelJobList* FJobList;
};

void RegisterTypesOfTk40ArtikelMenge();

} // namespace k40
