/*
 * Checks the tables that answer the largest and smallest nozzle dimension for a side and a
 * chamber, then a list of drain-trough definitions. Each table test fills a table with distinct
 * numbers and hands rows of expected answers to one shared helper, so a wrong source field shows
 * up as a wrong number. Rows with an unknown side or chamber pin down that such questions are
 * answered with 0 or a null node. The remaining tests save and reload, the tables as plain bytes
 * and the trough definitions through a catalogue file with links to parts.
 */
#include <gtest/gtest.h>

#include "tdb40/bauteil/BauteilSample.h"
#include "nlib/core/BinStreamTestUtils.h"
#include "nlib/core/Rtti.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "tdb40/TDB40File.h"
#include "tdb40/bauteil/TDB40BauteilEntleerrinne.h"
#include "tdb40/productdef/TDB40ProductDefEntleerrinne.h"
#include "tdb40/productdef/TDB40ProductDefMaxStutzenDim.h"

#include <QTemporaryDir>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;
using namespace tdb40;
using nlib::TNLSide;

namespace {

// Left and Right are the end faces in the tables below, the other four run along the body; tests
// that loop over this array treat them alike.
constexpr TNLSide kMaxStuDimSides[] = {TNLSide::Above, TNLSide::Under, TNLSide::Front,
                                       TNLSide::Behind, TNLSide::Left, TNLSide::Right};
// A value outside the six sides, as a damaged caller could pass it.
const TNLSide kMaxStuDimNoSide = static_cast<TNLSide>(9);

// One expected row. The reduction flag is queried by side alone, so rows for the same side must
// agree on it whatever their chamber; the minimum has no field because the helper expects 0
// throughout.
struct MaxStuDimAnswer {
    TNLSide side;
    int32_t kammer;
    int32_t high, midd, low;
    bool aussenReduzieren;
};

void ExpectMaxStuDimAnswers(const TCustomMaxStutzenDim& dim, const std::vector<MaxStuDimAnswer>& cases)
{
    for (const MaxStuDimAnswer& c : cases) {
        // Names side and chamber in a failure message, since otherwise each failing row would
        // point to the same line of the helper.
        SCOPED_TRACE(testing::Message() << "side " << int(c.side) << ", chamber " << c.kammer);
        EXPECT_EQ(dim.GetMaxDimWertHigh(c.side, c.kammer), c.high);
        EXPECT_EQ(dim.GetMaxDimWertMidd(c.side, c.kammer), c.midd);
        EXPECT_EQ(dim.GetMaxDimWertLow(c.side, c.kammer), c.low);
        EXPECT_EQ(dim.GetMinDimWert(c.side, c.kammer), 0);
        EXPECT_EQ(dim.GetAussenReduzieren(c.side), c.aussenReduzieren);
    }
}

// Keeps the order in which the type information lists the fields, so the comparison notices a
// field that moved as well as one that was added or dropped.
QStringList MaxStuDimStored(const nlib::TypeInfo& type)
{
    QStringList names;
    for (const nlib::FieldInfo* f : type.Fields())
        if (f->IsStored())
            names.append(f->Name());
    return names;
}

// The three numbers follow the order high, midd, low of the double-chamber table: 100, 80, 65 are
// expected back as exactly these three answers for a side that uses this list.
void FillStuList(TStuListMaxStutzenDim& list, int32_t aufgestellt, int32_t reduziert, int32_t gerade, bool aussen)
{
    list.SetAufgestellt(aufgestellt);
    list.SetReduziert(reduziert);
    list.SetGerade(gerade);
    list.SetAussenReduzieren(aussen);
}

// The boiler definitions use this base class directly as their table, so its plain zeros are an
// answer that other code meets, not just a default to override.
TEST(MaxStutzenDim, TheBaseAllowsNothing)
{
    TCustomMaxStutzenDim dim;
    std::vector<MaxStuDimAnswer> cases;
    for (TNLSide side : kMaxStuDimSides)
        cases.push_back({side, 0, 0, 0, 0, false});
    cases.push_back({kMaxStuDimNoSide, 0, 0, 0, 0, false});
    ExpectMaxStuDimAnswers(dim, cases);
}

// One value per pair of opposite sides, and high, midd and low coincide. The side alone decides,
// which is why chambers 7 and -1 get the same numbers as chamber 0.
TEST(MaxStutzenDim, SingleChamberAnswersBySideWhateverTheChamber)
{
    TMaxStutzenDim1K dim;
    dim.SetObenUnten(50);
    dim.SetVorneHinten(40);
    dim.SetStirn(32);
    std::vector<MaxStuDimAnswer> cases;
    for (int32_t kammer : {0, 1, 7, -1}) {
        cases.push_back({TNLSide::Above, kammer, 50, 50, 50, false});
        cases.push_back({TNLSide::Under, kammer, 50, 50, 50, false});
        cases.push_back({TNLSide::Front, kammer, 40, 40, 40, false});
        cases.push_back({TNLSide::Behind, kammer, 40, 40, 40, false});
        cases.push_back({TNLSide::Left, kammer, 32, 32, 32, false});
        cases.push_back({TNLSide::Right, kammer, 32, 32, 32, false});
        cases.push_back({kMaxStuDimNoSide, kammer, 0, 0, 0, false});
    }
    ExpectMaxStuDimAnswers(dim, cases);
}

// Body sides read the chamber node: high and midd are its maximum 100, low its standard 80. End
// faces read the end cap one step lower: high and midd are its standard 65, low its reduced 50.
// The chamber number plays no part, as Right with chamber 3 shows.
TEST(MaxStutzenDim, RoundTubeAnswersFromItsChamberAndItsEndCap)
{
    TMaxStutzenDimRundrohr dim;
    ASSERT_NE(dim.Kammer(), nullptr);
    ASSERT_NE(dim.Endboden(), nullptr);
    // The child nodes exist from construction on and name the table as their parent, so a caller
    // can fill them without creating anything.
    EXPECT_EQ(dim.Kammer()->Parent(), &dim);
    EXPECT_EQ(dim.Endboden()->Parent(), &dim);
    dim.Kammer()->SetMaximal(100);
    dim.Kammer()->SetStandard(80);
    dim.Endboden()->SetStandard(65);
    dim.Endboden()->SetReduziert(50);
    ExpectMaxStuDimAnswers(dim, {{TNLSide::Above, 0, 100, 100, 80, false},
                                 {TNLSide::Under, 1, 100, 100, 80, false},
                                 {TNLSide::Front, 0, 100, 100, 80, false},
                                 {TNLSide::Behind, 0, 100, 100, 80, false},
                                 {TNLSide::Left, 0, 65, 65, 50, false},
                                 {TNLSide::Right, 3, 65, 65, 50, false},
                                 {kMaxStuDimNoSide, 0, 0, 0, 0, false}});
}

// Above reads the main list and Under the secondary one, whatever the chamber; Front and Behind
// read the chamber node. An end face mixes both levels: high and midd come from the table's own
// 65, low from the chamber, so Left gives 25 for chamber 0 and 20 for chamber 1.
TEST(MaxStutzenDim, DoubleChamberAnswersByNozzleListAndChamber)
{
    TMaxStutzenDim2K dim;
    FillStuList(*dim.Haupt(), 100, 80, 65, true);
    FillStuList(*dim.Neben(), 50, 40, 32, false);
    dim.Kammer1()->SetVorneHinten(40);
    dim.Kammer1()->SetStirn(25);
    dim.Kammer2()->SetVorneHinten(32);
    dim.Kammer2()->SetStirn(20);
    // Not to be confused with the value of the same name on each chamber node: this one belongs to
    // the whole end face and needs no chamber.
    dim.SetStirn(65);
    EXPECT_EQ(dim.GetKammer(0), dim.Kammer1());
    EXPECT_EQ(dim.GetKammer(1), dim.Kammer2());
    // Indexes outside 0 and 1 give null instead of failing; the rows with chamber 2 below depend
    // on that.
    EXPECT_EQ(dim.GetKammer(2), nullptr);
    EXPECT_EQ(dim.GetKammer(-1), nullptr);
    ExpectMaxStuDimAnswers(dim, {
                                    {TNLSide::Above, 0, 100, 80, 65, true},
                                    {TNLSide::Above, 5, 100, 80, 65, true},
                                    {TNLSide::Under, 1, 50, 40, 32, false},
                                    {TNLSide::Front, 0, 40, 40, 40, false},
                                    {TNLSide::Behind, 1, 32, 32, 32, false},
                                    {TNLSide::Left, 0, 65, 65, 25, false},
                                    {TNLSide::Left, 1, 65, 65, 20, false},
                                    {TNLSide::Right, 1, 65, 65, 20, false},
                                    // No chamber node: what needs one is 0; the whole end face is not a chamber's.
                                    {TNLSide::Front, 2, 0, 0, 0, false},
                                    {TNLSide::Left, 2, 65, 65, 0, false},
                                    {kMaxStuDimNoSide, 0, 0, 0, 0, false},
                                });
}

// High and midd for Above and Under still come from the nozzle lists, but low follows the tube
// chamber: Above gives 50 for chamber 0 and 32 for chamber 1, although the main list holds 65. The
// remaining sides read the chamber alone, with its maximum for high and midd.
TEST(MaxStutzenDim, RoundTubeQAnswersByNozzleListAndTubeChamber)
{
    TMaxStutzenDimRundrohrQ dim;
    FillStuList(*dim.Haupt(), 100, 80, 65, false);
    FillStuList(*dim.Neben(), 50, 40, 32, true);
    dim.Kammer1()->SetMaximal(80);
    dim.Kammer1()->SetStandard(50);
    dim.Kammer1()->SetStirnReduziert(40);
    dim.Kammer2()->SetMaximal(65);
    dim.Kammer2()->SetStandard(32);
    dim.Kammer2()->SetStirnReduziert(25);
    EXPECT_EQ(dim.GetKammer(0), dim.Kammer1());
    EXPECT_EQ(dim.GetKammer(1), dim.Kammer2());
    EXPECT_EQ(dim.GetKammer(2), nullptr);
    // Chamber 2 has no node, so Above keeps 100 and 80 from the list and loses just the low value,
    // while Right drops to 0 altogether. The double-chamber table differs there, as its end face
    // has a value of its own.
    ExpectMaxStuDimAnswers(dim, {
                                    {TNLSide::Above, 0, 100, 80, 50, false},
                                    {TNLSide::Above, 1, 100, 80, 32, false},
                                    {TNLSide::Under, 1, 50, 40, 32, true},
                                    {TNLSide::Front, 0, 80, 80, 80, false},
                                    {TNLSide::Behind, 1, 65, 65, 65, false},
                                    {TNLSide::Left, 0, 80, 80, 40, false},
                                    {TNLSide::Right, 1, 65, 65, 25, false},
                                    {TNLSide::Above, 2, 100, 80, 0, false},
                                    {TNLSide::Right, 2, 0, 0, 0, false},
                                    {kMaxStuDimNoSide, 0, 0, 0, 0, false},
                                });
}

TEST(MaxStutzenDim, StoredFieldsKeepTheirOrderAndReloadIntoTheChildNodes)
{
    // Each class's own fields; the stream puts them ahead of the inherited ones.
    EXPECT_EQ(MaxStuDimStored(nlib::TypeOf<TStuListMaxStutzenDim>()),
              (QStringList{u"FAufgestellt"_s, u"FReduziert"_s, u"FGerade"_s, u"FAussenReduzieren"_s}));
    EXPECT_EQ(MaxStuDimStored(nlib::TypeOf<TMaxStutzenDim2K>()),
              (QStringList{u"FKammer1"_s, u"FKammer2"_s, u"FStirn"_s}));
    EXPECT_EQ(MaxStuDimStored(nlib::TypeOf<TMehrKammerMaxStutzenDim>()), (QStringList{u"FHaupt"_s, u"FNeben"_s}));
    EXPECT_EQ(MaxStuDimStored(nlib::TypeOf<TMaxStutzenDimRundrohr>()),
              (QStringList{u"FKammer"_s, u"FEndboden"_s}));

    // Values are set on both lists, one chamber and the table itself, so each nesting level has
    // something to lose in the round trip; the first chamber keeps its defaults.
    TMaxStutzenDim2K dim;
    FillStuList(*dim.Haupt(), 100, 80, 65, true);
    FillStuList(*dim.Neben(), 50, 40, 32, false);
    dim.Kammer2()->SetStirn(20);
    dim.SetStirn(65);
    const QByteArray bytes = nlib::test::SaveBytes(&dim);
    TMaxStutzenDim2K back;
    nlib::test::LoadBytes(bytes, &back);
    // The table being loaded already has children of its own. Afterwards they must still hang
    // below it, or the answers would be read from nodes outside this tree.
    EXPECT_EQ(back.Haupt()->Parent(), &back);
    EXPECT_EQ(back.Kammer2()->Parent(), &back);
    EXPECT_EQ(back.GetMaxDimWertMidd(TNLSide::Above, 0), 80);
    EXPECT_TRUE(back.GetAussenReduzieren(TNLSide::Above));
    EXPECT_EQ(back.GetMaxDimWertLow(TNLSide::Under, 0), 32);
    // Comes from the second chamber node, while the 65 on the next line comes from the table, so
    // the pair would expose a mix-up of the two end-face values.
    EXPECT_EQ(back.GetMaxDimWertLow(TNLSide::Left, 1), 20);
    EXPECT_EQ(back.GetMaxDimWertHigh(TNLSide::Left, 1), 65);
    // The second save also covers fields that no getter above asks for.
    EXPECT_EQ(nlib::test::SaveBytes(&back), bytes);
}

/// A drain-trough list in the catalogue test document: its definitions live in the
/// document's segment 111 and link the troughs and holders of the test group.
class VerEntleerrinneDefTest : public ::testing::Test {
protected:
    // Declared first because the three lists below are created in its group during member
    // initialisation.
    tdb40::test::TBauteilDB m_db;
    TBauEntleerrinneLinkList* m_rinnen = m_db.Grp().AddList<TBauEntleerrinneLinkList>();
    TBauHalterungEntlRinneLinkList* m_halter = m_db.Grp().AddList<TBauHalterungEntlRinneLinkList>();
    TVerEntleerrinneDefLinkList* m_defs = m_db.Grp().AddList<TVerEntleerrinneDefLinkList>();
};

// Follows two links from a definition to parts in neighbouring lists through a real file, together
// with a second definition whose links stay empty.
TEST_F(VerEntleerrinneDefTest, DefinitionLinksTroughAndHolderAndReloads)
{
    EXPECT_EQ(m_defs->GetName(), u"Entleerrinne"_s);
    EXPECT_NE(nlib::GetClassAttribute<nlib::DeepCopyAttribute>(nlib::TypeOf<TVerEntleerrinneDefLinkList>()), nullptr);

    TBauEntleerrinne* rinne = m_rinnen->Add();
    rinne->SetArtikelNr(u"ER-100"_s);
    TBauHalterungEntlRinne* halter = m_halter->Add();
    halter->SetArtikelNr(u"HR-100"_s);
    TVerEntleerrinneDef* def = m_defs->Add();
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->GetSegmentID(), 111);
    EXPECT_EQ(def->EntleerrinneLink()->Parent(), def);
    EXPECT_EQ(def->HalterungEntlRinneLink()->Parent(), def);
    // A fresh definition already owns its link objects; only their target is missing, so null has
    // to be expected from TypedObject and not from the link.
    EXPECT_EQ(def->EntleerrinneLink()->TypedObject(), nullptr);
    def->SetBezeichnung(u"Rinne 100"_s);
    def->EntleerrinneLink()->SetTypedObject(rinne);
    def->HalterungEntlRinneLink()->SetTypedObject(halter);
    // Left without parts so that loading also has to bring back an empty link as empty, next to
    // one that is filled.
    m_defs->Add()->SetName(u"ohne Teile"_s);

    // Removes the directory when it goes out of scope. Being declared before loaded, it outlives
    // the document that was read from the file in it.
    QTemporaryDir dir;
    std::unique_ptr<TTDB40> loaded = m_db.SaveAndLoad(dir.filePath(u"rinne.tdb"_s));
    auto* back = tdb40::test::TBauteilDB::RootOf(*loaded).TestGrp()->List<TVerEntleerrinneDefLinkList>();
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->GetCount(), 2);
    TVerEntleerrinneDef* b = back->GetListItem(0);
    EXPECT_EQ(b->Bezeichnung(), u"Rinne 100"_s);
    ASSERT_NE(b->EntleerrinneLink()->TypedObject(), nullptr);
    // Loaded parts are new objects, so the link target is recognised by its article number and not
    // by comparing it with rinne.
    EXPECT_EQ(b->EntleerrinneLink()->TypedObject()->ArtikelNr(), u"ER-100"_s);
    ASSERT_NE(b->HalterungEntlRinneLink()->TypedObject(), nullptr);
    EXPECT_EQ(b->HalterungEntlRinneLink()->TypedObject()->ArtikelNr(), u"HR-100"_s);
    EXPECT_EQ(back->GetListItem(1)->Name(), u"ohne Teile"_s);
    EXPECT_EQ(back->GetListItem(1)->EntleerrinneLink()->TypedObject(), nullptr);
}

} // namespace
