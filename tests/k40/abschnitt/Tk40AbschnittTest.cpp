// The run of a product: sections and links in the section list of a test distributor, their
// lengths, positions along the developed length, frames in space and angle links.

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
#include "nlib/core/TNLBinReader.h"
#include "nlib/core/TNLBinWriter.h"
#include "nlib/core/TNLLink.h"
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
#include "tdb40/bauteil/TDB40BauteilCUProfil.h"
#include "tdb40/productdef/TDB40ProductDefKammer.h"
#include "tdb40/productdef/TDB40ProductDefKammerList.h"
#include "tdb40/productdef/TDB40ProductDefVerteilerArten.h"
#include "tdb40/productdef/TDB40ProductDefVerteilerAusf.h"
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
        defLink.reset();
    }

    nlib::TNLCustomNode* ChangeRoot() override { return &modul; }

    /// A distributor without definition whose run is a closing link, then per length a
    /// section and the link after it: an angle link of the given angle where one is given
    /// (NaN: a plain link).
    TestVerteiler* Run(const std::vector<double>& laengen, const std::vector<double>& winkel = {})
    {
        auto* p = modul.AddChild<TestVerteiler>();
        EXPECT_TRUE(TNLSuperValue::UpdateAll(&modul));
        EXPECT_TRUE(Change([&] { Fill(p, laengen, winkel); })) << dialog.Seen.join(u'\n').toStdString();
        // A new angle link takes a right angle at its first validation; the angles come after.
        EXPECT_TRUE(Change([&] {
            for (size_t i = 0; i < winkel.size(); ++i)
                if (auto* w = dynamic_cast<Tk40WinkelAbschnVerkn*>(Item(p, int32_t(2 * i + 2))))
                    w->GetSVWinkel()->SetTypedValue(winkel[i]);
        })) << dialog.Seen.join(u'\n').toStdString();
        return p;
    }
    void Fill(TestVerteiler* p, const std::vector<double>& laengen, const std::vector<double>& winkel)
    {
        nlib::TNLListNodeSuperValue* liste = p->GetSVAbschnittList();
        liste->Add(&TypeOf<Tk40AbschnittVerknuepfung>());
        for (size_t i = 0; i < laengen.size(); ++i) {
            auto* a = static_cast<TestAbschnitt*>(liste->Add(&TypeOf<TestAbschnitt>()));
            a->GetSVLaenge()->SetTypedValue(laengen[i]);
            const bool winkelLink = i + 1 < laengen.size() && i < winkel.size() && !std::isnan(winkel[i]);
            if (winkelLink) {
                liste->Add(&TypeOf<Tk40WinkelAbschnVerkn>());
            } else {
                liste->Add(&TypeOf<Tk40AbschnittVerknuepfung>());
            }
        }
    }
    static Tk40Abschnitt* Abschnitt(Tk40Product* p, int32_t i) { return p->GetAbschnittList()->GetAbschnitt(i); }
    static Tk40AbschnittItem* Item(Tk40Product* p, int32_t i) { return p->GetAbschnittList()->GetListItem(i); }

    /// A single-chamber definition with one execution at 10 bar on the demo's U profile
    /// 100 x 50: it gives the product one chamber of that profile's width and height.
    TEinkammerDef* KammerDefinition()
    {
        auto* def = dynamic_cast<TEinkammerDef*>(nlib::TNLTypeDefList::CreateObject(TypeOf<TEinkammerDef>(), &modul));
        if (!def)
            return nullptr;
        defLink = std::make_unique<nlib::TNLLink<TCustomVerteilerDef>>(&modul);
        defLink->SetTypedObject(def);
        auto* ausf = dynamic_cast<TVerteilerAusf*>(def->CustomAusfList()->Add());
        if (!ausf)
            return nullptr;
        ausf->SetPruefDruck(10);
        auto* kammerListe = dynamic_cast<TKammerListDefLinkGrpVU1*>(ausf->KammerDefList());
        if (!kammerListe)
            return nullptr;
        auto* u = FindFirstNode<TBauUProfil>(TDB()->Root(), [](auto* t) { return t->Hoehe() == 100 && t->Breite() == 50; });
        if (!u)
            return nullptr;
        auto* k = dynamic_cast<TVUKammerDef*>(nlib::TNLTypeDefList::CreateObject(TypeOf<TVUKammerDef>(), &modul));
        k->ProfilLink()->SetTypedObject(u);
        kammerListe->SetKammerDef1(k);
        return def;
    }
    /// The run with the chambers of KammerDefinition.
    TestVerteiler* RunMitKammern(const std::vector<double>& laengen, const std::vector<double>& winkel = {})
    {
        TEinkammerDef* def = KammerDefinition();
        auto* p = Run(laengen, winkel);
        EXPECT_TRUE(def && Change([&] {
            p->GetSVCustomVerteilerDef()->SetTypedObject(def);
            p->GetSVPruefdruck()->SetTypedValue(10);
        })) << dialog.Seen.join(u'\n').toStdString();
        return p;
    }

    RecordingMessageDialog dialog{RecordingMessageDialog::TForm::CaptionMessage};
    TestModul modul;
    std::unique_ptr<nlib::TNLLink<TCustomVerteilerDef>> defLink;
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

TEST_F(K40Abschnitt, SectionsFollowEachOtherAlongTheDevelopedLength)
{
    auto* p = Run({100, 200, 300});
    Tk40AbschnittList* liste = p->GetAbschnittList();
    ASSERT_EQ(liste->GetCount(), 7);
    // Without chambers a section holds no section chamber.
    EXPECT_EQ(Abschnitt(p, 0)->GetAbschnKammerList()->GetCount(), 0);
    ASSERT_EQ(liste->GetAbschnittCount(), 3);
    const double pos[3][2] = {{0, 100}, {100, 300}, {300, 600}};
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
        EXPECT_EQ(a->GetSVAbschnVerknTypA()->TypedValue(), Tk40AbschnVerknTyp::None);
        EXPECT_FALSE(a->GetSVIsAbgewinkelt()->TypedValue());
        ExpectPosition(a->GetSVAbsPositionA()->TypedValue(), {pos[i][0], 0, 0}, {1, 0, 0});
        ExpectPosition(a->GetSVAbsPositionB()->TypedValue(), {pos[i][1], 0, 0}, {1, 0, 0});
        EXPECT_EQ(liste->GetLeftAbschnittVerknuepfung(i), Item(p, 2 * i));
        EXPECT_EQ(liste->GetRightAbschnittVerknuepfung(i), Item(p, 2 * i + 2));
    }
    EXPECT_EQ(Abschnitt(p, 1)->GetName(), u"Abschnitt B"_s);
    EXPECT_EQ(Abschnitt(p, 2)->GetCaption(), u"Abschnitt C: L=300mm"_s);
    ExpectPosition(Item(p, 0)->GetSVAbsPositionA()->TypedValue(), {0, 0, 0}, {1, 0, 0});
    EXPECT_DOUBLE_EQ(liste->SVGestreckteLaenge()->TypedValue(), 600);
    EXPECT_EQ(liste->GetAbschnitt(3), nullptr);
    EXPECT_EQ(liste->GetLeftAbschnittVerknuepfung(-1), nullptr);

    // A longer first section moves everything after it in the same update.
    ASSERT_TRUE(Change([&] { Abschnitt(p, 0)->GetSVLaenge()->SetTypedValue(150); }));
    EXPECT_DOUBLE_EQ(Abschnitt(p, 2)->GetSVPosB()->TypedValue(), 650);
    ExpectPosition(Abschnitt(p, 2)->GetSVAbsPositionA()->TypedValue(), {350, 0, 0}, {1, 0, 0});
}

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

TEST_F(K40Abschnitt, AnAngleLinkTurnsTheRunAtTheJoint)
{
    struct Fall {
        double winkel;
        double endeY;
        double richtungY;
    };
    for (const Fall& f : {Fall{90, -500, -1}, Fall{270, 500, 1}}) {
        SCOPED_TRACE(f.winkel);
        auto* p = Run({1000, 500}, {f.winkel});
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

TEST_F(K40Abschnitt, TheMitreReachesHalfTheWidthAtARightAngle)
{
    TEinkammerDef* def = KammerDefinition();
    ASSERT_NE(def, nullptr);
    auto* p = Run({1000, 500}, {90});
    ASSERT_TRUE(Change([&] {
        p->GetSVCustomVerteilerDef()->SetTypedObject(def);
        p->GetSVPruefdruck()->SetTypedValue(10);
    })) << dialog.Seen.join(u'\n').toStdString();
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
        // The volume is the clear cross-section along the chamber's profile and what its ends
        // add (a closing end's cap, nothing at the mitre).
        Tk40AbschnKammer* ak = Abschnitt(p, i)->GetAbschnKammerList()->GetListItem(0);
        EXPECT_DOUBLE_EQ(Abschnitt(p, i)->GetSVLichtesVolumen()->TypedValue(),
                         p->GetKammerList()->GetListItem(0)->GetSVLichterQuerschnitt()->TypedValue()
                                 * ak->GetSVProfilLaenge()->TypedValue()
                             + (ak->EndeLinks() ? ak->EndeLinks()->GetSVLichtesVolumen()->TypedValue() : 0.0)
                             + (ak->EndeRechts() ? ak->EndeRechts()->GetSVLichtesVolumen()->TypedValue() : 0.0));
    }
    ASSERT_TRUE(Change([&] { Abschnitt(p, 0)->GetSVMitNaechstemAbschnFertigen()->SetTypedValue(false); }));
    ASSERT_TRUE(Change([&] { Abschnitt(p, 0)->GetSVLaenge()->SetTypedValue(900); }));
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

TEST_F(K40Abschnitt, ABrokenAlternationEndsInAnUnresolvedChange)
{
    auto* p = modul.AddChild<TestVerteiler>();
    ASSERT_TRUE(TNLSuperValue::UpdateAll(&modul));
    EXPECT_FALSE(Change([&] {
        nlib::TNLListNodeSuperValue* liste = p->GetSVAbschnittList();
        liste->Add(&TypeOf<Tk40AbschnittVerknuepfung>());
        liste->Add(&TypeOf<TestAbschnitt>());
        liste->Add(&TypeOf<TestAbschnitt>());
    }));
    EXPECT_EQ(p->GetAbschnittList()->GetCount(), 0);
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

TEST_F(K40Abschnitt, TheAutomaticNozzlesFollowTheClassList)
{
    using Liste = std::vector<std::pair<int32_t, double>>;
    auto* p = Run({1000});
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

TEST_F(K40Abschnitt, NozzleNumbersRunOverAllSectionsExtraFirst)
{
    auto* p = Run({100, 200, 300});
    // Extra nozzles 2, 0, 1 and automatic nozzles 1, 2, 0 over the sections, in one change.
    ASSERT_TRUE(Change([&] {
        const int32_t extra[3] = {2, 0, 1};
        const int32_t autos[3] = {1, 2, 0};
        for (int32_t i = 0; i < 3; ++i) {
            auto* a = static_cast<TestAbschnitt*>(Abschnitt(p, i));
            for (int32_t n = 0; n < extra[i]; ++n)
                a->GetSVExtraList()->Add(&TypeOf<Tk40ExtraStutzen>());
            a->Klassen.Clear();
            for (int32_t n = 0; n < autos[i]; ++n)
                a->Klassen.Add(TypeOf<Tk40AutoStutzen>(), n);
            a->GetSVAutoStuClassList()->SetIsChanged(true);
        }
    })) << dialog.Seen.join(u'\n').toStdString();
    const int32_t grenzen[3][4] = {{0, 2, 3, 4}, {2, 2, 4, 6}, {2, 3, 6, 6}};
    NummernSammler alle;
    for (int32_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        Tk40Abschnitt* a = Abschnitt(p, i);
        EXPECT_EQ(a->GetSVFirstExtraStuNr()->TypedValue(), grenzen[i][0]);
        EXPECT_EQ(a->GetSVLastExtraStuNr()->TypedValue(), grenzen[i][1]);
        EXPECT_EQ(a->GetSVFirstAutoStuNr()->TypedValue(), grenzen[i][2]);
        EXPECT_EQ(a->GetSVLastAutoStuNr()->TypedValue(), grenzen[i][3]);
        EXPECT_EQ(a->GetSVStutzenAnzahl()->TypedValue(), a->GetExtraList()->GetCount());
        EXPECT_TRUE(a->IterateStutzenIntf(Tk40StutzenIntfMethod(&alle, &NummernSammler::Visit)));
    }
    EXPECT_EQ(alle.Nummern, (std::vector<int32_t>{1, 2, 4, 5, 6, 3}));
    NummernSammler erster;
    erster.AbbruchNach = 1;
    EXPECT_FALSE(Abschnitt(p, 1)->IterateStutzenIntf(Tk40StutzenIntfMethod(&erster, &NummernSammler::Visit)));
    EXPECT_EQ(erster.Nummern, (std::vector<int32_t>{5}));
    EXPECT_EQ(Abschnitt(p, 0)->GetStutzenCount({Tk40StutzenListMode::Extra, Tk40StutzenListMode::Auto}), 3);
    EXPECT_EQ(Abschnitt(p, 0)->GetStutzenCount({Tk40StutzenListMode::Auto}), 1);
    EXPECT_EQ(p->GetAbschnittList()->SVStutzenAnzahl()->TypedValue(), 3);

    // The first enabled automatic nozzle of the exact class in section order; a derived
    // class, another ID or a disabled nozzle is not found. New nozzles are enabled: switched
    // off first.
    Tk40AbschnittList* liste = p->GetAbschnittList();
    ASSERT_TRUE(Change([&] {
        for (int32_t i = 0; i < 2; ++i)
            for (int32_t j = 0; j < Abschnitt(p, i)->GetAutoList()->GetCount(); ++j)
                Abschnitt(p, i)->GetAutoList()->GetAutoStutzen(j)->SVEnabled()->SetTypedValue(false);
    }));
    EXPECT_EQ(liste->FindAutoStutzen(TypeOf<Tk40AutoStutzen>()), nullptr);
    ASSERT_TRUE(Change([&] {
        for (int32_t i = 0; i < 2; ++i)
            for (int32_t j = 0; j < Abschnitt(p, i)->GetAutoList()->GetCount(); ++j)
                Abschnitt(p, i)->GetAutoList()->GetAutoStutzen(j)->SVEnabled()->SetTypedValue(true);
    }));
    liste = p->GetAbschnittList();
    EXPECT_EQ(liste->FindAutoStutzen(TypeOf<Tk40AutoStutzen>()), Abschnitt(p, 0)->GetAutoList()->GetAutoStutzen(0));
    EXPECT_EQ(liste->FindAutoStutzen(TypeOf<Tk40AutoStutzen>(), 1), Abschnitt(p, 1)->GetAutoList()->GetAutoStutzen(1));
    EXPECT_EQ(liste->FindAutoStutzen(TypeOf<Tk40AutoStutzen>(), 7), nullptr);
    EXPECT_EQ(liste->FindAutoStutzen(TypeOf<Tk40AbsolutStutzen>()), nullptr);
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

TEST_F(K40AbschnittEigeneDB, AConnectionPointKeepsRoomForTheTallestLeadingNozzle)
{
    auto* p = modul.AddChild<TestVerteiler>();
    ASSERT_TRUE(TNLSuperValue::UpdateAll(&modul));
    ASSERT_NE(p->GetTDBRoot(), nullptr);
    ASSERT_NE(p->GetTDBRoot()->ParamGrp(), nullptr);
    TTDB40AbschnittParamGrp* param = p->GetTDBRoot()->ParamGrp()->AbschnittParamGrp();
    ASSERT_NE(param, nullptr);
    VerbindungParamGuard guard(param);
    param->SetVerbMinAbstand(150);
    param->SetVerbEntkopplung(20);

    ASSERT_TRUE(Change([&] {
        nlib::TNLListNodeSuperValue* liste = p->GetSVAbschnittList();
        liste->Add(&TypeOf<Tk40LiAbschlAbschnVerkn>());
        auto* links = static_cast<TestAbschnitt*>(liste->Add(&TypeOf<TestAbschnitt>()));
        links->GetSVLaenge()->SetTypedValue(1000);
        // A leading connection nozzle, one of a derived class and a nozzle of another kind.
        links->Klassen.Add(TypeOf<Tk40LeadingVerbindungAutoStutzen>(), 1);
        links->Klassen.Add(TypeOf<Tk40RundLeadingVerbindungAutoStutzen>(), 2);
        links->Klassen.Add(TypeOf<Tk40DependVerbindungAutoStutzen>(), 3);
        liste->Add(&TypeOf<Tk40VerbindungAbschnVerkn>());
        static_cast<TestAbschnitt*>(liste->Add(&TypeOf<TestAbschnitt>()))->GetSVLaenge()->SetTypedValue(500);
        liste->Add(&TypeOf<Tk40ReAbschlAbschnVerkn>());
    })) << dialog.Seen.join(u'\n').toStdString();
    const auto verb = [&] { return static_cast<Tk40VerbindungAbschnVerkn*>(Item(p, 2)); };
    const auto setzeHoehen = [&](double a, double b, double c) {
        return Change([&] {
            Tk40AutoStutzenList* auto_ = Abschnitt(p, 0)->GetAutoList();
            auto_->GetAutoStutzen(0)->GetSVMinHoehe()->SetTypedValue(a);
            auto_->GetAutoStutzen(1)->GetSVMinHoehe()->SetTypedValue(b);
            auto_->GetAutoStutzen(2)->GetSVMinHoehe()->SetTypedValue(c);
        });
    };
    EXPECT_EQ(verb()->GetName(), u"  Verbindungsstelle"_s);
    EXPECT_EQ(verb()->GetAbschnVerknTyp(), Tk40AbschnVerknTyp::Verbindung);
    EXPECT_EQ(Abschnitt(p, 0)->GetSVAbschnVerknTypB()->TypedValue(), Tk40AbschnVerknTyp::Verbindung);
    EXPECT_EQ(Abschnitt(p, 1)->GetSVAbschnVerknTypA()->TypedValue(), Tk40AbschnVerknTyp::Verbindung);
    EXPECT_TRUE(verb()->GetDrehpunktVisible());
    EXPECT_FALSE(verb()->GetDrehpunktReadOnly());
    ASSERT_EQ(Abschnitt(p, 0)->GetAutoList()->GetCount(), 3);

    // The dependent nozzle's height counts for nothing: 2 x 55 + 20.
    ASSERT_TRUE(setzeHoehen(40, 55, 500)) << dialog.Seen.join(u'\n').toStdString();
    EXPECT_DOUBLE_EQ(verb()->GetSVEntkopplung()->TypedValue(), 20);
    EXPECT_DOUBLE_EQ(verb()->GetSVMinAbstand()->TypedValue(), 130);
    EXPECT_DOUBLE_EQ(verb()->GetSVWinkel()->TypedValue(), 180);
    EXPECT_DOUBLE_EQ(verb()->GetSVAbstand()->TypedValue(), 150);
    EXPECT_DOUBLE_EQ(verb()->GetSVDrehpunktDX()->TypedValue(), 150);
    EXPECT_DOUBLE_EQ(verb()->GetSVDrehpunktDY()->TypedValue(), 0);
    ExpectPosition(Abschnitt(p, 1)->GetSVAbsPositionA()->TypedValue(), {1150, 0, 0}, {1, 0, 0});

    // Taller nozzles push the distance past the parts database's minimum.
    ASSERT_TRUE(setzeHoehen(90, 55, 0));
    EXPECT_DOUBLE_EQ(verb()->GetSVMinAbstand()->TypedValue(), 200);
    EXPECT_DOUBLE_EQ(verb()->GetSVAbstand()->TypedValue(), 200);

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
        const double min = 2 * 90 + f.entkopplungDanach;
        EXPECT_DOUBLE_EQ(verb()->GetSVMinAbstand()->TypedValue(), min);
        EXPECT_DOUBLE_EQ(verb()->GetSVDrehpunktDX()->TypedValue(), std::max(min, 150.0));
        EXPECT_DOUBLE_EQ(verb()->GetSVAbstand()->TypedValue(), std::max(min, 150.0));
    }
}

TEST_F(K40Abschnitt, ASectionEndTakesTheSideOfItsValue)
{
    auto* p = Run({1000});
    Tk40Abschnitt* a = Abschnitt(p, 0);
    EXPECT_EQ(a->GetSVEndeLinks()->GetSeite(), nlib::TNLSide::Left);
    EXPECT_EQ(a->GetSVEndeRechts()->GetSeite(), nlib::TNLSide::Right);
    // The plain section chooses no end kind.
    EXPECT_EQ(a->GetEndeLinks(), nullptr);
    EXPECT_EQ(a->GetEndeRechts(), nullptr);
    for (TSVAbschnittEnde* wert : {a->GetSVEndeLinks(), a->GetSVEndeRechts()}) {
        SCOPED_TRACE(int(wert->GetSeite()));
        Change([&] {
            wert->SetObjectClass(&TypeOf<Tk40AbschnittEnde>());
            ASSERT_NE(wert->TypedPrepareObject(), nullptr);
            EXPECT_EQ(wert->TypedPrepareObject()->GetSeite(), wert->GetSeite());
        });
        if (Tk40AbschnittEnde* ende = wert->TypedObject())
            EXPECT_EQ(ende->GetSeite(), wert->GetSeite());
    }
}

/// The dimensions of a drawing's measure group: the tag of the sub-group holding each, its
/// points and level.
struct Masz {
    int32_t tag;
    double xa, ya, xb, yb;
    int32_t level;
    friend bool operator==(const Masz&, const Masz&) = default;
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

TEST_F(K40AbschnittEigeneDB, TheFrontViewDevelopsTheRunAndTheTopViewPlacesEachSection)
{
    // Two sections of 1000 and 500 joined by a connection point 50 long.
    auto* p = modul.AddChild<TestVerteiler>();
    ASSERT_TRUE(TNLSuperValue::UpdateAll(&modul));
    TTDB40AbschnittParamGrp* param = p->GetTDBRoot()->ParamGrp()->AbschnittParamGrp();
    VerbindungParamGuard guard(param);
    param->SetVerbMinAbstand(50);
    param->SetVerbEntkopplung(0);
    ASSERT_TRUE(Change([&] {
        nlib::TNLListNodeSuperValue* liste = p->GetSVAbschnittList();
        liste->Add(&TypeOf<Tk40LiAbschlAbschnVerkn>());
        static_cast<TestAbschnitt*>(liste->Add(&TypeOf<TestAbschnitt>()))->GetSVLaenge()->SetTypedValue(1000);
        liste->Add(&TypeOf<Tk40VerbindungAbschnVerkn>());
        static_cast<TestAbschnitt*>(liste->Add(&TypeOf<TestAbschnitt>()))->GetSVLaenge()->SetTypedValue(500);
        liste->Add(&TypeOf<Tk40ReAbschlAbschnVerkn>());
    })) << dialog.Seen.join(u'\n').toStdString();
    ASSERT_DOUBLE_EQ(Item(p, 2)->GetSVAbstand()->TypedValue(), 50);
    Tk40AbschnittList* liste = p->GetAbschnittList();
    const double h = p->GetSVKammerHoehe()->TypedValue();
    const Tk40GraphicParts masze{Tk40GraphicPart::KammerLaenge, Tk40GraphicPart::KammerBreiteHoehe};

    // Front: the second section moved on by 1000 + 50; only the first shows the height.
    Zeichnung front(nlib::TNLSight::Front, masze);
    liste->MakeGraphic2D(front.Daten);
    EXPECT_EQ(Masze(front.Daten.Measure), (std::vector<Masz>{{1, 0, 0, 1000, 0, 1}, {3, 0, 0, 0, h, 1}, {1, 1050, 0, 1550, 0, 1}}));
    // One layer per item.
    EXPECT_EQ(front.Daten.Measure->Count(), 5);
    EXPECT_EQ(front.Daten.Kammer->Count(), 5);

    // Top: each section at its own place; with the nozzle chain shown, the lengths one level
    // out and the connection point's offset dimensioned.
    Zeichnung oben(nlib::TNLSight::Above, masze + Tk40GraphicParts{Tk40GraphicPart::StuKette});
    liste->MakeGraphic2D(oben.Daten);
    EXPECT_EQ(Masze(oben.Daten.Measure),
              (std::vector<Masz>{{1, 0, 0, 1000, 0, 2}, {3, 0, 0, 0, 0, 1}, {1, 1000, 0, 1050, 0, 1}, {1, 1050, 0, 1550, 0, 2}}));

    // Without the chain the connection point adds nothing; the bottom view shows nothing.
    Zeichnung ohneKette(nlib::TNLSight::Above, {Tk40GraphicPart::KammerLaenge});
    liste->MakeGraphic2D(ohneKette.Daten);
    EXPECT_EQ(Masze(ohneKette.Daten.Measure), (std::vector<Masz>{{1, 0, 0, 1000, 0, 1}, {1, 1050, 0, 1550, 0, 1}}));
    Zeichnung unten(nlib::TNLSight::Under, masze);
    liste->MakeGraphic2D(unten.Daten);
    EXPECT_TRUE(Masze(unten.Daten.Measure).empty());

    // An angled connection point with a pivot offset to the side is dimensioned along X and
    // along Y; the offset along Y adds to its length.
    ASSERT_TRUE(Change([&] {
        Item(p, 2)->GetSVWinkel()->SetTypedValue(90);
        Item(p, 2)->GetSVDrehpunktDY()->SetTypedValue(30);
    })) << dialog.Seen.join(u'\n').toStdString();
    EXPECT_DOUBLE_EQ(Item(p, 2)->GetSVAbstand()->TypedValue(), 80);
    Zeichnung winkel(nlib::TNLSight::Above, {Tk40GraphicPart::StuKette});
    liste->MakeGraphic2D(winkel.Daten);
    EXPECT_EQ(Masze(winkel.Daten.Measure), (std::vector<Masz>{{1, 1000, 30, 1050, 30, 1}, {1, 1050, 30, 1050, 0, 1}}));
}

TEST_F(K40Abschnitt, AnAngleLinkCutsTheFrontViewAndTurnsTheTopView)
{
    auto* p = RunMitKammern({1000, 500}, {90});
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
        // After the (empty) layers of the nozzle lists, the section chambers' drawing, then the
        // cut lines.
        auto* layer = static_cast<nlib::TNLGraphicGroup*>(front.Daten.Kammer->GetGraphic(item));
        layer->DeleteEmpty();
        EXPECT_EQ(layer->Count(), 2);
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
    // edge of the section chambers drawn there (+b/2).
    const double kante = b / 2;
    EXPECT_NEAR(oben_[0].ya, -b / 2 + kante, 1e-9);
    EXPECT_NEAR(oben_[1].xa, 1000 - b / 2 + kante, 1e-9);
    EXPECT_NEAR(oben_[1].ya, 0, 1e-9);
    EXPECT_NEAR(oben_[1].xb, 1000 - b / 2 + kante, 1e-9);
    EXPECT_NEAR(oben_[1].yb, -500, 1e-9);
}

TEST_F(K40Abschnitt, OnlyACutOfMoreThanATenthOfAMillimetreIsDrawnInTheFrontView)
{
    auto* p = RunMitKammern({1000, 500}, {90});
    const double b = p->GetAbschnittList()->SVMaxBreite()->TypedValue();
    ASSERT_GT(b, 0);
    // The angle whose mitre reaches 0.1 mm, and angles a hair nearer to and farther from a
    // straight run.
    const double grenze = 2 * (90 - std::atan(0.1 / (b / 2)) * 180 / M_PI);
    struct Fall {
        double winkel;
        bool schnitt;
    };
    const Fall faelle[] = {{grenze + 1e-6, false}, {grenze - 1e-6, true}, {180, false}, {90, true}};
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
            // The section chambers' drawing, and the cut line where the mitre is drawn.
            EXPECT_EQ(layer->Count(), f.schnitt ? 2 : 1) << item;
        }
        // The second section follows the first one's end, moved on by both cuts if drawn.
        const std::vector<Masz> masze = Masze(front.Daten.Measure);
        ASSERT_EQ(masze.size(), 2u);
        EXPECT_NEAR(masze[1].xa, 1000 + (f.schnitt ? 2 * o : 0), 1e-9);
    }
}

TEST_F(K40Abschnitt, ASectionShowsSevenChildrenAndTakesTheListClassesOfItsKind)
{
    auto* p = modul.AddChild<TestVerteiler>();
    ASSERT_TRUE(TNLSuperValue::UpdateAll(&modul));
    ASSERT_TRUE(Change([&] {
        nlib::TNLListNodeSuperValue* liste = p->GetSVAbschnittList();
        liste->Add(&TypeOf<Tk40AbschnittVerknuepfung>());
        liste->Add(&TypeOf<TestAbschnitt>());
        liste->Add(&TypeOf<Tk40AbschnittVerknuepfung>());
        liste->Add(&TypeOf<TestVerListAbschnitt>());
        liste->Add(&TypeOf<Tk40AbschnittVerknuepfung>());
    })) << dialog.Seen.join(u'\n').toStdString();
    Tk40Abschnitt* plain = Abschnitt(p, 0);
    Tk40Abschnitt* ver = Abschnitt(p, 1);
    for (Tk40Abschnitt* a : {plain, ver}) {
        SCOPED_TRACE(a->GetName().toStdString());
        ASSERT_EQ(a->GetCount(), 7);
        const nlib::TNLCustomNode* kinder[] = {nullptr, nullptr, a->GetAbschnKammerList(), nullptr, nullptr, a->GetExtraList(), a->GetAutoList()};
        for (int32_t i = 0; i < 7; ++i)
            EXPECT_EQ(a->GetItem(i), kinder[i]) << i;
        EXPECT_EQ(a->GetItem(7), nullptr);
        EXPECT_NE(a->GetExtraList(), nullptr);
        EXPECT_NE(a->GetAutoList(), nullptr);
        EXPECT_EQ(a->GetKonsoleAnzahl(), 0);
        // The list values keep their place among the section's values.
        nlib::TNLSuperValueList* werte = a->SuperValueList();
        int32_t extra = -1, autos = -1;
        for (int32_t i = 0; i < werte->Count(); ++i) {
            extra = werte->GetSuperValue(i) == a->GetSVExtraList() ? i : extra;
            autos = werte->GetSuperValue(i) == a->GetSVAutoList() ? i : autos;
        }
        EXPECT_EQ(autos, extra + 2);
        EXPECT_EQ(werte->GetSuperValue(extra + 1), a->GetSVAutoStuClassList());
    }
    EXPECT_EQ(&plain->GetExtraList()->ClassType(), &TypeOf<Tk40ExtraStutzenList>());
    EXPECT_EQ(&ver->GetExtraList()->ClassType(), &TypeOf<Tk40VerExtraStutzenList>());
    EXPECT_EQ(&ver->GetAutoList()->ClassType(), &TypeOf<Tk40VerAutoStutzenList>());
    // The node path runs through the children.
    ASSERT_TRUE(Change([&] { ver->GetSVExtraList()->Add(); }));
    ver = Abschnitt(p, 1);
    EXPECT_TRUE(ver->GetExtraList()->GetListItem(0)->GetPath().endsWith(u"Abschnitt B\\"_s + ver->GetExtraList()->GetName() + u'\\' +
                                                                         ver->GetExtraList()->GetListItem(0)->GetName()));

    // Saved and read back, the derived section keeps its lists and writes the same bytes.
    QBuffer out;
    out.open(QIODevice::ReadWrite);
    nlib::TNLBinWriter(&out).Save(p);
    auto* loaded = modul.AddChild<TestVerteiler>();
    QBuffer in;
    in.setData(out.data());
    in.open(QIODevice::ReadOnly);
    nlib::TObject* object = loaded;
    nlib::TNLBinReader(&in).Load(object, &modul);
    ASSERT_EQ(object, loaded);
    EXPECT_EQ(&Abschnitt(loaded, 1)->GetAutoList()->ClassType(), &TypeOf<Tk40VerAutoStutzenList>());
    EXPECT_EQ(Abschnitt(loaded, 1)->GetExtraList()->GetCount(), 1);
    QBuffer again;
    again.open(QIODevice::ReadWrite);
    nlib::TNLBinWriter(&again).Save(loaded);
    EXPECT_EQ(again.data(), out.data());
}

TEST_F(K40Abschnitt, TheSectionAnswersItsPartsOnlyWhenTheyAreValid)
{
    auto* p = Run({1000});
    Tk40Abschnitt* a = Abschnitt(p, 0);
    Tk40AbschnittEnde* ende = reinterpret_cast<Tk40AbschnittEnde*>(1);
    EXPECT_TRUE(a->ValidGetAbschnittEnde(nlib::TNLSide::Left, ende));
    EXPECT_EQ(ende, nullptr);
    EXPECT_TRUE(a->ValidGetAbschnittEnde(nlib::TNLSide::Right, ende));
    EXPECT_FALSE(a->ValidGetAbschnittEnde(nlib::TNLSide::Above, ende));
    Tk40AbschnKammerList* kammern = nullptr;
    EXPECT_TRUE(a->ValidGetAbschnKammerList(kammern));
    EXPECT_EQ(kammern, a->GetAbschnKammerList());
    // No section chamber without chambers: asking for the last one is an index error.
    Tk40AbschnKammer* kammer = nullptr;
    EXPECT_THROW(a->ValidGetLastAbschnKammer(kammer), nlib::EListError);
    Ik40StutzenList* liste = nullptr;
    EXPECT_TRUE(a->ValidGetExtraListIntf(liste));
    EXPECT_EQ(liste, static_cast<Ik40StutzenList*>(a->GetExtraList()));
    EXPECT_TRUE(a->ValidGetAutoListIntf(liste));
    EXPECT_EQ(liste, static_cast<Ik40StutzenList*>(a->GetAutoList()));
    // Totals exist and are valid; no nozzle has a bore yet.
    EXPECT_TRUE(a->GetSVStutzenSummen()->IsValid());
    EXPECT_NE(a->GetStutzenSummen(), nullptr);
    EXPECT_TRUE(p->GetAbschnittList()->SVStutzenSummen()->IsValid());
    EXPECT_NE(p->GetAbschnittList()->GetStutzenSummenIntf(), nullptr);
    EXPECT_TRUE(p->GetAbschnittList()->SVKonsoleIstAnzahl()->IsValid());
    EXPECT_EQ(p->GetAbschnittList()->SVKonsoleIstAnzahl()->TypedValue(), 0);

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

TEST_F(K40Abschnitt, NozzlesAreFoundBySideAndChamberAutomaticBeforeExtra)
{
    auto* p = Run({100, 200});
    // Section A: an extra nozzle above and one in front, an automatic nozzle above in
    // chamber 1; section B: an automatic nozzle below in chamber 0.
    ASSERT_TRUE(Change([&] {
        auto* a = static_cast<TestAbschnitt*>(Abschnitt(p, 0));
        a->GetSVExtraList()->Add(&TypeOf<Tk40ExtraStutzen>());
        a->GetSVExtraList()->Add(&TypeOf<Tk40ExtraStutzen>());
        a->Klassen.Add(TypeOf<Tk40AutoStutzen>(), 1);
        a->GetSVAutoStuClassList()->SetIsChanged(true);
        auto* b = static_cast<TestAbschnitt*>(Abschnitt(p, 1));
        b->Klassen.Add(TypeOf<Tk40AutoStutzen>(), 2);
        b->GetSVAutoStuClassList()->SetIsChanged(true);
    })) << dialog.Seen.join(u'\n').toStdString();
    ASSERT_TRUE(Change([&] {
        Tk40Abschnitt* a = Abschnitt(p, 0);
        a->GetExtraList()->GetListItem(0)->SVVerteilerSeite()->SetTypedValue(nlib::TNLSide::Above);
        a->GetExtraList()->GetListItem(1)->SVVerteilerSeite()->SetTypedValue(nlib::TNLSide::Front);
        a->GetAutoList()->GetListItem(0)->SVVerteilerSeite()->SetTypedValue(nlib::TNLSide::Above);
        a->GetAutoList()->GetListItem(0)->SVKammerIndex()->SetTypedValue(1);
        a->GetAutoList()->GetListItem(0)->SVEnabled()->SetTypedValue(true);
        Tk40Abschnitt* b = Abschnitt(p, 1);
        b->GetAutoList()->GetListItem(0)->SVVerteilerSeite()->SetTypedValue(nlib::TNLSide::Under);
        b->GetAutoList()->GetListItem(0)->SVKammerIndex()->SetTypedValue(0);
        b->GetAutoList()->GetListItem(0)->SVEnabled()->SetTypedValue(true);
    })) << dialog.Seen.join(u'\n').toStdString();
    Tk40Abschnitt* a = Abschnitt(p, 0);
    Tk40Abschnitt* b = Abschnitt(p, 1);
    struct Fall {
        nlib::TNLSide seite;
        int32_t kammer;
        Tk40Stutzen* erwartet;
    };
    const Fall imAbschnitt[] = {
        {nlib::TNLSide::Above, -1, a->GetAutoList()->GetListItem(0)},
        {nlib::TNLSide::Above, 1, a->GetAutoList()->GetListItem(0)},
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
        {nlib::TNLSide::Above, -1, a->GetAutoList()->GetListItem(0)},
        {nlib::TNLSide::Above, 0, nullptr},
        {nlib::TNLSide::Under, -1, b->GetAutoList()->GetListItem(0)},
        {nlib::TNLSide::Under, 0, b->GetAutoList()->GetListItem(0)},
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
    EXPECT_EQ(s, b->GetAutoList()->GetListItem(0));
    // A nozzle met on the way that cannot tell its side yet makes the search wait.
    TNLSuperValue::BeginUpdate(&modul);
    Abschnitt(p, 0)->GetAutoList()->GetListItem(0)->SVVerteilerSeite()->SetIsChanged(true);
    s = reinterpret_cast<Tk40AutoStutzen*>(1);
    EXPECT_FALSE(p->GetAbschnittList()->FindAutoStutzen(nlib::TNLSide::Under, s));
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
    const Iteration iterationen[] = {
        {"alle", [&](NummernSammler& n) { return liste->IterateStutzenIntf(m(n)); }, {1, 2, 3, 4}},
        {"gültige", [&](NummernSammler& n) { return liste->IterateValidStutzenIntf(m(n)); }, {1, 2, 3, 4}},
        {"extra", [&](NummernSammler& n) { return liste->IterateExtraStutzenIntf(m(n)); }, {1, 2}},
        {"auto", [&](NummernSammler& n) { return liste->IterateAutoStutzenIntf(m(n)); }, {3, 4}},
        {"gültige extra", [&](NummernSammler& n) { return liste->IterateValidExtraStutzenIntf(m(n)); }, {1, 2}},
        {"gültige auto", [&](NummernSammler& n) { return liste->IterateValidAutoStutzenIntf(m(n)); }, {3, 4}},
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

TEST_F(K40Abschnitt, TotalsAndVolumesCountOnlyTheEnabledNozzlesOfEverySection)
{
    auto* p = Run({100, 200});
    ASSERT_TRUE(Change([&] {
        auto* a = static_cast<TestAbschnitt*>(Abschnitt(p, 0));
        a->GetSVExtraList()->Add(&TypeOf<Tk40ExtraStutzen>());
        a->GetSVExtraList()->Add(&TypeOf<Tk40ExtraStutzen>());
        a->Klassen.Add(TypeOf<Tk40AutoStutzen>(), 1);
        a->Klassen.Add(TypeOf<Tk40AutoStutzen>(), 2);
        a->GetSVAutoStuClassList()->SetIsChanged(true);
        Abschnitt(p, 1)->GetSVExtraList()->Add(&TypeOf<Tk40ExtraStutzen>());
    })) << dialog.Seen.join(u'\n').toStdString();
    // Per nozzle: section, automatic, index, enabled, type, clear volume.
    struct Stutzen {
        int32_t abschnitt;
        bool autos;
        int32_t index;
        bool an;
        TStutzenTyp typ;
        double volumen;
    };
    const Stutzen stutzen[] = {
        {0, false, 0, true, TStutzenTyp::stGewinde, 1000},
        {0, false, 1, true, TStutzenTyp::stMuffe, 2000},
        {0, true, 0, true, TStutzenTyp::stGewinde, 4000},
        {0, true, 1, false, TStutzenTyp::stGewinde, 8000},
        {1, false, 0, true, TStutzenTyp::stGewinde, 16000},
    };
    ASSERT_TRUE(Change([&] {
        for (const Stutzen& st : stutzen) {
            Tk40Abschnitt* a = Abschnitt(p, st.abschnitt);
            Tk40Stutzen* s = st.autos ? static_cast<Tk40StutzenList*>(a->GetAutoList())->GetListItem(st.index)
                                      : static_cast<Tk40StutzenList*>(a->GetExtraList())->GetListItem(st.index);
            s->SVEnabled()->SetTypedValue(st.an);
            s->SVStutzenTyp()->SetTypedValue(st.typ);
            s->SVLichtesVolumen()->SetTypedValue(st.volumen);
            s->SVAussenFlaeche()->SetTypedValue(st.volumen / 10);
        }
    })) << dialog.Seen.join(u'\n').toStdString();
    const auto anzahl = [](const Ik40StutzenSummen* summen, TStutzenTyp typ) {
        int32_t n = 0;
        for (int32_t i = 0; summen && i < summen->GetStutzenDataCount(typ); ++i)
            n += summen->GetStutzenData(typ, i).Count;
        return n;
    };
    Tk40Abschnitt* a = Abschnitt(p, 0);
    EXPECT_EQ(anzahl(a->GetStutzenSummen(), TStutzenTyp::stGewinde), 2);
    EXPECT_EQ(anzahl(a->GetStutzenSummen(), TStutzenTyp::stMuffe), 1);
    EXPECT_DOUBLE_EQ(a->GetSVLichtesVolumen()->TypedValue(), 7000);
    EXPECT_DOUBLE_EQ(a->GetSVAussenFlaeche()->TypedValue(), 700);
    EXPECT_DOUBLE_EQ(a->GetSVLichtesVolumenCM()->TypedValue(), 7000 / 1e9);
    Tk40AbschnittList* liste = p->GetAbschnittList();
    EXPECT_EQ(anzahl(liste->GetStutzenSummenIntf(), TStutzenTyp::stGewinde), 3);
    EXPECT_EQ(anzahl(liste->GetStutzenSummenIntf(), TStutzenTyp::stMuffe), 1);
    EXPECT_DOUBLE_EQ(liste->SVLichtesVolumen()->TypedValue(), 23000);
    EXPECT_DOUBLE_EQ(liste->SVAussenFlaeche()->TypedValue(), 2300);
    // The interface forms still hand the disabled nozzle on; the plain forms skip it.
    int32_t alle = 0, an = 0;
    struct Zaehler {
        int32_t& n;
        void Intf(Ik40Stutzen*, bool&) { ++n; }
        void Plain(Tk40Stutzen*, bool&) { ++n; }
    } zAlle{alle}, zAn{an};
    EXPECT_TRUE(liste->IterateAutoStutzenIntf(Tk40StutzenIntfMethod(&zAlle, &Zaehler::Intf)));
    EXPECT_TRUE(liste->IterateAutoStutzen(Tk40StutzenMethod(&zAn, &Zaehler::Plain)));
    EXPECT_EQ(alle, 2);
    EXPECT_EQ(an, 1);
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

TEST_F(K40Abschnitt, TheNozzlesOfASectionBuildOneAssemblyPerSideAndEmptyOnesGo)
{
    auto* p = Run({1000});
    struct Fall {
        std::vector<std::pair<nlib::TNLSide, int32_t>> stutzen;
        const char16_t* szene;
    };
    const Fall faelle[] = {
        // Nozzles that build nothing: only the empty "Stutzen" stays.
        {{}, u"Root(Stutzen)"},
        {{{nlib::TNLSide::Left, 0}, {nlib::TNLSide::Above, 0}, {nlib::TNLSide::Left, 1}},
         u"Root(Stutzen(oben(2),links(1,3)))"},
        {{{nlib::TNLSide::Right, 0}, {nlib::TNLSide::Under, 0}, {nlib::TNLSide::Behind, 0}, {nlib::TNLSide::Front, 0}},
         u"Root(Stutzen(unten(2),vorne(4),hinten(3),rechts(1)))"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(QString::fromUtf16(f.szene).toStdString());
        ASSERT_TRUE(Change([&] {
            Tk40Abschnitt* a = Abschnitt(p, 0);
            a->GetSVExtraList()->Clear();
            for (const auto& [seite, kammer] : f.stutzen) {
                auto* s = static_cast<Tk40Stutzen*>(a->GetSVExtraList()->Add(&TypeOf<TestBauStutzen>()));
                s->SVVerteilerSeite()->SetTypedValue(seite);
                s->SVKammerIndex()->SetTypedValue(kammer);
            }
        })) << dialog.Seen.join(u'\n').toStdString();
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
        EXPECT_EQ(oberste, (QStringList{u"Kammerliste"_s, u"Stutzen"_s}));
        ASSERT_NE(stutzen, nullptr);
        EXPECT_EQ(u"Root("_s + Szene(stutzen) + u')', QString::fromUtf16(f.szene));
    }
    // One side and one chamber: the other nozzles of that side stay out.
    nlib::TOCC_Document doc;
    nlib::Tk40GraphicData3D g(&doc);
    ASSERT_TRUE(Change([&] {
        Tk40Abschnitt* a = Abschnitt(p, 0);
        a->GetSVExtraList()->Clear();
        for (int32_t kammer : {0, 1, 1}) {
            auto* s = static_cast<Tk40Stutzen*>(a->GetSVExtraList()->Add(&TypeOf<TestBauStutzen>()));
            s->SVVerteilerSeite()->SetTypedValue(nlib::TNLSide::Above);
            s->SVKammerIndex()->SetTypedValue(kammer);
        }
    }));
    static_cast<Ik40Abschnitt*>(Abschnitt(p, 0))->MakeStutzenGraphic3D(g, nlib::TNLSide::Above, 1);
    EXPECT_EQ(Szene(doc.Root()), u"Root(2,3)"_s);
}
} // namespace
} // namespace k40::test

