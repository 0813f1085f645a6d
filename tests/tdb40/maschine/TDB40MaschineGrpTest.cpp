/*
 * Tests the machine group inside a sample document: tree order, the fit rules of saws and hoists,
 * the searches in their lists, emptying the group for KORplan, and saving and loading. Fill and
 * ExpectFilled form a pair, the first setting values throughout the group and the second expecting
 * them after a load. The round trip and the stored fuzz seeds both go through this pair, so a
 * value changed in one must be changed in the other and the seeds written again.
 */
#include <gtest/gtest.h>

#include "GoldenFile.h"

#include "tdb40/maschine/MaschineSample.h"
#include "nlib/core/Rtti.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/math/TSIUnitExpression.h"
#include "tdb40/maschine/TDB40BSM.h"
#include "tdb40/maschine/TDB40Schweissen.h"

#include <QFile>

using namespace Qt::StringLiterals;
using namespace tdb40;

namespace {

// Returns the names of the stored fields in the order the type lists them, which stands for the
// order in the stream.
QStringList StoredFieldNames(const nlib::TypeInfo& type)
{
    QStringList names;
    for (const nlib::FieldInfo* f : type.Fields())
        if (f->IsStored())
            names.append(f->Name());
    return names;
}

TEST(TDB40MaschineGrp, TreeOrderDiffersFromFieldOrder)
{
    tdb40::test::TSampleMaschineDoc doc;
    TTDB40MaschineGrp& grp = doc.Grp();
    EXPECT_EQ(grp.Name(), u"Maschinen"_s);
    EXPECT_EQ(grp.GetSegmentID(), 140);
    ASSERT_EQ(grp.GetCount(), 4);
    EXPECT_EQ(grp.GetItem(0), grp.BSMGrp());
    EXPECT_EQ(grp.GetItem(1), grp.HebezeugList());
    EXPECT_EQ(grp.GetItem(2), grp.SaegeList());
    EXPECT_EQ(grp.GetItem(3), grp.SchweissenGrp());
    EXPECT_EQ(grp.GetItem(4), nullptr);
    EXPECT_EQ(grp.GetItem(-1), nullptr);
    // The tree shows the BSM group first, but it is stored last. The two orders are independent,
    // and this one is part of the stored format, so it must not be adjusted to match the tree.
    EXPECT_EQ(StoredFieldNames(nlib::TypeOf<TTDB40MaschineGrp>()),
              (QStringList{u"FHebezeugList"_s, u"FSaegeList"_s, u"FSchweissenGrp"_s, u"FBSMGrp"_s}));
    EXPECT_EQ(grp.SaegeList()->Name(), u"Sägen"_s);
    EXPECT_EQ(grp.HebezeugList()->Name(), u"Hebezeuge"_s);
    EXPECT_EQ(grp.SaegeList()->GetSegmentID(), 140);
    EXPECT_EQ(grp.HebezeugList()->GetSegmentID(), 140);
    grp.SaegeList()->Add();
    // The count covers the four fixed parts and not the entries of the lists, so adding a saw
    // leaves it alone.
    EXPECT_EQ(grp.GetCount(), 4) << "whatever the lists hold";
    EXPECT_EQ(grp.SaegeList()->GetListItem(0)->GetSegmentID(), 140);
    // The path starts with the name of the sample root and uses the display names of the nodes, so
    // a changed caption also changes the path.
    EXPECT_EQ(doc.Root().FindByPath(uR"(TDB40\Maschinen\Sägen)"_s), grp.SaegeList());
}

TEST(TDB40MaschineGrp, SawTakesTheWorkpieceInEitherOrientation)
{
    struct Case {
        double maxHoehe, maxBreite, breite, hoehe;
        bool fits;
    };
    // The limits are inclusive and the piece may be turned. With limits 300 high and 500 wide, a
    // piece 300 wide and 500 high fails upright but fits turned. At 301 by 500 neither way works,
    // and 501 exceeds both limits. The last case shows that not even an excess of 0.0000001 is
    // tolerated.
    const Case cases[] = {
        {300, 500, 300, 500, true},  {300, 500, 500, 300, true},   {300, 500, 301, 500, false},
        {300, 500, 200, 501, false}, {300, 500, 300, 300, true},   {0, 0, 0, 0, true},
        {0, 0, 0, 0.001, false},     {500, 300, 300, 500, true},   {300, 500, 300.0000001, 500, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.maxHoehe << " x " << c.maxBreite << " takes " << c.breite << " x "
                                        << c.hoehe);
        TTDB40Saege saege;
        saege.SetMaxWerkstueckHoehe(c.maxHoehe);
        saege.SetMaxWerkstueckBreite(c.maxBreite);
        EXPECT_EQ(saege.CheckDimensions(c.breite, c.hoehe), c.fits);
    }
}

TEST(TDB40MaschineGrp, HoistLiftsUpToItsLoadAndLength)
{
    struct Case {
        double maxLaenge, hublast, laenge;
        bool lifts;
    };
    // Load and length are both inclusive limits: 1000 kg and 6000 pass, 1000.5 kg or 6000.1 do
    // not. A maximum length of 0 means no limit, so a length of 1e9 passes, yet the load is still
    // checked.
    const Case cases[] = {
        {0, 1000, 1e9, true},    {0, 1000.5, 1, false},  {6000, 1000, 6000, true},
        {6000, 1000, 6000.1, false}, {6000, 0, 0, true}, {1e-13, 1000, 50000, true}, // within 1e-12 of 0: no limit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "MaxLaenge " << c.maxLaenge << ": " << c.hublast << " kg, " << c.laenge);
        TTDB40Hebezeug hebezeug;
        hebezeug.SetMaxHublast(1000);
        hebezeug.SetMaxLaenge(c.maxLaenge);
        EXPECT_EQ(hebezeug.Compare(c.hublast, c.laenge), c.lifts);
    }
}

TEST(TDB40MaschineGrp, FindAnswersTheFirstFitInListOrder)
{
    tdb40::test::TSampleMaschineDoc doc;
    TTDB40SaegeList& saegen = *doc.Grp().SaegeList();
    EXPECT_EQ(saegen.Find(1, 1), nullptr) << "empty list";
    TTDB40Saege* b = saegen.Add(u"B"_s);
    b->SetMaxWerkstueckHoehe(400);
    b->SetMaxWerkstueckBreite(400);
    TTDB40Saege* a = saegen.Add(u"A"_s);
    a->SetMaxWerkstueckHoehe(200);
    a->SetMaxWerkstueckBreite(200);
    // Both saws could take this piece. B wins because it was added first; neither the name nor the
    // closer fit of A plays a part.
    EXPECT_EQ(saegen.Find(100, 100), b);
    // The limits of B are inclusive here too: 400 still fits, while 401 in the next check fits
    // neither saw.
    EXPECT_EQ(saegen.Find(300, 400), b);
    EXPECT_EQ(saegen.Find(300, 401), nullptr);

    TTDB40HebezeugList& hebezeuge = *doc.Grp().HebezeugList();
    EXPECT_EQ(hebezeuge.Find(1, 1), nullptr);
    TTDB40Hebezeug* kran = hebezeuge.Add(u"Kran"_s);
    kran->SetMaxHublast(5000);
    kran->SetMaxLaenge(3000);
    TTDB40Hebezeug* stapler = hebezeuge.Add(u"Stapler"_s);
    // No maximum length is set, so it stays at 0 and this hoist takes loads of any length up to
    // 500 kg.
    stapler->SetMaxHublast(500);
    // Both hoists can lift 400 kg at 2000, and the first in the list is returned. At 8000 the
    // crane's limit of 3000 rules it out and the second one answers. With 600 kg at 8000 one fails
    // on length and the other on load, so the result is null.
    EXPECT_EQ(hebezeuge.Find(400, 2000), kran);
    EXPECT_EQ(hebezeuge.Find(400, 8000), stapler);
    EXPECT_EQ(hebezeuge.Find(600, 8000), nullptr);
}

/// A group with values in every part, a saw linked from elsewhere.
void Fill(tdb40::test::TSampleMaschineDoc& doc)
{
    TTDB40MaschineGrp& grp = doc.Grp();
    grp.SaegeList()->SetStandardSchnittbreite(2.5);
    TTDB40Saege* saege = grp.SaegeList()->Add(u"Bandsäge"_s);
    saege->SetMaxWerkstueckHoehe(300);
    saege->SetMaxWerkstueckBreite(500);
    saege->SetSchnittbreite(1.8);
    // The value carries its unit as an expression; ExpectFilled later checks number and unit
    // separately.
    saege->SetVorschubgeschwindigkeit(nlib::TSIValue(40, u"mm/IndMinute"));
    saege->SetMaxHubLaenge(6000);
    grp.SaegeList()->Add(u"Kreissäge"_s);
    TTDB40Hebezeug* kran = grp.HebezeugList()->Add(u"Kran"_s);
    kran->SetMaxHublast(1000);
    kran->SetMaxLaenge(6000);
    grp.SchweissenGrp()->HandStahl()->SetMaxWandstLage(2, 8);
    grp.SchweissenGrp()->HandStahl()->SetGeschwWurzelnaht(nlib::TSIValue(120, u"mm/IndMinute"));
    grp.SchweissenGrp()->Laengsnaht()->SetVerweilzeit(nlib::TSIValue(0.5, u"IndMinute"));
    grp.SchweissenGrp()->Laengsnaht()->SetMaxHoehe(400);
    TTDB40BSMMaschineBSM2* bsm2 = grp.BSMGrp()->BSM2();
    bsm2->SetMaxVerfahrwegX(12000);
    bsm2->ArbeitsbereichGrpBSM2()->Drehtisch2()->SetMaxDrehzahl(2.5);
    bsm2->BrennerGrpBSM2()->Plasma()->SetReduzierteGeschw(60);
    // Add returns the general row type. The static cast relies on an autogen list creating autogen
    // rows by default, which the tests of the cutting machines check.
    auto* row = static_cast<TTDB40BSMWandstAutogen*>(bsm2->BrennerGrpBSM2()->Autogen()->Stahl()->Add());
    row->SetWandst(12.5);
    row->SetVorwaermzteit(20);
    grp.BSMGrp()->BSM1()->BrennerGrpBSM1()->Plasma()->Edelstahl()->Add()->SetWandst(3);
    grp.BSMGrp()->BSM1()->ArbeitsbereichGrpBSM1()->Tisch()->SetTischValue(6, 45);
    // This is a reference from outside the machine group, so saving must keep a link between two
    // branches of the root, and emptying the list must cope with a saw still in use.
    doc.Root().SawUser()->Saege()->SetTypedObject(saege);
}

TEST(TDB40MaschineGrp, PrepareForKORplanEmptiesTheListsAndKeepsTheValues)
{
    tdb40::test::TSampleMaschineDoc doc;
    Fill(doc);
    TTDB40MaschineGrp& grp = doc.Grp();
    // The pointer is taken before the lists are emptied, so that the end of the test can show the
    // link still names the same object.
    TTDB40Saege* linked = doc.Root().SawUser()->Saege()->TypedObject();
    EXPECT_FALSE(grp.SaegeList()->IsValidIndex(0)) << "a linked saw may not be deleted";
    EXPECT_TRUE(grp.SaegeList()->IsValidIndex(1));

    grp.PrepareForKORplan();

    // Index 0 was refused as deletable a few lines above, yet the list is empty now.
    // PrepareForKORplan does not observe that restriction, so a caller must not expect linked
    // entries to stay in the list.
    EXPECT_EQ(grp.SaegeList()->GetCount(), 0) << "deleted without asking CanDelete";
    EXPECT_EQ(grp.HebezeugList()->GetCount(), 0);
    TTDB40BSMGrp& bsm = *grp.BSMGrp();
    EXPECT_EQ(bsm.BSM1()->BrennerGrpBSM1()->Plasma()->Stahl()->GetCount(), 0);
    EXPECT_EQ(bsm.BSM1()->BrennerGrpBSM1()->Plasma()->Edelstahl()->GetCount(), 0);
    EXPECT_EQ(bsm.BSM2()->BrennerGrpBSM2()->Autogen()->Stahl()->GetCount(), 0);
    // From here on the checks concern single values set by Fill. Just the list entries are
    // dropped; settings of the lists, welding records, machines, torches and tables stay as they
    // were.
    EXPECT_DOUBLE_EQ(grp.SaegeList()->StandardSchnittbreite(), 2.5);
    EXPECT_DOUBLE_EQ(grp.SchweissenGrp()->HandStahl()->GetMaxWandstLage(2), 8);
    EXPECT_DOUBLE_EQ(grp.SchweissenGrp()->Laengsnaht()->MaxHoehe(), 400);
    EXPECT_DOUBLE_EQ(bsm.BSM2()->MaxVerfahrwegX(), 12000);
    EXPECT_DOUBLE_EQ(bsm.BSM2()->ArbeitsbereichGrpBSM2()->Drehtisch2()->MaxDrehzahl(), 2.5);
    EXPECT_DOUBLE_EQ(bsm.BSM2()->BrennerGrpBSM2()->Plasma()->ReduzierteGeschw(), 60);
    EXPECT_DOUBLE_EQ(bsm.BSM1()->ArbeitsbereichGrpBSM1()->Tisch()->GetTischValue(6), 45);
    // The other node's link keeps its saw alive in the document.
    ASSERT_EQ(doc.Root().SawUser()->Saege()->TypedObject(), linked);
    EXPECT_DOUBLE_EQ(linked->MaxWerkstueckBreite(), 500);
}

/// The values of Fill, read back from a stored document.
void ExpectFilled(const tdb40::test::TSampleMaschineDoc& copy)
{
    TTDB40MaschineGrp& grp = copy.Grp();

    EXPECT_DOUBLE_EQ(grp.SaegeList()->StandardSchnittbreite(), 2.5);
    // An ASSERT guards the count because the next line takes entry 0 and dereferences it. A
    // failure leaves this helper, but the calling test goes on.
    ASSERT_EQ(grp.SaegeList()->GetCount(), 2);
    const TTDB40Saege* saege = grp.SaegeList()->GetListItem(0);
    // Name is not callable on a const object, hence the cast; nothing is modified.
    EXPECT_EQ(const_cast<TTDB40Saege*>(saege)->Name(), u"Bandsäge"_s);
    EXPECT_DOUBLE_EQ(saege->MaxWerkstueckHoehe(), 300);
    EXPECT_DOUBLE_EQ(saege->MaxWerkstueckBreite(), 500);
    EXPECT_DOUBLE_EQ(saege->Schnittbreite(), 1.8);
    EXPECT_DOUBLE_EQ(saege->Vorschubgeschwindigkeit().Value, 40);
    // Comparing the unit matters because the number 40 alone would also match after the unit had
    // been lost.
    EXPECT_TRUE(saege->Vorschubgeschwindigkeit().UnitExpr == nlib::TSIUnitExpression(u"mm/IndMinute"));
    EXPECT_DOUBLE_EQ(saege->MaxHubLaenge(), 6000);
    // The link must resolve to the saw inside the loaded list, not to a second copy of it, so the
    // pointers are compared.
    EXPECT_EQ(copy.Root().SawUser()->Saege()->TypedObject(), saege);
    ASSERT_EQ(grp.HebezeugList()->GetCount(), 1);
    EXPECT_DOUBLE_EQ(grp.HebezeugList()->GetListItem(0)->MaxLaenge(), 6000);
    EXPECT_DOUBLE_EQ(grp.SchweissenGrp()->HandStahl()->GetMaxWandstLage(2), 8);
    EXPECT_DOUBLE_EQ(grp.SchweissenGrp()->HandStahl()->GeschwWurzelnaht().Value, 120);
    EXPECT_DOUBLE_EQ(grp.SchweissenGrp()->Laengsnaht()->Verweilzeit().Value, 0.5);
    EXPECT_DOUBLE_EQ(grp.SchweissenGrp()->Laengsnaht()->MaxHoehe(), 400);
    TTDB40BSMMaschineBSM2* bsm2 = grp.BSMGrp()->BSM2();
    EXPECT_DOUBLE_EQ(bsm2->MaxVerfahrwegX(), 12000);
    EXPECT_DOUBLE_EQ(bsm2->ArbeitsbereichGrpBSM2()->Drehtisch2()->MaxDrehzahl(), 2.5);
    EXPECT_DOUBLE_EQ(bsm2->BrennerGrpBSM2()->Plasma()->ReduzierteGeschw(), 60);
    TTDB40BSMWerkstoffAutogen* autogen = bsm2->BrennerGrpBSM2()->Autogen()->Stahl();
    ASSERT_EQ(autogen->GetCount(), 1);
    // A dynamic cast is used here, unlike in Fill, because the class of the row comes from the
    // stream and is itself under test.
    auto* row = dynamic_cast<TTDB40BSMWandstAutogen*>(autogen->GetListItem(0));
    ASSERT_NE(row, nullptr);
    EXPECT_DOUBLE_EQ(row->Wandst(), 12.5);
    EXPECT_DOUBLE_EQ(row->Vorwaermzteit(), 20);
    EXPECT_EQ(autogen->WerkstoffTyp(), TWerkstoffTyp::wsStahl) << "from the constructor";
    EXPECT_EQ(grp.BSMGrp()->BSM1()->BrennerGrpBSM1()->Plasma()->Edelstahl()->GetCount(), 1);
    EXPECT_DOUBLE_EQ(grp.BSMGrp()->BSM1()->ArbeitsbereichGrpBSM1()->Tisch()->GetTischValue(6), 45);
}

TEST(TDB40MaschineGrp, AFilledGroupIsSavedAndLoadedBack)
{
    tdb40::test::TSampleMaschineDoc doc;
    Fill(doc);
    tdb40::test::TSampleMaschineDoc copy;
    // The target is a fresh document, so the values checked afterwards can only have come from the
    // stored bytes.
    tdb40::test::LoadMaschineDoc(tdb40::test::SaveMaschineDoc(doc), copy);
    ExpectFilled(copy);
}

QByteArray ReadSourceFile(const QString& relative)
{
    QFile in(kp7test::SourcePath(relative));
    if (!in.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "missing " << relative.toStdString() << "; run the test with KP7_UPDATE_GOLDEN=1 to write it";
    return in.readAll();
}

void WriteSourceFile(const QString& relative, const QByteArray& bytes)
{
    QFile out(kp7test::SourcePath(relative));
    // A failed ASSERT leaves this helper alone; the calling test continues with its next
    // statement.
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate)) << relative.toStdString();
    ASSERT_EQ(out.write(bytes), bytes.size());
}

// The fuzz target's seeds are documents of the current classes: a seed naming a class that is
// gone only reaches the reader's error path. With KP7_UPDATE_GOLDEN set they are written anew.
TEST(TDB40MaschineGrp, TheFuzzSeedsLoadAsTheDocumentsTheyWereMadeFrom)
{
    const QString newPath = u"fuzz/corpus/maschinegrp/new-document"_s;
    const QString filledPath = u"fuzz/corpus/maschinegrp/filled-document"_s;
    // The variable just has to be set, its value is not looked at. In this mode the test writes
    // the files and compares nothing.
    if (qEnvironmentVariableIsSet("KP7_UPDATE_GOLDEN")) {
        tdb40::test::TSampleMaschineDoc empty;
        WriteSourceFile(newPath, tdb40::test::SaveMaschineDoc(empty));
        tdb40::test::TSampleMaschineDoc filled;
        Fill(filled);
        // The two keys are added here and not in Fill, because Fill covers the machine group and
        // ExpectFilled does not look at the key/value list. Their order matters: the check below
        // expects 80 at index 1.
        filled.Root().KeyValues()->Add()->SetKey(50);
        filled.Root().KeyValues()->Add()->SetKey(80);
        WriteSourceFile(filledPath, tdb40::test::SaveMaschineDoc(filled));
        // Skipping ends the test at this point, so a run that writes the seeds is reported as
        // skipped, not as passed. A second run without the variable does the checking.
        GTEST_SKIP() << "seeds written below " << kp7test::SourcePath(u"fuzz/corpus/maschinegrp"_s).toStdString();
    }

    tdb40::test::TSampleMaschineDoc empty;
    // Reading the file, loading it and running Setup all happen inside the macro, so an exception
    // from any of these steps ends the test here.
    ASSERT_NO_THROW(tdb40::test::LoadMaschineDoc(ReadSourceFile(newPath), empty));
    EXPECT_EQ(empty.Grp().SaegeList()->GetCount(), 0);
    EXPECT_EQ(empty.Root().KeyValues()->GetCount(), 0);

    tdb40::test::TSampleMaschineDoc filled;
    ASSERT_NO_THROW(tdb40::test::LoadMaschineDoc(ReadSourceFile(filledPath), filled));
    // The stored file must still match the values Fill sets today. After a change to Fill this
    // fails until the seeds are written again.
    ExpectFilled(filled);
    ASSERT_EQ(filled.Root().KeyValues()->GetCount(), 2);
    EXPECT_EQ(filled.Root().KeyValues()->GetListItem(1)->Key(), 80);
}

TEST(TDB40MaschineGrp, InspectorAttributesOfTheSaw)
{
    const nlib::PropertyInfo* p = nlib::TypeOf<TTDB40Saege>().FindProperty(u"Vorschubgeschwindigkeit");
    ASSERT_NE(p, nullptr);
    ASSERT_NE(p->Attribute<nlib::FormatAttribute>(), nullptr);
    EXPECT_EQ(p->Attribute<nlib::FormatAttribute>()->Format(), u"0 mm/IndMinute"_s);
    ASSERT_NE(p->Attribute<nlib::DescriptionAttribute>(), nullptr);
    // Just the beginning of the text is compared, so the rest of the description can be reworded
    // freely.
    EXPECT_TRUE(p->Attribute<nlib::DescriptionAttribute>()->Description().startsWith(u"Es wird von"_s));
    const nlib::PropertyInfo* kerf = nlib::TypeOf<TTDB40SaegeList>().FindProperty(u"StandardSchnittbreite");
    ASSERT_NE(kerf, nullptr);
    EXPECT_EQ(kerf->Attribute<nlib::CaptionAttribute>()->Caption(), u"Standard Schnittbreite"_s);
    const nlib::PropertyInfo* name = nlib::TypeOf<TTDB40MaschineGrp>().FindProperty(u"Name");
    ASSERT_NE(name, nullptr);
    // Name must be marked read-only for the inspector, in keeping with the group's fixed caption.
    EXPECT_NE(name->Attribute<nlib::ReadOnlyAttribute>(), nullptr);
}

} // namespace
