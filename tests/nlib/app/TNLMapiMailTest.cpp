/*
 * Drives TNLMapiMail from its filled-in fields to the result code and the German text that belongs
 * to it. Two tests replace the program start by a runner given to SetRunner, so they see the
 * argument list, or that nothing was started. The exit code test sets no runner and lets a shell
 * script found through PATH stand in for xdg-email. The fixture's temporary directory holds the
 * attachments, the script and its exit code.
 */
#include "nlib/app/TNLMapiMail.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

using namespace Qt::StringLiterals;
using namespace nlib;

namespace {

class TNLMapiMailTest : public ::testing::Test {
protected:
    QString WriteFile(const QString& name, const QByteArray& bytes, QFile::Permissions perms = QFile::ReadOwner | QFile::WriteOwner)
    {
        const QString path = Dir.path() + u'/' + name;
        QFile f(path);
        // WriteOnly truncates, so writing the same name again replaces the content; the exit code
        // test relies on this for its code file.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        f.setPermissions(perms);
        return path;
    }
    QTemporaryDir Dir;
};

TEST_F(TNLMapiMailTest, EveryFieldGoesBehindItsOwnOptionAndTheRecipientsIntoOneMailtoArgument)
{
    // File name, subject and two recipients begin with dashes on purpose: each has to arrive as
    // the value behind an option or inside the mailto argument, not as an option itself.
    const QString file = WriteFile(u"--attach evil.pdf"_s, "pdf");
    TNLMapiMail mail;
    mail.SetFromName(u"Absender"_s);
    mail.ToAddress() << u"a@example.test"_s << u"--b,c@example.test"_s;
    mail.CCAddress() << u"--help"_s;
    mail.BCCAddress() << u"x@example.test"_s;
    mail.Attachment() << file;
    mail.SetSubject(u"--subject Grüße"_s);
    mail.SetMailText(u"Zeile 1\nZeile 2"_s);
    QString program;
    QStringList args;
    mail.SetRunner([&](const QString& p, const QStringList& a) {
        program = p;
        args = a;
        return 0;
    });
    EXPECT_TRUE(mail.Send());
    EXPECT_EQ(program, u"xdg-email"_s);
    EXPECT_EQ(args, (QStringList{u"--utf8"_s, u"--subject"_s, u"--subject Grüße"_s, u"--body"_s, u"Zeile 1\nZeile 2"_s,
                                 u"--cc"_s, u"--help"_s, u"--bcc"_s, u"x@example.test"_s, u"--attach"_s, file,
                                 u"mailto:a@example.test,--b%2Cc@example.test"_s}));
    EXPECT_EQ(mail.ResultText(), u"Erfolgreich !!! (Aber Absenden nicht garantiert.)"_s);

    // Clear also drops the last result. Subject and body keep their options with empty values,
    // while cc, bcc and attach vanish.
    mail.Clear();
    EXPECT_EQ(mail.Arguments(), (QStringList{u"--utf8"_s, u"--subject"_s, u""_s, u"--body"_s, u""_s, u"mailto:"_s}))
        << "without recipients the user fills them in";
    EXPECT_EQ(mail.ResultCode(), 0);
    EXPECT_EQ(mail.ResultText(), u""_s);
}

TEST_F(TNLMapiMailTest, AttachmentsAreCheckedBeforeTheClientStarts)
{
    const QString unreadable = WriteFile(u"locked.pdf"_s, "x", QFile::WriteOwner);
    struct Case {
        QString File;
        int32_t Code;
        QString Text;
    } cases[] = {
        {Dir.path() + u"/missing.pdf"_s, 11, u"Datei zum Anhängen nicht gefunden"_s},
        {Dir.path(), 11, u"Datei zum Anhängen nicht gefunden"_s},
        {unreadable, 12, u"Datei zum Anhängen konnte nicht geöffnet werden."_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.File.toStdString());
        // Permission bits do not stop a privileged user, for whom the unreadable file opens and
        // code 12 cannot arise.
        if (c.Code == 12 && QFile(unreadable).open(QIODevice::ReadOnly))
            continue; // running as a user who reads everything
        TNLMapiMail mail;
        mail.Attachment() << c.File;
        bool ran = false;
        mail.SetRunner([&](const QString&, const QStringList&) {
            ran = true;
            return 0;
        });
        EXPECT_FALSE(mail.Send());
        EXPECT_FALSE(ran);
        EXPECT_EQ(mail.ResultCode(), c.Code);
        EXPECT_EQ(mail.ResultText(), c.Text);
    }
}

TEST_F(TNLMapiMailTest, ExitCodesOfTheRealProgramMapToResultCodes)
{
    // A stub xdg-email first on the search path exits with the code its file names.
    WriteFile(u"xdg-email"_s, "#!/bin/sh\nexit $(cat \"$(dirname \"$0\")/code\")\n",
              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray oldPath = qgetenv("PATH");
    // The stub's directory goes in front of the old path instead of replacing it, because the
    // script needs cat and dirname from there.
    qputenv("PATH", Dir.path().toLocal8Bit() + ':' + oldPath);
    struct Case {
        int Exit;
        // Exit codes 2 and 5 lead to the same codes 11 and 12 as the attachment checks before the
        // start; 1, 4 and the arbitrary 77 all end in 2.
        int32_t Code;
    } cases[] = {{0, 0}, {2, 11}, {3, 1}, {5, 12}, {1, 2}, {4, 2}, {77, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Exit);
        WriteFile(u"code"_s, QByteArray::number(c.Exit));
        TNLMapiMail mail;
        mail.ToAddress() << u"a@example.test"_s;
        EXPECT_EQ(mail.Send(), c.Code == 0);
        EXPECT_EQ(mail.ResultCode(), c.Code);
        EXPECT_EQ(mail.ResultText(), TNLMapiMail::ResultTextOf(c.Code));
    }
    // With a directory that does not exist as the whole path no program is found, which gives the
    // same code 1 as exit code 3.
    qputenv("PATH", Dir.path().toLocal8Bit() + "/none");
    TNLMapiMail mail;
    EXPECT_FALSE(mail.Send());
    EXPECT_EQ(mail.ResultCode(), 1) << "not startable";
    EXPECT_EQ(mail.ResultText(), u"Benutzer hat Senden abgebrochen oder MAPI nicht installiert."_s);
    // The environment belongs to the whole process, so later tests need the old path back.
    qputenv("PATH", oldPath);
}

TEST(TNLMapiMailTexts, EveryCodeHasItsText)
{
    EXPECT_EQ(TNLMapiMail::ResultTextOf(3), u"Benutzerlogin (z.B. bei Outlook) fehlgeschlagen."_s);
    EXPECT_EQ(TNLMapiMail::ResultTextOf(18), u"Text zu groß."_s);
    EXPECT_EQ(TNLMapiMail::ResultTextOf(21), u"Empfänger nicht eindeutig. (Nur möglich, wenn Emailadresse nicht angegeben.)"_s);
    // Codes without a text of their own get a fallback that carries the number, negative ones
    // included.
    EXPECT_EQ(TNLMapiMail::ResultTextOf(4), u"Unbekannter Fehler 4. Mail wurde nicht versendet."_s);
    EXPECT_EQ(TNLMapiMail::ResultTextOf(-7), u"Unbekannter Fehler -7. Mail wurde nicht versendet."_s);
}

} // namespace
