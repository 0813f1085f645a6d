/*
 * Presents one article line of the material output, with its part, count, size, weights and
 * prices. Callers set the inputs, such as kind, part, source, count and size, and read the
 * remaining figures back. Many quantities exist twice, as a TSIValue for calculation and as a
 * QString for text.
 */
#pragma once

#include "k40/intf/Ik40ArtikelHandler.h"
#include "nlib/math/TSIValue.h"
#include "tdb40/types/TDB40Types.h"

#include <QString>
#include <cstdint>

namespace nlib {
struct TSIValue;
} // namespace nlib

namespace tdb40 {
class TTDBBauteil;
enum class TTDBQuantumMode : uint8_t;
} // namespace tdb40

namespace k40 {

class Ik40ArtikelJobList;

class Ik40Artikel {
public:
    virtual int32_t GetAbschnIndex() const = 0;
    virtual void SetAbschnIndex(int32_t AValue) = 0;
    virtual Tk40ArtikelKind GetArtikelKind() const = 0;
    virtual void SetArtikelKind(Tk40ArtikelKind AValue) = 0;
    virtual tdb40::TTDBBauteil* GetTDBBauteil() const = 0;
    // Takes a raw pointer, so the signature does not say who owns the part; check the
    // implementation before deleting one that was passed in.
    virtual void SetTDBBauteil(tdb40::TTDBBauteil* AValue) = 0;
    virtual QString GetSource() const = 0;
    virtual void SetSource(const QString& AValue) = 0;
    virtual int32_t GetAnzahl() const = 0;
    virtual void SetAnzahl(int32_t AValue) = 0;
    virtual nlib::TSIValue GetGroesse() const = 0;
    virtual void SetGroesse(const nlib::TSIValue& AValue) = 0;
    // From here to GetLagerkonto there are getters only: this interface offers no direct way to
    // set these values.
    virtual QString GetArtikelNr() const = 0;
    virtual QString GetBezeichnung() const = 0;
    virtual tdb40::TTDBQuantumMode GetQuantumMode() const = 0;
    virtual bool GetSaegen() const = 0;
    virtual nlib::TSIValue GetSchnittBreite() const = 0;
    virtual nlib::TSIValue GetGesamt() const = 0;
    virtual nlib::TSIValue GetLagerGroesse() const = 0;
    virtual nlib::TSIValue GetPreisGroesse() const = 0;
    virtual nlib::TSIValue GetEinzelGewicht() const = 0;
    virtual nlib::TSIValue GetGesamtGewicht() const = 0;
    virtual nlib::TSIValue GetEinzelPreis() const = 0;
    virtual nlib::TSIValue GetGesamtPreis() const = 0;
    virtual bool GetKaufteil() const = 0;
    virtual bool GetLagerkonto() const = 0;
    virtual QString GetAnzahlText() const = 0;
    // Count and size can be entered as text as well as by value; the other text getters have no
    // setter.
    virtual void SetAnzahlText(const QString& AValue) = 0;
    virtual QString GetGroesseText() const = 0;
    virtual void SetGroesseText(const QString& AValue) = 0;
    virtual QString GetSchnittBreiteText() const = 0;
    virtual QString GetGesamtText() const = 0;
    virtual QString GetLagerGroesseText() const = 0;
    virtual QString GetPreisGroesseText() const = 0;
    virtual QString GetEinzelGewichtText() const = 0;
    virtual QString GetGesamtGewichtText() const = 0;
    virtual QString GetEinzelPreisText() const = 0;
    virtual QString GetGesamtPreisText() const = 0;
    // A const getter that returns a non-const pointer, so the job list can be changed even through
    // a const article.
    virtual Ik40ArtikelJobList* GetJobListIntf() const = 0;

protected:
    ~Ik40Artikel() = default;
};

} // namespace k40
