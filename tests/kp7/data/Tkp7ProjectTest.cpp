// The application's project, module and products on the demo parts database: the product
// class by module kind, the distributor's console group and valve segment, the default console
// count and the console choice without console, and a project with its project data through the
// object stream.

#include "kp7/data/KP7Fixtures.h"

#include "k40/appl/TKommissionData.h"
#include "k40/ausgabe/Tk40AusgabeGrp.h"
#include "k40/stutzensegment/Tk40ArmaturSegment.h"
#include "kp7/data/Tkp7HYS.h"
#include "kp7/data/Tkp7Modul.h"
#include "kp7/data/Tkp7Project.h"
#include "kp7/data/Tkp7ProjectData.h"
#include "kp7/data/Tkp7VerKonsoleGrp.h"
#include "kp7/data/Tkp7Verteiler.h"
#include "nlib/core/TNLBinReader.h"
#include "nlib/core/TNLBinWriter.h"
#include "nlib/core/TNLLinkEnumSuperValueT.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLOwner.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVInteger.h"
#include "tdb40/TDB40File.h"
#include "tdb40/productdef/TDB40ProductDefKonsole.h"
#include "tdb40/productdef/TDB40ProductDefVerteiler.h"

#include <QBuffer>

#include <memory>

using namespace Qt::StringLiterals;
using namespace nlib;
using tdb40::Tk40ProductTyp;

namespace kp7 {
namespace {

/// A project in a plain owner reading the demo database, as a project file holds one.
class KP7Project : public test::KP7DemoTDBFixture {
protected:
    KP7Project()
    {
        file = std::make_unique<TNLOwner>();
        // The demo database is attached before the project is created, so the project can resolve
        // its parts through its owner from the start.
        file->SetSubOwner(TDB());
        project = new Tkp7Project(file.get());
    }
    ~KP7Project() override
    {
        // The project is held by a raw pointer and refers to the owner, so it has to go before the
        // owner is released.
        delete project;
        file.reset();
    }

    static QByteArray Save(TObject* AObject)
    {
        QBuffer buffer;
        buffer.open(QIODevice::ReadWrite);
        TNLBinWriter writer(&buffer);
        writer.Save(AObject);
        // The byte array is returned by value and shares its data by reference counting, so it
        // stays valid after the local buffer is gone.
        return buffer.data();
    }

    std::unique_ptr<TNLOwner> file;
    Tkp7Project* project;
};

TEST_F(KP7Project, TheModulesKindGivesTheApplicationsProductClass)
{
    struct Case {
        Tk40ProductTyp Typ;
        // A null entry means that the module is created but holds no product.
        const TypeInfo* Product;
    };
    const Case cases[] = {{Tk40ProductTyp::Verteiler, &TypeOf<Tkp7Verteiler>()},
                          {Tk40ProductTyp::HYS, &TypeOf<Tkp7HYS>()},
                          {Tk40ProductTyp::Entleerrinne, nullptr},
                          {Tk40ProductTyp::None, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.Typ));
        // The index -1 appends: in the stream test below, two such calls leave the distributor at
        // 0 and the separator at 1.
        k40::Tk40Modul* modul = project->InsertModul(-1, c.Typ);
        ASSERT_NE(modul, nullptr);
        EXPECT_EQ(&modul->ClassType(), &TypeOf<Tkp7Modul>());
        // Compares the addresses of type descriptions, which demands the exact class; a base or
        // derived class would fail. The condition keeps a module without product from being
        // dereferenced.
        EXPECT_EQ(modul->Product() ? &modul->Product()->ClassType() : nullptr, c.Product);
        ASSERT_NE(modul->AusgabeGrp(), nullptr);
        EXPECT_EQ(modul->AusgabeGrp()->Parent(), modul);
    }
    // Counts the two modules without a product as well.
    EXPECT_EQ(project->GetCount(), 4);
    EXPECT_EQ(project->KP7ProjectData()->Parent(), project);
    EXPECT_EQ(project->ProjectData(), project->KP7ProjectData());
}

TEST_F(KP7Project, TheDistributorHasTheApplicationsConsoleGroupAndSimpleValves)
{
    k40::Tk40Modul* modul = project->InsertModul(-1, Tk40ProductTyp::Verteiler);
    ASSERT_NE(modul, nullptr);
    auto* verteiler = dynamic_cast<Tkp7Verteiler*>(modul->Product());
    ASSERT_NE(verteiler, nullptr);
    EXPECT_EQ(verteiler->DefaultArmaturSegmentClass(), &TypeOf<k40::Tk40SimpleArmaturSegment>());

    auto* konsolen = dynamic_cast<Tkp7VerKonsoleGrp*>(verteiler->GetKonsoleGrp());
    ASSERT_NE(konsolen, nullptr);
    EXPECT_EQ(konsolen->Parent(), verteiler);
    // The choices end with the one without console.
    auto* choices = konsolen->SVKonsoleDefEnum();
    // Guards the index below: with an empty list, GetCount() - 1 would be -1.
    ASSERT_GE(choices->GetCount(), 1);
    EXPECT_EQ(choices->TypedItems(choices->GetCount() - 1)->GetName(), u"Keine Konsole"_s);
    EXPECT_EQ(choices->TypedItems(choices->GetCount() - 1)->GetTypedObject(), nullptr);
    // Its only child is the special console, none here.
    EXPECT_EQ(konsolen->GetCount(), 1);
    EXPECT_EQ(konsolen->GetItem(0), nullptr);
    // Index 1 equals the count and so lies past the end; the group answers null there as well, so
    // null alone does not tell an empty place from a wrong index.
    EXPECT_EQ(konsolen->GetItem(1), nullptr);

    // The default count follows the distributor's definition and chamber length.
    auto* def = dynamic_cast<tdb40::TVerteilerDef*>(verteiler->GetSVVerteilerDef()->TypedObject());
    ASSERT_NE(def, nullptr);
    // The expectation comes from the same static function, so this checks that the right inputs
    // reach it. The arithmetic itself is checked by the table in the next test.
    EXPECT_EQ(konsolen->SVDefaultAnzahl()->TypedValue(),
              Tkp7VerKonsoleGrp::DefaultAnzahl(verteiler->GetSVKammerLaenge()->TypedValue(), def->KORplanMaxKonsolenAbst1(),
                                               def->KORplanMaxKonsolenAbstN(), def->DoppelKonsolen()));
    EXPECT_GE(konsolen->SVDefaultAnzahl()->TypedValue(), 2);
}

TEST(KP7VerKonsoleGrp, TheDefaultCountOfConsolePositions)
{
    struct Case {
        // Length, first distance and further distance, in the order in which DefaultAnzahl takes
        // them.
        double L, A1, AN;
        bool Doppel;
        int32_t Anzahl;
    };
    const Case cases[] = {
        {2000, 300, 1000, false, 4}, {2000, 300, 1000, true, 8}, {2000, 300, 0, false, 2}, {2000, 300, 0, true, 4},
        {2000, 300, 0.4, false, 2},  // rounds to 0: below 1
        {1300, 300, 1000, false, 4}, // exactly one further distance
        {1299, 300, 1000, false, 3}, {2000.5, 300, 1000, false, 4}, // 2000.5 rounds to 2000 (even)
        {100, 300, 1000, false, 2},  // shorter than the first distance: truncated toward zero
    };
    // The single rows with a usable AN agree with 2 plus the whole part of (L - A1 + AN) / AN. For
    // 2000, 300, 1000 that is 2700 / 1000, whole part 2, giving 4; for 1299 it is 1999 / 1000,
    // giving 3; for 100 it is 800 / 1000, giving 2. An AN that rounds below 1 leaves the count at
    // 2, and Doppel doubles the result, as 4 to 8 or 2 to 4.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.L << " " << c.A1 << " " << c.AN << " " << c.Doppel);
        EXPECT_EQ(Tkp7VerKonsoleGrp::DefaultAnzahl(c.L, c.A1, c.AN, c.Doppel), c.Anzahl);
    }
}

TEST_F(KP7Project, AProjectWithItsProjectDataAndTwoProductsReadsBackWithItsValues)
{
    ASSERT_NE(project->InsertModul(-1, Tk40ProductTyp::Verteiler), nullptr);
    ASSERT_NE(project->InsertModul(-1, Tk40ProductTyp::HYS), nullptr);
    project->KP7ProjectData()->KommissionData()->SetKommission(u"Neubau Halle 3"_s);
    // The flag starts as true, so false has to come from the stream when the project is read back.
    project->KP7ProjectData()->SetKORVADirekt(false);
    const QByteArray bytes = Save(project);

    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    TNLBinReader reader(&buffer);
    // Starts as null, so here the reader creates the object itself, unlike a load into an existing
    // one. The owner passed along is the one that holds the demo database.
    TObject* object = nullptr;
    reader.Load(object, file.get());
    // Takes ownership of the project that was read. As a local it is destroyed before the fixture
    // releases the owner.
    std::unique_ptr<Tkp7Project> loaded(dynamic_cast<Tkp7Project*>(object));
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(loaded->GetCount(), 2);
    EXPECT_EQ(&loaded->GetModul(0)->Product()->ClassType(), &TypeOf<Tkp7Verteiler>());
    EXPECT_EQ(&loaded->GetModul(1)->Product()->ClassType(), &TypeOf<Tkp7HYS>());
    EXPECT_EQ(loaded->KP7ProjectData()->KommissionData()->Kommission(), u"Neubau Halle 3"_s);
    EXPECT_FALSE(loaded->KP7ProjectData()->KORVADirekt());
    EXPECT_EQ(loaded->KP7ProjectData()->Parent(), loaded.get());
    // What was checked so far is structure and stored values. Setup runs before the definition and
    // the derived console count are compared with those of the original.
    loaded->Setup();
    auto* verteiler = dynamic_cast<Tkp7Verteiler*>(loaded->GetModul(0)->Product());
    auto* original = dynamic_cast<Tkp7Verteiler*>(project->GetModul(0)->Product());
    ASSERT_TRUE(verteiler && original);
    // Compares pointers: both projects must refer to the same definition in the shared database,
    // not to a copy created by reading.
    EXPECT_EQ(verteiler->GetSVVerteilerDef()->TypedObject(), original->GetSVVerteilerDef()->TypedObject());
    EXPECT_EQ(dynamic_cast<Tkp7VerKonsoleGrp*>(verteiler->GetKonsoleGrp())->SVDefaultAnzahl()->TypedValue(),
              dynamic_cast<Tkp7VerKonsoleGrp*>(original->GetKonsoleGrp())->SVDefaultAnzahl()->TypedValue());
}

} // namespace
} // namespace kp7
