/*
 * Checks the model's enumeration types from three sides: the names and sizes they are registered
 * with, how a value object stores a member, and the German texts shown for the members. The value
 * test uses the owner from ValueFixture and carries its bytes into a second, fresh owner. The
 * other tests are tables whose rows are evaluated one by one, with a trace naming the row.
 */
#include "ValueSample.h"

#include "nlib/core/BinStreamTestUtils.h"

#include "nlib/core/NLib5Types.h"
#include "nlib/core/Rtti.h"
#include "tdb40/types/K40Constants.h"

using namespace Qt::StringLiterals;
using namespace tdb40;

// The file's own scope: the sample types it names stay out of the sources built with it.
namespace k40typestest {

using namespace tdb40::test;
using nlib::TNLSide;
using nlib::TypeOf;

namespace {

TEST(K40Types, ModelTypesRegisterUnderTheModelUnit)
{
    // A size of 0 means that the row does not check the size. The last type is registered under
    // TDB40.Types, unlike the others.
    const struct {
        const nlib::TypeInfo& type;
        QString name;
        uint32_t size;
    } cases[] = {
        {TypeOf<Tk40OberflaecheTyp>(), u"K40.Types.Tk40OberflaecheTyp"_s, 1},
        {TypeOf<Tk40AuTxtMengenEinheit>(), u"K40.Types.Tk40AuTxtMengenEinheit"_s, 1},
        {TypeOf<Tk40GraphicPart>(), u"K40.Types.Tk40GraphicPart"_s, 1},
        {TypeOf<Tk40StutzenListModes>(), u"K40.Types.Tk40StutzenListModes"_s, 1},
        {TypeOf<Tk40GraphicParts>(), u"K40.Types.Tk40GraphicParts"_s, 4},
        {TypeOf<Tk40SVBogenMode>(), u"K40.Types.Tk40SVBogenMode"_s, 0},
        {TypeOf<Tk40SVReduzierungModeEnum>(), u"K40.Types.Tk40SVReduzierungModeEnum"_s, 0},
        {TypeOf<Tk40KammerVerbTyp>(), u"TDB40.Types.Tk40KammerVerbTyp"_s, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(c.type.QualifiedName(), c.name);
        if (c.size != 0)
            EXPECT_EQ(c.type.Size(), c.size);
        EXPECT_TRUE(c.type.AliasNames().isEmpty());
    }
    // The set Tk40GraphicParts takes 4 bytes, that is 32 bits numbered 0 to 31, so member 31 just
    // fits. A further member would need a larger set and change its stored size.
    EXPECT_EQ(TypeOf<Tk40GraphicPart>().EnumName(31), u"DuesenrohrUnten"_s) << "the last bit of the set";
    // The parent is an instance of a generic class, and its registered name carries the full name
    // of the enumeration in angle brackets.
    EXPECT_EQ(TypeOf<Tk40SVOberflaecheTypEnum>().Parent()->QualifiedName(),
              u"NLib5.SuperValue.TNLEnumSuperValue<K40.Types.Tk40OberflaecheTyp>"_s);
}

// The stored member does not depend on the choices: Hammerschlag, which the owner does not
// offer, comes back as 4.
TEST_F(ValueFixture, ModelValueKeepsAMemberNoChoiceOffers)
{
    Tk40SVOberflaecheTyp& value = *owner.Oberflaeche;
    // Makes sure of the precondition: if the owner offered Hammerschlag, the rest would prove
    // nothing.
    ASSERT_FALSE(owner.OberflaecheEnum->Contain(Tk40OberflaecheTyp::Hammerschlag));
    value.SetTypedValue(Tk40OberflaecheTyp::Verzinkt);
    // While the update is open, a new member is only prepared and the current one stays. Saving
    // before EndUpdate therefore stores two different members, and the loaded value answers
    // Hammerschlag as prepared and Verzinkt as current. After EndUpdate this difference could no
    // longer be relied on. BeginUpdate and EndUpdate must stay paired.
    nlib::TNLSuperValue::BeginUpdate(&owner);
    value.SetTypedValue(Tk40OberflaecheTyp::Hammerschlag);
    const QByteArray bytes = nlib::test::SaveBytes(&value);
    nlib::TNLSuperValue::EndUpdate();

    EXPECT_TRUE(bytes.contains(StoredEnumValue(bytes, u"K40.Types.Tk40OberflaecheTyp"_s, 4)));
    // A separate owner, so the members read below can only come from the bytes.
    TValueOwner other;
    nlib::test::LoadBytes(bytes, other.Oberflaeche);
    EXPECT_EQ(other.Oberflaeche->TypedPrepareValue(), Tk40OberflaecheTyp::Hammerschlag);
    EXPECT_EQ(other.Oberflaeche->TypedCurrentValue(), Tk40OberflaecheTyp::Verzinkt);

    // The stored choices take the place of the fixed ones the new owner made.
    nlib::test::LoadBytes(nlib::test::SaveBytes(owner.OberflaecheEnum), other.OberflaecheEnum);
    EXPECT_EQ(other.OberflaecheEnum->ValueAsText(), u"[Grundiert; Verzinkt; Beschichtung nach AGI Q151]"_s);
}

TEST(K40Constants, DisplayTextsOfTheModelEnumerations)
{
    // None does not always mean an empty text: a column gives "Abschnitt" and a bend "kein Bogen".
    // An empty text is not limited to None either, as the end type Scheibe shows. The text of a
    // bend depends on the side as well as on the angle, so those rows name both; C180 reads
    // "unten" on the left and on the right alike.
    const struct {
        const char* name;
        QString text;
        QString expected;
    } cases[] = {
        {"surface None", OberflaecheTypText(Tk40OberflaecheTyp::None), u""_s},
        {"surface AGI", OberflaecheTypText(Tk40OberflaecheTyp::NachAGIQ151), u"Beschichtung nach AGI Q151"_s},
        {"surface tender", OberflaecheTypAuTxtText(Tk40OberflaecheTyp::Hammerschlag), u"Hammerschlag lackiert"_s},
        {"list mode Extra", StutzenListModeText(Tk40StutzenListMode::Extra), u"Zusätzlicher"_s},
        {"unit Stueck", AuTxtMengenEinheitText(Tk40AuTxtMengenEinheit::Stueck), u"Stück"_s},
        {"unit CBM", AuTxtMengenEinheitText(Tk40AuTxtMengenEinheit::CBM), u"m³"_s},
        {"end None", EndbodenRundrohrTypText(Tk40EndbodenRundrohrTyp::None), u""_s},
        {"end Scheibe", EndbodenRundrohrTypText(Tk40EndbodenRundrohrTyp::Scheibe), u""_s},
        {"end Kloepperboden", EndbodenRundrohrTypText(Tk40EndbodenRundrohrTyp::Kloepperboden), u"Klöpperboden"_s},
        {"multi end WinkelUnten", EndbodenMultikTypText(Tk40EndbodenMultikTyp::WinkelUnten), u"abgewinkelt nach unten"_s},
        {"reducer 270", ReduzierungModeText(Tk40ReduzierungMode::Exzentrisch270), u"Exzentrisch 270°"_s},
        {"trim None", TrimModeText(Tk40TrimMode::None), u""_s},
        {"trim Auto", TrimModeText(Tk40TrimMode::Auto), u"Mindestabstand"_s},
        {"column None", StutzenColumnTypText(Tk40StutzenColumnTyp::None), u"Abschnitt"_s},
        {"column KammerIndex", StutzenColumnTypText(Tk40StutzenColumnTyp::KammerIndex), u"Kammeranschluss"_s},
        {"column BogenMode", StutzenColumnTypText(Tk40StutzenColumnTyp::BogenMode), u"Bogen"_s},
        {"bend C90 at Front", BogenModeText(TNLSide::Front, Tk40BogenMode::C90), u"oben"_s},
        {"bend C180 at Left", BogenModeText(TNLSide::Left, Tk40BogenMode::C180), u"unten"_s},
        {"bend C180 at Right", BogenModeText(TNLSide::Right, Tk40BogenMode::C180), u"unten"_s},
        {"bend C270 at Under", BogenModeText(TNLSide::Under, Tk40BogenMode::C270), u"hinten"_s},
        {"bend C0 at Behind", BogenModeText(TNLSide::Behind, Tk40BogenMode::C0), u"rechts"_s},
        {"bend None at Above", BogenModeText(TNLSide::Above, Tk40BogenMode::None), u"kein Bogen"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.text, c.expected);
    }
    // A value outside its enumeration throws instead of giving an empty text. Each call has one
    // bad argument and one good one, so both checks are covered.
    EXPECT_THROW(BogenModeText(TNLSide(6), Tk40BogenMode::C0), nlib::EArgumentOutOfRange);
    EXPECT_THROW(BogenModeText(TNLSide::Left, Tk40BogenMode(5)), nlib::EArgumentOutOfRange);
}

// The tender-text unit is set from its text only on an exact match.
TEST(K40Constants, TheUnitOfQuantityIsFoundByItsExactText)
{
    // The misses differ from a valid text only by case or by a trailing blank. "m" and "m²" both
    // hit, each with its own unit, so a match on the beginning of the text would not do.
    const struct {
        QString text;
        bool found;
        Tk40AuTxtMengenEinheit result;
    } cases[] = {
        {u"Stück"_s, true, Tk40AuTxtMengenEinheit::Stueck},
        {u"stück"_s, false, Tk40AuTxtMengenEinheit::Kg},
        {u"m²"_s, true, Tk40AuTxtMengenEinheit::QM},
        {u"m"_s, true, Tk40AuTxtMengenEinheit::M},
        {u"m "_s, false, Tk40AuTxtMengenEinheit::Kg},
        {u""_s, false, Tk40AuTxtMengenEinheit::Kg},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // Kg is the result of none of the texts that hit, so it shows both that a hit overwrites
        // the variable and that a miss leaves it alone.
        Tk40AuTxtMengenEinheit unit = Tk40AuTxtMengenEinheit::Kg;
        EXPECT_EQ(AuTxtMengenEinheitFromText(c.text, unit), c.found);
        EXPECT_EQ(unit, c.result);
    }
}

} // namespace

} // namespace k40typestest
