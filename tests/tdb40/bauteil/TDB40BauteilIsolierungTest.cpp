// Insulation shells and bands: titles, quantity modes, the presented properties, the groups and
// their legacy paths, and the stored form.

#include "tdb40/bauteil/BauteilTest.h"

#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/util/Format.h"
#include "tdb40/TDB40BasicGrp.h"
#include "tdb40/TDB40File.h"
#include "tdb40/bauteil/TDB40BauteilIsolierungGrp.h"

#include <QFile>
#include <QTemporaryDir>

#include <memory>

using namespace Qt::StringLiterals;
using namespace nlib;

namespace tdb40::test {

// The file's own scope: its helpers keep their short names beside the sources built with it.
namespace tdb40bauteilisolierungtest {

namespace {

// Google Test traces and failure messages take std::string and can't stream a QString directly, so
// names pass through here as UTF-8.
std::string U8(const QString& s) { return s.toStdString(); }

// Each test works on one insulation group hung below the database's test group. Hanging it there
// lets the storage test find it again by type in the loaded database and compare both trees
// position by position.
class IsolierungTest : public BauteilTest {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, since the next lines already work on m_db.
        BauteilTest::SetUp();
        // The material type is set before the group is constructed. The tests later expect wsNone
        // from the shells and from lists two levels further down, none of which is given a
        // material of its own here.
        m_db.Grp().SetWerkstoffTyp(TWerkstoffTyp::wsNone);
        m_grp = new TBauIsolierungGrp(&m_db.Grp());
        m_db.Grp().Add(m_grp);
    }

    // Finds a pipe dimension by its Wert in the basic data of this test's database. The result
    // isn't checked here; the tests ask for 10, 15 and 20.
    TRohrDimension* Dim(int32_t wert) const
    {
        return m_db.Root().BasicGrp()->DimensionGrp()->RohrDimensionList()->FindDim(wert);
    }

    // Returns the concrete shell type rather than the base, so a caller can chain a setter that
    // only some kinds have, such as SetWandstEndst. The arguments follow the order of the title:
    // length, width, height, wall thickness.
    template<class T> static T* Square(T* s, double l, double b, double h, double w)
    {
        s->SetLaenge(l);
        s->SetBreite(b);
        s->SetHoehe(h);
        s->SetWandst(w);
        return s;
    }
    // The counterpart for round shells, with one diameter in place of width and height. The
    // diameter is stored unrounded; only the title rounds it, so 88.9 reads as 89.
    template<class T> static T* Round(T* s, double l, double d, double w)
    {
        s->SetLaenge(l);
        s->SetDurchm(d);
        s->SetWandst(w);
        return s;
    }

    // Created and added to the test group in SetUp; the fixture itself never deletes it.
    TBauIsolierungGrp* m_grp = nullptr;
};

// A full name is article number, type title and measurements, joined by blanks. The measurements
// are shown as whole numbers, so 500.5 reads as 501 and 60.3 as 60.
TEST_F(IsolierungTest, TitlesOfTheEightKinds)
{
    TBauVierkantIsoGrp* q = m_grp->VierkantIsoGrp();
    TBauRundIsoGrp* r = m_grp->RundIsoGrp();
    // The shells are held through their common base, so the loop checks what each kind answers
    // through that interface. The ordinal stands beside the enumerator on purpose: inserting or
    // reordering enumerators fails here although the names still match.
    struct Case {
        TBauCustomPUIso* shell;
        Tk40BauteilTyp typ;
        int32_t ordinal;
        const char16_t* name;
    };
    // Filling the table already adds one shell to each of the eight lists. The cap and the empty
    // shell created after the loop are therefore second entries in their lists.
    const Case cases[] = {
        {Square(q->PUIsoMittelstLst()->Add(), 1000, 120, 100, 30), Tk40BauteilTyp::Iso_PUIsoVierkantMittelst, 35,
         u"100 PU-Iso Vierkant. Mittelst. 1000 x 120 x 100 x 30"},
        {Square(q->PUIsoZweiEndbLst()->Add(), 500, 120, 100, 30), Tk40BauteilTyp::Iso_PUIsoVierkantZweiEndb, 37,
         u"100 PU-Iso Vierkant. zwei Endb. 500 x 120 x 100 x 30"},
        {Square(q->PUIsoEinEndbLst()->Add(), 500.5, 120, 100, 30), Tk40BauteilTyp::Iso_PUIsoVierkantEinEndb, 34,
         u"100 PU-Iso Vierkant ein Endb. 501 x 120 x 100 x 30"},
        // The cap alone carries no length, even with one stored.
        {Square(q->PUIsoNurEndbLst()->Add(), 700, 120, 100, 30), Tk40BauteilTyp::Iso_PUIsoVierkantNurEndb, 36,
         u"100 PU-Iso Vierkant nur Endb. 120 x 100 x 30"},
        {Round(r->PUIsoMittelstLst()->Add(), 1000, 88.9, 30), Tk40BauteilTyp::Iso_PUIsoRundMittelst, 31,
         u"100 PU-Iso Rund Mittelst. 1000 x 89 x 30"},
        {Round(r->PUIsoZweiEndbLst()->Add(), 250, 60.3, 40), Tk40BauteilTyp::Iso_PUIsoRundZweiEndb, 33,
         u"100 PU-Iso Rund zwei Endb. 250 x 60 x 40"},
        {Round(r->PUIsoEinEndbLst()->Add(), 250, 60.3, 40), Tk40BauteilTyp::Iso_PUIsoRundEinEndb, 30,
         u"100 PU-Iso Rund ein Endb. 250 x 60 x 40"},
        {Round(r->PUIsoNurEndbLst()->Add(), 700, 88.9, 30), Tk40BauteilTyp::Iso_PUIsoRundNurEndb, 32,
         u"100 PU-Iso Rund nur Endb. 89 x 30"},
    };
    for (const Case& c : cases) {
        // The number has to be set before GetName is called, because it forms the start of every
        // expected name.
        c.shell->SetArtikelNr(u"100"_s);
        SCOPED_TRACE(U8(QString::fromUtf16(c.name)));
        EXPECT_EQ(c.shell->GetName(), QString::fromUtf16(c.name));
        EXPECT_EQ(c.shell->GetBauteilTyp(), c.typ);
        EXPECT_EQ(int32_t(c.shell->GetBauteilTyp()), c.ordinal);
        EXPECT_EQ(c.shell->GetBauteilGruppe(), Tk40BauteilGruppe::Isolierung);
        EXPECT_EQ(c.shell->WerkstoffTyp(), TWerkstoffTyp::wsNone);
    }

    // Ties round away from zero; the empty dimension link enters no text.
    auto* cap = Round(r->PUIsoNurEndbLst()->Add(), 0, 88.9, 32.5);
    EXPECT_EQ(cap->DimensionLink()->TypedObject(), nullptr);
    // 32.5 is chosen to tell the rounding rules apart: rounding half to even would give 32, where
    // 33 is expected. The 500.5 in the table does the same, as half to even would give 500.
    EXPECT_EQ(cap->GetMeasurementTitle(), u"89 x 33"_s);
    // Linking a dimension leaves the text as it was: the title takes the stored diameter, not the
    // name of the linked dimension.
    cap->DimensionLink()->SetTypedObject(Dim(20));
    EXPECT_EQ(cap->GetMeasurementTitle(), u"89 x 33"_s);
    // What a legacy import leaves: all zeros.
    EXPECT_EQ(q->PUIsoMittelstLst()->Add()->GetMeasurementTitle(), u"0 x 0 x 0 x 0"_s);
}

// The middle shells answer Part regardless of their stock unit, while the end kinds derive the
// mode from it. Both behaviours are checked side by side, so a middle shell that fell back to the
// unit rule would be noticed.
TEST_F(IsolierungTest, MiddleShellsArePartsWhateverTheirUnit)
{
    TBauPUIsoVierkantMittelst* vm = m_grp->VierkantIsoGrp()->PUIsoMittelstLst()->Add();
    TBauPUIsoRundMittelst* rm = m_grp->RundIsoGrp()->PUIsoMittelstLst()->Add();
    TBauPUIsoVierkantZweiEndb* vz = m_grp->VierkantIsoGrp()->PUIsoZweiEndbLst()->Add();
    TBauPUIsoRundNurEndb* rn = m_grp->RundIsoGrp()->PUIsoNurEndbLst()->Add();
    // Stueck and M are the units that give the end kinds Piece and Size below, so they are the
    // ones that could pull a middle shell away from Part.
    for (Tk40MengenEinheit me : {Tk40MengenEinheit::None, Tk40MengenEinheit::Stueck, Tk40MengenEinheit::M}) {
        vm->SetMELager(me);
        rm->SetMELager(me);
        EXPECT_EQ(vm->GetQuantumMode(), TTDBQuantumMode::Part);
        EXPECT_EQ(rm->GetQuantumMode(), TTDBQuantumMode::Part);
    }
    // The counter-check: for these two kinds the unit decides, a piece unit giving Piece and a
    // length unit giving Size.
    vz->SetMELager(Tk40MengenEinheit::Stueck);
    rn->SetMELager(Tk40MengenEinheit::M);
    EXPECT_EQ(vz->GetQuantumMode(), TTDBQuantumMode::Piece);
    EXPECT_EQ(rn->GetQuantumMode(), TTDBQuantumMode::Size);
}

// Looks at the attributes on the type information, without creating any part. A property counts as
// presented when it carries a caption; an inherited one that a kind doesn't use still exists but
// has none.
TEST_F(IsolierungTest, EachKindPresentsOnlyItsOwnDimensions)
{
    // The material link of a shell carries none of the base's attributes.
    for (const TypeInfo* t : {&TypeOf<TBauPUIsoVierkantMittelst>(), &TypeOf<TBauPUIsoRundNurEndb>(), &TypeOf<TBauIsoBand>()}) {
        // The property itself must be found. Only its caption and category may be absent, so a
        // missing property can't pass for an unpresented one.
        const PropertyInfo* ws = t->FindProperty(u"WerkstoffLink");
        ASSERT_NE(ws, nullptr);
        EXPECT_EQ(ws->Attribute<CaptionAttribute>(), nullptr) << U8(t->Name());
        EXPECT_EQ(ws->Attribute<CategoryAttribute>(), nullptr) << U8(t->Name());
    }
    // With a null caption the row only claims that the property exists without one, and its sort
    // value is a filler that is never compared.
    struct Case {
        const TypeInfo* type;
        const char16_t* property;
        const char16_t* caption; // none: not presented
        int32_t sort;
    };
    // The two TBauCustom rows show that the shared bases leave their dimensions without a caption;
    // the concrete kinds supply it. That is how a cap can inherit Laenge and still not present it.
    const Case cases[] = {
        {&TypeOf<TBauPUIsoVierkantMittelst>(), u"Laenge", u"Länge", 300},
        {&TypeOf<TBauPUIsoVierkantMittelst>(), u"Verschnitt", u"Verschnitt", 800},
        {&TypeOf<TBauPUIsoVierkantEinEndb>(), u"WandstEndst", u"Wandstärke des Endstücks", 401},
        {&TypeOf<TBauPUIsoVierkantNurEndb>(), u"Hoehe", u"Höhe", 100},
        {&TypeOf<TBauPUIsoVierkantNurEndb>(), u"Wandst", u"Wandstärke", 400},
        {&TypeOf<TBauPUIsoVierkantNurEndb>(), u"Laenge", nullptr, 0},
        {&TypeOf<TBauPUIsoRundZweiEndb>(), u"Durchm", u"Durchmesser", 100},
        {&TypeOf<TBauPUIsoRundNurEndb>(), u"DimensionLink", u"Dimension", 100},
        {&TypeOf<TBauPUIsoRundNurEndb>(), u"Laenge", nullptr, 0},
        {&TypeOf<TBauCustomPUIsoRund>(), u"Durchm", nullptr, 0},
        {&TypeOf<TBauCustomPUIsoVierkant>(), u"Breite", nullptr, 0},
        {&TypeOf<TBauIsoBand>(), u"Dicke", u"Dicke", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(U8(c.type->Name() + u"."_s + QString::fromUtf16(c.property)));
        const PropertyInfo* p = c.type->FindProperty(c.property);
        // Asserted for the unpresented rows too: FindProperty has to reach inherited properties,
        // or the caption check below would say nothing.
        ASSERT_NE(p, nullptr);
        if (!c.caption) {
            EXPECT_EQ(p->Attribute<CaptionAttribute>(), nullptr);
            continue;
        }
        // This stops the test before the next line would read through a null attribute.
        ASSERT_NE(p->Attribute<CaptionAttribute>(), nullptr);
        EXPECT_EQ(p->Attribute<CaptionAttribute>()->Caption(), QString::fromUtf16(c.caption));
        EXPECT_EQ(p->Attribute<EditAttribute>()->SortValue(), c.sort);
        EXPECT_EQ(p->Attribute<CategoryAttribute>()->Category(), u"Maße"_s);
    }
    // The two conditions differ with the kind of value: the object link carries NotEmpty, the
    // numeric wall thickness GreaterZero.
    const PropertyInfo* dim = TypeOf<TBauPUIsoRundMittelst>().FindProperty(u"DimensionLink");
    EXPECT_EQ(dim->Attribute<ConditionAttribute>()->Condition(), TNLCondition::NotEmpty);
    const PropertyInfo* wandst = TypeOf<TBauPUIsoRundMittelst>().FindProperty(u"Wandst");
    EXPECT_EQ(wandst->Attribute<ConditionAttribute>()->Condition(), TNLCondition::GreaterZero);
    EXPECT_EQ(TypeOf<TBauPUIsoVierkantMittelst>().FindProperty(u"Verschnitt")->Attribute<FormatAttribute>()->Format(),
              u"0 %"_s);
}

// Length and width appear as whole numbers, but the thickness keeps two decimals. With whole
// numbers alone, 0.8 would read as 1.
TEST_F(IsolierungTest, TheBandShowsItsThicknessWithTwoDecimals)
{
    TBauIsoBand* band = m_grp->BandLst()->Add();
    band->SetArtikelNr(u"B1"_s);
    band->SetLaenge(5000);
    band->SetBreite(19);
    band->SetDicke(0.8);
    // The decimal separator is the program's.
    EXPECT_EQ(band->GetName(), u"B1 Band 5000 x 19 x 0,80"_s);
    EXPECT_EQ(band->GetBauteilTyp(), Tk40BauteilTyp::Iso_IsoBand);
    EXPECT_EQ(int32_t(band->GetBauteilTyp()), 29);
    EXPECT_EQ(band->GetBauteilGruppe(), Tk40BauteilGruppe::Isolierung);

    // The format settings are shared by the whole program, so the old ones are kept and put back.
    // The title is fetched between the two switches and compared only afterwards; settings left on
    // EnUS would break other expectations written with a comma.
    const TFormatSettings saved = DefaultFormatSettings();
    SetDefaultFormatSettings(TFormatSettings::EnUS());
    const QString en = band->GetMeasurementTitle();
    SetDefaultFormatSettings(saved);
    EXPECT_EQ(en, u"5000 x 19 x 0.80"_s);
}

// Pins names and order of the children. The order matters beyond display: the import and storage
// tests below address the lists by index, so swapping two children would make them compare the
// wrong kinds.
TEST_F(IsolierungTest, TheGroupsHoldTheirFixedChildren)
{
    // The number of children is stated separately from their names, and the loop indexes the names
    // up to count, so both must be changed together.
    struct Case {
        TNLCustomNode* grp;
        const char16_t* name;
        int32_t count;
        std::vector<const char16_t*> children;
    };
    const Case cases[] = {
        {m_grp, u"Isolierung", 3, {u"Rechteck", u"Rund", u"Band"}},
        {m_grp->VierkantIsoGrp(), u"Rechteck", 4,
         {u"PU-Iso Recht. Mittelst.", u"PU-Iso Recht. zwei Endb.", u"PU-Iso Recht. ein Endb.", u"PU-Iso Recht. nur Endb."}},
        {m_grp->RundIsoGrp(), u"Rund", 4,
         {u"PU-Iso Rund Mittelst.", u"PU-Iso Rund zwei Endb.", u"PU-Iso Rund ein Endb.", u"PU-Iso Rund nur Endb."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(U8(QString::fromUtf16(c.name)));
        EXPECT_EQ(c.grp->GetName(), QString::fromUtf16(c.name));
        // Asserted, because the loop below reads exactly this many children.
        ASSERT_EQ(c.grp->GetCount(), c.count);
        for (int32_t i = 0; i < c.count; ++i) {
            ASSERT_NE(c.grp->GetItem(i), nullptr);
            EXPECT_EQ(c.grp->GetItem(i)->Parent(), c.grp);
            EXPECT_EQ(c.grp->GetItem(i)->GetName(), QString::fromUtf16(c.children[size_t(i)]));
        }
        // An index one past the end and a negative one both yield null instead of failing, so
        // callers may probe for the end.
        EXPECT_EQ(c.grp->GetItem(c.count), nullptr);
        EXPECT_EQ(c.grp->GetItem(-1), nullptr);
    }
    // Spot checks that the type set on the test group in SetUp has reached both a list inside a
    // subgroup and one directly below the insulation group.
    EXPECT_EQ(m_grp->RundIsoGrp()->PUIsoEinEndbLst()->WerkstoffTyp(), TWerkstoffTyp::wsNone);
    EXPECT_EQ(m_grp->BandLst()->WerkstoffTyp(), TWerkstoffTyp::wsNone);
}

// Writes fifteen entries and expects nine to be read. The eight legacy paths get the IDs 10 to 17
// and the band 18; the six list captions that follow get 19 to 24 and must land nowhere.
TEST_F(IsolierungTest, TheLegacyImportReadsTheCapitalisedPaths)
{
    QString entries;
    int id = 10;
    // Appends one entry with the complete master data. The first arg call fills in the path, the
    // second replaces both places marked %2, so an entry with ID 12 has the article number A12.
    // The length of 1000 is there to show that it isn't read.
    const auto entry = [&](const QString& path) {
        entries += u"<E Path=\"\\Bauteile\\Sonstige\\Isolierung\\%1\" ID=\"%2\"><FEPAID>A%2</FEPAID><WerkstoffID>0</WerkstoffID>"
                   u"<Pruefzeugnis>Nein</Pruefzeugnis><Gesperrt>Nein</Gesperrt><_AS400ID/><HideTitle>Nein</HideTitle>"
                   u"<VarTitle/><HideMeasure>Nein</HideMeasure><VarMeasure/><Benennung/><Kurztext1/><Kurztext2/>"
                   u"<Kurztext3/><Abmessungen/><ZeichnungsNr/><Kaufteil>Nein</Kaufteil><Lagerkonto>Nein</Lagerkonto>"
                   u"<EPreis>0</EPreis><FPreis>0</FPreis><Gewicht>0</Gewicht><L>1000</L></E>\n"_s.arg(path)
                       .arg(id++);
    };
    // The order of this array fixes the IDs, and the check after the import relies on it: four
    // square kinds first, then four round ones.
    for (const char16_t* p : kPUIsoLegacyPath)
        entry(QString::fromUtf16(p));
    entry(u"Band"_s);
    // The list captions of the end kinds are no legacy paths.
    for (int i : {1, 2, 3, 5, 6, 7})
        entry(QString::fromUtf16(kPUIsoListCaption[i]));
    QTemporaryDir dir;
    const QString file = dir.filePath(u"export.xml"_s);
    {
        // The inner block closes the file before the import handler opens it; otherwise the text
        // could still sit in the write buffer.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write((u"<?xml version=\"1.0\"?>\n<TDB30>\n"_s + entries + u"</TDB30>\n"_s).toUtf8());
    }
    // One call on the group is enough; it passes the import on to the subgroups and their lists.
    TTDB30ImportHandler h(&m_db.Doc(), file);
    m_grp->TDB30Import(h);

    // Listed in the order in which the entries were written, so the list at index i must hold the
    // article number 10 + i. The band at index 8 gets A18.
    TNLCustomNode* lists[] = {m_grp->VierkantIsoGrp()->GetItem(0), m_grp->VierkantIsoGrp()->GetItem(1),
                              m_grp->VierkantIsoGrp()->GetItem(2), m_grp->VierkantIsoGrp()->GetItem(3),
                              m_grp->RundIsoGrp()->GetItem(0),     m_grp->RundIsoGrp()->GetItem(1),
                              m_grp->RundIsoGrp()->GetItem(2),     m_grp->RundIsoGrp()->GetItem(3),
                              m_grp->BandLst()};
    for (int32_t i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        // Exactly one, not at least one: an entry with a mere caption as its path would show up
        // here as a second part.
        ASSERT_EQ(lists[i]->GetCount(), 1);
        auto* b = dynamic_cast<TTDBBauteil*>(lists[i]->GetItem(0));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->ArtikelNr(), u"A%1"_s.arg(10 + i));
        // Only the master data are read.
        if (auto* shell = dynamic_cast<TBauCustomPUIso*>(b)) {
            // The entry carried 1000, yet the shell keeps its initial 0. The band isn't a shell
            // and skips this check.
            EXPECT_EQ(shell->Laenge(), 0);
        }
    }
    // Counts the entries that became parts, not all those in the file.
    EXPECT_EQ(h.IDCount(), 9);
}

// Each list gets one shell with values of its own, such as 600 and 601 for the lengths, so that
// parts loaded into the wrong list or mixed-up fields don't compare equal.
TEST_F(IsolierungTest, ShellsAndBandsAreStoredAndLoadedBack)
{
    TBauVierkantIsoGrp* q = m_grp->VierkantIsoGrp();
    TBauRundIsoGrp* r = m_grp->RundIsoGrp();
    auto* vm = Square(q->PUIsoMittelstLst()->Add(), 1000, 120, 100, 30);
    vm->SetVerschnitt(5);
    vm->SetArtikelNr(u"VM"_s);
    Square(q->PUIsoZweiEndbLst()->Add(), 600, 121, 101, 31)->SetWandstEndst(20);
    Square(q->PUIsoEinEndbLst()->Add(), 601, 122, 102, 32)->SetWandstEndst(21);
    Square(q->PUIsoNurEndbLst()->Add(), 0, 123, 103, 33);
    auto* rm = Round(r->PUIsoMittelstLst()->Add(), 1000, 88.9, 30);
    rm->SetVerschnitt(7);
    // Some round shells get a dimension and others none, so that both a set and an empty link pass
    // through the file.
    rm->DimensionLink()->SetTypedObject(Dim(15));
    Round(r->PUIsoZweiEndbLst()->Add(), 400, 60.3, 40)->SetWandstEndst(22);
    Round(r->PUIsoEinEndbLst()->Add(), 401, 60.3, 41)->SetWandstEndst(23);
    Round(r->PUIsoNurEndbLst()->Add(), 0, 48.3, 42)->DimensionLink()->SetTypedObject(Dim(10));
    TBauIsoBand* band = m_grp->BandLst()->Add();
    band->SetLaenge(5000);
    band->SetBreite(19);
    band->SetDicke(0.8);

    QTemporaryDir dir;
    // The loaded database is a second one beside m_db, so the originals remain available for
    // comparison.
    std::unique_ptr<TTDB40> loaded = m_db.SaveAndLoad(dir.filePath(u"iso.tdb"_s));
    auto* grp = TBauteilDB::RootOf(*loaded).TestGrp()->List<TBauIsolierungGrp>();
    ASSERT_NE(grp, nullptr);
    // Covers the two shell groups, which have the same four-list layout; the trace numbers run
    // from 0 to 7. The band, a list directly below the group, is compared at the end.
    for (int32_t g = 0; g < 2; ++g)
        for (int32_t i = 0; i < 4; ++i) {
            SCOPED_TRACE(g * 4 + i);
            auto* before = dynamic_cast<TNLCustomNode*>(m_grp->GetItem(g))->GetItem(i);
            auto* after = dynamic_cast<TNLCustomNode*>(grp->GetItem(g))->GetItem(i);
            ASSERT_EQ(after->GetCount(), 1);
            auto* b = dynamic_cast<TBauCustomPUIso*>(before->GetItem(0));
            auto* a = dynamic_cast<TBauCustomPUIso*>(after->GetItem(0));
            ASSERT_NE(a, nullptr);
            // Compares the addresses of the type information, so the exact kind must come back and
            // not merely some shell with the same base.
            EXPECT_EQ(&a->ClassType(), &b->ClassType());
            EXPECT_EQ(a->GetName(), b->GetName());
            // Needed besides the name, because the title of a cap omits the length and the others
            // show it rounded.
            EXPECT_EQ(a->Laenge(), b->Laenge());
            // Read by name because the base class is all the loop has. Middle shells have
            // Verschnitt and the shells with end pieces WandstEndst; whatever a kind lacks is
            // skipped.
            for (const char16_t* p : {u"WandstEndst", u"Verschnitt"}) {
                if (b->ClassType().FindProperty(p)) {
                    EXPECT_EQ(a->GetValue(QString::fromUtf16(p)).AsType<double>(),
                              b->GetValue(QString::fromUtf16(p)).AsType<double>());
                }
            }
        }
    auto* rm2 = grp->RundIsoGrp()->PUIsoMittelstLst()->GetListItem(0);
    // Asserted before the link is followed. The dimension is then compared by its value, not by
    // its pointer, as it belongs to the loaded data.
    ASSERT_NE(rm2->DimensionLink()->TypedObject(), nullptr);
    EXPECT_EQ(rm2->DimensionLink()->TypedObject()->Wert(), 15);
    EXPECT_EQ(rm2->Verschnitt(), 7);
    EXPECT_EQ(grp->VierkantIsoGrp()->PUIsoMittelstLst()->GetListItem(0)->Verschnitt(), 5);
    EXPECT_EQ(grp->RundIsoGrp()->PUIsoNurEndbLst()->GetListItem(0)->DimensionLink()->TypedObject()->Wert(), 10);
    // A link that was never set must come back empty rather than point to some dimension.
    EXPECT_EQ(grp->RundIsoGrp()->PUIsoZweiEndbLst()->GetListItem(0)->DimensionLink()->TypedObject(), nullptr);
    ASSERT_EQ(grp->BandLst()->GetCount(), 1);
    // The title contains all three measures of the band, so this one comparison covers them, the
    // thickness to two decimals.
    EXPECT_EQ(grp->BandLst()->GetListItem(0)->GetMeasurementTitle(), band->GetMeasurementTitle());
}

} // namespace
} // namespace tdb40bauteilisolierungtest

} // namespace tdb40::test
