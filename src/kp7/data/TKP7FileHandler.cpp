/*
 * Connects a project document to its file and to the module clipboard. TKP7FileEvents gives the
 * document type its six callbacks: the file events note the name and decline the rest, while the
 * stream events pass the data to the handler's ReadFromStream and WriteToStream. Copy and Paste
 * move a whole module as a binary stream through the one clipboard buffer in TK40ApplData, which,
 * like the selection kept there, is shared beyond the single handler.
 */
#include "kp7/data/TKP7FileHandler.h"

#include "k40/appl/Tk40Project.h"
#include "k40/appl/Tk40TDBData.h"
#include "kp7/data/TKP7FileData.h"
#include "nlib/app/TNLFileItem.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLIO.h"
#include "nlib/core/TNLRecordCache.h"
#include "nlib/core/TNLSuperValueHandler.h"
#include "nlib/util/ScopeExit.h"

#include <QBuffer>

#include <algorithm>
#include <memory>

using namespace nlib;

namespace kp7 {

// Built with the same class that GetFileDataClass names; change the two together.
TKP7FileHandler::TKP7FileHandler(TNLCustomNode* parent) : TK40FileHandler(parent, new TKP7StandardFileData()) {}

const TypeInfo* TKP7FileHandler::GetFileDataClass() const { return &TypeOf<TKP7StandardFileData>(); }

TObject* TKP7FileHandler::GetSelection() const { return k40::TK40ApplData::GetSelection(); }

void TKP7FileHandler::SetSelection(TObject* AObject) { k40::TK40ApplData::SetSelection(AObject); }

void TKP7FileHandler::Copy(int32_t AIndex)
{
    QBuffer* clipboard = k40::TK40ApplData::ClipBoard;
    TK40ModulHelperNode* node = GetModulHelperNode(AIndex);
    // Checked before anything is written, so an index without a node or a node without a module
    // keeps the old clipboard content.
    if (!Project() || !node || !node->Modul() || !clipboard)
        return;
    // Written apart first: a failing write leaves the clipboard as it was.
    QBuffer written;
    written.open(QIODevice::ReadWrite);
    TNLIO::Save(&written, node->Modul(), TNLStreamTyp::Bin);
    // QBuffer refuses setData while it is open, hence the close first; opening it again puts the
    // position back to 0.
    clipboard->close();
    clipboard->setData(written.data());
    clipboard->open(QIODevice::ReadWrite);
}

void TKP7FileHandler::Paste(int32_t AIndex)
{
    k40::Tk40Project* project = Project();
    QBuffer* clipboard = k40::TK40ApplData::ClipBoard;
    if (!project || !clipboard || clipboard->data().isEmpty())
        return;
    // With three modules, -1 gives 0 and 7 gives 3, which appends.
    const int32_t index = std::clamp(AIndex, 0, project->GetCount());
    auto* modul = static_cast<k40::Tk40Modul*>(project->Insert(index));
    try {
        // A buffer of its own reads the content, so the clipboard's position stays put and the
        // same module can be pasted again.
        QBuffer stream;
        stream.setData(clipboard->data());
        stream.open(QIODevice::ReadOnly);
        TObject* object = modul;
        // Validated by the update below, not while half read.
        const bool enabled = SuperValueHandler().Enabled();
        // The former state is put back, not simply switched on. That happens on leaving the try
        // block, so on a failed read it comes before the catch block deletes the module.
        SuperValueHandler().SetEnabled(false);
        ScopeExit restore([enabled] { SuperValueHandler().SetEnabled(enabled); });
        TNLIO::Load(&stream, object, project, TNLIO::NoVersionLimit);
    } catch (...) {
        // A clipboard that does not read leaves no half-made module behind.
        project->Delete(project->IndexOf(modul));
        ResetModulHelperList();
        throw;
    }
    (void)modul->Update();
    // Reset before the node is looked up below, so that the lookup does not work on a list from
    // before the insert.
    ResetModulHelperList();
    SetModulIndex(project->IndexOf(modul));
    SetSelection(GetModulHelperNode(ModulIndex()));
    Change(TNLChangeMode::cmInsert, ModulIndex(), QString());
}

TObject* TKP7FileEvents::CreateObject() { return new TKP7FileHandler(); }

void TKP7FileEvents::InitObject(TObject* AObject)
{
    if (auto* handler = dynamic_cast<TKP7FileHandler*>(AObject))
        handler->Init();
}

void TKP7FileEvents::LoadObjectFromFile(QString& AFileName, TObject*& AObject, bool, bool& AHandled)
{
    if (auto* handler = dynamic_cast<TKP7FileHandler*>(AObject))
        handler->SetFileName(AFileName);
    // Not handled: only the name was taken here, and the content is read in LoadObjectFromStream.
    AHandled = false;
}

void TKP7FileEvents::LoadObjectFromStream(QIODevice* AStream, TObject*& AObject, bool)
{
    // A missing object is created here and goes back to the caller through the reference; an
    // object of another class is left unread.
    if (!AObject)
        AObject = new TKP7FileHandler();
    if (auto* handler = dynamic_cast<TKP7FileHandler*>(AObject))
        handler->ReadFromStream(AStream);
}

void TKP7FileEvents::SaveObjectToFile(QString& AFileName, TObject* AObject, bool, bool& AHandled)
{
    if (auto* handler = dynamic_cast<TKP7FileHandler*>(AObject)) {
        handler->SetFileName(AFileName);
        // A file is written whole, each module from its objects: what the user keeps does not
        // rest on every change having been told. The undo states after it take its records.
        handler->RecordCache().Clear();
    }
    AHandled = false;
}

void TKP7FileEvents::SaveObjectToStream(QIODevice* AStream, TObject* AObject, bool)
{
    if (auto* handler = dynamic_cast<TKP7FileHandler*>(AObject))
        handler->WriteToStream(AStream);
}

// The events are bound to this object, so it must outlive their use by the document type.
void TKP7FileEvents::Bind(TNLFileClass* AFileClass)
{
    AFileClass->OnCreateObject = TNLCreateObjectEvent(this, &TKP7FileEvents::CreateObject);
    AFileClass->OnInitObject = TNLObjectNotifyEvent(this, &TKP7FileEvents::InitObject);
    AFileClass->OnLoadObjectFromFile = TNLLoadObjectFromFileEvent(this, &TKP7FileEvents::LoadObjectFromFile);
    AFileClass->OnLoadObjectFromStream = TNLLoadObjectFromStreamEvent(this, &TKP7FileEvents::LoadObjectFromStream);
    AFileClass->OnSaveObjectToFile = TNLSaveObjectToFileEvent(this, &TKP7FileEvents::SaveObjectToFile);
    AFileClass->OnSaveObjectToStream = TNLSaveObjectToStreamEvent(this, &TKP7FileEvents::SaveObjectToStream);
}

NL_REGISTER_CLASS(TKP7FileHandler, "KP7.FileHandler") {}

void RegisterTypesOfTKP7FileHandler() { TypeOf<TKP7FileHandler>(); }

} // namespace kp7
