#pragma once

// The fixture of the nozzle tests: the flange fixture with lists of conical nozzles, seamless
// tubes and flanged nozzles (PN 16) in the test group, and the conical nozzle of the common
// proportions: D 60.3 x 2.9 narrowing to 48.3 over a cone of 30, 100 long; FERNO nozzles on
// weld-on nipples in a FERNO group.

#include "tdb40/bauteil/FlanschTest.h"

#include "tdb40/TDB40BasicGrp.h"
#include "tdb40/bauteil/TDB40BauteilStutzenFlansch.h"
#include "tdb40/bauteil/TDB40BauteilStutzenFlanschFerno.h"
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

    /// L 40, L2 15, D1 40, D 33.7 x 5 on the first thread of the basic data, D3 30, chamfer 45.
    TBauAnschweissnippel* NewNippel()
    {
        auto* list = m_db.Grp().List<TBauAnschweissnippelLinkList>();
        if (!list)
            list = m_db.Grp().AddList<TBauAnschweissnippelLinkList>();
        TBauAnschweissnippel* n = list->Add();
        n->SetArtikelNr(QStringLiteral("AN-1"));
        TGewindeDimension* gewinde = m_db.Root().BasicGrp()->DimensionGrp()->GewindeDimensionList()->GetListItem(0);
        gewinde->SetDurchm(33.7);
        n->DimLink()->SetTypedObject(gewinde);
        n->SetLaenge(40);
        n->SetLaenge2(15);
        n->SetDurchm1(40);
        n->SetWandst(5);
        n->SetDurchm3(30);
        n->SetFase(45);
        return n;
    }

    /// A FERNO nozzle of the group's pressure list on a nipple, a tube of the pipe length and
    /// the flange given.
    TBauFernoFlanschStutzen* NewFerno(TBauAnschweissnippel* nippel, TBauVorschweissFlansch* flansch, double rohrLaenge,
                                      TNenndruckTyp pn = TNenndruckTyp::pn16)
    {
        if (!m_fernoGrp) {
            m_fernoGrp = new TFernoFlanschStutzenGrp(&m_db.Grp());
            m_db.Grp().Add(m_fernoGrp);
        }
        TBauFernoFlanschStutzen* s = m_fernoGrp->GetPNList(pn)->Add();
        s->SetArtikelNr(QStringLiteral("FF%1").arg(m_fernoGrp->GetPNList(pn)->GetCount()));
        s->AnschweissnippelLink()->SetTypedObject(nippel);
        s->RohrLink()->SetTypedObject(NewRohr());
        s->FlanschLink()->SetTypedObject(flansch);
        s->SetRohrLaenge(rohrLaenge);
        return s;
    }

    TFernoFlanschStutzenGrp* m_fernoGrp = nullptr;
    TBauKonischerStutzenLinkList* m_konusList = nullptr;
    TBauNahtlosStahlRohrLinkList* m_rohrList = nullptr;
    TBauFlanschStutzenLinkList* m_stutzenList = nullptr;
};

} // namespace tdb40::test
