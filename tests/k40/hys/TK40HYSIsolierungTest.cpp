// The separator's insulation on the demo parts database: the kinds its definition offers, the
// replacement (with its question) when a kind goes, the definition of the kind, and the section's
// insulation part of the separator's own classes.

#include "k40/K40Fixtures.h"
#include "TestSupport.h"

#include "k40/abschnitt/Tk40AbschlussAbschnVerkn.h"
#include "k40/abschnitt/Tk40AbschnittList.h"
#include "k40/abschnitt/Tk40HYSAbschnitt.h"
#include "k40/abschnitt/Tk40HYSAbschnittList.h"
#include "k40/hys/TK40HYSIsolierung.h"
#include "k40/hys/Tk40HYS.h"
#include "k40/isolierung/Tk40HYSMFIsoAbschn.h"
#include "k40/isolierung/Tk40HYSPUIsoAbschn.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSuperValueHandler.h"
#include "tdb40/TDB40HYSDefGrp.h"
#include "tdb40/TDB40File.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/productdef/TDB40ProductDefHYS.h"
#include "tdb40/productdef/TDB40ProductDefIso.h"
#include "tdb40/types/TDB40EnumSuperValues.h"
#include "tdb40/types/TDB40SuperValues.h"
#include "ModelChange.h"

#include <functional>
#include <map>
#include <set>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace k40::test {

namespace {

using nlib::TNLSuperValue;
using nlib::TypeOf;
using namespace tdb40;
using T = TIsolierungTyp;

/// Enables the insulation definitions of the given kinds in every steel separator definition
/// of a separator kind (and disables the others) for as long as it lives.
class HYSIsoFreigabe {
public:
    // Reads each insulation definition's flag before overwriting it, so the destructor can put it
    // back. A flag becomes true only for the insulation kinds in the set of its separator kind:
    // {hysVierkant, {itMF100}} turns the other three off there. Separator kinds absent from the
    // map keep their flags, and missing lists, groups or insulation definitions are skipped.
    HYSIsoFreigabe(THYSDefWSGrp* AGrp, const std::map<THYSTyp, std::set<T>>& AFrei)
    {
        for (const auto& [typ, frei] : AFrei) {
            nlib::TNLCustomListNode* list = AGrp->GetHYSDefLinkList(typ);
            for (int32_t i = 0; list && i < list->GetCount(); ++i) {
                auto* def = dynamic_cast<THYSDef*>(list->GetItem(i));
                TCustomIsoGrp* grp = def ? def->CustomIsoGrp() : nullptr;
                for (T t : {T::itPU1, T::itPU2, T::itMF60, T::itMF100})
                    if (TIsoDef* iso = grp ? grp->GetIsoDef(t) : nullptr) {
                        m_alt.emplace_back(iso, iso->Enabled());
                        iso->SetEnabled(frei.count(t) > 0);
                    }
            }
        }
    }
    // Writes back the remembered flags. The guard holds plain pointers into the parts database, so
    // it must end before the database does; as a local of a test body it ends before TearDown
    // runs.
    ~HYSIsoFreigabe()
    {
        for (const auto& [iso, an] : m_alt)
            iso->SetEnabled(an);
    }

private:
    std::vector<std::pair<TIsoDef*, bool>> m_alt;
};

class K40HYSIsolierung : public DemoTDBFixture, public kp7test::ModelChanges {
protected:
    void SetUp() override
    {
        modul.SetTDB(TDB());
        // The message handler is shared by the whole program and is pointed at this fixture's
        // dialog here, so TearDown has to unhook it before the dialog is destroyed.
        nlib::SuperValueHandler().OnShowMessages = nlib::TNLShowMessageEvent(&dialog, &RecordingMessageDialog::Show);
    }
    void TearDown() override
    {
        nlib::SuperValueHandler().OnShowMessages = {};
        while (modul.GetCount() > 0)
            modul.Delete(modul.GetCount() - 1);
    }
    Tk40HYS* Neu()
    {
        auto* p = modul.AddChild<Tk40HYS>();
        EXPECT_TRUE(TNLSuperValue::UpdateAll(&modul)) << Seen();
        return p;
    }
    nlib::TNLCustomNode* ChangeRoot() override { return &modul; }
    // Empties the record ahead of a change, so a check on the dialog concerns the latest change
    // and not the messages of earlier ones.
    void BeforeChange() override { dialog.Seen.clear(); }
    std::string Seen() const { return dialog.Seen.join(u'\n').toStdString(); }
    THYSDefWSGrp* Stahl() const { return TDB()->Root()->HYSDefGrp()->StahlHYSGrp(); }
    static TK40HYSIsolierung* Iso(Tk40HYS* p) { return dynamic_cast<TK40HYSIsolierung*>(p->GetIsolierung()); }
    static std::vector<T> Angebot(Tk40HYS* p)
    {
        std::vector<T> out;
        for (int32_t i = 0; i < Iso(p)->SVIsolierungTypEnum()->GetCount(); ++i)
            out.push_back(Iso(p)->SVIsolierungTypEnum()->GetTypedValue(i));
        return out;
    }
    static Tk40IsoAbschn* IsoAbschn(Tk40HYS* p) { return p->GetAbschnittList()->GetAbschnitt(0)->GetIsoAbschn(); }
    // Looks the insulation up in the separator's current definition, so the result changes with
    // the size. It is null when there is no definition or the definition has no insulation group.
    static TIsoDef* DefIso(Tk40HYS* p, T t)
    {
        TCustomVerteilerDef* def = p->GetSVHYSDef()->TypedObject();
        return def && def->CustomIsoGrp() ? def->CustomIsoGrp()->GetIsoDef(t) : nullptr;
    }
    // Builds the text as the dialog records it, with the message kind before the bar. The name
    // must be the replacement's, not that of the kind that went; the silent case searches for the
    // bare msQuestion instead.
    static QString Frage(const QString& AName)
    {
        return u"msQuestion|Die aktuelle Isolierung ist für diese Hydraulische Weiche nicht mehr möglich. Stattdessen wird \""_s
               + AName + u"\" verwendet."_s;
    }

    RecordingMessageDialog dialog{RecordingMessageDialog::TForm::StateMessage, RecordingMessageDialog::TKeep::AllUpdates};
    TestModul modul;
};

TEST_F(K40HYSIsolierung, TheDemoSeparatorsOfferNoInsulationUntilADefinitionIsEnabled)
{
    // No guard here: the offer comes from the flags as the demo database holds them, which leaves
    // itNone alone in the list.
    Tk40HYS* p = Neu();
    ASSERT_NE(Iso(p), nullptr);
    EXPECT_EQ(Angebot(p), std::vector<T>{T::itNone});
    EXPECT_EQ(Iso(p)->SVIsolierungTypEnum()->GetTypedItem(0)->GetName(), u"ohne Isolierung"_s);
    EXPECT_EQ(Iso(p)->SVIsolierungTyp()->TypedValue(), T::itNone);
    EXPECT_EQ(Iso(p)->SVIsoDef()->TypedObject(), nullptr);
    ASSERT_NE(p->GetAbschnittList()->GetAbschnitt(0), nullptr);
    EXPECT_EQ(IsoAbschn(p), nullptr);
}

TEST_F(K40HYSIsolierung, AKindNoLongerOfferedGivesWayToTheFirstOfferedAndAsksOnlyWhenPUComesOrGoes)
{
    // Set before the separator is created, so its first update already sees these flags. Each
    // separator kind gets a different set, which lets the offer show which definitions the later
    // throughputs lead to.
    const HYSIsoFreigabe frei(Stahl(), {{THYSTyp::hysKlein, {T::itPU1, T::itPU2}},
                                        {THYSTyp::hysVierkant, {T::itMF100}},
                                        {THYSTyp::hysRund, {T::itMF60, T::itMF100}},
                                        {THYSTyp::hysRundROe, {T::itMF60}}});
    Tk40HYS* p = Neu();
    EXPECT_EQ(Angebot(p), (std::vector<T>{T::itNone, T::itPU1, T::itPU2}));
    // Entry 0 is itNone and entry 1 is PU 1, so PU 2 sits at index 2; its name is taken from the
    // definition.
    EXPECT_EQ(Iso(p)->SVIsolierungTypEnum()->GetTypedItem(2)->GetName(), DefIso(p, T::itPU2)->GetName());
    // A new separator stays without insulation; the user picks PU 2.
    EXPECT_EQ(Iso(p)->SVIsolierungTyp()->TypedValue(), T::itNone);
    ASSERT_TRUE(Change([&] { Iso(p)->SVIsolierungTyp()->SetTypedValue(T::itPU2); })) << Seen();
    EXPECT_EQ(Iso(p)->SVIsoDef()->TypedObject(), DefIso(p, T::itPU2));
    EXPECT_TRUE(Iso(p)->SVIsPU()->TypedValue());
    EXPECT_NE(dynamic_cast<Tk40HYSPUIsoAbschn*>(IsoAbschn(p)), nullptr);

    // A round separator offers mineral fibre only: the first of it, and the question.
    ASSERT_TRUE(Change([&] { p->GetSVSollDurchsatz()->SetTypedValue(100); })) << Seen();
    EXPECT_EQ(Angebot(p), (std::vector<T>{T::itNone, T::itMF60, T::itMF100}));
    // The replacement is the first entry after itNone, not itNone itself: of {itNone, itMF60,
    // itMF100} it takes itMF60.
    EXPECT_EQ(Iso(p)->SVIsolierungTyp()->TypedValue(), T::itMF60);
    EXPECT_TRUE(dialog.Has(Frage(DefIso(p, T::itMF60)->GetName()))) << Seen();
    EXPECT_EQ(Iso(p)->SVIsoDef()->TypedObject(), DefIso(p, T::itMF60));
    EXPECT_NE(dynamic_cast<Tk40HYSMFIsoAbschn*>(IsoAbschn(p)), nullptr);

    // From one mineral-fibre kind to another: silently.
    ASSERT_TRUE(Change([&] { Iso(p)->SVIsolierungTyp()->SetTypedValue(T::itMF100); })) << Seen();
    // 160 leads to the kind that was given itMF60 alone, so the chosen itMF100 is no longer
    // offered and has to give way.
    ASSERT_TRUE(Change([&] { p->GetSVSollDurchsatz()->SetTypedValue(160); })) << Seen();
    EXPECT_EQ(Angebot(p), (std::vector<T>{T::itNone, T::itMF60}));
    EXPECT_EQ(Iso(p)->SVIsolierungTyp()->TypedValue(), T::itMF60);
    // An earlier change did put a question, so this check works because the record is emptied
    // before each change.
    EXPECT_FALSE(dialog.All().contains(u"msQuestion"_s)) << Seen();

    // A square separator without PU: none and its mineral fibre.
    ASSERT_TRUE(Change([&] { p->GetSVSollDurchsatz()->SetTypedValue(30); })) << Seen();
    EXPECT_EQ(Angebot(p), (std::vector<T>{T::itNone, T::itMF100}));
    EXPECT_EQ(Iso(p)->SVIsolierungTyp()->TypedValue(), T::itMF100);

    // Back to the small one: PU comes, with the question.
    ASSERT_TRUE(Change([&] { p->GetSVSollDurchsatz()->SetTypedValue(3); })) << Seen();
    // 3 brings back the small kind's offer {itNone, itPU1, itPU2}; the first after itNone is PU 1.
    // The user's earlier pick, PU 2, isn't remembered.
    EXPECT_EQ(Iso(p)->SVIsolierungTyp()->TypedValue(), T::itPU1);
    EXPECT_TRUE(dialog.Has(Frage(DefIso(p, T::itPU1)->GetName()))) << Seen();
    EXPECT_NE(dynamic_cast<Tk40HYSPUIsoAbschn*>(IsoAbschn(p)), nullptr);
    ASSERT_TRUE(Change([&] { Iso(p)->SVIsolierungTyp()->SetTypedValue(T::itNone); })) << Seen();
    // Without insulation the section has no insulation part at all, rather than an empty one.
    EXPECT_EQ(IsoAbschn(p), nullptr);
}

} // namespace

} // namespace k40::test
