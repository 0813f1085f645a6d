/*
 * Keeps a project's addresses and commission, presets them and reports what is missing. The
 * constructor makes the four parts first and then fills recipient and sender from the
 * application-wide settings, as far as these exist. Validate only adds errors to the list and
 * leaves the data as it is.
 */
#include "kp7/data/Tkp7ProjectData.h"

#include "k40/appl/TK40SettingSystem.h"
#include "k40/appl/TK40SettingUser.h"
#include "k40/appl/TKommissionData.h"
#include "k40/appl/Tk40TDBData.h"
#include "nlib/app/TNLAddress.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLMessageList.h"

using namespace nlib;
using namespace Qt::StringLiterals;

namespace kp7 {

namespace {
// One empty field is enough to make the address incomplete.
bool Unvollstaendig(const TNLAddress* AAddress)
{
    return AAddress->Name1().isEmpty() || AAddress->StrNr().isEmpty() || AAddress->PLZ().isEmpty()
        || AAddress->Ort().isEmpty();
}

const QString kAdresseUnvollstaendig = u"Adressangaben sind unvollständig. Bitte füllen Sie die fehlenden Angaben aus."_s;
} // namespace

Tkp7ProjectData::Tkp7ProjectData(TNLCustomNode* parent)
    : k40::TK40ProjectData(parent), FAbsender(new TNLAddress(this)), FEmpfaenger(new TNLAddress(this)),
      FLieferanschrift(new TNLAddress(this)), FKommissionData(new k40::TKommissionData(this))
{
    // Goes through the setter while FKORVADirekt is still false, so it counts as a change and
    // fills the recipient; FEmpfaenger must exist by then.
    SetKORVADirekt(true);
    if (k40::TK40SettingUser* user = k40::TK40ApplData::SettingUser)
        FAbsender->LoadFromObject(user->Absender());
}

Tkp7ProjectData::~Tkp7ProjectData()
{
    delete FKommissionData;
    delete FLieferanschrift;
    delete FEmpfaenger;
    delete FAbsender;
}

void Tkp7ProjectData::SetKORVADirekt(bool AValue)
{
    // Setting the same value again leaves the recipient alone, so an address edited since is not
    // overwritten.
    if (AValue == FKORVADirekt)
        return;
    FKORVADirekt = AValue;
    k40::TK40SettingSystem* system = k40::TK40ApplData::SettingSystem;
    // Without a system setting, true empties the recipient as well.
    if (AValue && system)
        FEmpfaenger->LoadFromObject(system->KORVAAnschrift());
    else
        FEmpfaenger->Clear();
}

// The delivery address is not checked, so it may stay empty.
void Tkp7ProjectData::Validate(TNLMessageList* AMessageList)
{
    if (Unvollstaendig(FAbsender))
        AMessageList->AddError(FAbsender, u"Absender"_s, kAdresseUnvollstaendig);
    if (Unvollstaendig(FEmpfaenger))
        AMessageList->AddError(FEmpfaenger, u"Empfänger"_s, kAdresseUnvollstaendig);
    if (FKommissionData->Kommission().isEmpty())
        AMessageList->AddError(FKommissionData, u"Kommission"_s,
                               u"Angaben sind unvollständig. Bitte füllen Sie die fehlenden Angaben aus."_s);
}

NL_REGISTER_CLASS(Tkp7ProjectData, "KP7.Project.Data")
{
    using C = Tkp7ProjectData;
    c.Field(u"FAbsender", &C::FAbsender).IO();
    c.Field(u"FEmpfaenger", &C::FEmpfaenger).IO();
    c.Field(u"FLieferanschrift", &C::FLieferanschrift).IO();
    c.Field(u"FKommissionData", &C::FKommissionData).IO();
    // Stored as a plain field beside the recipient, so reading it does not go through
    // SetKORVADirekt and refill the stored address.
    c.Field(u"FKORVADirekt", &C::FKORVADirekt).IO();
    c.Property(u"Absender", &C::Absender);
    c.Property(u"Empfaenger", &C::Empfaenger);
    c.Property(u"Lieferanschrift", &C::Lieferanschrift);
    c.Property(u"KommissionData", &C::KommissionData);
    c.Property(u"KORVADirekt", &C::KORVADirekt, &C::SetKORVADirekt);
}

void RegisterTypesOfTkp7ProjectData() { TypeOf<Tkp7ProjectData>(); }

} // namespace kp7
