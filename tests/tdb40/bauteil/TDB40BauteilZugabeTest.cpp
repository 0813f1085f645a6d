// Part additions: names, defaults, the walk over the additions of one component.

#include "tdb40/bauteil/BauteilTest.h"

#include "nlib/core/TNLCustomAttribute.h"
#include "tdb40/bauteil/TDB40BauteilZugabe.h"

#include <vector>

using namespace Qt::StringLiterals;
using namespace nlib;

namespace tdb40::test {
namespace {

// Tests a table that says which further parts come along with a component. An entry names the
// component, and its additions each name a part with a factor and a summand. SetUp creates the
// table and three components; Entry and Zugabe fill the table, and Calls gathers what
// IterateZugabe passes to its callback so that the result can be compared as a list. Both levels
// refer to components through links, so the same component may be used in several places.
class ZugabeTest : public BauteilTest {
protected:
    void SetUp() override
    {
        BauteilTest::SetUp();
        m_table = new TTDBBauteilZugabe(&m_db.Grp());
        m_db.Grp().Add(m_table);
        m_flansch = NewBauteil(u"F"_s);
        m_schraube = NewBauteil(u"S"_s);
        m_mutter = NewBauteil(u"M"_s);
    }

    // Adds a new entry without looking for an existing one, so two calls with the same component
    // give two entries.
    TTDBBZBauteil* Entry(TTDBBauteil* bauteil)
    {
        TTDBBZBauteil* entry = m_table->Add();
        entry->BauteilLink()->SetTypedObject(bauteil);
        return entry;
    }
    // Sets only link and factor; the summand keeps its default of 0.
    TTDBBZZugabe* Zugabe(TTDBBZBauteil* entry, TTDBBauteil* bauteil, double factor)
    {
        TTDBBZZugabe* z = entry->Add();
        z->BauteilLink()->SetTypedObject(bauteil);
        z->SetFactor(factor);
        return z;
    }
    // Collects the additions in the order of the callbacks. The result is empty if the callback is
    // not called.
    std::vector<TTDBBZZugabe*> Calls(TTDBBauteil* bauteil) const
    {
        std::vector<TTDBBZZugabe*> calls;
        m_table->IterateZugabe(bauteil, [&](TTDBBZZugabe* z) { calls.push_back(z); });
        return calls;
    }

    TTDBBauteilZugabe* m_table = nullptr;
    TTestBauteil* m_flansch = nullptr;
    TTestBauteil* m_schraube = nullptr;
    TTestBauteil* m_mutter = nullptr;
};

// Entries and additions follow the same naming rule: "---" without a component, otherwise an arrow
// and the component's name.
TEST_F(ZugabeTest, NamesDefaultsAndCaptions)
{
    EXPECT_EQ(m_table->GetName(), u"Bauteil Zugaben"_s);
    TTDBBZBauteil* entry = m_table->Add();
    EXPECT_EQ(entry->GetName(), u"---"_s);
    EXPECT_EQ(entry->GetSegmentID(), 102);
    entry->BauteilLink()->SetTypedObject(m_flansch);
    EXPECT_EQ(entry->GetName(), u"-> "_s + m_flansch->GetName());
    TTDBBZZugabe* z = entry->Add();
    EXPECT_EQ(z->Factor(), 1.0);
    EXPECT_EQ(z->Summand(), 0.0);
    EXPECT_EQ(z->Bauteil(), nullptr);
    EXPECT_EQ(z->GetName(), u"---"_s);
    z->BauteilLink()->SetTypedObject(m_schraube);
    EXPECT_EQ(z->GetName(), u"-> "_s + m_schraube->GetName());
    // The link never owns: the component stays in its list.
    EXPECT_EQ(m_schraube->Parent(), m_db.Grp().List<TTestBauteilList>());

    struct Caption {
        const TypeInfo* type;
        const char16_t* property;
        const char16_t* caption;
    };
    const Caption captions[] = {
        {&TypeOf<TTDBBZZugabe>(), u"BauteilLink", u"Bauteil"},
        {&TypeOf<TTDBBZZugabe>(), u"Factor", u"Faktor (*)"},
        {&TypeOf<TTDBBZZugabe>(), u"Summand", u"Summand (+)"},
        {&TypeOf<TTDBBZBauteil>(), u"BauteilLink", u"Bauteil"},
    };
    for (const Caption& c : captions) {
        SCOPED_TRACE(QString::fromUtf16(c.property).toStdString());
        const PropertyInfo* p = c.type->FindProperty(c.property);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->Attribute<CaptionAttribute>()->Caption(), QString::fromUtf16(c.caption));
        EXPECT_EQ(p->Attribute<EditAttribute>()->SortValue(), 0);
    }
    // The filter limits the link to components, and its segment 102 is the same number an entry
    // returns from GetSegmentID.
    const auto* filter = TypeOf<TTDBBZZugabe>().FindProperty(u"BauteilLink")->Attribute<LinkFilterAttribute>();
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(filter->FilterClass(), &TypeOf<TTDBBauteil>());
    EXPECT_EQ(filter->SegmentID(), 102);
}

// The walk compares the component of the entry, not that of the addition. The nut is added in two
// places but has no entry of its own, so asking for it yields nothing.
TEST_F(ZugabeTest, TheAdditionsOfAComponentComeInTableOrder)
{
    TTDBBZBauteil* first = Entry(m_flansch);
    TTDBBZZugabe* a = Zugabe(first, m_schraube, 8);
    TTDBBZZugabe* b = Zugabe(first, m_mutter, 8);
    Entry(m_schraube); // an entry without additions
    TTDBBZBauteil* second = Entry(m_flansch);
    TTDBBZZugabe* empty = second->Add(); // an addition without component is still handed on
    TTDBBZZugabe* c = Zugabe(second, m_mutter, 2);
    c->SetSummand(1);

    struct Case {
        const char* what;
        TTDBBauteil* bauteil;
        std::vector<TTDBBZZugabe*> calls;
    };
    // The pointers are compared, so identity and order both count. For the flange the two entries
    // are walked one after the other, although an entry for another component lies between them.
    // Asking with null yields nothing, even though one addition has no component.
    const Case cases[] = {
        {"both entries, first then second", m_flansch, {a, b, empty, c}},
        {"an entry without additions", m_schraube, {}},
        {"no entry", m_mutter, {}},
        {"no component", nullptr, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        EXPECT_EQ(Calls(k.bauteil), k.calls);
    }
    EXPECT_EQ(empty->Bauteil(), nullptr);
    EXPECT_EQ(empty->GetName(), u"---"_s);
}

} // namespace
} // namespace tdb40::test
