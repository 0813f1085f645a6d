// The ends of a distributor section: the distance of the outermost nozzles, the insulation and
// cladding offsets by end kind, the outside nozzle positions, and the end objects the section
// chooses by the links beside it; on the sections of distributors and separators as the program
// makes them on the demo database.

#include "k40/K40Fixtures.h"
#include "k40/abschnitt/Tk40VerAbschnittTestSupport.h"

#include "k40/abschnitt/Tk40AbschlussAbschnVerkn.h"
#include "k40/abschnitt/Tk40AbschnittEnde.h"
#include "k40/abschnitt/Tk40AbschnittEndeStandard.h"
#include "k40/abschnitt/Tk40AbschnittEndeVerbindung.h"
#include "k40/abschnitt/Tk40AbschnittEndeWinkel.h"
#include "k40/abschnitt/Tk40AbschnittList.h"
#include "k40/abschnitt/Tk40VerbindungAbschnVerkn.h"
#include "k40/abschnitt/Tk40AbschnittItem.h"
#include "k40/abschnitt/Tk40HYSAbschnitt.h"
#include "k40/abschnitt/Tk40VerAbschnitt.h"
#include "k40/hys/Tk40HYS.h"
#include "k40/isolierung/TK40Isolierung.h"
#include "k40/isolierung/TK40VerIsolierung.h"
#include "k40/stutzen/Tk40ExtraStutzenList.h"
#include "k40/stutzensegment/Tk40StuAbschluss.h"
#include "k40/verteiler/Tk40Verteiler.h"
#include "nlib/math/TNLSVPoint3D.h"
#include "tdb40/productdef/TDB40ProductDefVerteiler.h"
#include "tdb40/types/TDB40EnumSuperValues.h"
#include "k40/stutzen/Tk40AbstandStutzenList.h"
#include "k40/stutzen/Tk40EndabstandStutzen.h"
#include "nlib/math/TNLSVMatrix3D.h"
#include "nlib/core/TNLBinReader.h"
#include "nlib/core/TNLBinWriter.h"
#include "nlib/core/TNLLink.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/core/TNLMessage.h"
#include "nlib/core/TNLMessageList.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVSide.h"
#include "nlib/core/TNLSuperValueHandler.h"
#include "nlib/core/TNLTypeDefList.h"
#include "tdb40/TDB40File.h"
#include "tdb40/TDB40ParamGrp.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/param/TDB40ParamIsolierung.h"
#include "tdb40/productdef/TDB40ProductDefVerteilerArten.h"
#include "tdb40/types/TDB40SuperValues.h"
#include "tdb40/types/Tk40Position3D.h"

#include <QBuffer>

#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <tuple>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace k40::test {
namespace {

using nlib::TNLSuperValue;
using nlib::TypeOf;
using namespace tdb40;

class K40AbschnittEnde : public VerAbschnittFixture {
protected:
    static TTDB40MFIsoParam* MFParam() { return TDB()->Root()->ParamGrp()->IsolierungParamGrp()->MFIsoParam(); }
    static TVerteilerDef* Def(Tk40Verteiler* p) { return p->GetSVVerteilerDefLink()->TypedObject(); }
};

TEST_F(K40AbschnittEnde, TheLinksChooseTheKindOfEnd)
{
    struct Fall {
        VerLink zwischen;
        const nlib::TypeInfo* rechts;
        QString nameRechts;
    };
    const Fall faelle[] = {
        {VerLink::Abschluss, &TypeOf<Tk40AbschnittEndeStandard>(), u"Abschnitt Ende Standard rechts"_s},
        {VerLink::Winkel, &TypeOf<Tk40AbschnittEndeWinkel>(), u"Abschnitt Ende Winkel rechts"_s},
        {VerLink::Verbindung, &TypeOf<Tk40AbschnittEndeVerbindung>(), u"Abschnitt Ende Verbindung rechts"_s},
        {VerLink::Plain, nullptr, QString()},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.nameRechts.toStdString());
        Tk40Verteiler* p = Echt({}, f.zwischen);
        ASSERT_EQ(p->GetAbschnittList()->GetAbschnittCount(), 2);
        Tk40VerAbschnitt* a = Abschnitt(p, 0);
        ASSERT_NE(a->GetEndeLinks(), nullptr);
        EXPECT_EQ(a->GetEndeLinks()->GetName(), u"Abschnitt Ende Standard links"_s);
        EXPECT_EQ(a->GetEndeLinks()->GetSeite(), nlib::TNLSide::Left);
        Tk40AbschnittEnde* rechts = a->GetEndeRechts();
        EXPECT_EQ(rechts ? &rechts->ClassType() : nullptr, f.rechts);
        if (rechts) {
            EXPECT_EQ(rechts->GetName(), f.nameRechts);
            EXPECT_EQ(rechts->GetSeite(), nlib::TNLSide::Right);
            EXPECT_NE(dynamic_cast<Ik40AbschnittEnde*>(rechts), nullptr);
        }
        // The section behind the link sees the same kind from its left.
        Tk40AbschnittEnde* dahinter = Abschnitt(p, 1)->GetEndeLinks();
        EXPECT_EQ(dahinter ? &dahinter->ClassType() : nullptr, f.rechts);
        Clear();
    }
}

TEST_F(K40AbschnittEnde, TheNozzleDistanceDefaultsToTheDefinitionsEndDistance)
{
    // The definitions of the demo database keep their own end distances on each side.
    struct Fall {
        std::optional<TVerteilerTyp> typ;
    };
    for (const Fall f : {Fall{}, Fall{TVerteilerTyp::vtEinkammer}, Fall{TVerteilerTyp::vtTypQ}}) {
        SCOPED_TRACE(f.typ ? int(*f.typ) : -1);
        Tk40Verteiler* p = Echt(f.typ);
        TVerteilerDef* def = Def(p);
        ASSERT_NE(def, nullptr);
        ASSERT_GT(def->EndabstandLinks(), 0);
        Tk40VerAbschnitt* a = Abschnitt(p, 0);
        EXPECT_DOUBLE_EQ(a->GetEndeLinks()->GetSVDefaultStuAbstand()->TypedValue(), def->EndabstandLinks());
        EXPECT_DOUBLE_EQ(a->GetEndeLinks()->GetSVStuAbstand()->TypedValue(), def->EndabstandLinks());
        EXPECT_DOUBLE_EQ(a->GetEndeRechts()->GetSVDefaultStuAbstand()->TypedValue(), def->EndabstandRechts());
        EXPECT_DOUBLE_EQ(a->GetEndeRechts()->GetSVStuAbstand()->TypedValue(), def->EndabstandRechts());
        EXPECT_TRUE(a->GetEndeRechts()->GetSVStuAbstand()->AutoMode());
        // The section's end distances are its ends'.
        EXPECT_DOUBLE_EQ(a->GetSVEndabstandLinks()->TypedValue(), def->EndabstandLinks());
        EXPECT_DOUBLE_EQ(a->GetSVEndabstandRechts()->TypedValue(), def->EndabstandRechts());
        Clear();
    }

    // In a separator there is no distributor: nothing to keep clear.
    auto* h = modul.AddChild<Tk40HYS>();
    ASSERT_TRUE(TNLSuperValue::UpdateAll(&modul)) << Seen();
    Tk40Abschnitt* b = h->GetAbschnittList()->GetAbschnitt(0);
    ASSERT_NE(dynamic_cast<Tk40HYSAbschnitt*>(b), nullptr);
    ASSERT_NE(dynamic_cast<Tk40AbschnittEndeStandard*>(b->GetEndeRechts()), nullptr);
    EXPECT_DOUBLE_EQ(b->GetEndeLinks()->GetSVDefaultStuAbstand()->TypedValue(), 0);
    EXPECT_DOUBLE_EQ(b->GetEndeRechts()->GetSVStuAbstand()->TypedValue(), 0);
    EXPECT_TRUE(b->GetEndeRechts()->GetSVStuAbstand()->AutoMode());
}

TEST_F(K40AbschnittEnde, AUserDistanceStaysButNeverBelowZero)
{
    Tk40Verteiler* p = Echt(TVerteilerTyp::vtEinkammer);
    Tk40VerAbschnitt* a = Abschnitt(p, 0);
    nlib::TNLSVDouble* links = a->GetEndeLinks()->GetSVStuAbstand();
    nlib::TNLSVDouble* rechts = a->GetEndeRechts()->GetSVStuAbstand();
    // The empty rows ask for no room at the right end.
    ASSERT_DOUBLE_EQ(a->GetSVMinEndabstandRechts()->TypedValue(), 0);
    struct Fall {
        double eingabe, links, rechts;
    };
    for (const Fall f : {Fall{-5, 0, 0}, Fall{40, 40, 40}, Fall{-1e-13, -1e-13, -1e-13}}) {
        SCOPED_TRACE(f.eingabe);
        ASSERT_TRUE(Change([&] {
            links->SetTypedValue(f.eingabe);
            rechts->SetTypedValue(f.eingabe);
        })) << Seen();
        EXPECT_FALSE(links->AutoMode());
        EXPECT_DOUBLE_EQ(links->TypedValue(), f.links);
        EXPECT_FALSE(rechts->AutoMode());
        EXPECT_DOUBLE_EQ(rechts->TypedValue(), std::max(f.rechts, 0.0));
    }
    // Not closer than the rows allow: a nozzle in the top row needs room before the right end.
    Reihe(a, {300});
    const double minimum = a->GetSVMinEndabstandRechts()->TypedValue();
    ASSERT_GT(minimum, 10);
    ASSERT_TRUE(Change([&] { rechts->SetTypedValue(10); })) << Seen();
    EXPECT_FALSE(rechts->AutoMode());
    EXPECT_DOUBLE_EQ(rechts->TypedValue(), minimum);
    EXPECT_DOUBLE_EQ(links->TypedValue(), -1e-13);
}

// A planner sets the right end's nozzle distance by hand on the heating double chamber, then
// plans the distributor for LUNOX: fixed spacing takes the definition's end distance again.
TEST_F(K40AbschnittEnde, OnFixedSpacingADistanceSetByHandFallsBackToTheDefault)
{
    Tk40Verteiler* p = Echt();
    ASSERT_FALSE(p->GetSVIsFixAbstand()->TypedValue());
    ASSERT_TRUE(Change([&] { Abschnitt(p, 0)->GetEndeRechts()->GetSVStuAbstand()->SetTypedValue(40); })) << Seen();
    nlib::TNLSVDouble* rechts = Abschnitt(p, 0)->GetEndeRechts()->GetSVStuAbstand();
    EXPECT_FALSE(rechts->AutoMode());
    EXPECT_DOUBLE_EQ(rechts->TypedValue(), 40);
    ASSERT_TRUE(Change([&] { p->GetSVVerwendung()->SetTypedValue(TVerwendung::veLunox); })) << Seen();
    ASSERT_TRUE(p->GetSVIsFixAbstand()->TypedValue());
    ASSERT_NE(Def(p), nullptr);
    ASSERT_GT(Def(p)->EndabstandRechts(), 0);
    rechts = Abschnitt(p, 0)->GetEndeRechts()->GetSVStuAbstand();
    EXPECT_TRUE(rechts->AutoMode());
    EXPECT_DOUBLE_EQ(rechts->TypedValue(), Def(p)->EndabstandRechts());
}

TEST_F(K40AbschnittEnde, TheRowsClosingNozzleMovesTheRightEnd)
{
    Tk40Verteiler* p = Echt(TVerteilerTyp::vtEinkammer);
    Tk40VerAbschnitt* a = Abschnitt(p, 0);
    const double standard = Def(p)->EndabstandRechts();
    // A change of a row renews its nozzles: the closing nozzle is looked up each time.
    auto schluss = [&](bool unten) {
        Tk40AbstandStutzenList* reihe = unten ? static_cast<Tk40AbstandStutzenList*>(a->GetSecondaryList()) : a->GetPrimaryList();
        return dynamic_cast<Tk40EndabstandStutzen*>(reihe->GetListItem(reihe->GetCount() - 1));
    };
    auto wert = [&](bool unten) {
        return schluss(unten)->SVIstAbstand()->TypedValue() - schluss(unten)->SVEndabstDifferenz()->TypedValue();
    };
    Reihe(a, {300});
    ASSERT_NE(schluss(false), nullptr);
    nlib::TNLSVDouble* rechts = a->GetEndeRechts()->GetSVStuAbstand();
    ASSERT_TRUE(rechts->AutoMode());
    // The user's target: the end follows the actual distance less the end difference.
    const double soll = standard + 150;
    ASSERT_TRUE(Change([&] { schluss(false)->SVSollAbstand()->SetTypedValue(soll); })) << Seen();
    EXPECT_DOUBLE_EQ(schluss(false)->SVIstAbstand()->TypedValue(), soll);
    EXPECT_FALSE(rechts->AutoMode());
    EXPECT_DOUBLE_EQ(rechts->TypedValue(), std::max(wert(false), a->GetSVMinEndabstandRechts()->TypedValue()));
    EXPECT_NE(rechts->TypedValue(), standard);
    // A later change elsewhere keeps the end where the user put it.
    const double gesetzt = rechts->TypedValue();
    Reihe(a, {250});
    EXPECT_FALSE(rechts->AutoMode());
    EXPECT_DOUBLE_EQ(rechts->TypedValue(), gesetzt);
    // The target back to automatic: the end back to its default.
    ASSERT_TRUE(Change([&] { schluss(false)->SVSollAbstand()->SetAutoMode(true); })) << Seen();
    EXPECT_TRUE(rechts->AutoMode());
    EXPECT_DOUBLE_EQ(rechts->TypedValue(), std::max(standard, a->GetSVMinEndabstandRechts()->TypedValue()));

    // Both rows' closing nozzles changed at once: the bottom row has the last word.
    Reihe(a, {300}, {}, true);
    ASSERT_NE(schluss(true), nullptr);
    ASSERT_TRUE(Change([&] {
        schluss(false)->SVSollAbstand()->SetTypedValue(standard + 150);
        schluss(true)->SVSollAbstand()->SetTypedValue(standard + 180);
    })) << Seen();
    EXPECT_FALSE(rechts->AutoMode());
    ASSERT_NE(wert(false), wert(true));
    EXPECT_DOUBLE_EQ(rechts->TypedValue(), std::max(wert(true), a->GetSVMinEndabstandRechts()->TypedValue()));
}

TEST_F(K40AbschnittEnde, InsulationAndCladdingStopShortOfTheEnd)
{
    const double falz = MFParam()->EndeFalz();
    const double winkelAbstand = MFParam()->MinWinkelAbstand();
    ASSERT_DOUBLE_EQ(falz, 20);
    struct Fall {
        const char* name;
        TIsolierungTyp iso;
        double winkel;
    };
    // A right angle cuts at 45 degrees with the mitre offset of the chamber's width; straight
    // on there is no cut and no offset.
    const Fall faelle[] = {
        {"mineral fibre, right angle", TIsolierungTyp::itMF100, 90},
        {"PU, right angle", TIsolierungTyp::itPU1, 90},
        {"PU, straight on", TIsolierungTyp::itPU1, 180},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Tk40Verteiler* p = Echt(TVerteilerTyp::vtEinkammer, VerLink::Winkel);
        auto* link = dynamic_cast<Tk40WinkelAbschnVerkn*>(p->GetAbschnittList()->GetListItem(2));
        ASSERT_NE(link, nullptr);
        ASSERT_TRUE(Change([&] {
            p->VerIsolierung()->SVIsolierungTyp()->SetTypedValue(f.iso);
            link->GetSVWinkel()->SetTypedValue(f.winkel);
        })) << Seen();
        const bool mf = p->VerIsolierung()->SVIsMF()->TypedValue();
        EXPECT_EQ(mf, f.iso == TIsolierungTyp::itMF100);
        const double dicke = p->VerIsolierung()->SVDicke()->TypedValue();
        ASSERT_GT(dicke, 0);
        const double schnitt = link->GetSVSchnittWinkel()->TypedValue();
        const double offset = link->GetSVWinkelOffset()->TypedValue();
        if (f.winkel == 180) {
            EXPECT_DOUBLE_EQ(schnitt, 0);
            EXPECT_DOUBLE_EQ(offset, 0);
        } else {
            EXPECT_DOUBLE_EQ(std::fabs(schnitt), 45);
            EXPECT_DOUBLE_EQ(std::fabs(offset), p->GetSVKammerBreite()->TypedValue() / 2);
        }
        const double b = std::fabs(schnitt) < 0.001 ? 0 : std::fabs(dicke * std::tan(schnitt * std::numbers::pi / 180));
        const double winkelIso = -(std::fabs(offset) + b + (mf ? winkelAbstand : 0));
        Tk40AbschnittEnde* standard = Abschnitt(p, 0)->GetEndeLinks();
        Tk40AbschnittEnde* winkel = Abschnitt(p, 0)->GetEndeRechts();
        ASSERT_NE(dynamic_cast<Tk40AbschnittEndeWinkel*>(winkel), nullptr);
        EXPECT_DOUBLE_EQ(standard->GetSVIsoOffset()->TypedValue(), dicke);
        EXPECT_DOUBLE_EQ(standard->GetSVMFIsoBlechOffset()->TypedValue(), mf ? dicke + falz : 0);
        EXPECT_NEAR(winkel->GetSVIsoOffset()->TypedValue(), winkelIso, 1e-9);
        EXPECT_NEAR(winkel->GetSVMFIsoBlechOffset()->TypedValue(), winkelIso, 1e-9);
        // The section after the angle link sees the same link from its left.
        EXPECT_NEAR(Abschnitt(p, 1)->GetEndeLinks()->GetSVIsoOffset()->TypedValue(), winkelIso, 1e-9);
        // A user's offset stays through later changes.
        ASSERT_TRUE(Change([&] { standard->GetSVIsoOffset()->SetTypedValue(10); })) << Seen();
        ASSERT_TRUE(Change([&] { link->GetSVWinkel()->SetTypedValue(f.winkel == 180 ? 90 : 180); })) << Seen();
        EXPECT_DOUBLE_EQ(Abschnitt(p, 0)->GetEndeLinks()->GetSVIsoOffset()->TypedValue(), 10);
        EXPECT_DOUBLE_EQ(Abschnitt(p, 0)->GetEndeLinks()->GetSVMFIsoBlechOffset()->TypedValue(), mf ? 10 + falz : 0);
        Clear();
    }
}

TEST_F(K40AbschnittEnde, TheLastUpwardEndFaceNozzleGivesTheOutsidePosition)
{
    // A distributor's own section with end-face nozzles whose end pieces the test places.
    Tk40Verteiler* p = Echt(TVerteilerTyp::vtEinkammer);
    Tk40VerAbschnitt* a = Abschnitt(p, 0);
    Tk40AbschnittEnde* links = a->GetEndeLinks();
    EXPECT_EQ(links->GetSVPrimaryOutsideStuPos()->TypedValue(), Tk40Position3D());
    struct Stutzen {
        nlib::TNLSide seite;
        double z;
        double x;
    };
    // Up at the left end at x = -50 and -70, down at -60, up at the right end at 1070.
    const Stutzen stutzen[] = {{nlib::TNLSide::Left, 1, -50},
                               {nlib::TNLSide::Left, -1, -60},
                               {nlib::TNLSide::Left, 1, -70},
                               {nlib::TNLSide::Right, 1, 1070}};
    ASSERT_TRUE(Change([&] {
        for (const Stutzen& s : stutzen) {
            auto* n = dynamic_cast<VerAbschlussStutzen*>(a->GetSVExtraList()->Add(&TypeOf<VerAbschlussStutzen>()));
            ASSERT_NE(n, nullptr);
            n->GetSVVerteilerSeite()->SetTypedValue(s.seite);
            Tk40Position3D pos(nlib::TNLPoint3D{s.x, 0, 100});
            pos.Normale.Z = s.z;
            n->Abschluss()->GetSVPositionB()->SetTypedValue(pos);
        }
    })) << Seen();
    links = a->GetEndeLinks();
    EXPECT_DOUBLE_EQ(links->GetSVPrimaryOutsideStuPos()->TypedValue().Basis.X, -70);
    EXPECT_DOUBLE_EQ(links->GetSVSecondaryOutsideStuPos()->TypedValue().Basis.X, -60);
    EXPECT_DOUBLE_EQ(a->GetEndeRechts()->GetSVPrimaryOutsideStuPos()->TypedValue().Basis.X, 1070);
    EXPECT_EQ(a->GetEndeRechts()->GetSVSecondaryOutsideStuPos()->TypedValue(), Tk40Position3D());
}

TEST_F(K40AbschnittEnde, ALeftConnectionEndHasNoOutsideNozzle)
{
    Tk40Verteiler* p = Echt({}, VerLink::Verbindung);
    Tk40AbschnittEnde* links = Abschnitt(p, 1)->GetEndeLinks();
    ASSERT_NE(dynamic_cast<Tk40AbschnittEndeVerbindung*>(links), nullptr);
    EXPECT_EQ(links->GetSVPrimaryOutsideStuPos()->TypedValue(), Tk40Position3D());
    EXPECT_EQ(links->GetSVSecondaryOutsideStuPos()->TypedValue(), Tk40Position3D());
    // The next section's rows hold no distance nozzle: nothing stands out at the right end either.
    Tk40AbschnittEnde* rechts = Abschnitt(p, 0)->GetEndeRechts();
    ASSERT_NE(dynamic_cast<Tk40AbschnittEndeVerbindung*>(rechts), nullptr);
    EXPECT_EQ(rechts->GetSVPrimaryOutsideStuPos()->TypedValue(), Tk40Position3D());
    EXPECT_EQ(rechts->GetSVSecondaryOutsideStuPos()->TypedValue(), Tk40Position3D());
}

TEST_F(K40AbschnittEnde, ARightConnectionEndSeesTheNextSectionsFirstNozzle)
{
    Tk40Verteiler* p = Echt({}, VerLink::Verbindung);
    Tk40VerAbschnitt* b = Abschnitt(p, 1);
    const std::vector<Tk40AbstStutzen*> oben = Reihe(b, {120, 200});
    const std::vector<Tk40AbstStutzen*> unten = Reihe(b, {150}, {}, true);
    ASSERT_EQ(oben.size(), 2u);
    ASSERT_EQ(unten.size(), 1u);
    Tk40AbschnittEnde* rechts = Abschnitt(p, 0)->GetEndeRechts();
    ASSERT_NE(dynamic_cast<Tk40AbschnittEndeVerbindung*>(rechts), nullptr);
    // The next section starts beyond the connection point; the end piece of its first nozzle
    // of each row is placed into the run's frame.
    const nlib::TNLMatrix3D start = b->GetSVAbsMatrixA()->TypedValue();
    EXPECT_GT(b->GetSVAbsPositionA()->TypedValue().Basis.X, Abschnitt(p, 0)->GetSVLaenge()->TypedValue());
    for (auto [stutzen, wert, richtung] : {std::tuple{oben[0], rechts->GetSVPrimaryOutsideStuPos(), 1.0},
                                          std::tuple{unten[0], rechts->GetSVSecondaryOutsideStuPos(), -1.0}}) {
        SCOPED_TRACE(richtung);
        Ik40StuAbschluss* abschluss = nullptr;
        ASSERT_TRUE(stutzen->ValidGetAbschlussSegmentIntf(abschluss));
        ASSERT_NE(abschluss, nullptr);
        const Tk40Position3D eigen = abschluss->GetSVPositionB()->TypedValue();
        EXPECT_DOUBLE_EQ(eigen.Normale.Z, richtung);
        const Tk40Position3D aussen = wert->TypedValue();
        EXPECT_EQ(aussen, eigen * start);
        EXPECT_DOUBLE_EQ(aussen.Normale.Z, richtung);
        EXPECT_NEAR(aussen.Basis.X, b->GetSVAbsPositionA()->TypedValue().Basis.X + eigen.Basis.X, 1e-6);
    }
}

TEST_F(K40AbschnittEnde, AnEndTheSectionDoesNotWantIsDroppedOnBothSidesAlike)
{
    // The plain section chooses no end: one set from outside goes again in the same change,
    // whichever side and whatever the side before it held. (No real product holds a plain
    // section: on a stand-in product.)
    auto* p = modul.AddChild<TestVerteiler>();
    ASSERT_TRUE(TNLSuperValue::UpdateAll(&modul));
    ASSERT_TRUE(Change([&] {
        nlib::TNLListNodeSuperValue* liste = p->GetSVAbschnittList();
        liste->Add(&TypeOf<Tk40AbschnittVerknuepfung>());
        liste->Add(&TypeOf<TestAbschnitt>());
        liste->Add(&TypeOf<Tk40AbschnittVerknuepfung>());
    }));
    Tk40Abschnitt* a = p->GetAbschnittList()->GetAbschnitt(0);
    for (int runde = 0; runde < 2; ++runde)
        for (TSVAbschnittEnde* wert : {a->GetSVEndeLinks(), a->GetSVEndeRechts()}) {
            SCOPED_TRACE(int(wert->GetSeite()));
            ASSERT_TRUE(Change([&] { wert->SetObjectClass(&TypeOf<Tk40AbschnittEndeStandard>()); })) << Seen();
            EXPECT_EQ(a->GetEndeLinks(), nullptr);
            EXPECT_EQ(a->GetEndeRechts(), nullptr);
        }

    // A distributor's section, which wants a standard end, keeps its object and the user's
    // values in it.
    Tk40Verteiler* q = Echt();
    Tk40AbschnittEnde* ende = Abschnitt(q, 0)->GetEndeRechts();
    ASSERT_TRUE(Change([&] { ende->GetSVIsoOffset()->SetTypedValue(33); })) << Seen();
    ASSERT_TRUE(Change([&] { Abschnitt(q, 0)->GetSVEndeRechts()->SetObjectClass(&TypeOf<Tk40AbschnittEndeWinkel>()); }))
        << Seen();
    ASSERT_NE(dynamic_cast<Tk40AbschnittEndeStandard*>(Abschnitt(q, 0)->GetEndeRechts()), nullptr);
    EXPECT_DOUBLE_EQ(Abschnitt(q, 0)->GetEndeRechts()->GetSVIsoOffset()->TypedValue(), 33);
}

TEST_F(K40AbschnittEnde, AnEndReadBackKeepsItsValues)
{
    Tk40Verteiler* p = Echt(TVerteilerTyp::vtEinkammer);
    Tk40VerAbschnitt* a = Abschnitt(p, 0);
    ASSERT_TRUE(Change([&] {
        a->GetEndeLinks()->GetSVStuAbstand()->SetTypedValue(45);
        a->GetEndeRechts()->GetSVMFIsoBlechOffset()->SetTypedValue(12);
    })) << Seen();
    Tk40Verteiler* geladen = Wiedergelesen(p);
    Tk40VerAbschnitt* b = Abschnitt(geladen, 0);
    ASSERT_NE(b, nullptr);
    ASSERT_NE(dynamic_cast<Tk40AbschnittEndeStandard*>(b->GetEndeLinks()), nullptr);
    EXPECT_EQ(b->GetEndeRechts()->GetSeite(), nlib::TNLSide::Right);
    EXPECT_DOUBLE_EQ(b->GetEndeLinks()->GetSVStuAbstand()->TypedValue(), 45);
    EXPECT_FALSE(b->GetEndeLinks()->GetSVStuAbstand()->AutoMode());
    EXPECT_DOUBLE_EQ(b->GetEndeLinks()->GetSVDefaultStuAbstand()->TypedValue(), Def(p)->EndabstandLinks());
    EXPECT_DOUBLE_EQ(b->GetEndeRechts()->GetSVStuAbstand()->TypedValue(), Def(p)->EndabstandRechts());
    EXPECT_DOUBLE_EQ(b->GetEndeRechts()->GetSVMFIsoBlechOffset()->TypedValue(), 12);
    EXPECT_FALSE(b->GetEndeRechts()->GetSVMFIsoBlechOffset()->AutoMode());
    // The section's left end distance follows its end.
    EXPECT_DOUBLE_EQ(b->GetSVEndabstandLinks()->TypedValue(), 45);
}

} // namespace
} // namespace k40::test
