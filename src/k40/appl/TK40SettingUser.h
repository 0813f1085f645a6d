#pragma once

#include "nlib/app/TNLSetting.h"

namespace nlib {
class TNLAddress;
class TNLTitleList;
} // namespace nlib

namespace k40 {

/// The setting "User": the default sender of new projects and the title lists offered for
/// valves, elements and nozzles. Read at the start and written at the end and on request, in
/// the application's common data folder; it need not exist.
class TK40SettingUser : public nlib::TNLSetting {
    NL_OBJECT(TK40SettingUser, nlib::TNLSetting)
public:
    explicit TK40SettingUser(nlib::TNLCustomNode* parent = nullptr);
    ~TK40SettingUser() override;

    nlib::TNLAddress* Absender() const { return FAbsender; }
    nlib::TNLTitleList* FlanschArmaturList() const { return FFlanschArmaturList; }
    nlib::TNLTitleList* GewindeArmaturList() const { return FGewindeArmaturList; }
    nlib::TNLTitleList* PressfittingArmaturList() const { return FPressfittingArmaturList; }
    nlib::TNLTitleList* ElementTitleList() const { return FElementTitleList; }
    nlib::TNLTitleList* StutzenTitleList() const { return FStutzenTitleList; }

private:
    nlib::TNLAddress* FAbsender;
    nlib::TNLTitleList* FFlanschArmaturList;
    nlib::TNLTitleList* FGewindeArmaturList;
    nlib::TNLTitleList* FPressfittingArmaturList;
    nlib::TNLTitleList* FElementTitleList;
    nlib::TNLTitleList* FStutzenTitleList;
};

void RegisterTypesOfTK40SettingUser();

} // namespace k40
