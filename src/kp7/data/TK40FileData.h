#pragma once

#include "nlib/core/NLib5Types.h"
#include "nlib/core/TNLOwner.h"
#include "tdb40/types/TDB40Types.h"

#include <QString>

namespace nlib {
class TNLBinReader;
class TNLBinWriter;
} // namespace nlib

namespace k40 {
class Tk40Project;
}

namespace kp7 {

/// The root of a project file: the owner of the project's links, reading the parts database of
/// its application type through that database as its sub-owner, with the file's application
/// header. A file's header is taken only when it carries this class's ident; the version
/// fields then name the running program and the loaded database, whatever the file held.
/// The root object (the project) is stored ahead of the link segments, so that its reference
/// is counted when it is read back.
class TK40FileData : public nlib::TNLOwner {
    NL_OBJECT(TK40FileData, nlib::TNLOwner)
public:
    explicit TK40FileData(nlib::TNLCustomNode* parent = nullptr);
    ~TK40FileData() override;

    /// "KOV40".
    virtual QString GetApplIdent() const;
    /// Version: the program's (application data); LinkVer: that of the loaded parts database's
    /// header (zero without one).
    virtual void SetHeaderVersions(nlib::TNLApplHeader& AHeader) const;
    /// atKP7.
    virtual tdb40::TApplicationTyp GetApplTyp() const { return tdb40::TApplicationTyp::atKP7; }
    tdb40::TApplicationTyp ApplTyp() const { return GetApplTyp(); }

    nlib::TNLApplHeader ApplHeader() const { return FApplHeader; }
    /// "Invalid ApplIdent \"%s\"" for another ident (all 33 characters compared); else the
    /// header is taken and its versions set anew. Remembers whether the file came from a newer
    /// minor version of the program.
    void SetApplHeader(nlib::TNLApplHeader AValue);
    /// "Invalid ApplIdent \"%s\"" when the header's ident (all 33 characters) is not this
    /// class's.
    void CheckApplIdent(const nlib::TNLApplHeader& AHeader) const;
    /// The file named a newer minor version of the program than the running one.
    bool NewerMinorVersion() const { return FNewerMinorVersion; }

    /// The root link's object as a project; none when it is none.
    k40::Tk40Project* K40Project() const;

    void RTTI_PreSave(nlib::TNLBinWriter& writer, bool& done);
    void RTTI_PreLoad(nlib::TNLBinReader& reader, bool& done);

protected:
    /// The header of a new file of this class: ident, GUID, time, versions. Each class's
    /// constructor runs it for its own ident.
    void InitHeader();
    /// Gives a root that was read (or made) what the file knows and does not store; nothing
    /// here.
    virtual void AdoptRoot(k40::Tk40Project* AProject) {}

private:
    nlib::TNLApplHeader FApplHeader;
    bool FNewerMinorVersion = false;
};

void RegisterTypesOfTK40FileData();

} // namespace kp7
