// The demo database's distributor definitions, read from the file the build wrote: the
// searches the planning model runs on them, and the copy reduced for the planning program.

#include <gtest/gtest.h>

#include "tdb40/TDB40Builder.h"

#include "nlib/core/TNLIO.h"
#include "nlib/util/TNLLog.h"
#include "tdb40/TDB40File.h"
#include "tdb40/TDB40ParamGrp.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/TDB40VerteilerDefGrp.h"
#include "tdb40/bauteil/TDB40BauteilCUProfil.h"
#include "tdb40/bauteil/TDB40BauteilKonsole.h"
#include "tdb40/bauteil/TDB40BauteilProfil.h"
#include "tdb40/bauteil/TDB40BauteilRohr.h"
#include "tdb40/bauteil/TDB40BauteilVerschraubung.h"
#include "tdb40/bauteil/TDB40BauteilVierkantrohr.h"
#include "tdb40/bauteil/TDB40BauteilZwischenblech.h"
#include "tdb40/grunddaten/TDB40Dimension.h"
#include "tdb40/param/TDB40Param.h"
#include "tdb40/param/TDB40ParamIsolierung.h"
#include "tdb40/param/TDB40ParamValues.h"
#include "tdb40/bauteil/TDB40BauteilEntleerrinne.h"
#include "tdb40/productdef/TDB40ProductDefEntleerrinne.h"
#include "tdb40/productdef/TDB40ProductDefHuelse.h"
#include "tdb40/productdef/TDB40ProductDefIso.h"
#include "tdb40/productdef/TDB40ProductDefKammer.h"
#include "tdb40/productdef/TDB40ProductDefKammerList.h"
#include "tdb40/productdef/TDB40ProductDefKammerVerbindung.h"
#include "tdb40/productdef/TDB40ProductDefKonsole.h"
#include "tdb40/productdef/TDB40ProductDefVerteilerArten.h"
#include "tdb40/productdef/TDB40ProductDefVerteilerAusf.h"

#include <QBuffer>

#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <utility>

using namespace Qt::StringLiterals;
using namespace tdb40;

namespace tdb40demoverteilertest {

namespace {

// Loads the demo database once and shares it between the tests below, which therefore must leave
// its content as they found it. One of them does call Setup on the shared document, which relies
// on a second setup adding nothing.
class DemoVerteilerTest : public ::testing::Test {
protected:
    // The loader hands over a unique_ptr; release moves the ownership into the raw static pointer,
    // so TearDownTestSuite has to delete the document.
    static void SetUpTestSuite() { s_tdb = LoadTDB40(QString(), test::DemoTDBPath()).release(); }
    static void TearDownTestSuite()
    {
        delete s_tdb;
        s_tdb = nullptr;
    }

    static TVerteilerDefGrp& Grp() { return *s_tdb->Root()->VerteilerGrp(); }
    // Walks the list of one material and distributor type and returns the first entry that both
    // casts to Def and bears exactly this name. Entries of another class are skipped, so a null
    // result can mean a missing name as well as a wrong Def. The pointer belongs to the shared
    // document and is not to be deleted.
    template<class Def> static Def* Find(TWerkstoffTyp ws, TVerteilerTyp typ, const QString& name)
    {
        // Neither the material group nor the list is tested for null here, so the pair of material
        // and type has to exist in the document.
        nlib::TNLCustomListNode* list = Grp().GetVerteilerDefWSGrp(ws)->GetVerteilerList(typ);
        for (int32_t i = 0; i < list->GetCount(); ++i)
            if (auto* def = dynamic_cast<Def*>(list->GetItem(i)); def && def->Name() == name)
                return def;
        return nullptr;
    }

    // Static because googletest constructs a new fixture object for each test; a plain member
    // would lose the document between tests.
    static TTDB40* s_tdb;
};
TTDB40* DemoVerteilerTest::s_tdb = nullptr;

/// "H x B x S" of a profile, "Da x S" of a tube, empty for none.
std::string VerteilerTestMass(nlib::TNLCustomObject* teil)
{
    // A null part fails both casts and ends in the empty string, so a missing part shows up as a
    // text mismatch and not as a crash. A profile of height 100, width 60 and wall 3 gives
    // "100x60x3": height comes first, as in the expected tables.
    if (auto* p = dynamic_cast<TBauCustomProfil*>(teil))
        return QString(u"%1x%2x%3"_s).arg(p->Hoehe()).arg(p->Breite()).arg(p->Wandst()).toStdString();
    // The default number format of arg writes a diameter of 168.3 without padding or trailing
    // zeros, which the expected "168.3x4.5" depends on.
    if (auto* r = dynamic_cast<TBauCustomRohr*>(teil))
        return QString(u"%1x%2"_s).arg(r->Durchm()).arg(r->Wandst()).toStdString();
    return {};
}

/// Every distributor definition of the document, with its material.
template<class Visit> void VerteilerTestDefs(TTDB40& tdb, Visit visit)
{
    // Steel definitions are visited before the stainless ones. The visitor gets the material from
    // the group that holds the definition, not from the definition itself.
    TVerteilerDefGrp& grp = *tdb.Root()->VerteilerGrp();
    for (TVerteilerDefWSGrp* ws : {grp.StahlVerteilerDefGrp(), grp.EdelstahlVerteilerDefGrp()})
        for (int32_t l = 0; l < ws->GetCount(); ++l) {
            // A group item that is no list leaves this pointer null; the loop condition below
            // tests it on each pass, so such an item is skipped.
            auto* list = dynamic_cast<nlib::TNLCustomListNode*>(ws->GetItem(l));
            for (int32_t i = 0; list && i < list->GetCount(); ++i)
                if (auto* def = dynamic_cast<TVerteilerDef*>(list->GetItem(i)))
                    visit(*def, ws->WerkstoffTyp());
        }
}

// Covers both forms of the execution search: the one of the double chamber, which weighs pressure
// against tie rods, and the one of the round tube, which takes a tube type instead.
TEST_F(DemoVerteilerTest, TieRodAndTubeTypeSearches)
{
    auto* dk = Find<TDoppelkammerDef>(TWerkstoffTyp::wsStahl, TVerteilerTyp::vtDoppelkammer, u"DK-1"_s);
    ASSERT_NE(dk, nullptr);
    struct Case {
        double druck;
        TZugankerMode mode;
        double expectedPruefdruck; // 0: none
        bool zuganker;
    };
    // The rows differ in pressure and mode only. At 20 bar nothing fits without rods, while the
    // automatic mode finds the 16-bar execution with them. At 12 bar the automatic mode takes the
    // 16-bar execution without rods, whereas forcing rods gets by with the 10-bar one.
    const Case cases[] = {
        {20, TZugankerMode::zamNone, 0, false},
        {20, TZugankerMode::zamAuto, 16, true}, // the 16-bar execution reaches 25 with tie rods
        {12, TZugankerMode::zamForce, 10, true},
        {12, TZugankerMode::zamAuto, 16, false},
    };
    for (const Case& c : cases) {
        // Starts as the opposite of the expected value, so the check below passes only if the
        // search really writes its output argument. That includes the first row, where no
        // execution is found and the flag still has to come back false.
        bool zuganker = !c.zuganker;
        TVerteilerAusf* ausf = dk->FindVerteilerAusf(c.druck, c.mode, zuganker);
        // A null result is mapped to 0.0 so that a search without a hit can be compared in the
        // same table column as a test pressure.
        EXPECT_EQ(ausf ? ausf->PruefDruck() : 0.0, c.expectedPruefdruck) << c.druck << " / " << int(c.mode);
        EXPECT_EQ(zuganker, c.zuganker) << c.druck << " / " << int(c.mode);
    }
    auto* rr = Find<TRundrohrDef>(TWerkstoffTyp::wsStahl, TVerteilerTyp::vtRundrohr, u"RR-168"_s);
    ASSERT_NE(rr, nullptr);
    // The requested 10 bar is a lower bound: the seamless tube type leads to an execution tested
    // at 25 bar. The same body has no welded execution for 20 bar, so the last search has to
    // return null.
    TVerteilerAusf* nahtlos = rr->FindVerteilerAusf(10, TRohrTyp::rtNahtlNormalwSiederohr);
    ASSERT_NE(nahtlos, nullptr);
    EXPECT_EQ(nahtlos->PruefDruck(), 25.0);
    EXPECT_EQ(rr->FindVerteilerAusf(20, TRohrTyp::rtGeschNormalwSiederohr), nullptr);
}

TEST_F(DemoVerteilerTest, ThroughputsDistancesAndFixedPlaces)
{
    // The throughput queries below change one argument at a time where possible, so a wrong value
    // points at the argument that was not honoured.
    const TVerwendung heiz = TVerwendung::veHeizung;
    EXPECT_EQ(Grp().GetMaxDurchsatz(heiz, TVorekTyp::stNoneVorek, TWerkstoffTyp::wsStahl, TVerteilerTyp::vtDoppelkammer,
                                    TApplicationTyp::atKP7),
              30.0);
    // Same query as before except for the second argument, which lowers the result from 30 to 18.
    EXPECT_EQ(Grp().GetMaxDurchsatz(heiz, TVorekTyp::stVorekB, TWerkstoffTyp::wsStahl, TVerteilerTyp::vtDoppelkammer,
                                    TApplicationTyp::atKP7),
              18.0);
    EXPECT_EQ(Grp().GetMaxDurchsatz(heiz, TVorekTyp::stNoneVorek, TWerkstoffTyp::wsStahl, TVerteilerTyp::vtEinkammer,
                                    TApplicationTyp::atKP7),
              20.0)
        << "the definition not offered to the planning program is not looked at";
    // Counterpart of the previous query: with this application type the definition left out above
    // takes part, and the maximum rises from 20 to 99. Without the filter both queries would give
    // 99.
    EXPECT_EQ(Grp().GetMaxDurchsatz(heiz, TVorekTyp::stNoneVorek, TWerkstoffTyp::wsStahl, TVerteilerTyp::vtEinkammer,
                                    TApplicationTyp::atKOV40),
              99.0);
    EXPECT_EQ(Grp().GetMaxDurchsatz(TVerwendung::veSanitaer, TVorekTyp::stNoneVorek, TWerkstoffTyp::wsEdelstahl,
                                    TVerteilerTyp::vtEinkammer, TApplicationTyp::atKP7),
              6.0);

    auto* dk = Find<TDoppelkammerDef>(TWerkstoffTyp::wsStahl, TVerteilerTyp::vtDoppelkammer, u"DK-2"_s);
    ASSERT_NE(dk, nullptr);
    // The second argument is the zero-based chamber. Centred drains lie symmetrically about the
    // middle, so the two chambers differ only in sign: -30 and 30.
    EXPECT_EQ(dk->GetEntleerungAbstand(TPosAlign::paCenter, 0), -30.0);
    EXPECT_EQ(dk->GetEntleerungAbstand(TPosAlign::paCenter, 1), 30.0);
    EXPECT_EQ(dk->AbstandEndbodenverschluss(), 20.0);
    EXPECT_EQ(dk->GetMaxBetriebsdruck(TApplicationTyp::atKP7), 16.0);
    auto* q = Find<TTypQDef>(TWerkstoffTyp::wsStahl, TVerteilerTyp::vtTypQ, u"TQ-1"_s);
    ASSERT_NE(q, nullptr);
    // The distance between the chambers depends on how they are joined; the screwed connection
    // needs 55 where the welded one gets by with 40.
    EXPECT_EQ(q->GetKammerAbstand(Tk40KammerVerbTyp::Verschweisst), 40.0);
    EXPECT_EQ(q->GetKammerAbstand(Tk40KammerVerbTyp::Verschraubt), 55.0);
    EXPECT_EQ(q->KammerVerbVerschweisst()->WerkstoffTyp(), TWerkstoffTyp::wsStahl);

    auto* lunox = Find<TDoppelkLunoxDef>(TWerkstoffTyp::wsStahl, TVerteilerTyp::vtDoppelkLunox, u"LX-1"_s);
    ASSERT_NE(lunox, nullptr);
    // The accessor returns a more general type, so the cast is needed to reach the places of this
    // body.
    auto* places = dynamic_cast<TDoppelkLunoxAutoStuDefGrp*>(lunox->AutoStutzenDefGrp());
    ASSERT_NE(places, nullptr);
    ASSERT_NE(places->KesselanschlussDefVL(), nullptr);
    // Comparing the addresses of the class descriptors demands exactly this class; a dynamic_cast
    // would also accept a class derived from it.
    EXPECT_EQ(&places->KesselanschlussDefVL()->ClassType(), &nlib::TypeOf<TLunoxKesselanschlAutoStuDef>());
    EXPECT_TRUE(places->KesselanschlussDefVL()->Active());
    EXPECT_TRUE(places->EntleerungDefRL()->Active());
    // The place exists although it is switched off: the accessor returns an object and Active
    // tells whether it is used.
    EXPECT_FALSE(places->StutzenDefVL()->Active());
    EXPECT_EQ(lunox->MinPrimaryStutzenCount(), 6);
    EXPECT_EQ(lunox->MaxPrimaryStutzenCount(), 10);
    EXPECT_NE(Grp().StahlVerteilerDefGrp()->VerSonderKonsoleDefLink()->Obj(), nullptr);

    // Every definition with fixed places lets its top row hold nozzles: a maximum of 0 would
    // leave the planner a body without a single row nozzle.
    const struct {
        TWerkstoffTyp ws;
        TVerteilerTyp typ;
        const char16_t* name;
        int32_t min, max;
    } reihen[] = {
        {TWerkstoffTyp::wsEdelstahl, TVerteilerTyp::vtEinkammerFix, u"EKF-1", 2, 8},
        {TWerkstoffTyp::wsStahl, TVerteilerTyp::vtDoppelkKessel, u"DKK-1", 2, 6},
        {TWerkstoffTyp::wsStahl, TVerteilerTyp::vtDoppelkKessel, u"DKK-FERNO", 2, 6},
        {TWerkstoffTyp::wsStahl, TVerteilerTyp::vtTypQKessel, u"TQK-1", 4, 8},
        {TWerkstoffTyp::wsStahl, TVerteilerTyp::vtDoppelkLunox, u"LX-1", 6, 10},
    };
    // The trace puts the name of the row into a failure message. A failed ASSERT leaves the whole
    // test, so the rows after it are not run, while a failed EXPECT lets them continue.
    for (const auto& r : reihen) {
        SCOPED_TRACE(QString::fromUtf16(r.name).toStdString());
        // Searching with the common base class lets one table cover bodies of different classes;
        // the type argument already selects the list.
        auto* def = Find<TVerteilerDef>(r.ws, r.typ, QString::fromUtf16(r.name));
        ASSERT_NE(def, nullptr);
        EXPECT_EQ(def->MinPrimaryStutzenCount(), r.min);
        EXPECT_EQ(def->MaxPrimaryStutzenCount(), r.max);
    }
}

// Follows the links from a definition through its execution and chambers down to the catalogue
// parts, first for selected bodies and then, for the tie rods, across the whole document.
TEST_F(DemoVerteilerTest, EveryExecutionHoldsItsChambersOfTheCatalogueAndTheSquareOnesTheirTieRods)
{
    struct Case {
        TWerkstoffTyp ws;
        TVerteilerTyp typ;
        const char16_t* name;
        // Zero-based position in the execution list of the definition, not a pressure: 1 for
        // EK-200 means its second execution.
        int32_t ausf;
        TKammerTyp typ1;
        std::string teil1; // the chamber's profile or tube
        std::string blech1; // the partition plate of a double chamber's first chamber
        TKammerTyp typ2;   // ktNone: a single chamber
        std::string teil2;
    };
    const TKammerTyp none = TKammerTyp::ktNone;
    // An empty teil2 goes with ktNone in typ2, because a single chamber has no second part to
    // compare. For DK-3 the row reads: second execution, two chambers of 140 x 140 x 5, and a
    // plate of the same face that is 6 thick.
    const Case cases[] = {
        {TWerkstoffTyp::wsStahl, TVerteilerTyp::vtEinkammer, u"EK-100", 0, TKammerTyp::ktNeutral, "100x60x3", "", none, ""},
        {TWerkstoffTyp::wsStahl, TVerteilerTyp::vtEinkammer, u"EK-200", 1, TKammerTyp::ktNeutral, "200x200x8", "", none, ""},
        {TWerkstoffTyp::wsEdelstahl, TVerteilerTyp::vtEinkammer, u"ES-1", 0, TKammerTyp::ktNeutral, "100x100x4", "", none, ""},
        {TWerkstoffTyp::wsStahl, TVerteilerTyp::vtDoppelkammer, u"DK-1", 0, TKammerTyp::ktHeizungVL, "100x100x4", "100x100x5",
         TKammerTyp::ktHeizungRL, "100x100x4"},
        {TWerkstoffTyp::wsStahl, TVerteilerTyp::vtDoppelkammer, u"DK-3", 1, TKammerTyp::ktHeizungVL, "140x140x5", "140x140x6",
         TKammerTyp::ktHeizungRL, "140x140x5"},
        {TWerkstoffTyp::wsStahl, TVerteilerTyp::vtDoppelkLunox, u"LX-1", 0, TKammerTyp::ktHeizungVL, "100x100x4", "100x100x5",
         TKammerTyp::ktHeizungRL, "100x100x4"},
        {TWerkstoffTyp::wsStahl, TVerteilerTyp::vtTypQ, u"TQ-1", 0, TKammerTyp::ktHeizungVL, "100x100x4", "",
         TKammerTyp::ktHeizungRL, "100x100x4"},
        {TWerkstoffTyp::wsEdelstahl, TVerteilerTyp::vtEinkammerFix, u"EKF-1", 0, TKammerTyp::ktNeutral, "100x100x4", "", none, ""},
        // Round tubes 168.3 x 4.5 of the execution's tube standard.
        {TWerkstoffTyp::wsStahl, TVerteilerTyp::vtRundrohr, u"RR-168", 0, TKammerTyp::ktNeutral, "168.3x4.5", "", none, ""},
        {TWerkstoffTyp::wsStahl, TVerteilerTyp::vtRundrohrQ, u"RQ-168", 1, TKammerTyp::ktHeizungVL, "168.3x4.5", "",
         TKammerTyp::ktHeizungRL, "168.3x4.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.name).toStdString());
        auto* def = Find<TVerteilerDef>(c.ws, c.typ, QString::fromUtf16(c.name));
        ASSERT_NE(def, nullptr);
        auto* ausf = dynamic_cast<TVerteilerAusf*>(def->CustomAusfList()->GetItem(c.ausf));
        ASSERT_NE(ausf, nullptr);
        TKammerListDefLinkGrp& list = *ausf->KammerDefList();
        // Has to stop the test on a mismatch, since the loop below picks the expected values by k
        // and the table describes at most two chambers.
        ASSERT_EQ(list.GetCount(), c.typ2 == none ? 1 : 2);
        for (int32_t k = 0; k < list.GetCount(); ++k) {
            TKammerDef* kammer = list.GetKammerDef(k);
            ASSERT_NE(kammer, nullptr);
            // The list is addressed from 0 but the chambers number themselves from 1, so the
            // chamber at position 0 has to report index 1.
            EXPECT_EQ(kammer->KammerIndex(), k + 1);
            // Compares addresses: the chamber has to be a child of this very list and not of an
            // equal one elsewhere.
            EXPECT_EQ(kammer->Parent(), &list);
            EXPECT_EQ(kammer->KammerTyp(), k == 0 ? c.typ1 : c.typ2);
            // The chamber classes share no common access to their part, so each one is asked
            // through its own link. A chamber of some other class leaves the pointer null, which
            // formats as empty text and fails, because the tables expect a size for each existing
            // chamber.
            nlib::TNLCustomObject* teil = nullptr;
            if (auto* vu = dynamic_cast<TVUKammerDef*>(kammer))
                teil = vu->ProfilLink()->TypedObject();
            else if (auto* cu = dynamic_cast<TCUKammerDef*>(kammer))
                teil = cu->ProfilLink()->TypedObject();
            else if (auto* rohr = dynamic_cast<TRohrKammerDef*>(kammer))
                teil = rohr->RohrLink()->TypedObject();
            EXPECT_EQ(VerteilerTestMass(teil), k == 0 ? c.teil1 : c.teil2) << "chamber " << k;
            // The plate hangs on this chamber class alone among those handled here, in addition to
            // its profile. It is formatted by the same helper, so the plate has to be a profile
            // type too.
            if (auto* cuz = dynamic_cast<TCUZKammerDef*>(kammer)) {
                EXPECT_EQ(VerteilerTestMass(cuz->ZwischenblechLink()->TypedObject()), c.blech1);
            }
            // Parts that carry a material must match the body: a stainless distributor may not
            // link a steel profile of the same size. Parts without a material are passed over.
            if (auto* ws = dynamic_cast<TCustomWSNode*>(teil)) {
                EXPECT_EQ(ws->WerkstoffTyp(), c.ws);
            }
        }
    }
    // The round tubes follow the tube standard: welded up to 16 bar, seamless up to 25.
    auto* rr = Find<TRundrohrDef>(TWerkstoffTyp::wsStahl, TVerteilerTyp::vtRundrohr, u"RR-168"_s);
    ASSERT_NE(rr, nullptr);
    // Both tube types are asked for the same 10 bar, so the difference in the linked tube can come
    // only from the type.
    for (auto [typ, cls] : {std::pair{TRohrTyp::rtGeschNormalwSiederohr, &nlib::TypeOf<TBauGeschwStahlRohr>()},
                            std::pair{TRohrTyp::rtNahtlNormalwSiederohr, &nlib::TypeOf<TBauNahtlosStahlRohr>()}}) {
        TVerteilerAusf* ausf = rr->FindVerteilerAusf(10, typ);
        ASSERT_NE(ausf, nullptr);
        auto* kammer = dynamic_cast<TRohrKammerDef*>(ausf->KammerDefList()->GetKammerDef(0));
        ASSERT_NE(kammer, nullptr);
        ASSERT_NE(kammer->RohrLink()->TypedObject(), nullptr);
        // Tests the exact class of the tube, because the size alone would not tell a welded tube
        // from a seamless one.
        EXPECT_EQ(&kammer->RohrLink()->TypedObject()->ClassType(), cls);
    }

    // Tie rods on every execution that reaches a higher pressure with them, of its material.
    int32_t mitZuganker = 0;
    // The visitor is a lambda, so a failed ASSERT inside it leaves only the current definition and
    // the walk goes on with the next.
    VerteilerTestDefs(*s_tdb, [&](TVerteilerDef& def, TWerkstoffTyp ws) {
        for (int32_t i = 0; i < def.CustomAusfList()->GetCount(); ++i) {
            auto* ausf = dynamic_cast<TVerteilerAusf*>(def.CustomAusfList()->GetItem(i));
            ASSERT_NE(ausf, nullptr);
            TBauZuganker* za = ausf->ZugankerLink()->TypedObject();
            // Checks both directions at once: a tie rod without a pressure for it fails, and so
            // does a pressure without a tie rod.
            EXPECT_EQ(za != nullptr, ausf->PruefdruckZA() > 0) << def.Name().toStdString();
            if (za) {
                EXPECT_EQ(za->WerkstoffTyp(), ws);
                EXPECT_EQ(za->DimWert(), 15);
                ++mitZuganker;
            }
        }
    });
    // Guards the walk itself. If no definition were visited, the checks inside the lambda would
    // pass without having run.
    EXPECT_GT(mitZuganker, 20);
}

// Tests which insulations a body offers, and that thickness, caption and shell size agree with the
// chamber they enclose.
TEST_F(DemoVerteilerTest, TheSingleChambersOfferRigidFoamOf50AndMineralFibreOf100)
{
    struct Case {
        const char16_t* name;
        TIsolierungTyp typ;
        bool enabled;
        double dicke;
        const char16_t* caption;
    };
    // Disabled kinds are listed too, since they still exist as objects with a thickness and a
    // caption. MF60 keeps its 60 mm while being switched off, whereas PU2 has 0 and is therefore
    // captioned "ALU/PU 0mm".
    const Case cases[] = {
        {u"EK-100", TIsolierungTyp::itPU1, true, 50, u"ALU/PU 50mm"},
        {u"EK-100", TIsolierungTyp::itMF100, true, 100, u"Mineralfaser 100mm"},
        {u"EK-100", TIsolierungTyp::itPU2, false, 0, u"ALU/PU 0mm"},
        {u"EK-100", TIsolierungTyp::itMF60, false, 60, u"Mineralfaser 60mm"},
        {u"EK-200", TIsolierungTyp::itPU1, true, 50, u"ALU/PU 50mm"},
        {u"EK-200", TIsolierungTyp::itMF100, true, 100, u"Mineralfaser 100mm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.name).toStdString() + " " + std::to_string(int(c.typ)));
        auto* def = Find<TEinkammerDef>(TWerkstoffTyp::wsStahl, TVerteilerTyp::vtEinkammer, QString::fromUtf16(c.name));
        ASSERT_NE(def, nullptr);
        TIsoDef* iso = def->IsolierungGrp()->GetIsoDef(c.typ);
        ASSERT_NE(iso, nullptr);
        EXPECT_EQ(iso->Enabled(), c.enabled);
        EXPECT_EQ(iso->Dicke(), c.dicke);
        EXPECT_EQ(iso->Name(), QString::fromUtf16(c.caption));
    }
    // The PU shells fit the chamber: 100 x 60 with 50 mm of foam.
    auto* ek = Find<TEinkammerDef>(TWerkstoffTyp::wsStahl, TVerteilerTyp::vtEinkammer, u"EK-100"_s);
    // The group returns the general insulation type; the cast reaches the end shell, which only
    // the form for rectangular bodies is asked for here.
    auto* pu = dynamic_cast<TPUIsoVierkantDef*>(ek->IsolierungGrp()->GetIsoDef(TIsolierungTyp::itPU1));
    ASSERT_NE(pu, nullptr);
    ASSERT_NE(pu->Ende()->TypedObject(), nullptr);
    // The chamber size 100x60x3 is written height first, so 60 has to be the width of the shell
    // and 100 its height. Swapped values would turn the shell by 90 degrees.
    EXPECT_EQ(pu->Ende()->TypedObject()->Breite(), 60);
    EXPECT_EQ(pu->Ende()->TypedObject()->Hoehe(), 100);
    EXPECT_EQ(ek->IsolierungGrp()->MFKantenRadius(), 10);
    // The double chambers, the Typ Q and the round bodies offer the mineral fibre of 100 mm only.
    auto* dk = Find<TDoppelkammerDef>(TWerkstoffTyp::wsStahl, TVerteilerTyp::vtDoppelkammer, u"DK-1"_s);
    EXPECT_FALSE(dk->IsolierungGrp()->GetIsoDef(TIsolierungTyp::itPU1)->Enabled());
    for (auto [typ, name] : {std::pair{TVerteilerTyp::vtDoppelkammer, u"DK-1"_s}, std::pair{TVerteilerTyp::vtTypQ, u"TQ-1"_s},
                             std::pair{TVerteilerTyp::vtRundrohr, u"RR-168"_s}, std::pair{TVerteilerTyp::vtRundrohrQ, u"RQ-168"_s}}) {
        SCOPED_TRACE(name.toStdString());
        // The bodies have different classes, so they are found by their common base and asked
        // through CustomIsoGrp instead of the typed IsolierungGrp.
        auto* def = Find<TVerteilerDef>(TWerkstoffTyp::wsStahl, typ, name);
        ASSERT_NE(def, nullptr);
        // The expected state is computed by comparison: true for the mineral fibre of 100 mm and
        // false for the other three kinds.
        for (TIsolierungTyp iso : {TIsolierungTyp::itPU1, TIsolierungTyp::itPU2, TIsolierungTyp::itMF60, TIsolierungTyp::itMF100})
            EXPECT_EQ(def->CustomIsoGrp()->GetIsoDef(iso)->Enabled(), iso == TIsolierungTyp::itMF100) << int(iso);
    }
    // The boiler double chamber offers the mineral fibre of 100 mm only.
    auto* kessel = Find<TDoppelkKesselDef>(TWerkstoffTyp::wsStahl, TVerteilerTyp::vtDoppelkKessel, u"DKK-1"_s);
    ASSERT_NE(kessel, nullptr);
    for (TIsolierungTyp typ : {TIsolierungTyp::itPU1, TIsolierungTyp::itPU2, TIsolierungTyp::itMF60, TIsolierungTyp::itMF100})
        EXPECT_EQ(kessel->IsolierungGrp()->GetIsoDef(typ)->Enabled(), typ == TIsolierungTyp::itMF100) << int(typ);
    EXPECT_EQ(kessel->IsolierungGrp()->GetIsoDef(TIsolierungTyp::itMF100)->ArtikelKennung(), 4);
}

// Compares the console lists entry by entry, in order, for rectangular and round bodies, and then
// counts the special consoles of the document.
TEST_F(DemoVerteilerTest, ConsolesOfEveryKindWithTheirKeysAndInsulationRules)
{
    struct Case {
        int32_t key;
        TKonsoleTyp typ;
        bool ohne; // itNone
        bool mf100;
    };
    // The position in this table is the position in the console list, so a console added or moved
    // in the build needs the same change here. The two wall fixings share a key and are told apart
    // by their insulation rules: the first accepts a bare body only, the second only the insulated
    // one.
    const Case square[] = {
        {10300, TKonsoleTyp::kotStandkonsole, true, false}, // the lowest is not offered with mineral fibre
        {10500, TKonsoleTyp::kotStandkonsole, true, true},
        {10800, TKonsoleTyp::kotStandkonsole, true, true},
        {20200, TKonsoleTyp::kotWandkonsole, true, true},
        {20300, TKonsoleTyp::kotWandkonsole, true, true},
        {20400, TKonsoleTyp::kotWandkonsole, true, true},
        {30000, TKonsoleTyp::kotWandbefestigung, true, false}, // plain: bare bodies only
        {30000, TKonsoleTyp::kotWandbefestigung, false, true}, // for insulated bodies
        {90000, TKonsoleTyp::kotSonderkonsole, true, true},    // built to measure, last
    };
    // Steel and stainless share one table, so both lists must have the same order and rules; the
    // wall fixing keys and the material are what differs.
    for (auto [ws, name] : {std::pair{TWerkstoffTyp::wsStahl, u"EK-100"_s}, std::pair{TWerkstoffTyp::wsEdelstahl, u"ES-1"_s}}) {
        SCOPED_TRACE(name.toStdString());
        auto* def = Find<TEinkammerDef>(ws, TVerteilerTyp::vtEinkammer, name);
        ASSERT_NE(def, nullptr);
        nlib::TNLCustomListNode& list = *def->CustomKonsoleList();
        // Has to stop the test on a mismatch: the loop runs over the list and uses the same index
        // in the table, which would otherwise be read past its end.
        ASSERT_EQ(list.GetCount(), int32_t(std::size(square)));
        for (int32_t i = 0; i < list.GetCount(); ++i) {
            auto* k = dynamic_cast<TKonsoleDef*>(list.GetItem(i));
            ASSERT_NE(k, nullptr);
            // The wall fixings' keys carry their projection: 60 mm in steel, 100 in stainless.
            const int32_t key = square[i].key == 30000 ? (ws == TWerkstoffTyp::wsStahl ? 30060 : 30100) : square[i].key;
            EXPECT_EQ(k->Key(), key) << i;
            EXPECT_EQ(k->KonsoleTyp(), square[i].typ) << i;
            EXPECT_EQ(k->CheckIsolierung(TIsolierungTyp::itNone), square[i].ohne) << i;
            EXPECT_EQ(k->CheckIsolierung(TIsolierungTyp::itMF100), square[i].mf100) << i;
            // The special console is compared by address, as the body has to refer to the one
            // object its material group holds. The other consoles are checked through the material
            // of the part they link.
            if (square[i].typ == TKonsoleTyp::kotSonderkonsole)
                EXPECT_EQ(k, (ws == TWerkstoffTyp::wsStahl ? s_tdb->Root()->VerteilerGrp()->StahlVerteilerDefGrp()
                                                           : s_tdb->Root()->VerteilerGrp()->EdelstahlVerteilerDefGrp())
                                 ->VerSonderKonsoleDefLink()->Obj())
                    << "the group's own special console";
            else
                EXPECT_EQ(dynamic_cast<TCustomWSNode*>(k->BauKonsoleLink()->TypedObject())->WerkstoffTyp(), ws);
        }
        // Follows from the two wall fixings in the list; the round bodies below have standing
        // consoles alone and must answer false.
        EXPECT_TRUE(def->ExistWandbefestigung());
    }
    // Round bodies stand on the standing consoles with the round-tube mount.
    for (auto [typ, name] :
         {std::pair{TVerteilerTyp::vtRundrohr, u"RR-168"_s}, std::pair{TVerteilerTyp::vtRundrohrQ, u"RQ-168"_s}}) {
        SCOPED_TRACE(name.toStdString());
        auto* def = Find<TVerteilerDef>(TWerkstoffTyp::wsStahl, typ, name);
        ASSERT_NE(def, nullptr);
        nlib::TNLCustomListNode& list = *def->CustomKonsoleList();
        ASSERT_EQ(list.GetCount(), 3);
        for (int32_t i = 0; i < list.GetCount(); ++i) {
            // The cast is a check in itself: round bodies need the console class that links a tube
            // mount, and a plain console would give null.
            auto* k = dynamic_cast<TRundrohrVerKonsoleDef*>(list.GetItem(i));
            ASSERT_NE(k, nullptr);
            EXPECT_EQ(k->KonsoleTyp(), TKonsoleTyp::kotStandkonsole);
            EXPECT_NE(k->Aufnahme()->TypedObject(), nullptr);
        }
        EXPECT_FALSE(def->ExistWandbefestigung());
    }
    // One special console per material group, made once however often the groups are set up.
    s_tdb->Root()->VerteilerGrp()->Setup();
    int32_t sonder = 0;
    // The comparison yields a bool that is added as 0 or 1, which counts the objects of this class
    // wherever they hang in the document.
    s_tdb->IterateObjects([&](nlib::TNLCustomObject* obj) { sonder += dynamic_cast<TVerSonderKonsoleDef*>(obj) != nullptr; });
    EXPECT_EQ(sonder, 2);
}

// Covers the parts that hold the two chambers of such a body together: the sleeves with their
// pressure-dependent length, and the welded, screwed and round connections.
TEST_F(DemoVerteilerTest, TypQSleevesAndChamberConnections)
{
    auto* q = Find<TTypQDef>(TWerkstoffTyp::wsStahl, TVerteilerTyp::vtTypQ, u"TQ-1"_s);
    ASSERT_NE(q, nullptr);
    struct Case {
        THuelseDef* def;
        double zugabe;
        double mindest;
        double bisAussen;
        double abAussen;
    };
    // Both sleeves run through the same checks and differ only in their numbers. The overhang
    // outside doubles above the pressure limit for either one: from 5 to 10 for the nozzle and
    // from 3 to 6 for the drain.
    for (const Case& c : {Case{q->HuelseDef()->Stutzen(), 10, 60, 5, 10}, Case{q->HuelseDef()->Entleerung(), 6, 30, 3, 6}}) {
        SCOPED_TRACE(c.def->Name().toStdString());
        EXPECT_EQ(c.def->Durchmesser()->Zugabe(), c.zugabe);
        EXPECT_EQ(c.def->Durchmesser()->MindestDurchm(), c.mindest);
        TLaengeHuelseDefGrp& laenge = *c.def->Laenge();
        // The limit of 16 bar also appears in the two names below, so a changed limit has to be
        // followed by the names.
        EXPECT_EQ(laenge.Grenzdruck(), 16);
        EXPECT_EQ(laenge.BisGrenzdruck()->Name(), u"Bis 16 bar"_s);
        EXPECT_EQ(laenge.AbGrenzdruck()->Name(), u"Ab 16 bar"_s);
        EXPECT_EQ(laenge.BisGrenzdruck()->UeberstandAussen(), c.bisAussen);
        EXPECT_EQ(laenge.AbGrenzdruck()->UeberstandAussen(), c.abAussen);
    }
    // Angle steel B 40: welded flat gives its width, screwed twice that.
    TVerschweisstVierkantKammerVerbDef& geschweisst = *q->KammerVerbVerschweisst();
    ASSERT_NE(geschweisst.WinkelstueckLink()->TypedObject(), nullptr);
    EXPECT_EQ(geschweisst.WinkelstueckLink()->TypedObject()->Breite(), 40);
    EXPECT_EQ(geschweisst.Breite(), 40);
    TVerschraubtVierkantKammerVerbDef& geschraubt = *q->KammerVerbVerschraubt();
    // Twice the angle width of 40 checked above, so changing the angle steel changes both
    // connections.
    EXPECT_EQ(geschraubt.Breite(), 80);
    EXPECT_EQ(geschraubt.AnzahlVerschraubung(), 2);
    // The element type is spelled out so that pointers to different part classes convert to their
    // common base; a bare braced list compiles only if they all have the same type.
    for (TBauVerschraubung* teil : std::initializer_list<TBauVerschraubung*>{
             geschraubt.Schraube()->TypedObject(), geschraubt.Mutter()->TypedObject(),
             geschraubt.Unterlegscheibe()->TypedObject(), geschraubt.Sicherung()->TypedObject()}) {
        ASSERT_NE(teil, nullptr);
        ASSERT_NE(teil->DimensionLink()->TypedObject(), nullptr);
        // Screw, nut, washer and lock have to share the dimension 12, or the set could not be
        // assembled.
        EXPECT_EQ(teil->DimensionLink()->TypedObject()->Wert(), 12);
    }
    EXPECT_EQ(geschraubt.Schraube()->TypedObject()->Laenge(), 40);
    EXPECT_EQ(&geschraubt.Sicherung()->TypedObject()->ClassType(), &nlib::TypeOf<TBauFederscheibe>());
    auto* qk = Find<TTypQKesselDef>(TWerkstoffTyp::wsStahl, TVerteilerTyp::vtTypQKessel, u"TQK-1"_s);
    ASSERT_NE(qk, nullptr);
    EXPECT_EQ(qk->KammerVerbVerschweisst()->Breite(), 40);

    // The round tubes: two U sections of 100 x 50 x 4 and a DN 50 tube between them.
    auto* rq = Find<TRundrohrQDef>(TWerkstoffTyp::wsStahl, TVerteilerTyp::vtRundrohrQ, u"RQ-168"_s);
    ASSERT_NE(rq, nullptr);
    TRundrohrKammerVerbDef& rund = *rq->KammerVerbindung();
    EXPECT_EQ(rund.Breite(), 50);
    // Written as a sum to show its origin: 70 less the 4 mm wall of each U section leaves 62 for
    // the tube.
    EXPECT_EQ(rund.RohrLaenge(), 70 - 4 - 4);
    ASSERT_NE(rund.VerbindungsRohr()->TypedObject(), nullptr);
    EXPECT_EQ(rund.VerbindungsRohr()->TypedObject()->DimWert(), 50);
    EXPECT_EQ(rq->HuelseDef()->Stutzen()->Laenge()->AbGrenzdruck()->Name(), u"Ab 16 bar"_s);
}

// Checks the nozzle limits per side and chamber on the full document and again on the reduced
// copy, then the drain data of single bodies.
TEST_F(DemoVerteilerTest, NozzleDimensionTablesAndTheDrainOfEachBody)
{
    using nlib::TNLSide;
    struct Case {
        TVerteilerTyp typ;
        const char16_t* name;
        TNLSide side;
        // Counted from 0, so 1 is the second chamber and 2 lies beyond a double chamber.
        int32_t kammer;
        int32_t high;
        int32_t midd;
        int32_t low;
        bool aussen;
    };
    // In each row the three limits do not rise from high to low, and they may coincide. DK-1 shows
    // the effect of the side: 80, 65 and 50 above, but 50 throughout at the front. Asking for a
    // chamber that does not exist is allowed and gives 0 for the low limit, not a failure.
    const Case cases[] = {
        {TVerteilerTyp::vtEinkammer, u"EK-100", TNLSide::Under, 0, 50, 50, 50, false},
        {TVerteilerTyp::vtEinkammer, u"EK-100", TNLSide::Behind, 1, 40, 40, 40, false}, // the chamber is not looked at
        {TVerteilerTyp::vtEinkammer, u"EK-100", TNLSide::Right, 0, 32, 32, 32, false},
        {TVerteilerTyp::vtEinkammer, u"EK-200", TNLSide::Above, 0, 150, 150, 150, false},
        {TVerteilerTyp::vtDoppelkammer, u"DK-1", TNLSide::Above, 0, 80, 65, 50, true},
        {TVerteilerTyp::vtDoppelkammer, u"DK-1", TNLSide::Under, 1, 65, 50, 40, false},
        {TVerteilerTyp::vtDoppelkammer, u"DK-1", TNLSide::Front, 0, 50, 50, 50, false},
        {TVerteilerTyp::vtDoppelkammer, u"DK-1", TNLSide::Left, 1, 100, 100, 50, false}, // whole end face, chamber 2
        {TVerteilerTyp::vtDoppelkammer, u"DK-1", TNLSide::Left, 2, 100, 100, 0, false},  // no third chamber
        {TVerteilerTyp::vtTypQ, u"TQ-1", TNLSide::Behind, 1, 40, 40, 40, false},
        {TVerteilerTyp::vtRundrohr, u"RR-168", TNLSide::Above, 0, 100, 100, 80, false},
        {TVerteilerTyp::vtRundrohr, u"RR-168", TNLSide::Left, 0, 100, 100, 80, false},
        {TVerteilerTyp::vtRundrohrQ, u"RQ-168", TNLSide::Above, 0, 80, 65, 65, false},
        {TVerteilerTyp::vtRundrohrQ, u"RQ-168", TNLSide::Front, 1, 65, 65, 65, false},
        {TVerteilerTyp::vtRundrohrQ, u"RQ-168", TNLSide::Right, 1, 65, 65, 35, false},
    };
    // Made once ahead of the loop and owned here, so the raw pointer used in the inner loop stays
    // valid to the end of the test.
    std::unique_ptr<TTDB40> reduced = s_tdb->ProvideTDB(TApplicationTyp::atKP7);
    for (const Case& c : cases) {
        for (TTDB40* tdb : {s_tdb, reduced.get()}) {
            SCOPED_TRACE(QString::fromUtf16(c.name).toStdString() + " side " + std::to_string(int(c.side)) + " chamber " +
                         std::to_string(c.kammer) + (tdb == s_tdb ? "" : " reduced"));
            // Find searches the shared document only, so the lookup is repeated here for whichever
            // of the two documents is being tested.
            nlib::TNLCustomListNode* list =
                tdb->Root()->VerteilerGrp()->GetVerteilerDefWSGrp(TWerkstoffTyp::wsStahl)->GetVerteilerList(c.typ);
            TVerteilerDef* def = nullptr;
            // Ends at the first hit through the test of def in the loop condition, the same choice
            // Find makes.
            for (int32_t i = 0; i < list->GetCount() && !def; ++i)
                if (auto* d = dynamic_cast<TVerteilerDef*>(list->GetItem(i)); d && d->Name() == QString::fromUtf16(c.name))
                    def = d;
            ASSERT_NE(def, nullptr);
            EXPECT_EQ(def->GetMaxDimWertHigh(c.side, c.kammer), c.high);
            EXPECT_EQ(def->GetMaxDimWertMidd(c.side, c.kammer), c.midd);
            EXPECT_EQ(def->GetMaxDimWertLow(c.side, c.kammer), c.low);
            EXPECT_EQ(def->GetMinDimWert(c.side, c.kammer), 0);
            // Takes the side without the chamber. In the table it is true for the upper side of
            // DK-1 alone.
            EXPECT_EQ(def->GetAussenReduzieren(c.side), c.aussen);
        }
    }

    // A ½" drain at the left end, 50 mm up; steel bodies list a drain trough of each length.
    auto* ek = Find<TEinkammerDef>(TWerkstoffTyp::wsStahl, TVerteilerTyp::vtEinkammer, u"EK-100"_s);
    ASSERT_NE(ek, nullptr);
    ASSERT_NE(ek->EntleerungDimLink()->TypedObject(), nullptr);
    EXPECT_EQ(ek->EntleerungDimLink()->TypedObject()->Wert(), 15);
    EXPECT_EQ(ek->EntleerungHoehe(), 50);
    EXPECT_EQ(ek->EntleerungAusrichtung(), TAusrichtung::arLeft);
    EXPECT_EQ(ek->GetEntleerungAbstand(TPosAlign::paLow, 0), 80);
    TVerEntleerrinneDefLinkList& rinnen = *ek->EntleerrinneDefList();
    // The count has to hold before the loop, as an empty list would let the checks inside pass
    // unseen.
    ASSERT_EQ(rinnen.GetCount(), 4);
    for (int32_t i = 0; i < rinnen.GetCount(); ++i) {
        TVerEntleerrinneDef* d = rinnen.GetListItem(i);
        ASSERT_NE(d->EntleerrinneLink()->TypedObject(), nullptr);
        // The entry bears the article text of the trough it links, so the two must not drift
        // apart.
        EXPECT_EQ(d->Name(), d->EntleerrinneLink()->TypedObject()->ArtikelText());
        EXPECT_NE(d->HalterungEntlRinneLink()->TypedObject(), nullptr);
    }
    auto* es = Find<TEinkammerDef>(TWerkstoffTyp::wsEdelstahl, TVerteilerTyp::vtEinkammer, u"ES-1"_s);
    ASSERT_NE(es, nullptr);
    // The stainless body still has the list object, but it is empty; callers can iterate it
    // without a null check.
    EXPECT_EQ(es->EntleerrinneDefList()->GetCount(), 0);
    EXPECT_EQ(es->GetMaxDimWertHigh(nlib::TNLSide::Above, 0), 65);
}

// Compares global planning values exactly, so a change to them in the build has to be repeated
// here.
TEST_F(DemoVerteilerTest, PlanningParameters)
{
    TTDB40ParamGrp& p = *s_tdb->Root()->ParamGrp();
    EXPECT_EQ(p.KammerVerbindungParam()->MaxAbstand(), 250);
    EXPECT_EQ(p.AbschnittParamGrp()->VerbMinAbstand(), 150);
    EXPECT_EQ(p.AbschnittParamGrp()->VerbEntkopplung(), 20);
    EXPECT_EQ(p.IsolierungParamGrp()->MFIsoParam()->EndeFalz(), 20);
}

TEST_F(DemoVerteilerTest, TheReducedCopyKeepsOnlyWhatThePlanningProgramIsOfferedAndReloadsClean)
{
    // The copy is a document of its own, owned by the unique_ptr; the shared one stays complete
    // and serves for comparison further down.
    std::unique_ptr<TTDB40> copy = s_tdb->ProvideTDB(TApplicationTyp::atKP7);
    TVerteilerDefGrp& grp = *copy->Root()->VerteilerGrp();
    for (TVerteilerDefWSGrp* ws : {grp.StahlVerteilerDefGrp(), grp.EdelstahlVerteilerDefGrp()})
        for (int32_t l = 0; l < ws->GetCount(); ++l) {
            auto* list = dynamic_cast<nlib::TNLCustomListNode*>(ws->GetItem(l));
            // Stricter than VerteilerTestDefs, which skips whatever is no list or definition: here
            // a foreign or null entry left behind by the reduction fails the test.
            ASSERT_NE(list, nullptr);
            for (int32_t i = 0; i < list->GetCount(); ++i) {
                auto* def = dynamic_cast<TVerteilerDef*>(list->GetItem(i));
                ASSERT_NE(def, nullptr);
                EXPECT_TRUE(def->ApplicationTyps().Contains(TApplicationTyp::atKP7)) << def->Name().toStdString();
            }
        }
    EXPECT_EQ(grp.StahlVerteilerDefGrp()->EinkammerList()->GetCount(), 2);
    EXPECT_EQ(grp.EdelstahlVerteilerDefGrp()->EinkammerList()->GetCount(), 1);
    int defs = 0;
    // Counts over all objects and not over the lists, so a definition that was taken out of its
    // list but is still held somewhere in the copy would be noticed.
    copy->IterateObjects([&](nlib::TNLCustomObject* obj) { defs += dynamic_cast<TVerteilerDef*>(obj) != nullptr; });
    int sourceDefs = 0;
    s_tdb->IterateObjects([&](nlib::TNLCustomObject* obj) { sourceDefs += dynamic_cast<TVerteilerDef*>(obj) != nullptr; });
    EXPECT_EQ(defs, sourceDefs - 2) << "the two removed definitions went with their last reference";
    // What the kept definitions link stays: their chambers and the catalogue parts.
    VerteilerTestDefs(*copy, [&](TVerteilerDef& def, TWerkstoffTyp) {
        auto* ausf = dynamic_cast<TVerteilerAusf*>(def.CustomAusfList()->GetItem(0));
        ASSERT_NE(ausf, nullptr) << def.Name().toStdString();
        TKammerDef* kammer = ausf->KammerDefList()->GetKammerDef(0);
        ASSERT_NE(kammer, nullptr) << def.Name().toStdString();
        EXPECT_NE(kammer->KammerTyp(), TKammerTyp::ktNone) << def.Name().toStdString();
        EXPECT_GT(def.CustomKonsoleList()->GetCount(), 0) << def.Name().toStdString();
    });

    // Writes the copy in binary form to memory and reads it back, so that links which only break
    // when stored come to light.
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    nlib::TNLIO::Save(&out, copy.get(), nlib::TNLStreamTyp::Bin);
    QByteArray bytes = out.data();
    // The buffer reads from the byte array without owning it, so the array has to outlive it.
    QBuffer in(&bytes);
    in.open(QIODevice::ReadOnly);
    TTDB40 reloaded;
    reloaded.LoadFromStream(&in);
    // The setup follows the loading, and the log is read after both, so entries made in either
    // step count against the expected 0.
    reloaded.Root()->Setup();
    EXPECT_EQ(reloaded.LoadLog().Count(), 0) << "no RefCount=0 object in the reduced copy";
}

} // namespace

} // namespace tdb40demoverteilertest
