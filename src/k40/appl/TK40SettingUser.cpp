/*
 * Sets up a writable setting that owns one address and five title lists, and registers each of
 * them under an XML name. The constructor creates the objects, the getters hand out the same
 * pointers for the setting's whole life, and the destructor frees them.
 */
#include "k40/appl/TK40SettingUser.h"

#include "nlib/app/TNLAddress.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"

using namespace nlib;

namespace k40 {

TK40SettingUser::TK40SettingUser(TNLCustomNode* parent) : TNLSetting(parent)
{
    SetMode(TSettingsMode::smReadWrite);
    SetMustExist(false);
    SetName(QStringLiteral("User"));
    SetFolderTyp(TNLFolderTyp::ftApplDataCommon);
    FAbsender = new TNLAddress(this);
    FFlanschArmaturList = new TNLTitleList(this);
    FGewindeArmaturList = new TNLTitleList(this);
    FPressfittingArmaturList = new TNLTitleList(this);
    FElementTitleList = new TNLTitleList(this);
    FStutzenTitleList = new TNLTitleList(this);
}

TK40SettingUser::~TK40SettingUser()
{
    // The members are raw pointers, so an object added in the constructor needs its delete here;
    // the order is the reverse of creation.
    delete FStutzenTitleList;
    delete FElementTitleList;
    delete FPressfittingArmaturList;
    delete FGewindeArmaturList;
    delete FFlanschArmaturList;
    delete FAbsender;
}

NL_REGISTER_CLASS(TK40SettingUser, "K40.Appl.Setting")
{
    using C = TK40SettingUser;
    // The XML name is separate from the field name: a field can be renamed freely, but a changed
    // XML name no longer matches files already written.
    c.Field(u"FAbsender", &C::FAbsender).Attr<XMLAttribute>(u"Absender", false);
    c.Field(u"FFlanschArmaturList", &C::FFlanschArmaturList).Attr<XMLAttribute>(u"Flanscharmaturen", false);
    c.Field(u"FGewindeArmaturList", &C::FGewindeArmaturList).Attr<XMLAttribute>(u"Gewindearmaturen", false);
    c.Field(u"FPressfittingArmaturList", &C::FPressfittingArmaturList)
        .Attr<XMLAttribute>(u"Pressfittingarmaturen", false);
    c.Field(u"FElementTitleList", &C::FElementTitleList).Attr<XMLAttribute>(u"Elementbezeichnungen", false);
    c.Field(u"FStutzenTitleList", &C::FStutzenTitleList).Attr<XMLAttribute>(u"Stutzenbezeichnungen", false);
}

void RegisterTypesOfTK40SettingUser() { TypeOf<TK40SettingUser>(); }

} // namespace k40
