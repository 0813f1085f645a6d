// The query facade: the process-wide reference across two facades, fresh keys on every
// lookup, the cap of any material, heights 0 without part, no blank for a standard cap, none
// for an empty name-plate list.

#include "tdb40/bauteil/FlanschTest.h"

#include "tdb40/TDB40BauteilGrp.h"
#include "tdb40/bauteil/TDB40BauteilBlechzuschnitt.h"
#include "tdb40/bauteil/TDB40BauteilDivers.h"
#include "tdb40/bauteil/TDB40BauteilEndbodenGrp.h"
#include "tdb40/bauteil/TDB40BauteilEntleerrinne.h"
#include "tdb40/bauteil/TDB40BauteilRohr.h"
#include "tdb40/bauteil/TDB40BauteilRohrGrp.h"
#include "tdb40/bauteil/TDB40BauteilSchutzkappe.h"
#include "tdb40/bauteil/TDB40BauteilZubehoerGrp.h"
#include "tdb40/finder/TK40RohrFinder.h"
#include "tdb40/finder/Tk40TDBQuery.h"

#include <memory>

namespace tdb40::test {
namespace {

class TDBQueryTest : public FlanschTest {
protected:
    // The facade is released while m_db, whose root it was built on, still stands. The check then
    // runs after every test, also one that never called Query(), so a reference left behind shows
    // up in the test that left it.
    void TearDown() override
    {
        m_query.reset();
        EXPECT_EQ(TDBQuery(), nullptr);
        FlanschTest::TearDown();
    }
    TTDBBauteilGrp* BauteilGrp() const { return m_db.Root().BauteilGrp(); }
    // Built on first use, so a test that makes its own facades starts with no reference set. Later
    // calls in the same test return the same facade, which is what lets a test look for state
    // carried from one lookup to the next.
    Tk40TDBQuery& Query()
    {
        if (!m_query)
            m_query = std::make_unique<Tk40TDBQuery>(&m_db.Root());
        return *m_query;
    }

    std::unique_ptr<Tk40TDBQuery> m_query;
};

TEST_F(TDBQueryTest, FreeingAFacadeClearsTheReferenceOnlyWhenItIsTheOneReferenced)
{
    auto older = std::make_unique<Tk40TDBQuery>(&m_db.Root());
    EXPECT_EQ(TDBQuery(), older.get());
    EXPECT_EQ(older->TDBRoot(), &m_db.Root());
    EXPECT_EQ(older->RohrFinder()->Data()->BauteilGrp(), BauteilGrp());
    auto newer = std::make_unique<Tk40TDBQuery>(&m_db.Root());
    EXPECT_EQ(TDBQuery(), newer.get());
    // The older facade is no longer the one referenced, so its release must not reset the pointer.
    older.reset();
    EXPECT_EQ(TDBQuery(), newer.get()); // the newer one stays reachable
    newer.reset();
    EXPECT_EQ(TDBQuery(), nullptr);

    older = std::make_unique<Tk40TDBQuery>(&m_db.Root());
    newer = std::make_unique<Tk40TDBQuery>(&m_db.Root());
    // Here the referenced facade goes first. The pointer becomes null and does not fall back to
    // the older one, although that still exists.
    newer.reset();
    EXPECT_EQ(TDBQuery(), nullptr); // the newest freed: none, as callers expect after Destroy
    older.reset();
    EXPECT_EQ(TDBQuery(), nullptr);
}

TEST_F(TDBQueryTest, NoKeyCarriesOverFromOneLookupToTheNext)
{
    TBauStahlRohrGrp* rohre = BauteilGrp()->StahlBauteilGrp()->RohrGrp();
    TBauRohr* r50 = rohre->NahtlStahlrohrList()->Add();
    r50->DimLink()->SetTypedObject(Dim(50));
    TBauRohr* r80 = rohre->NahtlStahlrohrList()->Add();
    r80->DimLink()->SetTypedObject(Dim(80));
    Tk40TDBQuery& q = Query();
    // The 60.3 outside diameter of DN 50 lies between the two bounds. The next calls search by
    // link ID and by nominal size instead, so bounds left over from this call would get in the way
    // of the DN 80 tube.
    EXPECT_EQ(q.FindRohr(TWerkstoffTyp::wsStahl, TRohrTyp::rtNone, 61.0, 60.0), r50);
    EXPECT_EQ(q.FindRohr(TWerkstoffTyp::wsStahl, TRohrTyp::rtNone, Dim(80)->LinkID()), r80);
    EXPECT_EQ(q.FindRohrByDim(TWerkstoffTyp::wsStahl, TRohrTyp::rtNone, 50), r50);
    // A zero ID or size counts as a search that finds nothing, not as a condition left out;
    // otherwise one of the two steel tubes would be returned. A valid ID does not help either when
    // the material type is wsNone.
    EXPECT_EQ(q.FindRohr(TWerkstoffTyp::wsStahl, TRohrTyp::rtNone, int64_t(0)), nullptr);
    EXPECT_EQ(q.FindRohrByDim(TWerkstoffTyp::wsStahl, TRohrTyp::rtNone, 0), nullptr);
    EXPECT_EQ(q.FindRohr(TWerkstoffTyp::wsNone, TRohrTyp::rtNone, Dim(80)->LinkID()), nullptr);
}

TEST_F(TDBQueryTest, CapsOfAnyMaterialHeightsWithoutPartBlanksAndNamePlates)
{
    Tk40TDBQuery& q = Query();
    TGewindeDimension* g = m_db.Root().BasicGrp()->DimensionGrp()->GewindeDimensionList()->GetListItem(0);
    TBauSchutzkappe* kappe = BauteilGrp()->SonstBauteilGrp()->DiversGrp()->SchutzkappeList()->Add();
    kappe->DimensionLink()->SetObj(g);
    EXPECT_EQ(q.FindSchutzkappe(g->LinkID()), kappe);

    // With no flange or socket entered yet, the height is 0, so a caller cannot tell a missing
    // part from one whose height is 0.
    EXPECT_EQ(q.VorschweissflanschHoehe(TWerkstoffTyp::wsStahl, Dim(50), TNenndruckTyp::pn16), 0);
    EXPECT_EQ(q.StandardMuffenHoehe(TWerkstoffTyp::wsStahl, g->LinkID()), 0);
    // The pressure rating selects the list, so the flange has to be added to the PN 16 list to be
    // found under pn16.
    TBauVorschweissFlansch* f =
        BauteilGrp()->StahlBauteilGrp()->FlanschGrp()->VorschweissFlanschGrp()->GetPNList(TNenndruckTyp::pn16)->Add();
    f->DimensionLink()->SetTypedObject(Dim(50));
    f->SetGesamtHoehe(45);
    EXPECT_EQ(q.FindVorschweissflansch(TWerkstoffTyp::wsStahl, Dim(50), TNenndruckTyp::pn16), f);
    EXPECT_EQ(q.VorschweissflanschHoehe(TWerkstoffTyp::wsStahl, Dim(50), TNenndruckTyp::pn16), 45);

    TBauBlechzuschnitt* blank = BauteilGrp()->StahlBauteilGrp()->DiversGrp()->BlechzuschnittList()->Add();
    blank->SetWandst(5);
    TBauEndboden* cap = BauteilGrp()->StahlBauteilGrp()->EndbodenGrp()->EinkList()->Add();
    cap->SetWandst(5);
    // The material type was never set on the cap; it follows from the steel group the cap was
    // added to. Blank and cap thus agree in material and in the wall of 5.
    EXPECT_EQ(cap->WerkstoffTyp(), TWerkstoffTyp::wsStahl);
    EXPECT_EQ(q.FindBlechzuschnitt(cap), nullptr); // a standard cap is not cut from a blank
    // Nothing but this flag changes between the two lookups, so it alone decides whether a blank
    // is returned.
    cap->SetIndividuell(true);
    EXPECT_EQ(q.FindBlechzuschnitt(cap), blank);
    EXPECT_EQ(q.FindBlechzuschnitt(nullptr), nullptr);

    EXPECT_EQ(q.FindBezeichnungsschild(), nullptr);
    TBauBezeichnungsschildLinkList* schilder = BauteilGrp()->SonstBauteilGrp()->ZubehoerGrp()->BezeichnungsschildList();
    TBauBezeichnungsschild* s = schilder->Add();
    // A second plate makes the result distinct: the first entry is expected, not the last.
    schilder->Add();
    EXPECT_EQ(q.FindBezeichnungsschild(), s);
}

} // namespace
} // namespace tdb40::test
