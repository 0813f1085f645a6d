#pragma once

// The fixture of the nozzle tests: the flange fixture with lists of conical nozzles, seamless
// tubes and flanged nozzles (PN 16) in the test group, and the conical nozzle of the common
// proportions: D 60.3 x 2.9 narrowing to 48.3 over a cone of 30, 100 long.

#include "tdb40/bauteil/FlanschTest.h"

#include "tdb40/bauteil/TDB40BauteilStutzenFlansch.h"
#include "tdb40/bauteil/TDB40BauteilStutzenKonisch.h"

namespace tdb40::test {

class StutzenTest : public FlanschTest {
protected:
    void SetUp() override
    {
        FlanschTest::SetUp();
        m_konusList = m_db.Grp().AddList<TBauKonischerStutzenLinkList>();
        m_rohrList = m_db.Grp().AddList<TBauNahtlosStahlRohrLinkList>();
        m_stutzenList = new TBauFlanschStutzenLinkList(&m_db.Grp(), TNenndruckTyp::pn16);
        m_db.Grp().Add(m_stutzenList);
    }

    TBauKonischerStutzen* NewKonus(const QString& artikelNr = QStringLiteral("KS60"))
    {
        TBauKonischerStutzen* k = m_konusList->Add();
        k->SetArtikelNr(artikelNr);
        k->SetDurchm(60.3);
        k->SetWandst(2.9);
        k->SetKonusDurchm(48.3);
        k->SetKonusLaenge(30);
        k->SetLaenge(100);
        return k;
    }

    /// A seamless tube DN 50: 60.3 x 2.9.
    TBauNahtlosStahlRohr* NewRohr(const QString& artikelNr = QStringLiteral("R60"))
    {
        TBauNahtlosStahlRohr* r = m_rohrList->Add();
        r->SetArtikelNr(artikelNr);
        r->DimLink()->SetTypedObject(Dim(50));
        r->SetWandst(2.9);
        return r;
    }

    /// A flanged nozzle of the PN 16 list on the pipe part and flange given.
    TBauFlanschStutzen* NewStutzen(TBauCustomRohr* rohr, TBauVorschweissFlansch* flansch, double rohrLaenge)
    {
        TBauFlanschStutzen* s = m_stutzenList->Add();
        s->SetArtikelNr(QStringLiteral("FS%1").arg(m_stutzenList->GetCount()));
        s->RohrLink()->SetTypedObject(rohr);
        s->FlanschLink()->SetTypedObject(flansch);
        s->SetRohrLaenge(rohrLaenge);
        return s;
    }

    TBauKonischerStutzenLinkList* m_konusList = nullptr;
    TBauNahtlosStahlRohrLinkList* m_rohrList = nullptr;
    TBauFlanschStutzenLinkList* m_stutzenList = nullptr;
};

} // namespace tdb40::test
