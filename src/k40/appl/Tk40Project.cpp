#include "k40/appl/Tk40Project.h"

#include "k40/appl/TK40ProjectData.h"
#include "nlib/app/INLUserInterface.h"
#include "nlib/app/TNLFileHandlerAppl.h"
#include "nlib/core/ENLIOException.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLBinReader.h"
#include "nlib/core/TNLBinWriter.h"
#include "nlib/core/TNLCustomObject.h"
#include "nlib/core/TNLListNodeRtti.h"
#include "nlib/core/TNLMessageList.h"
#include "nlib/core/TNLRecordCache.h"
#include "nlib/core/TNLSuperValueHandler.h"
#include "nlib/core/TNLTypeDefList.h"
#include "nlib/util/Format.h"
#include "nlib/util/ScopeExit.h"

#include <algorithm>

NL_INSTANTIATE_LIST_NODE(k40::Tk40Modul)

using namespace nlib;
using namespace Qt::StringLiterals;

namespace k40 {

Tk40Project::Tk40Project(TNLCustomNode* parent)
    : TNLListNode<Tk40Modul>(parent), FMessageList(new TNLMessageList(this))
{
}

Tk40Project::~Tk40Project()
{
    delete FMessageList;
    FMessageList = nullptr;
    SetCurrentModul(nullptr);
}

QString Tk40Project::GetName() { return u"KOV40 Projekt"_s; }

void Tk40Project::Setup()
{
    ReportSkipped();
    TNLListNode<Tk40Modul>::Setup();
}

bool Tk40Project::Validate()
{
    // The list is derived from the project, not part of what is stored: refilling it is no
    // change of the document (an opened project would otherwise count as changed).
    TNLSuspendNotification quiet;
    FMessageList->Clear();
    Validate(FMessageList);
    return FMessageList->GetCount() == 0;
}

void Tk40Project::Validate(TNLMessageList* AMessageList)
{
    if (GetCount() == 0)
        AMessageList->AddError(this, u"Projekt"_s,
                               u"Es sind keine Produkte angelegt. Bitte fügen Sie ein oder mehrere Produkte in das Projekt ein."_s);
    // The project data's problems go to the caller's list as well: into the project's own
    // list they would be missing from the messages a caller shows before printing.
    if (TK40ProjectData* data = GetProjectData())
        data->Validate(AMessageList);
}

Tk40Modul* Tk40Project::InsertModul(int32_t AIndex, tdb40::Tk40ProductTyp AProductTyp)
{
    const int32_t index = AIndex == -1 ? GetCount() : std::clamp(AIndex, 0, GetCount());
    Tk40Modul* modul = Insert(index);
    if (!modul)
        return nullptr;
    modul->SetProductTyp(AProductTyp);
    bool updated = false;
    {
        // A module that does not come up complete is not left in the list, also when its
        // update raised.
        ScopeExit drop([&] {
            if (!updated)
                Delete(IndexOf(modul));
        });
        updated = modul->Update();
    }
    return updated ? modul : nullptr;
}

bool Tk40Project::IterateAusschrTextArtikel(const Tk40AusschrTextArtikelMethod& AMethod)
{
    for (int32_t i = 0; i < GetCount(); ++i)
        if (!GetModul(i)->IterateAusschrTextArtikel(AMethod))
            return false;
    return true;
}

Tk40Modul* Tk40Project::CurrentModul() const
{
    return FCurrentModulIndex >= 0 && FCurrentModulIndex < GetCount() ? GetModul(FCurrentModulIndex) : nullptr;
}

void Tk40Project::SetCurrentModul(Tk40Modul* AModul)
{
    FCurrentModulIndex = AModul ? IndexOf(AModul) : -1;
    FCurViewIndex = -1;
    FCurFieldIndex = -1;
    FCurColIndex = -1;
    FCurRowIndex = -1;
}

void Tk40Project::RTTI_PreSave(TNLBinWriter& writer, bool& done)
{
    done = false;
    if (!TNLRecordCache::Active()) {
        WriteChildren(writer);
        return;
    }
    // The modules are the parts of a project file whose records a document keeps between two
    // writes: the same bytes as the list's own, each module's record taken over when it can.
    writer.WriteByte(5);
    writer.WriteCount(uint32_t(GetCount()));
    for (int32_t i = 0; i < GetCount(); ++i)
        TNLRecordCache::WriteRecord(writer, GetModul(i), i);
}

void Tk40Project::Skip(const QString& AMessage, const QString& AClassName)
{
    const ENLIOException error(AMessage);
    if (TNLFileHandlerAppl* appl = FileHandlerAppl())
        appl->ErrorLog().Log(&error);
    FSkippedObjects.append(AClassName);
}

void Tk40Project::RTTI_PreLoad(TNLBinReader& reader, bool& done)
{
    done = false;
    reader.ReadByte();
    const uint32_t count = reader.ReadCount(2); // each element at least its type ID
    DeleteAll();
    FSkippedObjects.clear();
    // Parts that set a value while they are made must not start a validation of a module that
    // is half read: the modules are validated when the opened project is set up.
    const bool enabled = SuperValueHandler().Enabled();
    SuperValueHandler().SetEnabled(false);
    ScopeExit restore([enabled] { SuperValueHandler().SetEnabled(enabled); });
    const TypeInfo& modulClass = TypeOf<Tk40Modul>();
    for (uint32_t i = 0; i < count; ++i) {
        const qint64 start = reader.Position();
        TNLTypeDef* def = reader.ReadTypeDef();
        if (!def) {
            Skip(u"Can't read Object"_s, QString());
            continue;
        }
        const TypeInfo* type = def->RttiType();
        if (!type || type->Kind() != TTypeKind::tkClass || !type->InheritsFrom(modulClass)) {
            // Nothing of a class that is no module is made just to be thrown away: its record
            // is passed over whole.
            reader.BeginReadObject();
            QByteArray skipped(reader.BytesLeft(), Qt::Uninitialized);
            reader.ReadBuffer(skipped.data(), skipped.size());
            reader.EndReadObject();
            Skip(Format(u"Invalid Type %s", {def->QualifiedName()}), def->QualifiedName());
            continue;
        }
        reader.Seek(start);
        TObject* object = nullptr;
        {
            ScopeExit freeRead([&object] { delete object; }); // made by the reader, not yet in the list
            reader.ReadObject(object, this, &modulClass);
            freeRead.Dismiss();
        }
        auto* modul = static_cast<Tk40Modul*>(object);
        if (!modul) {
            Skip(u"Can't read Object"_s, def->QualifiedName());
            continue;
        }
        modul->SetParent(this);
        Add(modul);
    }
}

void Tk40Project::ReportSkipped()
{
    if (FSkippedObjects.isEmpty())
        return;
    QStringList names;
    for (const QString& name : FSkippedObjects)
        names.append(name.isEmpty() ? u"leerer Eintrag"_s : name);
    FSkippedObjects.clear();
    UserInterface().MessageBox(
        Format(u"Beim Öffnen des Projekts wurden %d gespeicherte Objekte nicht gelesen und übergangen (%s). "
               u"Beim nächsten Speichern gehen sie verloren.",
               {int32_t(names.size()), names.join(u", "_s)}),
        TMsgDlgType::mtWarning, TMsgDlgButtons{TMsgDlgBtn::mbOK});
}

NL_REGISTER_CLASS(Tk40Project, "K40.Appl.Project")
{
    using C = Tk40Project;
    c.Field(u"FProductDataClass", &C::FProductDataClass);
    c.Field(u"FApplTyp", &C::FApplTyp);
    c.Field(u"FTDB40Revision", &C::FTDB40Revision).IO();
    c.Field(u"FMessageList", &C::FMessageList).IO();
    c.Field(u"FCurrentModulIndex", &C::FCurrentModulIndex).IO();
    c.Field(u"FCurViewIndex", &C::FCurViewIndex).IO();
    c.Field(u"FCurFieldIndex", &C::FCurFieldIndex).IO();
    c.Field(u"FCurColIndex", &C::FCurColIndex).IO();
    c.Field(u"FCurRowIndex", &C::FCurRowIndex).IO();
    c.Property(u"ApplTyp", &C::GetApplTyp);
    c.Property(u"TDB40Revision", &C::GetTDB40Revision, &C::SetTDB40Revision);
    c.Property(u"ProjectData", &C::ProjectData);
    c.Property(u"MessageList", &C::MessageList);
    c.Property(u"CurrentModul", &C::CurrentModul, &C::SetCurrentModul);
    c.Property(u"CurrentModulIndex", &C::CurrentModulIndex, &C::SetCurrentModulIndex);
    c.Property(u"CurViewIndex", &C::CurViewIndex, &C::SetCurViewIndex);
    c.Property(u"CurFieldIndex", &C::CurFieldIndex, &C::SetCurFieldIndex);
    c.Property(u"CurColIndex", &C::CurColIndex, &C::SetCurColIndex);
    c.Property(u"CurRowIndex", &C::CurRowIndex, &C::SetCurRowIndex);
    c.Method(u"RTTI_PreLoad", &C::RTTI_PreLoad);
    c.Method(u"RTTI_PreSave", &C::RTTI_PreSave);
}

void RegisterTypesOfTk40Project() { TypeOf<Tk40Project>(); }

} // namespace k40
