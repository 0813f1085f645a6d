// The product's drawings and what is made of them, on the real distributor and separator of the
// demo database: drawing-part switches, the cached 2-D drawing with its chamber brushes, the DXF
// and metafile exports read back by outside readers, the 3-D document written as STL, selection
// from a click and the general tender texts.

#include "k40/K40Fixtures.h"

#include "k40/abschnitt/Tk40AbschlussAbschnVerkn.h"
#include "k40/abschnitt/Tk40Abschnitt.h"
#include "k40/abschnitt/Tk40AbschnittItem.h"
#include "k40/abschnitt/Tk40AbschnittList.h"
#include "k40/abschnkammer/Tk40AbschnKammer.h"
#include "k40/abschnkammer/Tk40AbschnKammerList.h"
#include "k40/abschnkammerende/Tk40AbschnKammerEnde.h"
#include "k40/ausschreibung/TAuTxtParameter.h"
#include "k40/kammer/Tk40Kammer.h"
#include "k40/kammer/Tk40KammerList.h"
#include "k40/stutzen/Tk40ExtraStutzenList.h"
#include "k40/abschnitt/Tk40VerAbschnitt.h"
#include "k40/stutzen/Tk40AbstStutzen.h"
#include "k40/stutzen/Tk40AbstandStutzenList.h"
#include "k40/verteiler/Tk40Verteiler.h"
#include "k40/hys/Tk40HYS.h"
#include "nlib/core/TNLLink.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/core/TNLMessage.h"
#include "nlib/core/TNLMessageList.h"
#include "nlib/core/TNLSVColor.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVInteger.h"
#include "nlib/core/TNLSuperValueHandler.h"
#include "nlib/core/TNLTypeDefList.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TCanvas.h"
#include "nlib/graphics/TTDB40StyleSheet.h"
#include "nlib/occ/NLib5OccTypes.h"
#include "nlib/occ/TOCC.h"
#include "nlib/occ/TOCC_Assembly.h"
#include "nlib/occ/TOCC_Document.h"
#include "nlib/occ/TOCC_RootAssembly.h"
#include "nlib/occ/TOCC_Transform.h"
#include "nlib/occ/TOccLibraryHandler.h"
#include "nlib/util/Exception.h"
#include "nlib/util/ExceptionHandler.h"
#include "nlib/util/NLib5FileUtils.h"
#include "tdb40/TDB40File.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/bauteil/TDB40BauteilCUProfil.h"
#include "tdb40/productdef/TDB40ProductDefHYS.h"
#include "tdb40/productdef/TDB40ProductDefKammer.h"
#include "tdb40/productdef/TDB40ProductDefKammerList.h"
#include "tdb40/productdef/TDB40ProductDefVerteilerArten.h"
#include "tdb40/productdef/TDB40ProductDefVerteilerAusf.h"
#include "tdb40/types/TDB40EnumSuperValues.h"
#include "tdb40/types/TDB40SuperValues.h"

#include "EmfPlayer.h"
#include "ToolRunner.h"
#include "ModelChange.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <cmath>
#include <sstream>
#include <functional>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace k40::test {
namespace {

using nlib::TNLSight;
using nlib::TNLSuperValue;
using nlib::TypeOf;
using namespace tdb40;
using P = Tk40GraphicPart;

Tk40GraphicParts Parts(std::initializer_list<P> AParts)
{
    Tk40GraphicParts s;
    for (P p : AParts)
        s.Include(p);
    return s;
}

class K40ProductGraphic : public DemoTDBFixture, public kp7test::ModelChanges {
protected:
    void SetUp() override
    {
        modul.SetTDB(TDB());
        nlib::SuperValueHandler().OnShowMessages = nlib::TNLShowMessageEvent(&dialog, &RecordingMessageDialog::Show);
    }
    void TearDown() override
    {
        nlib::SuperValueHandler().OnShowMessages = {};
        while (modul.GetCount() > 0)
            modul.Delete(modul.GetCount() - 1);
        defLink.reset();
        nlib::ClearUserBrushes();
    }

    nlib::TNLCustomNode* ChangeRoot() override { return &modul; }

    /// For the pins below: a product of the class whose run is a closing link, then per length
    /// a drawing test section and the link after it: an angle link of the given angle where
    /// one is given.
    template<class T = TestVerteiler> T* Run(const std::vector<double>& laengen, const std::vector<double>& winkel = {})
    {
        auto* p = modul.AddChild<T>();
        EXPECT_TRUE(TNLSuperValue::UpdateAll(&modul));
        EXPECT_TRUE(Change([&] {
            nlib::TNLListNodeSuperValue* liste = p->GetSVAbschnittList();
            liste->Add(&TypeOf<Tk40AbschnittVerknuepfung>());
            for (size_t i = 0; i < laengen.size(); ++i) {
                auto* a = static_cast<TestZeichenAbschnitt*>(liste->Add(&TypeOf<TestZeichenAbschnitt>()));
                a->GetSVLaenge()->SetTypedValue(laengen[i]);
                if (i + 1 < laengen.size() && i < winkel.size())
                    liste->Add(&TypeOf<Tk40WinkelAbschnVerkn>());
                else
                    liste->Add(&TypeOf<Tk40AbschnittVerknuepfung>());
            }
        })) << dialog.Seen.join(u'\n').toStdString();
        EXPECT_TRUE(Change([&] {
            for (size_t i = 0; i < winkel.size(); ++i)
                if (auto* w = dynamic_cast<Tk40WinkelAbschnVerkn*>(p->GetAbschnittList()->GetListItem(int32_t(2 * i + 2))))
                    w->GetSVWinkel()->SetTypedValue(winkel[i]);
        })) << dialog.Seen.join(u'\n').toStdString();
        return p;
    }
    /// The real distributor of the demo database (its new double chamber) with one section per
    /// length, joined by connection links or, where an angle is given, by angle links of that
    /// angle; each section has one top nozzle 400 from its start, its end distance making up
    /// the length.
    Tk40Verteiler* Real(const std::vector<double>& laengen, const std::vector<double>& winkel = {})
    {
        auto* p = modul.AddChild<Tk40Verteiler>();
        EXPECT_TRUE(TNLSuperValue::UpdateAll(&modul)) << dialog.Seen.join(u'\n').toStdString();
        for (size_t i = 1; i < laengen.size(); ++i)
            EXPECT_TRUE(Change([&] {
                const int32_t ende = p->GetSVAbschnittList()->Count();
                i - 1 < winkel.size() ? p->InsertWinkelAbschnitt(ende) : p->InsertVerbindungAbschnitt(ende);
            })) << dialog.Seen.join(u'\n').toStdString();
        EXPECT_TRUE(Change([&] {
            for (size_t i = 0; i < winkel.size(); ++i)
                p->GetAbschnittList()->GetListItem(int32_t(2 * i + 2))->GetSVWinkel()->SetTypedValue(winkel[i]);
        })) << dialog.Seen.join(u'\n').toStdString();
        std::vector<std::pair<Tk40VerAbschnitt*, const nlib::TypeInfo*>> reihen;
        for (size_t i = 0; i < laengen.size(); ++i) {
            auto* a = dynamic_cast<Tk40VerAbschnitt*>(p->GetAbschnittList()->GetAbschnitt(int32_t(i)));
            const nlib::TypeInfo* klasse = nullptr;
            EXPECT_TRUE(a && a->GetStutzenClass(Tk40StutzenListMode::Primary, klasse) && klasse);
            reihen.emplace_back(a, klasse);
        }
        EXPECT_TRUE(Change([&] {
            for (size_t i = 0; i < laengen.size(); ++i) {
                auto [a, klasse] = reihen[i];
                ASSERT_TRUE(a && klasse);
                a->GetSVPrimaryList()->Insert(0, klasse);
                Tk40AbstandStutzenList* row = a->GetPrimaryList();
                row->GetAbstStutzen(0)->SVSollAbstand()->SetTypedValue(400);
                row->GetAbstStutzen(row->GetCount() - 1)->SVSollAbstand()->SetTypedValue(laengen[i] - 400);
            }
        })) << dialog.Seen.join(u'\n').toStdString();
        for (size_t i = 0; i < laengen.size(); ++i)
            EXPECT_DOUBLE_EQ(p->GetAbschnittList()->GetAbschnitt(int32_t(i))->GetSVLaenge()->TypedValue(), laengen[i]);
        return p;
    }
    /// Section i of the real distributor made the length long by its end distance.
    bool RealLaenge(Tk40Product* p, int32_t i, double laenge)
    {
        auto* a = dynamic_cast<Tk40VerAbschnitt*>(p->GetAbschnittList()->GetAbschnitt(i));
        const bool ok = Change([&] {
            Tk40AbstandStutzenList* row = a->GetPrimaryList();
            row->GetAbstStutzen(0)->SVSollAbstand()->SetTypedValue(400);
            row->GetAbstStutzen(row->GetCount() - 1)->SVSollAbstand()->SetTypedValue(laenge - 400);
        });
        EXPECT_TRUE(ok) << dialog.Seen.join(u'\n').toStdString();
        EXPECT_DOUBLE_EQ(a->GetSVLaenge()->TypedValue(), laenge);
        return ok;
    }
    static TestZeichenAbschnitt* Abschnitt(Tk40Product* p, int32_t i)
    {
        return static_cast<TestZeichenAbschnitt*>(p->GetAbschnittList()->GetAbschnitt(i));
    }
    /// A single-chamber distributor definition named as given, with one 10-bar execution on the
    /// demo's U profile 100 x 50, linked into the product at test pressure 10.
    TEinkammerDef* Definition(Tk40Product* p, const QString& AName)
    {
        auto* def = dynamic_cast<TEinkammerDef*>(nlib::TNLTypeDefList::CreateObject(TypeOf<TEinkammerDef>(), &modul));
        defLink = std::make_unique<nlib::TNLLink<TCustomVerteilerDef>>(&modul);
        defLink->SetTypedObject(def);
        def->SetName(AName);
        auto* ausf = dynamic_cast<TVerteilerAusf*>(def->CustomAusfList()->Add());
        ausf->SetPruefDruck(10);
        auto* kammerListe = dynamic_cast<TKammerListDefLinkGrpVU1*>(ausf->KammerDefList());
        auto* u = FindFirstNode<TBauUProfil>(TDB()->Root(), [](auto* t) { return t->Hoehe() == 100 && t->Breite() == 50; });
        EXPECT_NE(u, nullptr);
        auto* k = dynamic_cast<TVUKammerDef*>(nlib::TNLTypeDefList::CreateObject(TypeOf<TVUKammerDef>(), &modul));
        k->ProfilLink()->SetTypedObject(u);
        kammerListe->SetKammerDef1(k);
        EXPECT_TRUE(Change([&] {
            p->GetSVCustomVerteilerDef()->SetTypedObject(def);
            p->GetSVPruefdruck()->SetTypedValue(10);
        })) << dialog.Seen.join(u'\n').toStdString();
        return def;
    }

    RecordingMessageDialog dialog{RecordingMessageDialog::TForm::CaptionMessage};
    TestModul modul;
    std::unique_ptr<nlib::TNLLink<TCustomVerteilerDef>> defLink;
};

// -- drawing-part switches

TEST_F(K40ProductGraphic, PartNumbersAbove31AreNoPartAndDetailPartsNeedTheirParents)
{
    // The real distributor with a top nozzle, no valve, no console and no insulation: its
    // defaults enable the nozzle parts, not those of valves, consoles, insulation and nozzle
    // pipes. The base's own defaults (every part) reach no real product: the parent rule on
    // them alone is pinned on the test distributor.
    Tk40Product* echt = Real({1000});
    Tk40Product* basis = modul.AddChild<TestVerteiler>();
    for (const auto& [p, real] : {std::pair{basis, false}, std::pair{echt, true}})
    for (const bool dokument : {false, true}) {
        SCOPED_TRACE(real ? "real distributor" : "base defaults");
        SCOPED_TRACE(dokument ? "document" : "preview");
        const auto set = [&](P part, bool on) { dokument ? p->SetDocumentPart(part, on) : p->SetPreviewPart(part, on); };
        const auto get = [&](P part) { return dokument ? p->GetDocumentPart(part) : p->GetPreviewPart(part); };
        const auto all = [&] { return dokument ? p->GetDocumentParts() : p->GetPreviewParts(); };
        const auto enabled = [&](P part) { return dokument ? p->GetDocumentPartEnabled(part) : p->GetPreviewPartEnabled(part); };
        for (int i = 0; i <= 31; ++i)
            set(P(i), false);
        for (const int n : {32, 40, 63}) {
            SCOPED_TRACE(n);
            set(P(n), true);
            EXPECT_FALSE(get(P(n)));
            EXPECT_TRUE(all().IsEmpty());
        }
        struct Fall {
            std::initializer_list<P> an;
            P part;
            bool enabled;
            bool realEnabled; // on the real distributor
        };
        const Fall faelle[] = {
            {{}, P::ScreenMode, true, true},
            {{}, P::Kammer, true, true},
            {{}, P::KammerLaenge, false, false},
            {{P::Kammer}, P::KammerBreiteHoehe, true, true},
            {{}, P::StuNr, false, false},
            {{}, P::Armatur, false, false},
            {{P::Stutzen}, P::StuAusladung, true, true},
            {{P::Stutzen}, P::Armatur, true, false},
            {{P::Stutzen}, P::Spindelhoehe, false, false},
            {{P::Armatur}, P::ArmaturHoehe, false, false},
            {{P::Armatur, P::Stutzen}, P::Spindelhoehe, true, false},
            {{P::Konsole}, P::KonKette, false, false},
            {{P::KonAufnahme}, P::KonHoehe, true, false},
            {{P::Kammer}, P::IsoMFFalz, false, false},
            {{P::Isolierung}, P::IsoBreiteHoehe, true, false},
            {{}, P::DuesenrohrUnten, true, false},
        };
        for (const Fall& f : faelle) {
            SCOPED_TRACE(int(f.part));
            for (int i = 0; i <= 31; ++i)
                set(P(i), false);
            for (P a : f.an)
                set(a, true);
            EXPECT_TRUE(all() == Parts(f.an));
            const bool erwartet = real ? f.realEnabled : f.enabled;
            EXPECT_EQ(enabled(f.part), erwartet);
            const Tk40GraphicParts e = dokument ? p->GetDocumentPartsEnabled() : p->GetPreviewPartsEnabled();
            EXPECT_EQ(e.Contains(f.part), erwartet);
        }
        EXPECT_TRUE(dokument ? p->GetDocumentPartVisible(P::HYS) : p->GetPreviewPartVisible(P::HYS));
    }
}

// -- the 2-D drawing

TEST_F(K40ProductGraphic, TheDrawingHoldsOneStyledGroupPerKindThatWasDrawn)
{
    auto* p = Real({1000, 2000});
    // The two sections and the connection between them, on their top nozzles.
    const double laenge = p->GetSVGesamtLaenge()->TypedValue();
    EXPECT_DOUBLE_EQ(laenge, 1000 + 150 + 2000);
    struct Fall {
        std::initializer_list<P> parts;
        int32_t count;
    };
    // The groups of the kinds drawn; a kind of which nothing is drawn leaves no group.
    const Fall faelle[] = {
        {{P::Kammer}, 1},
        {{P::Kammer, P::KammerLaenge, P::Selection, P::Stutzen, P::Konsole}, 3},
        {{P::StuAusladung}, 0},
        {{P::KammerLaenge}, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.count);
        std::unique_ptr<nlib::TNLDeepSortingGraphicGroup> g(p->CreateGraphic2D(TNLSight::Front, Parts(f.parts)));
        EXPECT_EQ(g->Data(), p);
        EXPECT_EQ(g->Count(), f.count);
    }
    std::unique_ptr<nlib::TNLDeepSortingGraphicGroup> g(
        p->CreateGraphic2D(TNLSight::Front, Parts({P::Kammer, P::KammerLaenge})));
    ASSERT_EQ(g->Count(), 2);
    auto* kammer = static_cast<nlib::TNLGraphicGroup*>(g->GetGraphic(0));
    auto* masz = static_cast<nlib::TNLGraphicGroup*>(g->GetGraphic(1));
    const int32_t erwartet[2][5] = {{2, 1, 1, 1, 0}, {2, 1, 3, 1, 999999}};
    const nlib::TNLGraphicGroup* gruppen[2] = {kammer, masz};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(gruppen[i]->BrushID(), erwartet[i][0]);
        EXPECT_EQ(gruppen[i]->PenID(), erwartet[i][1]);
        EXPECT_EQ(gruppen[i]->FontID(), erwartet[i][2]);
        EXPECT_EQ(gruppen[i]->MeasureID(), erwartet[i][3]);
        EXPECT_EQ(gruppen[i]->Deep(), erwartet[i][4]);
    }
    // The chambers over the whole length, as high as the chamber stack (less than a millimetre
    // more each way for the welded caps' outline).
    const nlib::TNLRect2d r = kammer->OuterRect();
    EXPECT_NEAR(r.Left, 0, 1e-9);
    EXPECT_NEAR(r.Right, laenge, 1e-9);
    EXPECT_NEAR(std::abs(r.GetHeight()), p->GetSVKammerHoehe()->TypedValue(), 2);
    // The length chain lies above the chambers.
    EXPECT_GT(std::min(masz->OuterRect().Top, masz->OuterRect().Bottom), std::max(r.Top, r.Bottom) - 1e-9);
}

TEST_F(K40ProductGraphic, TheCachedDrawingStaysUntilSightPartsOrTheProductChange)
{
    auto* p = Real({1000, 2000});
    const Tk40GraphicParts teile = Parts({P::Kammer, P::KammerLaenge});
    nlib::TNLGraphicGroup* g = p->GetGraphic2D(TNLSight::Front, teile);
    ASSERT_NE(g, nullptr);
    // Marks tell a kept object from a new one, which may reuse the freed one's address.
    g->SetTag(4711);
    nlib::TOCC_Document* d = p->GetGraphic3D();
    d->SetName(u"alt"_s);
    EXPECT_EQ(p->GetGraphic2D(TNLSight::Front, teile), g);
    EXPECT_EQ(p->GetGraphic3D()->GetName(), u"alt"_s);

    struct Fall {
        const char* was;
        std::function<nlib::TNLGraphicGroup*()> frage;
    };
    const Fall faelle[] = {
        {"another sight", [&] { return p->GetGraphic2D(TNLSight::Above, teile); }},
        {"other parts", [&] { return p->GetGraphic2D(TNLSight::Above, Parts({P::Kammer})); }},
        {"an edit",
         [&] {
             EXPECT_TRUE(RealLaenge(p, 0, 1500));
             return p->GetGraphic2D(TNLSight::Above, Parts({P::Kammer}));
         }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        p->GetGraphic3D()->SetName(u"alt"_s);
        nlib::TNLGraphicGroup* neu = f.frage();
        EXPECT_EQ(neu->Tag(), 0);
        EXPECT_EQ(p->GetGraphic3D()->GetName(), p->GetName());
        neu->SetTag(4711);
    }
    // After the edit the first section is longer: the new drawing shows it.
    EXPECT_NEAR(p->GetGraphic2D(TNLSight::Above, Parts({P::Kammer}))->OuterRect().Right, 1500 + 150 + 2000, 1e-9);
    p->InvalidateGraphic();
    EXPECT_FALSE(p->HasGraphicCache());
}

TEST_F(K40ProductGraphic, ChamberBrushesCarryTheChamberColoursAndTheirGreys)
{
    // The double chamber's heating flow and return.
    auto* p = Real({1000});
    ASSERT_EQ(p->GetKammerList()->GetCount(), 2);
    std::unique_ptr<nlib::TNLDeepSortingGraphicGroup> g(p->CreateGraphic2D(TNLSight::Front, Parts({P::Kammer})));
    struct Fall {
        nlib::TNLStyleSheet* sheet;
        int32_t id;
        nlib::TColor farbe;
    };
    // Greys: 0.299 * 165 + 0.587 * 42 + 0.114 * 42 = 78.8 and 0.299 * 70 + 0.587 * 130 + 0.114 * 180 = 117.8.
    const Fall faelle[] = {
        {nlib::ScreenStyleSheet(), 1000, nlib::TColor(0x2A2AA5)},
        {nlib::ScreenStyleSheet(), 1001, nlib::TColor(0xB48246)},
        {nlib::MetafileStyleSheet(), 1001, nlib::TColor(0xB48246)},
        {nlib::PrintMonochromeStyleSheet(), 1000, nlib::TColor(0x4F4F4F)},
        {nlib::PrintMonochromeStyleSheet(), 1001, nlib::TColor(0x767676)},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.sheet->ClassName().toStdString() + " " + std::to_string(f.id));
        ASSERT_NE(f.sheet->GetBrush(f.id), nullptr);
        EXPECT_EQ(f.sheet->GetBrush(f.id)->Color(), f.farbe);
    }
    // One chamber less: its brush goes with the next drawing.
    ASSERT_TRUE(Change([&] { p->GetSVVerteilerTyp()->SetTypedValue(TVerteilerTyp::vtEinkammer); }))
        << dialog.Seen.join(u'\n').toStdString();
    ASSERT_EQ(p->GetKammerList()->GetCount(), 1);
    g.reset(p->CreateGraphic2D(TNLSight::Front, Parts({P::Kammer})));
    EXPECT_NE(nlib::ScreenStyleSheet()->GetBrush(1000), nullptr);
    EXPECT_EQ(nlib::ScreenStyleSheet()->GetBrush(1001), nullptr);
}

// -- file exports

/// python3 with the script and the arguments; its output or the failure.
QString Python(const QString& AScript, const QStringList& AArgs)
{
    return kp7test::RunTool(u"/usr/bin/python3"_s, QStringList{u"-W"_s, u"ignore"_s, u"-c"_s, AScript} + AArgs).trimmed();
}

/// The layers of the drawing's entities and its extents "minx miny maxx maxy", as ezdxf reads them.
QString DxfLayersAndExtents(const QString& AFile)
{
    return Python(u"import sys, ezdxf\n"
                  "from ezdxf import bbox\n"
                  "doc = ezdxf.readfile(sys.argv[1])\n"
                  "msp = doc.modelspace()\n"
                  "layers = sorted({e.dxf.layer for e in msp})\n"
                  "b = bbox.extents(msp)\n"
                  "print(','.join(layers), '%.1f %.1f %.1f %.1f' % (b.extmin.x, b.extmin.y, b.extmax.x, b.extmax.y))"_s,
                  {AFile});
}

TEST_F(K40ProductGraphic, TheDxfExportWritesTheChamberDrawingOnLayerKORplanAndReplacesALongerFile)
{
    auto* p = Real({1000, 2000});
    QTemporaryDir dir;
    const QString file = dir.filePath(u"verteiler.dxf"_s);
    const Tk40GraphicParts teile = Parts({P::Kammer, P::KammerLaenge});
    // A much longer old file: nothing of its tail may stay behind the drawing.
    {
        QFile alt(file);
        ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
        alt.write(QByteArray(4 << 20, 'x'));
    }
    ASSERT_TRUE(p->SaveToDXFFile(file, teile));
    QFile neu(file);
    ASSERT_TRUE(neu.open(QIODevice::ReadOnly));
    const QByteArray bytes = neu.readAll();
    EXPECT_LT(bytes.size(), 4 << 20);
    EXPECT_FALSE(bytes.contains("xxxx"));
    EXPECT_TRUE(bytes.trimmed().endsWith("EOF"));
    const QString gelesen = DxfLayersAndExtents(file);
    const QStringList teileGelesen = gelesen.split(u' ');
    ASSERT_EQ(teileGelesen.size(), 5) << gelesen.toStdString();
    EXPECT_EQ(teileGelesen[0], u"KORplan"_s);
    // The extents are the drawing's: the distributor's 3,150 mm from end to end, and its
    // chambers with the length chain above them.
    const nlib::TNLRect2d r = p->GetGraphic2D(TNLSight::Front, teile)->OuterRect();
    EXPECT_NEAR(r.GetWidth(), 3150, 1e-6);
    EXPECT_NEAR(teileGelesen[3].toDouble() - teileGelesen[1].toDouble(), r.GetWidth(), 0.5) << gelesen.toStdString();
    EXPECT_NEAR(teileGelesen[4].toDouble() - teileGelesen[2].toDouble(), std::abs(r.GetHeight()), 0.5)
        << gelesen.toStdString();
    EXPECT_GT(std::abs(r.GetHeight()), p->GetSVKammerHoehe()->TypedValue());
}

TEST_F(K40ProductGraphic, ExportsWriteNothingWithoutExactlyTwoElementsOrWhileTheFileIsHeld)
{
    auto* p = Real({1000, 2000});
    QTemporaryDir dir;
    const QString file = dir.filePath(u"alt.dxf"_s);
    const QByteArray alt = "alter Inhalt";
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(alt);
    }
    const auto inhalt = [&] {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    using Export = bool (Tk40Product::*)(const QString&, Tk40GraphicParts, const nlib::TFileRetries&);
    for (Export e : {&Tk40Product::SaveToDXFFile, &Tk40Product::SaveToEMFFile}) {
        for (const Tk40GraphicParts teile : {Parts({P::Kammer}), Parts({}), Parts({P::StuAusladung})}) {
            EXPECT_FALSE((p->*e)(file, teile, {}));
            EXPECT_EQ(inhalt(), alt);
        }
        const QString fehlt = dir.filePath(u"fehlt.emf"_s);
        EXPECT_FALSE((p->*e)(fehlt, Parts({P::Kammer}), {}));
        EXPECT_FALSE(QFile::exists(fehlt));
        // Held by another: the open timeout after the tries, the file as it was.
        {
            std::unique_ptr<QFile> halter = nlib::OpenFileStream(file, false, true);
            try {
                (p->*e)(file, Parts({P::Kammer, P::KammerLaenge}), nlib::TFileRetries{3, 1});
                ADD_FAILURE() << "no timeout";
            } catch (const nlib::Exception& ex) {
                EXPECT_EQ(ex.Message(), u"Timeout: open file \"%1\"."_s.arg(file));
            }
        }
        EXPECT_EQ(inhalt(), alt);
    }
}

/// The width and height in pixels of the metafile: its window's extent.
std::pair<double, double> EmfSize(const QByteArray& ABytes)
{
    const kp7test::EmfPicture emf = kp7test::ReadEmf(ABytes);
    if (!emf.Valid()) {
        ADD_FAILURE() << "no sound metafile: " << emf.Error.toStdString();
        return {0, 0};
    }
    return {double(emf.Window.width()), double(emf.Window.height())};
}

/// The metafile drawn AWidth pixels wide on white.
QImage Bild(const QByteArray& AEmf, int AWidth)
{
    const kp7test::EmfPicture emf = kp7test::ReadEmf(AEmf);
    EXPECT_TRUE(emf.Valid()) << emf.Error.toStdString();
    return emf.Render(AWidth);
}

TEST_F(K40ProductGraphic, TheMetafileIsScaledTenfoldUpTo3000mmWidth)
{
    // The second section's length brings the distributor (with the 150 of its connection) to
    // 3,000 mm and just beyond.
    struct Fall {
        double zweite;
        double faktor;
    };
    const Fall faelle[] = {
        {1850, 10},
        {1850.1, 1},
    };
    QTemporaryDir dir;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zweite);
        auto* p = Real({1000, f.zweite});
        const Tk40GraphicParts teile = Parts({P::Kammer, P::KammerLaenge});
        const nlib::TNLRect2d r = p->GetGraphic2D(TNLSight::Front, teile)->OuterRect();
        EXPECT_NEAR(r.GetWidth(), 1000 + 150 + f.zweite, 1e-6);
        const QString file = dir.filePath(u"verteiler.emf"_s);
        ASSERT_TRUE(p->SaveToEMFFile(file, teile));
        QFile emf(file);
        ASSERT_TRUE(emf.open(QIODevice::ReadOnly));
        const QByteArray bytes = emf.readAll();
        const auto [w, h] = EmfSize(bytes);
        EXPECT_NEAR(w, r.GetWidth() * f.faktor, 1);
        // The window takes in the outline pen's width too: a few pixels at any scale.
        EXPECT_NEAR(h, std::abs(r.GetHeight()) * f.faktor, 3);
        // The chambers paint with their brushes: the heating flow's colour (0x2A2AA5 is BGR)
        // in the middle of the first section's upper chamber, the return's below it.
        const QImage image = Bild(bytes, 1500);
        const double proPixel = image.width() / r.GetWidth();
        const double oben = std::max(r.Top, r.Bottom);
        const double kammer = p->GetKammerList()->GetListItem(0)->GetSVHoehe()->TypedValue();
        const int x = int(500 * proPixel);
        EXPECT_EQ(image.pixelColor(x, int((oben - (p->GetSVKammerHoehe()->TypedValue() - kammer / 2)) * proPixel)),
                  QColor(0xA5, 0x2A, 0x2A));
        EXPECT_EQ(image.pixelColor(x, int((oben - (p->GetSVKammerHoehe()->TypedValue() - kammer - 20)) * proPixel)),
                  QColor(0x46, 0x82, 0xB4));
        modul.Delete(modul.GetCount() - 1);
    }
}

TEST_F(K40ProductGraphic, FrontAndTopViewsOfAnAngledDistributorRender)
{
    auto* p = Real({1000, 500}, {90});
    const double breite = p->GetSVKammerBreite()->TypedValue();
    const double hoehe = p->GetSVKammerHoehe()->TypedValue();
    const double oberste = p->GetKammerList()->GetListItem(0)->GetSVHoehe()->TypedValue();
    // Set KP7_PRODUCT_PNG_DIR to keep the pictures for a look.
    const QString ablage = qEnvironmentVariable("KP7_PRODUCT_PNG_DIR");
    struct Fall {
        TNLSight sight;
        const char16_t* name;
        double breite;
        double hoehe;
        double farbeX, farbeY; // a point of the first section's upper chamber
    };
    // From above: 1000 along X and the corner's half width, then 500 down the page (-Y), the
    // chambers' width across. The front view shows the sections unrolled, side by side, with
    // the angle's 120 between them.
    const Fall faelle[] = {
        {TNLSight::Above, u"oben", 1000 + breite / 2, 500 + breite / 2, 500, breite / 4},
        {TNLSight::Front, u"vorne", 1000 + 120 + 500, hoehe, 500, hoehe - oberste / 2},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(QString::fromUtf16(f.name).toStdString());
        nlib::TNLGraphicGroup* g = p->GetGraphic2D(f.sight, Parts({P::Kammer}));
        ASSERT_EQ(g->Count(), 1);
        const nlib::TNLRect2d r = g->OuterRect();
        // The caps' and the corner's outline stand out by less than a millimetre.
        EXPECT_NEAR(r.GetWidth(), f.breite, 1);
        EXPECT_NEAR(std::abs(r.GetHeight()), f.hoehe, 2);
        QByteArray emf;
        QBuffer puffer(&emf);
        ASSERT_TRUE(puffer.open(QIODevice::WriteOnly));
        g->SaveAsEMF(&puffer, nlib::MetafileStyleSheet(), 1, 0, nlib::TNLRect2d{});
        const QImage image = Bild(emf, 1050);
        if (!ablage.isEmpty())
            image.save(QDir(ablage).filePath(QString::fromUtf16(f.name) + u".png"_s));
        const double proPixel = image.width() / r.GetWidth();
        const double oben = std::max(r.Top, r.Bottom);
        const auto pixel = [&](double x, double y) { return image.pixelColor(int((x - r.Left) * proPixel), int((oben - y) * proPixel)); };
        // The first section's middle is painted: from the front in its upper chamber's colour,
        // from above in the grey of the profile's top wall; the free corner from above is not.
        if (f.sight == TNLSight::Front)
            EXPECT_EQ(pixel(f.farbeX, f.farbeY), QColor(0xA5, 0x2A, 0x2A));
        else
            EXPECT_NE(pixel(f.farbeX, f.farbeY), QColor(Qt::white));
        if (f.sight == TNLSight::Above)
            EXPECT_EQ(pixel(200, -450), QColor(Qt::white));
    }
}

// -- 3-D document

// A section whose 3-D build raises: no real section does, so the report and the empty document
// are pinned on the test distributor with the drawing test sections.
TEST_F(K40ProductGraphic, AFailingBuildIsReportedWithItsPrefixAndGivesAnEmptyDocument)
{
    auto* p = Run({1000, 500}, {90});
    QStringList gemeldet;
    nlib::ScopedSlot<nlib::TNLExceptionHandler> handler(
        nlib::ApplicationExceptionHandlerSlot(), [&](const nlib::Exception& e) { gemeldet << e.Message(); });
    Abschnitt(p, 1)->Fehler = 1;
    nlib::TOCC_Document* doc = p->GetGraphic3D();
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->Root()->GetCount(), 0);
    EXPECT_EQ(gemeldet, QStringList{u"Fehler beim Erzeugen der 3D Datenstruktur.Abschnitt kaputt"_s});
    // The empty document stays until the next invalidation; then the build succeeds.
    EXPECT_EQ(p->GetGraphic3D(), doc);
    Abschnitt(p, 1)->Fehler = 0;
    p->InvalidateGraphic();
    std::unique_ptr<nlib::TOCC_Document> neu(p->CreateGraphic3D());
    EXPECT_EQ(neu->Root()->GetCount(), 2);
    EXPECT_EQ(gemeldet.size(), 1);
    // An error of another kind is not the build's to report: it passes on, nothing is cached.
    Abschnitt(p, 1)->Fehler = 2;
    p->InvalidateGraphic();
    EXPECT_THROW(p->GetGraphic3D(), std::runtime_error);
    EXPECT_FALSE(p->HasGraphicCache());
    EXPECT_EQ(gemeldet.size(), 1);
}

/// The product with the 3-D kernel loaded, its files in a folder of the test's own.
class K40ProductGraphicOcc : public K40ProductGraphic {
protected:
    void SetUp() override
    {
        K40ProductGraphic::SetUp();
        nlib::ShutdownOcc();
        ASSERT_TRUE(QDir(m_media.path()).mkpath(u"BREP"_s));
        nlib::TOCC occ(nlib::TOccLibraryHandler::SystemLibraryPath(), m_media.path() + u'/');
        ASSERT_TRUE(nlib::OccProxy() != nullptr);
    }
    void TearDown() override
    {
        K40ProductGraphic::TearDown();
        nlib::ShutdownOcc();
    }
    QTemporaryDir m_media;
    QTemporaryDir m_dir;
};

TEST_F(K40ProductGraphicOcc, TheAngledDistributorIsBuiltOneAssemblyPerSectionAndReadBackAsStl)
{
    auto* p = Real({1000, 500}, {90});
    nlib::TOCC_Document* doc = p->GetGraphic3D();
    EXPECT_EQ(doc->GetName(), p->GetName());
    EXPECT_EQ(doc->Root()->GetName(), p->GetName());
    ASSERT_EQ(doc->Root()->GetCount(), 2);
    struct Fall {
        const char16_t* name;
        double x, y, rot;
    };
    const Fall faelle[] = {{u"Abschnitt A", 0, 0, 0}, {u"Abschnitt B", 1000, 0, 270}};
    for (int32_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        auto* a = dynamic_cast<nlib::TOCC_Assembly*>(doc->Root()->GetItem(i));
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->GetName(), QString::fromUtf16(faelle[i].name));
        EXPECT_NEAR(a->Transform()->PosX(), faelle[i].x, 1e-9);
        EXPECT_NEAR(a->Transform()->PosY(), faelle[i].y, 1e-9);
        EXPECT_NEAR(a->Transform()->RotC(), faelle[i].rot, 1e-4);
    }
    const QString file = m_dir.filePath(u"verteiler.stl"_s);
    doc->Save(file, nlib::TOCC_FileType::STL);
    ASSERT_TRUE(QFile::exists(file));
    const QString box = Python(u"import sys\nfrom stl import mesh\nm = mesh.Mesh.from_file(sys.argv[1])\n"
                               "print('%.1f %.1f %.1f %.1f %.1f %.1f' % (m.x.min(), m.x.max(), m.y.min(), m.y.max(),"
                               " m.z.min(), m.z.max()))"_s,
                               {file});
    const QStringList z = box.split(u' ');
    ASSERT_EQ(z.size(), 6) << box.toStdString();
    // From above: the first section along X from 0 to 1000, the second turned 270° at
    // (1000, 0) down to y = -500; both as wide as the chambers. In height the chambers and the
    // top nozzle over them.
    const double halb = p->GetSVKammerBreite()->TypedValue() / 2;
    const double erwartet[4] = {0, 1000 + halb, -500, halb};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(z[i].toDouble(), erwartet[i], 1.0) << i << ": " << box.toStdString();
    EXPECT_GT(z[5].toDouble() - z[4].toDouble(), p->GetSVKammerHoehe()->TypedValue()) << box.toStdString();
}

// -- selection

TEST_F(K40ProductGraphic, ASelectionKeepsTheHitsOfTheHighestClassPriority)
{
    auto* p = Real({1000, 1000});
    auto* a = dynamic_cast<Tk40VerAbschnitt*>(p->GetAbschnittList()->GetAbschnitt(0));
    ASSERT_NE(a, nullptr);
    nlib::TNLCustomNode* stutzen = a->GetPrimaryList()->GetItem(0);
    nlib::TNLCustomNode* kammer = a->GetAbschnKammerList()->GetItem(1);
    nlib::TNLCustomNode* link = p->GetAbschnittList()->GetListItem(2);
    nlib::TNLCustomNode* abschnitt2 = p->GetAbschnittList()->GetAbschnitt(1);
    ASSERT_TRUE(stutzen && kammer && link && abschnitt2);
    EXPECT_NE(dynamic_cast<Tk40AbstStutzen*>(stutzen), nullptr);
    EXPECT_EQ(Tk40Product::SelectionPriority(stutzen), 9);
    EXPECT_EQ(Tk40Product::SelectionPriority(kammer), 3);
    EXPECT_EQ(Tk40Product::SelectionPriority(link), 0);
    EXPECT_EQ(Tk40Product::SelectionPriority(abschnitt2), 0);
    struct Fall {
        std::vector<nlib::TNLCustomNode*> treffer;
        std::vector<nlib::TNLCustomNode*> bleiben;
    };
    const Fall faelle[] = {
        {{link, kammer, stutzen, abschnitt2}, {stutzen}},
        {{link, kammer, abschnitt2}, {kammer}},
        {{abschnitt2, link}, {abschnitt2, link}},
        {{}, {}},
    };
    std::vector<nlib::TNLCustomNode*> alle{stutzen, kammer, link, abschnitt2};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.treffer.size());
        // Whatever was selected before goes.
        for (nlib::TNLCustomNode* n : alle)
            n->SetState(nlib::TNLObjectState::osSelected, true);
        std::vector<nlib::TNLCustomNode*> liste = f.treffer;
        p->SetSelection(liste);
        EXPECT_EQ(liste, f.bleiben);
        for (nlib::TNLCustomNode* n : alle)
            EXPECT_EQ(n->GetSelected(), std::find(f.bleiben.begin(), f.bleiben.end(), n) != f.bleiben.end());
    }
}

// -- tender texts

// The size is cut from the definition's name: names of every form ("DN 80 PN 16", "100/100
// Stahl") the demo database does not all hold, so the rule is pinned on the test distributor
// with a definition of its own; the real products' texts follow below.
TEST_F(K40ProductGraphic, TenderTextsCarryTheProductsSizesAndValues)
{
    auto* p = Run({1000, 2000});
    TEinkammerDef* def = Definition(p, u"DN 100"_s);
    ASSERT_NE(def, nullptr);
    def->SetMaxDurchsatzHeizung(17.4);
    def->SetMaxDurchsatzSanitaer(52);
    ASSERT_TRUE(Change([&] { p->GetSVSollDurchsatz()->SetTypedValue(15.4); })) << dialog.Seen.join(u'\n').toStdString();
    struct Fall {
        const char16_t* name;
        const char16_t* groesse;
    };
    const Fall faelle[] = {
        {u"DN 100", u"DN 100"},
        {u"DN 80 PN 16", u"DN 80 PN 16"},
        {u"100/100 Stahl", u"100/100"},
        {u"Q160", u"Q160"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(QString::fromUtf16(f.name).toStdString());
        def->SetName(QString::fromUtf16(f.name));
        TAuTxtParameter par;
        p->SetAuTxtParameter(&par, false);
        EXPECT_EQ(par.GetParamValue(104), QString::fromUtf16(f.groesse));
        EXPECT_EQ(par.GetParamValue(105), QString::fromUtf16(f.groesse));
        EXPECT_TRUE(par.GetSectionValue(101));
        EXPECT_FALSE(par.GetSectionValue(102));
        EXPECT_EQ(par.GetParamValue(162), u"17 cbm/h"_s);
        EXPECT_EQ(par.GetParamValue(163), u"52 cbm/h"_s);
        EXPECT_EQ(par.GetParamValue(106), u"%1 mm"_s.arg(p->GetSVGesamtLaenge()->TypedValue(), 0, 'f', 0));
        EXPECT_EQ(par.GetParamValue(107), u"%1 mm"_s.arg(p->GetSVKammerLaenge()->TypedValue(), 0, 'f', 0));
        EXPECT_EQ(par.GetParamValue(111), u"15 cbm/h"_s);
        EXPECT_EQ(par.GetParamValue(121), u"6 bar"_s);
        EXPECT_EQ(par.GetParamValue(130), u"110 °C"_s);
        EXPECT_EQ(par.GetParamValue(161), u"Stahl"_s) << "the material as the text reads it";
        EXPECT_FALSE(par.GetSectionValue(111));
    }
    // Without a definition the sizes keep what they held and the flows are cleared.
    ASSERT_TRUE(Change([&] { p->GetSVCustomVerteilerDef()->SetTypedObject(nullptr); }));
    TAuTxtParameter par;
    p->SetAuTxtParameter(&par, false);
    EXPECT_EQ(par.GetParamValue(104), u"100/100"_s);
    EXPECT_EQ(par.GetParamValue(162), QString());
    EXPECT_EQ(par.GetParamValue(163), QString());
}

TEST_F(K40ProductGraphic, TheRealDistributorsTenderTextCarriesItsDefinitionFlowsLengthsAndMaterial)
{
    auto* p = Real({1000, 2000});
    auto* def = dynamic_cast<TVerteilerDef*>(p->GetSVCustomVerteilerDef()->TypedObject());
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->GetName(), u"DK-2"_s);
    TAuTxtParameter par;
    p->SetAuTxtParameter(&par, false);
    EXPECT_EQ(par.GetParamValue(104), u"DK-2"_s);
    EXPECT_EQ(par.GetParamValue(105), u"DK-2"_s);
    EXPECT_TRUE(par.GetSectionValue(101));
    EXPECT_FALSE(par.GetSectionValue(102));
    // DK-2 carries 20 m³/h of heating water and is no sanitary size.
    EXPECT_EQ(par.GetParamValue(162), u"%1 cbm/h"_s.arg(def->MaxDurchsatzHeizung(), 0, 'f', 0));
    EXPECT_EQ(par.GetParamValue(162), u"20 cbm/h"_s);
    EXPECT_EQ(par.GetParamValue(163), u"0 cbm/h"_s);
    EXPECT_EQ(par.GetParamValue(106), u"3150 mm"_s);
    EXPECT_EQ(par.GetParamValue(107), u"3150 mm"_s);
    EXPECT_FALSE(par.GetSectionValue(111)) << "overall and chamber length agree";
    EXPECT_EQ(par.GetParamValue(111), u"17 cbm/h"_s);
    EXPECT_EQ(par.GetParamValue(112), u"20 cbm/h"_s);
    EXPECT_EQ(par.GetParamValue(121), u"6 bar"_s);
    EXPECT_EQ(par.GetParamValue(130), u"110 °C"_s);
    EXPECT_EQ(par.GetParamValue(161), u"Stahl"_s);
    EXPECT_EQ(par.GetParamValue(161), WerkstoffTypText(p->GetSVWerkstoffTyp()->TypedValue()));
}

TEST_F(K40ProductGraphic, ASeparatorDefinitionGivesItsFlowForBothMedia)
{
    auto* p = modul.AddChild<Tk40HYS>();
    ASSERT_TRUE(TNLSuperValue::UpdateAll(&modul)) << dialog.Seen.join(u'\n').toStdString();
    auto* def = dynamic_cast<THYSDef*>(p->GetSVCustomVerteilerDef()->TypedObject());
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->GetName(), u"HYS-60"_s);
    TAuTxtParameter par;
    p->SetAuTxtParameter(&par, false);
    EXPECT_EQ(par.GetParamValue(104), u"HYS-60"_s);
    const QString fluss = u"%1 cbm/h"_s.arg(def->MaxDurchsatz(), 0, 'f', 0);
    EXPECT_EQ(fluss, u"8 cbm/h"_s);
    EXPECT_EQ(par.GetParamValue(162), fluss);
    EXPECT_EQ(par.GetParamValue(163), fluss);
    EXPECT_EQ(par.GetParamValue(161), u"Stahl"_s);
}

} // namespace
} // namespace k40::test
