/*
 * Presents the sum of one part's articles: the part with its number and description, the total as
 * value and as text, and flags that tell how the part is handled. The single quantities are
 * reached by index as Ik40ArtikelMenge. The part is the one thing that can be set here.
 */
#pragma once

#include "nlib/math/TSIValue.h"
#include "tdb40/types/TDB40Types.h"

#include <QString>
#include <cstdint>

namespace nlib {
struct TSIValue;
} // namespace nlib

namespace tdb40 {
class TTDBBauteil;
// The underlying type has to match the enum's definition, or this redeclaration does not compile.
enum class TTDBQuantumMode : uint8_t;
} // namespace tdb40

namespace k40 {

class Ik40ArtikelMenge;

class Ik40ArtikelSumme {
public:
    virtual int32_t GetAbschnIndex() const = 0;
    virtual int32_t GetNr() const = 0;
    virtual tdb40::TTDBBauteil* GetTDBBauteil() const = 0;
    virtual void SetTDBBauteil(tdb40::TTDBBauteil* AValue) = 0;
    virtual tdb40::TTDBQuantumMode GetQuantumMode() const = 0;
    virtual QString GetArtikelNr() const = 0;
    virtual QString GetBezeichnung() const = 0;
    virtual nlib::TSIValue GetSumme() const = 0;
    virtual QString GetSummeText() const = 0;
    virtual bool GetKaufteil() const = 0;
    virtual bool GetLagerkonto() const = 0;
    virtual bool GetSaegen() const = 0;
    virtual Ik40ArtikelMenge* GetArtikelMengeIntf(int32_t AIndex) const = 0;

protected:
    ~Ik40ArtikelSumme() = default;
};

} // namespace k40
