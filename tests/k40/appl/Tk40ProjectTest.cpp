// Projects and their modules on the demo parts database: the module's two children, names and
// update steps (kind None, the order lock, the database revision's one reset), inserting
// modules, the current module, validation into messages, the commission's rename rule, the
// tender-text walk, and the module list through the object stream with elements passed over
// and reported.

#include "k40/K40RealProductFixtures.h"

#include "k40/appl/TK40ProjectData.h"
#include "k40/appl/TKommissionData.h"
#include "k40/appl/Tk40Project.h"
#include "k40/appl/Tk40TDBData.h"
#include "k40/ausgabe/Tk40AusgabeGrp.h"
#include "k40/intf/Ik40AusschrTextArtikelGrp.h"
#include "k40/ausschreibung/TK40AusschrTextArtikel.h"
#include "k40/hys/Tk40HYS.h"
#include "k40/verteiler/Tk40Verteiler.h"
#include "nlib/app/TNLFileHandlerAppl.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLBinReader.h"
#include "nlib/core/TNLBinWriter.h"
#include "nlib/core/TNLMessage.h"
#include "nlib/core/TNLMessageList.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLOwner.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSuperValueHandler.h"
#include "nlib/app/TNLRecordingUI.h"
#include "nlib/util/TNLLog.h"
#include "tdb40/TDB40File.h"
#include "tdb40/TDB40Root.h"

#include <QBuffer>
#include <QFile>

#include <functional>
#include <memory>
#include <utility>

#include "GoldenFile.h"
#include "TestSupport.h"
#include "ModelChange.h"

// The real-product projects the model's tests share (declared in K40RealProductFixtures.h).
namespace k40::test {


using nlib::TypeOf;

const nlib::TypeInfo* RealProjectModul::RealProductClassOf(tdb40::Tk40ProductTyp AProductTyp)
{
    switch (AProductTyp) {
    case tdb40::Tk40ProductTyp::Verteiler: return &TypeOf<Tk40Verteiler>();
    case tdb40::Tk40ProductTyp::HYS: return &TypeOf<Tk40HYS>();
    default: return nullptr;
    }
}

void RealProjectModul::ValidateProduct(nlib::TNLSuperValue*, bool& AValid)
{
    if (!SVProduct()->ObjectClass())
        SVProduct()->SetObjectClass(RealProductClassOf(GetProductTyp()));
    AValid = true;
}

const nlib::TypeInfo* RealProject::DefaultChildClass() const { return &TypeOf<RealProjectModul>(); }

void RealMixedProject::RTTI_PreSave(nlib::TNLBinWriter& writer, bool& done)
{
    TestForeignNode foreign;
    writer.WriteByte(5);
    writer.WriteCount(uint32_t(GetCount() + 2));
    for (int32_t i = 0; i < GetCount(); ++i) {
        writer.WriteObject(GetItem(i));
        if (i == 0)
            writer.WriteObject(&foreign);
    }
    writer.WriteObject(nullptr);
    done = false;
}

NL_REGISTER_CLASS(RealProjectModul, "K40RealProductTest") {}
NL_REGISTER_CLASS(RealProject, "K40RealProductTest") {}
NL_REGISTER_CLASS(RealMixedProject, "K40RealProductTest") { c.Method(u"RTTI_PreSave", &RealMixedProject::RTTI_PreSave); }

void RegisterRealProductTestTypes()
{
    kp7test::RegisterSamplePhase<RealProjectModul, RealProject, RealMixedProject>(u"K40RealProductTest");
}

} // namespace k40::test

using namespace Qt::StringLiterals;
using namespace nlib;

namespace k40 {
namespace {

using test::RealProject;
using test::RealProjectModul;
using test::TestFileData;
using tdb40::Tk40ProductTyp;

/// Project data that reports one error of its own, so that a test sees where it lands.
class OneErrorProjectData : public TK40ProjectData {
public:
    using TK40ProjectData::TK40ProjectData;
    void Validate(TNLMessageList* AMessageList) override
    {
        AMessageList->AddError(this, u"Daten"_s, u"unvollständig"_s);
    }
};

/// A tender-text group holding article names; the walk stops at the name "Stopp".
class NamesTextGrp : public TNLNode, public Ik40AusschrTextArtikelGrp {
public:
    NamesTextGrp(TNLCustomNode* parent, QStringList names) : TNLNode(parent), m_names(std::move(names)) {}
    bool IterateAusschrTextArtikel(const Tk40AusschrTextArtikelMethod& AMethod) override
    {
        for (const QString& name : m_names) {
            TK40AusschrTextArtikel artikel;
            artikel.SetBezeichnung(name);
            bool stop = false;
            AMethod(&artikel, stop);
            if (stop)
                return false;
        }
        return true;
    }

private:
    QStringList m_names;
};

/// An output group with a tender-text group after the system's two.
class TextAusgabeGrp : public Tk40AusgabeGrp {
public:
    TextAusgabeGrp(TNLCustomNode* parent, QStringList names)
        : Tk40AusgabeGrp(parent), m_texts(new NamesTextGrp(this, std::move(names)))
    {
    }
    ~TextAusgabeGrp() override { delete m_texts; }
    int32_t GetCount() const override { return Tk40AusgabeGrp::GetCount() + 1; }
    TNLCustomNode* GetItem(int32_t AIndex) const override
    {
        return AIndex == Tk40AusgabeGrp::GetCount() ? m_texts : Tk40AusgabeGrp::GetItem(AIndex);
    }

private:
    NamesTextGrp* m_texts;
};

/// A project in its file data on the demo database, as a project file holds one; its modules
/// plan the real distributor and separator.
class K40Project : public test::OwnDemoTDBFixture {
protected:
    K40Project()
    {
        file = std::make_unique<TestFileData>();
        file->SetSubOwner(TDB());
        project = std::make_unique<RealProject>(file.get());
        Root()->Revision(); // the database is loaded for atKP7
    }
    ~K40Project() override
    {
        project.reset();
        file.reset();
    }

    static tdb40::TTDBRoot* Root() { return TK40ApplData::TDBData(tdb40::TApplicationTyp::atKP7)->TDBRoot(); }

    /// The project as the object stream writes it.
    QByteArray Save(TObject* object) const
    {
        QBuffer buffer;
        buffer.open(QIODevice::ReadWrite);
        TNLBinWriter writer(&buffer);
        writer.Save(object);
        return buffer.data();
    }
    /// A new project in the same file data, made and read from the bytes by the stream.
    std::unique_ptr<Tk40Project> Load(const QByteArray& bytes) const
    {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        TNLBinReader reader(&buffer);
        TObject* object = nullptr;
        reader.Load(object, file.get());
        auto* loaded = dynamic_cast<Tk40Project*>(object);
        EXPECT_NE(loaded, nullptr);
        return std::unique_ptr<Tk40Project>(loaded);
    }
    /// The messages of the module's own list.
    static QStringList Messages(Tk40Modul* modul)
    {
        QStringList all;
        for (int32_t i = 0; i < modul->MessageList()->GetCount(); ++i)
            all << modul->MessageList()->GetListItem(i)->Message();
        return all;
    }
    /// The lock as a stored file sets it: no command of the program can.
    static void LockAsStored(Tk40Modul* modul)
    {
        SuperValueHandler().SetEnabled(false);
        modul->SVLock()->SetTypedValue(true);
        modul->SVLock()->Commit();
        SuperValueHandler().SetEnabled(true);
    }

    std::unique_ptr<TestFileData> file;
    std::unique_ptr<RealProject> project;
};

TEST_F(K40Project, AModuleShowsItsProductAndOutputGroupAndNamesItself)
{
    Tk40Modul* leer = project->InsertModul(-1, Tk40ProductTyp::None);
    ASSERT_NE(leer, nullptr);
    EXPECT_EQ(leer->GetCount(), 2);
    EXPECT_EQ(leer->GetItem(0), nullptr);
    EXPECT_EQ(leer->GetItem(1), leer->AusgabeGrp());
    EXPECT_NE(leer->AusgabeGrp(), nullptr);
    EXPECT_EQ(leer->GetItem(2), nullptr);
    EXPECT_EQ(leer->GetName(), u"Modul:"_s);
    EXPECT_EQ(leer->ShortName(), u"Modul:"_s);
    EXPECT_EQ(leer->GetProductIntf(), nullptr);
    EXPECT_EQ(leer->GetUpdateRoot(), leer);

    struct Case {
        Tk40ProductTyp Typ;
        const TypeInfo* Class;
    };
    const Case cases[] = {{Tk40ProductTyp::Verteiler, &TypeOf<Tk40Verteiler>()},
                          {Tk40ProductTyp::HYS, &TypeOf<Tk40HYS>()},
                          {Tk40ProductTyp::Entleerrinne, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.Typ));
        Tk40Modul* modul = project->InsertModul(-1, c.Typ);
        ASSERT_NE(modul, nullptr);
        Tk40Product* product = modul->Product();
        ASSERT_EQ(product ? &product->ClassType() : nullptr, c.Class);
        EXPECT_EQ(modul->GetItem(0), product);
        EXPECT_EQ(modul->GetProductIntf(), product);
        if (product) {
            EXPECT_EQ(product->Parent(), modul);
            EXPECT_EQ(modul->GetName(), product->GetName());
            EXPECT_EQ(modul->ShortName(), product->ShortName());
            EXPECT_EQ(modul->GetIsItemValid(0), modul->SVProduct()->IsValid());
            // the product reaches the project's application type through its module
            EXPECT_EQ(product->GetApplTyp(), tdb40::TApplicationTyp::atKP7);
            // the update's messages are published in the module's own list: the new
            // distributor's section has no nozzle yet; the separator's automatic nozzles leave
            // it without message until its throughput is set to 0
            if (c.Typ == Tk40ProductTyp::HYS) {
                EXPECT_TRUE(Messages(modul).isEmpty()) << Messages(modul).join(u'\n').toStdString();
                EXPECT_TRUE(kp7test::ChangeModel(modul, [&] { product->GetSVSollDurchsatz()->SetTypedValue(0.0); }));
            }
            const QString expected = c.Typ == Tk40ProductTyp::HYS ? u"Der Durchsatz ist mit 0 m³/h angegeben."_s
                                                                  : u"Es sind keine Stutzen vorhanden."_s;
            EXPECT_TRUE(Messages(modul).contains(expected)) << Messages(modul).join(u'\n').toStdString();
        } else {
            EXPECT_EQ(modul->GetName(), u"Modul:"_s);
        }
        EXPECT_TRUE(modul->GetIsItemValid(1));
    }
}

TEST_F(K40Project, UpdateStepsByKindLockAndDatabaseRevision)
{
    // A module of kind None answers true and leaves revision and segments alone.
    project->SetTDB40Revision(Root()->Revision() + 5);
    Tk40Modul* leer = project->InsertModul(-1, Tk40ProductTyp::None);
    ASSERT_NE(leer, nullptr);
    EXPECT_TRUE(leer->Update());
    EXPECT_EQ(project->GetTDB40Revision(), Root()->Revision() + 5);
    EXPECT_TRUE(file->Resets.isEmpty());

    // The first update after a new revision resets the database-linked segments once and
    // keeps the revision; the next update resets nothing.
    file->GetOrCreateSegment(1);
    file->GetOrCreateSegment(100);
    file->GetOrCreateSegment(101);
    file->GetOrCreateSegment(99);
    Tk40Modul* modul = project->InsertModul(-1, Tk40ProductTyp::Verteiler);
    ASSERT_NE(modul, nullptr);
    EXPECT_EQ(file->Resets, (QStringList{u"100"_s, u"101"_s}));
    EXPECT_EQ(project->GetTDB40Revision(), Root()->Revision());
    EXPECT_TRUE(modul->Update());
    EXPECT_EQ(file->Resets.size(), 2) << "a second update does not reset again";

    // The distributor's links opened segments of their own in the file data, one per kind of
    // database part it names: a new revision resets each database-linked one once.
    QStringList linked;
    for (int32_t i = 0; i < file->GetCount(); ++i)
        if (TNLOwnerSegment* segment = file->GetSegmentByIndex(i); segment && segment->GetSegmentID() >= 100)
            linked << QString::number(segment->GetSegmentID());
    EXPECT_GT(linked.size(), 2) << linked.join(u',').toStdString();
    Root()->IncRevision();
    file->Resets.clear();
    EXPECT_TRUE(modul->Update());
    EXPECT_EQ(file->Resets, linked);
    EXPECT_EQ(project->GetTDB40Revision(), Root()->Revision());

    // A locked module answers false and its set-up raises with its name.
    LockAsStored(modul);
    file->Resets.clear();
    Root()->IncRevision();
    EXPECT_FALSE(modul->Update());
    EXPECT_TRUE(file->Resets.isEmpty()) << "a locked module touches nothing";
    try {
        modul->Setup();
        FAIL() << "the set-up of a locked module raises";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Das Produkt \"%1\" kann nicht erstellt werden."_s.arg(modul->GetName()));
    }
    // Opening a file that holds a locked module fails with that message.
    std::unique_ptr<Tk40Project> opened = Load(Save(project.get()));
    ASSERT_EQ(opened->GetCount(), 2);
    EXPECT_TRUE(opened->GetModul(1)->SVLock()->TypedValue());
    EXPECT_FALSE(opened->GetModul(0)->SVLock()->TypedValue());
    try {
        opened->Setup();
        FAIL() << "a project with a locked module does not open";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Das Produkt \"%1\" kann nicht erstellt werden."_s.arg(opened->GetModul(1)->GetName()));
    }

    // Inside a change of the module the lock is a strict error: the change is rejected.
    SuperValueHandler().BeginUpdate(modul);
    modul->SVLock()->SetTypedValue(true);
    EXPECT_FALSE(SuperValueHandler().EndUpdate());
    bool strict = false;
    for (int32_t i = 0; i < SuperValueHandler().UpdateMessageList()->GetCount(); ++i)
        strict = strict || SuperValueHandler().UpdateMessageList()->GetListItem(i)->Message()
                               == u"Auftrag gesperrt. Änderungen sind nicht möglich"_s;
    EXPECT_TRUE(strict);
}

/// Answers no to every change that brings a message, and keeps that it was asked.
struct NoToEveryChange {
    bool Asked = false;
    void Show(TNLMessageList*, bool& ATakeOver)
    {
        Asked = true;
        ATakeOver = false;
    }
};

// The module holds its product in an object value: a change of the product's values, or a full
// refresh of the module, that is refused leaves the module's bytes and its product as they were.
TEST_F(K40Project, ARefusedChangeOfAModulesProductLeavesTheModulesBytesAsTheyWere)
{
    Tk40Modul* modul = project->InsertModul(-1, Tk40ProductTyp::Verteiler);
    ASSERT_NE(modul, nullptr);
    Tk40Product* product = modul->Product();
    ASSERT_NE(product, nullptr);
    ASSERT_TRUE(kp7test::ChangeModel(modul, [&] { product->GetSVSollDurchsatz()->SetTypedValue(17); }));
    const QByteArray before = Save(modul);

    NoToEveryChange no;
    TNLShowMessageEvent dialog = std::exchange(SuperValueHandler().OnShowMessages,
                                               TNLShowMessageEvent(&no, &NoToEveryChange::Show));
    struct Case {
        const char* what;
        std::function<bool()> change;
    };
    const Case cases[] = {
        {"values of the product", [&] {
             return kp7test::ChangeModel(modul, [&] {
                 product->GetSVSollDurchsatz()->SetTypedValue(25);
                 product->GetSVBetriebsdruck()->SetTypedValue(100); // no end cap holds it: a message
             });
         }},
        {"a full refresh of the module", [&] { return TNLSuperValue::UpdateAll(modul); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        no.Asked = false;
        EXPECT_FALSE(c.change());
        EXPECT_TRUE(no.Asked);
        EXPECT_EQ(modul->Product(), product);
        EXPECT_EQ(Save(modul), before);
    }
    SuperValueHandler().OnShowMessages = dialog;
    ASSERT_TRUE(kp7test::ChangeModel(modul, [&] { product->GetSVSollDurchsatz()->SetTypedValue(25); }));
    EXPECT_DOUBLE_EQ(product->GetSVSollDurchsatz()->TypedValue(), 25);
    EXPECT_NE(Save(modul), before);
}

TEST_F(K40Project, InsertModulAppendsOrClampsAndDropsAModuleThatFails)
{
    struct Case {
        int32_t Index;
        int32_t Expected;
    };
    const Case cases[] = {{-1, 3}, {7, 3}, {0, 0}, {1, 1}, {-5, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Index);
        project->DeleteAll();
        for (int i = 0; i < 3; ++i)
            ASSERT_NE(project->InsertModul(-1, Tk40ProductTyp::None), nullptr);
        Tk40Modul* modul = project->InsertModul(c.Index, Tk40ProductTyp::HYS);
        ASSERT_NE(modul, nullptr);
        EXPECT_EQ(project->IndexOf(modul), c.Expected);
        EXPECT_EQ(project->GetCount(), 4);
        EXPECT_EQ(project->GetModul(c.Expected), modul);
    }

    // A module whose first update fails is not left behind: here the project sits in no file
    // data, so the database-linked segments of a new revision cannot be found.
    RealProject bare;
    bare.SetTDB40Revision(Root()->Revision() + 1);
    try {
        bare.InsertModul(-1, Tk40ProductTyp::Verteiler);
        FAIL() << "no file data";
    } catch (const EAssertionFailed& e) {
        EXPECT_EQ(e.Message(), u"FindParent=nil"_s);
    }
    EXPECT_EQ(bare.GetCount(), 0);
    // A module outside any project cannot update.
    RealProjectModul alone;
    alone.SetProductTyp(Tk40ProductTyp::HYS);
    try {
        alone.Update();
        FAIL() << "no project";
    } catch (const EAssertionFailed& e) {
        EXPECT_EQ(e.Message(), u"FindParentIntf=nil"_s);
    }
}

TEST_F(K40Project, IndexesStartUnsetAndTheCurrentModulForgetsTheViewPosition)
{
    EXPECT_EQ(project->GetSegmentID(), 1);
    EXPECT_EQ(project->GetName(), u"KOV40 Projekt"_s);
    EXPECT_EQ(project->GetOwner(), file.get());
    EXPECT_EQ(project->GetRoot(), project.get());
    for (int32_t index : {project->CurrentModulIndex(), project->CurViewIndex(), project->CurFieldIndex(),
                          project->CurColIndex(), project->CurRowIndex()})
        EXPECT_EQ(index, -1);
    EXPECT_EQ(project->CurrentModul(), nullptr);

    Tk40Modul* a = project->InsertModul(-1, Tk40ProductTyp::None);
    Tk40Modul* b = project->InsertModul(-1, Tk40ProductTyp::None);
    project->SetCurViewIndex(4);
    project->SetCurRowIndex(2);
    project->SetCurrentModul(b);
    EXPECT_EQ(project->CurrentModulIndex(), 1);
    EXPECT_EQ(project->CurrentModul(), b);
    EXPECT_EQ(project->CurViewIndex(), -1);
    EXPECT_EQ(project->CurRowIndex(), -1);
    RealProjectModul outside;
    project->SetCurrentModul(&outside);
    EXPECT_EQ(project->CurrentModulIndex(), -1);
    project->SetCurrentModulIndex(7);
    EXPECT_EQ(project->CurrentModul(), nullptr) << "an index outside the list answers none";
    project->SetCurrentModul(a);
    EXPECT_EQ(project->CurrentModul(), a);
}

TEST_F(K40Project, ValidateCollectsTheProjectAndProjectDataErrorsAsMessages)
{
    EXPECT_FALSE(project->Validate());
    ASSERT_EQ(project->MessageList()->GetCount(), 1);
    EXPECT_EQ(project->MessageList()->GetListItem(0)->Caption(), u"Projekt"_s);
    EXPECT_EQ(project->MessageList()->GetListItem(0)->Message(),
              u"Es sind keine Produkte angelegt. Bitte fügen Sie ein oder mehrere Produkte in das Projekt ein."_s);

    project->SetProjectData(new OneErrorProjectData);
    EXPECT_FALSE(project->Validate());
    ASSERT_EQ(project->MessageList()->GetCount(), 2) << "the list is cleared first";
    EXPECT_EQ(project->MessageList()->GetListItem(1)->Caption(), u"Daten"_s);

    ASSERT_NE(project->InsertModul(-1, Tk40ProductTyp::None), nullptr);
    EXPECT_FALSE(project->Validate());
    ASSERT_EQ(project->MessageList()->GetCount(), 1);
    EXPECT_EQ(project->MessageList()->GetListItem(0)->Caption(), u"Daten"_s);

    // A caller's own list receives the project data's problems too.
    TNLMessageList own;
    project->MessageList()->Clear();
    project->Validate(&own);
    ASSERT_EQ(own.GetCount(), 1);
    EXPECT_EQ(own.GetListItem(0)->Caption(), u"Daten"_s);
    EXPECT_EQ(project->MessageList()->GetCount(), 0);

    project->SetProjectData(new TK40ProjectData);
    EXPECT_TRUE(project->Validate());
    EXPECT_EQ(project->MessageList()->GetCount(), 0);
}

TEST_F(K40Project, TheCommissionRenamesAProjectStillNamedAfterItButTheNameStays)
{
    TKommissionData alone;
    alone.SetKommission(u"ohne Projekt"_s);
    EXPECT_EQ(alone.Kommission(), u"ohne Projekt"_s);

    project->SetProjectData(new TK40ProjectData);
    auto* kommission = new TKommissionData(project->ProjectData());
    std::unique_ptr<TKommissionData> owned(kommission);
    kommission->SetKommission(u"kov40 projekt"_s); // the previous text is empty: no rename
    EXPECT_EQ(project->Name(), u"KOV40 Projekt"_s);
    kommission->SetKommission(u"Halle 7"_s); // the project's name equals the previous text
    EXPECT_EQ(kommission->Kommission(), u"Halle 7"_s);
    EXPECT_EQ(project->GetName(), u"KOV40 Projekt"_s) << "the project's name is fixed";

    kommission->SetSachbearbeiter(u"Frau Berg"_s);
    kommission->SetLieferDatum(45000);
    kommission->Clear();
    EXPECT_EQ(kommission->Kommission(), QString());
    EXPECT_EQ(kommission->Sachbearbeiter(), QString());
    EXPECT_EQ(kommission->LieferDatum(), 0);
}

/// A module whose output group holds the tender texts it is given.
class TextModul : public RealProjectModul {
public:
    using RealProjectModul::RealProjectModul;
    QStringList Names;

protected:
    Tk40AusgabeGrp* CreateAusgabeGrp() override { return new TextAusgabeGrp(this, Names); }
};

TEST_F(K40Project, TheTenderTextWalkGoesThroughTheModulesInOrderUntilStopped)
{
    struct Case {
        QStringList First, Second;
        bool Result;
        QStringList Seen;
    };
    const Case cases[] = {
        {{u"A"_s, u"B"_s}, {u"C"_s}, true, {u"A"_s, u"B"_s, u"C"_s}},
        {{u"A"_s, u"Stopp"_s, u"B"_s}, {u"C"_s}, false, {u"A"_s, u"Stopp"_s}},
        {{}, {u"Stopp"_s, u"C"_s}, false, {u"Stopp"_s}},
    };
    for (const Case& c : cases) {
        project->DeleteAll();
        auto* first = new TextModul;
        first->Names = c.First;
        auto* second = new TextModul;
        second->Names = c.Second;
        project->Add(first);
        project->Add(second);
        project->Add(new RealProjectModul); // an output group without tender texts
        QStringList seen;
        const bool result = project->IterateAusschrTextArtikel([&](TK40AusschrTextArtikel* AArtikel, bool& AStop) {
            seen.append(AArtikel->Bezeichnung());
            AStop = AArtikel->Bezeichnung() == u"Stopp"_s;
        });
        EXPECT_EQ(result, c.Result);
        EXPECT_EQ(seen, c.Seen);
    }
}

TEST_F(K40Project, AProjectOfTwoProductsIsWrittenAndReadBackAndForeignElementsAreReported)
{
    Tk40Modul* verteiler = project->InsertModul(-1, Tk40ProductTyp::Verteiler);
    Tk40Modul* hys = project->InsertModul(-1, Tk40ProductTyp::HYS);
    ASSERT_TRUE(verteiler && hys);
    verteiler->SetBezeichnung(u"Verteiler Heizung"_s);
    hys->SetBemerkungen(u"mit Entlüftung"_s);
    project->SetCurrentModul(hys);
    project->SetCurColIndex(3);
    const QByteArray bytes = Save(project.get());

    std::unique_ptr<Tk40Project> loaded = Load(bytes);
    ASSERT_EQ(&loaded->ClassType(), &TypeOf<RealProject>());
    ASSERT_EQ(loaded->GetCount(), 2);
    EXPECT_EQ(loaded->GetModul(0)->Bezeichnung(), u"Verteiler Heizung"_s);
    EXPECT_EQ(loaded->GetModul(1)->Bemerkungen(), u"mit Entlüftung"_s);
    EXPECT_EQ(loaded->GetModul(0)->GetProductTyp(), Tk40ProductTyp::Verteiler);
    ASSERT_NE(loaded->GetModul(0)->Product(), nullptr);
    EXPECT_EQ(&loaded->GetModul(0)->Product()->ClassType(), &TypeOf<Tk40Verteiler>());
    EXPECT_EQ(&loaded->GetModul(1)->Product()->ClassType(), &TypeOf<Tk40HYS>());
    EXPECT_EQ(loaded->GetModul(1)->Product()->Parent(), loaded->GetModul(1));
    EXPECT_EQ(loaded->CurrentModul(), loaded->GetModul(1));
    EXPECT_EQ(loaded->CurColIndex(), 3);
    EXPECT_EQ(loaded->GetTDB40Revision(), project->GetTDB40Revision());
    EXPECT_TRUE(loaded->SkippedObjects().isEmpty());
    EXPECT_EQ(Save(loaded.get()), bytes);

    // A foreign element and an empty record between the modules, as a file of another
    // program version holds them: passed over, each logged, reported once.
    auto mixedSource = std::make_unique<test::RealMixedProject>(file.get());
    ASSERT_NE(mixedSource->InsertModul(-1, Tk40ProductTyp::Verteiler), nullptr);
    ASSERT_NE(mixedSource->InsertModul(-1, Tk40ProductTyp::HYS), nullptr);
    const QByteArray mixedBytes = Save(mixedSource.get());
    mixedSource.reset();

    struct DocumentAppl : TNLFileHandlerAppl {
        QString GetPipeName() const override { return u"K40ProjectTest"_s; }
    } appl;
    apptest::TNLRecordingUI ui;
    std::unique_ptr<Tk40Project> mixed = Load(mixedBytes);
    ASSERT_EQ(mixed->GetCount(), 2) << "both modules read, the rest passed over";
    EXPECT_EQ(&mixed->GetModul(1)->Product()->ClassType(), &TypeOf<Tk40HYS>());
    EXPECT_EQ(mixed->SkippedObjects(), (QStringList{u"K40Test.TestForeignNode"_s, QString()}));
    ASSERT_EQ(appl.ErrorLog().Count(), 2);
    EXPECT_EQ(appl.ErrorLog()[0].LogMessage(), u"Error:(ENLIOException) Invalid Type K40Test.TestForeignNode"_s);
    EXPECT_EQ(appl.ErrorLog()[1].LogMessage(), u"Error:(ENLIOException) Can't read Object"_s);
    mixed->Setup();
    ASSERT_EQ(ui.Messages.size(), 1u);
    EXPECT_TRUE(ui.Messages[0].Text.contains(u"2 gespeicherte Objekte nicht gelesen und übergangen (K40Test.TestForeignNode, leerer Eintrag)"_s)) << ui.Messages[0].Text.toStdString();
    mixed->Setup();
    EXPECT_EQ(ui.Messages.size(), 1u) << "reported once";
}

TEST_F(K40Project, TheFuzzSeedsLoadAsTheProjectsTheyWereMadeFrom)
{
    const QString folder = u"fuzz/corpus/project/"_s;
    Tk40Project empty(file.get());
    Tk40Project modules(file.get());
    modules.InsertModul(-1, Tk40ProductTyp::None)->SetBezeichnung(u"Verteiler Halle"_s);
    modules.InsertModul(-1, Tk40ProductTyp::Entleerrinne)->SetBemerkungen(u"Rinne"_s);
    modules.InsertModul(0, Tk40ProductTyp::None);
    modules.SetCurrentModul(modules.GetModul(1));
    modules.SetCurFieldIndex(2);
    const struct {
        const char16_t* File;
        Tk40Project* Project;
    } seeds[] = {{u"empty-project", &empty}, {u"three-modules", &modules}};
    for (const auto& seed : seeds) {
        const QString path = kp7test::SourcePath(folder + QString::fromUtf16(seed.File));
        if (qEnvironmentVariableIsSet("KP7_UPDATE_GOLDEN")) {
            QFile out(path);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            const QByteArray bytes = Save(seed.Project);
            ASSERT_EQ(out.write(bytes), bytes.size());
            continue;
        }
        QFile in(path);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << path.toStdString();
        const QByteArray bytes = in.readAll();
        std::unique_ptr<Tk40Project> loaded = Load(bytes);
        ASSERT_EQ(loaded->GetCount(), seed.Project->GetCount());
        for (int32_t i = 0; i < loaded->GetCount(); ++i) {
            EXPECT_EQ(loaded->GetModul(i)->Bezeichnung(), seed.Project->GetModul(i)->Bezeichnung());
            EXPECT_EQ(loaded->GetModul(i)->GetProductTyp(), seed.Project->GetModul(i)->GetProductTyp());
        }
        EXPECT_EQ(loaded->CurrentModulIndex(), seed.Project->CurrentModulIndex());
        const QByteArray again = Save(loaded.get());
        qsizetype at = 0;
        while (at < again.size() && at < bytes.size() && again[at] == bytes[at])
            ++at;
        EXPECT_EQ(again, bytes) << "first difference at " << at << " of " << bytes.size();
    }
}

} // namespace
} // namespace k40
