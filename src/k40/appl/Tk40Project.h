#pragma once

#include "k40/appl/Tk40Modul.h"
#include "k40/intf/Ik40Project.h"
#include "nlib/core/TNLListNode.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace nlib {
class TNLBinReader;
class TNLBinWriter;
class TNLMessageList;
} // namespace nlib

namespace k40 {

class TK40ProjectData;

/// The content of one project file: the ordered, owned list of modules, the project's
/// messages, the current module with the view position remembered for it, and the revision
/// of the parts database the modules were last brought up to date with. The application
/// layer supplies the project data and the module class.
///
/// Loading passes over a stored element that is not a module (a class the program does not
/// know, or one of another kind) instead of failing the whole file; every element passed over
/// is written into the document handler's error log and reported to the user once, when the
/// opened project is set up, since the next save would lose it.
class Tk40Project : public nlib::TNLListNode<Tk40Modul>, public Ik40Project {
    NL_OBJECT(Tk40Project, nlib::TNLListNode<Tk40Modul>)
public:
    explicit Tk40Project(nlib::TNLCustomNode* parent = nullptr);
    ~Tk40Project() override;

    uint16_t GetSegmentID() const override { return 1; }
    /// Always "KOV40 Projekt", whatever name is stored.
    QString GetName() override;
    /// The parent: the file data that holds the project's links.
    nlib::TNLCustomNode* GetOwner() const override { return Parent(); }
    nlib::TNLCustomNode* GetRoot() override { return this; }
    /// Reports the elements passed over while loading, then sets the modules up.
    void Setup() override;

    /// None here; the application layer's project holds its project data.
    virtual TK40ProjectData* GetProjectData() const { return nullptr; }
    TK40ProjectData* ProjectData() const { return GetProjectData(); }
    /// Clears the project's messages, validates into them and answers whether none came.
    virtual bool Validate();
    /// "Projekt" when the project holds no module, then the project data's checks, all into
    /// the given list.
    virtual void Validate(nlib::TNLMessageList* AMessageList);

    /// A new module of the kind at the index (-1: at the end; else clamped to 0 .. Count),
    /// brought up to date; none, and nothing left behind, when its first update fails.
    Tk40Modul* InsertModul(int32_t AIndex, tdb40::Tk40ProductTyp AProductTyp);
    Tk40Modul* GetModul(int32_t AIndex) const { return GetListItem(AIndex); }
    /// Every module's tender-text articles in list order; false as soon as one walk stopped.
    bool IterateAusschrTextArtikel(const Tk40AusschrTextArtikelMethod& AMethod);

    /// The module at the current index; none when the index lies outside the list.
    Tk40Modul* CurrentModul() const;
    /// Remembers the module's index (-1 when it is none or not in the list) and forgets the
    /// view position.
    void SetCurrentModul(Tk40Modul* AModul);
    int32_t CurrentModulIndex() const { return FCurrentModulIndex; }
    void SetCurrentModulIndex(int32_t AIndex) { FCurrentModulIndex = AIndex; }
    int32_t CurViewIndex() const { return FCurViewIndex; }
    void SetCurViewIndex(int32_t AIndex) { FCurViewIndex = AIndex; }
    int32_t CurFieldIndex() const { return FCurFieldIndex; }
    void SetCurFieldIndex(int32_t AIndex) { FCurFieldIndex = AIndex; }
    int32_t CurColIndex() const { return FCurColIndex; }
    void SetCurColIndex(int32_t AIndex) { FCurColIndex = AIndex; }
    int32_t CurRowIndex() const { return FCurRowIndex; }
    void SetCurRowIndex(int32_t AIndex) { FCurRowIndex = AIndex; }

    nlib::TNLMessageList* MessageList() const { return FMessageList; }

    tdb40::TApplicationTyp GetApplTyp() const override { return FApplTyp; }
    void SetApplTyp(tdb40::TApplicationTyp AApplTyp) { FApplTyp = AApplTyp; }
    const nlib::TypeInfo* GetProductDataClass() const override { return FProductDataClass; }
    void SetProductDataClass(const nlib::TypeInfo* AClass) { FProductDataClass = AClass; }
    int32_t GetTDB40Revision() const override { return FTDB40Revision; }
    void SetTDB40Revision(int32_t ARevision) override { FTDB40Revision = ARevision; }

    /// The class names of the stored elements the last load passed over, until they are
    /// reported.
    const QStringList& SkippedObjects() const { return FSkippedObjects; }

    /// The module list as the object stream keeps it: the byte 5, the count, each module.
    void RTTI_PreSave(nlib::TNLBinWriter& writer, bool& done);
    void RTTI_PreLoad(nlib::TNLBinReader& reader, bool& done);

private:
    void Skip(const QString& AMessage, const QString& AClassName);
    void ReportSkipped();

    const nlib::TypeInfo* FProductDataClass = nullptr;
    tdb40::TApplicationTyp FApplTyp = tdb40::TApplicationTyp::atKP7;
    int32_t FTDB40Revision = 0;
    nlib::TNLMessageList* FMessageList;
    int32_t FCurrentModulIndex = -1;
    int32_t FCurViewIndex = -1;
    int32_t FCurFieldIndex = -1;
    int32_t FCurColIndex = -1;
    int32_t FCurRowIndex = -1;
    QStringList FSkippedObjects;
};

void RegisterTypesOfTk40Project();

} // namespace k40
