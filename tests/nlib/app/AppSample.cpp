#include "AppSample.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"

using namespace Qt::StringLiterals;
using namespace nlib;

namespace apptest {

TUserSetting::TUserSetting(TNLCustomNode* parent) : TNLSetting(parent)
{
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

NL_REGISTER_CLASS(TUserSetting, "AppSample") { c.Field(u"FText", &TUserSetting::Text).Attr<XMLAttribute>(u"Text", false); }
NL_REGISTER_CLASS(TListsSetting, "AppSample") { c.Field(u"FText", &TListsSetting::Text).Attr<XMLAttribute>(u"Text", false); }

void RegisterAppSamples()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    TypeRegistry::BeginRegistration(u"AppSample");
    TypeOf<TUserSetting>();
    TypeOf<TListsSetting>();
    TypeRegistry::EndRegistration();
}

} // namespace apptest
