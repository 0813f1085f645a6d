// End pieces on the round-tube chamber of the demo database's RR-168 distributor, with the
// nozzle's own connection set onto the tube with a saddle: the tubes of the end pieces are cut
// to the chamber's curve, and the cut lengths carry the saddle where the kind bills it.

#include "k40/stutzensegment/Tk40StuAbschlussTest.h"

#include "TestSupport.h"
#include "k40/abschnitt/Tk40AbschnittItem.h"
#include "k40/calculate/Tk40CalcGewindeStutzen.h"
#include "k40/calculate/Tk40CalcMuffeStutzen.h"
#include "k40/calculate/Tk40CalcRohrStutzen.h"
#include "k40/stutzensegment/Tk40BohrungRundrohr.h"
#include "k40/stutzensegment/Tk40StuAbschluss.h"
#include "k40/stutzensegment/Tk40StuAnschluss.h"
#include "nlib/core/TNLActionSuperValue.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSuperValueHandler.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/occ/TOCC_Assembly.h"
#include "nlib/occ/TOCC_Difference.h"
#include "nlib/occ/TOCC_Document.h"
#include "nlib/occ/TOCC_Node.h"
#include "nlib/occ/Tk40GraphicData3D.h"
#include "tdb40/TDB40BauteilGrp.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/bauteil/TDB40BauteilFlanschVorschweissFlansch.h"
#include "tdb40/bauteil/TDB40BauteilGewindeRohr.h"
#include "tdb40/bauteil/TDB40BauteilRohr.h"
#include "tdb40/grunddaten/TDB40Dimension.h"
#include "tdb40/productdef/TDB40ProductDefBase.h"
#include "tdb40/types/TDB40SuperValues.h"

#include <cmath>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace k40::test {
namespace {

using tdb40::TStutzenTyp;

/// The RR-168 distributor of the demo database (test pressure 10 bar) with the nozzle on its
/// own round-tube connection.
class K40RundrohrAbschluss : public EndPieceFixture {
protected:
    void SetUp() override
    {
        EndPieceFixture::SetUp();
        if (HasFatalFailure())
            return;
        tdb40::TCustomVerteilerDef* def = Definition(TDB()->Root());
        ASSERT_NE(def, nullptr);
        Stutzen()->EigenerAnschluss = true;
        ASSERT_TRUE(Change([&] { p->GetSVVerteilerTyp()->SetTypedValue(tdb40::TVerteilerTyp::vtRundrohr); })) << Seen();
        ASSERT_TRUE(Change([&] {
            p->GetSVCustomVerteilerDef()->SetTypedObject(def);
            p->GetSVPruefdruck()->SetTypedValue(10);
            Stutzen()->SVAnschlussSegment()->SetIsChanged(true);
        })) << Seen();
    }

    static tdb40::TCustomVerteilerDef* Definition(nlib::TNLCustomNode* n)
    {
        if (auto* d = dynamic_cast<tdb40::TCustomVerteilerDef*>(n); d && d->GetName() == u"RR-168"_s)
            return d;
        if (dynamic_cast<tdb40::TTDBBauteilGrp*>(n))
            return nullptr;
        for (int32_t i = 0; i < n->GetCount(); ++i)
            if (nlib::TNLCustomNode* c = n->GetItem(i))
                if (tdb40::TCustomVerteilerDef* d = Definition(c))
                    return d;
        return nullptr;
    }

    /// The nozzle of the type, set onto the tube with a saddle.
    bool Aufgesetzt(TStutzenTyp ATyp, tdb40::TCustomDimension* ADim, double ASoll)
    {
        if (!Nozzle(ATyp, ADim, ASoll))
            return false;
        auto* an = dynamic_cast<Tk40RundrohrStuAnschluss*>(Stutzen()->AnschlussSegment());
        if (!an)
            return false;
        return Change([&] { an->SetRundrohrAnschlTypText(u"Aufgesetzt mit Sattel"_s); });
    }

    /// The connection's bore, when it is one set onto the tube.
    Tk40BohrungRundrohrAufgesetzt* Bohrung() const
    {
        auto* an = dynamic_cast<Tk40StuAnschluss*>(Stutzen()->AnschlussSegment());
        return an ? dynamic_cast<Tk40BohrungRundrohrAufgesetzt*>(an->Bohrung1()) : nullptr;
    }

    Tk40StuAbschluss* Abschluss() const { return Stutzen()->AbschlussSegment(); }

    /// The depth of the chamber's curve under the rim of a tube of the diameter.
    static double Kurventiefe(double AKammerDurchm, double ARohrDurchm)
    {
        const double R = AKammerDurchm / 2, r = ARohrDurchm / 2;
        return R - std::sqrt(R * R - r * r);
    }

    /// The nodes the end piece builds under a new document's root assembly.
    struct Modell {
        nlib::TOCC_Document doc;
        nlib::Tk40GraphicData3D data{&doc};
        nlib::TOCC_Assembly* Root() const { return data.CurAssembly(); }
        /// The set-on parts (differences with the chamber) under the assembly, walked deep.
        int32_t Aufgesetzte(nlib::TNLCustomNode* n, const QString& AName) const
        {
            int32_t count = 0;
            for (int32_t i = 0; i < n->GetCount(); ++i) {
                nlib::TNLCustomNode* c = n->GetItem(i);
                if (!c)
                    continue;
                if (auto* d = dynamic_cast<nlib::TOCC_Difference*>(c); d && d->GetName() == AName)
                    ++count;
                else
                    count += Aufgesetzte(c, AName);
            }
            return count;
        }
    };
};

// The tube under a welding-neck flange is billed with the bore's saddle height and the
// manufacturing offset, built set onto the chamber with the flange above it, and drawn cut to
// the chamber's curve.
TEST_F(K40RundrohrAbschluss, FlangeTubeSetOntoTheChamber)
{
    ASSERT_TRUE(Aufgesetzt(TStutzenTyp::stFlansch, RohrDim(50), 100)) << Seen();
    Tk40BohrungRundrohrAufgesetzt* bohrung = Bohrung();
    ASSERT_NE(bohrung, nullptr);
    const double sattel = bohrung->StutzenSattelHoehe();
    ASSERT_GT(sattel, 1);
    auto* f = dynamic_cast<Tk40FlanschAbschluss*>(Abschluss());
    ASSERT_NE(f, nullptr);
    EXPECT_DOUBLE_EQ(f->SVSattelHoehe()->TypedValue(), sattel);
    tdb40::TBauCustomRohr* rohr = f->SVRohrLink()->TypedObject();
    ASSERT_NE(rohr, nullptr);
    tdb40::TBauVorschweissFlansch* flansch = f->SVVorschweissFlanschLink()->TypedObject();
    ASSERT_NE(flansch, nullptr);
    const double rohrLaenge = 100 - flansch->GesamtHoehe();
    EXPECT_DOUBLE_EQ(f->SVRohrLaenge()->TypedValue(), rohrLaenge);
    EXPECT_DOUBLE_EQ(f->SVIstLaenge()->TypedValue(), 100);

    RecordingArtikelHandler h;
    f->FillArtikelData(&h);
    const QString zuschnitt = QString::number(rohrLaenge + sattel + f->SVSattelFertigungOffset()->TypedValue(), 'g', 12);
    EXPECT_TRUE(h.Calls.contains(u"AddArtikel(part, 1, %1, %2, 0)"_s.arg(zuschnitt, f->GetName())))
        << h.Calls.join(u'\n').toStdString();

    Modell m;
    f->MakeGraphic3D(m.data);
    EXPECT_EQ(m.Aufgesetzte(m.Root(), rohr->ShortName()), 1);

    std::unique_ptr<nlib::TNLGraphicGroup> vorne(f->MakeSegmentGraphic(nlib::TNLSight::Front, nlib::TNLSight::Front));
    EXPECT_NEAR(vorne->OuterRect().Bottom, -Kurventiefe(bohrung->KammerDurchm(), rohr->GetDurchm()), 1e-3);
}

// A threaded tube cut to the target is billed with the saddle height and the offset and
// built set onto the chamber.
TEST_F(K40RundrohrAbschluss, ThreadedTubeCutWithTheSaddle)
{
    ASSERT_TRUE(Aufgesetzt(TStutzenTyp::stGewinde, GewindeDim(25), 150)) << Seen();
    Tk40BohrungRundrohrAufgesetzt* bohrung = Bohrung();
    ASSERT_NE(bohrung, nullptr);
    const double sattel = bohrung->StutzenSattelHoehe();
    ASSERT_GT(sattel, 1);
    auto* g = dynamic_cast<Tk40GewindeAbschluss*>(Abschluss());
    ASSERT_NE(g, nullptr);
    auto* calc = dynamic_cast<Tk40CalcGewindeStutzen*>(g->SVCalcGewindeStutzen()->Action());
    ASSERT_NE(calc, nullptr);
    ASSERT_EQ(calc->CalcMode(), Tk40CalcMode::Rohr);
    const double d = calc->GewindeRohr()->GetDurchm();
    RecordingArtikelHandler h;
    calc->FillArtikelData(&h, u"Q"_s);
    const QString zuschnitt = QString::number(150 + sattel + g->SVSattelFertigungOffset()->TypedValue(), 'g', 12);
    EXPECT_EQ(h.Calls, (QStringList{u"AddArtikel(part, 1, %1, Q, 0)"_s.arg(zuschnitt), u"AddSaegenJob(nil, %1, %1)"_s.arg(d)}));

    Modell m;
    nlib::TOCC_Node* node = nullptr;
    ASSERT_TRUE(calc->CreateGraphic3D(m.Root(), node, 0));
    EXPECT_NE(node, nullptr);
    EXPECT_EQ(m.Aufgesetzte(m.Root(), calc->GewindeRohr()->ShortName()), 1);
}

// A tube end is drawn and built set onto the chamber, but billed at its actual length: its
// cut carries no saddle allowance. A socket's tube is set onto the chamber under the socket.
TEST_F(K40RundrohrAbschluss, TubeEndSetOntoTheChamberBilledWithoutSaddle)
{
    ASSERT_TRUE(Aufgesetzt(TStutzenTyp::stRohr, RohrDim(50), 120)) << Seen();
    Tk40BohrungRundrohrAufgesetzt* bohrung = Bohrung();
    ASSERT_NE(bohrung, nullptr);
    ASSERT_GT(bohrung->StutzenSattelHoehe(), 1);
    auto* r = dynamic_cast<Tk40RohrAbschluss*>(Abschluss());
    ASSERT_NE(r, nullptr);
    auto* calc = dynamic_cast<Tk40CalcRohrStutzen*>(r->SVCalcRohrStutzen()->Action());
    ASSERT_NE(calc, nullptr);
    ASSERT_NE(calc->Rohr(), nullptr);
    RecordingArtikelHandler h;
    calc->FillArtikelData(&h, u"Q"_s);
    ASSERT_FALSE(h.Calls.isEmpty());
    EXPECT_EQ(h.Calls.first(), u"AddArtikel(part, 1, 120, Q, 0)"_s);

    std::unique_ptr<nlib::TNLGraphicGroup> vorne(r->MakeSegmentGraphic(nlib::TNLSight::Front, nlib::TNLSight::Front));
    const double tiefe = Kurventiefe(bohrung->KammerDurchm(), calc->Rohr()->GetDurchm());
    EXPECT_NEAR(vorne->OuterRect().Bottom, -tiefe, 1e-3);
    EXPECT_NEAR(vorne->OuterRect().Top, 120, 1e-6);
    // From above the tube is its two circles, as off the chamber.
    std::unique_ptr<nlib::TNLGraphicGroup> oben(r->MakeSegmentGraphic(nlib::TNLSight::Above, nlib::TNLSight::Above));
    EXPECT_NEAR(oben->OuterRect().GetWidth(), calc->Rohr()->GetDurchm(), 1e-6);

    Modell m;
    nlib::TOCC_Node* node = nullptr;
    ASSERT_TRUE(calc->CreateGraphic3D(m.Root(), node, 0));
    EXPECT_EQ(m.Aufgesetzte(m.Root(), calc->Rohr()->ShortName()), 1);

    // Sockets of the demo's DN 25 thread: a target far above the longest is a tube under the
    // shortest socket, set onto the chamber.
    ASSERT_TRUE(Aufgesetzt(TStutzenTyp::stMuffe, GewindeDim(25), 200)) << Seen();
    ASSERT_NE(Bohrung(), nullptr);
    auto* muffe = dynamic_cast<Tk40MuffeAbschluss*>(Abschluss());
    ASSERT_NE(muffe, nullptr);
    auto* mc = dynamic_cast<Tk40CalcMuffeStutzen*>(muffe->SVCalcMuffeStutzen()->Action());
    ASSERT_NE(mc, nullptr);
    ASSERT_NE(mc->Rohr(), nullptr) << Seen();
    ASSERT_GT(mc->RohrLaenge(), 0);
    Modell mm;
    nlib::TOCC_Node* muffeNode = nullptr;
    ASSERT_TRUE(mc->CreateGraphic3D(mm.Root(), muffeNode, 0));
    EXPECT_EQ(mm.Aufgesetzte(mm.Root(), mc->Rohr()->ShortName()), 1);
}

} // namespace
} // namespace k40::test
