// The nozzle on a section of a product: its values in their order, the classes of its six
// segment slots, the bend choice, Init after another nozzle, the inspector's hooks and the
// stored form, read back, under old field names and damaged.

#include "k40/K40Fixtures.h"
#include "k40/KOV40DemoTDB.h"
#include "k40/verteiler/Tk40Verteiler.h"
#include "TestSupport.h"

#include "k40/abschnitt/Tk40AbschnittList.h"
#include "k40/abschnitt/Tk40AbschnittItem.h"
#include "k40/stutzen/Tk40AbstStutzen.h"
#include "k40/stutzen/Tk40AbstandStutzenList.h"
#include "k40/stutzen/Tk40ExtraStutzenList.h"
#include "k40/stutzensegment/Tk40ArmaturSegment.h"
#include "k40/stutzensegment/Tk40BogenSegment.h"
#include "k40/stutzensegment/Tk40ReduzierungSegment.h"
#include "nlib/core/RttiHooks.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLBinReader.h"
#include "nlib/core/TNLBinWriter.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/core/TNLMessage.h"
#include "nlib/core/TNLMessageList.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVColor.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVDoubleEnum.h"
#include "nlib/core/TNLSVInteger.h"
#include "nlib/core/TNLSVIntegerEnum.h"
#include "nlib/core/TNLSVSide.h"
#include "nlib/core/TNLSuperValueHandler.h"
#include "k40/stutzen/Tk40AbstStutzen.h"
#include "nlib/core/TNLSuperValueList.h"
#include "nlib/math/TNLSVMatrix3D.h"
#include "nlib/math/TNLSVPoint3D.h"
#include "nlib/util/Exception.h"
#include "tdb40/TDB40File.h"
#include "tdb40/grunddaten/TDB40Dimension.h"
#include "tdb40/productdef/TDB40ProductDefAutoStutzen.h"
#include "tdb40/types/K40EnumSuperValues.h"
#include "tdb40/types/K40SuperValues.h"
#include "tdb40/types/TDB40EnumSuperValues.h"
#include "tdb40/types/TDB40SuperValues.h"
#include "tdb40/types/TDB40Constants.h"
#include "nlib/core/RttiRegistration.h"
#include "ModelChange.h"

#include <QBuffer>

#include <functional>
#include <memory>
#include <set>

using namespace Qt::StringLiterals;

namespace k40::test {

/// A distributor's extra nozzle that offers every nozzle type, so that the slot rules can be
/// run over types no product would offer on its side.
class TestTypStutzen : public Tk40VerExtraStutzen {
    NL_OBJECT(TestTypStutzen, Tk40VerExtraStutzen)
public:
    using Tk40VerExtraStutzen::Tk40VerExtraStutzen;
    void ValidateStutzenTypEnum(nlib::TNLSuperValue*, bool& AValid) override
    {
        SVStutzenTypEnum()->Clear();
        for (int32_t i = 0; i <= int32_t(tdb40::TStutzenTyp::stOvalflansch); ++i)
            SVStutzenTypEnum()->Add(tdb40::TStutzenTyp(i), tdb40::StutzenTypText(tdb40::TStutzenTyp(i)));
        AValid = true;
    }
};

NL_REGISTER_CLASS(TestTypStutzen, "K40StutzenTest") {}

namespace {

using nlib::TNLCustomNode;
using nlib::TNLSide;
using nlib::TNLSuperValue;
using nlib::TypeInfo;
using nlib::TypeOf;
using tdb40::Tk40BogenMode;
using tdb40::TStutzenTyp;
using tdb40::TVerteilerTyp;

/// The nozzle's values in the order its constructor makes them.
std::vector<TNLSuperValue*> ValuesInCreationOrder(Tk40Stutzen* s)
{
    return {
        s->SVVisible(), s->SVEnabled(), s->SVAbschnittIndex(), s->SVStutzenNr(), s->SVVerteilerSeite(),
        s->SVBlindflansch(), s->SVDefaultAbstand(), s->SVKammerIndexEnum(), s->SVKammerIndex(), s->SVKammerColor(),
        s->SVKammerTyp(), s->SVKammerDurchf(), s->SVSubMaxDimWert(), s->SVReduziert(), s->SVRundrohrDirektMode(),
        s->SVAutoStutzenDefLink(), s->SVDefaultStutzenTyp(), s->SVDefaultDimension(), s->SVDefaultAusrichtung(),
        s->SVDefaultHoehe(), s->SVStutzenTypEnum(), s->SVStutzenTyp(), s->SVMinDimWert(), s->SVMaxDimWert(),
        s->SVDimensionEnum(), s->SVDimension(), s->SVDimWert(), s->SVDimDurchm(), s->SVDimColor(),
        s->SVNenndruckEnum(), s->SVDefaultNenndruck(), s->SVNenndruck(), s->SVSollPostReduzLaenge(),
        s->SVSollAnschlussLaenge(), s->SVRefMat(), s->SVRelX(), s->SVRelY(), s->SVRelZ(), s->SVRelLoc(), s->SVRotA(),
        s->SVRotB(), s->SVRotC(), s->SVRotMat(), s->SVAbsLoc(), s->SVAbsMat(), s->SVAbsX(), s->SVAbsY(), s->SVAbsZ(),
        s->SVAbstIsoVorne(), s->SVAbstIsoHinten(), s->SVArmaturExists(), s->SVArmaturSpindelHoehe(),
        s->SVDefaultStutzenHoeheEnum(), s->SVDefaultSpindelHoeheEnum(), s->SVNormSpindelHoehe(),
        s->SVMinSpindelHoehe(), s->SVSollSpindelHoehe(), s->SVIstSpindelHoehe(), s->SVAbsMinHoehe(),
        s->SVMinHoeheStu(), s->SVMinHoeheArm(), s->SVMinHoeheTypQMontage(), s->SVMinHoehe(), s->SVSollHoehe(),
        s->SVSollAbschlussLaenge(), s->SVIstHoehe(), s->SVEinschraubtiefe(), s->SVHoeheOffset(), s->SVStutzenLaenge(),
        s->SVAnschlussDurchm(), s->SVAnschlussInnenDurchm(), s->SVAnschlussWandst(), s->SVAnschlussOffset(),
        s->SVAnschlussUeberstand(), s->SVAnschlussLaenge(), s->SVAufsatzDurchm(), s->SVMaxDurchm(), s->SVBogenMode(),
        s->SVBogenModeEnum(), s->SVInEndbodenverschluss(), s->SVAnschlussAusladung(), s->SVAnschlussSegment(),
        s->SVPreReduzierSegment(), s->SVBogenSegment(), s->SVPostReduzierSegment(), s->SVAbschlussSegment(),
        s->SVArmaturSegment(), s->SVLichtesVolumen(), s->SVAussenFlaeche(),
    };
}

TEST(K40StutzenValues, TheValuesAreMadeInTheirOrderWithCaptionsAndTheUsersOnes)
{
    TestModul modul;
    // Without a list above it a nozzle lives in a primary row.
    auto* s = new Tk40Stutzen(&modul);
    std::unique_ptr<Tk40Stutzen> owner(s);
    EXPECT_EQ(s->ListMode(), tdb40::Tk40StutzenListMode::Primary);
    const std::vector<TNLSuperValue*> order = ValuesInCreationOrder(s);
    ASSERT_EQ(order.size(), 89u);
    ASSERT_EQ(s->SuperValueList()->Count(), 89);
    const std::set<TNLSuperValue*> user = {s->SVVerteilerSeite(), s->SVStutzenTyp(), s->SVDimension(),
                                           s->SVNenndruck(), s->SVSollHoehe(), s->SVSollSpindelHoehe(),
                                           s->SVReduziert(), s->SVBlindflansch(), s->SVBogenMode()};
    for (int32_t i = 0; i < 89; ++i) {
        SCOPED_TRACE(i);
        TNLSuperValue* v = s->SuperValueList()->GetSuperValue(i);
        EXPECT_EQ(v, order[size_t(i)]);
        EXPECT_EQ(v->AllowUserChange(), user.contains(v));
        EXPECT_TRUE(v->AutoMode());
    }
    const struct {
        TNLSuperValue* value;
        QString caption;
    } captions[] = {
        {s->SVKammerIndex(), u"Kammerindex"_s},
        {s->SVDimensionEnum(), u"Dimension Auswahl"_s},
        {s->SVDimension(), u"Dimension"_s},
        {s->SVNenndruckEnum(), u"Nenndruck Auswahl"_s},
        {s->SVNenndruck(), u"Nenndruck"_s},
    };
    for (const auto& c : captions)
        EXPECT_EQ(c.value->GetCaption(), c.caption);
    // The six slots are the nozzle's children, none of them filled yet.
    EXPECT_EQ(s->GetCount(), 6);
    for (int32_t i = 0; i < 6; ++i)
        EXPECT_EQ(s->GetItem(i), nullptr);
    EXPECT_EQ(s->GetSegmentSuperValue(6), nullptr);
    EXPECT_EQ(s->GetSegmentSuperValue(-1), nullptr);
    EXPECT_TRUE(s->GetIsItemValid(7));
}

/// A distributor or separator with one section between two links; nozzles are added to the
/// section's extra list.
class K40StutzenImProdukt : public DemoTDBFixture, public kp7test::ModelChanges {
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

    /// A test product of the kind on a test section. It stands in where one rule of the nozzle
    /// is pinned across every distributor kind and both products in one table, the kind
    /// switched under one nozzle (the slot classes, the end piece of every nozzle type, the
    /// bend choice per application): the table passes kinds no product has (none, the obsolete
    /// ones) and nozzle types no product offers on that side, which the real products' parts
    /// lookups would refuse.
    template<class P> P* Product(TVerteilerTyp typ)
    {
        auto* p = modul.AddChild<P>();
        p->VerteilerTyp = typ;
        EXPECT_TRUE(TNLSuperValue::UpdateAll(&modul)) << dialog.Seen.join(u'\n').toStdString();
        EXPECT_TRUE(Change([&] {
            nlib::TNLListNodeSuperValue* liste = p->GetSVAbschnittList();
            liste->Add(&TypeOf<Tk40AbschnittVerknuepfung>());
            liste->Add(&TypeOf<TestAbschnitt>());
            liste->Add(&TypeOf<Tk40AbschnittVerknuepfung>());
        })) << dialog.Seen.join(u'\n').toStdString();
        return p;
    }
    /// The program's distributor of the kind, as a planner starts it on the demo database.
    Tk40Verteiler* Real(TVerteilerTyp typ)
    {
        Tk40Verteiler* p = RealVerteiler(modul, typ);
        EXPECT_NE(p, nullptr) << dialog.Seen.join(u'\n').toStdString();
        return p;
    }
    static Tk40Abschnitt* Abschnitt(Tk40Product* p) { return p->GetAbschnittList()->GetAbschnitt(0); }

    /// A new nozzle of the class at the end of the section's extra list, on the side.
    template<class S = Tk40VerExtraStutzen> S* AddStutzen(Tk40Product* p, TNLSide side, TStutzenTyp typ = TStutzenTyp::stNone)
    {
        Tk40Abschnitt* a = Abschnitt(p);
        EXPECT_TRUE(Change([&] {
            auto* s = static_cast<Tk40Stutzen*>(a->GetSVExtraList()->Add(&TypeOf<S>()));
            s->SVVerteilerSeite()->SetTypedValue(side);
            s->SVStutzenTyp()->SetTypedValue(typ);
        })) << dialog.Seen.join(u'\n').toStdString();
        return dynamic_cast<S*>(a->GetExtraList()->GetListItem(a->GetExtraList()->GetCount() - 1));
    }

    static const TypeInfo* ClassOf(nlib::TNLCustomNode* node) { return node ? &node->ClassType() : nullptr; }
    static std::string NameOf(const TypeInfo* cls) { return cls ? cls->Name().toStdString() : "none"; }

    RecordingMessageDialog dialog;
    TestModul modul;
};

struct SlotCase {
    TVerteilerTyp typ;
    TNLSide side;
    bool durchf;
    TStutzenTyp stutzenTyp;
    const TypeInfo* anschluss;
    const TypeInfo* preReduzierung;
};

// The connection class by distributor type, side and pass-through for both product kinds, and
// the reducer before the bend at a round end face. Rows run in order on one nozzle, so a row
// that keeps its class shows the class of the row before it.
TEST_F(K40StutzenImProdukt, TheSlotRulesChooseTheConnectionByTypeSidePassThroughAndProduct)
{
    using V = TVerteilerTyp;
    const TNLSide L = TNLSide::Left, R = TNLSide::Right, A = TNLSide::Above, F = TNLSide::Front;
    const TStutzenTyp fl = TStutzenTyp::stFlansch;
    const TypeInfo* rrStirnRed = &TypeOf<Tk40RundrohrStirnReduzierSegment>();
    const SlotCase verteiler[] = {
        {V::vtEinkammer, L, false, fl, &TypeOf<Tk40VierkantStirnStuAnschluss>(), nullptr},
        {V::vtRundrohr, R, false, fl, &TypeOf<Tk40RundrohrStirnStuAnschluss>(), rrStirnRed},
        {V::vtRundrohr, L, false, TStutzenTyp::stNone, &TypeOf<Tk40RundrohrStirnStuAnschluss>(), rrStirnRed},
        {V::vtDoppelkammer, L, true, fl, &TypeOf<Tk40DoppelkammerStirnStuAnschluss>(), nullptr},
        {V::vtTypQ, R, true, fl, &TypeOf<Tk40MultikammerStirnStuAnschluss>(), nullptr},
        {V::vtEinkammerFix, L, false, fl, &TypeOf<Tk40VierkantStirnAutoStuAnschluss>(), nullptr},
        {V::vtDoppelkKessel, L, false, fl, &TypeOf<Tk40DoppelkammerStirnAutoStuAnschluss>(), nullptr},
        {V::vtDoppelkLunox, R, false, fl, &TypeOf<Tk40DoppelkammerStirnAutoStuAnschluss>(), nullptr},
        {V::vtTypQKessel, L, false, fl, &TypeOf<Tk40MultikammerStirnAutoStuAnschluss>(), nullptr},
        {V::vtRundrohrQ, R, true, fl, &TypeOf<Tk40RundrohrStirnStuAnschluss>(), rrStirnRed},
        {V::vtObsoletDreikammer, L, false, fl, nullptr, nullptr},
        {V::vtNone, R, false, fl, nullptr, nullptr},
        {V::vtEinkammer, A, false, fl, &TypeOf<Tk40VierkantStuAnschluss>(), nullptr},
        {V::vtEinkammer, F, true, fl, &TypeOf<Tk40VierkantStuAnschluss>(), nullptr},
        {V::vtRundrohr, A, true, fl, &TypeOf<Tk40RundrohrStuAnschluss>(), nullptr},
        {V::vtDoppelkammer, A, false, fl, &TypeOf<Tk40VierkantStuAnschluss>(), nullptr},
        {V::vtDoppelkammer, A, true, fl, &TypeOf<Tk40DoppelkammerStuAnschluss>(), nullptr},
        {V::vtTypQ, F, false, fl, &TypeOf<Tk40VierkantStuAnschluss>(), nullptr},
        {V::vtTypQ, F, true, fl, &TypeOf<Tk40MultikammerStuAnschluss>(), nullptr},
        {V::vtEinkammerFix, A, true, fl, &TypeOf<Tk40VierkantStuAnschluss>(), nullptr},
        {V::vtDoppelkKessel, A, false, fl, &TypeOf<Tk40VierkantAutoStuAnschluss>(), nullptr},
        {V::vtDoppelkLunox, A, true, fl, &TypeOf<Tk40DoppelkammerAutoStuAnschluss>(), nullptr},
        {V::vtTypQKessel, F, false, fl, &TypeOf<Tk40VierkantAutoStuAnschluss>(), nullptr},
        {V::vtTypQKessel, F, true, fl, &TypeOf<Tk40MultikammerAutoStuAnschluss>(), nullptr},
        {V::vtRundrohrQ, A, false, fl, &TypeOf<Tk40RundrohrStuAnschluss>(), nullptr},
        {V::vtRundrohrQ, A, true, fl, &TypeOf<Tk40MultiRundrohrStuAnschluss>(), nullptr},
        {V::vtObsoletMultikammer, A, true, fl, nullptr, nullptr},
    };
    const SlotCase hys[] = {
        {V::vtEinkammer, L, false, fl, &TypeOf<Tk40VierkantStirnStuAnschluss>(), nullptr},
        {V::vtRundrohr, L, false, fl, &TypeOf<Tk40RundrohrStirnStuAnschluss>(), rrStirnRed},
        {V::vtRundrohr, L, false, TStutzenTyp::stEntleerung, &TypeOf<Tk40HYSRundrohrStirnStuAnschluss>(), rrStirnRed},
        // Without a nozzle type a separator's end face keeps its connection.
        {V::vtRundrohr, L, false, TStutzenTyp::stNone, &TypeOf<Tk40HYSRundrohrStirnStuAnschluss>(), rrStirnRed},
        {V::vtRundrohr, R, false, TStutzenTyp::stHYSStandfuss, &TypeOf<Tk40HYSStandfussAnschluss>(), rrStirnRed},
        {V::vtRundrohr, R, false, TStutzenTyp::stEndAbstand, &TypeOf<Tk40HYSStandfussAnschluss>(), rrStirnRed},
        {V::vtRundrohr, R, false, TStutzenTyp::stMuffe, &TypeOf<Tk40RundrohrStirnStuAnschluss>(), rrStirnRed},
        {V::vtEinkammer, A, true, fl, &TypeOf<Tk40HYSVierkantStuAnschluss>(), nullptr},
        {V::vtRundrohr, F, false, fl, &TypeOf<Tk40HYSRundrohrStuAnschluss>(), nullptr},
        {V::vtDoppelkammer, A, true, fl, &TypeOf<Tk40DoppelkammerStuAnschluss>(), nullptr},
    };
    auto run = [&](TestProduct* p, Tk40Stutzen* s, const SlotCase* cases, size_t n) {
        for (size_t i = 0; i < n; ++i) {
            const SlotCase& c = cases[i];
            SCOPED_TRACE(std::string(p->ClassType().Name().toStdString()) + " row " + std::to_string(i));
            p->VerteilerTyp = c.typ;
            ASSERT_TRUE(Change([&] {
                s->SVVerteilerSeite()->SetTypedValue(c.side);
                s->SVKammerDurchf()->SetTypedValue(c.durchf);
                s->SVStutzenTyp()->SetTypedValue(c.stutzenTyp);
                s->SVVisible()->SetIsChanged(true);
            })) << dialog.Seen.join(u'\n').toStdString();
            EXPECT_EQ(NameOf(ClassOf(s->AnschlussSegment())), NameOf(c.anschluss));
            EXPECT_EQ(NameOf(ClassOf(s->PreReduzierSegment())), NameOf(c.preReduzierung));
            EXPECT_EQ(s->GetItem(0), s->AnschlussSegment());
            if (s->AnschlussSegment())
                EXPECT_EQ(s->AnschlussSegment()->Index(), 0);
        }
    };
    auto* v = Product<TestVerteiler>(V::vtNone);
    run(v, AddStutzen<TestTypStutzen>(v, TNLSide::Above), verteiler, std::size(verteiler));
    auto* h = Product<TestHYS>(V::vtNone);
    run(h, AddStutzen<TestTypStutzen>(h, TNLSide::Above), hys, std::size(hys));

    // A product that cannot tell its type leaves the connection waiting: the change fails and
    // the nozzle keeps what it had.
    Tk40Stutzen* s = Abschnitt(v)->GetExtraList()->GetListItem(0);
    TNLCustomNode* vorher = s->AnschlussSegment();
    v->VerteilerTypOffen = true;
    EXPECT_FALSE(Change([&] { s->SVVerteilerSeite()->SetTypedValue(TNLSide::Under); }));
    EXPECT_TRUE(dialog.Seen.join(u'\n').contains(u"Interner Fehler"_s)) << dialog.Seen.join(u'\n').toStdString();
    EXPECT_EQ(s->SVVerteilerSeite()->TypedValue(), TNLSide::Above);
    EXPECT_EQ(s->AnschlussSegment(), vorher);
}

// The end piece follows the nozzle type: a new class replaces the object, the same class keeps
// it, a type without end piece removes it; the reducer after the bend needs a reduced flange to
// socket nozzle on a TypQ body.
TEST_F(K40StutzenImProdukt, TheEndPieceAndTheReducerAfterTheBendFollowTheNozzleType)
{
    auto* p = Product<TestVerteiler>(TVerteilerTyp::vtTypQ);
    Tk40Stutzen* s = AddStutzen<TestTypStutzen>(p, TNLSide::Above, TStutzenTyp::stFlansch);
    const struct {
        TStutzenTyp typ;
        bool reduziert;
        const TypeInfo* abschluss;
        bool postReduzierung;
    } cases[] = {
        {TStutzenTyp::stFlansch, false, &TypeOf<Tk40FlanschAbschluss>(), false},
        {TStutzenTyp::stFlansch, true, &TypeOf<Tk40FlanschAbschluss>(), true},
        {TStutzenTyp::stGewinde, true, &TypeOf<Tk40GewindeAbschluss>(), true},
        {TStutzenTyp::stRohr, true, &TypeOf<Tk40RohrAbschluss>(), true},
        {TStutzenTyp::stPressfitting, true, &TypeOf<Tk40PressfAbschluss>(), true},
        {TStutzenTyp::stMuffe, true, &TypeOf<Tk40MuffeAbschluss>(), true},
        {TStutzenTyp::stEntleerung, true, &TypeOf<Tk40EntleerungAbschluss>(), false},
        {TStutzenTyp::stEntlueftung, true, &TypeOf<Tk40EntlueftungAbschluss>(), false},
        {TStutzenTyp::stHYSStandfuss, true, &TypeOf<Tk40HYSStandfussAbschluss>(), false},
        {TStutzenTyp::stOvalflansch, true, &TypeOf<Tk40OvalflanschAbschluss>(), false},
        {TStutzenTyp::stLosflansch, true, nullptr, true},
        {TStutzenTyp::stNutrohr, true, nullptr, true},
        {TStutzenTyp::stBohrung, false, nullptr, false},
        {TStutzenTyp::stObsoletWinkelstelle, true, nullptr, false},
        {TStutzenTyp::stEndAbstand, true, nullptr, false},
        {TStutzenTyp::stNone, true, nullptr, false},
    };
    TNLCustomNode* vorher = s->AbschlussSegment();
    ASSERT_NE(vorher, nullptr);
    const TypeInfo* vorherKlasse = ClassOf(vorher);
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.typ));
        ASSERT_TRUE(Change([&] {
            s->SVStutzenTyp()->SetTypedValue(c.typ);
            // Only a nozzle passing other chambers keeps a reduction.
            s->SVKammerDurchf()->SetTypedValue(true);
            s->SVReduziert()->SetTypedValue(c.reduziert);
        })) << dialog.Seen.join(u'\n').toStdString();
        TNLCustomNode* jetzt = s->AbschlussSegment();
        EXPECT_EQ(NameOf(ClassOf(jetzt)), NameOf(c.abschluss));
        // The old object is freed when its class changes: only its address is compared.
        if (jetzt && ClassOf(jetzt) == vorherKlasse)
            EXPECT_EQ(jetzt, vorher) << "the same class keeps its object";
        else if (jetzt)
            EXPECT_NE(jetzt, vorher) << "a new class makes a new object";
        vorher = jetzt;
        vorherKlasse = ClassOf(jetzt);
        EXPECT_EQ(s->PostReduzierSegment() != nullptr, c.postReduzierung);
        EXPECT_EQ(s->GetItem(3), s->PostReduzierSegment());
        EXPECT_EQ(s->GetItem(4), s->AbschlussSegment());
        EXPECT_EQ(s->ReduzierSegment(), s->PostReduzierSegment());
        EXPECT_EQ(nlib::RttiPropertyVisible(s, u"AbschlussSegment"), jetzt != nullptr);
        EXPECT_EQ(nlib::RttiPropertyVisible(s, u"ReduzierSegment"), c.postReduzierung);
        Ik40StuAbschluss* intf = reinterpret_cast<Ik40StuAbschluss*>(this);
        EXPECT_TRUE(s->ValidGetAbschlussSegmentIntf(intf));
        Ik40ReduzierungSegment* red = nullptr;
        EXPECT_TRUE(s->ValidGetPostReduzierSegmentIntf(red));
        EXPECT_EQ(red != nullptr, c.postReduzierung);
        EXPECT_EQ(s->GetCount(), 6);
    }
    // A reduced flange on a single-chamber body gets no reducer.
    p->VerteilerTyp = TVerteilerTyp::vtEinkammer;
    ASSERT_TRUE(Change([&] {
        s->SVStutzenTyp()->SetTypedValue(TStutzenTyp::stFlansch);
        s->SVReduziert()->SetTypedValue(true);
    }));
    EXPECT_EQ(s->PostReduzierSegment(), nullptr);
    EXPECT_EQ(s->GetItem(3), nullptr);
    // An extra nozzle of a single-chamber body carries the product's valve segment.
    EXPECT_NE(s->ArmaturSegment(), nullptr);
}

TEST(K40StutzenBogen, TheBendTextsFollowTheSide)
{
    using S = TNLSide;
    const S seiten[6] = {S::Above, S::Under, S::Front, S::Behind, S::Left, S::Right};
    const struct {
        Tk40BogenMode mode;
        const char16_t* texte[6];
    } cases[] = {
        {Tk40BogenMode::None, {u"kein Bogen", u"kein Bogen", u"kein Bogen", u"kein Bogen", u"kein Bogen", u"kein Bogen"}},
        {Tk40BogenMode::C0, {u"rechts", u"rechts", u"rechts", u"rechts", u"oben", u"oben"}},
        {Tk40BogenMode::C90, {u"hinten", u"vorne", u"oben", u"unten", u"hinten", u"vorne"}},
        {Tk40BogenMode::C180, {u"links", u"links", u"links", u"links", u"unten", u"unten"}},
        {Tk40BogenMode::C270, {u"vorne", u"hinten", u"unten", u"oben", u"vorne", u"hinten"}},
    };
    for (const auto& c : cases)
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(Tk40Stutzen::BogenModeText(c.mode, seiten[i]), QString::fromUtf16(c.texte[i]))
                << int(c.mode) << " " << i;
}

// Outside the planning program a distributor of the five bendable kinds offers every bend;
// the planning program, a separator and the other kinds offer none. A user's bend outside the
// choices is set back with a question.
TEST_F(K40StutzenImProdukt, TheBendChoiceDependsOnTheApplicationProductAndType)
{
    auto* v = Product<TestVerteiler>(TVerteilerTyp::vtEinkammer);
    Tk40Stutzen* s = AddStutzen(v, TNLSide::Above, TStutzenTyp::stFlansch);
    ASSERT_EQ(s->SVBogenModeEnum()->GetCount(), 1);
    EXPECT_EQ(s->SVBogenModeEnum()->GetTypedItem(0)->Name(), u"kein Bogen"_s);
    ASSERT_TRUE(Change([&] { s->SVBogenMode()->SetTypedValue(Tk40BogenMode::C90); }));
    EXPECT_TRUE(dialog.Seen.contains(u"Wert muss auf \"kein Bogen\" gesetzt werden."_s)) << dialog.Seen.join(u'\n').toStdString();
    EXPECT_EQ(s->SVBogenMode()->TypedValue(), Tk40BogenMode::None);
    EXPECT_FALSE(s->IsBogenExists());

    modul.SetApplTyp(tdb40::TApplicationTyp::atKOV40);
    const struct {
        TVerteilerTyp typ;
        int32_t count;
    } cases[] = {
        {TVerteilerTyp::vtEinkammer, 5}, {TVerteilerTyp::vtRundrohr, 5}, {TVerteilerTyp::vtDoppelkammer, 5},
        {TVerteilerTyp::vtTypQ, 5},     {TVerteilerTyp::vtRundrohrQ, 5}, {TVerteilerTyp::vtEinkammerFix, 1},
        {TVerteilerTyp::vtDoppelkKessel, 1}, {TVerteilerTyp::vtNone, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.typ));
        v->VerteilerTyp = c.typ;
        ASSERT_TRUE(Change([&] { s->SVBogenMode()->SetAutoMode(true); s->SVVisible()->SetIsChanged(true); }));
        EXPECT_EQ(s->SVBogenModeEnum()->GetCount(), c.count);
    }
    v->VerteilerTyp = TVerteilerTyp::vtEinkammer;
    ASSERT_TRUE(Change([&] { s->SVBogenMode()->SetTypedValue(Tk40BogenMode::C90); }));
    QStringList texte;
    for (int32_t i = 0; i < s->SVBogenModeEnum()->GetCount(); ++i)
        texte << s->SVBogenModeEnum()->GetTypedItem(i)->Name();
    EXPECT_EQ(texte, (QStringList{u"kein Bogen"_s, u"rechts"_s, u"hinten"_s, u"links"_s, u"vorne"_s}));
    EXPECT_EQ(s->SVBogenMode()->TypedValue(), Tk40BogenMode::C90);
    ASSERT_NE(s->BogenSegment(), nullptr);
    EXPECT_TRUE(s->IsBogenExists());
    EXPECT_EQ(s->GetItem(2), s->BogenSegment());
    EXPECT_EQ(s->GetBogenModeText(), u"hinten"_s);
    EXPECT_TRUE(nlib::RttiPropertyVisible(s, u"BogenSegment"));
    // Automatic again: no bend.
    ASSERT_TRUE(Change([&] { s->SVBogenMode()->SetAutoMode(true); }));
    EXPECT_EQ(s->BogenSegment(), nullptr);
    EXPECT_FALSE(nlib::RttiPropertyVisible(s, u"BogenSegment"));

    auto* h = Product<TestHYS>(TVerteilerTyp::vtEinkammer);
    Tk40Stutzen* hs = AddStutzen(h, TNLSide::Above, TStutzenTyp::stFlansch);
    EXPECT_EQ(hs->SVBogenModeEnum()->GetCount(), 1);
}

// A new nozzle after another takes its stored state; in a row it moves to the next chamber
// and after the last back to the first.
TEST_F(K40StutzenImProdukt, InitCopiesThePredecessorAndARowMovesToTheNextChamber)
{
    // A Typ Q of three chambers.
    Tk40Verteiler* p = Real(TVerteilerTyp::vtTypQ);
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(Change([&] { p->GetSVKammerList()->Add(); })) << dialog.Seen.join(u'\n').toStdString();
    ASSERT_EQ(p->GetSVKammerList()->Count(), 3);
    // A row standing in the product, its own update root.
    std::unique_ptr<Tk40PrimaryStutzenList> row(new Tk40PrimaryStutzenList(p));
    auto* erster = static_cast<Tk40Stutzen*>(row->Add(&TypeOf<Tk40AbstStutzen>()));
    erster->SetTitle(u"Vorlauf"_s);
    const struct {
        int32_t kammer;
        int32_t erwartet;
    } cases[] = {{0, 1}, {1, 2}, {2, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kammer);
        TNLSuperValue::BeginUpdate(row.get());
        erster->SVKammerIndex()->SetTypedValue(c.kammer);
        erster->SVDefaultAbstand()->SetTypedValue(150);
        ASSERT_TRUE(TNLSuperValue::EndUpdate());
        auto* neu = static_cast<Tk40Stutzen*>(row->Add(&TypeOf<Tk40AbstStutzen>()));
        TNLSuperValue::BeginUpdate(row.get());
        neu->Init(erster);
        ASSERT_TRUE(TNLSuperValue::EndUpdate());
        EXPECT_EQ(neu->SVKammerIndex()->TypedValue(), c.erwartet);
        EXPECT_EQ(neu->SVDefaultAbstand()->TypedValue(), 150);
        EXPECT_EQ(neu->Title(), u"Vorlauf"_s);
        row->Delete(row->GetCount() - 1);
    }
    // Extra nozzles keep the chamber; without a predecessor nothing happens.
    Tk40Stutzen* extra = AddStutzen(p, TNLSide::Above);
    ASSERT_TRUE(Change([&] { extra->SVKammerIndex()->SetTypedValue(2); }));
    // A change of the list hands out new nozzle objects: they are read again after it.
    AddStutzen(p, TNLSide::Under);
    extra = Abschnitt(p)->GetExtraList()->GetListItem(0);
    Tk40Stutzen* zweiter = Abschnitt(p)->GetExtraList()->GetListItem(1);
    ASSERT_TRUE(Change([&] {
        zweiter->Init(nullptr);
        zweiter->Init(extra);
    }));
    EXPECT_EQ(zweiter->SVKammerIndex()->TypedValue(), 2);
    EXPECT_EQ(zweiter->SVVerteilerSeite()->TypedValue(), TNLSide::Above);
}

// The chamber column shows only on a product with more than one chamber.
// The chambers' kinds and the nozzles' size limits follow the distributor's type and
// definition through rules of the distributor they do not ask for as inputs. The checking mode
// repeats each change in full and names every value whose incremental result differs: none of
// these may be among them, whatever else the change finds.
TEST_F(K40StutzenImProdukt, AChangeOfTheDistributorTypeReachesTheChamberKindsAndTheNozzleLimits)
{
    Tk40Verteiler* p = Real(TVerteilerTyp::vtEinkammer);
    ASSERT_NE(p, nullptr);
    nlib::TNLSuperValueHandler& handler = nlib::SuperValueHandler();
    // the handler's modes as they were, also when the test stops early
    struct Modes {
        nlib::TNLSuperValueHandler& h;
        bool incremental = h.Incremental(), checking = h.CheckIncremental();
        ~Modes()
        {
            h.SetCheckIncremental(checking);
            h.SetIncremental(incremental);
        }
    } modes{handler};
    handler.SetCheckIncremental(true);
    const char16_t* const readers[] = {u": SVDefaultKammerTyp:", u": SVKammerTyp:", u": SVKammerColor:",
                                       u": SVMinDimWert:", u": SVMaxDimWert:", u": SVSubMaxDimWert:",
                                       u": SVEndbodenRundrohrTyp"};
    for (TVerteilerTyp typ : {TVerteilerTyp::vtEinkammer, TVerteilerTyp::vtDoppelkammer, TVerteilerTyp::vtEinkammer,
                              TVerteilerTyp::vtRundrohr, TVerteilerTyp::vtDoppelkammer}) {
        SCOPED_TRACE(int(typ));
        try {
            Change([&] { p->GetSVVerteilerTyp()->SetTypedValue(typ); });
        } catch (const nlib::Exception&) {
            // findings of other values refuse the change; only these readers are checked here
        }
        for (const QString& finding : handler.CheckFindings())
            for (const char16_t* reader : readers)
                EXPECT_FALSE(finding.contains(QString::fromUtf16(reader))) << finding.toStdString();
    }
}

TEST_F(K40StutzenImProdukt, TheGridShowsTheChamberColumnForTwoChambers)
{
    // The single chamber, then the double chamber.
    Tk40Verteiler* p = Real(TVerteilerTyp::vtEinkammer);
    ASSERT_NE(p, nullptr);
    Tk40ExtraStutzenList* list = Abschnitt(p)->GetExtraList();
    using C = tdb40::Tk40StutzenColumnTyp;
    for (int32_t n : {1, 2}) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(Change([&] {
            p->GetSVVerteilerTyp()->SetTypedValue(n == 1 ? TVerteilerTyp::vtEinkammer : TVerteilerTyp::vtDoppelkammer);
        })) << dialog.Seen.join(u'\n').toStdString();
        ASSERT_EQ(p->GetSVKammerList()->Count(), n);
        list = Abschnitt(p)->GetExtraList();
        EXPECT_EQ(list->GetColumnVisible(C::KammerIndex), n > 1);
        for (C c : {C::StutzenTyp, C::Dimension, C::Nenndruck})
            EXPECT_TRUE(list->GetColumnVisible(c));
        // The extra list adds valve, heights and the alignment; a body that is no round tube
        // offers no bend.
        for (C c : {C::Armatur, C::Spindelhoehe, C::Hoehe, C::VerteilerSeite, C::Ausrichtung, C::PosOffset, C::ArmaturBeschr})
            EXPECT_TRUE(list->GetColumnVisible(c));
        for (C c : {C::None, C::Name, C::Abstand, C::BogenMode})
            EXPECT_FALSE(list->GetColumnVisible(c));
    }
    EXPECT_EQ(list->ApplTyp(), tdb40::TApplicationTyp::atKP7);
    EXPECT_EQ(list->ArmaturCount(), 0);

    // The nozzle reaches the product's chambers by index; an index beyond them names none.
    Tk40Stutzen* s = AddStutzen(p, TNLSide::Above);
    for (int32_t index : {-1, 0, 1, 2, 7}) {
        SCOPED_TRACE(index);
        Ik40Kammer* kammer = reinterpret_cast<Ik40Kammer*>(this);
        EXPECT_TRUE(s->ValidGetKammerIntf(index, kammer));
        EXPECT_EQ(kammer != nullptr, index == 0 || index == 1);
    }
    ASSERT_TRUE(Change([&] { s->SVKammerIndex()->SetTypedValue(1); }));
    Ik40Kammer* kammer = nullptr;
    EXPECT_TRUE(s->ValidGetAnschlussKammerIntf(kammer));
    EXPECT_EQ(dynamic_cast<nlib::TNLCustomNode*>(kammer), p->GetKammerList()->GetListItem(1));
}

TEST_F(K40StutzenImProdukt, TheInspectorsHooksAnswerByName)
{
    Tk40Verteiler* p = Real(TVerteilerTyp::vtEinkammer);
    ASSERT_NE(p, nullptr);
    Tk40Stutzen* s = AddStutzen(p, TNLSide::Above, TStutzenTyp::stFlansch);
    EXPECT_FALSE(nlib::RttiPropertyVisible(s, u"SVReduziert"));
    ASSERT_TRUE(Change([&] { s->SVKammerDurchf()->SetTypedValue(true); }));
    EXPECT_TRUE(nlib::RttiPropertyVisible(s, u"SVReduziert"));
    // Without a hook: visible, no choices, no state of its own.
    EXPECT_TRUE(nlib::RttiPropertyVisible(s, u"Title"));
    EXPECT_TRUE(nlib::RttiPropertyVisible(nullptr, u"Title"));
    QStringList items{u"alt"_s};
    EXPECT_FALSE(nlib::RttiPropertyLookup(s, u"SVDimension", items));
    EXPECT_TRUE(items.isEmpty());
    nlib::TNLValueStateRec state{true, true, false};
    EXPECT_FALSE(nlib::RttiPropertyValueState(s, u"BogenSegment", state));
    EXPECT_EQ(state, (nlib::TNLValueStateRec{false, false, false}));
    EXPECT_FALSE(nlib::RttiPropertyValueState(s, u"AbschlussSegment", state));
    EXPECT_EQ(state, (nlib::TNLValueStateRec{false, false, true}));
    // The segment properties carry their inspector attributes.
    const nlib::PropertyInfo* prop = s->ClassType().FindProperty(u"PostReduzierSegment");
    ASSERT_NE(prop, nullptr);
    const auto* cat = nlib::FindAttribute<nlib::CategoryAttribute>(prop->Attributes());
    ASSERT_NE(cat, nullptr);
    EXPECT_EQ(cat->Category(), u"Segmente"_s);
    EXPECT_EQ(cat->Sort(), 210);
    const auto* cap = nlib::FindAttribute<nlib::CaptionAttribute>(prop->Attributes());
    ASSERT_NE(cap, nullptr);
    EXPECT_EQ(cap->Caption(), u"Reduzierung"_s);
}

/// The blocks of a stream: a 2-byte tag and a 4-byte little-endian size.
qsizetype BlockOf(const QByteArray& bytes, uint16_t tag, uint32_t& size)
{
    qsizetype pos = 0;
    while (pos + 6 <= bytes.size()) {
        const auto t = uint16_t(uint8_t(bytes[pos]) | (uint8_t(bytes[pos + 1]) << 8));
        uint32_t s = 0;
        for (int i = 0; i < 4; ++i)
            s |= uint32_t(uint8_t(bytes[pos + 2 + i])) << (8 * i);
        if (t == tag) {
            size = s;
            return pos;
        }
        pos += 6 + s;
    }
    return -1;
}

/// The stream with names of its type table replaced, as an older program wrote them.
QByteArray WithTypeTableNames(QByteArray bytes, const std::vector<std::pair<QString, QString>>& names)
{
    uint32_t size = 0;
    const qsizetype block = BlockOf(bytes, 20, size);
    if (block < 0)
        return bytes;
    QByteArray table = bytes.mid(block + 6, size);
    auto encoded = [](const QString& s) {
        QByteArray b;
        b.append(char(s.size()));
        b.append(reinterpret_cast<const char*>(s.utf16()), s.size() * 2);
        return b;
    };
    for (const auto& [neu, alt] : names)
        table.replace(encoded(neu), encoded(alt));
    QByteArray head;
    for (int i = 0; i < 4; ++i)
        head.append(char((uint32_t(table.size()) >> (8 * i)) & 0xFF));
    bytes.replace(block + 2, 4 + qsizetype(size), head + table);
    return bytes;
}

QByteArray Saved(nlib::TObject* object)
{
    QBuffer out;
    out.open(QIODevice::ReadWrite);
    nlib::TNLBinWriter writer(&out);
    writer.Save(object);
    return out.data();
}

void LoadInto(const QByteArray& bytes, nlib::TObject* target, nlib::TObject* parent)
{
    QBuffer in;
    in.setData(bytes);
    in.open(QIODevice::ReadOnly);
    nlib::TNLBinReader reader(&in);
    nlib::TObject* object = target;
    reader.Load(object, parent);
}

/// The real type Q under KOV40 (where a nozzle may bend), on the demo database entered for it.
class K40StutzenGespeichert : public KOV40Suite<K40StutzenImProdukt> {
protected:
    void SetUp() override
    {
        K40StutzenImProdukt::SetUp();
        modul.SetApplTyp(tdb40::TApplicationTyp::atKOV40);
        modul.SetTDB(s_kov);
    }

    /// A distributor with a flanged nozzle bent upwards and a plain one, every value set.
    Tk40Verteiler* Planned()
    {
        Tk40Verteiler* p = Real(TVerteilerTyp::vtTypQ);
        if (!p)
            return nullptr;
        AddStutzen(p, TNLSide::Above, TStutzenTyp::stFlansch);
        AddStutzen(p, TNLSide::Left, TStutzenTyp::stMuffe);
        Tk40Stutzen* a = Abschnitt(p)->GetExtraList()->GetListItem(0);
        EXPECT_TRUE(Change([&] {
            a->SetTitle(u"Vorlauf 1"_s);
            a->SVBogenMode()->SetTypedValue(Tk40BogenMode::C180);
            a->SVReduziert()->SetTypedValue(true);
            a->SVKammerIndex()->SetTypedValue(1);
            // It passes the chamber above.
            a->SVKammerDurchf()->SetTypedValue(true);
            a->SVDefaultAbstand()->SetTypedValue(125);
            a->SVSollHoehe()->SetTypedValue(250);
            a->SVRelX()->SetTypedValue(Abschnitt(p)->GetSVLaenge()->TypedValue() / 2);
        })) << dialog.Seen.join(u'\n').toStdString();
        return p;
    }
    static void ExpectSameNozzles(Tk40Product* a, Tk40Product* b)
    {
        Tk40ExtraStutzenList* la = Abschnitt(a)->GetExtraList();
        Tk40ExtraStutzenList* lb = Abschnitt(b)->GetExtraList();
        ASSERT_EQ(la->GetCount(), lb->GetCount());
        for (int32_t n = 0; n < la->GetCount(); ++n) {
            Tk40Stutzen* sa = la->GetListItem(n);
            Tk40Stutzen* sb = lb->GetListItem(n);
            EXPECT_EQ(sb->Title(), sa->Title());
            const std::vector<TNLSuperValue*> wa = ValuesInCreationOrder(sa);
            const std::vector<TNLSuperValue*> wb = ValuesInCreationOrder(sb);
            for (size_t i = 0; i < wa.size(); ++i) {
                TNLSuperValue* va = wa[i];
                TNLSuperValue* vb = wb[i];
                EXPECT_EQ(vb->ValueToText(vb->GetValue()).toStdString(), va->ValueToText(va->GetValue()).toStdString())
                    << n << " " << i;
                EXPECT_EQ(vb->AutoMode(), va->AutoMode()) << n << " " << i;
            }
            for (int32_t i = 0; i < 6; ++i)
                EXPECT_EQ(NameOf(ClassOf(sb->GetItem(i))), NameOf(ClassOf(sa->GetItem(i)))) << n << " " << i;
        }
    }
};

TEST_F(K40StutzenGespeichert, ASectionWithNozzlesReadsBackValueByValue)
{
    auto* p = Planned();
    ASSERT_NE(p, nullptr);
    Tk40Stutzen* a = Abschnitt(p)->GetExtraList()->GetListItem(0);
    ASSERT_NE(a->BogenSegment(), nullptr);
    ASSERT_NE(a->PostReduzierSegment(), nullptr);
    const QByteArray bytes = Saved(p);
    auto* loaded = modul.AddChild<Tk40Verteiler>();
    LoadInto(bytes, loaded, &modul);
    ExpectSameNozzles(p, loaded);
    EXPECT_EQ(Saved(loaded), bytes);
    // Validated again, nothing moves.
    ASSERT_TRUE(TNLSuperValue::UpdateAll(&modul)) << dialog.Seen.join(u'\n').toStdString();
    ExpectSameNozzles(p, loaded);
    Tk40Stutzen* b = Abschnitt(loaded)->GetExtraList()->GetListItem(0);
    EXPECT_EQ(b->SVDefaultAbstand()->TypedValue(), 125);
    EXPECT_EQ(b->SVBogenMode()->TypedValue(), Tk40BogenMode::C180);
    EXPECT_FALSE(b->SVBogenMode()->AutoMode());
}

// A stream of an older program names four slots and two heights as they were called then.
TEST_F(K40StutzenGespeichert, AStreamWithTheOldFieldNamesLoads)
{
    auto* p = Planned();
    ASSERT_NE(p, nullptr);
    const QByteArray bytes = Saved(p);
    const QByteArray alt = WithTypeTableNames(bytes, {{u"FSVDefaultAbstand"_s, u"FSVStandardAbstand"_s},
                                                      {u"FSVAnschlussSegment"_s, u"FSVAnschluss"_s},
                                                      {u"FSVPostReduzierSegment"_s, u"FSVReduzierungSegment"_s},
                                                      {u"FSVAbschlussSegment"_s, u"FSVAbschluss"_s},
                                                      {u"FSVSollAbschlussLaenge"_s, u"FSVAbschlussLaenge"_s}});
    ASSERT_NE(alt, bytes);
    ASSERT_TRUE(alt.contains(QByteArray(reinterpret_cast<const char*>(u"FSVStandardAbstand"), 36)));
    auto* loaded = modul.AddChild<Tk40Verteiler>();
    LoadInto(alt, loaded, &modul);
    ExpectSameNozzles(p, loaded);
    EXPECT_EQ(Saved(loaded), bytes);
}

// A truncated stream and one naming a segment class that does not exist end in the reader's
// error; the product they were read into is not kept.
TEST_F(K40StutzenGespeichert, ADamagedNozzleStreamEndsInTheReadError)
{
    auto* p = Planned();
    ASSERT_NE(p, nullptr);
    const QByteArray bytes = Saved(p);
    const QByteArray fremd = WithTypeTableNames(bytes, {{u"K40.StuSeg.Abschluss.Flansch.Tk40FlanschAbschluss"_s,
                                                         u"K40.StuSeg.Abschluss.Flansch.Tk40FlanschAbxxxuss"_s}});
    ASSERT_NE(fremd, bytes);
    for (const QByteArray& kaputt : {bytes.left(bytes.size() - 40), bytes.left(bytes.size() / 2), fremd}) {
        QBuffer in;
        in.setData(kaputt);
        in.open(QIODevice::ReadOnly);
        nlib::TNLBinReader reader(&in);
        nlib::TObject* object = nullptr;
        EXPECT_THROW(reader.Load(object, &modul), nlib::Exception);
        EXPECT_EQ(object, nullptr);
    }
}

} // namespace
} // namespace k40::test

namespace kp7test {
void RegisterStutzenTestTypes() { RegisterSamplePhase<k40::test::TestTypStutzen>(u"K40StutzenTest"); }
} // namespace kp7test
