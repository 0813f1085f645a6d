/*
 * Checks the pre-calculation tree against an expected tree written out by hand, then its setup,
 * emptying, storage and destruction. Tree() puts the expectation together from small builder
 * functions, and ExpectNode walks it in step with the live nodes, so one expectation serves both a
 * tree just set up and one read back from bytes. Setup has to run before that comparison, because
 * some of the names are given there. The tests that need values outside a single step work on the
 * sample document, whose root holds the machine group beside the tree.
 */
#include <gtest/gtest.h>

#include "tdb40/vorkalk/VorkalkSample.h"
#include "nlib/core/Rtti.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "tdb40/vorkalk/TDB40Vorkalkulation.h"
#include "tdb40/vorkalk/TDB40VorkalkFertigung.h"
#include "tdb40/vorkalk/TDB40VorkalkFremdfertigung.h"
#include "tdb40/vorkalk/TDB40VorkalkKammer.h"
#include "tdb40/vorkalk/TDB40VorkalkStutzen.h"

#include <functional>
#include <vector>

using namespace Qt::StringLiterals;
using namespace tdb40;

// The file's own scope: its helpers keep their short names beside the sources built with it.
namespace tdb40vorkalkulationtest {

namespace {

// Keeps the order in which Fields() yields the entries, so the comparisons with a QStringList also
// fail when two registrations change places. Fields of a base class do not appear: Stahl is
// expected with an empty list although its base TTDB40VorkalkWerkstoff stores two.
QStringList StoredFields(const nlib::TypeInfo& type)
{
    QStringList names;
    for (const nlib::FieldInfo* f : type.Fields())
        if (f->IsStored())
            names.append(f->Name());
    return names;
}

/// One node of the tree as the tables give it: its class, its name (empty: not checked), the
/// own stored fields in order, the functions with their units (for the sampled-function nodes)
/// and the children.
struct Node {
    const nlib::TypeInfo* type;
    QString name;
    QStringList fields;
    // Pairs of function name and unit expression, in function order. A filled list makes
    // ExpectNode check the node as a function group and ignore `children`.
    std::vector<std::pair<QString, QString>> funcs;
    std::vector<Node> children;
    // False for the saw and hoist lists: they gain an entry in the save and load test, so the
    // shared expectation cannot name a child count for them.
    bool checkChildren = true;
};

// Compares one node and then descends by child index. A failed ASSERT leaves only the call it
// stands in, so the subtree below that node is given up while the caller goes on with the next
// sibling.
void ExpectNode(nlib::TNLCustomNode* node, const Node& want, const QString& path)
{
    SCOPED_TRACE(path.toStdString());
    ASSERT_NE(node, nullptr);
    // Type infos are compared by address, so the node must be of exactly this class; an object of
    // a derived class fails here, where a dynamic_cast would accept it.
    EXPECT_EQ(&node->ClassType(), want.type);
    if (!want.name.isEmpty()) {
        EXPECT_EQ(node->Name(), want.name);
    }
    // Read from the expected type and not from the node, so the stored fields are checked even
    // when the class comparison above has failed.
    EXPECT_EQ(StoredFields(*want.type), want.fields);
    if (!want.funcs.empty()) {
        // Null when the node's class does not offer the function interface, which ends the check
        // for this node.
        auto* grp = dynamic_cast<ITDB40MathFuncGrp*>(node);
        ASSERT_NE(grp, nullptr);
        ASSERT_NE(grp->GetInterval(), nullptr);
        // Child 0 of a function group is its interval, so function i is child i + 1. "Sattel
        // brennen" with three functions has them at children 1 to 3, and GetFunc(3) must already
        // be null.
        EXPECT_EQ(node->GetItem(0), grp->GetInterval());
        // Has to be an ASSERT: the loop runs to the live count and indexes want.funcs with it, so
        // a longer live list would read past the vector.
        ASSERT_EQ(grp->GetFuncCount(), int32_t(want.funcs.size()));
        for (int32_t i = 0; i < grp->GetFuncCount(); ++i) {
            EXPECT_EQ(grp->GetFunc(i)->Name(), want.funcs[size_t(i)].first);
            EXPECT_EQ(grp->GetFunc(i)->UnitExpr(), want.funcs[size_t(i)].second);
            EXPECT_EQ(node->GetItem(i + 1), grp->GetFunc(i));
        }
        EXPECT_EQ(grp->GetFunc(grp->GetFuncCount()), nullptr);
        EXPECT_EQ(node->GetItem(node->GetCount()), nullptr);
        return;
    }
    if (!want.checkChildren)
        return;
    // An ASSERT for the same reason as with the functions: the loop below uses the live count as
    // index into want.children. An entry with neither functions nor children therefore demands a
    // count of 0.
    ASSERT_EQ(node->GetCount(), int32_t(want.children.size()));
    EXPECT_EQ(node->GetItem(node->GetCount()), nullptr);
    // Both ends are probed: an index one past the last child and a negative one must answer null.
    EXPECT_EQ(node->GetItem(-1), nullptr);
    for (int32_t i = 0; i < node->GetCount(); ++i)
        ExpectNode(node->GetItem(i), want.children[size_t(i)], path + u"\\"_s + want.children[size_t(i)].name);
}

// The address serves as the identity of the class, which is what ExpectNode compares.
template<class T> const nlib::TypeInfo* T_() { return &nlib::TypeOf<T>(); }

const QString kMin = u"IndMinute"_s;

// The seven chamber kinds share class, fields and functions, so only the name varies. The two
// functions correspond to the last two stored fields.
Node Bereitstellen(const QString& name)
{
    return {T_<TTDB40VKKammerBereitstellen>(), name, {u"FReview"_s, u"FInterval"_s, u"FRuestzeit"_s, u"FZeitProLfm"_s},
            {{u"Rüstzeit pro Verteilerabschnitt"_s, kMin}, {u"Zeit pro Lfm"_s, u"IndMinute/m"_s}}, {}};
}

// Six stored fields but four functions: the first two fields are no functions, the other four
// follow in the same order as the function list.
Node Laengsnaht(const QString& name)
{
    return {T_<TTDB40VKLaengsnaht>(), name,
            {u"FReview"_s, u"FInterval"_s, u"FRuestzeitProProfil"_s, u"FRuestzeitProNaht"_s, u"FHeftenProLfm"_s,
             u"FProfilDrehen"_s},
            {{u"Rüstzeit pro Profil"_s, kMin}, {u"Rüstzeit pro Naht"_s, kMin}, {u"Heften pro Lfm"_s, u"IndMinute/m"_s},
             {u"Profil drehen"_s, kMin}},
            {}};
}

// Neither functions nor children are given, so ExpectNode requires this node to have no child at
// all, although it stores three fields.
Node Lackieren(const QString& name)
{
    return {T_<TTDB40VKLackieren>(), name, {u"FReview"_s, u"FRuestzeit"_s, u"FLackieren"_s}, {}, {}};
}

/// The eight steps both materials share, as the tables give them.
std::vector<Node> CommonSteps()
{
    // Endboden and Klöpperboden are two nodes of one class, so their field lists must be the same.
    const QStringList endboden{u"FHeften"_s, u"FVerputzen"_s};
    // The position in this list is the child index. The step names include the leading blank and
    // the 0, because the whole string is compared. Field lists name only what the class registers
    // itself: the "Abgänge" node of the manual step shows three functions but one field of its
    // own.
    return {
        {T_<TTDB40VorkalkArbeitsgangSaegen>(), u" 0 Sägen"_s,
         {u"FReview"_s, u"FRuestzeitProAbschnitt"_s, u"FMaschineList"_s, u"FHebezeugList"_s}, {},
         {{T_<TTDB40VKSaegenMaschineList>(), u"Maschinen"_s, {}, {}, {}, false},
          {T_<TTDB40VKSaegenHebezeugList>(), u"Hebezeug"_s, {}, {}, {}, false}}},
        {T_<TTDB40VorkalkArbeitsgangBrennschneiden>(), u" 0 Brennschneiden"_s, {}, {}, {}},
        {T_<TTDB40VorkalkArbeitsgangStutzenAnfertigen>(), u" 0 Stutzen Anfertigen"_s,
         {u"FReview"_s, u"FRuestzeitProAbschnitt"_s, u"FRohrSchweissen"_s, u"FSattelBrennen"_s}, {},
         {{T_<TTDB40VKRohrSchweissen>(), u"Rohr Schweißen (Automat)"_s,
           {u"FReview"_s, u"FRuestzeitProAbschnitt"_s, u"FInterval"_s, u"FRuestzeitProDim"_s, u"FRuestzeit"_s,
            u"FRuestzeitBogen"_s, u"FUeberlappung"_s},
           {{u"Rüstzeit pro Dim"_s, kMin}, {u"Rüstzeit pro Schweißvorgang"_s, kMin},
            {u"Rüstzeit pro Schweißvorgang Bogen"_s, kMin}, {u"Überlappung"_s, u"mm"_s}},
           {}},
          {T_<TTDB40VKSattelBrennen>(), u"Sattel brennen"_s,
           {u"FReview"_s, u"FRuestzeitProAbschnitt"_s, u"FInterval"_s, u"FRuestzeitProDim"_s, u"FRuestzeit"_s,
            u"FHauptzeit"_s},
           {{u"Rüstzeit pro Dim"_s, kMin}, {u"Rüstzeit"_s, kMin}, {u"Hauptzeit"_s, kMin}},
           {}}}},
        {T_<TTDB40VorkalkArbeitsgangKammerZusammenbauen>(), u" 0 Kammer Zusammenbauen"_s,
         {u"FKammerBereitstellenGrp"_s, u"FKammerDurchfuehrung"_s, u"FKammerKonsoleGrp"_s}, {},
         {{T_<TTDB40VKKammerBereitstellenGrp>(), u"Bereitstellen"_s,
           {u"FEinkammer"_s, u"FRundrohr"_s, u"FDoppelkammer"_s, u"FTypQ"_s, u"FRundrohrQ"_s, u"FHYSVierkant"_s,
            u"FHYSRund"_s},
           {},
           {Bereitstellen(u"Einkammer"_s), Bereitstellen(u"Rundrohr"_s), Bereitstellen(u"Doppelkammer"_s),
            Bereitstellen(u"Typ Q"_s), Bereitstellen(u"RundrohrQ"_s), Bereitstellen(u"HYS Vierkant"_s),
            Bereitstellen(u"HYS Rund"_s)}},
          {T_<TTDB40VKKammerDurchfuehrung>(), u"Durchführung"_s,
           {u"FReview"_s, u"FVerputzen"_s, u"FHeften"_s, u"FInterval"_s, u"FRuestzeit"_s, u"FUeberlappung"_s},
           {{u"Rüstzeit pro Stutzen"_s, kMin}, {u"Überlappung"_s, u"mm"_s}},
           {}},
          {T_<TTDB40VKKammerKonsoleGrp>(), u"Konsole"_s, {u"FStandard"_s, u"FSonder"_s, u"FHYS"_s}, {},
           {{T_<TTDB40VKKammerKonsoleStandard>(), u"Konsolen"_s,
             {u"FReview"_s, u"FKonsolenschuh"_s, u"FKonsolentopf"_s, u"FRundrohrAufnahme"_s}, {}, {}},
            {T_<TTDB40VKKammerKonsoleSonder>(), u"Sonderkonsolen"_s, {u"FReview"_s, u"FRuestzeitProAbschnitt"_s}, {},
             {}},
            {T_<TTDB40VKKammerKonsoleHYS>(), u"HYS"_s, {u"FReview"_s, u"FInterval"_s, u"FSchweissen"_s},
             {{u"Schweißen"_s, kMin}}, {}}}}}},
        {T_<TTDB40VorkalkArbeitsgangLaengsnahtSchweissen>(), u" 0 Laengsnaht Schweißen"_s,
         {u"FDoppelkammer"_s, u"FUProfil"_s}, {}, {Laengsnaht(u"Doppelkammer"_s), Laengsnaht(u"U-Profil"_s)}},
        {T_<TTDB40VorkalkArbeitsgangAbgaengeAufsetzenHand>(), u" 0 Abgänge Aufsetzen Hand"_s,
         {u"FRuestzeitStutzen"_s, u"FRuestzeitEndboden"_s, u"FRuestzeitKloepperboden"_s}, {},
         {{T_<TTDB40VKRuestzeitStutzenAufsetzenHand>(), u"Abgänge"_s, {u"FRuestzeitBogenProDim"_s},
           {{u"Ruestzeit pro Dim."_s, kMin}, {u"Überlappung pro Dim."_s, u"mm"_s},
            {u"Ruestzeit Bogen pro Dim."_s, kMin}},
           {}},
          {T_<TTDB40VKRuestzeitEndbodenAufsetzen>(), u"Endboden"_s, endboden, {{u"Ruestzeit pro Dim."_s, kMin}}, {}},
          {T_<TTDB40VKRuestzeitEndbodenAufsetzen>(), u"Klöpperboden"_s, endboden, {{u"Ruestzeit pro Dim."_s, kMin}},
           {}}}},
        {T_<TTDB40VorkalkArbeitsgangAbgaengeAufsetzenAuto>(), u" 0 Abgänge Aufsetzen Auto"_s,
         {u"FRuestzeitStutzen"_s, u"FMaxKammerDim"_s, u"FMaxStutzenDim"_s, u"FMaxGesamtHoehe"_s}, {},
         {{T_<TTDB40VKRuestzeitStutzenAufsetzenAuto>(), u"Abgänge"_s, {},
           {{u"Ruestzeit pro Dim."_s, kMin}, {u"Überlappung pro Dim."_s, u"mm"_s}}, {}}}},
        {T_<TTDB40VorkalkArbeitsgangAusrichtenAbpressenVerputzen>(), u" 0 Ausrichten Abpressen Verputzen"_s,
         {u"FReview"_s, u"FAbpressenRuestzeit"_s, u"FAusrichtenRuestzeit"_s, u"FVerputzenRuestzeit"_s,
          u"FVerputzenStutzen"_s, u"FVerputzenEndboden"_s, u"FVerputzenKloepperboden"_s, u"FInterval"_s,
          u"FAbpressen"_s, u"FAusrichten"_s},
         {{u"Abpressen pro Stutzen"_s, kMin}, {u"Ausrichten pro Stutzen"_s, kMin}},
         {}},
    };
}

// Expected price table with one row per chamber kind. Beschichten, Verzinken and Beizen differ in
// nothing but the name passed in.
Node Preise(const QString& name)
{
    Node n{T_<TTDB40VorkalkFremdfertigung>(), name,
           {u"FEinkammer"_s, u"FRundrohr"_s, u"FDoppelkammer"_s, u"FTypQ"_s, u"FRundrohrQ"_s, u"FHYSKlein"_s,
            u"FHYSVierkant"_s, u"FHYSRund"_s},
           {}, {}};
    // Rows are added in child order, which follows the field list above. Their empty field list is
    // compared too, so the row class must register no stored field of its own. The HYS rows are
    // spelled with a hyphen here, with a blank in the "Bereitstellen" group.
    for (const QString& row : {u"Einkammer"_s, u"Rundrohr"_s, u"Doppelkammer"_s, u"Typ Q"_s, u"RundrohrQ"_s,
                               u"HYS-Klein"_s, u"HYS-Vierkant"_s, u"HYS-Rund"_s})
        n.children.push_back({T_<TTDB40VKPreisPro>(), row, {}, {}, {}});
    return n;
}

// The root stores eight fields but has two children, Stahl and Edelstahl. Steel ends with ten
// steps and two price tables, stainless with eight steps and one table.
Node Tree()
{
    std::vector<Node> stahlSteps = CommonSteps();
    std::vector<Node> edelSteps = CommonSteps();
    // The steel-only steps go after the eight shared ones, so painting is expected at child index
    // 8 and the final check at 9.
    stahlSteps.push_back({T_<TTDB40VorkalkArbeitsgangLackieren>(), u" 0 Lackieren"_s,
                          {u"FReview"_s, u"FRuestzeitProAbschnitt"_s, u"FStandard"_s, u"FSandgBeschichtet"_s,
                           u"FHammerschlag"_s},
                          {},
                          {Lackieren(u"Standard"_s), Lackieren(u"Sandg. + Beschichtet"_s), Lackieren(u"Hammerschlag"_s)}});
    stahlSteps.push_back(
        {T_<TTDB40VorkalkArbeitsgangEndkontrolleStahl>(), u" 0 Endkontrolle"_s, {u"FVerzinkt"_s}, {},
         {{T_<TTDB40VKEndkontrolleVerzinken>(), u"Verzinkt"_s,
           {u"FReview"_s, u"FRuestzeitProAbschnitt"_s, u"FEntleerungStopfenEindrehen"_s, u"FNachschneiden"_s}, {},
           {{T_<TTDB40VKEndkontrolleNachschneiden>(), u"nachschneiden"_s,
             {u"FReview"_s, u"FInterval"_s, u"FGewinde"_s, u"FMuffe"_s},
             {{u"Gewinde"_s, kMin}, {u"Muffe"_s, kMin}}, {}}}}}});
    const QStringList werkstoff{u"FArbeitsgangGrp"_s, u"FFremdfertigungGrp"_s};
    // Stahl and Edelstahl stand here without fields of their own; the two they inherit are
    // compared against TTDB40VorkalkWerkstoff in the first test.
    return {T_<TTDB40VorkalkulationGrp>(), u"Vorkalkulation"_s,
            {u"FReview"_s, u"FStahl"_s, u"FEdelstahl"_s, u"FGemeinkosten"_s, u"FVerteilzeit"_s,
             u"FKalkulationzuschlag"_s, u"FStundensatz"_s, u"FFertigstellen"_s},
            {},
            {{T_<TTDB40VorkalkStahl>(), u"Stahl"_s, {}, {},
              {{T_<TTDB40VorkalkArbeitsgangGrpStahl>(), u"Arbeitsgänge"_s, {u"FLackieren"_s, u"FEndkontrolle"_s}, {},
                stahlSteps},
               {T_<TTDB40VorkalkFremdfertigungGrpStahl>(), u"Fremdfertigung"_s, {u"FBeschichten"_s, u"FVerzinken"_s},
                {}, {Preise(u"Beschichten"_s), Preise(u"Verzinken"_s)}}}},
             {T_<TTDB40VorkalkEdelstahl>(), u"Edelstahl"_s, {}, {},
              {{T_<TTDB40VorkalkArbeitsgangGrpEdelstahl>(), u"Arbeitsgänge"_s, {}, {}, edelSteps},
               {T_<TTDB40VorkalkFremdfertigungGrpEdelstahl>(), u"Fremdfertigung"_s, {u"FBeizen"_s}, {},
                {Preise(u"Beizen"_s)}}}}}};
}

TEST(TDB40Vorkalkulation, TreeFollowsTheTables)
{
    TTDB40VorkalkulationGrp root;
    root.Setup();
    ExpectNode(&root, Tree(), u"Vorkalkulation"_s);
    // The two base classes are not the exact class of a node in Tree(), so ExpectNode does not
    // reach their field lists and they are compared here.
    EXPECT_EQ(StoredFields(nlib::TypeOf<TTDB40VorkalkWerkstoff>()),
              (QStringList{u"FArbeitsgangGrp"_s, u"FFremdfertigungGrp"_s}));
    EXPECT_EQ(StoredFields(nlib::TypeOf<TTDB40VorkalkArbeitsgangGrp>()),
              (QStringList{u"FSaegen"_s, u"FBrennschneiden"_s, u"FStutzenAnfertigen"_s, u"FKammerZusammenbauen"_s,
                           u"FLaengsnahtSchweissen"_s, u"FAbgaengeAufsetzenHand"_s, u"FAbgaengeAufsetzenAuto"_s,
                           u"FAusrichtenAbpressenVerputzen"_s}));
    EXPECT_EQ(root.GetSegmentID(), 105);
    // The material must be answered at each level asked here: by the material node, by its step
    // group and by its group of outside work.
    EXPECT_EQ(root.Stahl()->WerkstoffTyp(), TWerkstoffTyp::wsStahl);
    EXPECT_EQ(root.Edelstahl()->ArbeitsgangGrp()->WerkstoffTyp(), TWerkstoffTyp::wsEdelstahl);
    EXPECT_EQ(root.Edelstahl()->FremdfertigungGrp()->WerkstoffTyp(), TWerkstoffTyp::wsEdelstahl);
    EXPECT_NE(root.Fertigstellen(), nullptr);
    // Fertigstellen is stored as a field of the root, yet walking the children must not meet it.
    for (int32_t i = 0; i < root.GetCount(); ++i)
        EXPECT_NE(root.GetItem(i), root.Fertigstellen()) << "a property, not a child";
}

TEST(TDB40Vorkalkulation, StepsAnswerTheirKindsAndOutletNodes)
{
    // The base class answers the automatic kind as well, so the kind alone does not tell it from
    // the automatic step. What sets it apart is the null outlet node and the child count of 0.
    TTDB40VorkalkArbeitsgangAbgaengeAufsetzen base;
    EXPECT_EQ(base.RuestzeitStutzen(), nullptr);
    EXPECT_EQ(base.ArbeitsgangTyp(), TTDB40VorkalkArbeitsgangTyp::AbgaengeAufsetzenAuto);
    EXPECT_EQ(base.GetCount(), 0);
    TTDB40VorkalkArbeitsgangAbgaengeAufsetzenHand hand;
    EXPECT_EQ(hand.RuestzeitStutzen(), hand.GetItem(0));
    TTDB40VorkalkArbeitsgangAbgaengeAufsetzenAuto automat;
    EXPECT_EQ(automat.RuestzeitStutzen(), automat.GetItem(0));
    EXPECT_EQ(automat.GetCount(), 1);
    // The general final check answers None; only the steel class reports a kind of its own.
    EXPECT_EQ(TTDB40VorkalkArbeitsgangEndkontrolle().ArbeitsgangTyp(), TTDB40VorkalkArbeitsgangTyp::None);
    EXPECT_EQ(TTDB40VorkalkArbeitsgangEndkontrolleStahl().ArbeitsgangTyp(), TTDB40VorkalkArbeitsgangTyp::Endkontrolle);
    TTDB40VorkalkArbeitsgangAusrichtenAbpressenVerputzen ausrichten;
    ausrichten.Setup();
    // This step is a function group itself: its two functions are the very objects its accessors
    // return, and index 2 is past the end.
    ASSERT_EQ(ausrichten.GetFuncCount(), 2);
    EXPECT_EQ(ausrichten.GetFunc(0), ausrichten.Abpressen());
    EXPECT_EQ(ausrichten.GetFunc(1), ausrichten.Ausrichten());
    EXPECT_EQ(ausrichten.GetFunc(2), nullptr);
    EXPECT_EQ(ausrichten.GetSegmentID(), 105);
    EXPECT_EQ(ausrichten.Ausrichten()->GetSegmentID(), 0);

    // Attributes are looked up by class on the property info, and one that was not attached gives
    // null. The height limit has a format, the plug time a caption but no category.
    const nlib::PropertyInfo* hoehe =
        nlib::TypeOf<TTDB40VorkalkArbeitsgangAbgaengeAufsetzenAuto>().FindProperty(u"MaxGesamtHoehe");
    ASSERT_NE(hoehe, nullptr);
    EXPECT_EQ(hoehe->Attribute<nlib::FormatAttribute>()->Format(), u"0. mm"_s);
    EXPECT_EQ(hoehe->Attribute<nlib::ReviewAttribute>(), nullptr);
    const nlib::PropertyInfo* stopfen =
        nlib::TypeOf<TTDB40VKEndkontrolleVerzinken>().FindProperty(u"EntleerungStopfenEindrehen");
    ASSERT_NE(stopfen, nullptr);
    EXPECT_EQ(stopfen->Attribute<nlib::CaptionAttribute>()->Caption(), u"Stopfen eindrehen"_s);
    EXPECT_EQ(stopfen->Attribute<nlib::CategoryAttribute>(), nullptr);
}

TEST(TDB40Vorkalkulation, SetupNamesReplaceStoredOnesConstructorNamesStay)
{
    TTDB40VorkalkArbeitsgangKammerZusammenbauen kammer;
    // Stands for a name that came from storage. Setup overwrites it on the chamber node and on the
    // function below it.
    kammer.KammerBereitstellenGrp()->TypQ()->SetName(u"alt"_s);
    kammer.KammerBereitstellenGrp()->TypQ()->Ruestzeit()->SetName(u"alt"_s);
    // This function gets its name in the constructor and Setup leaves it alone, so a stored name
    // survives.
    kammer.KammerDurchfuehrung()->Ruestzeit()->SetName(u"aus der Datei"_s);
    kammer.Setup();
    EXPECT_EQ(kammer.KammerBereitstellenGrp()->TypQ()->Name(), u"Typ Q"_s);
    EXPECT_EQ(kammer.KammerBereitstellenGrp()->TypQ()->Ruestzeit()->Name(), u"Rüstzeit pro Verteilerabschnitt"_s);
    EXPECT_EQ(kammer.KammerDurchfuehrung()->Ruestzeit()->Name(), u"aus der Datei"_s) << "named by the constructor";
}

TEST(TDB40Vorkalkulation, PrepareForKORplanEmptiesListsSamplesAndRates)
{
    tdb40::test::TSampleVorkalkDoc doc;
    TTDB40VorkalkulationGrp& root = *doc.Root().Vorkalkulation();
    TTDB40VorkalkArbeitsgangSaegen& saegen = *root.Stahl()->ArbeitsgangGrp()->Saegen();
    saegen.SetArbeitsgangNr(1);
    saegen.SetRuestzeitProAbschnitt(nlib::TSIValue(2, u"IndMinute"));
    saegen.MaschineList()->Add();
    saegen.HebezeugList()->Add();
    root.Edelstahl()->ArbeitsgangGrp()->Saegen()->MaschineList()->Add();
    // The two sampled functions lie in different places: this one in a node below a steel step,
    // the other directly in a stainless step. Emptying must reach both.
    TTDB40ApproximationFunc* func = root.Stahl()->ArbeitsgangGrp()->StutzenAnfertigen()->RohrSchweissen()->Ruestzeit();
    func->Add();
    func->Add();
    TTDB40ApproximationFunc* edelFunc = root.Edelstahl()->ArbeitsgangGrp()->AusrichtenAbpressenVerputzen()->Abpressen();
    edelFunc->Add();
    root.SetGemeinkosten(10);
    root.SetVerteilzeit(20);
    root.SetKalkulationzuschlag(30);
    root.SetStundensatz(nlib::TSIValue(55, u"€/h"));
    root.Fertigstellen()->SetLaenge(nlib::TSIValue(3, u"IndMinute/m"));
    root.Stahl()->FremdfertigungGrp()->GetItem(0)->SetName(u"Beschichten"_s);
    // GetItem gives only the base node type; the cast relies on the first row of the first price
    // table being a TTDB40VKPreisPro, as Preise() expects.
    auto* preis = static_cast<TTDB40VKPreisPro*>(root.Stahl()->FremdfertigungGrp()->GetItem(0)->GetItem(0));
    preis->SetAbschnitt(nlib::TSIValue(9));

    root.PrepareForKORplan();
    EXPECT_EQ(saegen.MaschineList()->GetCount(), 0);
    EXPECT_EQ(saegen.HebezeugList()->GetCount(), 0);
    EXPECT_EQ(root.Edelstahl()->ArbeitsgangGrp()->Saegen()->MaschineList()->GetCount(), 0);
    EXPECT_EQ(func->GetCount(), 0);
    EXPECT_EQ(edelFunc->GetCount(), 0);
    EXPECT_EQ(func->Name(), u"Rüstzeit pro Schweißvorgang"_s) << "names stay";
    // Emptying is selective: the step keeps its number and its time per section, while its two
    // lists are cleared.
    EXPECT_EQ(saegen.ArbeitsgangNr(), 1);
    EXPECT_EQ(saegen.RuestzeitProAbschnitt().Value, 2.0);
    EXPECT_EQ(preis->Abschnitt().Value, 9.0) << "the price tables stay";
    EXPECT_EQ(root.Gemeinkosten(), 0.0);
    EXPECT_EQ(root.Verteilzeit(), 0.0);
    EXPECT_EQ(root.Kalkulationzuschlag(), 0.0);
    EXPECT_EQ(root.Stundensatz().Value, 0.0);
    // The unit goes with the number: 55 €/h ends as 0 with an empty unit expression.
    EXPECT_TRUE(root.Stundensatz().UnitExpr.IsEmpty());
    // Only the length was filled above; all four completion values must still end as 0 without a
    // unit.
    for (const nlib::TSIValue& v : {root.Fertigstellen()->Abschnitt(), root.Fertigstellen()->Laenge(),
                                    root.Fertigstellen()->Gewicht(), root.Fertigstellen()->Oberflaeche()}) {
        EXPECT_EQ(v.Value, 0.0);
        EXPECT_TRUE(v.UnitExpr.IsEmpty());
    }
}

TEST(TDB40Vorkalkulation, FilledTreeSavedLoadedAndSetUpUnchanged)
{
    tdb40::test::TSampleVorkalkDoc doc;
    TTDB40MaschineGrp& grp = *doc.Root().MaschineGrp();
    TTDB40VorkalkulationGrp& root = *doc.Root().Vorkalkulation();
    TTDB40Saege* saege = grp.SaegeList()->Add();
    saege->SetMaxWerkstueckBreite(500);
    TTDB40Hebezeug* hebezeug = grp.HebezeugList()->Add();
    hebezeug->SetMaxHublast(800);
    // The casts bring both materials to their common base, so one loop can fill them alike. Both
    // then link the same saw and the same hoist.
    for (TTDB40VorkalkWerkstoff* w : {static_cast<TTDB40VorkalkWerkstoff*>(root.Stahl()),
                                      static_cast<TTDB40VorkalkWerkstoff*>(root.Edelstahl())}) {
        TTDB40VorkalkArbeitsgangSaegen& s = *w->ArbeitsgangGrp()->Saegen();
        TTDB40VKSaegenMaschine* entry = s.MaschineList()->Add();
        // A link, not ownership: the saw belongs to the machine group's list, which is stored in
        // the same document.
        entry->SaegeLink()->SetTypedObject(saege);
        entry->Rohr()->Add()->SetKey(100);
        s.HebezeugList()->Add()->HebezeugLink()->SetTypedObject(hebezeug);
        w->ArbeitsgangGrp()->AbgaengeAufsetzenAuto()->SetMaxGesamtHoehe(1200);
        w->ArbeitsgangGrp()->StutzenAnfertigen()->SattelBrennen()->Hauptzeit()->Add();
    }
    root.SetStundensatz(nlib::TSIValue(55, u"€/h"));
    root.Stahl()->ArbeitsgangGrp()->KammerZusammenbauen()->KammerKonsoleGrp()->Standard()->SetKonsolentopf(
        nlib::TSIValue(1.5));
    // Loading runs Setup on the copy, so the source is set up before it is saved; otherwise the
    // two byte streams at the end would not compare like with like.
    doc.Root().Setup();

    const QByteArray bytes = tdb40::test::SaveVorkalkDoc(doc);
    tdb40::test::TSampleVorkalkDoc copy;
    tdb40::test::LoadVorkalkDoc(bytes, copy);
    TTDB40VorkalkulationGrp& r = *copy.Root().Vorkalkulation();
    ExpectNode(&r, Tree(), u"copy"_s);
    for (TTDB40VorkalkWerkstoff* w : {static_cast<TTDB40VorkalkWerkstoff*>(r.Stahl()),
                                      static_cast<TTDB40VorkalkWerkstoff*>(r.Edelstahl())}) {
        TTDB40VorkalkArbeitsgangSaegen& s = *w->ArbeitsgangGrp()->Saegen();
        ASSERT_EQ(s.MaschineList()->GetCount(), 1);
        // The link must lead to the saw in the copy's own machine group, not back to the object in
        // the source document.
        EXPECT_EQ(s.MaschineList()->GetListItem(0)->SaegeLink()->TypedObject(),
                  copy.Root().MaschineGrp()->SaegeList()->GetListItem(0));
        // Asking for 80 gives the row with key 100, so no exact key is needed, and the key shows
        // in the row's name.
        EXPECT_EQ(s.MaschineList()->GetListItem(0)->FindRohr(80)->Name(), u"DN 100"_s);
        ASSERT_EQ(s.HebezeugList()->GetCount(), 1);
        // 500 lies below the 800 given to this hoist as its limit.
        EXPECT_EQ(s.HebezeugList()->Find(500, 0), s.HebezeugList()->GetListItem(0));
        EXPECT_EQ(w->ArbeitsgangGrp()->AbgaengeAufsetzenAuto()->MaxGesamtHoehe(), 1200.0);
        EXPECT_EQ(w->ArbeitsgangGrp()->StutzenAnfertigen()->SattelBrennen()->Hauptzeit()->GetCount(), 1);
    }
    EXPECT_EQ(r.Stundensatz().Value, 55.0);
    // Saving the copy again must give the same bytes, which also covers stored values that no
    // expectation above names.
    EXPECT_EQ(tdb40::test::SaveVorkalkDoc(copy), bytes);
}

TEST(TDB40Vorkalkulation, FreeingStepsFreesEveryNodeBelow)
{
    // Under the address sanitizer a node left behind is reported as a leak.
    for (int i = 0; i < 2; ++i) {
        auto* kammer = new TTDB40VorkalkArbeitsgangKammerZusammenbauen;
        kammer->Setup();
        // Adds a sample so that there is also an entry below the function to be freed, not only
        // the nodes the constructor made.
        kammer->KammerKonsoleGrp()->HYS()->Schweissen()->Add();
        delete kammer;
        auto* naht = new TTDB40VorkalkArbeitsgangLaengsnahtSchweissen;
        naht->Setup();
        naht->UProfil()->ProfilDrehen()->Add();
        delete naht;
    }
    SUCCEED();
}

} // namespace

} // namespace tdb40vorkalkulationtest
