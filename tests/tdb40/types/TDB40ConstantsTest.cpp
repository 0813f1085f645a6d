/*
 * Checks the lookups that turn members of the database enumerations into texts, pressure numbers,
 * colours and brush numbers. Text checks are tables of label, looked-up text and expected text,
 * which one shared helper compares; numbers and colours are compared directly. The last test casts
 * ordinals beyond the end of an enumeration and expects an exception in place of a value. The
 * tests share no state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include "nlib/core/NLib5Types.h"
#include "tdb40/types/TDB40Constants.h"

#include <utility>

using namespace Qt::StringLiterals;
using namespace tdb40;
using nlib::TNLSide;

namespace {

// One row of a text check. The row holds the finished text, not the lookup, so the calls run while
// the table is being built: a lookup that throws ends the test before a single row is compared.
struct TTextCase {
    const char* name;
    QString text;
    QString expected;
};

// Uses EXPECT rather than ASSERT so that one wrong text does not hide the rows after it.
void ExpectTexts(std::initializer_list<TTextCase> cases)
{
    for (const TTextCase& c : cases) {
        // Without the label a failure would point at the same comparison for every row and not
        // tell which member was wrong.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.text, c.expected);
    }
}

// The entries that differ from what a reader would guess: empty None texts, texts of None
// members that are not empty, texts shared by members, and members that show another kind.
TEST(TDB40Constants, DisplayTextsOfTheDatabaseEnumerations)
{
    // The result depends on the form asked for as well as on the member, which is why many labels
    // name the form: ktNeutral is empty in the short and medium form but "Neutral" in the full
    // one. A text cannot be mapped back to its member, since stEntleerung and stEntlueftung both
    // give "Enl". An empty text is no test for None either, because wsNone gives "Sonstige" and
    // kotNone "Keine Konsole".
    ExpectTexts({
        {"pnNone", NenndruckText(TNenndruckTyp::pnNone), u""_s},
        {"pn06", NenndruckText(TNenndruckTyp::pn06), u"PN 06"_s},
        {"pn40 short", NenndruckShortText(TNenndruckTyp::pn40), u"40"_s},
        {"vtNone", VerteilerTypGrundText(TVerteilerTyp::vtNone), u""_s},
        {"stNone", StutzenTypText(TStutzenTyp::stNone), u""_s},
        {"rtNone", RohrTypText(TRohrTyp::rtNone), u""_s},
        {"saNone", SanitaerTypText(TSanitaerTyp::saNone), u""_s},
        {"ctNone", LunoxTypText(TLunoxTyp::ctNone), u""_s},
        {"hysNone", HYSTypText(THYSTyp::hysNone), u""_s},
        {"farNone", FlanschArmaturReiheText(TFlanschArmaturReihe::farNone), u""_s},
        {"veNone", VerwendungText(TVerwendung::veNone), u""_s},
        {"GewindeArmaturArt None", GewindeArmaturArtText(TGewindeArmaturArt::None), u""_s},
        {"EN 558 None", EN558Text(TEN_558_1::None), u""_s},
        {"ktNone short", KammerTypShortText(TKammerTyp::ktNone), u""_s},
        {"ktNeutral short", KammerTypShortText(TKammerTyp::ktNeutral), u""_s},
        {"ktNeutral medium", KammerTypMediumText(TKammerTyp::ktNeutral), u""_s},
        {"ktNeutral", KammerTypText(TKammerTyp::ktNeutral), u"Neutral"_s},
        {"RundrohrAnschlussTyp None", RundrohrAnschlussTypText(TRundrohrAnschlussTyp::None), u"Unbestimmt"_s},
        {"ebNone", BauEndbodenTypText(TBauEndbodenTyp::ebNone), u"Undefiniert"_s},
        {"kotNone", KonsoleTypText(TKonsoleTyp::kotNone), u"Keine Konsole"_s},
        {"wsNone", WerkstoffTypText(TWerkstoffTyp::wsNone), u"Sonstige"_s},
        {"ktHeizungRL short", KammerTypShortText(TKammerTyp::ktHeizungRL), u"RL"_s},
        {"ktKuehlungRL short", KammerTypShortText(TKammerTyp::ktKuehlungRL), u"RL"_s},
        {"ktKuehlungRL medium", KammerTypMediumText(TKammerTyp::ktKuehlungRL), u"Kühl. RL"_s},
        {"stEntleerung short", StutzenTypShortText(TStutzenTyp::stEntleerung), u"Enl"_s},
        {"stEntlueftung short", StutzenTypShortText(TStutzenTyp::stEntlueftung), u"Enl"_s},
        {"stEntlueftung", StutzenTypText(TStutzenTyp::stEntlueftung), u"Entlüftung"_s},
        {"stHYSStandfuss long", StutzenTypLongText(TStutzenTyp::stHYSStandfuss), u"Standfuß"_s},
        {"stObsoletWinkelstelle", StutzenTypText(TStutzenTyp::stObsoletWinkelstelle), u"Winkel"_s},
        {"vtEinkammerFix basic", VerteilerTypGrundText(TVerteilerTyp::vtEinkammerFix), u"Einkammer"_s},
        {"vtEinkammerFix", VerteilerTypText(TVerteilerTyp::vtEinkammerFix), u"Einkammer Fix"_s},
        {"vtObsoletMultikammer basic", VerteilerTypGrundText(TVerteilerTyp::vtObsoletMultikammer), u"Multikammer"_s},
        {"vtObsoletMultikammer", VerteilerTypText(TVerteilerTyp::vtObsoletMultikammer), u"Obsolet"_s},
        {"vtDoppelkLunox", VerteilerTypText(TVerteilerTyp::vtDoppelkLunox), u"LUNOX"_s},
        {"veLunox distributor", VerwendungVerteilerText(TVerwendung::veLunox), u"Heizungsverteiler"_s},
        {"veSanitaerFix tender", VerwendungAuTxtText(TVerwendung::veSanitaerFix), u"Sanitär"_s},
        {"saZirkulation name", SanitaerTypNameText(TSanitaerTyp::saZirkulation), u"Warmwasser/Zirkulation"_s},
        {"FTF_1", EN558Text(TEN_558_1::FTF_1), u"FTF-1"_s},
        {"FTF_1 long", EN558LongText(TEN_558_1::FTF_1), u"FTF-1 (F1 lang)"_s},
        {"FTF_14 long", EN558LongText(TEN_558_1::FTF_14), u"FTF-14 (F4 kurz)"_s},
        {"FTF_15 long", EN558LongText(TEN_558_1::FTF_15), u"FTF-15"_s},
        {"FTF_20 long", EN558LongText(TEN_558_1::FTF_20), u"FTF-20 (K1 Klappen)"_s},
        {"FTF_25", EN558Text(TEN_558_1::FTF_25), u"FTF-25"_s},
        {"farF5", FlanschArmaturReiheText(TFlanschArmaturReihe::farF5), u"FTF-15 (F5)"_s},
        {"rtNahtlStarkwKesselrohr", RohrTypText(TRohrTyp::rtNahtlStarkwKesselrohr),
         u"nahtloses starkwandiges Kesselrohr\r\nEN 10 216-2"_s},
        {"hysVierkantROe", HYSTypText(THYSTyp::hysVierkantROe), u"Vierkant mit Reinigungsöffnung"_s},
        {"ebFlachgew", BauEndbodenTypText(TBauEndbodenTyp::ebFlachgew), u"Flachgewölbter Endboden"_s},
        {"bt3S", BogenRadiusTypText(TBogenRadiusTyp::bt3S), u"3S"_s},
        {"rdrReihe2", RohrDimReiheText(TRohrDimReihe::rdrReihe2), u"R2"_s},
        {"atKOV40erp", ApplicationTypName(TApplicationTyp::atKOV40erp), u"KOV40erp"_s},
        {"PU square, one end cap", PUIsoVierkantListText(TPUIsoListTyp::EinEndb), u"PU-Iso Recht. ein Endb."_s},
        {"PU round, end caps only", PUIsoRundListText(TPUIsoListTyp::NurEndb), u"PU-Iso Rund nur Endb."_s},
        {"ctSURechts", LunoxTypText(TLunoxTyp::ctSURechts), u"SU rechts (seitlich+unten)"_s},
    });
}

TEST(TDB40Constants, SideTextsFollowTheSideOrder)
{
    // A text stored at the wrong place would still be a valid side text, so no range check could
    // notice it. The rows therefore compare the wording itself, in the long and in the two-letter
    // form.
    ExpectTexts({
        {"Above", SideText(TNLSide::Above), u"oben"_s},
        {"Behind", SideText(TNLSide::Behind), u"hinten"_s},
        {"Right", SideText(TNLSide::Right), u"rechts"_s},
        {"Under short", SideShortText(TNLSide::Under), u"un"_s},
        {"Left short", SideShortText(TNLSide::Left), u"li"_s},
    });
}

TEST(TDB40Constants, PerMemberValuesOfPressuresAndColours)
{
    // Exact comparison is right here: 0, 6 and 40 have exact double representations and no
    // arithmetic with rounding is expected.
    EXPECT_EQ(NenndruckWert(TNenndruckTyp::pnNone), 0.0);
    EXPECT_EQ(NenndruckWert(TNenndruckTyp::pn06), 6.0);
    EXPECT_EQ(NenndruckWert(TNenndruckTyp::pn40), 40.0);

    // Red 0x12 fills bits 0 to 7, green 0x34 bits 8 to 15 and blue 0x56 bits 16 to 23, which reads
    // as 0x563412. Three different components are used so that a swap of red and blue shows up; a
    // grey would hide it.
    EXPECT_EQ(int32_t(RGBColor(0x12, 0x34, 0x56)), 0x563412) << "red in the lowest byte";
    EXPECT_EQ(KammerTypColor(TKammerTyp::ktHeizungRL), RGBColor(70, 130, 180));
    // Two media share this colour, so a colour does not identify its medium.
    EXPECT_EQ(KammerTypColor(TKammerTyp::ktKuehlungVL), KammerTypColor(TKammerTyp::ktHeizungRL));
    EXPECT_EQ(KammerTypColor(TKammerTyp::ktKuehlungRL), RGBColor(117, 186, 255));
    EXPECT_EQ(KammerTypColor(TKammerTyp::ktNone), RGBColor(255, 255, 255));
    EXPECT_EQ(KammerTypColor(TKammerTyp::ktHYS), RGBColor(128, 128, 128));
    EXPECT_EQ(WerkstoffTypColor(TWerkstoffTyp::wsStahl), RGBColor(105, 105, 105));
    // Compared with the other lookup instead of with numbers: whoever changes one of the two
    // colours has to change the other as well.
    EXPECT_EQ(WerkstoffTypColor(TWerkstoffTyp::wsEdelstahl), KammerTypColor(TKammerTyp::ktNeutral));
    // Media without a flow share the first medium brush; the others follow in member order.
    const std::pair<TKammerTyp, int32_t> brushes[] = {
        {TKammerTyp::ktNone, 11},       {TKammerTyp::ktNeutral, 11}, {TKammerTyp::ktHeizungVL, 12},
        {TKammerTyp::ktHeizungRL, 13},  {TKammerTyp::ktKaltwasser, 16}, {TKammerTyp::ktHYS, 19},
    };
    // The ordinal is printed with a failure because the loop has no label. ktNone and ktNeutral
    // both expect 11, so the brush number cannot be computed as the ordinal plus one fixed offset
    // for all members.
    for (const auto& [typ, brush] : brushes)
        EXPECT_EQ(KammerTypBrushID(typ), brush) << int(typ);
}

// A member the enumeration does not have never reads past a table.
TEST(TDB40Constants, AnOrdinalOutsideTheEnumerationIsRefused)
{
    EXPECT_THROW(NenndruckText(TNenndruckTyp(200)), nlib::EArgumentOutOfRange);
    // 6 is the first ordinal after pn40, which is 5, just as 26 below is the first after FTF_25.
    // These edge values catch a bound that is off by one, which the far value 200 would not.
    EXPECT_THROW(NenndruckWert(TNenndruckTyp(6)), nlib::EArgumentOutOfRange);
    EXPECT_THROW(SideText(TNLSide(6)), nlib::EArgumentOutOfRange);
    EXPECT_THROW(EN558LongText(TEN_558_1(26)), nlib::EArgumentOutOfRange);
    EXPECT_THROW(KammerTypBrushID(TKammerTyp(10)), nlib::EArgumentOutOfRange);
}

} // namespace
