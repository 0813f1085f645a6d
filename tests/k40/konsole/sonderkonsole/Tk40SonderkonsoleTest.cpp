// The special console under a product standing in for the distributor, on the demo database:
// its height chain, which parts go with which execution, the cached drawings, the 3-D stack
// and the articles of all its parts.

#include "k40/konsole/sonderkonsole/SKTestProduct.h"

#include "k40/konsole/sonderkonsole/Tk40Sonderkonsole.h"
#include "k40/konsole/sonderkonsole/ausfuehrung/Tk40SKMuffeAusf.h"
#include "k40/konsole/sonderkonsole/ausfuehrung/Tk40SKRohrAusf.h"
#include "k40/konsole/sonderkonsole/ausfuehrung/Tk40SKVierkantrohrAusf.h"
#include "k40/konsole/sonderkonsole/bodenplatte/Tk40SKBlechzuschnittBodenplatte.h"
#include "k40/konsole/sonderkonsole/bodenplatte/Tk40SKEndbodenBodenplatte.h"
#include "k40/konsole/sonderkonsole/bodenplatte/Tk40SKFlanschBodenplatte.h"
#include "k40/konsole/sonderkonsole/entkopplung/Tk40SKBlechzuschnittEntkopplung.h"
#include "k40/konsole/sonderkonsole/entkopplung/Tk40SKEndbodenEntkopplung.h"
#include "k40/konsole/sonderkonsole/entkopplung/Tk40SKFlanschEntkopplung.h"
#include "nlib/core/TNLBinReader.h"
#include "nlib/core/TNLBinWriter.h"
#include "nlib/core/TNLLinkSuperValueRtti.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/occ/NLib5OccTypes.h"
#include "nlib/occ/TOCC.h"
#include "nlib/occ/TOCC_Assembly.h"
#include "nlib/occ/TOCC_Difference.h"
#include "nlib/occ/TOCC_Document.h"
#include "nlib/occ/TOCC_RootAssembly.h"
#include "nlib/occ/TOccLibraryHandler.h"
#include "nlib/occ/Tk40GraphicData3D.h"
#include "tdb40/types/Tk40GraphicData2D.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace k40::test {
namespace {

using nlib::TypeOf;

// Tests the console as a whole: how its heights add up, which parts may go together and what it
// draws, hands in and saves. A test chooses the parts with SetTeile, changes their values inside
// Change, and reads the results from the console once the update has run. The product from the
// base fixture plays the distributor, so a test that needs a round tube sets that first.
class SonderkonsoleTest : public SKFixture {
protected:
    // The base set-up provides the product; the empty change then brings the new console to its
    // starting heights.
    void SetUp() override
    {
        SKFixture::SetUp();
        Konsole = new Tk40Sonderkonsole(Product);
        Product->Add(Konsole);
        ASSERT_TRUE(Change([] {}));
    }
    bool SetTeile(const nlib::TypeInfo* AAusf, const nlib::TypeInfo* AEnt, const nlib::TypeInfo* ABp)
    {
        // One change for all three, so that no update runs with a new execution and the old parts.
        // Null removes a part or leaves it out.
        return Change([&] {
            Konsole->SVSKAusfuehrung()->SetObjectClass(AAusf);
            Konsole->SVSKEntkopplung()->SetObjectClass(AEnt);
            Konsole->SVSKBodenplatte()->SetObjectClass(ABp);
        });
    }
    /// The number of drawn elements below a group.
    static int Elemente(nlib::TNLGraphicGroup* AGroup)
    {
        // Counts the elements that the group's iteration reaches, so 0 means an empty drawing even
        // if the group itself exists.
        int n = 0;
        AGroup->IterateElement([&](nlib::TNLGraphicElement*) { ++n; });
        return n;
    }
    // The four heights in the order of the stack from the top: column B, decoupling, column A,
    // base plate. In that order they add up to the console height.
    std::vector<double> Saeulen() const
    {
        return {Konsole->SVHoeheSaeuleB()->TypedValue(), Konsole->SVHoeheEntkopplung()->TypedValue(),
                Konsole->SVHoeheSaeuleA()->TypedValue(), Konsole->SVHoeheBodenplatte()->TypedValue()};
    }

    // Created in SetUp and added to the product; each test gets a new one.
    Tk40Sonderkonsole* Konsole = nullptr;
};

TEST_F(SonderkonsoleTest, ANewConsoleIs400HighAndShowsNothingWithoutExecution)
{
    EXPECT_EQ(Konsole->SVHoehe()->TypedValue(), 400);
    // Without parts the whole height falls to column A.
    EXPECT_EQ(Saeulen(), (std::vector<double>{0, 0, 400, 0}));
    // The count is fixed at three places, whether filled or not. An empty place gives null, just
    // like the indexes -1 and 3 outside the range.
    EXPECT_EQ(Konsole->GetCount(), 3);
    for (int32_t i = -1; i <= 3; ++i)
        EXPECT_EQ(Konsole->GetItem(i), nullptr);
    EXPECT_FALSE(Konsole->IsExistEntkopplung());
    EXPECT_FALSE(Konsole->IsExistBodenplatte());
    EXPECT_EQ(Konsole->SchweissLaengeEinzel(), 0);
    EXPECT_EQ(Konsole->ProfilDimWert(), 0);
    EXPECT_EQ(Konsole->SVAufnahmeBreite()->TypedValue(), 0);
    // The view is a group without elements, not null: Elemente uses the pointer without a check.
    EXPECT_EQ(Elemente(Konsole->GetGraphic(nlib::TNLSight::Front)), 0);
    RecordingArtikelHandler handler;
    Konsole->FillArtikelData(&handler, 2);
    EXPECT_TRUE(handler.Calls.isEmpty());
    nlib::TOCC_Document doc;
    nlib::Tk40GraphicData3D data(&doc);
    Konsole->MakeGraphic3D(data);
    EXPECT_EQ(doc.Root()->GetCount(), 0);
}

TEST_F(SonderkonsoleTest, TheHeightChainAddsUpToTheConsoleHeight)
{
    ASSERT_TRUE(SetTeile(&TypeOf<Tk40SKVierkantrohrAusf>(), &TypeOf<Tk40SKEndbodenEntkopplung>(),
                         &TypeOf<Tk40SKBlechzuschnittBodenplatte>()));
    auto* ent = dynamic_cast<Tk40SKEndbodenEntkopplung*>(Konsole->SKEntkopplung());
    auto* bp = dynamic_cast<Tk40SKBlechzuschnittBodenplatte*>(Konsole->SKBodenplatte());
    ASSERT_TRUE(ent && bp);
    tdb40::TBauBlechzuschnitt* blech10 = nullptr;
    // The sheet is picked by its wall of 10 mm so that the sum below has fixed numbers. If several
    // fit, the last one is used.
    for (int32_t i = 0; i < bp->SVBlechzuschnittEnum()->GetCount(); ++i)
        if (bp->SVBlechzuschnittEnum()->TypedItems(i)->GetTypedObject()->Wandst() == 10)
            blech10 = bp->SVBlechzuschnittEnum()->TypedItems(i)->GetTypedObject();
    ASSERT_NE(blech10, nullptr);
    // No end cap chosen: the decoupling is as high as its layer.
    ASSERT_TRUE(Change([&] {
        ent->SVAbstand()->SetTypedValue(100);
        ent->SVDicke()->SetTypedValue(30);
        bp->SetBlechzuschnittName(blech10->GetName());
    }));
    // Column A takes what the others leave: 400 - 100 - 30 - 10 = 260.
    EXPECT_EQ(Saeulen(), (std::vector<double>{100, 30, 260, 10}));
    // The places have a fixed order: execution, decoupling, base plate.
    EXPECT_EQ(Konsole->GetItem(0), Konsole->SKAusfuehrung());
    EXPECT_EQ(Konsole->GetItem(1), ent);
    EXPECT_EQ(Konsole->GetItem(2), bp);
    EXPECT_EQ(Konsole->SVAufnahmeBreite()->TypedValue(), Konsole->SKAusfuehrung()->SVProfilBreite()->TypedValue());
    EXPECT_GT(Konsole->SVAufnahmeBreite()->TypedValue(), 0);

    // The user's height stays; the chain follows it.
    ASSERT_TRUE(Change([&] { Konsole->SVHoehe()->SetTypedValue(500); }));
    // The extra 100 goes to column A alone: 500 - 100 - 30 - 10 = 360.
    EXPECT_EQ(Saeulen(), (std::vector<double>{100, 30, 360, 10}));
}

TEST_F(SonderkonsoleTest, AColumnALeftWithoutLengthIsWarnedOfAndLeftOut)
{
    ASSERT_TRUE(SetTeile(&TypeOf<Tk40SKVierkantrohrAusf>(), &TypeOf<Tk40SKEndbodenEntkopplung>(), nullptr));
    Messages.clear();
    // The distance of 380 and the layer of 50 come to 430, which is 30 more than the console is
    // high. The change is still accepted; the user is only warned.
    ASSERT_TRUE(Change([&] {
        Konsole->SKEntkopplung()->SVAbstand()->SetTypedValue(380);
        Konsole->SKEntkopplung()->SVDicke()->SetTypedValue(50);
    }));
    // The negative rest is kept as a value and not cut to 0, so whatever uses column A must allow
    // for it.
    EXPECT_EQ(Konsole->SVHoeheSaeuleA()->TypedValue(), -30);
    EXPECT_EQ(Messages, QStringList(Tk40Sonderkonsole::SaeuleAWarnung()));
    // Only column B is handed in: a negative sawn length would lower the sums.
    RecordingArtikelHandler handler;
    Konsole->FillArtikelData(&handler, 1);
    // Column B alone gives two entries, its article and its saw job. The decoupling has no end cap
    // chosen and hands in nothing.
    ASSERT_EQ(handler.Calls.size(), 2);
    EXPECT_TRUE(handler.Calls[0].startsWith(QStringLiteral("AddArtikel(part, 1, 380, ")));
    nlib::TOCC_Document doc;
    nlib::Tk40GraphicData3D data(&doc);
    Konsole->MakeGraphic3D(data);
    // The decoupling has no plates to show either, so column B is the only part.
    ASSERT_EQ(doc.Root()->GetCount(), 1);
    EXPECT_EQ(doc.Root()->GetItem(0)->GetName(), QString::fromUtf8("Säule B"));
}

TEST_F(SonderkonsoleTest, TheExecutionDecidesWhichDecouplingAndBasePlateStay)
{
    // Null for a decoupling or base plate means that the case doesn't touch it, not that it is
    // removed. The two flags say whether the execution lets such a part stay.
    struct Fall {
        const nlib::TypeInfo* Ausf;
        const nlib::TypeInfo* Ent;
        const nlib::TypeInfo* Bp;
        bool EntBleibt, BpBleibt;
    };
    // The cases build on each other and their order matters: each one starts with the parts the
    // one before has left.
    const Fall faelle[] = {
        {&TypeOf<Tk40SKRohrAusf>(), &TypeOf<Tk40SKFlanschEntkopplung>(), &TypeOf<Tk40SKEndbodenBodenplatte>(), true, true},
        // Round to square: the flange decoupling goes, the end-cap base plate stays.
        {&TypeOf<Tk40SKVierkantrohrAusf>(), nullptr, nullptr, false, true},
        {&TypeOf<Tk40SKRohrAusf>(), &TypeOf<Tk40SKBlechzuschnittEntkopplung>(), &TypeOf<Tk40SKFlanschBodenplatte>(), true, true},
        {&TypeOf<Tk40SKVierkantrohrAusf>(), nullptr, nullptr, true, false},
        // A socket takes neither.
        {&TypeOf<Tk40SKMuffeAusf>(), nullptr, nullptr, false, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.Ausf->Name().toStdString());
        // Read before the change, because a part the case doesn't set can only remain if it was
        // there already.
        const bool hatteEnt = Konsole->SKEntkopplung() != nullptr, hatteBp = Konsole->SKBodenplatte() != nullptr;
        ASSERT_TRUE(Change([&] {
            Konsole->SVSKAusfuehrung()->SetObjectClass(f.Ausf);
            if (f.Ent)
                Konsole->SVSKEntkopplung()->SetObjectClass(f.Ent);
            if (f.Bp)
                Konsole->SVSKBodenplatte()->SetObjectClass(f.Bp);
        }));
        // A part is expected if the execution allows it and it was either set now or there before.
        // In the second case the flange decoupling was there but may not stay, so it goes; the
        // base plate was there and may stay, so it remains.
        EXPECT_EQ(Konsole->SKEntkopplung() != nullptr, f.EntBleibt && (f.Ent || hatteEnt));
        EXPECT_EQ(Konsole->SKBodenplatte() != nullptr, f.BpBleibt && (f.Bp || hatteBp));
    }
    EXPECT_FALSE(Konsole->RTTI_Visible_SKEntkopplung());
    EXPECT_FALSE(Konsole->RTTI_Visible_SKBodenplatte());
    // With both parts gone, their heights no longer count and column A has the full 400 again.
    EXPECT_EQ(Saeulen(), (std::vector<double>{0, 0, 400, 0}));
}

TEST_F(SonderkonsoleTest, TheClassChoicesFollowTheExecution)
{
    auto* hnd = static_cast<Tk40SonderkonsolePropertyHnd*>(Konsole->PropertyHnd());
    // The first entry is the choice of no part. Both arrays follow the order none, flange, end
    // cap, sheet cut, so one row of expected answers serves the two of them.
    const nlib::TypeInfo* ent[] = {nullptr, &TypeOf<Tk40SKFlanschEntkopplung>(), &TypeOf<Tk40SKEndbodenEntkopplung>(),
                                   &TypeOf<Tk40SKBlechzuschnittEntkopplung>()};
    const nlib::TypeInfo* bp[] = {nullptr, &TypeOf<Tk40SKFlanschBodenplatte>(), &TypeOf<Tk40SKEndbodenBodenplatte>(),
                                  &TypeOf<Tk40SKBlechzuschnittBodenplatte>()};
    struct Fall {
        const nlib::TypeInfo* Ausf;
        std::array<bool, 4> Angeboten; // none, flange, end cap, sheet cut
        bool Sichtbar;
    };
    // The flange is offered only with the round tube. Without an execution, and with a socket, not
    // even the empty choice is offered and both properties are hidden.
    for (const Fall& f : {Fall{nullptr, {false, false, false, false}, false},
                          Fall{&TypeOf<Tk40SKVierkantrohrAusf>(), {true, false, true, true}, true},
                          Fall{&TypeOf<Tk40SKRohrAusf>(), {true, true, true, true}, true},
                          Fall{&TypeOf<Tk40SKMuffeAusf>(), {false, false, false, false}, false}}) {
        SCOPED_TRACE(f.Ausf ? f.Ausf->Name().toStdString() : std::string("keine"));
        ASSERT_TRUE(Change([&] { Konsole->SVSKAusfuehrung()->SetObjectClass(f.Ausf); }));
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(hnd->EnumClassFilter(QStringLiteral("SKEntkopplung"), ent[i]), f.Angeboten[i]) << i;
            EXPECT_EQ(hnd->EnumClassFilter(QStringLiteral("SKBodenplatte"), bp[i]), f.Angeboten[i]) << i;
        }
        // The filter doesn't limit the execution itself, so a socket can be chosen whatever is set
        // now.
        EXPECT_TRUE(hnd->EnumClassFilter(QStringLiteral("SKAusfuehrung"), &TypeOf<Tk40SKMuffeAusf>()));
        EXPECT_EQ(Konsole->RTTI_Visible_SKEntkopplung(), f.Sichtbar);
        EXPECT_EQ(Konsole->RTTI_Visible_SKBodenplatte(), f.Sichtbar);
    }
}

TEST_F(SonderkonsoleTest, TheDrawingIsKeptPerViewUntilTheNextValidation)
{
    ASSERT_TRUE(SetTeile(&TypeOf<Tk40SKVierkantrohrAusf>(), nullptr, nullptr));
    nlib::TNLGraphicGroup* front = Konsole->GetGraphic(nlib::TNLSight::Front);
    ASSERT_NE(front, nullptr);
    EXPECT_GT(Elemente(front), 0);
    // The same pointer on the second call shows that the view was kept and not drawn again; each
    // view has its own group.
    EXPECT_EQ(Konsole->GetGraphic(nlib::TNLSight::Front), front);
    nlib::TNLGraphicGroup* above = Konsole->GetGraphic(nlib::TNLSight::Above);
    ASSERT_NE(above, nullptr);
    EXPECT_GT(Elemente(above), 0);
    EXPECT_EQ(Konsole->GetGraphic(nlib::TNLSight::Above), above);
    nlib::TNLGraphicGroup* detail = Konsole->GetDetailGraphic();
    EXPECT_EQ(Konsole->GetDetailGraphic(), detail);
    // The graphic of the console stands for the console.
    EXPECT_EQ(static_cast<nlib::TNLGraphicGroup*>(above)->Data(), Konsole);
    // The groups fetched so far must not be used after this change, since the update drops the
    // kept drawings. The test asks for a new one instead.
    ASSERT_TRUE(Change([&] { Konsole->SVHoehe()->SetTypedValue(300); }));
    // A validation dropped both; the new ones are drawn afresh for the new height.
    nlib::TNLGraphicGroup* neu = Konsole->GetGraphic(nlib::TNLSight::Front);
    const nlib::TNLRect2d rect = neu->OuterRect();
    // The absolute value makes the check independent of which edge of the rectangle has the larger
    // number.
    EXPECT_NEAR(std::fabs(rect.Top - rect.Bottom), 300, 1e-6);
}

TEST_F(SonderkonsoleTest, TheArticlesComeBasePlateFirstAndTheColumnOncePerLength)
{
    ASSERT_TRUE(SetTeile(&TypeOf<Tk40SKRohrAusf>(), &TypeOf<Tk40SKBlechzuschnittEntkopplung>(),
                         &TypeOf<Tk40SKBlechzuschnittBodenplatte>()));
    auto* ent = static_cast<Tk40SKBlechzuschnittEntkopplung*>(Konsole->SKEntkopplung());
    auto* bp = static_cast<Tk40SKBlechzuschnittBodenplatte*>(Konsole->SKBodenplatte());
    // The areas differ, 150 x 150 = 22500 and 200 x 150 = 30000, so the two sheet entries can be
    // told apart in the recorded calls.
    ASSERT_TRUE(Change([&] {
        ent->SVAbstand()->SetTypedValue(100);
        ent->SVDicke()->SetTypedValue(20);
        ent->SVLaenge()->SetTypedValue(150);
        ent->SVBreite()->SetTypedValue(150);
        bp->SVLaenge()->SetTypedValue(200);
        bp->SVBreite()->SetTypedValue(150);
    }));
    // Neither sheet is chosen by name, and the sum takes the base plate's wall for the decoupling
    // as well, so it holds as long as both start with sheets of equal thickness.
    const double w = bp->Blechzuschnitt()->Wandst();
    // The decoupling is two sheets and its 20 mm layer. With a wall of 10, for example, column A
    // would be 400 - 100 - 40 - 10 = 250.
    const double a = 400 - 100 - (2 * w + 20) - w;
    ASSERT_NEAR(Konsole->SVHoeheSaeuleA()->TypedValue(), a, 1e-9);
    RecordingArtikelHandler handler;
    Konsole->FillArtikelData(&handler, 2);
    // Formatted with 12 significant digits, so that the text matches what the handler records.
    const QString durchm = QString::number(static_cast<Tk40SKRohrAusf*>(Konsole->SKAusfuehrung())->Rohr()->Durchm(), 'g', 12);
    // For two consoles: two base plates, then four decoupling sheets as each console has two, then
    // column B with 100 and column A with the rest. Each column is followed by its own saw job, so
    // the tube appears twice.
    EXPECT_EQ(handler.Calls, QStringList({QStringLiteral("AddArtikel(part, 2, 30000, Blechzuschnitt, 0)"),
                                          QStringLiteral("AddArtikel(part, 4, 22500, Blechzuschnitt, 0)"),
                                          QStringLiteral("AddArtikel(part, 2, 100, Sonderkonsole Rundrohr, 6)"),
                                          QStringLiteral("AddSaegenJob(nil, %1)").arg(durchm),
                                          QStringLiteral("AddArtikel(part, 2, %1, Sonderkonsole Rundrohr, 6)").arg(a),
                                          QStringLiteral("AddSaegenJob(nil, %1)").arg(durchm)}));
}

TEST_F(SonderkonsoleTest, TheStackIsBuiltFromTheTopDownWithTheSaddleOnTheColumnUnderTheTube)
{
    ASSERT_TRUE(SetProduct(tdb40::TWerkstoffTyp::wsStahl, true, 200));
    ASSERT_TRUE(SetTeile(&TypeOf<Tk40SKVierkantrohrAusf>(), nullptr, &TypeOf<Tk40SKBlechzuschnittBodenplatte>()));
    auto* bp = static_cast<Tk40SKBlechzuschnittBodenplatte*>(Konsole->SKBodenplatte());
    ASSERT_TRUE(Change([&] {
        bp->SVLaenge()->SetTypedValue(200);
        bp->SVBreite()->SetTypedValue(200);
    }));
    // Has to be above 0, or the column would need no cut and the check for a difference below
    // would prove nothing.
    const double sattel = Konsole->SKAusfuehrung()->SVRundrohrSattelHoehe()->TypedValue();
    ASSERT_GT(sattel, 0);
    nlib::TOCC_Document doc;
    nlib::Tk40GraphicData3D data(&doc);
    Konsole->MakeGraphic3D(data);
    // Without a decoupling column A carries the saddle: a difference with the tube cut away.
    ASSERT_EQ(doc.Root()->GetCount(), 2);
    auto* saeule = dynamic_cast<nlib::TOCC_Difference*>(doc.Root()->GetItem(0));
    ASSERT_NE(saeule, nullptr);
    EXPECT_EQ(saeule->GetName(), QString::fromUtf8("Säule A"));
    // The column is made longer by the saddle and moved up by the same amount, so its lower end
    // stays on the base plate. With a plate of 10 and a saddle of 6.705 it would be 396.705 long
    // and reach from -390 to 6.705.
    EXPECT_NEAR(saeule->Minuend()->PosZ(), -(400 - bp->SVHoehe()->TypedValue() + sattel) + sattel, 1e-9);
    // Exactly one body is cut away from the column.
    ASSERT_EQ(saeule->Subtrahend()->GetCount(), 1);
    auto* platte = dynamic_cast<nlib::TOCC_Assembly*>(doc.Root()->GetItem(1));
    ASSERT_NE(platte, nullptr);
    EXPECT_EQ(platte->GetName(), QStringLiteral("Bodenplatte"));
    // The plate starts where column A ends, at the console height less the plate's own.
    EXPECT_NEAR(platte->PosZ(), -(400 - bp->SVHoehe()->TypedValue()), 1e-9);
}

} // namespace
} // namespace k40::test

namespace k40::test {
namespace {

TEST_F(SonderkonsoleTest, WithADecouplingColumnBCarriesTheSaddle)
{
    ASSERT_TRUE(SetProduct(tdb40::TWerkstoffTyp::wsStahl, true, 200));
    ASSERT_TRUE(SetTeile(&TypeOf<Tk40SKVierkantrohrAusf>(), &TypeOf<Tk40SKBlechzuschnittEntkopplung>(), nullptr));
    // The distance of 100 gives column B a length, so it becomes the top part of the stack and the
    // one that meets the tube.
    ASSERT_TRUE(Change([&] {
        Konsole->SKEntkopplung()->SVAbstand()->SetTypedValue(100);
        Konsole->SKEntkopplung()->SVDicke()->SetTypedValue(20);
    }));
    nlib::TOCC_Document doc;
    nlib::Tk40GraphicData3D data(&doc);
    Konsole->MakeGraphic3D(data);
    ASSERT_EQ(doc.Root()->GetCount(), 3);
    EXPECT_EQ(doc.Root()->GetItem(0)->GetName(), QString::fromUtf8("Säule B"));
    // Only the top column is cut: column B is a difference, while column A below the decoupling
    // must not be one.
    EXPECT_NE(dynamic_cast<nlib::TOCC_Difference*>(doc.Root()->GetItem(0)), nullptr);
    EXPECT_EQ(doc.Root()->GetItem(1)->GetName(), QStringLiteral("Entkopplung"));
    EXPECT_EQ(doc.Root()->GetItem(2)->GetName(), QString::fromUtf8("Säule A"));
    EXPECT_EQ(dynamic_cast<nlib::TOCC_Difference*>(doc.Root()->GetItem(2)), nullptr);
    auto* entkopplung = static_cast<nlib::TOCC_Assembly*>(doc.Root()->GetItem(1));
    // The decoupling starts at the lower end of column B, 100 below the top.
    EXPECT_EQ(entkopplung->PosZ(), -100);
}

TEST_F(SonderkonsoleTest, TheBasePlateDetailShowsTheColumnFootprint)
{
    // Without a decoupling column B has no length: the footprint over the plate is column A's
    // (a round tube's drawing of no length is empty).
    ASSERT_TRUE(SetTeile(&TypeOf<Tk40SKRohrAusf>(), nullptr, &TypeOf<Tk40SKBlechzuschnittBodenplatte>()));
    ASSERT_EQ(Konsole->SVHoeheSaeuleB()->TypedValue(), 0);
    nlib::TNLGraphicGroup gruppe;
    tdb40::Tk40GraphicData2D data;
    // Cleared before the fields are set, since clearing afterwards would undo them. No group for
    // measures is given in this test.
    data.Clear();
    data.Konsole = gruppe.AddGroup();
    data.Sight = nlib::TNLSight::Above;
    Konsole->MakeBodenplatteDetailGraphic2D(data);
    // The plate comes first and the column's outline second, which is why index 1 is read below.
    ASSERT_EQ(data.Konsole->Count(), 2);
    auto* saeule = dynamic_cast<nlib::TNLGraphicGroup*>(data.Konsole->GetGraphic(1));
    ASSERT_NE(saeule, nullptr);
    ASSERT_GT(saeule->Count(), 0);
    nlib::TNLRect2d rect = saeule->OuterRect();
    // Normalised so that right minus left and top minus bottom are positive. Both must be more
    // than 1, as an outline that has shrunk to a line would also be wrong.
    rect.Normalize();
    EXPECT_GT(rect.Right - rect.Left, 1);
    EXPECT_GT(rect.Top - rect.Bottom, 1);
}

} // namespace
} // namespace k40::test

namespace k40::test {
namespace {

// Writes the object into memory and returns the bytes, so that two saves can be compared. The byte
// array is returned by value and outlives the local buffer.
QByteArray SonderkonsoleSave(nlib::TObject* AObject)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    nlib::TNLBinWriter writer(&buffer);
    writer.Save(AObject);
    return buffer.data();
}

TEST_F(SonderkonsoleTest, AConsoleReadBackKeepsItsPartsAndHeights)
{
    ASSERT_TRUE(SetTeile(&TypeOf<Tk40SKRohrAusf>(), &TypeOf<Tk40SKFlanschEntkopplung>(),
                         &TypeOf<Tk40SKBlechzuschnittBodenplatte>()));
    // Values that differ from those of a new console, such as 450 instead of 400, so that a field
    // lost in the file would show.
    ASSERT_TRUE(Change([&] {
        Konsole->SVHoehe()->SetTypedValue(450);
        Konsole->SKEntkopplung()->SVAbstand()->SetTypedValue(120);
        Konsole->SKEntkopplung()->SVDicke()->SetTypedValue(25);
        auto* bp = static_cast<Tk40SKBlechzuschnittBodenplatte*>(Konsole->SKBodenplatte());
        bp->SVLaenge()->SetTypedValue(200);
        bp->SVBreite()->SetTypedValue(150);
        bp->SVBohrungAnzahlTyp()->SetTypedValue(Tk40SKBohrungAnzahlTyp::Vier);
    }));
    const QByteArray bytes = SonderkonsoleSave(Konsole);

    // A second, empty console under the same product, so its parts look up the same catalogue as
    // those of the first.
    auto* loaded = new Tk40Sonderkonsole(Product);
    Product->Add(loaded);
    QBuffer buffer;
    // The data has to be set before the buffer is opened; an open QBuffer ignores setData.
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    nlib::TNLBinReader reader(&buffer);
    // The reader is given a variable that already points to the console. That it still does so
    // afterwards shows that the existing object was filled and not replaced by another.
    nlib::TObject* object = loaded;
    reader.Load(object, Modul.get());
    ASSERT_EQ(object, loaded);
    ASSERT_NE(dynamic_cast<Tk40SKRohrAusf*>(loaded->SKAusfuehrung()), nullptr);
    ASSERT_NE(dynamic_cast<Tk40SKFlanschEntkopplung*>(loaded->SKEntkopplung()), nullptr);
    auto* bp = dynamic_cast<Tk40SKBlechzuschnittBodenplatte*>(loaded->SKBodenplatte());
    ASSERT_NE(bp, nullptr);
    EXPECT_EQ(bp->SVBohrungAnzahlTyp()->TypedValue(), Tk40SKBohrungAnzahlTyp::Vier);
    // The pointers are equal, so the loaded parts refer to the same catalogue entries and not to
    // copies of them. The same holds for the tube below.
    EXPECT_EQ(bp->Blechzuschnitt(), static_cast<Tk40SKBlechzuschnittBodenplatte*>(Konsole->SKBodenplatte())->Blechzuschnitt());
    EXPECT_EQ(static_cast<Tk40SKRohrAusf*>(loaded->SKAusfuehrung())->Rohr(),
              static_cast<Tk40SKRohrAusf*>(Konsole->SKAusfuehrung())->Rohr());
    EXPECT_EQ(loaded->SVHoehe()->TypedValue(), 450);
    EXPECT_EQ(loaded->SVHoeheSaeuleB()->TypedValue(), 120);
    // Compared with the first console instead of a number, because the rest depends on the heights
    // of the flange and the sheet.
    EXPECT_EQ(loaded->SVHoeheSaeuleA()->TypedValue(), Konsole->SVHoeheSaeuleA()->TypedValue());
    // Saving the loaded console again must give the same bytes, which also covers the saved values
    // not checked one by one above.
    EXPECT_EQ(SonderkonsoleSave(loaded), bytes);
}

} // namespace
} // namespace k40::test

namespace k40::test {
namespace {

/// The special console with the 3-D kernel loaded, its files in a folder of the test's own.
class SonderkonsoleOccTest : public SonderkonsoleTest {
protected:
    // A kernel left loaded from before is shut down first, so the one started here works with this
    // test's folder. The BREP folder is made before the kernel starts.
    void SetUp() override
    {
        SonderkonsoleTest::SetUp();
        nlib::ShutdownOcc();
        ASSERT_TRUE(QDir(m_media.path()).mkpath(QStringLiteral("BREP")));
        nlib::TOCC occ(nlib::TOccLibraryHandler::SystemLibraryPath(), m_media.path() + u'/');
        ASSERT_TRUE(nlib::OccProxy() != nullptr);
    }
    // The kernel is shut down before the base fixture is taken apart. The temporary folders are
    // members and so are still there at this point.
    void TearDown() override
    {
        nlib::ShutdownOcc();
        SonderkonsoleTest::TearDown();
    }
    /// The lowest and highest z of an STL file, as python3-stl reads it.
    static std::pair<double, double> StlZ(const QString& AFile)
    {
        // Python measures the file, so the result does not rest on the program's own reading of
        // it. The checks are of the kind that continues after a failure, as the asserting kind
        // needs a function returning void. Output that isn't two numbers gives 0 and 0, which the
        // caller's check for -400 then turns down.
        QProcess py;
        py.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-W"), QStringLiteral("ignore"), QStringLiteral("-c"),
                  QStringLiteral("import sys\nfrom stl import mesh\nm = mesh.Mesh.from_file(sys.argv[1])\n"
                                 "print(m.z.min(), m.z.max())"),
                  AFile});
        EXPECT_TRUE(py.waitForFinished(60000));
        EXPECT_EQ(py.exitCode(), 0) << py.readAllStandardError().toStdString();
        const QStringList z = QString::fromUtf8(py.readAllStandardOutput()).trimmed().split(u' ');
        return z.size() == 2 ? std::pair{z[0].toDouble(), z[1].toDouble()} : std::pair{0.0, 0.0};
    }

    // The kernel's working folder; a QTemporaryDir deletes its content when the fixture is
    // destroyed.
    QTemporaryDir m_media;
    // Takes the exported file, apart from the kernel's own folder.
    QTemporaryDir m_dir;
};

TEST_F(SonderkonsoleOccTest, TheSolidSpansTheConsoleHeightWithTheSaddle)
{
    ASSERT_TRUE(SetProduct(tdb40::TWerkstoffTyp::wsStahl, true, 200));
    ASSERT_TRUE(SetTeile(&TypeOf<Tk40SKVierkantrohrAusf>(), nullptr, &TypeOf<Tk40SKBlechzuschnittBodenplatte>()));
    auto* ausf = static_cast<Tk40SKVierkantrohrAusf*>(Konsole->SKAusfuehrung());
    // The 80 x 80 tube is needed for the fixed saddle value below; the first tube in the list,
    // linked by default, need not be that one.
    tdb40::TBauVierkantrohr* rohr80 = nullptr;
    for (int32_t i = 0; i < ausf->SVVierkantrohrEnum()->GetCount(); ++i) {
        tdb40::TBauVierkantrohr* rohr = ausf->SVVierkantrohrEnum()->TypedItems(i)->GetTypedObject();
        if (rohr->Breite() == 80 && rohr->Hoehe() == 80)
            rohr80 = rohr;
    }
    ASSERT_NE(rohr80, nullptr);
    auto* bp = static_cast<Tk40SKBlechzuschnittBodenplatte*>(Konsole->SKBodenplatte());
    ASSERT_TRUE(Change([&] {
        ausf->SetVierkantrohrName(rohr80->GetName());
        bp->SVLaenge()->SetTypedValue(200);
        bp->SVBreite()->SetTypedValue(200);
    }));
    const double sattel = ausf->SVRundrohrSattelHoehe()->TypedValue();
    // The tube's radius is 100 and its wall 4, so half the inner width is 40 - 4 = 36 and the
    // saddle is 100 - sqrt(10000 - 1296) = 6.705.
    ASSERT_NEAR(sattel, 6.705, 5e-4);
    const QString file = m_dir.filePath(QStringLiteral("sonderkonsole.stl"));
    {
        // The block ends the life of the document before the file is read.
        nlib::TOCC_Document doc;
        nlib::Tk40GraphicData3D data(&doc);
        Konsole->MakeGraphic3D(data);
        doc.Save(file, nlib::TOCC_FileType::STL);
    }
    ASSERT_TRUE(QFile::exists(file));
    const auto [unten, oben] = StlZ(file);
    // The solid reaches from the plate's underside at -400 to the tips of the saddle above 0,
    // about 406.705 in all. The tolerance of 0.05 leaves room for the mesh and its rounding.
    EXPECT_NEAR(unten, -400, 0.05);
    EXPECT_NEAR(oben, sattel, 0.05);
}

} // namespace
} // namespace k40::test

namespace k40::test {
namespace {

TEST_F(SonderkonsoleTest, TheBasePlateDetailReadAsDxfShowsTheHolesOfThePattern)
{
    ASSERT_TRUE(SetTeile(&TypeOf<Tk40SKVierkantrohrAusf>(), nullptr, &TypeOf<Tk40SKEndbodenBodenplatte>()));
    auto* bp = static_cast<Tk40SKEndbodenBodenplatte*>(Konsole->SKBodenplatte());
    tdb40::TBauEndboden* ebo = nullptr;
    // Looks for a cap 200 wide, as the expected hole positions are worked out for that size. If
    // there are several, the last one counts.
    for (int32_t i = 0; i < bp->SVEndbodenEnum()->GetCount(); ++i)
        if (bp->SVEndbodenEnum()->TypedItems(i)->GetTypedObject()->Breite() == 200)
            ebo = bp->SVEndbodenEnum()->TypedItems(i)->GetTypedObject();
    ASSERT_NE(ebo, nullptr);
    ASSERT_TRUE(Change([&] {
        bp->SetEndbodenName(ebo->GetName());
        bp->SVBohrungAnzahlTyp()->SetTypedValue(Tk40SKBohrungAnzahlTyp::Vier);
        bp->SVBohrungDurchm()->SetTypedValue(18);
        bp->SVBohrungAbstandLaengs()->SetTypedValue(150);
        bp->SVBohrungAbstandQuer()->SetTypedValue(120);
    }));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("bodenplatte.dxf"));
    {
        // The file object goes out of scope at the end of the block, which closes the file and
        // writes out its buffer before Python opens it.
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        Konsole->GetDetailGraphic()->SaveAsDXF(&out, QStringLiteral("0"), nullptr, nlib::TNLRect2d(1, 1, 1, 1));
    }
    // The closed outlines 18 mm across, by their centres, as an independent reader sees them.
    QProcess py;
    // The script opens nested blocks, joins line segments whose ends agree to three decimals, and
    // keeps the groups that measure 18 in both directions within 0.5. The middle of such a group's
    // bounding box is the hole's centre. Centres are collected in a set, so an outline drawn twice
    // at one place counts once.
    py.start(QStringLiteral("/usr/bin/python3"),
             {QStringLiteral("-W"), QStringLiteral("ignore"), QStringLiteral("-c"),
              QStringLiteral("import sys, ezdxf\n"
                             "def walk(entities):\n"
                             "    for e in entities:\n"
                             "        if e.dxftype() == 'INSERT':\n"
                             "            yield from walk(e.virtual_entities())\n"
                             "        else:\n"
                             "            yield e\n"
                             "# The drawing's outlines come as line segments: join them at their shared ends.\n"
                             "parent = {}\n"
                             "def find(k):\n"
                             "    while parent.setdefault(k, k) != k:\n"
                             "        k = parent[k]\n"
                             "    return k\n"
                             "def key(p):\n"
                             "    return (round(p[0], 3), round(p[1], 3))\n"
                             "for e in walk(ezdxf.readfile(sys.argv[1]).modelspace()):\n"
                             "    if e.dxftype() == 'LINE':\n"
                             "        a, b = key(e.dxf.start), key(e.dxf.end)\n"
                             "        parent[find(a)] = find(b)\n"
                             "groups = {}\n"
                             "for k in list(parent):\n"
                             "    groups.setdefault(find(k), []).append(k)\n"
                             "seen = set()\n"
                             "for pts in groups.values():\n"
                             "    xs = [p[0] for p in pts]; ys = [p[1] for p in pts]\n"
                             "    if abs(max(xs) - min(xs) - 18) < 0.5 and abs(max(ys) - min(ys) - 18) < 0.5:\n"
                             "        seen.add('%.1f %.1f' % ((max(xs) + min(xs)) / 2, (max(ys) + min(ys)) / 2))\n"
                             "print('\\n'.join(sorted(seen)))\n"),
              file});
    ASSERT_TRUE(py.waitForFinished(60000));
    // The error text is kept so that it can be shown if the exit code or the positions are wrong.
    const QByteArray typen = py.readAllStandardError();
    ASSERT_EQ(py.exitCode(), 0) << typen.toStdString();
    QStringList loecher = QString::fromUtf8(py.readAllStandardOutput()).trimmed().split(u'\n');
    // Sorted as text, not by value, so -140.0 comes before -260.0; the expected list is in the
    // same order.
    loecher.sort();
    // The detail stands 300 mm right of the axis, its centre level with half the console's
    // height: the plate's corner at (200, -300), the holes 25/175 along and 40/160 across.
    EXPECT_EQ(loecher, QStringList({QStringLiteral("225.0 -140.0"), QStringLiteral("225.0 -260.0"),
                                    QStringLiteral("375.0 -140.0"), QStringLiteral("375.0 -260.0")}))
        << typen.left(2000).toStdString();
}

} // namespace
} // namespace k40::test
