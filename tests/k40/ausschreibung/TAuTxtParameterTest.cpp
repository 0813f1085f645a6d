// The tender-text parameters: read and written by identifier only.

#include <gtest/gtest.h>

#include "k40/ausschreibung/TAuTxtParameter.h"

using namespace Qt::StringLiterals;

namespace k40 {
namespace {

// Checks that the parameter object answers by identifier for switches and for texts. The two
// differ for an identifier that is not listed: a switch reads as false, just like one that is off,
// while a text reads as an error mark. Setters ignore such identifiers, Clear empties the listed
// entries and ResetParameterData brings the sample values back.
TEST(K40AuTxtParameter, TheDefaultsAreTheSampleTextsAndSwitches)
{
    TAuTxtParameter p;
    const struct {
        int32_t index;
        bool on;
    } sections[] = {{101, true}, {102, true}, {111, true}, {113, true}, {114, false}, {119, false},
                    {120, true}, {121, false}, {100, false}, {122, false}};
    for (const auto& s : sections)
        EXPECT_EQ(p.GetSectionValue(s.index), s.on) << s.index;
    EXPECT_EQ(p.GetParamValue(1), u"123456789"_s);
    EXPECT_EQ(p.GetParamValue(130), u"110 °C"_s);
    EXPECT_EQ(p.GetParamValue(202), u"1\""_s);
    EXPECT_EQ(p.GetParamValue(714), u"100 mm"_s);
    EXPECT_EQ(p.GetParamValue(2), u"***ERROR***"_s);
}

// Each row sets a text and names what must be read afterwards; 999 is not listed, so its text is
// lost and the error mark stays.
TEST(K40AuTxtParameter, TheSettersStoreListedIdentifiersOnly)
{
    TAuTxtParameter p;
    const struct {
        int32_t index;
        QString text;
        QString after;
    } params[] = {
        {1, u"4711"_s, u"4711"_s},
        {102, u"Kühlung"_s, u"Kühlung"_s},
        {107, u"1500 mm"_s, u"1500 mm"_s},
        {163, u"60 cbm/h"_s, u"60 cbm/h"_s},
        {999, u"x"_s, u"***ERROR***"_s},
    };
    for (const auto& c : params) {
        p.SetParamValue(c.index, c.text);
        EXPECT_EQ(p.GetParamValue(c.index), c.after) << c.index;
    }
    p.SetSectionValue(111, false);
    p.SetSectionValue(116, true);
    p.SetSectionValue(300, true);
    EXPECT_FALSE(p.GetSectionValue(111));
    EXPECT_TRUE(p.GetSectionValue(116));
    // Setting 300 to true had no effect, and no error tells the caller so.
    EXPECT_FALSE(p.GetSectionValue(300));

    p.Clear();
    EXPECT_FALSE(p.GetSectionValue(101));
    EXPECT_FALSE(p.GetSectionValue(116));
    EXPECT_EQ(p.GetParamValue(1), QString());
    // After Clear a listed text is empty, while an unlisted one still gives the error mark, so the
    // two can be told apart.
    EXPECT_EQ(p.GetParamValue(2), u"***ERROR***"_s);
    p.ResetParameterData();
    EXPECT_TRUE(p.GetSectionValue(101));
    EXPECT_EQ(p.GetParamValue(102), u"Heizung"_s);
}

} // namespace
} // namespace k40
