/*
 * Builds a node that owns one value per enumeration type, sends their validation to rules set by
 * the test, records what a message dialog is shown, and registers the sample types. The values
 * share one validate event, so the sender pointer is the key that picks the rule. A separate
 * helper composes the bytes of a stored enumeration value from the type table of a given stream.
 */
#include "ValueSample.h"

#include "nlib/core/BinStreamTestUtils.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLMessage.h"
#include "nlib/core/TNLMessageList.h"
#include "tdb40/types/K40Constants.h"

namespace tdb40::test {

// Rules is declared before the value pointers, so the map already exists while the values are
// constructed with an event that leads to it.
TValueOwner::TValueOwner(nlib::TNLCustomNode* parent)
    : nlib::TNLCustomNode(parent),
      Nenndruck(new TSVNenndruck(this, Validate())),
      NenndruckEnum(new TSVNenndruckEnum(this, Validate())),
      BogenRadius(new TSVBogenRadiusTyp(this, Validate())),
      StutzenTypEnum(new TSVStutzenTypEnum(this, Validate())),
      Oberflaeche(new Tk40SVOberflaecheTyp(this, Validate())),
      OberflaecheEnum(new Tk40SVOberflaecheTypEnum(this, Validate()))
{
    for (Tk40OberflaecheTyp typ : {Tk40OberflaecheTyp::Grundiert, Tk40OberflaecheTyp::Verzinkt, Tk40OberflaecheTyp::NachAGIQ151})
        OberflaecheEnum->AddDirect(typ, OberflaecheTypText(typ));
}

void TValueOwner::ValidateValue(nlib::TNLSuperValue* sender, bool& valid)
{
    // An entry holding an empty function counts as no rule. A rule that does not assign valid
    // leaves the caller's value in place.
    auto rule = Rules.find(sender);
    if (rule == Rules.end() || !rule->second)
        valid = true;
    else
        rule->second(*sender, valid);
}

void TDialog::Show(nlib::TNLMessageList* list, bool& takeOver)
{
    // Seen holds the messages of the latest call, not a running log.
    Seen.clear();
    for (int32_t i = 0; i < list->GetCount(); ++i) {
        const nlib::TNLMessage* m = list->GetListItem(i);
        Seen << nlib::TypeOf<nlib::TNLMessageState>().EnumName(int64_t(m->State())) + u'|' + m->Message();
    }
    takeOver = true;
}

QByteArray StoredEnumValue(const QByteArray& bytes, const QString& qualifiedName, uint8_t ordinal)
{
    auto s = nlib::test::MemoryStream(bytes);
    nlib::TNLBinReader r(s.get());
    r.LoadOnlyTypeDef();
    const nlib::TNLTypeDef* def = r.TypeDefList().Find(qualifiedName);
    if (!def)
        return {};
    // The ID goes low byte first: 300 becomes 44, 1. Two bytes hold it, so it has to stay below
    // 65536.
    return nlib::test::Bytes({3, def->ID() & 0xFF, def->ID() >> 8, 1, ordinal});
}

NL_REGISTER_CLASS(TValueOwner, "TDB40Sample") {}

void RegisterValueSamples()
{
    nlib::TypeRegistry::BeginRegistration(u"tdb40_tests");
    nlib::TypeOf<TValueOwner>();
    nlib::TypeRegistry::EndRegistration();
}

} // namespace tdb40::test

namespace tdb40::test {
void RegisterBasicDataSamples();
void RegisterMaschineSamples();
}

namespace tdb40::test {
void RegisterBauteilSamples();
void RegisterParamSamples();
void RegisterVorkalkSamples();
void RegisterProductDefSamples();
void RegisterAutoStutzenSamples();
}

namespace kp7test {

void RegisterTDB30ImportSamples();

/// The binary's sample types (kp7_add_test TYPES).
void RegisterTDB40TestTypes()
{
    tdb40::test::RegisterValueSamples();
    RegisterTDB30ImportSamples();
    tdb40::test::RegisterBasicDataSamples();
    tdb40::test::RegisterMaschineSamples();
    tdb40::test::RegisterParamSamples();
    tdb40::test::RegisterVorkalkSamples();
    tdb40::test::RegisterBauteilSamples();
    tdb40::test::RegisterProductDefSamples();
    tdb40::test::RegisterAutoStutzenSamples();
}

} // namespace kp7test
