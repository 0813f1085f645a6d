// The product base with its chambers on the demo database: the real distributor's fresh values,
// its double chamber of the catalogue's C profiles and partition plate (drawn, built in 3-D and
// read back) and its Typ Q stack; then the base's chamber rules on definitions the tests make
// through the real classes, linking the database's tubes, profiles and partition plates.

#include "k40/K40Fixtures.h"

#include "k40/abschnitt/Tk40AbschnittList.h"
#include "k40/calculate/kammerprofil/Tk40CalcKammerProfil.h"
#include "k40/isolierung/TK40Isolierung.h"
#include "k40/isolierung/TK40VerIsolierung.h"
#include "tdb40/types/TDB40EnumSuperValues.h"
#include "nlib/core/TNLActionSuperValue.h"
#include "nlib/core/TNLBinReader.h"
#include "nlib/core/TNLBinWriter.h"
#include "nlib/core/TNLMessage.h"
#include "nlib/core/TNLMessageList.h"
#include "nlib/core/TNLSuperValueHandler.h"
#include "nlib/core/TNLLink.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/util/Exception.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVColor.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVInteger.h"
#include "nlib/core/TNLSVIntegerEnum.h"
#include "nlib/core/TNLSVString.h"
#include "nlib/core/TNLTypeDefList.h"
#include "nlib/core/RttiHooks.h"
#include "k40/kammer/Tk40KammerVerbindung.h"
#include "k40/verteiler/Tk40Verteiler.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/occ/TOCC_Assembly.h"
#include "nlib/occ/TOCC_Document.h"
#include "nlib/occ/TOCC_RootAssembly.h"
#include "nlib/occ/TOCC_Transform.h"
#include "tdb40/bauteil/TDB40BauteilCUProfil.h"
#include "tdb40/bauteil/TDB40BauteilRohr.h"
#include "tdb40/bauteil/TDB40BauteilVierkantrohr.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/bauteil/TDB40BauteilZwischenblech.h"
#include "tdb40/productdef/TDB40ProductDefKammerVerbindung.h"
#include "tdb40/productdef/TDB40ProductDefKammer.h"
#include "tdb40/productdef/TDB40ProductDefKammerList.h"
#include "tdb40/productdef/TDB40ProductDefVerteilerArten.h"
#include "tdb40/productdef/TDB40ProductDefVerteilerAusf.h"
#include "tdb40/TDB40File.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/types/TDB40EnumSuperValues.h"
#include "ModelChange.h"

#include <QBuffer>

#include <cmath>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace k40::test {
namespace {

using nlib::TNLCustomNode;
using nlib::TNLSight;
using nlib::TNLSuperValue;
using namespace tdb40;

// Depth-first search: the node itself is tested before its children, and children go in index
// order, so with several matches the first in tree order wins and later ones are never looked at.
// The result is null when nothing matches. The start node must not be null, because its count is
// read when the cast fails.
template<class T> T* ProductFind(TNLCustomNode* node, const std::function<bool(T*)>& accept)
{
    // The cast doubles as the type filter: a node of another class gives null, so accept is called
    // only with a real T and need not check its argument.
    if (auto* t = dynamic_cast<T*>(node); t && accept(t))
        return t;
    // An empty slot among the children is skipped here, which keeps a null node out of the
    // recursion.
    for (int32_t i = 0; i < node->GetCount(); ++i)
        if (TNLCustomNode* child = node->GetItem(i))
            if (T* found = ProductFind<T>(child, accept))
                return found;
    return nullptr;
}

// Both helpers are declared up here because the read-back test calls them before their definitions
// further down.
QByteArray ProductSave(nlib::TObject* object);
/// Reads a product's bytes into `product` below `parent`: the object the reader ends with.
nlib::TObject* ProductLoad(nlib::TObject* product, nlib::TObject* parent, const QByteArray& bytes);

// Shared ground of the product tests: a module on the demo database, a dialog that records
// messages instead of showing them, and builders for definitions and products. A test first makes
// a definition, if it needs one, then plans a product on it and changes it through Change, whose
// hooks are overridden here. Products and definitions hang together by links, so the order of
// clearing up matters.
class K40Product : public DemoTDBFixture, public kp7test::ModelChanges {
protected:
    void SetUp() override
    {
        // The module gets its database before a test adds a product, since a new product is
        // validated against it at once.
        modul.SetTDB(TDB());
        // The handler is reached through a function and outlives this fixture, while the event
        // points at the fixture's own dialog member. TearDown has to take it off again.
        nlib::SuperValueHandler().OnShowMessages = nlib::TNLShowMessageEvent(&dialog, &RecordingMessageDialog::Show);
    }
    void TearDown() override
    {
        // Unhooked first, so the handler keeps no pointer to a dialog that is about to be
        // destroyed. Messages raised while the products are deleted are therefore not recorded
        // either.
        nlib::SuperValueHandler().OnShowMessages = {};
        // Products first: they hold links to the definitions made beside them, which go with
        // the last link to them.
        while (modul.GetCount() > 0)
            modul.Delete(modul.GetCount() - 1);
        // Dropped after the products, so the definition still has this link while their own links
        // to it go.
        defLink.reset();
    }

    /// A node of the class beside the module's children; it belongs to the module's document
    /// once a link names it.
    template<class T> T* NewDef() { return dynamic_cast<T*>(nlib::TNLTypeDefList::CreateObject(nlib::TypeOf<T>(), &modul)); }
    /// A definition of the kind with one execution of the test pressure, held by the test's link;
    /// its chamber list as the kind makes it.
    template<class D, class L> L* NewVerteilerDef(double APruefdruck)
    {
        // D and L belong together: L must be the list class that an execution of D makes for
        // itself. The checks below are EXPECT because a function that returns a value cannot use
        // ASSERT, so a wrong pair is reported without ending the test here.
        auto* def = NewDef<D>();
        // Assigning a new link destroys the one held before. A product planned on the earlier
        // definition should be gone by then, as in the test that runs through several cases.
        defLink = std::make_unique<nlib::TNLLink<TCustomVerteilerDef>>(&modul);
        defLink->SetTypedObject(def);
        auto* ausf = dynamic_cast<TVerteilerAusf*>(def->CustomAusfList()->Add());
        EXPECT_NE(ausf, nullptr);
        // Planned asks for 10 bar, and the callers pass 10 here, so the product's test pressure
        // meets the one execution there is.
        ausf->SetPruefDruck(APruefdruck);
        auto* liste = dynamic_cast<L*>(ausf->KammerDefList());
        EXPECT_NE(liste, nullptr);
        return liste;
    }
    // Null until a definition has been made, so a test has to call one of the builders before
    // Planned.
    TCustomVerteilerDef* Def() const { return defLink ? defLink->TypedObject() : nullptr; }
    /// The double chamber of one 10-bar execution: the partition-plate chamber of heating flow,
    /// the plain one of heating return, both of the C profile 160 × 160 when `profil`, the first
    /// with the database's plate when `blech`; the second chamber definition only when `zweite`.
    void DoppelkammerDef(bool profil, bool blech, bool zweite = true)
    {
        auto* liste = NewVerteilerDef<TDoppelkammerDef, TKammerListDefLinkGrpDK>(10);
        // Searched by size and not by name, so the tests can count on 160 in their sums whichever
        // entry of the tree carries it.
        TBauCProfil* c =
            ProductFind<TBauCProfil>(TDB()->Root(), [](TBauCProfil* p) { return p->Hoehe() == 160 && p->Breite() == 160; });
        // The first plate with a real thickness will do; its size is not fixed by the tests.
        TBauZwischenblech* z =
            ProductFind<TBauZwischenblech>(TDB()->Root(), [](TBauZwischenblech* b) { return b->Wandst() > 0; });
        // Both parts must be found even for a case that leaves one out. A message about a missing
        // part then comes from the link left empty and not from a failed search. ASSERT leaves
        // only this helper, not the test that called it.
        ASSERT_TRUE(c && z);
        m_blechWandst = z->Wandst();
        auto* k1 = NewDef<TCUZKammerDef>();
        k1->SetKammerTyp(TKammerTyp::ktHeizungVL);
        // Without the link the chamber definition still exists but has no part. That is a
        // different case from having no chamber definition, which `zweite` produces.
        if (profil)
            k1->ProfilLink()->SetTypedObject(c);
        if (blech)
            k1->ZwischenblechLink()->SetTypedObject(z);
        liste->SetKammerDef1(k1);
        if (zweite) {
            auto* k2 = NewDef<TCUKammerDef>();
            k2->SetKammerTyp(TKammerTyp::ktHeizungRL);
            if (profil)
                k2->ProfilLink()->SetTypedObject(c);
            liste->SetKammerDef2(k2);
        } else {
            // The slot is cleared explicitly. The distributor definition still has two chamber
            // places, and the second one leads to no definition.
            liste->SetKammerDef2(nullptr);
        }
    }
    /// The product planned on the test's definition at 10 bar.
    template<class P> P* Planned(double AIsolierDicke = 0)
    {
        // The product is added and validated without a definition first; definition, pressure and
        // insulation then go in as one change. Messages of level msError do not make that change
        // fail, so a test can plan on an incomplete definition and read the messages afterwards.
        auto* p = NewProduct<P>();
        EXPECT_TRUE(Change([&] {
            p->GetSVCustomVerteilerDef()->SetTypedObject(Def());
            p->GetSVPruefdruck()->SetTypedValue(10);
            p->GetIsolierung()->SVDicke()->SetTypedValue(AIsolierDicke);
        })) << dialog.Seen.join(u'\n').toStdString();
        return p;
    }

    /// A new product of the class, validated once.
    template<class P> P* NewProduct()
    {
        // The module owns the product; tests keep plain pointers, which end when the module
        // deletes it. The update runs over the whole module, so products added earlier are
        // validated again too.
        auto* p = modul.AddChild<P>();
        EXPECT_TRUE(TNLSuperValue::UpdateAll(&modul)) << dialog.Seen.join(u'\n').toStdString();
        return p;
    }
    // Changes are made on the module, not on one product, so a change to a chamber also brings the
    // product's totals up to date.
    nlib::TNLCustomNode* ChangeRoot() override { return &modul; }
    // The dialog is shown only for an update with messages.
    void BeforeChange() override { dialog.Seen.clear(); }
    // The index is the place in the chamber list and not a height: the real distributors below
    // have chamber 0 on top, while the test distributor stacks chamber 1 above chamber 0.
    Tk40Kammer* Kammer(Tk40Product* p, int32_t i) { return p->GetKammerList()->GetListItem(i); }

    // The order of these members counts, because they are destroyed from the last to the first:
    // the link goes before the module it was made on, and the module before the dialog.
    RecordingMessageDialog dialog{RecordingMessageDialog::TForm::StateCaptionMessage};
    TestModul modul;
    std::unique_ptr<nlib::TNLLink<TCustomVerteilerDef>> defLink;
    double m_blechWandst = 0;
};

TEST_F(K40Product, TheBaseRulesFillAFreshProduct)
{
    auto* p = NewProduct<Tk40Verteiler>();
    // Its five children and the spindle heights.
    EXPECT_EQ(p->GetCount(), 6);
    EXPECT_NE(p->GetProductData(), nullptr);
    // The first children have fixed places. Index 6 is one past the last of the six and answers
    // null, so asking beyond the end is allowed.
    EXPECT_EQ(p->GetItem(0), p->GetProductData());
    EXPECT_EQ(p->GetItem(1), p->GetAbschnittList());
    EXPECT_EQ(p->GetItem(2), p->GetKammerList());
    EXPECT_EQ(p->GetItem(6), nullptr);
    EXPECT_EQ(p->GetSVWerkstoffTyp()->TypedValue(), TWerkstoffTyp::wsStahl);
    EXPECT_EQ(p->GetSVRohrTypEnum()->GetCount(), 4);
    EXPECT_EQ(p->GetSVRohrTyp()->TypedValue(), TRohrTyp::rtGeschNormalwSiederohr);
    EXPECT_DOUBLE_EQ(p->GetSVBetriebsdruck()->TypedValue(), 6);
    EXPECT_DOUBLE_EQ(p->GetSVBetriebstemp()->TypedValue(), 110);
    EXPECT_EQ(p->BetriebstempText(), u"110,0°C"_s);
    // A new distributor plans 17 m³/h.
    EXPECT_EQ(p->SollDurchsatzText(), u"17 m³/h"_s);
    EXPECT_EQ(p->AussenFlaecheText(), u"0,151°m²"_s);
    EXPECT_EQ(p->GetAnzahl(), 1);
    EXPECT_EQ(p->Ver(), 1);
    EXPECT_EQ(p->GetApplTyp(), TApplicationTyp::atKP7);
    EXPECT_EQ(p->GetTDBQuerry(), Query());
    EXPECT_EQ(p->GetSVKammerCount()->TypedValue(), 2);
    // A pointer that is neither null nor real: if the call left its argument alone, the null check
    // below would fail. Index -1 counts as answered, with true and no chamber.
    Ik40Kammer* kammer = reinterpret_cast<Ik40Kammer*>(1);
    EXPECT_TRUE(p->ValidGetKammerIntf(-1, kammer));
    EXPECT_EQ(kammer, nullptr);

    // A throughput of 0 is told, a fraction written with its decimal comma.
    ASSERT_TRUE(Change([&] { p->GetSVSollDurchsatz()->SetTypedValue(0.0); }));
    EXPECT_EQ(p->SollDurchsatzText(), u"0 m³/h"_s);
    // The message names the distributor by its use and kind.
    bool gemeldet = false;
    // Only the start and the end of the message are compared, so whatever the product's name has
    // between its kind and the field name may vary. One match among the recorded messages is
    // enough.
    for (const QString& m : dialog.Seen)
        gemeldet = gemeldet
            || (m.startsWith(u"msInfo|Heizungsverteiler · Doppelkammer"_s)
                && m.endsWith(u": soll Durchsatz|Der Durchsatz ist mit 0 m³/h angegeben."_s));
    EXPECT_TRUE(gemeldet) << dialog.Seen.join(u'\n').toStdString();
    ASSERT_TRUE(Change([&] { p->GetSVSollDurchsatz()->SetTypedValue(0.5); }));
    EXPECT_EQ(p->SollDurchsatzText(), u"0,5 m³/h"_s);
    // The dialog's list is emptied before a change, so this looks only at the update to 0.5 and
    // would not be misled by the message recorded for 0.
    EXPECT_FALSE(dialog.Seen.join(u'\n').contains(u"Durchsatz ist mit 0"_s)) << dialog.Seen.join(u'\n').toStdString();
    ASSERT_TRUE(Change([&] { p->GetSVSollDurchsatz()->SetTypedValue(12.0); }));
    EXPECT_EQ(p->SollDurchsatzText(), u"12 m³/h"_s);

    // Stainless steel has one tube type of its own.
    ASSERT_TRUE(Change([&] { p->GetSVVerwendung()->SetTypedValue(TVerwendung::veSanitaer); }))
        << dialog.Seen.join(u'\n').toStdString();
    ASSERT_TRUE(Change([&] { p->GetSVWerkstoffTyp()->SetTypedValue(TWerkstoffTyp::wsEdelstahl); }))
        << dialog.Seen.join(u'\n').toStdString();
    ASSERT_EQ(p->GetSVWerkstoffTyp()->TypedValue(), TWerkstoffTyp::wsEdelstahl);
    // The list of tube types follows the material: four entries for steel at the start, one for
    // stainless steel. The earlier steel tube type is not carried over, and the value ends as
    // rtNone.
    ASSERT_EQ(p->GetSVRohrTypEnum()->GetCount(), 1);
    EXPECT_EQ(p->GetSVRohrTypEnum()->GetTypedItem(0)->Name(), u"Edelstahl"_s);
    EXPECT_EQ(p->GetSVRohrTyp()->TypedValue(), TRohrTyp::rtNone);
}

TEST_F(K40Product, TheRealDoubleChamberTakesItsDefinitionsProfilesAndPlateAndStacksDownwards)
{
    auto* p = NewProduct<Tk40Verteiler>();
    ASSERT_EQ(p->GetKammerList()->GetCount(), 2);
    // The heating flow on top with the partition plate under it, the return below; both of the
    // definition's C profile.
    Tk40Kammer* oben = Kammer(p, 0);
    Tk40Kammer* unten = Kammer(p, 1);
    // The expected sizes below are taken from the linked profile and plate, not written as
    // numbers, so the test holds for whatever parts the definition names. The cast also proves
    // that the part is a C profile.
    auto* c = dynamic_cast<TBauCProfil*>(oben->Profil());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(unten->Profil(), oben->Profil());
    EXPECT_EQ(oben->SVKammerAusf()->TypedValue(), TKammerAusf::kaDoppelkZwBl);
    EXPECT_EQ(unten->SVKammerAusf()->TypedValue(), TKammerAusf::kaDoppelkammer);
    EXPECT_NE(dynamic_cast<Tk40CalcDoppelkammerMitZwischenblProfil*>(oben->GetSVCalcProfil()->Action()), nullptr);
    const double blech = oben->GetSVZwischenblWandst()->TypedValue();
    EXPECT_GT(blech, 0);
    EXPECT_DOUBLE_EQ(unten->GetSVZwischenblWandst()->TypedValue(), 0);
    // The plate counts towards the height of the chamber above it, and the lower one keeps the
    // bare profile height. With a profile of 160 and a plate of 5, the lower chamber would run
    // from 0 to 160 and the upper from 160 to 325.
    EXPECT_DOUBLE_EQ(oben->GetSVHoehe()->TypedValue(), c->Hoehe() + blech);
    EXPECT_DOUBLE_EQ(unten->GetSVHoehe()->TypedValue(), c->Hoehe());
    EXPECT_DOUBLE_EQ(unten->GetSVLowZ()->TypedValue(), 0);
    EXPECT_DOUBLE_EQ(oben->GetSVLowZ()->TypedValue(), c->Hoehe());
    EXPECT_DOUBLE_EQ(oben->GetSVHighZ()->TypedValue(), 2 * c->Hoehe() + blech);
    // Across its width the chamber is centred on 0, so a width of 160 begins at -80.
    EXPECT_DOUBLE_EQ(oben->GetSVLowY()->TypedValue(), -c->Breite() / 2);
    EXPECT_EQ(oben->GetSVKammerName()->TypedValue(), u"Heizung Vorlauf"_s);
    EXPECT_EQ(oben->GetSVKammerShortName()->TypedValue(), u"VL"_s);
    EXPECT_EQ(oben->GetSVKammerColor()->TypedValue(), nlib::TColor(0x2A2AA5));
    EXPECT_EQ(unten->GetSVKammerName()->TypedValue(), u"Heizung Rücklauf"_s);
    EXPECT_EQ(unten->GetSVKammerShortName()->TypedValue(), u"RL"_s);
    EXPECT_EQ(unten->GetSVKammerColor()->TypedValue(), nlib::TColor(0xB48246));
    const double hoehe = 2 * c->Hoehe() + blech;
    EXPECT_DOUBLE_EQ(p->GetKammerList()->SVHoehe()->TypedValue(), hoehe);
    EXPECT_DOUBLE_EQ(p->GetSVKammerHoehe()->TypedValue(), hoehe);
    EXPECT_DOUBLE_EQ(p->GetSVGesamtHoehe()->TypedValue(), hoehe) << "no insulation on a new distributor";
    EXPECT_DOUBLE_EQ(p->GetSVKammerBreite()->TypedValue(), c->Breite());
    EXPECT_DOUBLE_EQ(p->GetSVMaxWandst()->TypedValue(), oben->GetSVWandst()->TypedValue());
    // Starts at a value that is no valid index, so a 1 afterwards was written by the call.
    int32_t defIndex = -1;
    EXPECT_TRUE(p->ValidGetKammerDefIndex(1, defIndex));
    EXPECT_EQ(defIndex, 1);

    // Brushes 1000 + index; the depth by sight.
    const struct {
        Tk40Kammer* kammer;
        TNLSight sight;
        // Expected drawing depth, one unit off the chamber's edge in the given sight. For a 160 ×
        // 160 profile the four cases give 1, 161, -161 and -79. From below the sign turns, so the
        // depths run against those seen from above.
        int32_t deep;
    } sichten[] = {
        {unten, TNLSight::Above, 1},
        {oben, TNLSight::Above, int32_t(std::lround(c->Hoehe() + 1))},
        {unten, TNLSight::Under, int32_t(std::lround(-1 - c->Hoehe()))},
        {oben, TNLSight::Front, int32_t(std::lround(-c->Breite() / 2 + 1))},
    };
    for (const auto& s : sichten) {
        SCOPED_TRACE(int(s.sight));
        // The caller owns the group that is returned, and the smart pointer frees it even when a
        // check fails.
        std::unique_ptr<nlib::TNLGraphicGroup> g(s.kammer->CreateProfilGraphic2D(s.sight, 500));
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->Deep(), s.deep);
    }
    // A sight from behind is refused with an exception and not with a null result. The smart
    // pointer is there in case a group does come back, so that it would not leak.
    EXPECT_THROW(std::unique_ptr<nlib::TNLGraphicGroup>(unten->CreateProfilGraphic2D(TNLSight::Behind, 500)), nlib::Exception);

    // An insulation adds its thickness on every side of the stack.
    TK40VerIsolierung* iso = p->VerIsolierung();
    ASSERT_NE(iso, nullptr);
    ASSERT_GT(iso->SVIsolierungTypEnum()->GetCount(), 0);
    // Takes the last type on offer, which needs the count checked above to be more than 0. Its
    // thickness is not known beforehand, so it is read from the product and the totals are
    // compared with that.
    const TIsolierungTyp isoTyp = iso->SVIsolierungTypEnum()->GetTypedValue(iso->SVIsolierungTypEnum()->GetCount() - 1);
    ASSERT_TRUE(Change([&] { iso->SVIsolierungTyp()->SetTypedValue(isoTyp); })) << dialog.Seen.join(u'\n').toStdString();
    const double dicke = p->GetSVIsolierDicke()->TypedValue();
    EXPECT_GT(dicke, 0);
    // The thickness counts twice, once at each end: a stack of 325 with 30 of insulation would
    // give 385.
    EXPECT_DOUBLE_EQ(p->GetSVGesamtHoehe()->TypedValue(), hoehe + 2 * dicke);
    EXPECT_DOUBLE_EQ(p->GetSVGesamtBreite()->TypedValue(), c->Breite() + 2 * dicke);

    // The user's name stays when the medium changes; short name and colour follow.
    ASSERT_TRUE(Change([&] { oben->GetSVKammerName()->SetTypedValue(u"Vorlauf Halle"_s); }));
    ASSERT_TRUE(Change([&] { oben->GetSVKammerTyp()->SetTypedValue(TKammerTyp::ktKaltwasser); }));
    EXPECT_EQ(oben->GetSVKammerName()->TypedValue(), u"Vorlauf Halle"_s);
    EXPECT_EQ(oben->GetSVKammerShortName()->TypedValue(), u"KW"_s);
    EXPECT_EQ(oben->GetSVKammerColor()->TypedValue(), nlib::TColor(0x7ACA7A));

    // In 3-D the plate chamber is an assembly of profile and plate in the chamber's colour, the
    // profile standing on the plate; the other profile is turned over onto its open side at its
    // own height.
    nlib::TOCC_Document doc;
    nlib::TOCC_Node* node = nullptr;
    ASSERT_TRUE(oben->CreateGraphic3D(doc.Root(), node, 1000));
    auto* mitBlech = dynamic_cast<nlib::TOCC_Assembly*>(node);
    ASSERT_NE(mitBlech, nullptr);
    EXPECT_EQ(mitBlech->GetName(), u"ProfilMitZwischenblech"_s);
    EXPECT_EQ(mitBlech->GetColor(), nlib::TColor(0x7ACA7A));
    ASSERT_EQ(mitBlech->GetCount(), 2);
    // The profile stands on the plate, turned along the chamber; the plate lies under it.
    auto* profil = dynamic_cast<nlib::TOCC_Node*>(mitBlech->GetItem(0));
    auto* platte = dynamic_cast<nlib::TOCC_Node*>(mitBlech->GetItem(1));
    ASSERT_TRUE(profil && platte);
    // This position is inside the assembly, so it starts from the plate's underside and not from
    // the bottom of the stack.
    EXPECT_DOUBLE_EQ(profil->Transform()->PosZ(), blech);
    EXPECT_DOUBLE_EQ(profil->Transform()->RotB(), 0);
    EXPECT_DOUBLE_EQ(profil->Transform()->RotA(), 90);
    EXPECT_DOUBLE_EQ(profil->Transform()->RotC(), 90);
    EXPECT_DOUBLE_EQ(platte->Transform()->RotA(), 90);
    EXPECT_DOUBLE_EQ(platte->Transform()->RotC(), 90);
    ASSERT_TRUE(unten->CreateGraphic3D(doc.Root(), node, 1000));
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->GetColor(), nlib::TColor(0xB48246));
    // The half turn swaps top and bottom and would leave the profile below its origin; raising the
    // origin by the profile's height brings it back to the range from 0 to that height.
    EXPECT_DOUBLE_EQ(node->Transform()->PosZ(), c->Hoehe());
    EXPECT_DOUBLE_EQ(node->Transform()->RotB(), 180);
    EXPECT_DOUBLE_EQ(node->Transform()->RotA(), 90);
    EXPECT_DOUBLE_EQ(node->Transform()->RotC(), 90);
    // The node still points to the part made before, so the null below shows that a refused call
    // clears its result instead of leaving the old one.
    EXPECT_FALSE(unten->CreateGraphic3D(doc.Root(), node, 0)) << "no length, no part";
    EXPECT_EQ(node, nullptr);
}

TEST_F(K40Product, TheRealDistributorReadBackHasItsValuesAndWritesTheSameBytes)
{
    auto* p = NewProduct<Tk40Verteiler>();
    // One value is set by hand before saving, so the bytes also have to carry that it is no longer
    // automatic, and not only values an update could work out again.
    ASSERT_TRUE(Change([&] { Kammer(p, 0)->GetSVKammerName()->SetTypedValue(u"Vorlauf Halle"_s); }));
    const QByteArray bytes = ProductSave(p);

    auto* loaded = modul.AddChild<Tk40Verteiler>();
    ASSERT_EQ(ProductLoad(loaded, &modul, bytes), loaded);
    // Read back, it writes what it was read from: loading runs no update of its own.
    EXPECT_EQ(ProductSave(loaded), bytes);
    // From here on the loaded product is recalculated beside the first one, so equal results show
    // that the values read are enough to reach the same plan.
    ASSERT_TRUE(TNLSuperValue::UpdateAll(&modul)) << dialog.Seen.join(u'\n').toStdString();
    EXPECT_EQ(loaded->Ver(), 1);
    EXPECT_EQ(loaded->GetSVCustomVerteilerDef()->TypedObject(), p->GetSVCustomVerteilerDef()->TypedObject());
    EXPECT_DOUBLE_EQ(loaded->GetSVPruefdruck()->TypedValue(), p->GetSVPruefdruck()->TypedValue());
    EXPECT_DOUBLE_EQ(loaded->GetSVGesamtHoehe()->TypedValue(), p->GetSVGesamtHoehe()->TypedValue());
    EXPECT_EQ(loaded->GetSVRohrTypEnum()->GetCount(), 4);
    ASSERT_EQ(loaded->GetKammerList()->GetCount(), 2);
    Tk40Kammer* k = Kammer(loaded, 0);
    EXPECT_EQ(k->GetSVKammerName()->TypedValue(), u"Vorlauf Halle"_s);
    // With automatic mode still off, the update above has left the name alone.
    EXPECT_FALSE(k->GetSVKammerName()->AutoMode());
    EXPECT_DOUBLE_EQ(k->GetSVHoehe()->TypedValue(), Kammer(p, 0)->GetSVHoehe()->TypedValue());
    EXPECT_EQ(k->Profil(), Kammer(p, 0)->Profil());
    // (Validated, each carries the numbers of the messages its own update gave, so the bytes are
    // compared before the update.)
}

TEST_F(K40Product, TheRealTypQStacksItsChambersWithTheJointBetweenThem)
{
    auto* p = NewProduct<Tk40Verteiler>();
    ASSERT_TRUE(Change([&] { p->GetSVVerteilerTyp()->SetTypedValue(TVerteilerTyp::vtTypQ); }))
        << dialog.Seen.join(u'\n').toStdString();
    ASSERT_EQ(p->GetKammerList()->GetCount(), 2);
    Tk40Kammer* oben = Kammer(p, 0);
    Tk40Kammer* unten = Kammer(p, 1);
    // The distance is stored on the upper chamber and means the gap beneath it. The lowest chamber
    // has nothing under it and holds 0.
    const double abstand = oben->GetSVAbstand()->TypedValue();
    EXPECT_GT(abstand, 0) << "the joint keeps the chambers apart";
    EXPECT_DOUBLE_EQ(unten->GetSVAbstand()->TypedValue(), 0);
    EXPECT_DOUBLE_EQ(unten->GetSVLowZ()->TypedValue(), 0);
    EXPECT_DOUBLE_EQ(oben->GetSVLowZ()->TypedValue(), unten->GetSVHighZ()->TypedValue() + abstand);
    // The gap lies within the stack, so it counts towards the total height, and it counts once for
    // two chambers.
    const double summe = oben->GetSVHoehe()->TypedValue() + abstand + unten->GetSVHoehe()->TypedValue();
    EXPECT_DOUBLE_EQ(p->GetKammerList()->SVHoehe()->TypedValue(), summe);
    EXPECT_DOUBLE_EQ(p->GetSVKammerHoehe()->TypedValue(), summe);
    EXPECT_DOUBLE_EQ(p->GetSVKammerBreite()->TypedValue(), oben->GetSVBreite()->TypedValue());
}

// The cases below pin the product base's and the chambers' own rules on definitions the tests
// make, under the test distributor: a requested chamber count without definition, missing
// parts, a chamber without definition, a U-profile box, a stack of chambers of two heights at
// a set distance and a connection of the test's kind. No definition of the demo database
// reaches them: every demo definition has its parts, its chambers of one profile and its own
// connection. (The tube chamber's radii are the real round tube's.)
TEST_F(K40Product, TheChamberListFollowsTheRequestedCount)
{
    auto* p = NewProduct<TestVerteiler>();
    // Three steps that go through growing, shrinking and emptying the list. The count reported by
    // the product has to match the list after each.
    for (int32_t n : {3, 2, 0}) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(Change([&] { p->GetSVDefaultKammerCount()->SetTypedValue(n); }));
        EXPECT_EQ(p->GetKammerList()->GetCount(), n);
        EXPECT_EQ(p->GetSVKammerCount()->TypedValue(), n);
    }
    // Up again from 0, so these chambers are new and carry no choice left over from the loop.
    // Names count from 1 and indices from 0, so index 2 reads "Kammer 3".
    ASSERT_TRUE(Change([&] { p->GetSVDefaultKammerCount()->SetTypedValue(3); }));
    Tk40Kammer* k0 = Kammer(p, 0);
    EXPECT_EQ(k0->GetName(), u"Kammer 1"_s);
    ASSERT_EQ(k0->GetSVKammerDefIndexEnum()->GetCount(), 3);
    EXPECT_EQ(k0->GetSVKammerDefIndexEnum()->GetTypedItem(2)->Name(), u"Kammer 3"_s);
    EXPECT_EQ(Kammer(p, 0)->SVKammerDefIndex()->TypedValue(), 0);
    // The default is not simply the chamber's own place: the third chamber, at index 2, takes
    // definition 1.
    EXPECT_EQ(Kammer(p, 2)->SVKammerDefIndex()->TypedValue(), 1);
    // The inspector finds the hook by name: the offered text counts as default while automatic.
    nlib::TNLValueStateRec state;
    EXPECT_TRUE(nlib::RttiPropertyValueState(Kammer(p, 2), u"KammerDefName", state));
    EXPECT_TRUE(state.Default);
    // With three entries the valid indices are 0 to 2, so a request for 5 is cut down to 2 and the
    // change still succeeds.
    ASSERT_TRUE(Change([&] { Kammer(p, 1)->SVKammerDefIndex()->SetTypedValue(5); }));
    EXPECT_EQ(Kammer(p, 1)->SVKammerDefIndex()->TypedValue(), 2);
    EXPECT_EQ(Kammer(p, 1)->KammerDefName(), u"Kammer 3"_s);
    // An empty name matches no entry and brings the index from 2 back to 0.
    ASSERT_TRUE(Change([&] { Kammer(p, 1)->SetKammerDefName(QString()); }));
    EXPECT_EQ(Kammer(p, 1)->SVKammerDefIndex()->TypedValue(), 0);
    // No definition: no profile, nothing drawn, all cross-section values 0.
    EXPECT_EQ(Kammer(p, 0)->CreateProfilGraphic2D(TNLSight::Front, 100), nullptr);
    EXPECT_DOUBLE_EQ(Kammer(p, 0)->GetSVHoehe()->TypedValue(), 0);
}


TEST_F(K40Product, MissingPartsAreReportedOnTheChambers)
{
    const struct {
        // What the definition gets. In the first case both parts are absent and the message looked
        // for is the one about the profile; in the second only the plate is absent.
        bool profil, blech;
        QString meldung;
    } faelle[] = {
        {false, false, u"msError|Kammerprofil|Bauteil \"Profil\" konnte nicht ermittelt werden."_s},
        {true, false, u"msError|Kammerprofil|Bauteil \"Zwischenblech\" konnte nicht ermittelt werden."_s},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.meldung.toStdString());
        DoppelkammerDef(f.profil, f.blech);
        auto* p = Planned<TestVerteiler>();
        bool gefunden = false;
        for (const QString& m : dialog.Seen)
            gefunden = gefunden || m.endsWith(f.meldung.section(u'|', 2)) && m.startsWith(u"msError"_s);
        EXPECT_TRUE(gefunden) << dialog.Seen.join(u'\n').toStdString();
        EXPECT_EQ(p->GetKammerList()->GetCount(), 2);
        // The product goes before the link to its definition, in the same order as in TearDown,
        // and the next case starts with a definition of its own.
        modul.Delete(modul.GetCount() - 1);
        defLink.reset();
    }
}

TEST_F(K40Product, AChamberWithoutDefinitionRollsTheChangeBack)
{
    DoppelkammerDef(true, true, false);
    // Planned is no use here, because it expects its change to succeed.
    auto* p = NewProduct<TestVerteiler>();
    EXPECT_FALSE(Change([&] {
        p->GetSVCustomVerteilerDef()->SetTypedObject(Def());
        p->GetSVPruefdruck()->SetTypedValue(10);
    }));
    EXPECT_TRUE(dialog.Seen.join(u'\n').contains(u"Systemfehler: Ungültige Kammerdefinition"_s))
        << dialog.Seen.join(u'\n').toStdString();
    // The change fails as a whole: definition and pressure go back to what the new product had,
    // and no half-built chamber stays in the list.
    EXPECT_EQ(p->GetSVCustomVerteilerDef()->TypedObject(), nullptr);
    EXPECT_DOUBLE_EQ(p->GetSVPruefdruck()->TypedValue(), 0);
    EXPECT_EQ(p->GetKammerList()->GetCount(), 0);
}

TEST_F(K40Product, ATubeChamberHasHalfItsDiameterAsRadii)
{
    // The real round-tube distributor: its chamber is the definition's tube 168.3 x 4.5.
    Tk40Verteiler* p = RealVerteiler(modul, TVerteilerTyp::vtRundrohr, u"RR-168"_s);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->GetKammerList()->GetCount(), 1);
    Tk40Kammer* k = Kammer(p, 0);
    auto* rohr = dynamic_cast<TBauRohr*>(k->Profil());
    ASSERT_NE(rohr, nullptr);
    // Pins the input before the results. From 168.3 and a wall of 4.5 follow the inner width 168.3
    // - 2 × 4.5 = 159.3, the outer radius 168.3 / 2 = 84.15 and the inner radius 84.15 - 4.5 =
    // 79.65.
    ASSERT_DOUBLE_EQ(rohr->Durchm(), 168.3);
    ASSERT_DOUBLE_EQ(rohr->Wandst(), 4.5);
    EXPECT_EQ(k->SVKammerAusf()->TypedValue(), TKammerAusf::kaRund);
    EXPECT_DOUBLE_EQ(k->GetSVLichteBreite()->TypedValue(), 159.3);
    EXPECT_DOUBLE_EQ(k->GetSVRadius1()->TypedValue(), 84.15);
    EXPECT_DOUBLE_EQ(k->GetSVRadius2()->TypedValue(), 84.15);
    EXPECT_DOUBLE_EQ(k->GetSVMaxRadiusInnen()->TypedValue(), 79.65);
    EXPECT_DOUBLE_EQ(k->GetSVLowY()->TypedValue(), -84.15);
    EXPECT_DOUBLE_EQ(k->GetSVHighY()->TypedValue(), 84.15);
    EXPECT_TRUE(k->GetSVProfilGeschlossen()->TypedValue());
    EXPECT_EQ(k->SVKammerDefIndex()->TypedValue(), 0);
}

TEST_F(K40Product, TheChamberConnectionTakesItsWidthAndChambersAndHandsInItsArticles)
{
    auto* liste = NewVerteilerDef<TTypQDef, TKammerListDefLinkGrpVU2>(10);
    auto* vierkant = ProductFind<TBauVierkantrohr>(
        TDB()->Root(), [](TBauVierkantrohr* v) { return v->Hoehe() == 100 && v->Breite() == 100; });
    auto* winkel = ProductFind<TBauWinkelstahl>(TDB()->Root(), [](TBauWinkelstahl*) { return true; });
    ASSERT_TRUE(vierkant && winkel);
    for (int32_t i = 0; i < 2; ++i) {
        auto* k = NewDef<TVUKammerDef>();
        k->ProfilLink()->SetTypedObject(vierkant);
        // The conditional only picks which of the two slots is filled; its value is not used. Both
        // chamber definitions are separate nodes that share one tube.
        i == 0 ? liste->SetKammerDef1(k) : liste->SetKammerDef2(k);
    }
    auto* typQ = dynamic_cast<TTypQDef*>(Def());
    typQ->KammerVerbVerschweisst()->WinkelstueckLink()->SetTypedObject(winkel);
    typQ->KammerVerbVerschweisst()->SetMontageTyp(Tk40WinkelStMontageTyp::Flach);
    // Read after the angle and its mounting type are set, because the width belongs to that joint.
    // The product's connection has to arrive at the same number later.
    const double breite = typQ->KammerVerbVerschweisst()->Breite();
    EXPECT_GT(breite, 0);

    auto* p = Planned<TestVerteiler>();
    ASSERT_EQ(p->GetKammerList()->GetCount(), 2);
    auto* k0 = dynamic_cast<TestKammer*>(Kammer(p, 0));
    auto* k1 = dynamic_cast<TestKammer*>(Kammer(p, 1));
    ASSERT_TRUE(k0 && k1);
    ASSERT_TRUE(Change([&] {
        // Replaces the connection of both chambers by the test's class, in one change. The
        // chambers stay the same objects, so k0 and k1 remain usable for the comparisons below.
        k0->SVKammerVerbindung()->SetObjectClass(&nlib::TypeOf<TestKammerVerbindung>());
        k1->SVKammerVerbindung()->SetObjectClass(&nlib::TypeOf<TestKammerVerbindung>());
    })) << dialog.Seen.join(u'\n').toStdString();
    Ik40KammerVerbindung* intf = nullptr;
    ASSERT_TRUE(p->ValidGetKammerVerbindungIntf(0, intf));
    auto* verbindung = dynamic_cast<Tk40KammerVerbindung*>(intf);
    ASSERT_NE(verbindung, nullptr);
    EXPECT_DOUBLE_EQ(verbindung->SVBreite()->TypedValue(), breite);

    Ik40Kammer* kammer = nullptr;
    EXPECT_TRUE(verbindung->ValidGetKammerObenIntf(kammer));
    EXPECT_EQ(kammer, k0);
    EXPECT_TRUE(verbindung->ValidGetKammerUntenIntf(kammer));
    EXPECT_EQ(kammer, k1);
    EXPECT_TRUE(k1->SVKammerVerbindung()->TypedObject()->ValidGetKammerUntenIntf(kammer));
    // Having no chamber below is a valid answer: the call returns true with null, so a caller has
    // to check the pointer as well as the result.
    EXPECT_EQ(kammer, nullptr) << "the last chamber has none below";

    // The connection is drawn in the front sight alone; the other sights tested give null and no
    // exception, unlike a chamber's profile seen from behind.
    for (TNLSight sight : {TNLSight::Under, TNLSight::Behind, TNLSight::Left, TNLSight::Right, TNLSight::Above})
        EXPECT_EQ(verbindung->CreateGraphic2D(sight), nullptr) << int(sight);
    EXPECT_NE(std::unique_ptr<nlib::TNLGraphicGroup>(verbindung->CreateGraphic2D(TNLSight::Front)), nullptr);

    RecordingArtikelHandler handler;
    verbindung->FillArtikelData(&handler, 2);
    // The list is compared with its order, so the handler must get exactly these three calls one
    // after the other. With 2 handed in, the two articles carry 2 and 4.
    EXPECT_EQ(handler.Calls, (QStringList{u"AddArtikel(part, 2, Kammerverbindung, 0)"_s,
                                          u"AddArtikel(part, 4, 100, Kammerverbindung, 0)"_s,
                                          u"AddSaegenJob(nil, 100, 0)"_s}));

    // The base kind answers no definition: its width waits.
    ASSERT_FALSE(Change([&] { k0->SVKammerVerbindung()->SetObjectClass(&nlib::TypeOf<Tk40KammerVerbindung>()); }));
    // The refused change has put the former class back. The addresses of the type objects are
    // compared, so a class derived from the expected one would not pass.
    EXPECT_EQ(&k0->SVKammerVerbindung()->TypedObject()->ClassType(), &nlib::TypeOf<TestKammerVerbindung>());
}

TEST_F(K40Product, AChamberOfUProfilesIsABoxOfTwoIn3DAndInItsArticles)
{
    auto* liste = NewVerteilerDef<TEinkammerDef, TKammerListDefLinkGrpVU1>(10);
    auto* u = ProductFind<TBauUProfil>(TDB()->Root(), [](TBauUProfil* p) { return p->Hoehe() == 100 && p->Breite() == 50; });
    ASSERT_NE(u, nullptr);
    auto* k = NewDef<TVUKammerDef>();
    k->ProfilLink()->SetTypedObject(u);
    liste->SetKammerDef1(k);
    auto* p = Planned<TestVerteiler>();
    ASSERT_EQ(p->GetKammerList()->GetCount(), 1);
    Tk40Kammer* kammer = Kammer(p, 0);
    EXPECT_EQ(kammer->SVKammerAusf()->TypedValue(), TKammerAusf::kaVierkant);
    // Two profiles of 100 make the box, so the chamber is 200 high. As the only chamber it is also
    // the height of the whole stack.
    EXPECT_DOUBLE_EQ(kammer->GetSVHoehe()->TypedValue(), 200);
    EXPECT_DOUBLE_EQ(p->GetSVKammerHoehe()->TypedValue(), 200);

    nlib::TOCC_Document doc;
    nlib::TOCC_Node* node = nullptr;
    ASSERT_TRUE(kammer->CreateGraphic3D(doc.Root(), node, 1000));
    auto* box = dynamic_cast<nlib::TOCC_Assembly*>(node);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetName(), u"U-Profile"_s);
    EXPECT_DOUBLE_EQ(box->Transform()->RotA(), 90);
    EXPECT_DOUBLE_EQ(box->Transform()->RotC(), 90);
    ASSERT_EQ(box->GetCount(), 2);
    auto* erstes = dynamic_cast<nlib::TOCC_Node*>(box->GetItem(0));
    auto* zweites = dynamic_cast<nlib::TOCC_Node*>(box->GetItem(1));
    ASSERT_TRUE(erstes && zweites);
    // Both halves have their origin at 100, the middle of the 200, and differ only by the half
    // turn, so they close the box from opposite sides.
    EXPECT_DOUBLE_EQ(erstes->Transform()->PosY(), 100);
    EXPECT_DOUBLE_EQ(erstes->Transform()->RotC(), 0);
    EXPECT_DOUBLE_EQ(zweites->Transform()->PosY(), 100);
    EXPECT_DOUBLE_EQ(zweites->Transform()->RotC(), 180);

    auto* calc = dynamic_cast<Tk40CalcKammerProfil*>(kammer->GetSVCalcProfil()->Action());
    ASSERT_NE(calc, nullptr);
    RecordingArtikelHandler handler;
    calc->FillProfilArtikelData(&handler, u"Kammer"_s, 1500, nullptr, nullptr);
    // One call for two pieces of the full length 1500, not two calls for one piece. The comparison
    // covers the whole list, so an additional call would fail the test too.
    EXPECT_EQ(handler.Calls, QStringList{u"AddArtikel(part, 2, 1500, Kammer, 1)"_s});
}

/// The object as the object stream writes it.
QByteArray ProductSave(nlib::TObject* object)
{
    QBuffer buffer;
    // The buffer has to be open before the writer stores anything in it. It exists in memory only,
    // and its bytes are handed back as the result.
    buffer.open(QIODevice::ReadWrite);
    nlib::TNLBinWriter writer(&buffer);
    writer.Save(object);
    return buffer.data();
}

nlib::TObject* ProductLoad(nlib::TObject* product, nlib::TObject* parent, const QByteArray& bytes)
{
    QBuffer buffer;
    // The data must be set before opening, since QBuffer ignores setData while it is open.
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    nlib::TNLBinReader reader(&buffer);
    reader.Load(product, parent);
    return product;
}

TEST_F(K40Product, TheStackSumsTheChambersHeightsAndDistances)
{
    auto* liste = NewVerteilerDef<TTypQDef, TKammerListDefLinkGrpVU2>(10);
    auto* u = ProductFind<TBauUProfil>(TDB()->Root(), [](TBauUProfil* p) { return p->Hoehe() == 100 && p->Breite() == 50; });
    auto* c = ProductFind<TBauCProfil>(TDB()->Root(), [](TBauCProfil* p) { return p->Hoehe() == 160 && p->Breite() == 160; });
    ASSERT_TRUE(u && c);
    auto* k1 = NewDef<TVUKammerDef>();
    k1->ProfilLink()->SetTypedObject(u);
    liste->SetKammerDef1(k1);
    auto* k2 = NewDef<TVUKammerDef>();
    k2->ProfilLink()->SetTypedObject(c);
    liste->SetKammerDef2(k2);
    auto* p = Planned<TestVerteiler>();
    ASSERT_EQ(p->GetKammerList()->GetCount(), 2);
    // The distance is set on chamber 0 by hand, so the gap does not depend on a connection between
    // the chambers.
    ASSERT_TRUE(Change([&] { Kammer(p, 0)->SVAbstand()->SetTypedValue(10); }));
    EXPECT_DOUBLE_EQ(Kammer(p, 0)->GetSVHoehe()->TypedValue(), 200);
    EXPECT_DOUBLE_EQ(Kammer(p, 1)->GetSVHoehe()->TypedValue(), 160);
    // Here chamber 0 is at the bottom: 200 for the box of two U profiles plus the gap of 10 puts
    // chamber 1 at 210. Its own 160 on top gives the total of 370. The two heights differ, so a
    // sum that took one chamber twice would show.
    EXPECT_DOUBLE_EQ(Kammer(p, 1)->GetSVLowZ()->TypedValue(), 210);
    EXPECT_DOUBLE_EQ(p->GetKammerList()->SVHoehe()->TypedValue(), 370);
    EXPECT_DOUBLE_EQ(p->GetSVKammerHoehe()->TypedValue(), 370);
    EXPECT_DOUBLE_EQ(p->GetSVKammerBreite()->TypedValue(), 160);
}

} // namespace
} // namespace k40::test
