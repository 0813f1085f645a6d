/*
 * Describes one quantity of an article: count, size and total, each also as text, together with
 * its source and its jobs. Only source, count and size can be set through it; the total, the texts
 * and the cut width can only be read here.
 */
#pragma once

#include "nlib/math/TSIValue.h"

#include <QString>
#include <cstdint>

namespace nlib {
struct TSIValue;
} // namespace nlib

namespace k40 {

class Ik40ArtikelJobList;

class Ik40ArtikelMenge {
public:
    virtual QString GetArtikelNr() const = 0;
    virtual Ik40ArtikelJobList* GetJobListIntf() const = 0;
    virtual nlib::TSIValue GetGesamt() const = 0;
    virtual QString GetAnzahlText() const = 0;
    virtual QString GetGroesseText() const = 0;
    virtual QString GetGesamtText() const = 0;
    virtual bool GetSaegen() const = 0;
    virtual QString GetSaegeschnittText() const = 0;
    virtual QString GetSource() const = 0;
    // A TSIValue, while Ik40ArtikelJobList gives its cut width as a plain double.
    virtual nlib::TSIValue GetSchnittBreite() const = 0;
    virtual int32_t GetAnzahl() const = 0;
    virtual nlib::TSIValue GetGroesse() const = 0;
    virtual void SetSource(const QString& AValue) = 0;
    virtual void SetAnzahl(int32_t AValue) = 0;
    virtual void SetGroesse(const nlib::TSIValue& AValue) = 0;

protected:
    ~Ik40ArtikelMenge() = default;
};

} // namespace k40
