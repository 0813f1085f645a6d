/*
 * Sets up a read-only setting that owns one address and finds its folder either through a
 * process-wide slot or through the inherited path.
 */
#include "k40/appl/TK40SettingSystem.h"

#include "nlib/app/TNLAddress.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/util/NLib5FileUtils.h"

using namespace nlib;

namespace k40 {

TK40SettingSystem::TK40SettingSystem(TNLCustomNode* parent) : TNLSetting(parent)
{
    SetMode(TSettingsMode::smReadOnly);
    SetMustExist(true);
    SetName(QStringLiteral("System"));
    SetFolderTyp(TNLFolderTyp::ftProgramCurrent);
    FKORVAAnschrift = new TNLAddress(this);
}

TK40SettingSystem::~TK40SettingSystem() { delete FKORVAAnschrift; }

QString TK40SettingSystem::Path() const
{
    // The slot is asked on every call, so a folder installed later takes effect at once; the
    // delimiter makes the result ready for a file name.
    if (const auto& folder = ProgramFolderSlot().Get())
        return IncludePathDelimiter(folder());
    return TNLSetting::Path();
}

ProcessSlot<std::function<QString()>>& TK40SettingSystem::ProgramFolderSlot()
{
    // Created on the first call and then shared by the whole process.
    static ProcessSlot<std::function<QString()>> slot("k40 program folder of the System setting");
    return slot;
}

NL_REGISTER_CLASS(TK40SettingSystem, "K40.Appl.Setting")
{
    c.Field(u"FKORVAAnschrift", &TK40SettingSystem::FKORVAAnschrift).Attr<XMLAttribute>(u"KORVAAnschrift", false);
}

void RegisterTypesOfTK40SettingSystem() { TypeOf<TK40SettingSystem>(); }

} // namespace k40
