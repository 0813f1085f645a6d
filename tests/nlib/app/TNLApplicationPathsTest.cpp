/*
 * Checks how an application object turns company name, application name and version into folder
 * paths and version text, and how it registers itself as the global instance. The tests build
 * application objects on the stack, because construction makes an object the instance and
 * destruction clears it. Expected paths start from the fixture's Folders or a system folder,
 * followed by the joined name parts.
 */
#include "AppTestEnvironment.h"

#include "nlib/app/TNLApplication.h"
#include "nlib/util/NLib5SysInfo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace nlib;

namespace {

/// An application whose name parts and version the test sets.
class TPathAppl : public TNLApplication {
public:
    // The setters run after the base constructor and so replace its defaults, which are the
    // program name and the major version.
    TPathAppl(const QString& company, const QString& appl, const QString& version)
    {
        SetCompanyName(company);
        SetApplName(appl);
        SetVersionName(version);
    }
    QString GetPipeName() const override { return QStringLiteral("paths"); }
    using TNLApplication::SetApplVersion;
};

using TNLApplicationPaths = apptest::AppTest;

TEST_F(TNLApplicationPaths, PathPartJoinsTheNonEmptyPartsEachWithOneDelimiter)
{
    // A delimiter is added only where a part lacks one, so "7" and "7/" both give "7/". A part
    // that is just "/" counts as empty.
    const struct { const char* name; QString company, appl, version, part; } cases[] = {
        {"all three", u"KOR"_s, u"KORplan"_s, u"7"_s, u"KOR/KORplan/7/"_s},
        {"empty company", u""_s, u"KORplan"_s, u"7"_s, u"KORplan/7/"_s},
        {"version with delimiter", u"KOR"_s, u"KORplan"_s, u"7/"_s, u"KOR/KORplan/7/"_s},
        {"lone delimiter adds nothing", u"/"_s, u"KORplan"_s, u""_s, u"KORplan/"_s},
        {"nothing", u""_s, u""_s, u""_s, u""_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TPathAppl appl(c.company, c.appl, c.version);
        EXPECT_EQ(appl.ApplPathPart(), c.part);
    }
}

TEST_F(TNLApplicationPaths, EveryFolderTypeEndsWithADelimiterAndUsesItsNameParts)
{
    TPathAppl appl(u"KOR"_s, u"KORplan"_s, u"7"_s);
    const QString docs = GetCommonDocumentsPath();
    // An empty documents path would turn the expected value below into a bare relative path, so
    // the test stops here.
    ASSERT_FALSE(docs.isEmpty());
    // Not each type uses the full name path: ftProgramFiles takes no name parts, ftDocumentCommon
    // leaves out the version, and ftNone stays empty.
    const struct { TNLFolderTyp typ; QString path; } cases[] = {
        {TNLFolderTyp::ftNone, u""_s},
        {TNLFolderTyp::ftApplDataCurrent, Folders.Config() + u"KOR/KORplan/7/"_s},
        {TNLFolderTyp::ftApplDataCommon, Folders.Common() + u"KOR/KORplan/7/"_s},
        {TNLFolderTyp::ftApplDataLocal, Folders.Data() + u"KOR/KORplan/7/"_s},
        {TNLFolderTyp::ftProgramFiles, u"/opt/"_s},
        {TNLFolderTyp::ftProgramCurrent, GetExePath()},
        {TNLFolderTyp::ftProgramCommon, u"/usr/lib/KOR/KORplan/7/"_s},
        {TNLFolderTyp::ftDocumentCommon, docs + u"KOR/KORplan/"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.typ));
        EXPECT_EQ(appl.GetSpecialPath(c.typ), c.path);
        EXPECT_EQ(appl.SpecialPaths(c.typ), c.path);
    }
    EXPECT_EQ(appl.ApplDataPath(), Folders.Common() + u"KOR/KORplan/7/"_s);
    EXPECT_EQ(appl.ApplLogPath(), Folders.Common() + u"KOR/KORplan/7/Log/"_s);
    EXPECT_TRUE(appl.ExePath().endsWith(u'/'));
}

TEST_F(TNLApplicationPaths, NewApplicationTakesTheProgramNameAndTheMajorVersion)
{
    // The probe stays alive while the second object is constructed, which shows that a newer
    // object takes over the instance without the older one being freed.
    TPathAppl probe(u""_s, u""_s, u""_s);
    EXPECT_EQ(ApplicationInstance(), &probe);
    struct TDefault : TNLApplication {
        QString GetPipeName() const override { return {}; }
    } appl;
    EXPECT_EQ(ApplicationInstance(), &appl) << "the newest application object is the instance";
    EXPECT_EQ(appl.ApplName(), GetExeName());
    EXPECT_EQ(appl.CompanyName(), u""_s);
    EXPECT_EQ(appl.VersionName(), QString::number(appl.ApplVerMajor()));
    // The text has four parts, major.minor.revision.build, so the added ".0" is the build number.
    EXPECT_EQ(appl.ApplVersionText(), QString::fromUtf8(KP7_PROJECT_VERSION) + u".0"_s);
    EXPECT_EQ(appl.UserName(), GetUserName());
}

TEST_F(TNLApplicationPaths, VersionTextKeepsTheLowTwelveBitsOfMinorAndBuild)
{
    // 4097 is 0x1001, whose low twelve bits are 1, and 0x1002 likewise leaves 2. 0x0FFF is the
    // largest minor that survives unchanged. Major and revision keep all sixteen bits, hence
    // 65535.
    const struct { uint16_t major, minor, revision, build; QString text; } cases[] = {
        {7, 4097, 0, 0, u"7.1.0.0"_s},
        {7, 0x0FFF, 3, 0x1002, u"7.4095.3.2"_s},
        {65535, 0, 65535, 0, u"65535.0.65535.0"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        TPathAppl appl(u""_s, u"A"_s, u""_s);
        appl.SetApplVersion(TNLApplication::FileVersion(c.major, c.minor, c.revision, c.build));
        EXPECT_EQ(appl.ApplVersionText(), c.text);
        EXPECT_EQ(appl.ApplVerRevision(), c.revision);
    }
}

TEST_F(TNLApplicationPaths, FreeingTheApplicationClearsTheInstance)
{
    {
        // The inner block ends the object's life before the null check below.
        TPathAppl appl(u""_s, u"A"_s, u""_s);
        ASSERT_EQ(ApplicationInstance(), &appl);
    }
    EXPECT_EQ(ApplicationInstance(), nullptr);
}

} // namespace
