// Project files and their file handler on the demo parts database: the file data's header and
// ident test, save and open keeping the module order and the current position, the module
// commands insert, delete, copy and paste with the selection, a file of a newer minor version,
// a damaged file, and a project's whole life through the document handler with the six events.

#include "kp7/data/KP7Fixtures.h"

#include "GoldenFile.h"

#include "k40/abschnitt/Tk40VerAbschnitt.h"
#include "k40/appl/TKommissionData.h"
#include "k40/appl/Tk40Project.h"
#include "k40/appl/Tk40TDBData.h"
#include "k40/stutzen/Tk40AbstStutzen.h"
#include "k40/verteiler/Tk40Verteiler.h"
#include "kp7/data/KP7Selection.h"
#include "kp7/data/TKP7FileData.h"
#include "kp7/data/TKP7FileHandler.h"
#include "kp7/data/Tkp7HYS.h"
#include "kp7/data/Tkp7Modul.h"
#include "kp7/data/Tkp7ProductData.h"
#include "kp7/data/Tkp7Project.h"
#include "kp7/data/Tkp7ProjectData.h"
#include "kp7/data/Tkp7Verteiler.h"
#include "nlib/app/TNLFileHandler.h"
#include "nlib/app/TNLFileItem.h"
#include "nlib/app/TNLRecordingUI.h"
#include "nlib/app/TNLStreamHistory.h"
#include "nlib/core/TNLIO.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/core/TNLRecordCache.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/util/Exception.h"
#include "nlib/util/NLib5FileUtils.h"
#include "nlib/util/ScopeExit.h"
#include "nlib/util/TestFiles.h"
#include "tdb40/TDB40File.h"
#include "tdb40/productdef/TDB40ProductDefVerteiler.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstring>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using namespace nlib;
using tdb40::Tk40ProductTyp;

namespace kp7 {
namespace {

TVersion Version(uint16_t AMajor, uint16_t AMinor, uint16_t ARevision, uint16_t ABuild)
{
    TVersion v{};
    v[TVersionTyp::vtMajor] = AMajor;
    v[TVersionTyp::vtMinor] = AMinor;
    v[TVersionTyp::vtRevision] = ARevision;
    v[TVersionTyp::vtBuild] = ABuild;
    return v;
}

/// The application data a project file needs: the program version, the module clipboard and
/// the selection over the open documents of one document handler with the project file type.
class KP7FileHandler : public test::KP7DemoTDBFixture {
protected:
    KP7FileHandler()
    {
        k40::TK40ApplData::ApplVersion = Version(7, 0, 3, 4);
        clipboard.open(QIODevice::ReadWrite);
        k40::TK40ApplData::ClipBoard = &clipboard;
        k40::TK40ApplData::OnGetSelection = k40::TK40GetSelectionEvent(this, &KP7FileHandler::GetSelection);
        k40::TK40ApplData::OnSetSelection = k40::TK40SetSelectionEvent(this, &KP7FileHandler::SetSelection);
        docs.SetMode(TFileHandlerMode::fhmMulti);
        fileClass = docs.RegisterFileClass(u"KORplan7"_s, u"neue KORplan7 Datei"_s, u"*.kp7"_s, nullptr, nullptr,
                                           {TNLFileClassOption::foNew, TNLFileClassOption::foOpen,
                                            TNLFileClassOption::foSave, TNLFileClassOption::foClose});
        events.Bind(fileClass);
    }
    ~KP7FileHandler() override
    {
        docs.DeleteAll();
        k40::TK40ApplData::OnGetSelection = nullptr;
        k40::TK40ApplData::OnSetSelection = nullptr;
        k40::TK40ApplData::ClipBoard = nullptr;
        k40::TK40ApplData::ApplVersion = TVersion{};
    }

    TObject* GetSelection() { return FindSelection(docs); }
    void SetSelection(TObject* AObject) { SelectObject(docs, AObject); }

    /// A new project document.
    TKP7FileHandler* New()
    {
        TNLFileItem* item = docs.New(fileClass);
        EXPECT_NE(item, nullptr);
        return item ? dynamic_cast<TKP7FileHandler*>(item->Data()) : nullptr;
    }
    static QByteArray Write(TKP7FileHandler* AHandler)
    {
        QBuffer buffer;
        buffer.open(QIODevice::ReadWrite);
        AHandler->WriteToStream(&buffer);
        return buffer.data();
    }
    static void Read(TKP7FileHandler* AHandler, const QByteArray& ABytes)
    {
        QBuffer buffer;
        buffer.setData(ABytes);
        buffer.open(QIODevice::ReadOnly);
        AHandler->ReadFromStream(&buffer);
    }
    static QStringList Classes(k40::Tk40Project* AProject)
    {
        QStringList names;
        for (int32_t i = 0; i < AProject->GetCount(); ++i) {
            k40::Tk40Modul* modul = AProject->GetModul(i);
            names.append(modul->Product() ? modul->Product()->ClassType().Name() : u"-"_s);
        }
        return names;
    }

    apptest::TNLRecordingUI ui;
    QBuffer clipboard;
    TNLFileHandler docs;
    TNLFileClass* fileClass = nullptr;
    TKP7FileEvents events;
};

TEST_F(KP7FileHandler, TheFileDataCarriesItsIdentAndTheRunningVersions)
{
    struct Case {
        std::unique_ptr<TK40FileData> Data;
        QString Ident;
    };
    Case cases[] = {{std::make_unique<TK40FileData>(), u"KOV40"_s},
                    {std::make_unique<TKP7StandardFileData>(), u"KORplan7"_s},
                    {std::make_unique<TKP7TemplateFileData>(), u"KP7.Template"_s}};
    const TVersion linkVer = TDB()->ApplHeader().Version;
    for (Case& c : cases) {
        SCOPED_TRACE(c.Ident.toStdString());
        EXPECT_EQ(c.Data->ApplHeader().IdentText(), c.Ident);
        EXPECT_EQ(c.Data->GetApplIdent(), c.Ident);
        EXPECT_TRUE(c.Data->ApplHeader().Version == Version(7, 0, 3, 4));
        EXPECT_TRUE(c.Data->ApplHeader().LinkVer == linkVer);
        EXPECT_EQ(c.Data->ApplTyp(), tdb40::TApplicationTyp::atKP7);
        EXPECT_EQ(c.Data->SubOwner(), TDB());
    }
    auto* kp7 = dynamic_cast<TKP7FileData*>(cases[1].Data.get());
    ASSERT_NE(kp7->KP7Project(), nullptr);
    EXPECT_EQ(kp7->KP7Project()->GetProductDataClass(), &TypeOf<Tkp7ProductData>());
    EXPECT_EQ(kp7->KP7Project()->Parent(), kp7);
    EXPECT_EQ(cases[0].Data->K40Project(), nullptr);
}

TEST_F(KP7FileHandler, AProductTemplateFileOpenedAsAProjectIsRefusedByItsIdent)
{
    TKP7TemplateFileData templates;
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    TNLIO::Save(&buffer, &templates, TNLStreamTyp::Bin);

    TKP7FileHandler* handler = New();
    try {
        Read(handler, buffer.data());
        FAIL() << "opened";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Invalid ApplIdent \"KP7.Template\""_s);
    }
    EXPECT_NE(handler->Project(), nullptr) << "the handler's project stays usable";
}

TEST_F(KP7FileHandler, SaveAndOpenKeepModulesCurrentModuleAndViewPositionWithTheRunningVersions)
{
    TKP7FileHandler* handler = New();
    handler->Insert(-1, Tk40ProductTyp::Verteiler);
    handler->Insert(-1, Tk40ProductTyp::HYS);
    handler->Insert(0, Tk40ProductTyp::HYS);
    k40::Tk40Project* project = handler->Project();
    ASSERT_EQ(project->GetCount(), 3);
    project->GetModul(1)->SetBezeichnung(u"Heizung West"_s);
    project->SetCurrentModul(project->GetModul(1));
    project->SetCurViewIndex(9);
    project->SetCurFieldIndex(4);
    project->SetCurColIndex(2);
    project->SetCurRowIndex(7);
    const QByteArray bytes = Write(handler);
    ASSERT_FALSE(bytes.isEmpty());

    // Opened by a later build of the same version and with the database in its header
    // changed: the header names what runs now.
    k40::TK40ApplData::ApplVersion = Version(7, 0, 5, 0);
    TKP7FileHandler* opened = New();
    Read(opened, bytes);
    k40::Tk40Project* loaded = opened->Project();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(Classes(loaded), (QStringList{u"Tkp7HYS"_s, u"Tkp7Verteiler"_s, u"Tkp7HYS"_s}));
    EXPECT_EQ(loaded->GetModul(1)->Bezeichnung(), u"Heizung West"_s);
    EXPECT_EQ(loaded->CurrentModulIndex(), 1);
    EXPECT_EQ(loaded->CurViewIndex(), 9);
    EXPECT_EQ(loaded->CurFieldIndex(), 4);
    EXPECT_EQ(loaded->CurColIndex(), 2);
    EXPECT_EQ(loaded->CurRowIndex(), 7);
    EXPECT_EQ(loaded->GetProductDataClass(), &TypeOf<Tkp7ProductData>());
    EXPECT_TRUE(opened->K40FileData()->ApplHeader().Version == Version(7, 0, 5, 0));
    EXPECT_TRUE(opened->K40FileData()->ApplHeader().LinkVer == TDB()->ApplHeader().Version);
    EXPECT_EQ(opened->GetCount(), 3);
    EXPECT_EQ(opened->GetModulHelperNode(1)->Modul(), loaded->GetModul(1));
    EXPECT_TRUE(ui.Messages.empty());
    opened->Setup();
    EXPECT_EQ(Classes(loaded), (QStringList{u"Tkp7HYS"_s, u"Tkp7Verteiler"_s, u"Tkp7HYS"_s}));
}

/// The bytes of a project file after its application header block (which counts every save and
/// holds the time of the save), with the size of its type table.
struct TAfterHeader {
    QByteArray Bytes;
    quint32 TypeTableSize = 0;
};
TAfterHeader AfterApplHeader(const QByteArray& AFile)
{
    // System header: tag and size (6 bytes), 13 bytes; then tag 11 with its block size.
    constexpr qsizetype kApplHeaderAt = 6 + 13;
    if (AFile.size() < kApplHeaderAt + 12)
        return {};
    quint32 size = 0;
    std::memcpy(&size, AFile.constData() + kApplHeaderAt + 2, 4);
    TAfterHeader after;
    after.Bytes = AFile.mid(kApplHeaderAt + 6 + size);
    if (after.Bytes.size() >= 6)
        std::memcpy(&after.TypeTableSize, after.Bytes.constData() + 2, 4);
    return after;
}

TEST_F(KP7FileHandler, AProjectWrittenAgainAfterOtherWritesGivesTheSameBytes)
{
    // The writer sizes its buffer and the room for the type table in front of the data after
    // its last write of the same class; the bytes must not depend on it: the first write, one
    // after a small object's, and one behind bytes already in the stream are equal.
    TKP7FileHandler* handler = New();
    handler->Insert(-1, Tk40ProductTyp::Verteiler);
    handler->Insert(-1, Tk40ProductTyp::HYS);
    const TAfterHeader first = AfterApplHeader(Write(handler));
    ASSERT_FALSE(first.Bytes.isEmpty());
    EXPECT_GT(first.TypeTableSize, 64u * 1024) << "a type table larger than the writer's first room";
    handler->Copy(0); // a module alone: a small write between two of the project
    const TAfterHeader again = AfterApplHeader(Write(handler));
    EXPECT_EQ(again.Bytes.size(), first.Bytes.size());
    EXPECT_TRUE(again.Bytes == first.Bytes);

    QBuffer behind;
    behind.open(QIODevice::ReadWrite);
    behind.write("before");
    handler->WriteToStream(&behind);
    ASSERT_TRUE(behind.data().startsWith("before"));
    const TAfterHeader third = AfterApplHeader(behind.data().mid(6));
    EXPECT_TRUE(third.Bytes == first.Bytes);
}

/// The bytes of a module written alone.
QByteArray ModulBytes(k40::Tk40Modul* AModul)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    TNLIO::Save(&buffer, AModul, TNLStreamTyp::Bin);
    return buffer.data();
}

/// A distributor module appended through the handler, with one upper nozzle in its section
/// (one change); the nozzle, none when the change was refused.
k40::Tk40AbstStutzen* AddVerteilerWithNozzle(TKP7FileHandler* AHandler)
{
    AHandler->Insert(-1, Tk40ProductTyp::Verteiler);
    k40::Tk40Modul* modul = AHandler->Project()->GetModul(AHandler->Project()->GetCount() - 1);
    auto* verteiler = dynamic_cast<k40::Tk40Verteiler*>(modul->Product());
    auto* a = verteiler ? dynamic_cast<k40::Tk40VerAbschnitt*>(verteiler->GetSVAbschnittList()->List()->GetItem(1))
                        : nullptr;
    if (!a)
        return nullptr;
    TNLSuperValue::BeginUpdate(modul);
    a->GetSVPrimaryList()->Insert(0, &TypeOf<k40::Tk40AbstStutzen>());
    if (!TNLSuperValue::EndUpdate())
        return nullptr;
    return dynamic_cast<k40::Tk40AbstStutzen*>(a->GetSVPrimaryList()->List()->GetItem(0));
}

/// One field edit as the planner makes it: the nozzle's target distance, one change.
bool SetSollAbstand(k40::Tk40AbstStutzen* AStutzen, double AValue)
{
    TNLSuperValue::BeginUpdate(AStutzen->FindParent<k40::Tk40Modul>());
    AStutzen->SVSollAbstand()->SetTypedValue(AValue);
    return TNLSuperValue::EndUpdate() && AStutzen->SVSollAbstand()->TypedValue() == AValue;
}

/// The records really taken over for the test's time: the checking mode of the debug build
/// writes each anew and compares instead.
struct TRecordsTakenOver {
    const bool Checking = TNLRecordCache::Checking();
    TRecordsTakenOver() { TNLRecordCache::SetChecking(false); }
    ~TRecordsTakenOver() { TNLRecordCache::SetChecking(Checking); }
};

TEST_F(KP7FileHandler, EditsUndoAndRedoAcrossTwoModulesRestoreEachModuleByteForByte)
{
    // An undo state takes the records of the modules its change did not touch from the state
    // before; each state must equal the document written anew, and undo and redo must give
    // back every module as it was.
    const TRecordsTakenOver takenOver;
    TNLFileItem* item = docs.New(fileClass);
    ASSERT_NE(item, nullptr);
    auto* handler = dynamic_cast<TKP7FileHandler*>(item->Data());
    k40::Tk40AbstStutzen* first = AddVerteilerWithNozzle(handler);
    k40::Tk40AbstStutzen* second = AddVerteilerWithNozzle(handler);
    ASSERT_TRUE(first && second);
    const auto modules = [&item] {
        auto* data = dynamic_cast<TKP7FileHandler*>(item->Data());
        return QList<QByteArray>{ModulBytes(data->Project()->GetModul(0)), ModulBytes(data->Project()->GetModul(1))};
    };
    // The document written anew, without records of an earlier write.
    const auto fresh = [&handler] {
        handler->RecordCache().Clear();
        return AfterApplHeader(Write(handler)).Bytes;
    };
    item->ClearHistory();
    item->AddHistory();
    const QList<QByteArray> before = modules();
    const QByteArray wholeBefore = fresh();

    ASSERT_TRUE(SetSollAbstand(first, first->SVSollAbstand()->TypedValue() + 10));
    EXPECT_EQ(handler->RecordCache().Reused(), 1) << "the second module was taken over";
    const QList<QByteArray> afterFirst = modules();
    const QByteArray wholeAfterFirst = fresh();
    ASSERT_TRUE(SetSollAbstand(second, second->SVSollAbstand()->TypedValue() + 20));
    EXPECT_EQ(handler->RecordCache().Reused(), 1) << "the first module was taken over";
    const QList<QByteArray> afterSecond = modules();
    ASSERT_NE(afterFirst[0], before[0]);
    ASSERT_EQ(afterFirst[1], before[1]);
    ASSERT_NE(afterSecond[1], afterFirst[1]);
    ASSERT_EQ(afterSecond[0], afterFirst[0]);
    ASSERT_NE(item->History().NextUndo(), nullptr);
    EXPECT_TRUE(AfterApplHeader(*item->History().NextUndo()).Bytes == wholeAfterFirst)
        << "the state of the first edit, with the second module taken over, as written anew";

    item->Undo();
    EXPECT_EQ(modules(), afterFirst);
    ASSERT_NE(item->History().NextUndo(), nullptr);
    EXPECT_TRUE(AfterApplHeader(*item->History().NextUndo()).Bytes == wholeBefore);
    item->Undo();
    EXPECT_EQ(modules(), before);
    EXPECT_FALSE(item->CanUndo());
    item->Redo();
    EXPECT_EQ(modules(), afterFirst);
    item->Redo();
    EXPECT_EQ(modules(), afterSecond);
    EXPECT_FALSE(item->CanRedo());

    // A change after an undo: the restored document's first state is written whole, the
    // next one takes the untouched module over again.
    item->Undo();
    handler = dynamic_cast<TKP7FileHandler*>(item->Data());
    auto* restored = dynamic_cast<k40::Tk40AbstStutzen*>(
        dynamic_cast<k40::Tk40VerAbschnitt*>(dynamic_cast<k40::Tk40Verteiler*>(handler->Project()->GetModul(1)->Product())
                                                 ->GetSVAbschnittList()
                                                 ->List()
                                                 ->GetItem(1))
            ->GetSVPrimaryList()
            ->List()
            ->GetItem(0));
    ASSERT_NE(restored, nullptr);
    ASSERT_TRUE(SetSollAbstand(restored, restored->SVSollAbstand()->TypedValue() + 5));
    EXPECT_EQ(handler->RecordCache().Reused(), 0);
    ASSERT_TRUE(SetSollAbstand(restored, restored->SVSollAbstand()->TypedValue() + 5));
    EXPECT_EQ(handler->RecordCache().Reused(), 1);
    const QList<QByteArray> afterThird = modules();
    EXPECT_EQ(afterThird[0], afterFirst[0]);
    item->Undo();
    item->Undo();
    EXPECT_EQ(modules(), afterFirst);
}

TEST_F(KP7FileHandler, ARecordTakenOverForAnUnchangedModuleEqualsAFreshWrite)
{
    const TRecordsTakenOver takenOver;
    // Outside a document: no undo state is written between the writes of the test.
    TKP7FileHandler own;
    TKP7FileHandler* handler = &own;
    k40::Tk40AbstStutzen* first = AddVerteilerWithNozzle(handler);
    k40::Tk40AbstStutzen* second = AddVerteilerWithNozzle(handler);
    ASSERT_TRUE(first && second);
    const auto fresh = [handler] {
        handler->RecordCache().Clear();
        return AfterApplHeader(Write(handler)).Bytes;
    };
    struct TCase {
        const char* What;
        std::function<void()> Change;
        int32_t Reused;
    };
    const TCase cases[] = {
        {"nothing changed", [] {}, 2},
        {"a field of the second module",
         [&] { ASSERT_TRUE(SetSollAbstand(second, second->SVSollAbstand()->TypedValue() + 10)); }, 1},
        // Set without a change notice, as a view selects.
        {"a nozzle of the first module selected", [&] { first->SetState(TNLObjectState::osSelected, true); }, 1},
        {"the current module, selected in both", [&] { handler->SetModulIndex(0); }, 0},
        // Made and filled as the documents are asked for, without a notice; the types it
        // brings in first stand in front of the second module's: that one is written anew too.
        {"the first module's output group taken", [&] { handler->Project()->GetModul(0)->AusgabeGrp(); }, 0},
        {"the first module's output group taken again", [&] { handler->Project()->GetModul(0)->AusgabeGrp(); }, 1},
        {"the project's data", [&] {
             auto* data = dynamic_cast<Tkp7Project*>(handler->Project())->KP7ProjectData();
             data->SetBezeichnung(u"Halle 3"_s);
             data->Change();
         }, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        Write(handler);
        c.Change();
        const QByteArray taken = AfterApplHeader(Write(handler)).Bytes;
        EXPECT_EQ(handler->RecordCache().Reused(), c.Reused);
        EXPECT_EQ(handler->RecordCache().Written(), 2 - c.Reused);
        EXPECT_TRUE(taken == fresh());
    }
}

TEST_F(KP7FileHandler, AFileIsWrittenWholeAndTheUndoStateAfterItTakesItsRecords)
{
    const TRecordsTakenOver takenOver;
    QTemporaryDir dir;
    TNLFileItem* item = docs.New(fileClass);
    ASSERT_NE(item, nullptr);
    auto* handler = dynamic_cast<TKP7FileHandler*>(item->Data());
    ASSERT_TRUE(AddVerteilerWithNozzle(handler) && AddVerteilerWithNozzle(handler));
    item->AddHistory();
    const QString fileName = dir.filePath(u"Projekt.kp7"_s);
    item->Save(fileName);
    EXPECT_EQ(handler->RecordCache().Reused(), 0);
    EXPECT_EQ(handler->RecordCache().Written(), 2);
    item->AddHistory();
    EXPECT_EQ(handler->RecordCache().Reused(), 2);
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray saved = AfterApplHeader(file.readAll()).Bytes;
    handler->RecordCache().Clear();
    EXPECT_TRUE(AfterApplHeader(Write(handler)).Bytes == saved);
}

TEST_F(KP7FileHandler, TheCheckingModeNamesAModuleChangedWithoutANotice)
{
    const bool checking = TNLRecordCache::Checking();
    TNLRecordCache::SetChecking(true);
    ScopeExit restore([checking] { TNLRecordCache::SetChecking(checking); });
    TKP7FileHandler own;
    TKP7FileHandler* handler = &own;
    handler->Insert(-1, Tk40ProductTyp::Verteiler);
    handler->Insert(-1, Tk40ProductTyp::Verteiler);
    k40::Tk40Modul* modul = handler->Project()->GetModul(1);
    Write(handler);
    // A plain field set, then its notice, as the forms do it.
    modul->SetBezeichnung(u"mit Meldung"_s);
    modul->Change();
    EXPECT_NO_THROW(Write(handler));
    // Without the notice the record taken over would be the old one.
    modul->SetBezeichnung(u"ohne Meldung"_s);
    try {
        Write(handler);
        ADD_FAILURE() << "the write passed";
    } catch (const std::exception& e) {
        const QString message = QString::fromUtf8(e.what());
        EXPECT_TRUE(message.contains(u"unit 1 ("_s + modul->ClassType().Name() + u")"_s)) << e.what();
    }
    EXPECT_NO_THROW(Write(handler)) << "after a failed write every module is written anew";
}

TEST_F(KP7FileHandler, AFileOfANewerMinorVersionOpensWithOneWarning)
{
    // Each file carries the version of the program that made it.
    k40::TK40ApplData::ApplVersion = Version(7, 2, 0, 0);
    TKP7FileHandler* later = New();
    later->Insert(-1, Tk40ProductTyp::HYS);
    const QByteArray newer = Write(later);
    k40::TK40ApplData::ApplVersion = Version(7, 1, 0, 0);
    TKP7FileHandler* earlier = New();
    earlier->Insert(-1, Tk40ProductTyp::HYS);
    const QByteArray older = Write(earlier);
    k40::TK40ApplData::ApplVersion = Version(7, 1, 5, 0);

    TKP7FileHandler* a = New();
    Read(a, older);
    EXPECT_TRUE(ui.Messages.empty()) << "an older file opens silently";
    TKP7FileHandler* b = New();
    Read(b, newer);
    ASSERT_EQ(ui.Messages.size(), 1u);
    EXPECT_TRUE(ui.Messages[0].Text.startsWith(u"Datei wurde mit einer neueren Programmversion erstellt."_s));
    EXPECT_EQ(ui.Messages[0].Type, TMsgDlgType::mtWarning);
    EXPECT_EQ(b->Project()->GetCount(), 1);
}

TEST_F(KP7FileHandler, InsertAppendsDeleteKeepsTheIndexAndTheOnlyModuleLeavesTheProjectSelected)
{
    TKP7FileHandler* handler = New();
    EXPECT_EQ(handler->ModulIndex(), -1) << "a new document";
    handler->Insert(-1, Tk40ProductTyp::Verteiler);
    handler->Insert(-1, Tk40ProductTyp::HYS);
    EXPECT_EQ(Classes(handler->Project()), (QStringList{u"Tkp7Verteiler"_s, u"Tkp7HYS"_s}));
    EXPECT_EQ(handler->ModulIndex(), 1);
    EXPECT_EQ(GetSelection(), handler->GetModulHelperNode(1));
    EXPECT_TRUE(handler->Project()->GetModul(1)->GetSelected());
    EXPECT_FALSE(handler->Project()->GetModul(0)->GetSelected());
    EXPECT_EQ(handler->GetName(), handler->Project()->GetModul(1)->GetName());
    EXPECT_TRUE(handler->GetModulHelperNode(0)->CanDelete());

    // Deleting before the current module keeps the index: it names the following module.
    handler->SetModulIndex(0);
    handler->Delete(1);
    EXPECT_EQ(handler->ModulIndex(), 0);
    handler->Insert(-1, Tk40ProductTyp::HYS);
    handler->SetModulIndex(1);
    handler->Delete(1);
    EXPECT_EQ(handler->ModulIndex(), 0) << "the last module gone: the one before";
    EXPECT_EQ(GetSelection(), handler->GetModulHelperNode(0));
    EXPECT_FALSE(handler->GetModulHelperNode(0)->CanDelete());

    handler->Delete(0);
    EXPECT_EQ(handler->GetCount(), 0);
    EXPECT_EQ(handler->ModulIndex(), -1);
    EXPECT_EQ(GetSelection(), handler);
    EXPECT_EQ(handler->GetName(), QString());
    handler->Delete(0); // nothing to delete
    handler->SetModulIndex(5);
    EXPECT_EQ(handler->ModulIndex(), -1);
}

TEST_F(KP7FileHandler, CopyKeepsTheStateOfItsTimeAndPasteWithoutSelectionPutsTheCopyFirst)
{
    TKP7FileHandler* handler = New();
    handler->Insert(-1, Tk40ProductTyp::HYS);
    handler->Insert(-1, Tk40ProductTyp::Verteiler);
    k40::Tk40Project* project = handler->Project();
    project->GetModul(1)->SetBezeichnung(u"vorher"_s);
    handler->Paste(0);
    EXPECT_EQ(project->GetCount(), 2) << "an empty clipboard pastes nothing";
    handler->Copy(7);
    EXPECT_TRUE(clipboard.data().isEmpty()) << "an index outside the list copies nothing";

    handler->Copy(1);
    EXPECT_FALSE(clipboard.data().isEmpty());
    project->GetModul(1)->SetBezeichnung(u"nachher"_s);
    handler->Paste(-1);
    ASSERT_EQ(project->GetCount(), 3);
    EXPECT_EQ(Classes(project), (QStringList{u"Tkp7Verteiler"_s, u"Tkp7HYS"_s, u"Tkp7Verteiler"_s}));
    EXPECT_EQ(project->GetModul(0)->Bezeichnung(), u"vorher"_s);
    EXPECT_EQ(project->GetModul(2)->Bezeichnung(), u"nachher"_s);
    EXPECT_EQ(handler->ModulIndex(), 0);
    EXPECT_EQ(GetSelection(), handler->GetModulHelperNode(0));
    EXPECT_NE(project->GetModul(0)->Product(), project->GetModul(2)->Product());

    // The clipboard belongs to the program: another project pastes the same copy, its links
    // into the database resolved there.
    TKP7FileHandler* other = New();
    other->Paste(5);
    ASSERT_EQ(other->GetCount(), 1);
    EXPECT_EQ(other->Project()->GetModul(0)->Bezeichnung(), u"vorher"_s);
    auto* pasted = dynamic_cast<Tkp7Verteiler*>(other->Project()->GetModul(0)->Product());
    ASSERT_NE(pasted, nullptr);
    EXPECT_NE(pasted->GetSVVerteilerDef()->TypedObject(), nullptr);
    // Each document holds its own copy of the database objects it links.
    EXPECT_EQ(pasted->GetSVVerteilerDef()->TypedObject()->GetName(),
              dynamic_cast<Tkp7Verteiler*>(project->GetModul(0)->Product())->GetSVVerteilerDef()->TypedObject()->GetName());

    // Moving a node moves its module.
    handler->GetModulHelperNode(0)->MoveTo(2);
    EXPECT_EQ(project->GetModul(2)->Bezeichnung(), u"vorher"_s);
    EXPECT_EQ(handler->GetModulHelperNode(2)->Modul(), project->GetModul(2));
}

TEST_F(KP7FileHandler, ADamagedFileEndsInAReadErrorAndTheDocumentIsDropped)
{
    TKP7FileHandler* handler = New();
    handler->Insert(-1, Tk40ProductTyp::Verteiler);
    const QByteArray bytes = Write(handler);
    QTemporaryDir dir;
    const QString good = dir.filePath(u"gut.kp7"_s);
    const QString damaged = dir.filePath(u"kaputt.kp7"_s);
    for (const auto& [name, content] : {std::pair{good, bytes}, std::pair{damaged, bytes.left(bytes.size() / 2)}}) {
        QFile f(name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    // Read into a document that holds modules, a damaged file leaves nodes only for what exists.
    TKP7FileHandler* holder = New();
    holder->Insert(-1, Tk40ProductTyp::HYS);
    EXPECT_ANY_THROW(Read(holder, bytes.left(bytes.size() / 2)));
    for (int32_t i = 0; i < holder->GetCount(); ++i)
        EXPECT_EQ(holder->GetModulHelperNode(i)->Modul(), holder->Project()->GetModul(i));
    EXPECT_EQ(holder->GetModulHelperNode(holder->GetCount()), nullptr);

    const int32_t open = docs.GetCount();
    EXPECT_EQ(docs.Open(damaged), nullptr);
    EXPECT_EQ(docs.GetCount(), open);
    TNLFileItem* item = docs.Open(good);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(dynamic_cast<TKP7FileHandler*>(item->Data())->Project()->GetCount(), 1);
}

TEST_F(KP7FileHandler, NewSaveCloseAndOpenThroughTheDocumentHandler)
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath(u"Projekt.kp7"_s);
    TNLFileItem* item = docs.New(fileClass);
    ASSERT_NE(item, nullptr);
    auto* handler = dynamic_cast<TKP7FileHandler*>(item->Data());
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(handler->ModulIndex(), -1);
    handler->Insert(-1, Tk40ProductTyp::Verteiler);
    EXPECT_TRUE(item->Modified()) << "a module insert is a change of the document";
    dynamic_cast<Tkp7Project*>(handler->Project())->KP7ProjectData()->SetBezeichnung(u"Halle 3"_s);
    item->Save(fileName);
    EXPECT_EQ(handler->FileName(), fileName);
    EXPECT_EQ(handler->Project()->ProjectData()->FileName(), fileName);
    ASSERT_TRUE(docs.Close(item));

    TNLFileItem* opened = docs.Open(fileName);
    ASSERT_NE(opened, nullptr);
    auto* reopened = dynamic_cast<TKP7FileHandler*>(opened->Data());
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->FileName(), fileName);
    EXPECT_EQ(Classes(reopened->Project()), (QStringList{u"Tkp7Verteiler"_s}));
    EXPECT_EQ(reopened->Project()->ProjectData()->GetBezeichnung(), u"Halle 3"_s);
    EXPECT_EQ(reopened->Project()->ProjectData()->FileName(), fileName);
    EXPECT_EQ(reopened->ModulIndex(), 0) << "an opened document keeps 0 until something is selected";
    EXPECT_FALSE(opened->Modified());
    EXPECT_TRUE(docs.Close(opened));
    EXPECT_EQ(docs.GetCount(), 0);
}

TEST_F(KP7FileHandler, ASaveToAFullDiskKeepsTheOldFileByteForByteAndNamesTheReason)
{
    QTemporaryDir dir;
    // An empty project stays under the writer's buffer, one with a distributor and a separator
    // is far above it.
    for (const int products : {0, 2}) {
        SCOPED_TRACE(products);
        const QString fileName = dir.filePath(u"Projekt.kp7"_s);
        TNLFileItem* item = docs.New(fileClass);
        ASSERT_NE(item, nullptr);
        auto* handler = dynamic_cast<TKP7FileHandler*>(item->Data());
        if (products > 0) {
            handler->Insert(-1, Tk40ProductTyp::Verteiler);
            handler->Insert(-1, Tk40ProductTyp::HYS);
        }
        auto* data = dynamic_cast<Tkp7Project*>(handler->Project())->KP7ProjectData();
        data->SetBezeichnung(u"Halle 3"_s);
        item->Save(fileName);
        const QByteArray old = testfiles::ReadFile(fileName);
        ASSERT_GT(old.size(), 1000);
        EXPECT_EQ(old.size() > 16384, products > 0);

        data->SetBezeichnung(u"Halle 4"_s);
        {
            testfiles::FileSizeLimit full(1000);
            ASSERT_TRUE(full.Set());
            try {
                item->Save(fileName);
                ADD_FAILURE() << "no exception";
            } catch (const EFCreateError& e) {
                EXPECT_EQ(e.Message(), u"Datei \""_s + fileName + u"\" kann nicht erstellt werden. File too large"_s);
            }
        }
        EXPECT_EQ(testfiles::ReadFile(fileName), old);
        EXPECT_EQ(testfiles::EntriesOf(dir.path()), QStringList{u"Projekt.kp7"_s});

        // With room again it saves, and the file opens with the change.
        item->Save(fileName);
        ASSERT_TRUE(docs.Close(item));
        TNLFileItem* opened = docs.Open(fileName);
        ASSERT_NE(opened, nullptr);
        auto* reopened = dynamic_cast<TKP7FileHandler*>(opened->Data());
        EXPECT_EQ(reopened->Project()->ProjectData()->GetBezeichnung(), u"Halle 4"_s);
        EXPECT_EQ(reopened->Project()->GetCount(), products);
        EXPECT_TRUE(docs.Close(opened));
        QFile::remove(fileName);
    }
}

// The fuzz target's seeds are project files of this program; KP7_UPDATE_GOLDEN rewrites them.
TEST_F(KP7FileHandler, TheFuzzSeedsOpenAsTheProjectsTheyWereMadeFrom)
{
    TKP7FileHandler* empty = New();
    TKP7FileHandler* modules = New();
    modules->Insert(-1, Tk40ProductTyp::None);
    modules->Insert(-1, Tk40ProductTyp::Entleerrinne);
    modules->Insert(0, Tk40ProductTyp::None);
    modules->Project()->GetModul(1)->SetBezeichnung(u"Rinne Halle"_s);
    modules->Project()->SetCurrentModul(modules->Project()->GetModul(2));
    auto* data = dynamic_cast<Tkp7ProjectData*>(modules->Project()->ProjectData());
    data->KommissionData()->SetKommission(u"Halle 3"_s);
    data->SetKORVADirekt(false);
    TKP7TemplateFileData templates;
    QBuffer templateBytes;
    templateBytes.open(QIODevice::ReadWrite);
    TNLIO::Save(&templateBytes, &templates, TNLStreamTyp::Bin);

    const struct {
        const char16_t* File;
        QByteArray Bytes;
        int32_t Modules; // -1: refused
    } seeds[] = {{u"empty-project.kp7", Write(empty), 0},
                 {u"three-modules.kp7", Write(modules), 3},
                 {u"product-template.kp7PT", templateBytes.data(), -1}};
    for (const auto& seed : seeds) {
        const QString path = kp7test::SourcePath(u"fuzz/corpus/kp7project/"_s + QString::fromUtf16(seed.File));
        if (qEnvironmentVariableIsSet("KP7_UPDATE_GOLDEN")) {
            QDir().mkpath(QFileInfo(path).absolutePath());
            QFile out(path);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(out.write(seed.Bytes), seed.Bytes.size());
            continue;
        }
        SCOPED_TRACE(path.toStdString());
        QFile in(path);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        TKP7FileHandler* opened = New();
        if (seed.Modules < 0) {
            EXPECT_THROW(Read(opened, in.readAll()), Exception);
            continue;
        }
        Read(opened, in.readAll());
        opened->Setup();
        EXPECT_EQ(opened->GetCount(), seed.Modules);
    }
}

} // namespace
} // namespace kp7
