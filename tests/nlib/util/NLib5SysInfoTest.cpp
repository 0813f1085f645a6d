#include "nlib/util/NLib5SysInfo.h"

#include "nlib/util/TestFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSysInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace nlib;
using namespace Qt::StringLiterals;
using testfiles::EnvGuard;

namespace {

TEST(NLib5SysInfo, CommonApplicationDataFollowsTheEnvironment)
{
    QTemporaryDir temp;
    const QString dir = temp.path();
    EnvGuard data("KORPLAN7_DATA");
    const struct {
        QString value;
        QString special; // GetSpecialFolderPath(CSIDL_COMMON_APPDATA)
    } cases[] = {
        {dir, dir},
        {dir + u'/', dir},             // a trailing delimiter is not doubled
        {dir + u"/missing"_s, QString()}, // a folder that does not exist is no folder
        {u"/"_s + QString(300, u'x'), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.toStdString());
        data.Set(c.value);
        EXPECT_EQ(GetSpecialFolderPath(CSIDL_COMMON_APPDATA), c.special);
        EXPECT_EQ(GetCommonApplDataPath(), c.special.isEmpty() ? QString() : c.special + u'/'); // never a lone "/"
    }
}

TEST(NLib5SysInfo, UserFoldersComeFromXdg)
{
    QTemporaryDir temp;
    EnvGuard config("XDG_CONFIG_HOME");
    EnvGuard data("XDG_DATA_HOME");
    ASSERT_TRUE(QDir().mkpath(temp.path() + u"/config"_s));
    ASSERT_TRUE(QDir().mkpath(temp.path() + u"/data"_s));
    config.Set(temp.path() + u"/config"_s);
    data.Set(temp.path() + u"/data"_s);
    EXPECT_EQ(GetSpecialFolderPath(CSIDL_APPDATA), temp.path() + u"/config"_s);
    EXPECT_EQ(GetApplDataPath(), temp.path() + u"/config/"_s);
    EXPECT_EQ(GetLocalApplDataPath(), temp.path() + u"/data/"_s);
    for (const int unknown : {-1, 7, 9999}) {
        SCOPED_TRACE(unknown);
        EXPECT_EQ(GetSpecialFolderPath(unknown), QString());
    }
}

TEST(NLib5SysInfo, ProgramAndTemporaryFolders)
{
    const QFileInfo exe(QCoreApplication::applicationFilePath());
    EXPECT_EQ(GetExePath(), exe.canonicalPath() + u'/');
    EXPECT_EQ(GetExeName(), u"nlib_core_tests"_s);

    QTemporaryDir temp;
    EnvGuard tmpdir("TMPDIR");
    tmpdir.Set(temp.path());
    EXPECT_EQ(GetTempPath(), temp.path() + u'/');
}

TEST(NLib5SysInfo, ComputerAndUserName)
{
    const QString host = QSysInfo::machineHostName();
    EXPECT_EQ(GetComputerName(), host.size() <= 31 ? host : QString());
    EXPECT_FALSE(GetUserName().isEmpty());
    EXPECT_FALSE(GetUserName().contains(u'/'));
}

} // namespace
