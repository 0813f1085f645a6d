// The ends of the real distributors' chambers seen from below, as the planner sees the product
// from below: every end draws its cap there as it does from above, so the chamber is as long
// from below as from above.

#include "k40/K40Fixtures.h"
#include "k40/abschnitt/Tk40AbschnittList.h"
#include "k40/abschnkammer/Tk40AbschnKammer.h"
#include "k40/abschnkammer/Tk40AbschnKammerList.h"
#include "k40/abschnkammerende/Tk40AbschnKammerEndeEndboden.h"
#include "k40/calculate/Tk40CalcEndboden.h"
#include "k40/kammer/Tk40Kammer.h"
#include "k40/kammer/Tk40KammerList.h"
#include "k40/verteiler/Tk40Verteiler.h"
#include "nlib/core/TNLActionSuperValue.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLGraphic.h"
#include "tdb40/bauteil/TDB40BauteilEndboden.h"
#include "tdb40/bauteil/TDB40BauteilKloepperboden.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace k40::test {
namespace {

class K40KammerEndeUnten : public DemoTDBFixture {
protected:
    void SetUp() override { modul.SetTDB(TDB()); }
    void TearDown() override
    {
        while (modul.GetCount() > 0)
            modul.Delete(modul.GetCount() - 1);
    }
    TestModul modul;
};

struct TBox {
    double X0 = 1e9, X1 = -1e9, Y0 = 1e9, Y1 = -1e9;
    bool Leer() const { return X0 > X1; }
};

/// What is drawn in the groups of the data (an end, whose cap is a group of its calculation
/// inside, or a chamber's profile); neither holds the layers of other nodes.
void BoxVon(nlib::TNLGraphicElement* AElement, const nlib::TObject* AData, bool AInnen, TBox& ABox)
{
    auto* g = dynamic_cast<nlib::TNLGraphicGroup*>(AElement);
    const bool innen = AInnen || (g && g->Data() == AData);
    if (g) {
        for (int32_t i = 0; i < g->Count(); ++i)
            BoxVon(g->GetGraphic(i), AData, innen, ABox);
    } else if (innen) {
        const nlib::TNLRect2d r = AElement->OuterRect();
        ABox.X0 = std::min({ABox.X0, r.Left, r.Right});
        ABox.X1 = std::max({ABox.X1, r.Left, r.Right});
        ABox.Y0 = std::min({ABox.Y0, r.Top, r.Bottom});
        ABox.Y1 = std::max({ABox.Y1, r.Top, r.Bottom});
    }
}

TBox BoxVon(nlib::TNLGraphicGroup* ADrawing, const nlib::TObject* AData)
{
    TBox box;
    BoxVon(ADrawing, AData, false, box);
    return box;
}

struct TFall {
    tdb40::TVerteilerTyp Typ;
    const char* Def;
};

// The single chamber and type Q (square caps), the double chamber (its own caps) and the round
// tube (dished heads), and the kinds with fixed places of each body: from below each end of each chamber covers the chamber's width where it
// does from above, centred on the chamber's profile, and closes the profile's ends.
TEST_F(K40KammerEndeUnten, EveryStraightEndDrawsItsCapFromBelowAsFromAbove)
{
    const TFall faelle[] = {
        {tdb40::TVerteilerTyp::vtEinkammer, "EK-100"},
        {tdb40::TVerteilerTyp::vtEinkammer, "EK-200"},
        {tdb40::TVerteilerTyp::vtTypQ, "TQ-1"},
        {tdb40::TVerteilerTyp::vtDoppelkammer, "DK-2"},
        {tdb40::TVerteilerTyp::vtRundrohr, "RR-168"},
        // The kinds with fixed places, each reached through its use.
        {tdb40::TVerteilerTyp::vtEinkammerFix, "EKF-1"},
        {tdb40::TVerteilerTyp::vtDoppelkKessel, "DKK-1"},
        {tdb40::TVerteilerTyp::vtTypQKessel, "TQK-1"},
        {tdb40::TVerteilerTyp::vtDoppelkLunox, "LX-1"},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.Def);
        Tk40Verteiler* p = RealVerteiler(modul, f.Typ, QString::fromLatin1(f.Def));
        ASSERT_NE(p, nullptr);
        const std::unique_ptr<nlib::TNLGraphicGroup> oben(p->CreateGraphic2D(nlib::TNLSight::Above, p->GetDocumentParts()));
        const std::unique_ptr<nlib::TNLGraphicGroup> unten(p->CreateGraphic2D(nlib::TNLSight::Under, p->GetDocumentParts()));
        ASSERT_TRUE(oben && unten);
        Tk40Abschnitt* a = p->GetAbschnittList()->GetAbschnitt(0);
        const int32_t kammern = a->GetAbschnKammerList()->GetCount();
        ASSERT_GE(kammern, 1);
        for (int32_t k = 0; k < kammern; ++k) {
            SCOPED_TRACE(k);
            Tk40AbschnKammer* ak = a->GetAbschnKammerList()->GetListItem(k);
            const nlib::TObject* profil = p->GetKammerList()->GetListItem(k)->GetSVCalcProfil()->Action();
            const TBox profilOben = BoxVon(oben.get(), profil);
            const TBox profilUnten = BoxVon(unten.get(), profil);
            ASSERT_FALSE(profilOben.Leer());
            ASSERT_FALSE(profilUnten.Leer());
            EXPECT_NEAR(profilUnten.X0, profilOben.X0, 1e-6);
            EXPECT_NEAR(profilUnten.X1, profilOben.X1, 1e-6);
            const double mitte = (profilUnten.Y0 + profilUnten.Y1) / 2;
            for (Tk40AbschnKammerEnde* ende : {ak->EndeLinks(), ak->EndeRechts()}) {
                SCOPED_TRACE(ende == ak->EndeLinks() ? "left" : "right");
                ASSERT_NE(ende, nullptr);
                const TBox von = BoxVon(oben.get(), ende);
                const TBox vu = BoxVon(unten.get(), ende);
                ASSERT_FALSE(von.Leer());
                ASSERT_FALSE(vu.Leer()) << "nothing drawn from below";
                EXPECT_NEAR(vu.X0, von.X0, 1e-6);
                EXPECT_NEAR(vu.X1, von.X1, 1e-6);
                EXPECT_NEAR(vu.Y1 - vu.Y0, von.Y1 - von.Y0, 1e-6);
                EXPECT_NEAR((vu.Y0 + vu.Y1) / 2, mitte, 1e-6);
                // The cap closes the profile: it reaches the profile's end.
                if (ende == ak->EndeLinks())
                    EXPECT_GE(vu.X1, profilUnten.X0 - 1e-6);
                else
                    EXPECT_LE(vu.X0, profilUnten.X1 + 1e-6);
            }
        }
        modul.Delete(modul.GetCount() - 1);
    }
}

/// The extent of a drawing written as DXF, as an independent reader (ezdxf) finds it.
TBox DxfBox(nlib::TNLGraphicGroup* ABild, const QString& AFile)
{
    {
        QFile out(AFile);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        ABild->SaveAsDXF(&out, u"0"_s, nullptr, nlib::TNLRect2d(1, 1, 1, 1));
    }
    QProcess py;
    py.start(u"/usr/bin/python3"_s, {u"-W"_s, u"ignore"_s, u"-c"_s,
                                     u"import sys, ezdxf\nfrom ezdxf import bbox\n"
                                     "e = bbox.extents(ezdxf.readfile(sys.argv[1]).modelspace())\n"
                                     "print('%.3f %.3f %.3f %.3f' % (e.extmin.x, e.extmax.x, e.extmin.y, e.extmax.y))\n"_s,
                                     AFile});
    EXPECT_TRUE(py.waitForFinished(60000));
    EXPECT_EQ(py.exitCode(), 0) << py.readAllStandardError().toStdString();
    const QStringList w = QString::fromUtf8(py.readAllStandardOutput()).trimmed().split(u' ');
    EXPECT_EQ(w.size(), 4);
    TBox box;
    if (w.size() == 4) {
        box.X0 = w[0].toDouble();
        box.X1 = w[1].toDouble();
        box.Y0 = w[2].toDouble();
        box.Y1 = w[3].toDouble();
    }
    return box;
}

// The chamber drawn from below and written as DXF, read back as the customer reads it: it runs
// from cap to cap over the whole section, as from above.
TEST_F(K40KammerEndeUnten, FromBelowTheChamberReadFromTheDxfRunsFromCapToCap)
{
    Tk40Verteiler* p = RealVerteiler(modul, tdb40::TVerteilerTyp::vtEinkammer, u"EK-200"_s);
    ASSERT_NE(p, nullptr);
    const double L = p->GetAbschnittList()->GetAbschnitt(0)->GetSVLaenge()->TypedValue();
    ASSERT_GT(L, 0);
    tdb40::Tk40GraphicParts kammer;
    kammer.Include(tdb40::Tk40GraphicPart::Kammer);
    const std::unique_ptr<nlib::TNLGraphicGroup> oben(p->CreateGraphic2D(nlib::TNLSight::Above, kammer));
    const std::unique_ptr<nlib::TNLGraphicGroup> unten(p->CreateGraphic2D(nlib::TNLSight::Under, kammer));
    ASSERT_TRUE(oben && unten);
    QTemporaryDir dir;
    const TBox o = DxfBox(oben.get(), dir.filePath(u"oben.dxf"_s));
    const TBox u = DxfBox(unten.get(), dir.filePath(u"unten.dxf"_s));
    EXPECT_NEAR(o.X1 - o.X0, L, 0.01);
    EXPECT_NEAR(u.X1 - u.X0, L, 0.01) << "from below the chamber is as long as the section";
    EXPECT_NEAR(u.X0, o.X0, 0.01);
}

// The round tube's ends on the real distributor: each draws its dished head from the head's own
// measures, from above and below as the head's section (as long as the head is high, as wide as
// the tube), its rim on the tube's end and its crown outwards; read back from the DXF, the chamber
// runs from crown to crown over the whole section and is as wide as the tube.
TEST_F(K40KammerEndeUnten, TheRoundTubesHeadsDrawTheirSectionFromAboveAndBelow)
{
    Tk40Verteiler* p = RealVerteiler(modul, tdb40::TVerteilerTyp::vtRundrohr, u"RR-168"_s);
    ASSERT_NE(p, nullptr);
    const double L = p->GetAbschnittList()->GetAbschnitt(0)->GetSVLaenge()->TypedValue();
    ASSERT_GT(L, 0);
    Tk40AbschnKammer* ak = p->GetAbschnittList()->GetAbschnitt(0)->GetAbschnKammerList()->GetListItem(0);
    const nlib::TObject* profil = p->GetKammerList()->GetListItem(0)->GetSVCalcProfil()->Action();
    double durchm = 0;
    for (const nlib::TNLSight sicht : {nlib::TNLSight::Above, nlib::TNLSight::Under}) {
        SCOPED_TRACE(int(sicht));
        const std::unique_ptr<nlib::TNLGraphicGroup> bild(p->CreateGraphic2D(sicht, p->GetDocumentParts()));
        ASSERT_TRUE(bild);
        const TBox rohr = BoxVon(bild.get(), profil);
        ASSERT_FALSE(rohr.Leer());
        for (Tk40AbschnKammerEnde* ende : {ak->EndeLinks(), ak->EndeRechts()}) {
            SCOPED_TRACE(ende == ak->EndeLinks() ? "left" : "right");
            auto* eb = dynamic_cast<Tk40AbschnKammerEndeEndboden*>(ende);
            ASSERT_NE(eb, nullptr);
            auto* calc = dynamic_cast<Tk40CalcRundrohrEndboden*>(eb->CalcEndboden());
            ASSERT_NE(calc, nullptr);
            auto* kopf = dynamic_cast<tdb40::TBauKloepperb*>(calc->Endboden());
            ASSERT_NE(kopf, nullptr) << "the round tube closes with a torispherical head";
            durchm = kopf->Durchmesser();
            // The demo's head of the tube: DIN 28011, crown R = Da, knuckle r = 0.1 Da.
            EXPECT_NEAR(kopf->HauptRadius(), durchm, 1e-9);
            EXPECT_NEAR(kopf->NebenRadius(), 0.1 * durchm, 1e-9);
            const TBox b = BoxVon(bild.get(), ende);
            ASSERT_FALSE(b.Leer()) << "the head draws nothing";
            EXPECT_NEAR(b.X1 - b.X0, kopf->Breite(), 0.01);
            EXPECT_NEAR(b.Y1 - b.Y0, durchm, 0.01);
            EXPECT_NEAR(b.Y0, rohr.Y0, 0.01);
            EXPECT_NEAR(b.Y1, rohr.Y1, 0.01);
            if (ende == ak->EndeLinks())
                EXPECT_NEAR(b.X1, rohr.X0, 0.01) << "the rim sits on the tube's end";
            else
                EXPECT_NEAR(b.X0, rohr.X1, 0.01) << "the rim sits on the tube's end";
        }
    }
    tdb40::Tk40GraphicParts kammer;
    kammer.Include(tdb40::Tk40GraphicPart::Kammer);
    QTemporaryDir dir;
    for (const nlib::TNLSight sicht : {nlib::TNLSight::Above, nlib::TNLSight::Under}) {
        SCOPED_TRACE(int(sicht));
        const std::unique_ptr<nlib::TNLGraphicGroup> bild(p->CreateGraphic2D(sicht, kammer));
        ASSERT_TRUE(bild);
        const TBox d = DxfBox(bild.get(), dir.filePath(u"rr.dxf"_s));
        EXPECT_NEAR(d.X1 - d.X0, L, 0.01) << "from crown to crown over the section";
        EXPECT_NEAR(d.Y1 - d.Y0, durchm, 0.01);
    }
}

} // namespace
} // namespace k40::test
