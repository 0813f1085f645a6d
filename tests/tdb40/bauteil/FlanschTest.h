#pragma once

// The fixture of the flange tests: the sample database with the tube sizes DN 50, 65 and 80
// appended to the builder's and a flange group in the test group, and a welding-neck flange
// DN 50 PN 16 of the standard tables' proportions.

#include "tdb40/bauteil/BauteilTest.h"

#include "tdb40/TDB40BasicGrp.h"
#include "tdb40/bauteil/TDB40BauteilFlanschGrp.h"

namespace tdb40::test {

class FlanschTest : public BauteilTest {
protected:
    void SetUp() override
    {
        BauteilTest::SetUp();
        TRohrDimensionList* dims = m_db.Root().BasicGrp()->DimensionGrp()->RohrDimensionList();
        for (const auto& [wert, durchm] : {std::pair{50, 60.3}, std::pair{65, 76.1}, std::pair{80, 88.9}}) {
            TRohrDimension* d = dims->Add();
            d->SetWert(wert);
            d->SetDurchm(durchm);
        }
        m_grp = new TBauFlanschGrp(&m_db.Grp());
        m_db.Grp().Add(m_grp);
    }

    TRohrDimension* Dim(int32_t wert) const
    {
        return m_db.Root().BasicGrp()->DimensionGrp()->RohrDimensionList()->FindDim(wert);
    }

    /// D 165, K 125, 4 holes of 18, plate 18, H 45, weld end 10, neck 74, face 102 x 2, wall 2.9.
    TBauVorschweissFlansch* NewVorschweissFlansch(TNenndruckTyp pn = TNenndruckTyp::pn16)
    {
        TBauVorschweissFlansch* f = m_grp->VorschweissFlanschGrp()->GetPNList(pn)->Add();
        f->SetArtikelNr(QStringLiteral("VF50"));
        f->DimensionLink()->SetTypedObject(Dim(50));
        f->SetFlanschDurchm(165);
        f->SetLochkreis(125);
        f->SetLochDurchm(18);
        f->SetAnzahlSchrauben(4);
        f->SetFlanschHoehe(18);
        f->SetGesamtHoehe(45);
        f->SetAnsatzHoehe(10);
        f->SetFlanschHalsDurchm(74);
        f->SetDichtleisteDurchm(102);
        f->SetDichtleisteHoehe(2);
        f->SetRohrWandst(2.9);
        return f;
    }

    /// D 200, K 160, 8 holes of 18, 20 high, face 122 x 3.
    TBauBlindFlansch* NewBlindFlansch(TNenndruckTyp pn = TNenndruckTyp::pn16)
    {
        TBauBlindFlansch* f = m_grp->BlindFlanschGrp()->GetPNList(pn)->Add();
        f->SetArtikelNr(QStringLiteral("BF80"));
        f->DimensionLink()->SetTypedObject(Dim(80));
        f->SetFlanschDurchm(200);
        f->SetLochkreis(160);
        f->SetLochDurchm(18);
        f->SetAnzahlSchrauben(8);
        f->SetFlanschHoehe(20);
        f->SetDichtleisteDurchm(122);
        f->SetDichtleisteHoehe(3);
        return f;
    }

    /// DB 108, tube DN 50 (60.3), 5 thick, wall 2.9, 40 high, radius 4.
    TBauBoerdel* NewBoerdel()
    {
        TBauBoerdel* b = m_grp->LosFlanschGrp()->BoerdelList()->Add();
        b->DimensionLink()->SetTypedObject(Dim(50));
        b->SetBoerdelDurchm(108);
        b->SetBoerdelWandst(5);
        b->SetRohrWandst(2.9);
        b->SetHoehe(40);
        b->SetRadius(4);
        return b;
    }

    TBauFlanschGrp* m_grp = nullptr;
};

} // namespace tdb40::test
