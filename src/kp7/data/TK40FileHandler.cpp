/*
 * Presents a project file as a tree document: the handler owns the file data and mirrors the
 * project's modules as helper nodes matched by index. Changes in the file data arrive in
 * FileDataChanged, which tells the record cache and passes them on. Setup and loading cut that
 * connection while they work and restore it afterwards. Adding, removing or moving modules must be
 * followed by ResetModulHelperList, because the nodes hold plain pointers to modules they do not
 * own.
 */
#include "kp7/data/TK40FileHandler.h"

#include "k40/appl/TK40ProjectData.h"
#include "k40/appl/Tk40Project.h"
#include "kp7/data/TK40FileData.h"
#include "nlib/app/INLUserInterface.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLIO.h"
#include "nlib/core/TNLRecordCache.h"
#include "nlib/util/ScopeExit.h"
#include "tdb40/TDB40File.h"

#include <QBuffer>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace kp7 {

// -- module node

TK40ModulHelperNode::TK40ModulHelperNode(TNLCustomNode* parent, k40::Tk40Modul* AModul)
    : TNLCustomNode(parent), FModul(AModul)
{
}

// ResetModulHelperList may delete a node that is still selected; the selection is dropped first so
// that it does not keep pointing at a destroyed node.
TK40ModulHelperNode::~TK40ModulHelperNode()
{
    if (TK40FileHandler* handler = Handler(); handler && handler->GetSelection() == this)
        handler->SetSelection(nullptr);
}

TK40FileHandler* TK40ModulHelperNode::Handler() const { return dynamic_cast<TK40FileHandler*>(Parent()); }

QString TK40ModulHelperNode::GetName() { return FModul ? FModul->GetName() : QString(); }

void TK40ModulHelperNode::SetState(int index, bool on)
{
    TNLCustomNode::SetState(index, on);
    // Only selecting has an effect; deselecting leaves the current index as it is.
    // ModulIndexChanged writes just the field, whereas SetModulIndex would set the states of all
    // modules and report a change.
    if (index == int(TNLObjectState::osSelected) && on)
        if (TK40FileHandler* handler = Handler())
            TK40FileHandler::ModulIndexChanged(handler, Index());
}

bool TK40ModulHelperNode::CanDelete() const
{
    TK40FileHandler* handler = Handler();
    return handler && handler->GetCount() > 1;
}

void TK40ModulHelperNode::MoveTo(int32_t AIndex)
{
    TK40FileHandler* handler = Handler();
    k40::Tk40Project* project = handler ? handler->Project() : nullptr;
    if (!project || !FModul)
        return;
    // The nodes keep their places and are merely given other modules, so afterwards this node may
    // stand for a different one. If modules A, B, C become B, C, A, the first node now shows B.
    FModul->MoveTo(AIndex);
    handler->ResetModulHelperList();
    handler->Change(TNLChangeMode::cmMove, AIndex, QString());
}

// -- file handler

TK40FileHandler::TK40FileHandler(TNLCustomNode* parent, TK40FileData* AFileData)
    : TNLCustomNode(parent), FK40FileData(AFileData), FRecordCache(std::make_unique<TNLRecordCache>())
{
    Connect();
}

TK40FileHandler::~TK40FileHandler()
{
    if (GetSelection() == this)
        SetSelection(nullptr);
    // The order matters: first the signal is cut, so that tearing down the data cannot call back
    // into this handler, then the nodes go, and last the file data with the modules they point to.
    Disconnect();
    for (TK40ModulHelperNode* node : FModulHelperList)
        delete node;
    FModulHelperList.clear();
    delete FK40FileData;
    FK40FileData = nullptr;
}

void TK40FileHandler::Connect()
{
    // What changed while nothing listened is not known: every module is written anew.
    FRecordCache->Clear();
    FK40FileData->ChangeSignal().Connect(this, &TK40FileHandler::FileDataChanged);
}

void TK40FileHandler::Disconnect()
{
    if (FK40FileData && FK40FileData->HasChangeSignal())
        FK40FileData->ChangeSignal().Disconnect(TNLChangeEvent(this, &TK40FileHandler::FileDataChanged));
}

void TK40FileHandler::FileDataChanged(TNLCustomObject* ASender, TNLChangeMode AMode, int32_t AIndex, const QString& AValueName)
{
    // The cache hears of the change before the listeners do, so one that saves at once does not
    // reuse the outdated record of ASender.
    FRecordCache->NoteChange(ASender);
    Change(AMode, AIndex, AValueName);
}

void TK40FileHandler::Init() { FModulIndex = -1; }

// Bringing a new or opened project up to date is no change of the document.
void TK40FileHandler::Setup()
{
    TNLCustomNode::Setup();
    Disconnect();
    // Runs also when the file data's Setup throws, so later edits are still reported.
    ScopeExit reconnect([this] { Connect(); });
    FK40FileData->Setup();
}

k40::Tk40Project* TK40FileHandler::Project() const { return FK40FileData ? FK40FileData->K40Project() : nullptr; }

int32_t TK40FileHandler::GetCount() const
{
    k40::Tk40Project* project = Project();
    return project ? project->GetCount() : 0;
}

TNLCustomNode* TK40FileHandler::GetItem(int32_t AIndex) const { return GetModulHelperNode(AIndex); }

TK40ModulHelperNode* TK40FileHandler::GetModulHelperNode(int32_t AIndex) const
{
    // The node list can lag behind the project until ResetModulHelperList has run. With three
    // modules but two nodes, index 2 gives null although GetCount is 3, so callers of GetItem must
    // expect null.
    return AIndex >= 0 && AIndex < GetCount() && AIndex < int32_t(FModulHelperList.size()) ? FModulHelperList[size_t(AIndex)]
                                                                                           : nullptr;
}

QString TK40FileHandler::GetName()
{
    TK40ModulHelperNode* node = GetModulHelperNode(FModulIndex);
    return node ? node->GetName() : QString();
}

void TK40FileHandler::SetState(int index, bool on)
{
    TNLCustomNode::SetState(index, on);
    if (index == int(TNLObjectState::osSelected) && on)
        FModulIndex = -1;
}

void TK40FileHandler::SetFileName(const QString& AValue)
{
    FFileName = AValue;
    if (k40::Tk40Project* project = Project())
        if (k40::TK40ProjectData* data = project->ProjectData())
            data->SetFileName(AValue);
}

void TK40FileHandler::SetModulIndex(int32_t AValue)
{
    k40::Tk40Project* project = Project();
    // Out-of-range values are not clamped: with three modules, 3 gives -1 just as -5 does, meaning
    // no current module.
    FModulIndex = project && AValue >= 0 && AValue < project->GetCount() ? AValue : -1;
    if (project)
        for (int32_t i = 0; i < project->GetCount(); ++i) {
            const bool selected = i == FModulIndex;
            project->GetModul(i)->SetState(TNLObjectState::osSelected, selected);
            // The qualified call sets the plain state and bypasses the node's own override, which
            // would write the handler's index again through ModulIndexChanged.
            if (TK40ModulHelperNode* node = GetModulHelperNode(i))
                node->TNLCustomNode::SetState(int(TNLObjectState::osSelected), selected);
        }
    Change();
}

QString TK40FileHandler::NewerVersionMessage()
{
    return u"Datei wurde mit einer neueren Programmversion erstellt.\r\n"
           u"Beim Speichern mit dieser Version können Angaben verloren gehen, die die neuere Version hinzugefügt hat."_s;
}

void TK40FileHandler::ReadFromStream(QIODevice* AStream)
{
    if (!Project())
        return;
    // Another program's file is refused by its ident before anything of it is read.
    FK40FileData->CheckApplIdent(tdb40::ReadTDB40ApplHeader(AStream));
    // Comes after the ident check, so a refused file leaves connection and nodes untouched. From
    // here on, changes caused by loading are not passed on as edits of the document.
    Disconnect();
    {
        // Also after a failed read the nodes name only the modules that exist.
        ScopeExit rebuild([this] {
            Connect();
            ResetModulHelperList();
        });
        // Load works on a local copy of the pointer, so FK40FileData keeps naming the same object
        // while the project beneath it is replaced.
        TObject* object = FK40FileData;
        TNLIO::Load(AStream, object, TNLIO::NoVersionLimit);
    }
    // The file name is no stored field: the project read from the file takes it again.
    SetFileName(FFileName);
    if (FK40FileData->NewerMinorVersion())
        UserInterface().MessageBox(NewerVersionMessage(), TMsgDlgType::mtWarning, TMsgDlgButtons{TMsgDlgBtn::mbOK});
}

void TK40FileHandler::WriteToStream(QIODevice* AStream)
{
    if (!Project())
        return;
    TNLRecordCache::TWrite write(FRecordCache.get(), qobject_cast<QBuffer*>(AStream));
    TNLIO::Save(AStream, FK40FileData, TNLStreamTyp::Bin);
    // Reached only when Save did not throw, so a write that broke off is not reported to the cache
    // as complete.
    write.Done();
}

void TK40FileHandler::ResetModulHelperList()
{
    // Modules came, went or moved: a new one may stand where a gone one stood.
    FRecordCache->Clear();
    k40::Tk40Project* project = Project();
    const int32_t count = project ? project->GetCount() : 0;
    // Existing nodes are reused before any are made or removed. With three nodes and five modules,
    // three are given their modules anew and two are created; with two modules, the third node is
    // deleted.
    size_t i = 0;
    for (; int32_t(i) < count && i < FModulHelperList.size(); ++i)
        FModulHelperList[i]->SetModul(project->GetModul(int32_t(i)));
    for (; int32_t(i) < count; ++i)
        FModulHelperList.push_back(new TK40ModulHelperNode(this, project->GetModul(int32_t(i))));
    while (int32_t(FModulHelperList.size()) > count) {
        TK40ModulHelperNode* last = FModulHelperList.back();
        // Taken off the list before it is deleted, because the node's destructor can call
        // SetSelection, and whatever that triggers must not find the dying node in the list.
        FModulHelperList.pop_back();
        delete last;
    }
}

void TK40FileHandler::Insert(int32_t AIndex, tdb40::Tk40ProductTyp AProductTyp)
{
    k40::Tk40Project* project = Project();
    if (!project)
        return;
    k40::Tk40Modul* modul = project->InsertModul(AIndex, AProductTyp);
    ResetModulHelperList();
    if (!modul)
        return;
    // The position is asked from the project because AIndex may be -1 for the end: with three
    // modules before, the new one is at 3, and cmInsert reports that index.
    SetModulIndex(project->IndexOf(modul));
    SetSelection(GetModulHelperNode(FModulIndex));
    Change(TNLChangeMode::cmInsert, FModulIndex, QString());
}

void TK40FileHandler::Delete(int32_t AIndex)
{
    k40::Tk40Project* project = Project();
    if (!project || AIndex < 0 || AIndex >= project->GetCount())
        return;
    project->Delete(AIndex);
    ResetModulHelperList();
    Change(TNLChangeMode::cmDelete, AIndex, QString());
    // The index is kept, not the module: deleting module 0 while it is current makes the following
    // one current. With three modules and index 2, any deletion leaves two, so the index becomes
    // 1; deleting the only module gives -1 and selects the handler itself.
    if (FModulIndex >= project->GetCount())
        SetModulIndex(project->GetCount() - 1);
    if (FModulIndex == -1)
        SetSelection(this);
    else
        SetSelection(GetModulHelperNode(FModulIndex));
}

NL_REGISTER_CLASS(TK40ModulHelperNode, "KP7.FileHandler.ModulNode")
{
    c.Field(u"FModul", &TK40ModulHelperNode::FModul);
    c.Property(u"Modul", &TK40ModulHelperNode::Modul);
}

NL_REGISTER_CLASS(TK40FileHandler, "KP7.FileHandler.K40")
{
    using C = TK40FileHandler;
    c.Field(u"FK40FileData", &C::FK40FileData);
    c.Field(u"FFileName", &C::FFileName);
    c.Field(u"FModulIndex", &C::FModulIndex);
    c.Property(u"FileName", &C::FileName, &C::SetFileName);
    c.Property(u"K40FileData", &C::K40FileData);
    c.Property(u"Project", &C::Project);
    c.Property(u"ModulIndex", &C::ModulIndex, &C::SetModulIndex);
}

void RegisterTypesOfTK40FileHandler()
{
    TypeOf<TK40ModulHelperNode>();
    TypeOf<TK40FileHandler>();
}

} // namespace kp7
