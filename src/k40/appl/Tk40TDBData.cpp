#include "k40/appl/Tk40TDBData.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/util/ProcessSlot.h"
#include "tdb40/TDB40File.h"

using namespace nlib;

namespace k40 {

namespace {

// One slot per application type, so that an entry left behind is named by its type.
ProcessSlot<TK40ApplData*>& K40ApplDataSlot(tdb40::TApplicationTyp applTyp)
{
    static ProcessSlot<TK40ApplData*> kp7("k40 application data atKP7");
    static ProcessSlot<TK40ApplData*> kov40("k40 application data atKOV40");
    static ProcessSlot<TK40ApplData*> kov40erp("k40 application data atKOV40erp");
    switch (applTyp) {
    case tdb40::TApplicationTyp::atKP7:
        return kp7;
    case tdb40::TApplicationTyp::atKOV40:
        return kov40;
    case tdb40::TApplicationTyp::atKOV40erp:
        break;
    }
    return kov40erp;
}

bool K40ApplDataKnownTyp(tdb40::TApplicationTyp applTyp)
{
    return uint8_t(applTyp) <= uint8_t(tdb40::TApplicationTyp::atKOV40erp);
}

} // namespace

tdb40::TTDBRoot* Tk40TDBData::TDBRoot() const { return FTDB40 ? FTDB40->Root() : nullptr; }

TK40ApplData* K40ApplData(tdb40::TApplicationTyp applTyp)
{
    if (!K40ApplDataKnownTyp(applTyp))
        return nullptr;
    return K40ApplDataSlot(applTyp).Get();
}

TK40ApplData* SetK40ApplData(tdb40::TApplicationTyp applTyp, TK40ApplData* data)
{
    if (!K40ApplDataKnownTyp(applTyp))
        throw Exception(QStringLiteral("Invalid application type %1").arg(int(applTyp)));
    return K40ApplDataSlot(applTyp).Exchange(data);
}

void ClearK40ApplData()
{
    for (auto typ : {tdb40::TApplicationTyp::atKP7, tdb40::TApplicationTyp::atKOV40, tdb40::TApplicationTyp::atKOV40erp})
        K40ApplDataSlot(typ).Clear();
}

NL_REGISTER_CLASS(Tk40TDBData, "K40.Appl.TDBData") {}
NL_REGISTER_CLASS(TK40ApplData, "K40.Appl.Data") {}

void RegisterTypesOfTk40TDBData()
{
    TypeOf<Tk40TDBData>();
    TypeOf<TK40ApplData>();
}

} // namespace k40
