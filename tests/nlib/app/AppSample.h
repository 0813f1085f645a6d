#pragma once

#include "nlib/app/TNLAddress.h"
#include "nlib/app/TNLSetting.h"

#include <QString>

namespace apptest {

/// A setting "User" with one text field stored in its file as "Text"; counts its checks.
class TUserSetting : public nlib::TNLSetting {
    NL_OBJECT(TUserSetting, nlib::TNLSetting)
public:
    explicit TUserSetting(nlib::TNLCustomNode* parent = nullptr);
    void Check(nlib::TStringList& messages) override;

    QString Text = QStringLiteral("default");
    int Checks = 0;
    /// The prefix the base had set when this constructor's body ran.
    QString PrefixAtConstruction;
};

/// A second setting class, "Lists", read-only.
class TListsSetting : public nlib::TNLSetting {
    NL_OBJECT(TListsSetting, nlib::TNLSetting)
public:
    explicit TListsSetting(nlib::TNLCustomNode* parent = nullptr);
    QString Text;
};

/// A setting "Firm" holding an address and a title list as XML fields.
class TFirmSetting : public nlib::TNLSetting {
    NL_OBJECT(TFirmSetting, nlib::TNLSetting)
public:
    explicit TFirmSetting(nlib::TNLCustomNode* parent = nullptr);
    ~TFirmSetting() override;
    nlib::TNLAddress* Address;
    nlib::TNLTitleList* Titles;
};

} // namespace apptest
