// The ends of a distributor section: the distance of the outermost nozzles, the insulation and
// cladding offsets by end kind, the outside nozzle positions, and the end objects the section
// chooses by the links beside it.

#include "k40/K40Fixtures.h"
#include "k40/abschnitt/TestVerAbschnitt.h"

#include "k40/abschnitt/Tk40AbschlussAbschnVerkn.h"
#include "k40/abschnitt/Tk40AbschnittEnde.h"
#include "k40/abschnitt/Tk40AbschnittEndeStandard.h"
#include "k40/abschnitt/Tk40AbschnittEndeVerbindung.h"
#include "k40/abschnitt/Tk40AbschnittEndeWinkel.h"
#include "k40/abschnitt/Tk40AbschnittList.h"
#include "k40/abschnitt/Tk40VerbindungAbschnVerkn.h"
#include "k40/isolierung/TK40Isolierung.h"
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

#include <functional>
#include <tuple>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace k40::test {
namespace {

using nlib::TNLSuperValue;
using nlib::TypeOf;
using namespace tdb40;

enum class Link { Abschluss, Winkel, Verbindung, Plain };

class K40AbschnittEnde : public DemoTDBFixture {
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
    bool Change(const std::function<void()>& change)
    {
        TNLSuperValue::BeginUpdate(&modul);
        change();
        return TNLSuperValue::EndUpdate();
    }
    std::string Seen() const { return dialog.Seen.join(u'\n').toStdString(); }

    /// A product of the class with sections of the lengths between the links (closing links at
    /// both ends, the given kind between sections).
    template<class P> P* Run(const std::vector<double>& laengen, Link zwischen = Link::Abschluss)
    {
        auto* p = modul.AddChild<P>();
        EXPECT_TRUE(TNLSuperValue::UpdateAll(&modul));
        EXPECT_TRUE(Change([&] {
            nlib::TNLListNodeSuperValue* liste = p->GetSVAbschnittList();
            liste->Add(&TypeOf<Tk40AbschlussAbschnVerkn>());
            for (size_t i = 0; i < laengen.size(); ++i) {
                auto* a = static_cast<TestVerAbschnitt*>(liste->Add(&TypeOf<TestVerAbschnitt>()));
                a->GetSVLaenge()->SetTypedValue(laengen[i]);
                const bool letzter = i + 1 == laengen.size();
                liste->Add(letzter                          ? &TypeOf<Tk40AbschlussAbschnVerkn>()
                           : zwischen == Link::Winkel       ? &TypeOf<Tk40WinkelAbschnVerkn>()
                           : zwischen == Link::Verbindung   ? &TypeOf<Tk40VerbindungAbschnVerkn>()
                           : zwischen == Link::Plain        ? &TypeOf<Tk40AbschnittVerknuepfung>()
                                                            : &TypeOf<Tk40AbschlussAbschnVerkn>());
            }
        })) << Seen();
        return p;
    }
    static TestVerAbschnitt* Abschnitt(Tk40Product* p, int32_t i)
    {
        return static_cast<TestVerAbschnitt*>(p->GetAbschnittList()->GetAbschnitt(i));
    }
    /// A single-chamber definition with the end distances, linked to the distributor.
    void Definition(TestVerteiler* p, double links, double rechts)
    {
        auto* def = dynamic_cast<TEinkammerDef*>(nlib::TNLTypeDefList::CreateObject(TypeOf<TEinkammerDef>(), &modul));
        ASSERT_NE(def, nullptr);
        defLink = std::make_unique<nlib::TNLLink<TCustomVerteilerDef>>(&modul);
        defLink->SetTypedObject(def);
        def->SetEndabstandLinks(links);
        def->SetEndabstandRechts(rechts);
        ASSERT_TRUE(Change([&] { p->GetSVCustomVerteilerDef()->SetTypedObject(def); })) << Seen();
    }
    static TTDB40MFIsoParam* MFParam() { return TDB()->Root()->ParamGrp()->IsolierungParamGrp()->MFIsoParam(); }

    RecordingMessageDialog dialog;
    TestModul modul;
    std::unique_ptr<nlib::TNLLink<TCustomVerteilerDef>> defLink;
};

TEST_F(K40AbschnittEnde, TheLinksChooseTheKindOfEnd)
{
    struct Fall {
        Link zwischen;
        const nlib::TypeInfo* rechts;
        QString nameRechts;
    };
    const Fall faelle[] = {
        {Link::Abschluss, &TypeOf<Tk40AbschnittEndeStandard>(), u"Abschnitt Ende Standard rechts"_s},
        {Link::Winkel, &TypeOf<Tk40AbschnittEndeWinkel>(), u"Abschnitt Ende Winkel rechts"_s},
        {Link::Verbindung, &TypeOf<Tk40AbschnittEndeVerbindung>(), u"Abschnitt Ende Verbindung rechts"_s},
        {Link::Plain, nullptr, QString()},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.nameRechts.toStdString());
        auto* p = Run<TestArtVerteiler>({1000, 500}, f.zwischen);
        TestVerAbschnitt* a = Abschnitt(p, 0);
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
        modul.Delete(modul.GetCount() - 1);
    }
}

TEST_F(K40AbschnittEnde, TheNozzleDistanceDefaultsToTheDefinitionsEndDistance)
{
    auto* p = Run<TestArtVerteiler>({1000});
    TestVerAbschnitt* a = Abschnitt(p, 0);
    // A valid link to no definition: no end distance to keep.
    EXPECT_DOUBLE_EQ(a->GetEndeLinks()->GetSVDefaultStuAbstand()->TypedValue(), 0);
    EXPECT_DOUBLE_EQ(a->GetEndeRechts()->GetSVStuAbstand()->TypedValue(), 0);
    Definition(p, 80, 120);
    EXPECT_DOUBLE_EQ(a->GetEndeLinks()->GetSVDefaultStuAbstand()->TypedValue(), 80);
    EXPECT_DOUBLE_EQ(a->GetEndeLinks()->GetSVStuAbstand()->TypedValue(), 80);
    EXPECT_DOUBLE_EQ(a->GetEndeRechts()->GetSVDefaultStuAbstand()->TypedValue(), 120);
    EXPECT_DOUBLE_EQ(a->GetEndeRechts()->GetSVStuAbstand()->TypedValue(), 120);

    // In a separator there is no distributor: nothing to keep clear.
    auto* h = Run<TestHYS>({1000});
    TestVerAbschnitt* b = Abschnitt(h, 0);
    EXPECT_DOUBLE_EQ(b->GetEndeLinks()->GetSVDefaultStuAbstand()->TypedValue(), 0);
    EXPECT_DOUBLE_EQ(b->GetEndeRechts()->GetSVStuAbstand()->TypedValue(), 0);
    EXPECT_TRUE(b->GetEndeRechts()->GetSVStuAbstand()->AutoMode());
}

TEST_F(K40AbschnittEnde, AUserDistanceStaysButNeverBelowZero)
{
    auto* p = Run<TestArtVerteiler>({1000});
    Definition(p, 80, 120);
    TestVerAbschnitt* a = Abschnitt(p, 0);
    nlib::TNLSVDouble* links = a->GetEndeLinks()->GetSVStuAbstand();
    nlib::TNLSVDouble* rechts = a->GetEndeRechts()->GetSVStuAbstand();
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
    // Not closer than the rows allow.
    ASSERT_TRUE(Change([&] { a->GetSVMinEndabstandRechts()->SetTypedValue(60); })) << Seen();
    EXPECT_DOUBLE_EQ(rechts->TypedValue(), 60);
    // On fixed spacing a distance set by hand falls back to the default.
    ASSERT_TRUE(Change([&] { p->GetSVIsFixAbstand()->SetTypedValue(true); })) << Seen();
    EXPECT_TRUE(rechts->AutoMode());
    EXPECT_DOUBLE_EQ(rechts->TypedValue(), 120);
    EXPECT_DOUBLE_EQ(links->TypedValue(), -1e-13);
}

TEST_F(K40AbschnittEnde, TheRowsClosingNozzleMovesTheRightEnd)
{
    auto* p = Run<TestArtVerteiler>({1000});
    Definition(p, 80, 120);
    TestVerAbschnitt* a = Abschnitt(p, 0);
    Tk40EndabstandStutzen* ende = nullptr;
    ASSERT_TRUE(Change([&] {
        a->GetSVPrimaryList()->Add(&TypeOf<Tk40AbstStutzen>());
        ende = static_cast<Tk40EndabstandStutzen*>(a->GetSVPrimaryList()->Add(&TypeOf<Tk40EndabstandStutzen>()));
    })) << Seen();
    ende = static_cast<Tk40EndabstandStutzen*>(a->PrimaryList()->GetListItem(a->PrimaryList()->GetCount() - 1));
    nlib::TNLSVDouble* rechts = a->GetEndeRechts()->GetSVStuAbstand();
    struct Fall {
        const char* name;
        double minimum;
        double erwartet;
    };
    for (const Fall& f : {Fall{"the user's distance", 0, 130}, Fall{"the section's minimum", 140, 140}}) {
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(Change([&] {
            a->GetSVMinEndabstandRechts()->SetTypedValue(f.minimum);
            ende->SVSollAbstand()->SetTypedValue(150);
            ende->SVIstAbstand()->SetTypedValue(150);
            ende->SVEndabstDifferenz()->SetTypedValue(20);
        })) << Seen();
        EXPECT_FALSE(rechts->AutoMode());
        EXPECT_DOUBLE_EQ(rechts->TypedValue(), f.erwartet);
    }
    // A later change elsewhere keeps the end where the user put it.
    ASSERT_TRUE(Change([&] { a->GetSVLaenge()->SetTypedValue(1100); })) << Seen();
    EXPECT_DOUBLE_EQ(rechts->TypedValue(), 140);
    // The target back to automatic: the end back to its default.
    ASSERT_TRUE(Change([&] {
        a->GetSVMinEndabstandRechts()->SetTypedValue(0);
        ende->SVSollAbstand()->SetAutoMode(true);
    })) << Seen();
    EXPECT_TRUE(rechts->AutoMode());
    EXPECT_DOUBLE_EQ(rechts->TypedValue(), 120);

    // Both rows' closing nozzles changed at once: the bottom row has the last word.
    Tk40EndabstandStutzen* unten = nullptr;
    ASSERT_TRUE(Change([&] {
        unten = static_cast<Tk40EndabstandStutzen*>(a->GetSVSecondaryList()->Add(&TypeOf<Tk40EndabstandStutzen>()));
    })) << Seen();
    unten = static_cast<Tk40EndabstandStutzen*>(a->SecondaryList()->GetListItem(0));
    ASSERT_TRUE(Change([&] {
        ende->SVSollAbstand()->SetTypedValue(150);
        unten->SVSollAbstand()->SetTypedValue(180);
        unten->SVIstAbstand()->SetTypedValue(180);
        unten->SVEndabstDifferenz()->SetTypedValue(10);
    })) << Seen();
    EXPECT_FALSE(rechts->AutoMode());
    EXPECT_DOUBLE_EQ(rechts->TypedValue(), 170);
}

TEST_F(K40AbschnittEnde, InsulationAndCladdingStopShortOfTheEnd)
{
    const double falz = MFParam()->EndeFalz();
    const double winkelAbstand = MFParam()->MinWinkelAbstand();
    ASSERT_DOUBLE_EQ(falz, 20);
    struct Fall {
        const char* name;
        bool mf;
        double winkel, offset;
        double standardIso, standardMF, winkelIso;
    };
    // A right angle cuts at 45 degrees with the mitre offset of a product 200 wide; straight on
    // there is no cut and no offset.
    const Fall faelle[] = {
        {"mineral fibre, right angle", true, 90, 100, 50, 50 + falz, -(100 + 50 + winkelAbstand)},
        {"PU, right angle", false, 90, 100, 50, 0, -150},
        {"PU, straight on", false, 180, 0, 50, 0, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        auto* p = Run<TestArtVerteiler>({1000, 500}, Link::Winkel);
        ASSERT_TRUE(Change([&] {
            static_cast<TK40Isolierung*>(p->GetIsolierung())->SVIsMF()->SetTypedValue(f.mf);
            static_cast<TK40Isolierung*>(p->GetIsolierung())->SVDicke()->SetTypedValue(50);
            static_cast<Tk40WinkelAbschnVerkn*>(p->GetAbschnittList()->GetListItem(2))->GetSVWinkel()->SetTypedValue(f.winkel);
            Abschnitt(p, 0)->SVTestWinkelOffset()->SetTypedValue(f.offset);
            Abschnitt(p, 1)->SVTestWinkelOffset()->SetTypedValue(-f.offset);
        })) << Seen();
        Tk40AbschnittEnde* standard = Abschnitt(p, 0)->GetEndeLinks();
        Tk40AbschnittEnde* winkel = Abschnitt(p, 0)->GetEndeRechts();
        ASSERT_NE(dynamic_cast<Tk40AbschnittEndeWinkel*>(winkel), nullptr);
        EXPECT_DOUBLE_EQ(standard->GetSVIsoOffset()->TypedValue(), f.standardIso);
        EXPECT_DOUBLE_EQ(standard->GetSVMFIsoBlechOffset()->TypedValue(), f.standardMF);
        EXPECT_DOUBLE_EQ(winkel->GetSVIsoOffset()->TypedValue(), f.winkelIso);
        EXPECT_DOUBLE_EQ(winkel->GetSVMFIsoBlechOffset()->TypedValue(), f.winkelIso);
        // The section after the angle link sees the same link from its left.
        EXPECT_DOUBLE_EQ(Abschnitt(p, 1)->GetEndeLinks()->GetSVIsoOffset()->TypedValue(), f.winkelIso);
        // A user's offset stays through later changes.
        ASSERT_TRUE(Change([&] { standard->GetSVIsoOffset()->SetTypedValue(10); })) << Seen();
        ASSERT_TRUE(Change([&] { static_cast<TK40Isolierung*>(p->GetIsolierung())->SVDicke()->SetTypedValue(60); }));
        EXPECT_DOUBLE_EQ(Abschnitt(p, 0)->GetEndeLinks()->GetSVIsoOffset()->TypedValue(), 10);
        EXPECT_DOUBLE_EQ(Abschnitt(p, 0)->GetEndeLinks()->GetSVMFIsoBlechOffset()->TypedValue(), f.mf ? 10 + falz : 0);
        modul.Delete(modul.GetCount() - 1);
    }
}

TEST_F(K40AbschnittEnde, TheLastUpwardEndFaceNozzleGivesTheOutsidePosition)
{
    auto* p = Run<TestArtVerteiler>({1000});
    TestVerAbschnitt* a = Abschnitt(p, 0);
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
            auto* n = static_cast<TestAbschlussStutzen*>(a->GetSVExtraList()->Add(&TypeOf<TestAbschlussStutzen>()));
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
    auto* p = Run<TestArtVerteiler>({1000, 500}, Link::Verbindung);
    Tk40AbschnittEnde* links = Abschnitt(p, 1)->GetEndeLinks();
    ASSERT_NE(dynamic_cast<Tk40AbschnittEndeVerbindung*>(links), nullptr);
    EXPECT_EQ(links->GetSVPrimaryOutsideStuPos()->TypedValue(), Tk40Position3D());
    EXPECT_EQ(links->GetSVSecondaryOutsideStuPos()->TypedValue(), Tk40Position3D());
    // The next section's rows hold no distance nozzle: nothing stands out at the right end either.
    Tk40AbschnittEnde* rechts = Abschnitt(p, 0)->GetEndeRechts();
    EXPECT_EQ(rechts->GetSVPrimaryOutsideStuPos()->TypedValue(), Tk40Position3D());
}

TEST_F(K40AbschnittEnde, ARightConnectionEndSeesTheNextSectionsFirstNozzle)
{
    auto* p = Run<TestArtVerteiler>({1000, 500}, Link::Verbindung);
    TestVerAbschnitt* b = Abschnitt(p, 1);
    ASSERT_TRUE(Change([&] {
        for (auto [reihe, seite, x, z] : {std::tuple{b->GetSVPrimaryList(), nlib::TNLSide::Above, 40.0, 1.0},
                                          std::tuple{b->GetSVPrimaryList(), nlib::TNLSide::Above, 90.0, 1.0},
                                          std::tuple{b->GetSVSecondaryList(), nlib::TNLSide::Under, 60.0, -1.0}}) {
            auto* n = static_cast<TestHuelseStutzen*>(reihe->Add(&TypeOf<TestHuelseStutzen>()));
            n->GetSVVerteilerSeite()->SetTypedValue(seite);
            Tk40Position3D pos(nlib::TNLPoint3D{x, 0, 200 * z});
            pos.Normale.Z = z;
            n->Abschluss()->GetSVPositionB()->SetTypedValue(pos);
        }
    })) << Seen();
    Tk40AbschnittEnde* rechts = Abschnitt(p, 0)->GetEndeRechts();
    ASSERT_NE(dynamic_cast<Tk40AbschnittEndeVerbindung*>(rechts), nullptr);
    // The next section starts beyond the connection point; its first nozzle of each row is
    // placed into the run's frame.
    const double start = b->GetSVAbsPositionA()->TypedValue().Basis.X;
    EXPECT_GT(start, 1000);
    const Tk40Position3D oben = rechts->GetSVPrimaryOutsideStuPos()->TypedValue();
    EXPECT_DOUBLE_EQ(oben.Basis.X, start + 40);
    EXPECT_DOUBLE_EQ(oben.Basis.Z, 200);
    EXPECT_DOUBLE_EQ(oben.Normale.Z, 1);
    const Tk40Position3D unten = rechts->GetSVSecondaryOutsideStuPos()->TypedValue();
    EXPECT_DOUBLE_EQ(unten.Basis.X, start + 60);
    EXPECT_DOUBLE_EQ(unten.Basis.Z, -200);
}

TEST_F(K40AbschnittEnde, AnEndTheSectionDoesNotWantIsDroppedOnBothSidesAlike)
{
    // The plain section chooses no end: one set from outside goes again in the same change,
    // whichever side and whatever the side before it held.
    auto* p = modul.AddChild<TestArtVerteiler>();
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

    // A section that wants an end keeps its object and the user's values in it.
    auto* q = Run<TestArtVerteiler>({1000});
    Tk40AbschnittEnde* ende = Abschnitt(q, 0)->GetEndeRechts();
    ASSERT_TRUE(Change([&] { ende->GetSVIsoOffset()->SetTypedValue(33); })) << Seen();
    ASSERT_TRUE(Change([&] { Abschnitt(q, 0)->GetSVEndeRechts()->SetObjectClass(&TypeOf<Tk40AbschnittEndeWinkel>()); }))
        << Seen();
    ASSERT_NE(dynamic_cast<Tk40AbschnittEndeStandard*>(Abschnitt(q, 0)->GetEndeRechts()), nullptr);
    EXPECT_DOUBLE_EQ(Abschnitt(q, 0)->GetEndeRechts()->GetSVIsoOffset()->TypedValue(), 33);
}

TEST_F(K40AbschnittEnde, AnEndReadBackKeepsItsValues)
{
    auto* p = Run<TestArtVerteiler>({1000});
    Definition(p, 80, 120);
    TestVerAbschnitt* a = Abschnitt(p, 0);
    ASSERT_TRUE(Change([&] {
        a->GetEndeLinks()->GetSVStuAbstand()->SetTypedValue(45);
        a->GetEndeRechts()->GetSVMFIsoBlechOffset()->SetTypedValue(12);
    })) << Seen();
    QBuffer out;
    out.open(QIODevice::ReadWrite);
    nlib::TNLBinWriter writer(&out);
    writer.Save(a);
    auto* geladen = new TestVerAbschnitt(&modul);
    QBuffer in;
    in.setData(out.data());
    in.open(QIODevice::ReadOnly);
    nlib::TNLBinReader reader(&in);
    nlib::TObject* object = geladen;
    reader.Load(object, &modul);
    ASSERT_NE(dynamic_cast<Tk40AbschnittEndeStandard*>(geladen->GetEndeLinks()), nullptr);
    EXPECT_EQ(geladen->GetEndeRechts()->GetSeite(), nlib::TNLSide::Right);
    EXPECT_DOUBLE_EQ(geladen->GetEndeLinks()->GetSVStuAbstand()->TypedValue(), 45);
    EXPECT_FALSE(geladen->GetEndeLinks()->GetSVStuAbstand()->AutoMode());
    EXPECT_DOUBLE_EQ(geladen->GetEndeLinks()->GetSVDefaultStuAbstand()->TypedValue(), 80);
    EXPECT_DOUBLE_EQ(geladen->GetEndeRechts()->GetSVStuAbstand()->TypedValue(), 120);
    EXPECT_DOUBLE_EQ(geladen->GetEndeRechts()->GetSVMFIsoBlechOffset()->TypedValue(), 12);
    delete geladen;
}

} // namespace
} // namespace k40::test
