/*
 * Gathers the material output behind one access point: article lists split by purpose, the list of
 * sums, the default cut width and the overall weight and price. Apart from the default cut width
 * no getter is const, so a caller needs a group it may change and cannot take a read as free of
 * side effects.
 */
#pragma once

#include "nlib/math/TSIValue.h"

namespace nlib {
struct TSIValue;
} // namespace nlib

namespace k40 {

class Ik40ArtikelList;
class Ik40ArtikelSummeList;

class Ik40MaterialAusgabeGrp {
public:
    virtual Ik40ArtikelList* GetProductArtikelListIntf() = 0;
    virtual Ik40ArtikelList* GetZusatzArtikelListIntf() = 0;
    virtual Ik40ArtikelList* GetBauZugabeArtikelListIntf() = 0;
    // Its entries are Ik40ArtikelSumme, so it cannot be used where the other getters'
    // Ik40ArtikelList is expected.
    virtual Ik40ArtikelSummeList* GetArtikelSummeListIntf() = 0;
    virtual Ik40ArtikelList* GetStuecklisteIntf() = 0;
    virtual Ik40ArtikelList* GetSaegelisteIntf() = 0;
    virtual Ik40ArtikelList* GetKalkulationlisteIntf() = 0;
    virtual Ik40ArtikelList* GetKammerprofilListIntf() = 0;
    virtual Ik40ArtikelList* GetInterneFertigungListIntf() = 0;
    virtual Ik40ArtikelList* GetIsolierungListIntf() = 0;
    virtual Ik40ArtikelList* GetLagerteileListIntf() = 0;
    virtual Ik40ArtikelList* GetZubehoerListIntf() = 0;
    virtual Ik40ArtikelList* GetBestellungListIntf() = 0;
    virtual Ik40ArtikelList* GetZwischenrohreListIntf() = 0;
    virtual Ik40ArtikelList* GetHuelsenListIntf() = 0;
    virtual Ik40ArtikelList* GetZugankerListIntf() = 0;
    virtual Ik40ArtikelList* GetSaegeteileListIntf() = 0;
    virtual Ik40ArtikelList* GetFertigteileListIntf() = 0;
    virtual double GetDefaultSchnittBreite() const = 0;
    virtual nlib::TSIValue GetSummeGewicht() = 0;
    virtual nlib::TSIValue GetSummePreis() = 0;
    // Weight and price have a flag each, so a valid weight says nothing about the price; ask for
    // the one that belongs to the total being read.
    virtual bool GetSummeGewichtValid() = 0;
    virtual bool GetSummePreisValid() = 0;

protected:
    ~Ik40MaterialAusgabeGrp() = default;
};

} // namespace k40
