// End to end on the demo database: a distributor whose console group holds a special console
// (a tube column, an end-cap decoupling, a sheet base plate, a double console at one position)
// hands the console's parts into the material list, builds the console as STL read back by
// python3-stl and draws the base-plate detail as DXF read back by ezdxf.

#include "k40/konsole/KonsoleTestSupport.h"

#include "k40/abschnitt/Tk40VerAbschnitt.h"
#include "k40/ausgabe/Tk40AusgabeGrp.h"
#include "k40/ausgabe/material/Tk40Artikel.h"
#include "k40/ausgabe/material/Tk40ArtikelList.h"
#include "k40/ausgabe/material/Tk40MaterialAusgabeGrp.h"
#include "k40/konsole/Tk40KonsoleAbschn.h"
#include "k40/konsole/Tk40VerKonsoleGrp.h"
#include "k40/konsole/sonderkonsole/Tk40Sonderkonsole.h"
#include "k40/konsole/sonderkonsole/ausfuehrung/Tk40SKRohrAusf.h"
#include "k40/konsole/sonderkonsole/bodenplatte/Tk40SKBlechzuschnittBodenplatte.h"
#include "k40/konsole/sonderkonsole/entkopplung/Tk40SKEndbodenEntkopplung.h"
#include "nlib/core/TNLCustomListNode.h"
#include "nlib/core/TNLLinkEnumSuperValueT.h"
#include "nlib/core/TNLLinkSuperValueRtti.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSuperValueT.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/math/TNLSVPosList.h"
#include "nlib/occ/TOCC.h"
#include "nlib/occ/TOCC_Document.h"
#include "nlib/occ/TOccLibraryHandler.h"
#include "nlib/occ/Tk40GraphicData3D.h"
#include "nlib/core/TNLSVInteger.h"
#include "tdb40/TDB40File.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/TDB40VerteilerDefGrp.h"
#include "tdb40/bauteil/TDB40BauteilBlechzuschnitt.h"
#include "tdb40/bauteil/TDB40BauteilEndboden.h"
#include "tdb40/bauteil/TDB40BauteilRohr.h"
#include "tdb40/productdef/TDB40ProductDefKonsole.h"
#include "tdb40/productdef/TDB40ProductDefVerteiler.h"
#include "tdb40/types/TDB40SuperValues.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace k40::test {
namespace {

using namespace tdb40;
using nlib::TypeOf;

// Sets up one distributor per test and gives the test pointers to the console objects it will
// measure. The suite set-up makes the special console selectable in a private database copy, SetUp
// starts the OCC layer on a media directory of its own, and Plane then makes the selections
// through Change. The order matters: the console exists only once its definition is chosen, its
// three parts have the expected classes only once those are set, and the dimensions come last
// because they depend on the parts found.
class K40SonderkonsoleVerteiler : public KonsoleFixture {
public:
    /// The steel single chambers of the loaded copy also offer the special console.
    static void SetUpTestSuite()
    {
        // The suite changes the database: it plans on a copy of its own.
        SharedDemoTDB::EnterOwn();
        // Runs after EnterOwn so that TDB() below yields the suite's own copy; the additions to
        // the console lists would otherwise land in the shared database.
        DemoTDBFixture::SetUpTestSuite();
        TVerteilerDefWSGrp* grp = TDB()->Root()->VerteilerGrp()->StahlVerteilerDefGrp();
        // The link's object is needed as a list node, so the cast also checks that the database
        // holds a special console definition. A null here ends the set-up before anything is
        // added.
        auto* sonder = dynamic_cast<nlib::TNLCustomNode*>(grp->VerSonderKonsoleDefLink()->Obj());
        ASSERT_NE(sonder, nullptr);
        nlib::TNLCustomListNode* list = grp->GetVerteilerList(TVerteilerTyp::vtEinkammer);
        for (int32_t i = 0; i < list->GetCount(); ++i)
            if (auto* d = dynamic_cast<TVerteilerDef*>(list->GetItem(i)))
                d->CustomKonsoleList()->Add(sonder);
    }
    static void TearDownTestSuite() { SharedDemoTDB::LeaveOwn(); }

protected:
    void SetUp() override
    {
        // Any OCC state left from before is shut down first, because the media path differs for
        // each test: m_media is a member of the fixture, which is built anew every time.
        KonsoleFixture::SetUp();
        nlib::ShutdownOcc();
        ASSERT_TRUE(QDir(m_media.path()).mkpath(u"BREP"_s));
        nlib::TOCC occ(nlib::TOccLibraryHandler::SystemLibraryPath(), m_media.path() + u'/');
        // Stops here if the OCC library could not be loaded, rather than later in the middle of
        // the STL export.
        ASSERT_TRUE(nlib::OccProxy() != nullptr);
    }
    void TearDown() override
    {
        // Must happen in TearDown and not later: the members, and with them the temporary media
        // directory, are destroyed only after it returns.
        nlib::ShutdownOcc();
        KonsoleFixture::TearDown();
    }

    /// The distributor with the special console of the scenario, at one position.
    void Plane()
    {
        p = Neu(TVerteilerTyp::vtEinkammer);
        TopRow(p, {200, 500, 500, 500, 500}, 200);
        grp = Grp(p);
        TKonsoleDef* sonderDef = nullptr;
        // Searches the definitions offered to this group, so it also proves that the entry added
        // in SetUpTestSuite arrives here. Without a break, the last match would win.
        for (int32_t i = 0; i < grp->SVKonsoleDefEnum()->GetCount(); ++i)
            if (TKonsoleDef* d = grp->SVKonsoleDefEnum()->TypedItems(i)->GetTypedObject(); d->KonsoleTyp() == TKonsoleTyp::kotSonderkonsole)
                sonderDef = d;
        ASSERT_NE(sonderDef, nullptr);
        ASSERT_TRUE(Change([&] { grp->SVKonsoleDef()->SetTypedObject(sonderDef); })) << Seen();
        konsole = grp->Sonderkonsole();
        ASSERT_NE(konsole, nullptr);
        // The part classes are switched in one change, and the part objects are fetched only
        // afterwards. The casts below give null if a class was not taken over.
        ASSERT_TRUE(Change([&] {
            konsole->SVSKAusfuehrung()->SetObjectClass(&TypeOf<Tk40SKRohrAusf>());
            konsole->SVSKEntkopplung()->SetObjectClass(&TypeOf<Tk40SKEndbodenEntkopplung>());
            konsole->SVSKBodenplatte()->SetObjectClass(&TypeOf<Tk40SKBlechzuschnittBodenplatte>());
            grp->GetSVDoppelkonsole()->SetTypedValue(true);
        })) << Seen();
        ausf = dynamic_cast<Tk40SKRohrAusf*>(konsole->SKAusfuehrung());
        ent = dynamic_cast<Tk40SKEndbodenEntkopplung*>(konsole->SKEntkopplung());
        bp = dynamic_cast<Tk40SKBlechzuschnittBodenplatte*>(konsole->SKBodenplatte());
        ASSERT_TRUE(ausf && ent && bp);
        ASSERT_NE(ausf->Rohr(), nullptr) << "no special-console tube offered";
        // The first tube size for which the catalogue holds end caps a little wider.
        for (int32_t i = 0; i < ausf->SVDimensionEnum()->GetCount() && ent->SVEndbodenEnum()->GetCount() == 0; ++i) {
            // The name is copied out first, so the change itself does not read the enumeration it
            // may affect. The loop condition is tested before each step: if the preset size
            // already has caps, it stays, otherwise the search ends at the first size that has
            // some.
            const QString name = ausf->SVDimensionEnum()->GetItem(i)->GetName();
            ASSERT_TRUE(Change([&] { ausf->SetDimName(name); })) << Seen();
        }
        ASSERT_GT(ent->SVEndbodenEnum()->GetCount(), 0);
        TBauEndboden* kappe = ent->SVEndbodenEnum()->TypedItems(0)->GetTypedObject();
        TBauBlechzuschnitt* blech10 = nullptr;
        // The thickness of 10 is not arbitrary: it becomes the base plate's share of the console
        // height the test expects.
        for (int32_t i = 0; i < bp->SVBlechzuschnittEnum()->GetCount(); ++i)
            if (bp->SVBlechzuschnittEnum()->TypedItems(i)->GetTypedObject()->Wandst() == 10)
                blech10 = bp->SVBlechzuschnittEnum()->TypedItems(i)->GetTypedObject();
        ASSERT_NE(blech10, nullptr);
        // The decoupling 30 high: two caps and the layer between them.
        ASSERT_LT(2 * kappe->Wandst(), 30);
        ASSERT_TRUE(Change([&] {
            ent->SetEndbodenName(kappe->GetName());
            ent->SVAbstand()->SetTypedValue(100);
            // The layer takes what the two caps leave of 30. With caps 3 thick, for example, it
            // gets 24, and 3 + 24 + 3 is 30 again. The check above keeps the layer thicker than
            // zero.
            ent->SVDicke()->SetTypedValue(30 - 2 * kappe->Wandst());
            bp->SetBlechzuschnittName(blech10->GetName());
            // 200 by 150 gives the 30000 mm² expected in the material list.
            bp->SVLaenge()->SetTypedValue(200);
            bp->SVBreite()->SetTypedValue(150);
            bp->SVBohrungAnzahlTyp()->SetTypedValue(Tk40SKBohrungAnzahlTyp::Vier);
            bp->SVBohrungDurchm()->SetTypedValue(18);
            bp->SVBohrungAbstandLaengs()->SetTypedValue(150);
            bp->SVBohrungAbstandQuer()->SetTypedValue(120);
            // A single position, so any count of two in the lists comes from the double console.
            KonsoleAbschn(p)->SVAufteilung()->SetTypedValue(nlib::TNLPosList{450});
        })) << Seen();
        // The layer thickness was worked out from this very cap, so the group must still hold it
        // after all the other values were set.
        ASSERT_EQ(ent->Endboden(), kappe);
    }
    /// Count and size of the material-list line of the part and kind; empty without one.
    static QStringList Zeilen(Tk40ArtikelList* AList, TTDBBauteil* ATeil)
    {
        QStringList zeilen;
        for (int32_t i = 0; i < AList->GetCount(); ++i)
            if (AList->Artikel(i)->GetTDBBauteil() == ATeil)
                zeilen << AList->Artikel(i)->GetAnzahlText() + u" x "_s + AList->Artikel(i)->GetGroesseText();
        // Sorting makes the result independent of the order in the list. It compares text, not
        // numbers, so "2 x 100 mm" comes before "2 x 260 mm".
        zeilen.sort();
        return zeilen;
    }

    // Both directories delete their contents when the fixture is destroyed.
    QTemporaryDir m_media;
    QTemporaryDir m_dir;
    // Null until Plane has run; the fixture only refers to these objects and does not delete them.
    KonsoleVerteiler* p = nullptr;
    Tk40VerKonsoleGrp* grp = nullptr;
    Tk40Sonderkonsole* konsole = nullptr;
    Tk40SKRohrAusf* ausf = nullptr;
    Tk40SKEndbodenEntkopplung* ent = nullptr;
    Tk40SKBlechzuschnittBodenplatte* bp = nullptr;
};

TEST_F(K40SonderkonsoleVerteiler, TheSpecialConsoleOfADistributorReachesItsMaterialListModelAndDetail)
{
    ASSERT_NO_FATAL_FAILURE(Plane());
    // From top to bottom 100 + 30 + 260 + 10 = 400. The 100 is the distance set for the
    // decoupling, 30 the caps with their layer, 10 the sheet, and 260 what remains for the lower
    // tube.
    EXPECT_EQ((std::vector<double>{konsole->SVHoeheSaeuleB()->TypedValue(), konsole->SVHoeheEntkopplung()->TypedValue(),
                                   konsole->SVHoeheSaeuleA()->TypedValue(), konsole->SVHoeheBodenplatte()->TypedValue()}),
              (std::vector<double>{100, 30, 260, 10}));
    EXPECT_EQ(KonsoleAbschn(p)->SVIstAnzahl()->TypedValue(), 1);

    // Two consoles at the one position: two plates, four caps, the tube in two lengths twice.
    Tk40MaterialAusgabeGrp* material = modul.AusgabeGrp()->MaterialAusgabeGrp();
    Tk40ArtikelList* product = material->ProductArtikelList();
    EXPECT_EQ(Zeilen(product, bp->Blechzuschnitt()), QStringList{u"2 x 30000,00 mm²"_s});
    // The caps have no size text, so the line ends after the separator with a blank.
    EXPECT_EQ(Zeilen(product, ent->Endboden()), QStringList{u"4 x "_s});
    EXPECT_EQ(Zeilen(product, ausf->Rohr()), (QStringList{u"2 x 100 mm"_s, u"2 x 260 mm"_s}));
    // No mounts: the special console carries the chamber itself.
    for (int32_t i = 0; i < product->GetCount(); ++i)
        if (TTDBBauteil* teil = product->Artikel(i)->GetTDBBauteil())
            EXPECT_EQ(dynamic_cast<TBauKonsoleAufnahme*>(teil), nullptr) << teil->ArtikelNr().toStdString();
    // Both lengths are sawn from the tube.
    Tk40ArtikelList* saege = material->Saegeliste();
    const QStringList gesaegt = Zeilen(saege, ausf->Rohr());
    // Fatal, because the next lines index both entries.
    ASSERT_EQ(gesaegt.size(), 2) << gesaegt.join(u'|').toStdString();
    // Only the end of the line is compared, so the length is fixed but not the number of pieces.
    EXPECT_TRUE(gesaegt[0].endsWith(u"100 mm"_s)) << gesaegt.join(u'|').toStdString();
    EXPECT_TRUE(gesaegt[1].endsWith(u"260 mm"_s)) << gesaegt.join(u'|').toStdString();

    // The section's consoles as STL: the console's full height.
    const QString stl = m_dir.filePath(u"konsole.stl"_s);
    {
        // The inner block destroys the document before the file is read back. The graphic data
        // holds a pointer to the document, so it is declared second and goes first.
        nlib::TOCC_Document doc;
        nlib::Tk40GraphicData3D data(&doc);
        KonsoleAbschn(p)->MakeGraphic3D(data);
        doc.Save(stl, nlib::TOCC_FileType::STL);
    }
    ASSERT_TRUE(QFile::exists(stl));
    const auto [z0, z1] = StlSpan(stl, 2);
    // The same 400 as the sum of the four heights, now measured on the finished solid along z.
    EXPECT_NEAR(z1 - z0, 400, 0.05);
    // The pair stands the double-console distance apart across the chamber.
    const auto [y0, y1] = StlSpan(stl, 1);
    // Greater, not equal: the span also includes the width of the consoles beyond their spacing.
    EXPECT_GT(y1 - y0, grp->GetSVDplKonDistanz()->TypedValue());

    // The base-plate detail as DXF: four holes of 18, 150 apart along and 120 across.
    const QString dxf = m_dir.filePath(u"bodenplatte.dxf"_s);
    {
        // The block closes the file, so everything is written out before the script opens it.
        QFile out(dxf);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        konsole->GetDetailGraphic()->SaveAsDXF(&out, u"0"_s, nullptr, nlib::TNLRect2d(1, 1, 1, 1));
    }
    // Holes arrive as closed runs of LINE entities, possibly inside blocks. The script resolves
    // the blocks recursively, joins lines that share an end point (rounded to three decimals) into
    // outlines, and counts an outline as a hole when its bounding box is 18 by 18 within 0.5. The
    // 200 by 150 plate edge therefore drops out. It prints the count and the spread of the centres
    // in x and y.
    const QString loecher = EzDxf(u"import sys, ezdxf\n"
                                  "def walk(entities):\n"
                                  "    for e in entities:\n"
                                  "        if e.dxftype() == 'INSERT':\n"
                                  "            yield from walk(e.virtual_entities())\n"
                                  "        else:\n"
                                  "            yield e\n"
                                  "parent = {}\n"
                                  "def find(k):\n"
                                  "    while parent.setdefault(k, k) != k:\n"
                                  "        k = parent[k]\n"
                                  "    return k\n"
                                  "def key(p):\n"
                                  "    return (round(p[0], 3), round(p[1], 3))\n"
                                  "for e in walk(ezdxf.readfile(sys.argv[1]).modelspace()):\n"
                                  "    if e.dxftype() == 'LINE':\n"
                                  "        a, b = key(e.dxf.start), key(e.dxf.end)\n"
                                  "        parent[find(a)] = find(b)\n"
                                  "groups = {}\n"
                                  "for k in list(parent):\n"
                                  "    groups.setdefault(find(k), []).append(k)\n"
                                  "xs, ys = set(), set()\n"
                                  "n = 0\n"
                                  "for pts in groups.values():\n"
                                  "    px = [p[0] for p in pts]; py = [p[1] for p in pts]\n"
                                  "    if abs(max(px) - min(px) - 18) < 0.5 and abs(max(py) - min(py) - 18) < 0.5:\n"
                                  "        n += 1\n"
                                  "        xs.add(round((max(px) + min(px)) / 2, 1)); ys.add(round((max(py) + min(py)) / 2, 1))\n"
                                  "print(n, '%.1f' % (max(xs) - min(xs)), '%.1f' % (max(ys) - min(ys)))\n"_s,
                                  dxf);
    // Centres at 75 either side of the middle, for example, give 150.0, and at 60 either side
    // 120.0. This also fixes the direction: the lengthwise spacing must lie along x.
    EXPECT_EQ(loecher, u"4 150.0 120.0"_s);
}

} // namespace
} // namespace k40::test
