#pragma once

#include "nlib/app/TNLSetting.h"
#include "nlib/util/ProcessSlot.h"

#include <QString>

#include <functional>

namespace nlib {
class TNLAddress;
}

namespace k40 {

/// The setting "System": what the installation delivers beside the program and the program
/// never writes, the firm's address. Read only; its file must exist in the program's own
/// folder (a missing one is the setting's initialisation error, and the address stays empty).
class TK40SettingSystem : public nlib::TNLSetting {
    NL_OBJECT(TK40SettingSystem, nlib::TNLSetting)
public:
    explicit TK40SettingSystem(nlib::TNLCustomNode* parent = nullptr);
    ~TK40SettingSystem() override;

    /// The program's folder, or the one installed in ProgramFolderSlot.
    QString Path() const override;

    nlib::TNLAddress* KORVAAnschrift() const { return FKORVAAnschrift; }

    /// Answers the folder that stands in for the program's own folder: tests put the file of
    /// the setting into a temporary folder instead of beside the test binary.
    static nlib::ProcessSlot<std::function<QString()>>& ProgramFolderSlot();

private:
    nlib::TNLAddress* FKORVAAnschrift;
};

void RegisterTypesOfTK40SettingSystem();

} // namespace k40
