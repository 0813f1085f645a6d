/*
 * Pins the registered type information of the database enumerations and sets: names, earlier
 * names, member ordinals and storage sizes. Stored data names its types and holds members as
 * ordinals or bits, so a failure here points to a changed file format, not to a changed display.
 * The tests only read the registered information and do not depend on each other.
 */
#include <gtest/gtest.h>

#include "nlib/core/Rtti.h"
#include "tdb40/types/TDB40Types.h"

#include <QStringList>

using namespace Qt::StringLiterals;
using namespace tdb40;
using nlib::TypeInfo;
using nlib::TypeOf;
using nlib::TypeRegistry;

namespace {

// The member order is the file format; the members no longer offered keep their places.
TEST(TDB40Types, EnumerationsKeepTheirStoredOrdinalsAndNames)
{
    // The ordinal comes from the C++ enumeration and the name from the registered list, so a row
    // proves that both agree at that place. A member inserted into both alike would still agree;
    // the count is what gives it away.
    const struct {
        const TypeInfo& type;
        QString name;
        qsizetype count;
        int64_t ordinal;
        QString member;
    } cases[] = {
        {TypeOf<TVerteilerTyp>(), u"TDB40.Types.TVerteilerTyp"_s, 12, int64_t(TVerteilerTyp::vtObsoletDreikammer), u"vtObsoletDreikammer"_s},
        {TypeOf<TVerteilerTyp>(), u"TDB40.Types.TVerteilerTyp"_s, 12, int64_t(TVerteilerTyp::vtRundrohrQ), u"vtRundrohrQ"_s},
        {TypeOf<TStutzenTyp>(), u"TDB40.Types.TStutzenTyp"_s, 15, int64_t(TStutzenTyp::stObsoletWinkelstelle), u"stObsoletWinkelstelle"_s},
        {TypeOf<Tk40BauteilTyp>(), u"TDB40.Types.Tk40BauteilTyp"_s, 79, int64_t(Tk40BauteilTyp::Vsh_Federscheibe), u"Vsh_Federscheibe"_s},
        {TypeOf<Tk40BauteilTyp>(), u"TDB40.Types.Tk40BauteilTyp"_s, 79, int64_t(Tk40BauteilTyp::Iso_IsoBand), u"Iso_IsoBand"_s},
        {TypeOf<TEN_558_1>(), u"TDB40.Types.TEN_558_1"_s, 26, int64_t(TEN_558_1::FTF_25), u"FTF_25"_s},
        {TypeOf<TNenndruckTyp>(), u"TDB40.Types.TNenndruckTyp"_s, 6, int64_t(TNenndruckTyp::pn40), u"pn40"_s},
        {TypeOf<TZugankerMode>(), u"TDB40.Types.TZugankerMode"_s, 3, int64_t(TZugankerMode::zamNone), u"zamNone"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.member.toStdString());
        EXPECT_EQ(c.type.QualifiedName(), c.name);
        EXPECT_EQ(c.type.Size(), 1u);
        EXPECT_EQ(c.type.EnumNames().size(), c.count);
        EXPECT_EQ(c.type.EnumName(c.ordinal), c.member);
        EXPECT_EQ(TypeRegistry::ScopeOf(c.type), u"tdb40"_s);
    }
    // Literal numbers, unlike the ordinals in the table, which would move along with the
    // enumeration.
    EXPECT_EQ(int(TEN_558_1::FTF_14), 14) << "FTF_n has the ordinal n";
    EXPECT_EQ(int(Tk40BauteilTyp::Iso_IsoBand), 29);
}

TEST(TDB40Types, EarlierTypeNamesAreAliases)
{
    // The whole list is compared, so an additional alias fails as well as a missing one.
    EXPECT_EQ(TypeOf<TBogenRadiusTyp>().AliasNames(), QStringList{u"TDB40Types.TBogenTyp"_s});
    EXPECT_EQ(TypeOf<Tk40WinkelStMontageTyp>().AliasNames(),
              QStringList{u"TDB40.KammerVerb.Vierkant.Verschweisst.TMontageTyp"_s});
    EXPECT_TRUE(TypeOf<TNenndruckTyp>().AliasNames().isEmpty());
}

// Sets are stored in 1 byte up to 8 members, 2 up to 16, 4 up to 32: one bit per member,
// ordinal = bit number.
TEST(TDB40Types, SetsTakeThePlatformsSize)
{
    // The 15 members of TStutzenTyp need 15 bits and so take 2 bytes, while the 6 of TNenndruckTyp
    // fit into 1.
    const struct {
        const TypeInfo& type;
        const TypeInfo& element;
        uint32_t size;
    } cases[] = {
        {TypeOf<TApplicationTyps>(), TypeOf<TApplicationTyp>(), 1},
        {TypeOf<TIsolierungTyps>(), TypeOf<TIsolierungTyp>(), 1},
        {TypeOf<TNenndruecke>(), TypeOf<TNenndruckTyp>(), 1},
        {TypeOf<TVerwendungen>(), TypeOf<TVerwendung>(), 1},
        {TypeOf<TStutzenTyps>(), TypeOf<TStutzenTyp>(), 2},
        {TypeOf<THYSTyps>(), TypeOf<THYSTyp>(), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type.QualifiedName().toStdString());
        EXPECT_EQ(c.type.Kind(), nlib::TTypeKind::tkSet);
        // Compares addresses: the set must refer to the very type object that TypeOf returns, not
        // to an equal copy.
        EXPECT_EQ(c.type.ElementType(), &c.element);
        EXPECT_EQ(c.type.Size(), c.size);
    }
    const TStutzenTyps s{TStutzenTyp::stOvalflansch, TStutzenTyp::stNone};
    // Members 14 and 0 give 16384 + 1 = 16385; the order in which they are listed has no effect.
    EXPECT_EQ(s.Bits(), (1u << 14) | 1u);
}

} // namespace
