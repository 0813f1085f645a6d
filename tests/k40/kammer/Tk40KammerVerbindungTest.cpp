// The chamber joints of the Typ Q and round-tube Q distributors on the demo database: their
// widths, parts and lengths, their articles in the module's material list, the top view as
// DXF read back by ezdxf and the 3-D parts as STL read back by python3-stl.

#include "k40/konsole/KonsoleTestSupport.h"

#include "k40/ausgabe/Tk40AusgabeGrp.h"
#include "k40/ausgabe/material/Tk40Artikel.h"
#include "k40/ausgabe/material/Tk40ArtikelList.h"
#include "k40/ausgabe/material/Tk40MaterialAusgabeGrp.h"
#include "k40/abschnitt/Tk40VerAbschnitt.h"
#include "k40/abschnkammerverbindung/Tk40AbschnKammerVerbindung.h"
#include "k40/kammer/Tk40KammerVer.h"
#include "k40/positionlist/Tk40KammerVerbindungPositionList.h"
#include "nlib/math/TNLSVPosList.h"
#include "nlib/core/TNLSVInteger.h"
#include "k40/kammer/Tk40KammerVerbindungRundrohr.h"
#include "k40/kammer/Tk40KammerVerbindungVierkant.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSuperValueT.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/occ/TOCC.h"
#include "nlib/occ/TOCC_Assembly.h"
#include "nlib/occ/TOCC_Document.h"
#include "nlib/occ/TOccLibraryHandler.h"
#include "nlib/occ/Tk40GraphicData3D.h"
#include "tdb40/TDB40File.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/TDB40BauteilGrp.h"
#include "tdb40/TDB40VerteilerDefGrp.h"
#include "tdb40/bauteil/TDB40BauteilCUProfil.h"
#include "tdb40/bauteil/TDB40BauteilProfilGrp.h"
#include "tdb40/bauteil/TDB40BauteilRohr.h"
#include "tdb40/bauteil/TDB40BauteilVerschraubung.h"
#include "tdb40/bauteil/TDB40BauteilVierkantrohr.h"
#include "tdb40/productdef/TDB40ProductDefKammerVerbindung.h"
#include "tdb40/productdef/TDB40ProductDefVerteilerArten.h"
#include "tdb40/types/TDB40SuperValues.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace k40::test {
namespace {

using namespace tdb40;
using nlib::TypeOf;

/// The steel angle of the leg.
TBauWinkelstahl* Winkel(double AB)
{
    TBauWinkelstahlLinkList* list = DemoTDBFixture::TDB()->Root()->BauteilGrp()->StahlBauteilGrp()->ProfilGrp()->WinkelstahlList();
    for (int32_t i = 0; i < list->GetCount(); ++i)
        if (list->GetListItem(i)->Breite() == AB)
            return list->GetListItem(i);
    return nullptr;
}

// The links and walls are set once per suite in the database copy and stay for all its tests,
// while the base fixture empties the module after each test. A test that alters a definition
// therefore has to put the old value back.
class K40KammerVerbindung : public KonsoleFixture {
public:
    /// The steel Typ Q definitions of the loaded copy join their chambers by 50 mm angles,
    /// the screwed ones with four screw sets.
    static void SetUpTestSuite()
    {
        // The suite changes the database: it plans on a copy of its own.
        SharedDemoTDB::EnterOwn();
        // The static set-up here hides the base's, and gtest calls only this one, so the base's
        // has to be called by hand.
        DemoTDBFixture::SetUpTestSuite();
        TBauWinkelstahl* w50 = Winkel(50);
        // A failed assertion returns from this function, so no definition is ever linked to a null
        // angle.
        ASSERT_NE(w50, nullptr);
        nlib::TNLCustomListNode* list = TDB()->Root()->VerteilerGrp()->StahlVerteilerDefGrp()->GetVerteilerList(TVerteilerTyp::vtTypQ);
        for (int32_t i = 0; i < list->GetCount(); ++i)
            if (auto* q = dynamic_cast<TTypQDef*>(list->GetItem(i))) {
                // Both kinds of joint get the same angle, so the expected widths all derive from
                // one leg: 2 * 50 / sqrt 2 on its edge, 50 lying flat and 100 for the screwed
                // pair.
                q->KammerVerbVerschweisst()->WinkelstueckLink()->SetTypedObject(w50);
                q->KammerVerbVerschraubt()->WinkelstueckLink()->SetTypedObject(w50);
                q->KammerVerbVerschraubt()->SetAnzahlVerschraubung(4);
            }
        // The round-tube Q's U profiles with walls of 6 mm.
        nlib::TNLCustomListNode* rund = TDB()->Root()->VerteilerGrp()->StahlVerteilerDefGrp()->GetVerteilerList(TVerteilerTyp::vtRundrohrQ);
        // The wall is set on the linked profile itself, not on the definition. Two links to one
        // profile just set the same value twice, and an empty link is skipped.
        for (int32_t i = 0; i < rund->GetCount(); ++i)
            if (auto* rq = dynamic_cast<TRundrohrQDef*>(rund->GetItem(i)))
                for (TBauUProfil* u : {rq->KammerVerbindung()->UProfilKammer1()->TypedObject(), rq->KammerVerbindung()->UProfilKammer2()->TypedObject()})
                    if (u)
                        u->SetWandst(6);
    }
    static void TearDownTestSuite() { SharedDemoTDB::LeaveOwn(); }

protected:
    // The product must be a Tk40Verteiler, because the result of the cast is used unchecked. The
    // distributors made by Neu meet this.
    static Tk40KammerVer* Kammer(Tk40Product* p, int32_t i) { return dynamic_cast<Tk40Verteiler*>(p)->KammerListVer()->GetKammerVer(i); }
    // The result is null when chamber 0 holds a joint of another class, so asserting on it also
    // proves that the chosen joint type has taken effect.
    template<class T>
    static T* Verbindung(Tk40Product* p)
    {
        return dynamic_cast<T*>(Kammer(p, 0)->SVKammerVerbindung()->TypedObject());
    }
};

TEST_F(K40KammerVerbindung, AWeldedAngleIsAsWideAsItLiesAndAScrewedPairTwiceItsLeg)
{
    auto* p = Neu(TVerteilerTyp::vtTypQ);
    auto* welded = Verbindung<Tk40KammerVerbindungVierkantVerschweisst>(p);
    ASSERT_NE(welded, nullptr);
    ASSERT_NE(welded->Winkelstahl(), nullptr);
    EXPECT_EQ(welded->Winkelstahl()->ArtikelNr(), Winkel(50)->ArtikelNr());
    TVierkantKammerVerbDef* def = nullptr;
    {
        TKammerVerbindungDef* d = nullptr;
        ASSERT_TRUE(welded->ValidGetKammerVerbindungDef(d));
        def = dynamic_cast<TVierkantKammerVerbDef*>(d);
        ASSERT_NE(def, nullptr);
    }
    // The piece length is not planned by the joint here but comes straight from its definition.
    EXPECT_DOUBLE_EQ(welded->SVWinkelstueckLaenge()->TypedValue(), def->WinkelstueckLaenge());
    struct Fall {
        Tk40WinkelStMontageTyp Montage;
        double Breite;
    };
    auto* geschweisst = static_cast<TVerschweisstVierkantKammerVerbDef*>(def);
    // The definition belongs to the suite's database and outlives this test, so its mounting is
    // kept here and put back after the loop.
    const Tk40WinkelStMontageTyp vorher = geschweisst->MontageTyp();
    // On its edge an angle of leg 50 spans the two legs at 45 degrees: 2 * 50 / 1.4142 = 70.71.
    // Lying flat it takes just the leg, 50.
    for (const Fall& f : {Fall{Tk40WinkelStMontageTyp::Spitz, 2 * 50 / std::sqrt(2.0)}, Fall{Tk40WinkelStMontageTyp::Flach, 50}}) {
        SCOPED_TRACE(int(f.Montage));
        // This changes only the definition. The joint's own mounting and width still hold the old
        // values until its rules run in the Change below.
        geschweisst->SetMontageTyp(f.Montage);
        // A change elsewhere in the distributor runs the joint's rules again.
        ASSERT_TRUE(Change([&] { welded->SVBreite()->SetIsChanged(true); welded->SVMontageTyp()->SetIsChanged(true); })) << Seen();
        EXPECT_EQ(welded->SVMontageTyp()->TypedValue(), f.Montage);
        EXPECT_NEAR(welded->SVBreite()->TypedValue(), f.Breite, 1e-9);
        // The chamber carries a joint width of its own, which has to follow the joint's.
        EXPECT_NEAR(Kammer(p, 0)->GetSVKammerVerbBreite()->TypedValue(), f.Breite, 1e-9);
    }
    geschweisst->SetMontageTyp(vorher);
    // A change of type gives the chamber a joint of another class, so the joint is fetched anew
    // below and the welded pointer is not used again.
    ASSERT_TRUE(Change([&] { Kammer(p, 0)->GetSVKammerVerbTyp()->SetTypedValue(Tk40KammerVerbTyp::Verschraubt); })) << Seen();
    auto* screwed = Verbindung<Tk40KammerVerbindungVierkantVerschraubt>(p);
    ASSERT_NE(screwed, nullptr);
    // Two angles side by side, each with a leg of 50.
    EXPECT_DOUBLE_EQ(screwed->SVBreite()->TypedValue(), 100);
}

TEST_F(K40KammerVerbindung, AScrewedJointHandsInTwoAnglesAndItsScrewSetsPerPosition)
{
    auto* p = Neu(TVerteilerTyp::vtTypQ);
    // Five nozzles with distances adding up to 2400 mm, so that the section needs more than one
    // joint position; the check on n below relies on that.
    TopRow(p, {200, 500, 500, 500, 500}, 200);
    ASSERT_TRUE(Change([&] { Kammer(p, 0)->GetSVKammerVerbTyp()->SetTypedValue(Tk40KammerVerbTyp::Verschraubt); })) << Seen();
    auto* screwed = Verbindung<Tk40KammerVerbindungVierkantVerschraubt>(p);
    ASSERT_NE(screwed, nullptr);
    TKammerVerbindungDef* d = nullptr;
    ASSERT_TRUE(screwed->ValidGetKammerVerbindungDef(d));
    auto* def = dynamic_cast<TVerschraubtVierkantKammerVerbDef*>(d);
    ASSERT_NE(def, nullptr);
    // The literal counts of 4 and 8 below rest on this number.
    ASSERT_EQ(def->AnzahlVerschraubung(), 4);
    // Four screw sets at each of two positions: four angle pieces cut to the definition's
    // length, eight of each fastener.
    RecordingArtikelHandler handler;
    // The position count is passed by hand, so this part does not depend on how the section was
    // planned. Two angles at 2 positions make 4 pieces, and 4 screw sets at 2 positions make 8 of
    // each fastener.
    screwed->FillArtikelData(&handler, 2);
    const QString laenge = QString::number(def->WinkelstueckLaenge(), 'f', 0);
    // Joining the calls checks their order as well: the angle, its saw job, then the fasteners.
    // The four fastener calls read alike, since the recorder writes "part" for each; which
    // fastener is which shows only in the material list below.
    EXPECT_EQ(handler.Calls.join(u'|'),
              u"AddArtikel(part, 4, %1, Kammerverbindung, 0)|AddSaegenJob(nil, 50, 50)|AddArtikel(part, 8, Kammerverbindung, 0)|"
              u"AddArtikel(part, 8, Kammerverbindung, 0)|AddArtikel(part, 8, Kammerverbindung, 0)|AddArtikel(part, 8, Kammerverbindung, 0)"_s
                  .arg(laenge))
        << handler.Calls.join(u'|').toStdString();

    // In the material list the joint counts the positions the section's chamber connection
    // passes.
    Tk40AbschnKammerVerbindung* verbindung = Abschnitt(p)->GetAbschnKammerVerbindung();
    ASSERT_NE(verbindung, nullptr);
    ASSERT_EQ(verbindung->PositionListCount(), 1);
    const int32_t n = verbindung->PositionList(0)->SVPositionList()->TypedValue().GetCount();
    // With a single position, a list that ignored the position count would pass unnoticed.
    ASSERT_GT(n, 1);
    Tk40ArtikelList* liste = modul.AusgabeGrp()->MaterialAusgabeGrp()->ProductArtikelList();
    // Finds the article by the identity of its catalogue part and gives its count and size as one
    // text. A part missing from the list gives an empty string, so the comparison fails instead of
    // the test crashing.
    const auto anzahl = [&](TTDBBauteil* teil) {
        for (int32_t i = 0; i < liste->GetCount(); ++i)
            if (liste->Artikel(i)->GetTDBBauteil() == teil)
                return liste->Artikel(i)->GetAnzahlText() + u" x "_s + liste->Artikel(i)->GetGroesseText();
        return QString();
    };
    // Two angles at each position: with n = 3 the list has to show 6 pieces of the definition's
    // length.
    EXPECT_EQ(anzahl(screwed->Winkelstahl()), u"%1 x %2 mm"_s.arg(2 * n).arg(laenge));
    // The element type is spelled out because the four links point to different classes, from
    // which no common type could be deduced.
    for (TTDBBauteil* teil : std::initializer_list<TTDBBauteil*>{def->Schraube()->TypedObject(), def->Mutter()->TypedObject(),
                                                                 def->Unterlegscheibe()->TypedObject(), def->Sicherung()->TypedObject()}) {
        ASSERT_NE(teil, nullptr);
        // Fasteners have no size, so the expected text ends right after the "x".
        EXPECT_EQ(anzahl(teil), u"%1 x "_s.arg(4 * n)) << teil->ArtikelNr().toStdString();
    }
}

TEST_F(K40KammerVerbindung, ARoundTubeJointPutsAUProfileOnEachChamberAndTheTubeBetween)
{
    auto* p = Neu(TVerteilerTyp::vtRundrohrQ);
    auto* joint = Verbindung<Tk40KammerVerbindungRundrohr>(p);
    ASSERT_NE(joint, nullptr);
    TKammerVerbindungDef* d = nullptr;
    ASSERT_TRUE(joint->ValidGetKammerVerbindungDef(d));
    auto* def = dynamic_cast<TRundrohrKammerVerbDef*>(d);
    ASSERT_NE(def, nullptr);
    // Chamber definitions 0 and 1 take the first and the second U profile.
    EXPECT_EQ(Kammer(p, 0)->GetSVKammerDefIndex()->TypedValue(), 0);
    EXPECT_EQ(Kammer(p, 1)->GetSVKammerDefIndex()->TypedValue(), 1);
    TBauUProfil* oben = joint->SVUProfilObenLink()->TypedObject();
    ASSERT_NE(oben, nullptr);
    EXPECT_EQ(oben, def->UProfilKammer1()->TypedObject());
    EXPECT_EQ(joint->SVUProfilUntenLink()->TypedObject(), def->UProfilKammer2()->TypedObject());
    EXPECT_EQ(joint->SVRohrLink()->TypedObject(), def->VerbindungsRohr()->TypedObject());
    EXPECT_DOUBLE_EQ(joint->SVProfilLaenge()->TypedValue(), def->ProfilLaenge());
    EXPECT_DOUBLE_EQ(joint->SVBreite()->TypedValue(), oben->Breite());
    // A gap of 100 less the 6 mm walls of both profiles.
    ASSERT_DOUBLE_EQ(oben->Wandst(), 6);
    // The tube length follows from the chamber distance, so it is read only after this change: 100
    // - 6 - 6 = 88.
    ASSERT_TRUE(Change([&] { Kammer(p, 0)->GetSVAbstand()->SetTypedValue(100); })) << Seen();
    EXPECT_DOUBLE_EQ(joint->SVRohrLaenge()->TypedValue(), 88);
    RecordingArtikelHandler handler;
    joint->FillArtikelData(&handler, 2);
    EXPECT_EQ(handler.Calls.size(), 6) << handler.Calls.join(u'|').toStdString();
    // The fifth call is the tube: one per position, so 2, at the length of 88 checked above.
    EXPECT_TRUE(handler.Calls.at(4).startsWith(u"AddArtikel(part, 2, 88, Kammerverbindung"_s)) << handler.Calls.join(u'|').toStdString();
    // The front view: the profiles and the tube, nothing from above.
    std::unique_ptr<nlib::TNLGraphicGroup> vorne{joint->CreateGraphic2D(nlib::TNLSight::Front)};
    ASSERT_NE(vorne, nullptr);
    EXPECT_EQ(vorne->Count(), 3);
    // The depth is a whole number, hence the rounding of half the profile's width.
    EXPECT_EQ(vorne->Deep(), int32_t(std::lround(oben->Breite() / 2)));
    // The pointer takes ownership, so a group returned against expectation is still freed.
    EXPECT_EQ(std::unique_ptr<nlib::TNLGraphicGroup>(joint->CreateGraphic2D(nlib::TNLSight::Above)), nullptr);
}

/// The joints with the 3-D kernel loaded, their files in a folder of the test's own.
class K40KammerVerbindungOcc : public K40KammerVerbindung {
protected:
    void SetUp() override
    {
        K40KammerVerbindung::SetUp();
        // A kernel loaded earlier would not know this test's media folder, so it is shut down
        // before a new one is started.
        nlib::ShutdownOcc();
        // The folder exists before the kernel is given the media path.
        ASSERT_TRUE(QDir(m_media.path()).mkpath(u"BREP"_s));
        nlib::TOCC occ(nlib::TOccLibraryHandler::SystemLibraryPath(), m_media.path() + u'/');
        ASSERT_TRUE(nlib::OccProxy() != nullptr);
    }
    void TearDown() override
    {
        // The kernel goes down before the base clears the module and before the media folder is
        // removed, which happens only when the fixture object is destroyed.
        nlib::ShutdownOcc();
        K40KammerVerbindung::TearDown();
    }
    QTemporaryDir m_media;
    QTemporaryDir m_dir;
};

TEST_F(K40KammerVerbindungOcc, TheWeldedAngleOnItsEdgeIsDrawnAndBuiltBetweenTheChambers)
{
    auto* p = Neu(TVerteilerTyp::vtTypQ);
    auto* welded = Verbindung<Tk40KammerVerbindungVierkantVerschweisst>(p);
    ASSERT_NE(welded, nullptr);
    TKammerVerbindungDef* d = nullptr;
    ASSERT_TRUE(welded->ValidGetKammerVerbindungDef(d));
    auto* def = static_cast<TVerschweisstVierkantKammerVerbDef*>(d);
    const Tk40WinkelStMontageTyp vorher = def->MontageTyp();
    def->SetMontageTyp(Tk40WinkelStMontageTyp::Spitz);
    const bool geaendert = Change([&] { welded->SVMontageTyp()->SetIsChanged(true); });
    // The old mounting is put back before the assertion, so a failed change cannot leave it
    // altered for later tests. The joint's rules do not run again here, so it stays on its edge
    // for the drawings.
    def->SetMontageTyp(vorher);
    ASSERT_TRUE(geaendert) << Seen();
    ASSERT_EQ(welded->SVMontageTyp()->TypedValue(), Tk40WinkelStMontageTyp::Spitz);
    const double w = 50;
    const double l = welded->SVWinkelstueckLaenge()->TypedValue();
    const double gap = Kammer(p, 0)->GetSVAbstand()->TypedValue();

    // The top view as DXF: the rectangle 2 W / sqrt 2 wide and one piece long.
    const QString dxf = m_dir.filePath(u"oben.dxf"_s);
    {
        // The block ends before the script runs: leaving it closes the file, so that ezdxf reads
        // it complete.
        std::unique_ptr<nlib::TNLGraphicGroup> oben{welded->CreateGraphic2D(nlib::TNLSight::Above)};
        ASSERT_NE(oben, nullptr);
        QFile out(dxf);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        oben->SaveAsDXF(&out, u"0"_s, nullptr, nlib::TNLRect2d(1, 1, 1, 1));
    }
    const QString box = EzDxf(u"import sys, ezdxf\n"
                              "from ezdxf import bbox\n"
                              "b = bbox.extents(ezdxf.readfile(sys.argv[1]).modelspace())\n"
                              "print('%.3f %.3f' % (b.size.x, b.size.y))"_s,
                              dxf);
    // Both sides are texts with three decimals, so the width has to read 70.711.
    EXPECT_EQ(box, u"%1 %2"_s.arg(2 * w / std::sqrt(2.0), 0, 'f', 3).arg(l, 0, 'f', 3));

    // The 3-D piece as STL: one piece long, standing on its edge in the gap.
    const QString stl = m_dir.filePath(u"verbindung.stl"_s);
    {
        nlib::TOCC_Document doc;
        nlib::Tk40GraphicData3D data(&doc);
        // The piece is added to the document's current assembly, and saving the document then
        // writes it out.
        ASSERT_TRUE(welded->CreateGraphic3D(data.CurAssembly()));
        doc.Save(stl, nlib::TOCC_FileType::STL);
    }
    ASSERT_TRUE(QFile::exists(stl));
    // Axis 1 runs along the chamber and gives the piece length, axis 0 the width across it and
    // axis 2 the height.
    const auto [y0, y1] = StlSpan(stl, 1);
    EXPECT_NEAR(y1 - y0, l, 0.05);
    const auto [x0, x1] = StlSpan(stl, 0);
    EXPECT_NEAR(x1 - x0, 2 * w / std::sqrt(2.0), 0.05);
    const auto [z0, z1] = StlSpan(stl, 2);
    // The edge rests on the lower chamber, the piece stays below the upper one.
    EXPECT_NEAR(z0, -gap, 0.05);
    EXPECT_LT(z1, 0.0);
    EXPECT_GT(z1, -gap);
}

} // namespace
} // namespace k40::test
