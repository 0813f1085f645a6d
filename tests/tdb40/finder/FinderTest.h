#pragma once

// The fixture of the finder tests: the catalogue tests' database, whose root holds the real
// part group with its steel and stainless branches; each test fills the lists it searches.

#include "tdb40/bauteil/BauteilTest.h"

#include "tdb40/TDB40BauteilGrp.h"
#include "tdb40/bauteil/TDB40BauteilEndbodenGrp.h"

namespace tdb40::test {

class FinderTest : public BauteilTest {
protected:
    TTDBBauteilGrp* BauteilGrp() const { return m_db.Root().BauteilGrp(); }
    TStahlBauteilGrp* Stahl() const { return BauteilGrp()->StahlBauteilGrp(); }
    TEdelStahlBauteilGrp* Edelstahl() const { return BauteilGrp()->EdelStahlBauteilGrp(); }
    TBauEndbodenGrp* StahlEbo() const { return Stahl()->EndbodenGrp(); }

    /// A square end cap B x H x s rated for `pruefdruck` bar.
    static TBauEndboden* AddEndboden(TBauEndbodenLinkList* list, double breite, double hoehe, double wandst,
                                     double pruefdruck)
    {
        TBauEndboden* e = list->Add();
        e->SetBreite(breite);
        e->SetHoehe(hoehe);
        e->SetWandst(wandst);
        e->SetPruefdruck(pruefdruck);
        return e;
    }
};

} // namespace tdb40::test
