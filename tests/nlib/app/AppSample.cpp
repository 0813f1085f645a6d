/*
 * Builds the sample settings of the tests and registers the sample types under one unit name.
 * Constructors give each setting its name and mode, registration blocks tie fields to their XML
 * names, and RegisterAppTestTypes then names the types one after another between BeginRegistration
 * and EndRegistration.
 */
#include "AppSample.h"
#include "UpdateSample.h"
#include "FileSample.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"

using namespace Qt::StringLiterals;
using namespace nlib;

namespace apptest {

TUserSetting::TUserSetting(TNLCustomNode* parent) : TNLSetting(parent)
{
    // Read before SetName and SetMode, so the field holds what the base constructor left behind
    // and not an effect of this body.
    PrefixAtConstruction = Prefix();
    SetName(u"User"_s);
    SetMode(TSettingsMode::smReadWrite);
}

void TUserSetting::Check(TStringList& messages)
{
    ++Checks;
    TNLSetting::Check(messages);
}

TListsSetting::TListsSetting(TNLCustomNode* parent) : TNLSetting(parent)
{
    SetName(u"Lists"_s);
    SetMode(TSettingsMode::smReadOnly);
}

TFirmSetting::TFirmSetting(TNLCustomNode* parent)
    : TNLSetting(parent), Address(new TNLAddress(this)), Titles(new TNLTitleList(this))
{
    SetName(u"Firm"_s);
    SetMode(TSettingsMode::smReadWrite);
}

TFirmSetting::~TFirmSetting()
{
    // Both objects come from this class's constructor with the setting as parent; they are deleted
    // here, before the base destructor runs.
    delete Address;
    delete Titles;
}

NL_REGISTER_CLASS(TFirmSetting, "AppSample")
{
    c.Field(u"FAddress", &TFirmSetting::Address).Attr<XMLAttribute>(u"Address", false);
    c.Field(u"FTitles", &TFirmSetting::Titles).Attr<XMLAttribute>(u"Titles", false);
}
NL_REGISTER_CLASS(TUserSetting, "AppSample") { c.Field(u"FText", &TUserSetting::Text).Attr<XMLAttribute>(u"Text", false); }
NL_REGISTER_CLASS(TListsSetting, "AppSample") { c.Field(u"FText", &TListsSetting::Text).Attr<XMLAttribute>(u"Text", false); }

} // namespace apptest

namespace kp7test {

void RegisterAppTestTypes()
{
    using namespace apptest;
    TypeRegistry::BeginRegistration(u"AppSample");
    TypeOf<TUserSetting>();
    TypeOf<TListsSetting>();
    TypeOf<TFirmSetting>();
    TypeOf<TSampleNote>();
    TypeOf<TNLListNode<TSampleNote>>();
    TypeOf<TSampleDoc>();
    TypeOf<TTestUpdateHandler>();
    TypeRegistry::EndRegistration();
}

} // namespace kp7test
