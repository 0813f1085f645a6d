/*
 * Holds the root object of a project file together with its header, and reads and writes both. The
 * header is built for the class's own ident, and a loaded one is accepted only if that ident
 * matches. On saving, the root project goes out ahead of the base class's part; on loading it is
 * read back in the same place and then passed to AdoptRoot, where subclasses complete it.
 */
#include "kp7/data/TK40FileData.h"

#include "k40/appl/Tk40Project.h"
#include "k40/appl/Tk40TDBData.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLBinReader.h"
#include "nlib/core/TNLBinWriter.h"
#include "nlib/core/TNLLink.h"
#include "nlib/util/Exception.h"
#include "nlib/util/Format.h"
#include "nlib/util/ScopeExit.h"
#include "tdb40/TDB40File.h"

#include <cstring>

using namespace nlib;

namespace kp7 {

TK40FileData::TK40FileData(TNLCustomNode* parent) : TNLOwner(parent)
{
    if (k40::Tk40TDBData* data = k40::TK40ApplData::TDBData(GetApplTyp()))
        SetSubOwner(data->TDB40());
    // Virtual calls made during this constructor end in this class, so the header gets "KOV40"
    // here; a subclass with another ident has to run InitHeader again in its own constructor.
    InitHeader();
}

TK40FileData::~TK40FileData() = default;

QString TK40FileData::GetApplIdent() const { return QStringLiteral("KOV40"); }

void TK40FileData::InitHeader()
{
    FApplHeader.Init(GetApplIdent());
    SetHeaderVersions(FApplHeader);
}

void TK40FileData::SetHeaderVersions(TNLApplHeader& AHeader) const
{
    AHeader.Version = k40::TK40ApplData::ApplVersion;
    k40::Tk40TDBData* data = k40::TK40ApplData::TDBData(GetApplTyp());
    AHeader.LinkVer = data && data->TDB40() ? data->TDB40()->ApplHeader().Version : TVersion{};
}

void TK40FileData::CheckApplIdent(const TNLApplHeader& AHeader) const
{
    TNLApplHeader own;
    own.Init(GetApplIdent());
    if (std::memcmp(AHeader.Ident, own.Ident, sizeof(own.Ident)) != 0)
        throw Exception(Format(u"Invalid ApplIdent \"%s\"", {AHeader.IdentText()}));
}

void TK40FileData::SetApplHeader(TNLApplHeader AValue)
{
    CheckApplIdent(AValue);
    const TVersion theirs = AValue.Version;
    const TVersion ours = k40::TK40ApplData::ApplVersion;
    // Taken from AValue, because SetHeaderVersions below overwrites the version in the stored
    // header. If the program were 2.1, a file of 2.3 would set the flag, while 2.1 or 3.0 would
    // not.
    FNewerMinorVersion = theirs[TVersionTyp::vtMajor] == ours[TVersionTyp::vtMajor]
                         && theirs[TVersionTyp::vtMinor] > ours[TVersionTyp::vtMinor];
    FApplHeader = AValue;
    SetHeaderVersions(FApplHeader);
}

k40::Tk40Project* TK40FileData::K40Project() const
{
    return dynamic_cast<k40::Tk40Project*>(const_cast<TK40FileData*>(this)->GetRoot());
}

void TK40FileData::RTTI_PreSave(TNLBinWriter& writer, bool& done)
{
    // Has to stay the first thing written, since RTTI_PreLoad reads the root before it calls the
    // base class.
    writer.WriteObject(&RootLink());
    TNLOwner::RTTI_PreSave(writer, done);
}

void TK40FileData::RTTI_PreLoad(TNLBinReader& reader, bool& done)
{
    // The root made by the constructor gives way to the stored one.
    RootLink().SetObj(nullptr);
    BeginLoad();
    {
        // If ReadObject throws, EndLoad closes what BeginLoad opened. Its own exceptions are
        // swallowed, as one escaping during unwinding would terminate the program. After a
        // successful read the guard is dismissed and EndLoad is not called here.
        ScopeExit endOnFailure([this] {
            try {
                EndLoad();
            } catch (...) {
            }
        });
        TObject* link = &RootLink();
        reader.ReadObject(link, this);
        endOnFailure.Dismiss();
    }
    TNLOwner::RTTI_PreLoad(reader, done);
    // The root has just been replaced, so what AdoptRoot gave the constructor's project must be
    // given again to the one read.
    if (k40::Tk40Project* project = K40Project())
        AdoptRoot(project);
}

NL_REGISTER_CLASS(TK40FileData, "KP7.FileData.K40")
{
    using C = TK40FileData;
    c.Property(u"ApplHeader", &C::ApplHeader, &C::SetApplHeader);
    c.Property(u"ApplTyp", &C::ApplTyp);
    c.Property(u"K40Project", &C::K40Project);
    c.Method(u"RTTI_PreLoad", &C::RTTI_PreLoad);
    c.Method(u"RTTI_PreSave", &C::RTTI_PreSave);
}

void RegisterTypesOfTK40FileData() { TypeOf<TK40FileData>(); }

} // namespace kp7
