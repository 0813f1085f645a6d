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
#include "nlib/util/RCDataResources.h"
#include "tdb40/bauteil/TDB40BauteilEndboden.h"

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

/// The demo's dished heads have no drawing of their own: while it lives, each head of the
/// distributor draws from its side (the sight the round ends use) as a plate of 10 mm across
/// its diameter.
class TKopfBilder {
public:
    explicit TKopfBilder(Tk40Verteiler* AVerteiler)
    {
        Tk40AbschnittList* liste = AVerteiler->GetAbschnittList();
        for (int32_t i = 0; i < liste->GetAbschnittCount(); ++i) {
            Tk40AbschnKammerList* kammern = liste->GetAbschnitt(i)->GetAbschnKammerList();
            for (int32_t k = 0; k < kammern->GetCount(); ++k)
                for (Tk40AbschnKammerEnde* ende : {kammern->GetListItem(k)->EndeLinks(), kammern->GetListItem(k)->EndeRechts()})
                    if (auto* eb = dynamic_cast<Tk40AbschnKammerEndeEndboden*>(ende))
                        if (auto* calc = dynamic_cast<Tk40CalcRundrohrEndboden*>(eb->CalcEndboden()))
                            if (tdb40::TBauCustomRundrohrEBO* kopf = calc->Endboden())
                                Bild(u"SR_"_s + kopf->ArtikelNr(), kopf->Durchmesser());
        }
    }
    ~TKopfBilder()
    {
        for (const QString& name : m_namen)
            nlib::UnregisterRCDataResource(name);
    }
    TKopfBilder(const TKopfBilder&) = delete;
    TKopfBilder& operator=(const TKopfBilder&) = delete;

private:
    void Bild(const QString& AName, double ADurchm)
    {
        if (m_namen.contains(AName) || nlib::RCDataResourceExists(AName))
            return;
        // Millimetres in pixels of 300 dpi, y downwards.
        const auto px = [](double mm) { return QString::number(mm * 300 / 25.4, 'f', 2); };
        const double r = ADurchm / 2;
        const QString d = u"M "_s + px(-10) + u' ' + px(-r) + u" L "_s + px(0) + u' ' + px(-r) + u" L "_s + px(0) + u' '
            + px(r) + u" L "_s + px(-10) + u' ' + px(r) + u" L "_s + px(-10) + u' ' + px(-r);
        const QString datei = m_dir.filePath(AName + u".svg"_s);
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write((u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\">\n"
                 u"  <path d=\""_s + d + u"\"/>\n</svg>\n"_s).toUtf8());
        f.close();
        nlib::RegisterRCDataResource(AName, datei);
        m_namen << AName;
    }

    QTemporaryDir m_dir;
    QStringList m_namen;
};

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
        const TKopfBilder koepfe(p);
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

/// The x extent of a drawing written as DXF, as an independent reader (ezdxf) finds it.
std::pair<double, double> DxfX(nlib::TNLGraphicGroup* ABild, const QString& AFile)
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
                                     "print('%.3f %.3f' % (e.extmin.x, e.extmax.x))\n"_s,
                                     AFile});
    EXPECT_TRUE(py.waitForFinished(60000));
    EXPECT_EQ(py.exitCode(), 0) << py.readAllStandardError().toStdString();
    const QStringList w = QString::fromUtf8(py.readAllStandardOutput()).trimmed().split(u' ');
    EXPECT_EQ(w.size(), 2);
    return w.size() == 2 ? std::pair{w[0].toDouble(), w[1].toDouble()} : std::pair{0.0, 0.0};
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
    const auto [o0, o1] = DxfX(oben.get(), dir.filePath(u"oben.dxf"_s));
    const auto [u0, u1] = DxfX(unten.get(), dir.filePath(u"unten.dxf"_s));
    EXPECT_NEAR(o1 - o0, L, 0.01);
    EXPECT_NEAR(u1 - u0, L, 0.01) << "from below the chamber is as long as the section";
    EXPECT_NEAR(u0, o0, 0.01);
}

} // namespace
} // namespace k40::test
