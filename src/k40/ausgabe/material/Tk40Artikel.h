#pragma once

#include "k40/intf/Ik40Artikel.h"
#include "k40/intf/Ik40ArtikelHandler.h"
#include "nlib/core/TNLCustomNode.h"
#include "nlib/core/TNLLink.h"
#include "nlib/math/TSIUnitExpression.h"
#include "nlib/math/TSIValue.h"
#include "tdb40/types/TDB40Types.h"

#include <QString>

#include <cstdint>

// One line of a module's material output: a catalogue part with its piece count, the size of
// one piece, its section and the jobs that make the piece; everything else is derived on read.

namespace tdb40 {
class TTDBBauteil;
}

namespace k40 {

class Ik40ArtikelJobList;
class Tk40ArtikelJobList;

/// The number with the decimals its unit calls for ("mm" none, "m" three, "kg" three, "€" two
/// ...), a blank and the unit text; units outside that table give the value's plain text.
QString ArtikelValueText(const nlib::TSIValue& AValue);

/// A material article. Its one child is its job list. Setting the part resets count and size
/// and takes the part's internal unit, so the handler sets the part first. An article whose
/// part does not resolve answers neutral values and never raises from a text.
class Tk40Artikel : public nlib::TNLCustomNode, public Ik40Artikel {
    NL_OBJECT(Tk40Artikel, nlib::TNLCustomNode)
public:
    explicit Tk40Artikel(nlib::TNLCustomNode* parent = nullptr);
    ~Tk40Artikel() override;

    int32_t GetCount() const override { return 1; }
    nlib::TNLCustomNode* GetItem(int32_t AIndex) const override;
    /// The part's name; "<Artikel>" without part.
    QString GetName() override;

    int32_t GetAbschnIndex() const override { return FAbschnIndex; }
    void SetAbschnIndex(int32_t AValue) override { FAbschnIndex = AValue; }
    Tk40ArtikelKind GetArtikelKind() const override { return FArtikelKind; }
    void SetArtikelKind(Tk40ArtikelKind AValue) override { FArtikelKind = AValue; }
    tdb40::TTDBBauteil* GetTDBBauteil() const override;
    void SetTDBBauteil(tdb40::TTDBBauteil* AValue) override;
    QString GetSource() const override { return FSource; }
    void SetSource(const QString& AValue) override { FSource = AValue; }
    int32_t GetAnzahl() const override { return FAnzahl; }
    void SetAnzahl(int32_t AValue) override { FAnzahl = AValue; }
    nlib::TSIValue GetGroesse() const override { return FGroesse; }
    void SetGroesse(const nlib::TSIValue& AValue) override { FGroesse = AValue; }
    const nlib::TSIUnitExpression& SIUnit() const { return FSIUnit; }

    QString GetArtikelNr() const override;
    QString GetBezeichnung() const override;
    tdb40::TTDBQuantumMode GetQuantumMode() const override;
    bool GetSaegen() const override;
    nlib::TSIValue GetSchnittBreite() const override;
    /// Piece parts: the count; parts by size: size (plus the kerf of every job of a sawn
    /// piece) x count in the part's unit; 0 without unit for a zero size or no part.
    nlib::TSIValue GetGesamt() const override;
    nlib::TSIValue GetLagerGroesse() const override;
    nlib::TSIValue GetPreisGroesse() const override;
    nlib::TSIValue GetEinzelGewicht() const override;
    nlib::TSIValue GetGesamtGewicht() const override;
    nlib::TSIValue GetEinzelPreis() const override;
    nlib::TSIValue GetGesamtPreis() const override;
    bool GetKaufteil() const override;
    bool GetLagerkonto() const override;
    QString GetAnzahlText() const override;
    /// Ignored for parts without quantity mode; a text that is no integer raises and leaves
    /// the count.
    void SetAnzahlText(const QString& AValue) override;
    QString GetGroesseText() const override;
    /// A number with an optional unit, taken in or converted to the part's unit. An unreadable
    /// number or an unconvertible unit raises and leaves the size as it was.
    void SetGroesseText(const QString& AValue) override;
    QString GetSchnittBreiteText() const override;
    QString GetGesamtText() const override;
    QString GetLagerGroesseText() const override;
    QString GetPreisGroesseText() const override;
    QString GetEinzelGewichtText() const override;
    QString GetGesamtGewichtText() const override;
    QString GetEinzelPreisText() const override;
    QString GetGesamtPreisText() const override;
    Ik40ArtikelJobList* GetJobListIntf() const override;
    Tk40ArtikelJobList* JobList() const { return FJobList; }

    /// Everything but the source text; the jobs are appended as copies.
    void Assign(const Tk40Artikel& ASource);
    bool IsSimilar(const nlib::TNLCustomObject* AOther) const override;

private:
    using TTDBBauteilLink = nlib::TNLLink<tdb40::TTDBBauteil>;

    Tk40ArtikelKind FArtikelKind = Tk40ArtikelKind::None;
    TTDBBauteilLink* FTDBBauteilLink;
    QString FSource;
    int32_t FAnzahl = 1;
    nlib::TSIValue FGroesse;
    nlib::TSIUnitExpression FSIUnit;
    int32_t FAbschnIndex = -1;
    Tk40ArtikelJobList* FJobList;
};

void RegisterTypesOfTk40Artikel();

} // namespace k40
