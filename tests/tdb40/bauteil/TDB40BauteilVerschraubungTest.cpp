// Fasteners: titles with and without a thread, the value import of the fastener tables, the
// fastener group and the stored form.

#include "tdb40/bauteil/BauteilTest.h"

#include "nlib/core/TNLCustomAttribute.h"
#include "tdb40/TDB40BasicGrp.h"
#include "tdb40/TDB40File.h"
#include "tdb40/bauteil/TDB40BauteilVerschraubung.h"

#include <QTemporaryDir>

#include <memory>

using namespace Qt::StringLiterals;
using namespace nlib;

namespace tdb40::test {
namespace {

// Builds a small parts database per test and drives the fastener classes through it: names, text
// import, group structure and a save and load round trip. SetUp first extends the thread list and
// then hangs m_grp into the test group, so the tests can add parts through the lists of m_grp and
// link them to a thread found with M(). A part does not carry its thread size itself; title,
// DimWert and DimName follow the linked thread. The round trip ends in a second database with its
// own objects, so its results are compared by value and name, not with pointers from m_db.
class VerschraubungTest : public BauteilTest {
protected:
    void SetUp() override
    {
        // The base fixture comes first because the lines below already write to m_db.
        BauteilTest::SetUp();
        // The builder's threads are M 6 .. M 10.
        for (int32_t wert : {12, 16})
            Metrisch()->Add()->SetWert(wert);
        // The group gets the test group as parent and is then handed to it with Add. The fixture
        // never deletes it; m_grp is a plain pointer for the tests.
        m_grp = new TBauVerschraubungGrp(&m_db.Grp());
        m_db.Grp().Add(m_grp);
    }

    TMetrischDimensionList* Metrisch() const
    {
        return m_db.Root().BasicGrp()->DimensionGrp()->MetrischDimensionList();
    }
    // Finds a thread by its nominal value, so M(12) is the one named "M 12". A test that needs a
    // size outside 6 to 10, 12 and 16 must add it to the list first.
    TMetrischDimension* M(int32_t wert) const { return Metrisch()->FindDim(wert); }

    TBauVerschraubungGrp* m_grp = nullptr;
};

// The bolt's measurement title joins thread name and length, so it is followed from no thread to a
// linked one. The other parts have no length in their title and are checked with a table.
TEST_F(VerschraubungTest, TitlesCarryTheThread)
{
    TBauSechskantschraube* bolt = m_grp->SechskantschraubeList()->Add();
    bolt->SetArtikelNr(u"S1"_s);
    bolt->SetLaenge(40);
    // Without thread the title starts with the blank before the x.
    EXPECT_EQ(bolt->GetMeasurementTitle(), u" x 40"_s);
    EXPECT_EQ(bolt->DimWert(), 0);
    EXPECT_EQ(bolt->DimName(), QString());
    bolt->DimensionLink()->SetTypedObject(M(12));
    EXPECT_EQ(bolt->GetName(), u"S1 Sechskantschraube M 12 x 40"_s);
    // The title shows the length as a whole number: 39.6 is printed as 40.
    bolt->SetLaenge(39.6);
    EXPECT_EQ(bolt->GetMeasurementTitle(), u"M 12 x 40"_s);
    EXPECT_EQ(bolt->DimWert(), 12);

    struct Case {
        TBauVerschraubung* part;
        Tk40BauteilTyp typ;
        const char16_t* name;
    };
    // This part lives on the stack and is not added to any list, so it ends with the test. It has
    // no kind word and answers type None, which is why its expected name "N  M 16" has two blanks
    // in a row.
    TBauScheibe plain(&m_db.Grp());
    const Case cases[] = {
        {m_grp->SechskantmutterList()->Add(), Tk40BauteilTyp::Vsh_Sechskantmutter, u"N Sechskantmutter M 16"},
        {m_grp->UnterlegscheibeList()->Add(), Tk40BauteilTyp::Vsh_Unterlegscheibe, u"N Unterlegscheibe M 16"},
        {m_grp->FederringList()->Add(), Tk40BauteilTyp::Vsh_Federring, u"N Federring M 16"},
        {m_grp->FederscheibeList()->Add(), Tk40BauteilTyp::Vsh_Federscheibe, u"N Federscheibe M 16"},
        {&plain, Tk40BauteilTyp::None, u"N  M 16"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.name).toStdString());
        c.part->SetArtikelNr(u"N"_s);
        c.part->DimensionLink()->SetTypedObject(M(16));
        EXPECT_EQ(c.part->GetName(), QString::fromUtf16(c.name));
        EXPECT_EQ(c.part->GetBauteilTyp(), c.typ);
        EXPECT_EQ(c.part->GetBauteilGruppe(), Tk40BauteilGruppe::None);
        // Without a thread the title of these parts is empty, unlike the bolt's, which still shows
        // its length. For the part on the stack this also drops the link before the part is
        // destroyed.
        c.part->DimensionLink()->SetTypedObject(nullptr);
        EXPECT_EQ(c.part->GetMeasurementTitle(), QString());
    }
    // Caption, sort value and condition belong to the property and not to an object, so they are
    // read through the type information without any instance.
    const PropertyInfo* k = TypeOf<TBauSechskantschraube>().FindProperty(u"Kopfhoehe");
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->Attribute<CaptionAttribute>()->Caption(), u"Kopfhöhe"_s);
    EXPECT_EQ(k->Attribute<EditAttribute>()->SortValue(), 200);
    EXPECT_EQ(k->Attribute<ConditionAttribute>()->Condition(), TNLCondition::GreaterZero);
    EXPECT_EQ(TypeOf<TBauFederring>().FindProperty(u"Bohrung")->Attribute<CaptionAttribute>()->Caption(), u"Bohrung"_s);
}

// ValueImport takes a column key and a text, and each part class maps the keys to its own fields:
// "s" is the wrench size of bolt and nut, but the thickness of the spring washer.
TEST_F(VerschraubungTest, TheValueImportReadsTheTablesKeys)
{
    TBauSechskantschraube* bolt = m_grp->SechskantschraubeList()->Add();
    // The thread's name, letter case aside.
    bolt->ValueImport(u"DimName"_s, u"m 12"_s);
    EXPECT_EQ(bolt->DimensionLink()->TypedObject(), M(12));
    // There is no thread 13 in the list. An unknown name clears the link instead of keeping M 12
    // from the import before.
    bolt->ValueImport(u"DimName"_s, u"M 13"_s);
    EXPECT_EQ(bolt->DimensionLink()->TypedObject(), nullptr);
    bolt->ValueImport(u"DimName"_s, u"M 8"_s);
    EXPECT_EQ(bolt->DimWert(), 8);

    // Numbers in the program's format (de-DE in the tests); keys count their letter case: "k" is not the head height.
    bolt->ValueImport(u"k"_s, u"9"_s);
    EXPECT_EQ(bolt->Kopfhoehe(), 0);
    // The comma is the decimal sign here, so "7,5" arrives as 7.5.
    bolt->ValueImport(u"K"_s, u"7,5"_s);
    bolt->ValueImport(u"L"_s, u"40"_s);
    bolt->ValueImport(u"g"_s, u"30"_s);
    bolt->ValueImport(u"s"_s, u"19"_s);
    EXPECT_EQ(bolt->Kopfhoehe(), 7.5);
    EXPECT_EQ(bolt->Laenge(), 40);
    EXPECT_EQ(bolt->Gewindelaenge(), 30);
    EXPECT_EQ(bolt->Schluesselweite(), 19);
    // A text that is no number reads as 0.
    bolt->ValueImport(u"L"_s, u"vierzig"_s);
    // The 40 read earlier is overwritten, so an unreadable text does not leave the old length in
    // place.
    EXPECT_EQ(bolt->Laenge(), 0);
    bolt->ValueImport(u"FEPAID"_s, u"S-12"_s);
    EXPECT_EQ(bolt->ArtikelNr(), u"S-12"_s);

    TBauSechskantmutter* nut = m_grp->SechskantmutterList()->Add();
    nut->ValueImport(u"H"_s, u"10"_s);
    nut->ValueImport(u"s"_s, u"19"_s);
    nut->ValueImport(u"DimName"_s, u"M 16"_s);
    EXPECT_EQ(nut->Mutterhoehe(), 10);
    EXPECT_EQ(nut->Schluesselweite(), 19);
    EXPECT_EQ(nut->DimWert(), 16);

    TBauFederscheibe* washer = m_grp->FederscheibeList()->Add();
    washer->ValueImport(u"D"_s, u"24"_s);
    washer->ValueImport(u"B"_s, u"13"_s);
    washer->ValueImport(u"s"_s, u"2,5"_s);
    // The lower-case key must reach neither the diameter nor the bore. If letter case were
    // ignored, 99 would replace the 24 set through "D".
    washer->ValueImport(u"d"_s, u"99"_s);
    EXPECT_EQ(washer->Durchmesser(), 24);
    EXPECT_EQ(washer->Bohrung(), 13);
    EXPECT_EQ(washer->Dicke(), 2.5);
}

// The lists are reached both by accessor and by index, and the index order is fixed by the names
// table. New lists need an entry there and a new count.
TEST_F(VerschraubungTest, TheGroupHoldsFiveLists)
{
    const char16_t* names[] = {u"Sechskantschraube", u"Sechskantmutter", u"Unterlegscheibe", u"Federring",
                               u"Federscheibe"};
    EXPECT_EQ(m_grp->GetName(), u"Schrauben und Zubehör"_s);
    ASSERT_EQ(m_grp->GetCount(), 5);
    for (int32_t i = 0; i < 5; ++i) {
        ASSERT_NE(m_grp->GetItem(i), nullptr);
        EXPECT_EQ(m_grp->GetItem(i)->GetName(), QString::fromUtf16(names[i]));
        EXPECT_EQ(m_grp->GetItem(i)->Parent(), m_grp);
    }
    // An index just past either end of 0 to 4 answers null and does not fail, so callers can probe
    // for a child.
    EXPECT_EQ(m_grp->GetItem(5), nullptr);
    EXPECT_EQ(m_grp->GetItem(-1), nullptr);
    EXPECT_EQ(m_grp->FederringList()->WerkstoffTyp(), TWerkstoffTyp::wsStahl);

    // The material is changed before the second group is created, so the lists of that group must
    // report stainless steel. Whether the lists of m_grp, created earlier under steel, change as
    // well is not checked here.
    m_db.Grp().SetWerkstoffTyp(TWerkstoffTyp::wsEdelstahl);
    auto* edel = new TBauVerschraubungGrp(&m_db.Grp());
    m_db.Grp().Add(edel);
    EXPECT_EQ(edel->SechskantmutterList()->WerkstoffTyp(), TWerkstoffTyp::wsEdelstahl);
    EXPECT_EQ(edel->SechskantmutterList()->Add()->GetMaterialBrushID(), 22);
}

// One part goes into each of the five lists, with different fields filled, so that a value stored
// under the wrong field or list shows up after loading.
TEST_F(VerschraubungTest, FastenersAreStoredAndLoadedBack)
{
    TBauSechskantschraube* bolt = m_grp->SechskantschraubeList()->Add();
    bolt->DimensionLink()->SetTypedObject(M(12));
    bolt->SetKopfhoehe(7.5);
    bolt->SetLaenge(40);
    bolt->SetGewindelaenge(30);
    bolt->SetSchluesselweite(19);
    TBauSechskantmutter* nut = m_grp->SechskantmutterList()->Add();
    nut->DimensionLink()->SetTypedObject(M(16));
    nut->SetMutterhoehe(13);
    nut->SetSchluesselweite(24);
    // This washer gets no thread, which covers the storing of an empty link.
    TBauUnterlegscheibe* washer = m_grp->UnterlegscheibeList()->Add();
    washer->SetDurchmesser(24);
    washer->SetBohrung(13);
    washer->SetDicke(2.5);
    m_grp->FederringList()->Add()->DimensionLink()->SetTypedObject(M(8));
    m_grp->FederscheibeList()->Add()->SetDicke(1.5);

    QTemporaryDir dir;
    // The loaded database is owned here, and the group and parts taken from it below are valid
    // only as long as it lives.
    std::unique_ptr<TTDB40> loaded = m_db.SaveAndLoad(dir.filePath(u"schrauben.tdb"_s));
    auto* grp = TBauteilDB::RootOf(*loaded).TestGrp()->List<TBauVerschraubungGrp>();
    ASSERT_NE(grp, nullptr);
    // The counts are asserted before the checks below use item 0 of these lists without testing it
    // for null.
    for (int32_t i = 0; i < 5; ++i)
        ASSERT_EQ(grp->GetItem(i)->GetCount(), 1) << i;
    TBauSechskantschraube* bolt2 = grp->SechskantschraubeList()->GetListItem(0);
    // The title needs the thread's name, so this also proves that the link was resolved to a
    // thread after loading, and not just that the length came back.
    EXPECT_EQ(bolt2->GetMeasurementTitle(), u"M 12 x 40"_s);
    EXPECT_EQ(bolt2->Kopfhoehe(), 7.5);
    EXPECT_EQ(bolt2->Gewindelaenge(), 30);
    EXPECT_EQ(bolt2->Schluesselweite(), 19);
    TBauSechskantmutter* nut2 = grp->SechskantmutterList()->GetListItem(0);
    EXPECT_EQ(nut2->DimWert(), 16);
    EXPECT_EQ(nut2->Mutterhoehe(), 13);
    EXPECT_EQ(nut2->Schluesselweite(), 24);
    TBauUnterlegscheibe* washer2 = grp->UnterlegscheibeList()->GetListItem(0);
    EXPECT_EQ(washer2->DimensionLink()->TypedObject(), nullptr);
    EXPECT_EQ(washer2->Durchmesser(), 24);
    EXPECT_EQ(washer2->Bohrung(), 13);
    EXPECT_EQ(washer2->Dicke(), 2.5);
    EXPECT_EQ(grp->FederringList()->GetListItem(0)->DimName(), u"M 8"_s);
    EXPECT_EQ(grp->FederscheibeList()->GetListItem(0)->Dicke(), 1.5);
}

} // namespace
} // namespace tdb40::test
