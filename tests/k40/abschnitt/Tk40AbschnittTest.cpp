// The run of a product: sections and links in the section list of the program's distributor on
// the demo database, their lengths, positions along the developed length, frames in space,
// angle and connection links, nozzles, totals, drawings and scene. The few rules no
// distributor of the program reaches stay on the test distributor, each saying why.

#include "k40/K40Fixtures.h"

#include "k40/abschnitt/Tk40AbschlussAbschnVerkn.h"
#include "k40/abschnitt/Tk40Abschnitt.h"
#include "k40/abschnitt/Tk40AbschnittEnde.h"
#include "k40/abschnitt/Tk40AbschnittItem.h"
#include "k40/abschnitt/Tk40AbschnittList.h"
#include "k40/abschnitt/Tk40VerbindungAbschnVerkn.h"
#include "k40/abschnkammer/Tk40AbschnKammerList.h"
#include "k40/abschnkammerende/Tk40AbschnKammerEnde.h"
#include "k40/stutzen/Tk40AbsolutStutzen.h"
#include "k40/stutzen/Tk40AutoStutzen.h"
#include "k40/stutzen/Tk40AutoStutzenList.h"
#include "k40/stutzen/Tk40ExtraStutzenList.h"
#include "k40/stutzen/Tk40StutzenSummen.h"
#include "k40/stutzen/Tk40VerAutoStutzen.h"
#include "k40/stutzen/Tk40VerbindungAutoStutzen.h"
#include "k40/verteiler/Tk40Verteiler.h"
#include "k40/stutzen/Tk40AbstandStutzenList.h"
#include "k40/stutzen/Tk40AbstStutzen.h"
#include "k40/abschnitt/Tk40VerAbschnitt.h"
#include "k40/hys/Tk40HYS.h"
#include "k40/kammer/Tk40Kammer.h"
#include "k40/kammer/Tk40KammerList.h"
#include "k40/isolierung/Tk40IsoAbschn.h"
#include "k40/konsole/Tk40KonsoleAbschn.h"
#include "nlib/core/TNLBinReader.h"
#include "nlib/core/TNLBinWriter.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/core/TNLMessage.h"
#include "nlib/core/TNLMessageList.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSuperValueHandler.h"
#include "nlib/core/TNLSuperValueList.h"
#include "nlib/core/TNLSVInteger.h"
#include "nlib/core/TNLSVSide.h"
#include "nlib/core/TNLTypeDefList.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLMeasure.h"
#include "nlib/math/TNLRect2d.h"
#include "nlib/math/TNLSVMatrix3D.h"
#include "nlib/occ/TOCC_Document.h"
#include "nlib/occ/TOCC_Node.h"
#include "nlib/occ/TOCC_RootAssembly.h"
#include "nlib/occ/Tk40GraphicData3D.h"
#include "tdb40/TDB40File.h"
#include "tdb40/TDB40ParamGrp.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/param/TDB40ParamValues.h"
#include "tdb40/types/K40SuperValues.h"
#include "tdb40/types/Tk40GraphicData2D.h"
#include "tdb40/types/Tk40Position3D.h"
#include "ModelChange.h"

#include <QBuffer>

#include <cmath>
#include <map>
#include <functional>
#include <memory>
#include <ostream>
#include <vector>

using namespace Qt::StringLiterals;

namespace k40::test {
namespace {

using nlib::TNLSuperValue;
using nlib::TypeOf;
using namespace tdb40;

class K40Abschnitt : public DemoTDBFixture, public kp7test::ModelChanges {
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
    }

    nlib::TNLCustomNode* ChangeRoot() override { return &modul; }

    /// The test distributor, for the rules no distributor of the program reaches: without
    /// definition, its run a plain link and one test section of the length.
    TestVerteiler* Run(double laenge)
    {
        auto* p = modul.AddChild<TestVerteiler>();
        EXPECT_TRUE(TNLSuperValue::UpdateAll(&modul));
        EXPECT_TRUE(Change([&] {
            nlib::TNLListNodeSuperValue* liste = p->GetSVAbschnittList();
            liste->Add(&TypeOf<Tk40AbschnittVerknuepfung>());
            static_cast<TestAbschnitt*>(liste->Add(&TypeOf<TestAbschnitt>()))->GetSVLaenge()->SetTypedValue(laenge);
            liste->Add(&TypeOf<Tk40AbschnittVerknuepfung>());
        })) << dialog.Seen.join(u'\n').toStdString();
        return p;
    }
    /// The program's double chamber whose run is one section per length, a section joined to
    /// the one before it by an angle link of the angle given (180 where none is given); each
    /// section as long as the length by its top row: one nozzle at half of it.
    Tk40Verteiler* RealRun(const std::vector<double>& laengen, const std::vector<double>& winkel = {})
    {
        Tk40Verteiler* p = RealVerteiler(modul);
        if (!p)
            return nullptr;
        EXPECT_TRUE(Change([&] {
            for (size_t i = 1; i < laengen.size(); ++i)
                p->InsertWinkelAbschnitt(p->GetSVAbschnittList()->Count());
        })) << dialog.Seen.join(u'\n').toStdString();
        EXPECT_TRUE(Change([&] {
            for (size_t i = 1; i < laengen.size(); ++i)
                static_cast<Tk40WinkelAbschnVerkn*>(Item(p, int32_t(2 * i)))->GetSVWinkel()->SetTypedValue(i - 1 < winkel.size() ? winkel[i - 1] : 180.0);
        })) << dialog.Seen.join(u'\n').toStdString();
        for (size_t i = 0; i < laengen.size(); ++i)
            Laenge(p, int32_t(i), laengen[i]);
        return p;
    }
    /// Makes the section of the program's distributor as long as the length by its top row:
    /// one nozzle (inserted when the row has none) at half of it, the end half of it after.
    void Laenge(Tk40Product* p, int32_t i, double laenge)
    {
        const auto reihe = [&] { return static_cast<Tk40VerAbschnitt*>(Abschnitt(p, i))->GetPrimaryList(); };
        if (reihe()->GetStutzenCount() == 0) {
            const nlib::TypeInfo* klasse = nullptr;
            ASSERT_TRUE(Abschnitt(p, i)->GetStutzenClass(Tk40StutzenListMode::Primary, klasse) && klasse);
            ASSERT_TRUE(Change([&] { static_cast<Tk40VerAbschnitt*>(Abschnitt(p, i))->GetSVPrimaryList()->Insert(0, klasse); }))
                << dialog.Seen.join(u'\n').toStdString();
        }
        ASSERT_TRUE(Change([&] {
            reihe()->GetAbstStutzen(0)->SVSollAbstand()->SetTypedValue(laenge / 2);
            reihe()->GetAbstStutzen(1)->SVSollAbstand()->SetTypedValue(laenge / 2);
        })) << dialog.Seen.join(u'\n').toStdString();
        ASSERT_DOUBLE_EQ(Abschnitt(p, i)->GetSVLaenge()->TypedValue(), laenge);
    }
    static Tk40Abschnitt* Abschnitt(Tk40Product* p, int32_t i) { return p->GetAbschnittList()->GetAbschnitt(i); }
    static Tk40AbschnittItem* Item(Tk40Product* p, int32_t i) { return p->GetAbschnittList()->GetListItem(i); }

    RecordingMessageDialog dialog{RecordingMessageDialog::TForm::CaptionMessage};
    TestModul modul;
};

void ExpectPosition(const Tk40Position3D& pos, nlib::TNLPoint3D basis, nlib::TNLPoint3D rotation)
{
    EXPECT_DOUBLE_EQ(pos.Basis.X, basis.X);
    EXPECT_DOUBLE_EQ(pos.Basis.Y, basis.Y);
    EXPECT_DOUBLE_EQ(pos.Basis.Z, basis.Z);
    EXPECT_DOUBLE_EQ(pos.Rotation.X, rotation.X);
    EXPECT_DOUBLE_EQ(pos.Rotation.Y, rotation.Y);
    EXPECT_DOUBLE_EQ(pos.Rotation.Z, rotation.Z);
    EXPECT_DOUBLE_EQ(pos.Normale.Z, 1);
}

// The program's double chamber of three sections in a straight run (angle links of 180°).
TEST_F(K40Abschnitt, SectionsFollowEachOtherAlongTheDevelopedLength)
{
    Tk40Verteiler* p = RealRun({600, 800, 1000});
    ASSERT_NE(p, nullptr);
    Tk40AbschnittList* liste = p->GetAbschnittList();
    ASSERT_EQ(liste->GetCount(), 7);
    ASSERT_EQ(liste->GetAbschnittCount(), 3);
    // Each section holds one section chamber per chamber of the product.
    EXPECT_EQ(Abschnitt(p, 0)->GetAbschnKammerList()->GetCount(), p->GetKammerList()->GetCount());
    const double pos[3][2] = {{0, 600}, {600, 1400}, {1400, 2400}};
    const Tk40AbschnVerknTyp typA[3] = {Tk40AbschnVerknTyp::Abschluss, Tk40AbschnVerknTyp::Winkel, Tk40AbschnVerknTyp::Winkel};
    for (int32_t i = 0; i < 3; ++i) {
        Tk40Abschnitt* a = Abschnitt(p, i);
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(a->GetSVPosA()->TypedValue(), pos[i][0]);
        EXPECT_DOUBLE_EQ(a->GetSVPosB()->TypedValue(), pos[i][1]);
        EXPECT_DOUBLE_EQ(a->GetSVAbstand()->TypedValue(), pos[i][1] - pos[i][0]);
        EXPECT_EQ(a->AbschnittIndex(), i);
        EXPECT_EQ(a->IsFirstAbschnitt(), i == 0);
        EXPECT_EQ(a->IsLastAbschnitt(), i == 2);
        EXPECT_EQ(a->PrevAbschnitt(), i > 0 ? Abschnitt(p, i - 1) : nullptr);
        EXPECT_EQ(a->NextAbschnitt(), i < 2 ? Abschnitt(p, i + 1) : nullptr);
        EXPECT_EQ(a->FirstAbschnitt(), Abschnitt(p, 0));
        EXPECT_EQ(a->LastAbschnitt(), Abschnitt(p, 2));
        EXPECT_EQ(a->GetSVAbschnVerknTypA()->TypedValue(), typA[i]);
        EXPECT_EQ(a->GetSVAbschnVerknTypB()->TypedValue(), i == 2 ? Tk40AbschnVerknTyp::Abschluss : Tk40AbschnVerknTyp::Winkel);
        EXPECT_FALSE(a->GetSVIsAbgewinkelt()->TypedValue());
        ExpectPosition(a->GetSVAbsPositionA()->TypedValue(), {pos[i][0], 0, 0}, {1, 0, 0});
        ExpectPosition(a->GetSVAbsPositionB()->TypedValue(), {pos[i][1], 0, 0}, {1, 0, 0});
        EXPECT_EQ(liste->GetLeftAbschnittVerknuepfung(i), Item(p, 2 * i));
        EXPECT_EQ(liste->GetRightAbschnittVerknuepfung(i), Item(p, 2 * i + 2));
    }
    EXPECT_EQ(Abschnitt(p, 1)->GetName(), u"Abschnitt B"_s);
    EXPECT_EQ(Abschnitt(p, 2)->GetCaption(), u"Abschnitt C: L=1000mm  W=180°"_s);
    ExpectPosition(Item(p, 0)->GetSVAbsPositionA()->TypedValue(), {0, 0, 0}, {1, 0, 0});
    EXPECT_DOUBLE_EQ(liste->SVGestreckteLaenge()->TypedValue(), 2400);
    EXPECT_EQ(liste->GetAbschnitt(3), nullptr);
    EXPECT_EQ(liste->GetLeftAbschnittVerknuepfung(-1), nullptr);

    // A longer first section moves everything after it in the same update.
    Laenge(p, 0, 650);
    EXPECT_DOUBLE_EQ(Abschnitt(p, 2)->GetSVPosB()->TypedValue(), 2450);
    ExpectPosition(Abschnitt(p, 2)->GetSVAbsPositionA()->TypedValue(), {1450, 0, 0}, {1, 0, 0});
}

// No distributor of the program holds fewer than three items (its run always has both closing
// links and a section): the list's rule for shorter lists on the test distributor.
TEST_F(K40Abschnitt, ListsOfFewerThanThreeItemsHoldNoSection)
{
    auto* p = modul.AddChild<TestVerteiler>();
    ASSERT_TRUE(TNLSuperValue::UpdateAll(&modul));
    Tk40AbschnittList* liste = p->GetAbschnittList();
    for (int32_t n = 0; n < 3; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(liste->GetAbschnittCount(), 0);
        EXPECT_EQ(liste->GetFirstAbschnitt(), nullptr);
        EXPECT_EQ(liste->GetLastAbschnitt(), nullptr);
        EXPECT_EQ(liste->GetLeftAbschnittVerknuepfung(0), nullptr);
        ASSERT_TRUE(Change([&] { p->GetSVAbschnittList()->Add(&TypeOf<Tk40AbschnittVerknuepfung>()); }))
            << dialog.Seen.join(u'\n').toStdString();
        liste = p->GetAbschnittList();
    }
    // Three links: the middle item is no section.
    EXPECT_EQ(liste->GetAbschnittCount(), 1);
    EXPECT_EQ(liste->GetFirstAbschnitt(), nullptr);
}

// The program's double chamber, its second section behind an angle link.
TEST_F(K40Abschnitt, AnAngleLinkTurnsTheRunAtTheJoint)
{
    struct Fall {
        double winkel;
        double endeY;
        double richtungY;
    };
    for (const Fall& f : {Fall{90, -500, -1}, Fall{270, 500, 1}}) {
        SCOPED_TRACE(f.winkel);
        Tk40Verteiler* p = RealRun({1000, 500}, {f.winkel});
        ASSERT_NE(p, nullptr);
        Tk40Abschnitt* b = Abschnitt(p, 1);
        auto* link = dynamic_cast<Tk40WinkelAbschnVerkn*>(Item(p, 2));
        ASSERT_NE(link, nullptr);
        EXPECT_TRUE(link->GetSVIsAbgewinkelt()->TypedValue());
        EXPECT_EQ(b->GetSVAbschnVerknTypA()->TypedValue(), Tk40AbschnVerknTyp::Winkel);
        EXPECT_EQ(Abschnitt(p, 0)->GetSVAbschnVerknTypB()->TypedValue(), Tk40AbschnVerknTyp::Winkel);
        EXPECT_EQ(link->PrevAbschnittIntf(), static_cast<Ik40Abschnitt*>(Abschnitt(p, 0)));
        EXPECT_EQ(link->NextAbschnittIntf(), static_cast<Ik40Abschnitt*>(b));
        EXPECT_EQ(b->GetSVSchnittWinkel(nlib::TNLSide::Left), link->GetSVSchnittWinkel());
        EXPECT_EQ(b->GetSVSchnittWinkel(nlib::TNLSide::Right), nullptr);
        EXPECT_EQ(b->GetSVWinkelOffset(nlib::TNLSide::Above), nullptr);
        ExpectPosition(b->GetSVAbsPositionA()->TypedValue(), {1000, 0, 0}, {0, f.richtungY, 0});
        ExpectPosition(b->GetSVAbsPositionB()->TypedValue(), {1000, f.endeY, 0}, {0, f.richtungY, 0});
        // The developed length does not turn.
        EXPECT_DOUBLE_EQ(b->GetSVPosB()->TypedValue(), 1500);
        modul.Delete(modul.GetCount() - 1);
    }
}

// On the program's double chamber with a second section behind an angle link.
TEST_F(K40Abschnitt, AnglesAreKeptBetween30And330Degrees)
{
    Tk40Verteiler* p = RealVerteiler(modul);
    ASSERT_NE(p, nullptr) << dialog.Seen.join(u'\n').toStdString();
    ASSERT_TRUE(Change([&] { p->InsertWinkelAbschnitt(p->GetSVAbschnittList()->Count()); }))
        << dialog.Seen.join(u'\n').toStdString();
    const auto link = [&] { return dynamic_cast<Tk40WinkelAbschnVerkn*>(p->GetAbschnittList()->GetListItem(2)); };
    ASSERT_NE(link(), nullptr);
    const double faelle[][2] = {{10, 30}, {350, 330}, {-90, 270}, {400, 40}, {180, 180}, {30, 30}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f[0]);
        ASSERT_TRUE(Change([&] { link()->GetSVWinkel()->SetTypedValue(f[0]); }));
        EXPECT_DOUBLE_EQ(link()->GetSVWinkel()->TypedValue(), f[1]);
        EXPECT_DOUBLE_EQ(link()->GetSVSchnittWinkel()->TypedValue(), 90 - f[1] / 2);
    }
    // Straight on: no turn, no cut, no mitre.
    ASSERT_TRUE(Change([&] { link()->GetSVWinkel()->SetTypedValue(180); }));
    EXPECT_FALSE(link()->GetSVIsAbgewinkelt()->TypedValue());
    EXPECT_DOUBLE_EQ(link()->GetSVSchnittWinkel()->TypedValue(), 0);
    EXPECT_DOUBLE_EQ(link()->GetSVWinkelOffset()->TypedValue(), 0);
}

// The program's double chamber, a second section inserted behind an angle link as the
// planner inserts it; the captions carry the sections' lengths rounded to the millimetre.
TEST_F(K40Abschnitt, ANewAngleLinkStartsAtARightAngle)
{
    Tk40Verteiler* p = RealVerteiler(modul);
    ASSERT_NE(p, nullptr) << dialog.Seen.join(u'\n').toStdString();
    ASSERT_TRUE(Change([&] { p->InsertWinkelAbschnitt(p->GetSVAbschnittList()->Count()); }))
        << dialog.Seen.join(u'\n').toStdString();
    // Both sections 1234.4 mm long by their top rows: one nozzle 600 from the left end,
    // 634.4 to the right one.
    for (int32_t i = 0; i < 2; ++i) {
        auto* a = dynamic_cast<Tk40VerAbschnitt*>(p->GetAbschnittList()->GetAbschnitt(i));
        ASSERT_NE(a, nullptr);
        const nlib::TypeInfo* klasse = nullptr;
        ASSERT_TRUE(a->GetStutzenClass(Tk40StutzenListMode::Primary, klasse) && klasse);
        ASSERT_TRUE(Change([&] { a->GetSVPrimaryList()->Insert(0, klasse); })) << dialog.Seen.join(u'\n').toStdString();
        a = dynamic_cast<Tk40VerAbschnitt*>(p->GetAbschnittList()->GetAbschnitt(i));
        ASSERT_TRUE(Change([&] {
            a->GetPrimaryList()->GetAbstStutzen(0)->SVSollAbstand()->SetTypedValue(600);
            a->GetPrimaryList()->GetAbstStutzen(1)->SVSollAbstand()->SetTypedValue(634.4);
        })) << dialog.Seen.join(u'\n').toStdString();
    }
    Tk40AbschnittList* liste = p->GetAbschnittList();
    ASSERT_DOUBLE_EQ(liste->GetAbschnitt(0)->GetSVLaenge()->TypedValue(), 1234.4);
    ASSERT_DOUBLE_EQ(liste->GetAbschnitt(1)->GetSVLaenge()->TypedValue(), 1234.4);
    auto* link = dynamic_cast<Tk40WinkelAbschnVerkn*>(liste->GetListItem(2));
    ASSERT_NE(link, nullptr);
    EXPECT_DOUBLE_EQ(link->GetSVWinkel()->TypedValue(), 90);
    EXPECT_EQ(link->GetName(), u"  Winkelstelle"_s);
    EXPECT_TRUE(link->GetWinkelVisible());
    EXPECT_FALSE(link->GetWinkelReadOnly());
    EXPECT_EQ(liste->GetAbschnitt(1)->GetCaption(), u"Abschnitt B: L=1234mm  W=90°"_s);
    EXPECT_EQ(liste->GetAbschnitt(0)->GetCaption(), u"Abschnitt A: L=1234mm"_s);
    EXPECT_TRUE(liste->GetAbschnitt(0)->GetAbstandVisible());
    EXPECT_FALSE(liste->GetListItem(0)->GetAbstandVisible());
}

// The program's double chamber, its second section behind a right angle.
TEST_F(K40Abschnitt, TheMitreReachesHalfTheWidthAtARightAngle)
{
    Tk40Verteiler* p = RealRun({1000, 500}, {90});
    ASSERT_NE(p, nullptr);
    const double breite = p->GetKammerList()->SVMaxBreite()->TypedValue();
    ASSERT_GT(breite, 0);
    EXPECT_DOUBLE_EQ(p->GetAbschnittList()->SVMaxBreite()->TypedValue(), breite);
    EXPECT_DOUBLE_EQ(p->GetAbschnittList()->SVHoehe()->TypedValue(), p->GetKammerList()->SVHoehe()->TypedValue());
    const auto link = [&] { return static_cast<Tk40WinkelAbschnVerkn*>(Item(p, 2)); };
    EXPECT_DOUBLE_EQ(link()->GetSVMaxBreite()->TypedValue(), breite);
    EXPECT_DOUBLE_EQ(link()->GetSVSchnittWinkel()->TypedValue(), 45);
    EXPECT_NEAR(link()->GetSVWinkelOffset()->TypedValue(), breite / 2, 1e-9);
    // Turning the other way cuts the other way round; the mitre reaches as far.
    ASSERT_TRUE(Change([&] { link()->GetSVWinkel()->SetTypedValue(270); }));
    EXPECT_DOUBLE_EQ(link()->GetSVSchnittWinkel()->TypedValue(), -45);
    EXPECT_NEAR(link()->GetSVWinkelOffset()->TypedValue(), breite / 2, 1e-9);

    // Each section holds one section chamber per product chamber and, by their defaults, is
    // made with the next section; the user's choice stands.
    for (int32_t i = 0; i < 2; ++i) {
        ASSERT_EQ(Abschnitt(p, i)->GetAbschnKammerList()->GetCount(), p->GetKammerList()->GetCount());
        EXPECT_TRUE(Abschnitt(p, i)->GetSVMitNaechstemAbschnFertigen()->TypedValue());
        // A section chamber's volume is the clear cross-section along the chamber's profile and
        // what its ends add (a closing end's cap, nothing at the mitre).
        for (int32_t k = 0; k < p->GetKammerList()->GetCount(); ++k) {
            Tk40AbschnKammer* ak = Abschnitt(p, i)->GetAbschnKammerList()->GetListItem(k);
            EXPECT_NEAR(ak->GetSVLichtesVolumen()->TypedValue(),
                        p->GetKammerList()->GetListItem(k)->GetSVLichterQuerschnitt()->TypedValue() * ak->GetSVProfilLaenge()->TypedValue()
                            + (ak->EndeLinks() ? ak->EndeLinks()->GetSVLichtesVolumen()->TypedValue() : 0.0)
                            + (ak->EndeRechts() ? ak->EndeRechts()->GetSVLichtesVolumen()->TypedValue() : 0.0),
                        1e-6)
                << k;
        }
    }
    ASSERT_TRUE(Change([&] { Abschnitt(p, 0)->GetSVMitNaechstemAbschnFertigen()->SetTypedValue(false); }));
    Laenge(p, 0, 900);
    EXPECT_FALSE(Abschnitt(p, 0)->GetSVMitNaechstemAbschnFertigen()->TypedValue());
    EXPECT_TRUE(Abschnitt(p, 1)->GetSVMitNaechstemAbschnFertigen()->TypedValue());
}

// The program's double chamber of thirty sections joined by connection links.
TEST_F(K40Abschnitt, SectionLettersNeverNameTheNodePathSeparator)
{
    Tk40Verteiler* p = RealVerteiler(modul);
    ASSERT_NE(p, nullptr) << dialog.Seen.join(u'\n').toStdString();
    ASSERT_TRUE(Change([&] {
        for (int32_t i = 1; i < 30; ++i)
            p->InsertVerbindungAbschnitt(p->GetSVAbschnittList()->Count());
    })) << dialog.Seen.join(u'\n').toStdString();
    ASSERT_EQ(p->GetAbschnittList()->GetAbschnittCount(), 30);
    EXPECT_EQ(Abschnitt(p, 0)->GetNr(), u"A"_s);
    EXPECT_EQ(Abschnitt(p, 25)->GetNr(), u"Z"_s);
    EXPECT_EQ(Abschnitt(p, 26)->GetNr(), u"["_s);
    EXPECT_EQ(Abschnitt(p, 27)->GetNr(), u"]"_s);
    EXPECT_EQ(Abschnitt(p, 28)->GetNr(), u"^"_s);
    for (int32_t i = 0; i < 30; ++i)
        EXPECT_FALSE(Abschnitt(p, i)->GetName().contains(u'\\')) << i;
    // The sections follow each other along the run by their lengths and the links' gaps.
    double laengen = 0;
    for (int32_t i = 0; i < p->GetAbschnittList()->GetCount(); ++i)
        laengen += p->GetAbschnittList()->GetListItem(i)->GetSVAbstand()->TypedValue();
    EXPECT_DOUBLE_EQ(Abschnitt(p, 29)->GetSVPosB()->TypedValue(), laengen);
}

// The program's double chamber of three sections; the list without sections, which no
// distributor of the program has, on the test distributor.
TEST_F(K40Abschnitt, IteratingSectionsStopsWhereTheCallbackAborts)
{
    Tk40Verteiler* p = RealVerteiler(modul);
    ASSERT_NE(p, nullptr) << dialog.Seen.join(u'\n').toStdString();
    ASSERT_TRUE(Change([&] {
        p->InsertWinkelAbschnitt(p->GetSVAbschnittList()->Count());
        p->InsertVerbindungAbschnitt(p->GetSVAbschnittList()->Count());
    })) << dialog.Seen.join(u'\n').toStdString();
    Tk40AbschnittList* liste = p->GetAbschnittList();
    ASSERT_EQ(liste->GetAbschnittCount(), 3);
    for (int32_t abbruch : {-1, 1, 2}) {
        SCOPED_TRACE(abbruch);
        std::vector<int32_t> besucht;
        const bool ganz = liste->IterateAbschnitt([&](Tk40Abschnitt* a, bool& abort) {
            besucht.push_back(a->AbschnittIndex());
            abort = a->AbschnittIndex() == abbruch;
        });
        EXPECT_EQ(ganz, abbruch < 0);
        EXPECT_EQ(int32_t(besucht.size()), abbruch < 0 ? 3 : abbruch + 1);
        int32_t gezaehlt = 0;
        EXPECT_EQ(liste->IterateAbschnittIntf([&](Ik40Abschnitt* a, bool& abort) {
            ++gezaehlt;
            abort = a->AbschnittIndex() == abbruch;
        }),
                  abbruch < 0);
        EXPECT_EQ(gezaehlt, int32_t(besucht.size()));
    }
    auto* leer = modul.AddChild<TestVerteiler>();
    ASSERT_TRUE(TNLSuperValue::UpdateAll(&modul));
    EXPECT_TRUE(leer->GetAbschnittList()->IterateAbschnitt([](Tk40Abschnitt*, bool& abort) { abort = true; }));
}

// Two sections in a row on the program's double chamber: the change is refused and the run
// stays as it was.
TEST_F(K40Abschnitt, ABrokenAlternationEndsInAnUnresolvedChange)
{
    Tk40Verteiler* p = RealVerteiler(modul);
    ASSERT_NE(p, nullptr) << dialog.Seen.join(u'\n').toStdString();
    EXPECT_FALSE(Change([&] {
        nlib::TNLListNodeSuperValue* liste = p->GetSVAbschnittList();
        liste->Add(&TypeOf<Tk40VerAbschnitt>());
        liste->Add(&TypeOf<Tk40ReAbschlAbschnVerkn>());
        liste->Insert(1, &TypeOf<Tk40VerAbschnitt>());
    }));
    ASSERT_EQ(p->GetAbschnittList()->GetCount(), 3);
    EXPECT_EQ(p->GetAbschnittList()->GetAbschnittCount(), 1);
}

// The program's double chamber with a second section behind an angle link of 120°.
TEST_F(K40Abschnitt, ARunReadBackKeepsItsLengthsAngleAndFrames)
{
    Tk40Verteiler* p = RealVerteiler(modul);
    ASSERT_NE(p, nullptr) << dialog.Seen.join(u'\n').toStdString();
    ASSERT_TRUE(Change([&] { p->InsertWinkelAbschnitt(p->GetSVAbschnittList()->Count()); }))
        << dialog.Seen.join(u'\n').toStdString();
    ASSERT_TRUE(Change([&] { static_cast<Tk40WinkelAbschnVerkn*>(Item(p, 2))->GetSVWinkel()->SetTypedValue(120); }))
        << dialog.Seen.join(u'\n').toStdString();
    const double laenge = Abschnitt(p, 1)->GetSVLaenge()->TypedValue();
    const double posB = Abschnitt(p, 1)->GetSVPosB()->TypedValue();
    ASSERT_GT(laenge, 0);
    QBuffer out;
    out.open(QIODevice::ReadWrite);
    nlib::TNLBinWriter writer(&out);
    writer.Save(p);
    const QByteArray bytes = out.data();

    auto* loaded = modul.AddChild<Tk40Verteiler>();
    QBuffer in;
    in.setData(bytes);
    in.open(QIODevice::ReadOnly);
    nlib::TNLBinReader reader(&in);
    nlib::TObject* object = loaded;
    reader.Load(object, &modul);
    ASSERT_EQ(object, loaded);
    ASSERT_EQ(loaded->GetAbschnittList()->GetCount(), 5);
    auto* link = dynamic_cast<Tk40WinkelAbschnVerkn*>(Item(loaded, 2));
    ASSERT_NE(link, nullptr);
    EXPECT_DOUBLE_EQ(link->GetSVWinkel()->TypedValue(), 120);
    EXPECT_DOUBLE_EQ(Abschnitt(loaded, 1)->GetSVLaenge()->TypedValue(), laenge);
    EXPECT_EQ(Abschnitt(loaded, 1)->GetSVAbsPositionB()->TypedValue(), Abschnitt(p, 1)->GetSVAbsPositionB()->TypedValue());

    QBuffer again;
    again.open(QIODevice::ReadWrite);
    nlib::TNLBinWriter writer2(&again);
    writer2.Save(loaded);
    EXPECT_EQ(again.data(), bytes);

    // Validated again, nothing moves.
    ASSERT_TRUE(TNLSuperValue::UpdateAll(&modul)) << dialog.Seen.join(u'\n').toStdString();
    link = dynamic_cast<Tk40WinkelAbschnVerkn*>(Item(loaded, 2));
    ASSERT_NE(link, nullptr);
    EXPECT_DOUBLE_EQ(link->GetSVWinkel()->TypedValue(), 120);
    EXPECT_EQ(Abschnitt(loaded, 1)->GetSVAbsPositionB()->TypedValue(), Abschnitt(p, 1)->GetSVAbsPositionB()->TypedValue());
    EXPECT_DOUBLE_EQ(Abschnitt(loaded, 1)->GetSVPosB()->TypedValue(), posB);
}

/// The automatic nozzles of a section in list order: ID and the target height the test
/// marked each with.
std::vector<std::pair<int32_t, double>> AutoStutzen(Tk40Abschnitt* a)
{
    std::vector<std::pair<int32_t, double>> r;
    for (int32_t i = 0; i < a->GetAutoList()->GetCount(); ++i) {
        Tk40AutoStutzen* s = a->GetAutoList()->GetAutoStutzen(i);
        // A nozzle's own height setting shows where it went; a new one follows its minimum.
        r.emplace_back(s->AutoStuID(), s->SVSollHoehe()->AutoMode() ? 0.0 : s->SVSollHoehe()->TypedValue());
    }
    return r;
}

// The section's matching of its class list to its automatic nozzles (pairs reversed, a new
// pair between, a repeated pair, -1, an empty list) on the test section: a real section's list
// follows its definition and holds neither repeats nor -1.
TEST_F(K40Abschnitt, TheAutomaticNozzlesFollowTheClassList)
{
    using Liste = std::vector<std::pair<int32_t, double>>;
    auto* p = Run(1000);
    const auto a = [&] { return static_cast<TestAbschnitt*>(Abschnitt(p, 0)); };
    const auto setze = [&](std::vector<int32_t> ids) {
        return Change([&] {
            a()->Klassen.Clear();
            for (int32_t id : ids)
                a()->Klassen.Add(TypeOf<Tk40AutoStutzen>(), id);
            a()->GetSVAutoStuClassList()->SetIsChanged(true);
        });
    };
    ASSERT_TRUE(setze({1, 2})) << dialog.Seen.join(u'\n').toStdString();
    // Each nozzle gets a setting of its own, which shows where it goes.
    ASSERT_TRUE(Change([&] {
        a()->GetAutoList()->GetAutoStutzen(0)->SVSollHoehe()->SetTypedValue(111);
        a()->GetAutoList()->GetAutoStutzen(1)->SVSollHoehe()->SetTypedValue(222);
    }));
    EXPECT_EQ(AutoStutzen(a()), (Liste{{1, 111}, {2, 222}}));

    struct Fall {
        std::vector<int32_t> ids;
        Liste danach;
    };
    const Fall faelle[] = {
        // Reversed pairs keep both nozzles and exchange their places.
        {{2, 1}, {{2, 222}, {1, 111}}},
        // A new pair in the middle gets a new nozzle there.
        {{2, 3, 1}, {{2, 222}, {3, 0}, {1, 111}}},
        // A repeated pair takes no nozzle placed for an earlier pair, and -1 takes the next
        // one still free: the first keeps its nozzle, the repeat gets a new one.
        {{2, 2, -1}, {{2, 222}, {2, 0}, {3, 0}}},
        // An empty list empties the section.
        {{}, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.ids.size());
        ASSERT_TRUE(setze(f.ids)) << dialog.Seen.join(u'\n').toStdString();
        EXPECT_EQ(AutoStutzen(a()), f.danach);
    }
}

/// Collects the numbers of the nozzles it is handed; aborts at the count it is given.
struct NummernSammler {
    std::vector<int32_t> Nummern;
    int32_t AbbruchNach = -1;
    void Visit(Ik40Stutzen* s, bool& abort)
    {
        Nummern.push_back(s->GetSVStutzenNr()->TypedValue());
        abort = int32_t(Nummern.size()) == AbbruchNach;
    }
};

// The program's double chamber of three sections, one top-row nozzle each, extra nozzles 2, 0
// and 1 and its two drains per section: the numbers run over all sections, the top rows first
// (no bottom rows here), then the extra nozzles, then the automatic ones.
TEST_F(K40Abschnitt, NozzleNumbersRunOverAllSectionsExtraFirst)
{
    Tk40Verteiler* p = RealRun({600, 800, 1000});
    ASSERT_NE(p, nullptr);
    for (const auto& [abschnitt, anzahl] : {std::pair{0, 2}, std::pair{2, 1}})
        for (int32_t n = 0; n < anzahl; ++n)
            ASSERT_NE(AddExtraStutzen(modul, Abschnitt(p, abschnitt), nlib::TNLSide::Above, TStutzenTyp::stFlansch), nullptr);
    // Per section: the last number before its extra nozzles, its last extra nozzle's, the last
    // before its automatic nozzles and its last automatic nozzle's.
    const int32_t grenzen[3][4] = {{3, 5, 6, 8}, {5, 5, 8, 10}, {5, 6, 10, 12}};
    const std::vector<int32_t> nummern[3] = {{1, 4, 5, 7, 8}, {2, 9, 10}, {3, 6, 11, 12}};
    NummernSammler alle;
    for (int32_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        Tk40Abschnitt* a = Abschnitt(p, i);
        ASSERT_EQ(a->GetAutoList()->GetCount(), 2);
        EXPECT_EQ(a->GetSVFirstExtraStuNr()->TypedValue(), grenzen[i][0]);
        EXPECT_EQ(a->GetSVLastExtraStuNr()->TypedValue(), grenzen[i][1]);
        EXPECT_EQ(a->GetSVFirstAutoStuNr()->TypedValue(), grenzen[i][2]);
        EXPECT_EQ(a->GetSVLastAutoStuNr()->TypedValue(), grenzen[i][3]);
        // The section's nozzles the planner places: its rows and extra nozzles.
        EXPECT_EQ(a->GetSVStutzenAnzahl()->TypedValue(), a->GetExtraList()->GetCount() + 1);
        NummernSammler hier;
        EXPECT_TRUE(a->IterateStutzenIntf(Tk40StutzenIntfMethod(&hier, &NummernSammler::Visit)));
        EXPECT_EQ(hier.Nummern, nummern[i]);
    }
    NummernSammler erster;
    erster.AbbruchNach = 1;
    EXPECT_FALSE(Abschnitt(p, 1)->IterateStutzenIntf(Tk40StutzenIntfMethod(&erster, &NummernSammler::Visit)));
    EXPECT_EQ(erster.Nummern, (std::vector<int32_t>{2}));
    EXPECT_EQ(Abschnitt(p, 0)->GetStutzenCount({Tk40StutzenListMode::Extra, Tk40StutzenListMode::Auto}), 4);
    EXPECT_EQ(Abschnitt(p, 0)->GetStutzenCount({Tk40StutzenListMode::Auto}), 2);
    EXPECT_EQ(p->GetAbschnittList()->SVStutzenAnzahl()->TypedValue(), 6);

    // The first enabled automatic nozzle of the exact class in section order; a base class,
    // another ID or a disabled nozzle is not found.
    const nlib::TypeInfo& entleerung = Abschnitt(p, 0)->GetAutoList()->GetAutoStutzen(0)->ClassType();
    const int32_t zweite = Abschnitt(p, 1)->GetAutoList()->GetAutoStutzen(1)->AutoStuID();
    const auto schalte = [&](bool an) {
        return Change([&] {
            for (int32_t i = 0; i < 2; ++i)
                for (int32_t j = 0; j < Abschnitt(p, i)->GetAutoList()->GetCount(); ++j)
                    Abschnitt(p, i)->GetAutoList()->GetAutoStutzen(j)->SVEnabled()->SetTypedValue(an);
        });
    };
    ASSERT_TRUE(schalte(false)) << dialog.Seen.join(u'\n').toStdString();
    Tk40AbschnittList* liste = p->GetAbschnittList();
    EXPECT_EQ(liste->FindAutoStutzen(entleerung), Abschnitt(p, 2)->GetAutoList()->GetAutoStutzen(0));
    ASSERT_TRUE(schalte(true)) << dialog.Seen.join(u'\n').toStdString();
    liste = p->GetAbschnittList();
    EXPECT_EQ(liste->FindAutoStutzen(entleerung), Abschnitt(p, 0)->GetAutoList()->GetAutoStutzen(0));
    EXPECT_EQ(liste->FindAutoStutzen(entleerung, zweite)->AutoStuID(), zweite);
    EXPECT_EQ(liste->FindAutoStutzen(entleerung, 77), nullptr);
    EXPECT_EQ(liste->FindAutoStutzen(TypeOf<Tk40AutoStutzen>()), nullptr);
}

// The program's double chamber: its run starts with the left closing link and ends with the
// right one.
TEST_F(K40Abschnitt, TheLeftClosingLinkTurnsTheWholeProductInThePlan)
{
    Tk40Verteiler* p = RealVerteiler(modul);
    ASSERT_NE(p, nullptr) << dialog.Seen.join(u'\n').toStdString();
    ASSERT_EQ(p->GetAbschnittList()->GetCount(), 3);
    ASSERT_NE(dynamic_cast<Tk40LiAbschlAbschnVerkn*>(Item(p, 0)), nullptr);
    ASSERT_NE(dynamic_cast<Tk40ReAbschlAbschnVerkn*>(Item(p, 2)), nullptr);
    const double l = Abschnitt(p, 0)->GetSVLaenge()->TypedValue();
    ASSERT_GT(l, 0);
    const auto links = [&] { return static_cast<Tk40LiAbschlAbschnVerkn*>(Item(p, 0)); };
    EXPECT_DOUBLE_EQ(links()->GetSVWinkel()->TypedValue(), 180);
    EXPECT_EQ(links()->GetName(), u"  Abschluss"_s);
    EXPECT_EQ(Item(p, 2)->GetName(), u"  Abschluss"_s);
    EXPECT_TRUE(links()->GetWinkelVisible());
    EXPECT_FALSE(static_cast<Tk40AbschnittItem*>(Item(p, 2))->GetWinkelVisible());
    EXPECT_EQ(Abschnitt(p, 0)->GetSVAbschnVerknTypA()->TypedValue(), Tk40AbschnVerknTyp::Abschluss);
    EXPECT_EQ(Abschnitt(p, 0)->GetSVAbschnVerknTypB()->TypedValue(), Tk40AbschnVerknTyp::Abschluss);
    ExpectPosition(Abschnitt(p, 0)->GetSVAbsPositionB()->TypedValue(), {l, 0, 0}, {1, 0, 0});

    const double faelle[][2] = {{370, 10}, {-90, 270}, {360, 0}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f[0]);
        ASSERT_TRUE(Change([&] { links()->GetSVWinkel()->SetTypedValue(f[0]); }));
        EXPECT_DOUBLE_EQ(links()->GetSVWinkel()->TypedValue(), f[1]);
    }
    // A turn of the plan by -90 degrees: the run heads along -Y from the origin.
    ASSERT_TRUE(Change([&] { links()->GetSVWinkel()->SetTypedValue(90); }));
    ExpectPosition(links()->GetSVAbsPositionA()->TypedValue(), {0, 0, 0}, {1, 0, 0});
    ExpectPosition(Abschnitt(p, 0)->GetSVAbsPositionA()->TypedValue(), {0, 0, 0}, {0, -1, 0});
    ExpectPosition(Abschnitt(p, 0)->GetSVAbsPositionB()->TypedValue(), {0, -l, 0}, {0, -1, 0});
}

/// The tests that change the database's section parameters: on a database of the suite's own.
class K40AbschnittEigeneDB : public K40Abschnitt {
public:
    static void SetUpTestSuite() { SharedDemoTDB::EnterOwn(); }
    static void TearDownTestSuite() { SharedDemoTDB::LeaveOwn(); }
};

/// Puts the parts database's connection-point distances back as they were.
struct VerbindungParamGuard {
    explicit VerbindungParamGuard(TTDB40AbschnittParamGrp* AParam)
        : Param(AParam), MinAbstand(AParam->VerbMinAbstand()), Entkopplung(AParam->VerbEntkopplung())
    {
    }
    ~VerbindungParamGuard()
    {
        Param->SetVerbMinAbstand(MinAbstand);
        Param->SetVerbEntkopplung(Entkopplung);
    }
    TTDB40AbschnittParamGrp* Param;
    double MinAbstand;
    double Entkopplung;
};

// The program's double chamber of two sections at a connection point, with the parts
// database's least distance and decoupling the test sets.
TEST_F(K40AbschnittEigeneDB, AConnectionPointKeepsRoomForTheTallestLeadingNozzle)
{
    Tk40Verteiler* p = RealVerteiler(modul);
    ASSERT_NE(p, nullptr) << dialog.Seen.join(u'\n').toStdString();
    TTDB40AbschnittParamGrp* param = p->GetTDBRoot()->ParamGrp()->AbschnittParamGrp();
    ASSERT_NE(param, nullptr);
    VerbindungParamGuard guard(param);
    param->SetVerbMinAbstand(150);
    param->SetVerbEntkopplung(20);
    ASSERT_TRUE(Change([&] { p->InsertVerbindungAbschnitt(p->GetSVAbschnittList()->Count()); })) << dialog.Seen.join(u'\n').toStdString();
    Laenge(p, 0, 1000);
    const auto verb = [&] { return static_cast<Tk40VerbindungAbschnVerkn*>(Item(p, 2)); };
    ASSERT_NE(dynamic_cast<Tk40VerbindungAbschnVerkn*>(Item(p, 2)), nullptr);
    EXPECT_EQ(verb()->GetName(), u"  Verbindungsstelle"_s);
    EXPECT_EQ(verb()->GetAbschnVerknTyp(), Tk40AbschnVerknTyp::Verbindung);
    EXPECT_EQ(Abschnitt(p, 0)->GetSVAbschnVerknTypB()->TypedValue(), Tk40AbschnVerknTyp::Verbindung);
    EXPECT_EQ(Abschnitt(p, 1)->GetSVAbschnVerknTypA()->TypedValue(), Tk40AbschnVerknTyp::Verbindung);
    EXPECT_TRUE(verb()->GetDrehpunktVisible());
    EXPECT_FALSE(verb()->GetDrehpunktReadOnly());
    // The connection nozzles: the leading ones at the end of the section before the point, the
    // dependent ones at the start of the one after it, whose heights count for nothing.
    double hoehe = 0;
    int32_t fuehrend = 0, abhaengig = 0;
    for (int32_t i = 0; i < Abschnitt(p, 0)->GetAutoList()->GetCount(); ++i)
        if (Tk40AutoStutzen* s = Abschnitt(p, 0)->GetAutoList()->GetAutoStutzen(i); dynamic_cast<Tk40LeadingVerbindungAutoStutzen*>(s)) {
            ++fuehrend;
            hoehe = std::max(hoehe, s->GetSVMinHoehe()->TypedValue());
        }
    for (int32_t i = 0; i < Abschnitt(p, 1)->GetAutoList()->GetCount(); ++i)
        abhaengig += dynamic_cast<Tk40DependVerbindungAutoStutzen*>(Abschnitt(p, 1)->GetAutoList()->GetAutoStutzen(i)) != nullptr;
    EXPECT_EQ(fuehrend, p->GetKammerList()->GetCount());
    EXPECT_EQ(abhaengig, p->GetKammerList()->GetCount());
    ASSERT_GT(hoehe, 0);

    // Twice the tallest leading nozzle and the decoupling, at least the database's minimum.
    const double min = 2 * hoehe + 20;
    EXPECT_DOUBLE_EQ(verb()->GetSVEntkopplung()->TypedValue(), 20);
    EXPECT_DOUBLE_EQ(verb()->GetSVMinAbstand()->TypedValue(), min);
    EXPECT_DOUBLE_EQ(verb()->GetSVWinkel()->TypedValue(), 180);
    EXPECT_DOUBLE_EQ(verb()->GetSVAbstand()->TypedValue(), std::max(min, 150.0));
    EXPECT_DOUBLE_EQ(verb()->GetSVDrehpunktDX()->TypedValue(), std::max(min, 150.0));
    EXPECT_DOUBLE_EQ(verb()->GetSVDrehpunktDY()->TypedValue(), 0);
    ExpectPosition(Abschnitt(p, 1)->GetSVAbsPositionA()->TypedValue(), {1000 + std::max(min, 150.0), 0, 0}, {1, 0, 0});

    // A database minimum above it is the distance.
    param->SetVerbMinAbstand(min + 100);
    ASSERT_TRUE(TNLSuperValue::UpdateAll(&modul)) << dialog.Seen.join(u'\n').toStdString();
    EXPECT_DOUBLE_EQ(verb()->GetSVMinAbstand()->TypedValue(), min);
    EXPECT_DOUBLE_EQ(verb()->GetSVAbstand()->TypedValue(), min + 100);
    param->SetVerbMinAbstand(150);
    ASSERT_TRUE(TNLSuperValue::UpdateAll(&modul)) << dialog.Seen.join(u'\n').toStdString();

    // User values outside their ranges are clamped silently.
    struct Fall {
        double winkel, entkopplung;
        double winkelDanach, entkopplungDanach;
    };
    const Fall faelle[] = {{10, -5, 30, 0}, {350, 250, 330, 100}, {-90, 30, 270, 30}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.winkel);
        ASSERT_TRUE(Change([&] {
            verb()->GetSVWinkel()->SetTypedValue(f.winkel);
            verb()->GetSVEntkopplung()->SetTypedValue(f.entkopplung);
        })) << dialog.Seen.join(u'\n').toStdString();
        EXPECT_DOUBLE_EQ(verb()->GetSVWinkel()->TypedValue(), f.winkelDanach);
        EXPECT_DOUBLE_EQ(verb()->GetSVEntkopplung()->TypedValue(), f.entkopplungDanach);
        EXPECT_TRUE(verb()->GetSVIsAbgewinkelt()->TypedValue());
        // Angled: the pivot lies at the minimum distance and the length is the sum of its offsets.
        const double mit = 2 * hoehe + f.entkopplungDanach;
        EXPECT_DOUBLE_EQ(verb()->GetSVMinAbstand()->TypedValue(), mit);
        EXPECT_DOUBLE_EQ(verb()->GetSVDrehpunktDX()->TypedValue(), std::max(mit, 150.0));
        EXPECT_DOUBLE_EQ(verb()->GetSVAbstand()->TypedValue(), std::max(mit, 150.0));
    }
}

// The program's double chamber of two sections: each end, the closing ones and those at the
// angle link, lies on the side of its value.
TEST_F(K40Abschnitt, ASectionEndTakesTheSideOfItsValue)
{
    Tk40Verteiler* p = RealRun({1000, 500}, {90});
    ASSERT_NE(p, nullptr);
    for (int32_t i = 0; i < 2; ++i) {
        Tk40Abschnitt* a = Abschnitt(p, i);
        EXPECT_EQ(a->GetSVEndeLinks()->GetSeite(), nlib::TNLSide::Left);
        EXPECT_EQ(a->GetSVEndeRechts()->GetSeite(), nlib::TNLSide::Right);
        for (TSVAbschnittEnde* wert : {a->GetSVEndeLinks(), a->GetSVEndeRechts()}) {
            SCOPED_TRACE(i * 10 + int(wert->GetSeite()));
            ASSERT_NE(wert->TypedObject(), nullptr);
            EXPECT_EQ(wert->TypedObject()->GetSeite(), wert->GetSeite());
        }
        EXPECT_EQ(a->GetEndeLinks(), a->GetSVEndeLinks()->TypedObject());
        EXPECT_EQ(a->GetEndeRechts(), a->GetSVEndeRechts()->TypedObject());
    }
}

/// The dimensions of a drawing's measure group: the tag of the sub-group holding each, its
/// points and level.
struct Masz {
    int32_t tag;
    double xa, ya, xb, yb;
    int32_t level;
    /// Equal to the micrometre, to which the chambers' outlines are drawn.
    friend bool operator==(const Masz& a, const Masz& b)
    {
        const auto gleich = [](double x, double y) { return std::abs(x - y) < 1e-6; };
        return a.tag == b.tag && gleich(a.xa, b.xa) && gleich(a.ya, b.ya) && gleich(a.xb, b.xb) && gleich(a.yb, b.yb) && a.level == b.level;
    }
    friend std::ostream& operator<<(std::ostream& os, const Masz& m)
    {
        return os << "tag " << m.tag << " (" << m.xa << ", " << m.ya << ")-(" << m.xb << ", " << m.yb << ") level " << m.level;
    }
};

std::vector<Masz> Masze(nlib::TNLGraphicGroup* measure)
{
    std::vector<Masz> r;
    std::function<void(nlib::TNLGraphicGroup*, int32_t)> walk = [&](nlib::TNLGraphicGroup* g, int32_t tag) {
        for (int32_t i = 0; i < g->Count(); ++i) {
            nlib::TNLGraphicElement* e = g->GetGraphic(i);
            if (auto* sub = dynamic_cast<nlib::TNLGraphicGroup*>(e))
                walk(sub, sub->Tag() ? sub->Tag() : tag);
            else if (auto* m = dynamic_cast<nlib::TNLMeasure*>(e)) {
                r.push_back({tag, m->PointA().X, m->PointA().Y, m->PointB().X, m->PointB().Y, m->Level()});
                EXPECT_DOUBLE_EQ(m->ExtraDist(), 0);
                EXPECT_DOUBLE_EQ(m->Space(), 0.5);
                EXPECT_EQ(m->SpaceUnit(), nlib::TNLScaleUnit::suMillimeter);
            }
        }
    };
    walk(measure, 0);
    return r;
}

/// A drawing context with a chamber and a measure group under one root.
struct Zeichnung {
    explicit Zeichnung(nlib::TNLSight sight, Tk40GraphicParts parts = {})
    {
        Daten.Sight = sight;
        Daten.Parts = parts;
        Daten.Kammer = Root.AddGroup();
        Daten.Measure = Root.AddGroup();
    }
    nlib::TNLGraphicGroup Root;
    Tk40GraphicData2D Daten;
};

TEST_F(K40Abschnitt, ThePositionPassMovesTaggedDimensionsOutsideTheDrawing)
{
    struct Fall {
        nlib::TNLSight sight;
        bool kammer;
        bool verschoben;
    };
    const Fall faelle[] = {
        {nlib::TNLSight::Above, true, true},
        {nlib::TNLSight::Under, true, true},
        {nlib::TNLSight::Front, true, true},
        {nlib::TNLSight::Left, true, false},
        // Without a chamber group nothing moves.
        {nlib::TNLSight::Front, false, false},
    };
    Tk40AbschnittVerknuepfung link;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(int(f.sight) * 10 + f.kammer);
        Zeichnung z(f.sight);
        z.Daten.Kammer->AddPolyline({nlib::TNLPoint2d(0, 50), nlib::TNLPoint2d(1000, -50)});
        if (!f.kammer)
            z.Daten.Kammer = nullptr;
        // Tags 1 to 5 at the top level, and a tag 4 inside an untagged group.
        for (int32_t tag = 1; tag <= 5; ++tag) {
            nlib::TNLGraphicGroup* g = z.Daten.Measure->AddGroup();
            g->SetTag(tag);
            g->AddMeasure(0, 0, 10, 0, 1)->SetSpace(0.5, nlib::TNLScaleUnit::suMillimeter);
        }
        nlib::TNLGraphicGroup* innen = z.Daten.Measure->AddGroup()->AddGroup();
        innen->SetTag(4);
        innen->AddMeasure(0, 0, 10, 0, 1)->SetSpace(0.5, nlib::TNLScaleUnit::suMillimeter);
        link.PositionMeasure2D(z.Daten);
        const double v = f.verschoben ? 1 : 0;
        EXPECT_EQ(Masze(z.Daten.Measure), (std::vector<Masz>{{1, 0, 50 * v, 10, 50 * v, 1},
                                                              {2, 0, -50 * v, 10, -50 * v, 1},
                                                              {3, 0, 0, 10, 0, 1},
                                                              {4, 1000 * v, 0, 1010 * v + 10 * (1 - v), 0, 1},
                                                              {5, 0, 0, 10, 0, 1},
                                                              {4, 1000 * v, 0, 1010 * v + 10 * (1 - v), 0, 1}}));
    }
}

TEST_F(K40Abschnitt, ThePropertyGridAsksEachKindWhatItShowsOfDistanceAndAngle)
{
    struct Fall {
        const nlib::TypeInfo* klasse;
        nlib::TNLValueStateRec abstand, winkel;
    };
    const Fall faelle[] = {
        {&TypeOf<Tk40AbschnittVerknuepfung>(), {false, true, false}, {false, true, false}},
        {&TypeOf<Tk40VerAbschnitt>(), {false, true, true}, {false, true, false}},
        {&TypeOf<Tk40WinkelAbschnVerkn>(), {false, true, false}, {false, false, true}},
        {&TypeOf<Tk40LiAbschlAbschnVerkn>(), {false, true, false}, {false, false, true}},
        {&TypeOf<Tk40ReAbschlAbschnVerkn>(), {false, true, false}, {false, true, false}},
        {&TypeOf<Tk40VerbindungAbschnVerkn>(), {false, false, true}, {false, false, true}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.klasse->Name().toStdString());
        std::unique_ptr<nlib::TObject> item(nlib::TNLTypeDefList::CreateObject(*f.klasse, nullptr));
        ASSERT_NE(item, nullptr);
        // By name, as the grid finds them.
        for (const auto& [name, erwartet] : {std::pair{u"RTTI_ValueState_SVAbstand", f.abstand}, std::pair{u"RTTI_ValueState_SVWinkel", f.winkel}}) {
            const nlib::MethodInfo* hook = item->ClassType().FindMethod(name);
            ASSERT_NE(hook, nullptr);
            nlib::TNLValueStateRec state;
            hook->Invoke<void, nlib::TNLValueStateRec&>(item.get(), state);
            EXPECT_EQ(state, erwartet) << QString::fromUtf16(name).toStdString();
        }
    }
}

// The program's double chamber of two sections of 1000 and 500 at a connection point; the
// parts database asks no decoupling.
TEST_F(K40AbschnittEigeneDB, TheFrontViewDevelopsTheRunAndTheTopViewPlacesEachSection)
{
    Tk40Verteiler* p = RealVerteiler(modul);
    ASSERT_NE(p, nullptr) << dialog.Seen.join(u'\n').toStdString();
    TTDB40AbschnittParamGrp* param = p->GetTDBRoot()->ParamGrp()->AbschnittParamGrp();
    VerbindungParamGuard guard(param);
    param->SetVerbMinAbstand(50);
    param->SetVerbEntkopplung(0);
    ASSERT_TRUE(Change([&] { p->InsertVerbindungAbschnitt(p->GetSVAbschnittList()->Count()); })) << dialog.Seen.join(u'\n').toStdString();
    Laenge(p, 0, 1000);
    Laenge(p, 1, 500);
    // As long as its tallest leading nozzle takes twice.
    const double d = Item(p, 2)->GetSVAbstand()->TypedValue();
    ASSERT_GE(d, 50);
    Tk40AbschnittList* liste = p->GetAbschnittList();
    const double h = p->GetSVKammerHoehe()->TypedValue();
    const Tk40GraphicParts masze{Tk40GraphicPart::KammerLaenge, Tk40GraphicPart::KammerBreiteHoehe};

    // Front: the second section moved on by 1000 and the point's distance; only the first shows
    // the height. Each length stands on the top edge of what its section drew of its chambers.
    Zeichnung front(nlib::TNLSight::Front, masze);
    liste->MakeGraphic2D(front.Daten);
    const double oberkante = static_cast<nlib::TNLGraphicGroup*>(front.Daten.Kammer->GetGraphic(1))->OuterRect().Top;
    EXPECT_GE(oberkante, h);
    EXPECT_EQ(Masze(front.Daten.Measure),
              (std::vector<Masz>{{1, 0, oberkante, 1000, oberkante, 1}, {3, 0, 0, 0, h, 1}, {1, 1000 + d, oberkante, 1500 + d, oberkante, 1}}));
    // One layer per item.
    EXPECT_EQ(front.Daten.Measure->Count(), 5);
    EXPECT_EQ(front.Daten.Kammer->Count(), 5);

    // Top: each section at its own place; with the nozzle chain shown, the lengths one level
    // out and the connection point's offset dimensioned.
    Zeichnung oben(nlib::TNLSight::Above, masze + Tk40GraphicParts{Tk40GraphicPart::StuKette});
    liste->MakeGraphic2D(oben.Daten);
    // The lengths at -b/2 moved by the top edge drawn there, the width across the chambers.
    const double b = p->GetAbschnittList()->SVMaxBreite()->TypedValue();
    const double kante = static_cast<nlib::TNLGraphicGroup*>(oben.Daten.Kammer->GetGraphic(1))->OuterRect().Top - b / 2;
    EXPECT_EQ(Masze(oben.Daten.Measure), (std::vector<Masz>{{1, 0, kante, 1000, kante, 2},
                                                             {3, 0, -b / 2, 0, b / 2, 1},
                                                             {1, 1000, 0, 1000 + d, 0, 1},
                                                             {1, 1000 + d, kante, 1500 + d, kante, 2}}));

    // Without the chain the connection point adds nothing; the bottom view shows nothing.
    Zeichnung ohneKette(nlib::TNLSight::Above, {Tk40GraphicPart::KammerLaenge});
    liste->MakeGraphic2D(ohneKette.Daten);
    EXPECT_EQ(Masze(ohneKette.Daten.Measure), (std::vector<Masz>{{1, 0, kante, 1000, kante, 1}, {1, 1000 + d, kante, 1500 + d, kante, 1}}));
    Zeichnung unten(nlib::TNLSight::Under, masze);
    liste->MakeGraphic2D(unten.Daten);
    EXPECT_TRUE(Masze(unten.Daten.Measure).empty());

    // An angled connection point with a pivot offset to the side is dimensioned along X and
    // along Y; the offset along Y adds to its length.
    ASSERT_TRUE(Change([&] {
        Item(p, 2)->GetSVWinkel()->SetTypedValue(90);
        Item(p, 2)->GetSVDrehpunktDY()->SetTypedValue(30);
    })) << dialog.Seen.join(u'\n').toStdString();
    const double dx = Item(p, 2)->GetSVDrehpunktDX()->TypedValue();
    EXPECT_DOUBLE_EQ(Item(p, 2)->GetSVAbstand()->TypedValue(), dx + 30);
    Zeichnung winkel(nlib::TNLSight::Above, {Tk40GraphicPart::StuKette});
    liste->MakeGraphic2D(winkel.Daten);
    EXPECT_EQ(Masze(winkel.Daten.Measure), (std::vector<Masz>{{1, 1000, 30, 1000 + dx, 30, 1}, {1, 1000 + dx, 30, 1000 + dx, 0, 1}}));
}

// The program's double chamber, its second section behind a right angle.
TEST_F(K40Abschnitt, AnAngleLinkCutsTheFrontViewAndTurnsTheTopView)
{
    Tk40Verteiler* p = RealRun({1000, 500}, {90});
    ASSERT_NE(p, nullptr);
    const double b = p->GetAbschnittList()->SVMaxBreite()->TypedValue();
    const double h = p->GetAbschnittList()->SVHoehe()->TypedValue();
    ASSERT_GT(b, 0);
    ASSERT_GT(h, 0);
    Tk40AbschnittList* liste = p->GetAbschnittList();
    const double o = static_cast<Tk40WinkelAbschnVerkn*>(Item(p, 2))->GetSVWinkelOffset()->TypedValue();
    ASSERT_NEAR(o, b / 2, 1e-9);

    // Front: the first section's cut line reaches o beyond its end, the second starts o
    // after that and its cut line reaches back o.
    Zeichnung front(nlib::TNLSight::Front, {Tk40GraphicPart::KammerLaenge});
    liste->MakeGraphic2D(front.Daten);
    const auto schnitt = [&](int32_t item) {
        // After the (empty) layers of the nozzle lists and what the section draws of its
        // chambers, the cut line, as deep as the chambers are wide.
        auto* layer = static_cast<nlib::TNLGraphicGroup*>(front.Daten.Kammer->GetGraphic(item));
        layer->DeleteEmpty();
        EXPECT_GE(layer->Count(), 2);
        auto* g = layer->Count() ? static_cast<nlib::TNLGraphicGroup*>(layer->GetGraphic(layer->Count() - 1)) : nullptr;
        EXPECT_EQ(g ? g->Deep() : -1, int32_t(std::lround(b)));
        return g ? g->OuterRect() : nlib::TNLRect2d();
    };
    const nlib::TNLRect2d a = schnitt(1);
    EXPECT_NEAR(a.Left, 1000, 1e-9);
    EXPECT_NEAR(a.Right, 1000 + o, 1e-9);
    EXPECT_NEAR(a.Top, h, 1e-9);
    EXPECT_NEAR(a.Bottom, 0, 1e-9);
    const nlib::TNLRect2d c = schnitt(3);
    EXPECT_NEAR(c.Left, 1000 + o, 1e-9);
    EXPECT_NEAR(c.Right, 1000 + 2 * o, 1e-9);
    const std::vector<Masz> front_ = Masze(front.Daten.Measure);
    ASSERT_EQ(front_.size(), 2u);
    EXPECT_NEAR(front_[1].xa, 1000 + 2 * o, 1e-9);
    EXPECT_NEAR(front_[1].xb, 1500 + 2 * o, 1e-9);

    // Top: the second section turned by its own frame, heading along -Y from (1000, 0).
    Zeichnung oben(nlib::TNLSight::Above, {Tk40GraphicPart::KammerLaenge});
    liste->MakeGraphic2D(oben.Daten);
    const std::vector<Masz> oben_ = Masze(oben.Daten.Measure);
    ASSERT_EQ(oben_.size(), 2u);
    // Each length dimension is drawn at -b/2 in its section's frame and then moved by the top
    // edge of what the section drew of its chambers (b/2 and the parts standing out beyond the
    // profile).
    const double kante = static_cast<nlib::TNLGraphicGroup*>(oben.Daten.Kammer->GetGraphic(1))->OuterRect().Top;
    EXPECT_GE(kante, b / 2 - 1e-9);
    // (The chambers' outline is drawn to the micrometre.)
    EXPECT_NEAR(oben_[0].ya, -b / 2 + kante, 1e-6);
    EXPECT_NEAR(oben_[1].xa, 1000 - b / 2 + kante, 1e-6);
    EXPECT_NEAR(oben_[1].ya, 0, 1e-9);
    EXPECT_NEAR(oben_[1].xb, 1000 - b / 2 + kante, 1e-6);
    EXPECT_NEAR(oben_[1].yb, -500, 1e-9);
}

// The program's double chamber, its second section behind an angle link.
TEST_F(K40Abschnitt, OnlyACutOfMoreThanATenthOfAMillimetreIsDrawnInTheFrontView)
{
    Tk40Verteiler* p = RealRun({1000, 500}, {90});
    ASSERT_NE(p, nullptr);
    const double b = p->GetAbschnittList()->SVMaxBreite()->TypedValue();
    ASSERT_GT(b, 0);
    // The angle whose mitre reaches 0.1 mm, and angles a hair nearer to and farther from a
    // straight run.
    const double grenze = 2 * (90 - std::atan(0.1 / (b / 2)) * 180 / M_PI);
    struct Fall {
        double winkel;
        bool schnitt;
    };
    const Fall faelle[] = {{180, false}, {grenze + 1e-6, false}, {grenze - 1e-6, true}, {90, true}};
    // What each section draws of its chambers in a straight run.
    std::map<int32_t, int32_t> gerade;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.winkel);
        ASSERT_TRUE(Change([&] { Item(p, 2)->GetSVWinkel()->SetTypedValue(f.winkel); })) << dialog.Seen.join(u'\n').toStdString();
        const double o = static_cast<Tk40WinkelAbschnVerkn*>(Item(p, 2))->GetSVWinkelOffset()->TypedValue();
        EXPECT_EQ(o > 0.1, f.schnitt) << o;
        Zeichnung front(nlib::TNLSight::Front, {Tk40GraphicPart::KammerLaenge});
        p->GetAbschnittList()->MakeGraphic2D(front.Daten);
        for (int32_t item : {1, 3}) {
            auto* layer = static_cast<nlib::TNLGraphicGroup*>(front.Daten.Kammer->GetGraphic(item));
            layer->DeleteEmpty();
            // What the section draws of its chambers, and the cut line where the mitre is drawn.
            if (!gerade.contains(item))
                gerade[item] = layer->Count();
            EXPECT_EQ(layer->Count(), gerade[item] + (f.schnitt ? 1 : 0)) << item;
        }
        // The second section follows the first one's end, moved on by both cuts if drawn.
        const std::vector<Masz> masze = Masze(front.Daten.Measure);
        ASSERT_EQ(masze.size(), 2u);
        EXPECT_NEAR(masze[1].xa, 1000 + (f.schnitt ? 2 * o : 0), 1e-9);
    }
}

// The section of the program's separator shows the section's seven children, the
// distributor's section three more (its rows and chamber connection); each takes the list
// classes of its kind.
TEST_F(K40Abschnitt, ASectionShowsSevenChildrenAndTakesTheListClassesOfItsKind)
{
    Tk40HYS* h = RealHYS(modul);
    ASSERT_NE(h, nullptr) << dialog.Seen.join(u'\n').toStdString();
    Tk40Verteiler* p = RealVerteiler(modul);
    ASSERT_NE(p, nullptr) << dialog.Seen.join(u'\n').toStdString();
    Tk40Abschnitt* hys = Abschnitt(h, 0);
    auto* ver = dynamic_cast<Tk40VerAbschnitt*>(Abschnitt(p, 0));
    ASSERT_NE(ver, nullptr);
    EXPECT_EQ(hys->GetCount(), 7);
    EXPECT_EQ(ver->GetCount(), 10);
    for (Tk40Abschnitt* a : {hys, static_cast<Tk40Abschnitt*>(ver)}) {
        SCOPED_TRACE(a->ClassType().Name().toStdString());
        const nlib::TNLCustomNode* kinder[] = {a->GetEndeLinks(), a->GetEndeRechts(), a->GetAbschnKammerList(), a->GetIsoAbschn(),
                                               a->GetKonsoleAbschn(), a->GetExtraList(), a->GetAutoList()};
        for (int32_t i = 0; i < 7; ++i)
            EXPECT_EQ(a->GetItem(i), kinder[i]) << i;
        EXPECT_EQ(a->GetItem(a->GetCount()), nullptr);
        EXPECT_NE(a->GetEndeLinks(), nullptr);
        EXPECT_NE(a->GetAbschnKammerList(), nullptr);
        EXPECT_NE(a->GetExtraList(), nullptr);
        EXPECT_NE(a->GetAutoList(), nullptr);
        // The list values keep their place among the section's values.
        nlib::TNLSuperValueList* werte = a->SuperValueList();
        int32_t extra = -1, autos = -1;
        for (int32_t i = 0; i < werte->Count(); ++i) {
            extra = werte->GetSuperValue(i) == a->GetSVExtraList() ? i : extra;
            autos = werte->GetSuperValue(i) == a->GetSVAutoList() ? i : autos;
        }
        // The class list directly ahead of the automatic list, both after the extra list; in
        // the separator's section all three in a row (the distributor's section orders the
        // values after the extra list by its own table).
        EXPECT_GT(autos, extra);
        EXPECT_EQ(werte->GetSuperValue(autos - 1), a->GetSVAutoStuClassList());
        if (a == hys)
            EXPECT_EQ(autos, extra + 2);
    }
    EXPECT_EQ(ver->GetItem(7), ver->GetPrimaryList());
    EXPECT_EQ(ver->GetItem(8), ver->GetSecondaryList());
    EXPECT_EQ(&hys->GetExtraList()->ClassType(), &TypeOf<Tk40HYSExtraStutzenList>());
    EXPECT_EQ(&hys->GetAutoList()->ClassType(), &TypeOf<Tk40HYSAutoStutzenList>());
    EXPECT_EQ(&ver->GetExtraList()->ClassType(), &TypeOf<Tk40VerExtraStutzenList>());
    EXPECT_EQ(&ver->GetAutoList()->ClassType(), &TypeOf<Tk40VerAutoStutzenList>());
    // The node path runs through the children.
    ASSERT_NE(AddExtraStutzen(modul, ver, nlib::TNLSide::Above, TStutzenTyp::stFlansch), nullptr);
    ver = dynamic_cast<Tk40VerAbschnitt*>(Abschnitt(p, 0));
    EXPECT_TRUE(ver->GetExtraList()->GetListItem(0)->GetPath().endsWith(u"Abschnitt A\\"_s + ver->GetExtraList()->GetName() + u'\\' +
                                                                         ver->GetExtraList()->GetListItem(0)->GetName()));

    // Saved and read back, the distributor's section keeps its lists and writes the same bytes.
    QBuffer out;
    out.open(QIODevice::ReadWrite);
    nlib::TNLBinWriter(&out).Save(p);
    auto* loaded = modul.AddChild<Tk40Verteiler>();
    QBuffer in;
    in.setData(out.data());
    in.open(QIODevice::ReadOnly);
    nlib::TObject* object = loaded;
    nlib::TNLBinReader(&in).Load(object, &modul);
    ASSERT_EQ(object, loaded);
    EXPECT_EQ(&Abschnitt(loaded, 0)->GetAutoList()->ClassType(), &TypeOf<Tk40VerAutoStutzenList>());
    EXPECT_EQ(Abschnitt(loaded, 0)->GetExtraList()->GetCount(), 1);
    QBuffer again;
    again.open(QIODevice::ReadWrite);
    nlib::TNLBinWriter(&again).Save(loaded);
    EXPECT_EQ(again.data(), out.data());
}

// A section without chambers, which no product of the program has (each chamber of the product
// has its section chamber): asking for its last section chamber is an index error.
TEST_F(K40Abschnitt, WithoutChambersTheLastSectionChamberIsAnIndexError)
{
    auto* p = Run(1000);
    Tk40AbschnKammer* kammer = nullptr;
    ASSERT_EQ(Abschnitt(p, 0)->GetAbschnKammerList()->GetCount(), 0);
    EXPECT_THROW(Abschnitt(p, 0)->ValidGetLastAbschnKammer(kammer), nlib::EListError);
}

// The program's double chamber.
TEST_F(K40Abschnitt, TheSectionAnswersItsPartsOnlyWhenTheyAreValid)
{
    Tk40Verteiler* p = RealVerteiler(modul);
    ASSERT_NE(p, nullptr) << dialog.Seen.join(u'\n').toStdString();
    Tk40Abschnitt* a = Abschnitt(p, 0);
    Tk40AbschnittEnde* ende = nullptr;
    EXPECT_TRUE(a->ValidGetAbschnittEnde(nlib::TNLSide::Left, ende));
    EXPECT_EQ(ende, a->GetEndeLinks());
    EXPECT_TRUE(a->ValidGetAbschnittEnde(nlib::TNLSide::Right, ende));
    EXPECT_EQ(ende, a->GetEndeRechts());
    EXPECT_FALSE(a->ValidGetAbschnittEnde(nlib::TNLSide::Above, ende));
    Tk40AbschnKammerList* kammern = nullptr;
    EXPECT_TRUE(a->ValidGetAbschnKammerList(kammern));
    EXPECT_EQ(kammern, a->GetAbschnKammerList());
    Tk40AbschnKammer* kammer = nullptr;
    ASSERT_TRUE(a->ValidGetLastAbschnKammer(kammer));
    EXPECT_EQ(kammer, kammern->GetListItem(kammern->GetCount() - 1));
    Ik40StutzenList* liste = nullptr;
    EXPECT_TRUE(a->ValidGetExtraListIntf(liste));
    EXPECT_EQ(liste, static_cast<Ik40StutzenList*>(a->GetExtraList()));
    EXPECT_TRUE(a->ValidGetAutoListIntf(liste));
    EXPECT_EQ(liste, static_cast<Ik40StutzenList*>(a->GetAutoList()));
    // Totals exist and are valid.
    EXPECT_TRUE(a->GetSVStutzenSummen()->IsValid());
    EXPECT_NE(a->GetStutzenSummen(), nullptr);
    EXPECT_TRUE(p->GetAbschnittList()->SVStutzenSummen()->IsValid());
    EXPECT_NE(p->GetAbschnittList()->GetStutzenSummenIntf(), nullptr);
    EXPECT_TRUE(p->GetAbschnittList()->SVKonsoleIstAnzahl()->IsValid());

    // While the change is open, nothing is valid and every answer is false with nothing.
    TNLSuperValue::BeginUpdate(&modul);
    Abschnitt(p, 0)->GetSVAbschnKammerList()->SetIsChanged(true);
    Abschnitt(p, 0)->GetSVAutoList()->SetIsChanged(true);
    Abschnitt(p, 0)->GetSVExtraList()->SetIsChanged(true);
    a = Abschnitt(p, 0);
    kammern = reinterpret_cast<Tk40AbschnKammerList*>(1);
    EXPECT_FALSE(a->ValidGetAbschnKammerList(kammern));
    EXPECT_EQ(kammern, nullptr);
    EXPECT_FALSE(a->ValidGetFirstAbschnKammer(kammer));
    Tk40Stutzen* stutzen = nullptr;
    EXPECT_FALSE(a->ValidGetFirstStutzen(nlib::TNLSide::Above, stutzen));
    EXPECT_FALSE(a->ValidGetExtraListIntf(liste));
    EXPECT_EQ(liste, nullptr);
    NummernSammler sammler;
    EXPECT_FALSE(a->IterateValidStutzenIntf(Tk40StutzenIntfMethod(&sammler, &NummernSammler::Visit)));
    EXPECT_TRUE(sammler.Nummern.empty());
    EXPECT_TRUE(TNLSuperValue::EndUpdate());
}

// On the program's double chamber with a second section behind an angle link.
TEST_F(K40Abschnitt, TheInterfaceFormsAnswerTheSectionChambersAndEndsOfTheTypedOnes)
{
    Tk40Verteiler* p = RealVerteiler(modul);
    ASSERT_NE(p, nullptr) << dialog.Seen.join(u'\n').toStdString();
    ASSERT_TRUE(Change([&] { p->InsertWinkelAbschnitt(p->GetSVAbschnittList()->Count()); }))
        << dialog.Seen.join(u'\n').toStdString();
    ASSERT_EQ(p->GetAbschnittList()->GetAbschnittCount(), 2);
    Tk40Abschnitt* a = p->GetAbschnittList()->GetAbschnitt(0);
    ASSERT_EQ(a->GetSVAbschnVerknTypB()->TypedValue(), Tk40AbschnVerknTyp::Winkel);
    Ik40Abschnitt* intf = a;
    Tk40AbschnKammerList* liste = nullptr;
    Ik40AbschnKammerList* listeIntf = nullptr;
    ASSERT_TRUE(a->ValidGetAbschnKammerList(liste));
    ASSERT_TRUE(intf->ValidGetAbschnKammerListIntf(listeIntf));
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(listeIntf, static_cast<Ik40AbschnKammerList*>(liste));
    ASSERT_GT(liste->GetCount(), 0);
    const int32_t letzte = liste->GetCount() - 1;
    Tk40AbschnKammer* kammer = nullptr;
    Ik40AbschnKammer* kammerIntf = nullptr;
    ASSERT_TRUE(intf->ValidGetFirstAbschnKammerIntf(kammerIntf));
    EXPECT_EQ(kammerIntf, static_cast<Ik40AbschnKammer*>(liste->GetListItem(0)));
    ASSERT_TRUE(intf->ValidGetLastAbschnKammerIntf(kammerIntf));
    ASSERT_TRUE(a->ValidGetLastAbschnKammer(kammer));
    EXPECT_EQ(kammerIntf, static_cast<Ik40AbschnKammer*>(kammer));
    ASSERT_TRUE(intf->ValidGetAbschnKammerIntf(letzte, kammerIntf));
    EXPECT_EQ(kammerIntf, static_cast<Ik40AbschnKammer*>(liste->GetListItem(letzte)));
    // The angle link gives the first section a right end; the left one closes the run.
    for (nlib::TNLSide seite : {nlib::TNLSide::Left, nlib::TNLSide::Right}) {
        Tk40AbschnittEnde* ende = nullptr;
        Ik40AbschnittEnde* endeIntf = reinterpret_cast<Ik40AbschnittEnde*>(1);
        ASSERT_TRUE(a->ValidGetAbschnittEnde(seite, ende));
        ASSERT_TRUE(intf->ValidGetAbschnittEndeIntf(seite, endeIntf));
        EXPECT_EQ(endeIntf, ende ? static_cast<Ik40AbschnittEnde*>(ende) : nullptr);
    }
    Ik40AbschnittEnde* keins = nullptr;
    EXPECT_FALSE(intf->ValidGetAbschnittEndeIntf(nlib::TNLSide::Above, keins));
    // The iteration visits every section chamber in order and stops where the callback aborts.
    std::vector<Ik40AbschnKammer*> besucht;
    EXPECT_TRUE(intf->IterateAbschnKammerIntf([&](Ik40AbschnKammer* k, bool&) { besucht.push_back(k); }));
    EXPECT_EQ(int32_t(besucht.size()), liste->GetCount());
    besucht.clear();
    EXPECT_FALSE(intf->IterateAbschnKammerIntf([&](Ik40AbschnKammer* k, bool& abort) {
        besucht.push_back(k);
        abort = true;
    }));
    EXPECT_EQ(besucht.size(), 1u);
}

// The program's double chamber of two sections, one top-row nozzle and two drains (below, one
// per chamber) each; section A has an extra nozzle below and one in front.
TEST_F(K40Abschnitt, NozzlesAreFoundBySideAndChamberAutomaticBeforeExtra)
{
    Tk40Verteiler* p = RealRun({1000, 800});
    ASSERT_NE(p, nullptr);
    ASSERT_NE(AddExtraStutzen(modul, Abschnitt(p, 0), nlib::TNLSide::Under, TStutzenTyp::stMuffe), nullptr);
    ASSERT_NE(AddExtraStutzen(modul, Abschnitt(p, 0), nlib::TNLSide::Front, TStutzenTyp::stMuffe), nullptr);
    Tk40Abschnitt* a = Abschnitt(p, 0);
    ASSERT_EQ(a->GetAutoList()->GetCount(), 2);
    for (int32_t k = 0; k < 2; ++k) {
        ASSERT_EQ(a->GetAutoList()->GetListItem(k)->SVVerteilerSeite()->TypedValue(), nlib::TNLSide::Under);
        ASSERT_EQ(a->GetAutoList()->GetListItem(k)->SVKammerIndex()->TypedValue(), k);
    }
    struct Fall {
        nlib::TNLSide seite;
        int32_t kammer;
        Tk40Stutzen* erwartet;
    };
    const Fall imAbschnitt[] = {
        {nlib::TNLSide::Under, -1, a->GetAutoList()->GetListItem(0)},
        {nlib::TNLSide::Under, 1, a->GetAutoList()->GetListItem(1)},
        {nlib::TNLSide::Front, -1, a->GetExtraList()->GetListItem(1)},
        {nlib::TNLSide::Behind, -1, nullptr},
    };
    for (const Fall& f : imAbschnitt) {
        SCOPED_TRACE(int(f.seite) * 10 + f.kammer);
        Tk40Stutzen* s = reinterpret_cast<Tk40Stutzen*>(1);
        EXPECT_TRUE(a->ValidGetFirstStutzen(f.seite, f.kammer, s));
        EXPECT_EQ(s, f.erwartet);
        Ik40Stutzen* si = nullptr;
        EXPECT_TRUE(a->ValidGetFirstStutzenIntf(f.seite, f.kammer, si));
        EXPECT_EQ(si, static_cast<Ik40Stutzen*>(f.erwartet));
    }

    const Fall inDerListe[] = {
        {nlib::TNLSide::Under, -1, a->GetAutoList()->GetListItem(0)},
        {nlib::TNLSide::Under, 1, a->GetAutoList()->GetListItem(1)},
        {nlib::TNLSide::Above, -1, nullptr},
        {nlib::TNLSide::Front, -1, nullptr},
    };
    Tk40AbschnittList* liste = p->GetAbschnittList();
    for (const Fall& f : inDerListe) {
        SCOPED_TRACE(int(f.seite) * 10 + f.kammer);
        Tk40AutoStutzen* s = nullptr;
        EXPECT_TRUE(liste->FindAutoStutzen(f.seite, f.kammer, s));
        EXPECT_EQ(s, f.erwartet);
    }
    Tk40AutoStutzen* s = nullptr;
    EXPECT_TRUE(liste->FindAutoStutzen(nlib::TNLSide::Under, s));
    EXPECT_EQ(s, a->GetAutoList()->GetListItem(0));
    // A nozzle met on the way that cannot tell its side yet makes the search wait.
    TNLSuperValue::BeginUpdate(&modul);
    Abschnitt(p, 0)->GetAutoList()->GetListItem(0)->SVVerteilerSeite()->SetIsChanged(true);
    s = reinterpret_cast<Tk40AutoStutzen*>(1);
    EXPECT_FALSE(p->GetAbschnittList()->FindAutoStutzen(nlib::TNLSide::Above, s));
    EXPECT_EQ(s, nullptr);
    EXPECT_TRUE(TNLSuperValue::EndUpdate());
    liste = p->GetAbschnittList();
    a = Abschnitt(p, 0);

    // The list's iterations run section after section and stop where a callback aborts.
    struct Iteration {
        const char* name;
        std::function<bool(NummernSammler&)> lauf;
        std::vector<int32_t> alle;
    };
    const auto m = [](NummernSammler& n) { return Tk40StutzenIntfMethod(&n, &NummernSammler::Visit); };
    // Numbers: the top rows 1 and 2, A's extra nozzles 3 and 4, the drains 5 to 8.
    const Iteration iterationen[] = {
        {"alle", [&](NummernSammler& n) { return liste->IterateStutzenIntf(m(n)); }, {1, 3, 4, 5, 6, 2, 7, 8}},
        {"gültige", [&](NummernSammler& n) { return liste->IterateValidStutzenIntf(m(n)); }, {1, 3, 4, 5, 6, 2, 7, 8}},
        {"extra", [&](NummernSammler& n) { return liste->IterateExtraStutzenIntf(m(n)); }, {3, 4}},
        {"auto", [&](NummernSammler& n) { return liste->IterateAutoStutzenIntf(m(n)); }, {5, 6, 7, 8}},
        {"gültige extra", [&](NummernSammler& n) { return liste->IterateValidExtraStutzenIntf(m(n)); }, {3, 4}},
        {"gültige auto", [&](NummernSammler& n) { return liste->IterateValidAutoStutzenIntf(m(n)); }, {5, 6, 7, 8}},
    };
    for (const Iteration& it : iterationen) {
        SCOPED_TRACE(it.name);
        NummernSammler ganz;
        EXPECT_TRUE(it.lauf(ganz));
        EXPECT_EQ(ganz.Nummern, it.alle);
        NummernSammler halb;
        halb.AbbruchNach = int32_t(it.alle.size()) - 1;
        EXPECT_FALSE(it.lauf(halb));
        EXPECT_EQ(halb.Nummern, std::vector<int32_t>(it.alle.begin(), it.alle.end() - 1));
    }
}

// The program's double chamber of two sections, the first with two top-row flanges and an
// extra socket: totals and volumes count every enabled nozzle of every section, its rows too,
// and leave a disabled one out.
TEST_F(K40Abschnitt, TotalsAndVolumesCountOnlyTheEnabledNozzlesOfEverySection)
{
    Tk40Verteiler* p = RealRun({1000, 800});
    ASSERT_NE(p, nullptr);
    const auto reihe = [&] { return static_cast<Tk40VerAbschnitt*>(Abschnitt(p, 0))->GetPrimaryList(); };
    const nlib::TypeInfo* klasse = nullptr;
    ASSERT_TRUE(Abschnitt(p, 0)->GetStutzenClass(Tk40StutzenListMode::Primary, klasse) && klasse);
    ASSERT_TRUE(Change([&] { static_cast<Tk40VerAbschnitt*>(Abschnitt(p, 0))->GetSVPrimaryList()->Insert(0, klasse); }))
        << dialog.Seen.join(u'\n').toStdString();
    ASSERT_NE(AddExtraStutzen(modul, Abschnitt(p, 0), nlib::TNLSide::Above, TStutzenTyp::stMuffe), nullptr);
    const auto anzahl = [](const Ik40StutzenSummen* summen, TStutzenTyp typ) {
        int32_t n = 0;
        for (int32_t i = 0; summen && i < summen->GetStutzenDataCount(typ); ++i)
            n += summen->GetStutzenData(typ, i).Count;
        return n;
    };
    // What the section's nozzles hold, walked as the planner sees them.
    struct Inhalt {
        double volumen = 0, flaeche = 0;
        int32_t flansche = 0;
        void Add(Ik40Stutzen* AIntf, bool&)
        {
            auto* s = dynamic_cast<Tk40Stutzen*>(AIntf);
            if (!s || !s->SVEnabled()->TypedValue())
                return;
            volumen += s->SVLichtesVolumen()->TypedValue();
            flaeche += s->SVAussenFlaeche()->TypedValue();
            flansche += s->SVStutzenTyp()->TypedValue() == TStutzenTyp::stFlansch;
        }
    };
    const auto pruefe = [&](int32_t flanscheOben) {
        Tk40AbschnittList* liste = p->GetAbschnittList();
        double volumen = 0, flaeche = 0;
        int32_t flansche = 0;
        for (int32_t i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            Tk40Abschnitt* a = Abschnitt(p, i);
            Inhalt inhalt;
            ASSERT_TRUE(a->IterateStutzenIntf(Tk40StutzenIntfMethod(&inhalt, &Inhalt::Add)));
            double kammern = 0, kammernFlaeche = 0;
            for (int32_t k = 0; k < a->GetAbschnKammerList()->GetCount(); ++k) {
                kammern += a->GetAbschnKammerList()->GetListItem(k)->GetSVLichtesVolumen()->TypedValue();
                kammernFlaeche += a->GetAbschnKammerList()->GetListItem(k)->GetSVAussenFlaeche()->TypedValue();
            }
            EXPECT_NEAR(a->GetSVLichtesVolumen()->TypedValue(), kammern + inhalt.volumen, 1e-6);
            EXPECT_NEAR(a->GetSVAussenFlaeche()->TypedValue(), kammernFlaeche + inhalt.flaeche, 1e-6);
            EXPECT_DOUBLE_EQ(a->GetSVLichtesVolumenCM()->TypedValue(), a->GetSVLichtesVolumen()->TypedValue() / 1e9);
            EXPECT_EQ(anzahl(a->GetStutzenSummen(), TStutzenTyp::stFlansch), inhalt.flansche);
            volumen += a->GetSVLichtesVolumen()->TypedValue();
            flaeche += a->GetSVAussenFlaeche()->TypedValue();
            flansche += inhalt.flansche;
        }
        EXPECT_EQ(anzahl(Abschnitt(p, 0)->GetStutzenSummen(), TStutzenTyp::stMuffe), 1);
        EXPECT_EQ(anzahl(liste->GetStutzenSummenIntf(), TStutzenTyp::stFlansch), flansche);
        EXPECT_GE(anzahl(Abschnitt(p, 0)->GetStutzenSummen(), TStutzenTyp::stFlansch), flanscheOben);
        EXPECT_NEAR(liste->SVLichtesVolumen()->TypedValue(), volumen, 1e-6);
        EXPECT_NEAR(liste->SVAussenFlaeche()->TypedValue(), flaeche, 1e-6);
        EXPECT_DOUBLE_EQ(p->SVLichtesVolumen()->TypedValue(), liste->SVLichtesVolumen()->TypedValue());
    };
    ASSERT_EQ(reihe()->GetStutzenCount(), 2);
    Tk40Stutzen* erster = reihe()->GetListItem(0);
    ASSERT_EQ(erster->SVStutzenTyp()->TypedValue(), TStutzenTyp::stFlansch);
    const double erstes = erster->SVLichtesVolumen()->TypedValue();
    ASSERT_GT(erstes, 0);
    pruefe(2);
    const double vorher = Abschnitt(p, 0)->GetSVLichtesVolumen()->TypedValue();
    // The first top flange switched off: its volume leaves the section's.
    ASSERT_TRUE(Change([&] { reihe()->GetListItem(0)->SVEnabled()->SetTypedValue(false); })) << dialog.Seen.join(u'\n').toStdString();
    pruefe(1);
    EXPECT_NEAR(Abschnitt(p, 0)->GetSVLichtesVolumen()->TypedValue(), vorher - erstes, 1e-6);
    // The interface forms still hand the disabled nozzle on; the plain forms skip it.
    int32_t alle = 0, an = 0;
    struct Zaehler {
        int32_t& n;
        void Intf(Ik40Stutzen*, bool&) { ++n; }
        void Plain(Tk40Stutzen*, bool&) { ++n; }
    } zAlle{alle}, zAn{an};
    EXPECT_TRUE(p->GetAbschnittList()->IterateStutzenIntf(Tk40StutzenIntfMethod(&zAlle, &Zaehler::Intf)));
    EXPECT_TRUE(p->GetAbschnittList()->IterateStutzen(Tk40StutzenMethod(&zAn, &Zaehler::Plain)));
    EXPECT_EQ(alle, an + 1);
}

/// "Root(A(p),B)": each node of the scene with its children in parentheses.
QString Szene(nlib::TOCC_Node* node)
{
    QString text = node->GetName();
    if (node->GetCount() == 0)
        return text;
    QStringList kinder;
    for (int32_t i = 0; i < node->GetCount(); ++i)
        kinder << Szene(node->GetNode(i));
    return text + u'(' + kinder.join(u',') + u')';
}

/// "oben(2),unten(1)": the side assemblies under the scene's "Stutzen" with their counts of
/// nozzle assemblies.
QString Seiten(nlib::TOCC_Node* AStutzen)
{
    QStringList seiten;
    for (int32_t i = 0; AStutzen && i < AStutzen->GetCount(); ++i)
        seiten << AStutzen->GetNode(i)->GetName() + u'(' + QString::number(AStutzen->GetNode(i)->GetCount()) + u')';
    return seiten.join(u',');
}

// The program's double chamber, its top-row nozzle and its two drains below, and the extra
// nozzles of each case.
TEST_F(K40Abschnitt, TheNozzlesOfASectionBuildOneAssemblyPerSideAndEmptyOnesGo)
{
    Tk40Verteiler* p = RealRun({1000});
    ASSERT_NE(p, nullptr);
    struct Fall {
        std::vector<nlib::TNLSide> stutzen;
        const char16_t* seiten;
    };
    const Fall faelle[] = {
        // The rows' end distances are no nozzles and leave no assembly.
        {{}, u"oben(1),unten(2)"},
        {{nlib::TNLSide::Left, nlib::TNLSide::Above, nlib::TNLSide::Left}, u"oben(2),unten(2),links(2)"},
        {{nlib::TNLSide::Right, nlib::TNLSide::Under, nlib::TNLSide::Behind, nlib::TNLSide::Front},
         u"oben(1),unten(3),vorne(1),hinten(1),rechts(1)"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(QString::fromUtf16(f.seiten).toStdString());
        ASSERT_TRUE(Change([&] { Abschnitt(p, 0)->GetSVExtraList()->Clear(); })) << dialog.Seen.join(u'\n').toStdString();
        for (nlib::TNLSide seite : f.stutzen)
            ASSERT_NE(AddExtraStutzen(modul, Abschnitt(p, 0), seite, TStutzenTyp::stMuffe), nullptr);
        nlib::TOCC_Document doc;
        nlib::Tk40GraphicData3D g(&doc);
        Abschnitt(p, 0)->MakeGraphic3D(g);
        EXPECT_EQ(g.CurAssembly(), doc.Root());
        // The section chambers build their own "Kammerliste" beside the nozzles.
        QStringList oberste;
        nlib::TOCC_Node* stutzen = nullptr;
        for (int32_t i = 0; i < doc.Root()->GetCount(); ++i) {
            oberste << doc.Root()->GetNode(i)->GetName();
            if (doc.Root()->GetNode(i)->GetName() == u"Stutzen")
                stutzen = doc.Root()->GetNode(i);
        }
        EXPECT_TRUE(oberste.contains(u"Kammerliste"_s)) << oberste.join(u',').toStdString();
        ASSERT_NE(stutzen, nullptr);
        EXPECT_EQ(Seiten(stutzen), QString::fromUtf16(f.seiten));
    }
    // One side and one chamber: the other nozzles of that side stay out; each nozzle builds an
    // assembly of its name.
    ASSERT_TRUE(Change([&] { Abschnitt(p, 0)->GetSVExtraList()->Clear(); })) << dialog.Seen.join(u'\n').toStdString();
    for (int32_t kammer : {0, 1, 1}) {
        Tk40Stutzen* s = AddExtraStutzen(modul, Abschnitt(p, 0), nlib::TNLSide::Under, TStutzenTyp::stMuffe);
        ASSERT_NE(s, nullptr);
        const int32_t index = Abschnitt(p, 0)->GetExtraList()->GetCount() - 1;
        ASSERT_TRUE(Change([&] { s->SVKammerIndex()->SetTypedValue(kammer); })) << dialog.Seen.join(u'\n').toStdString();
        ASSERT_EQ(Abschnitt(p, 0)->GetExtraList()->GetListItem(index)->SVKammerIndex()->TypedValue(), kammer);
    }
    nlib::TOCC_Document doc;
    nlib::Tk40GraphicData3D g(&doc);
    static_cast<Ik40Abschnitt*>(Abschnitt(p, 0))->MakeStutzenGraphic3D(g, nlib::TNLSide::Under, 1);
    // Chamber 1's drain and the two extra nozzles on chamber 1.
    QStringList namen;
    for (int32_t i = 0; i < doc.Root()->GetCount(); ++i)
        namen << doc.Root()->GetNode(i)->GetName();
    const Tk40Abschnitt* a = Abschnitt(p, 0);
    EXPECT_EQ(namen, (QStringList{a->GetExtraList()->GetListItem(1)->GetName(), a->GetExtraList()->GetListItem(2)->GetName(),
                                  a->GetAutoList()->GetListItem(1)->GetName()}));
}
} // namespace
} // namespace k40::test

