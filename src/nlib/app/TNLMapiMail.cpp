/*
 * Hands a mail to the desktop's mail client through xdg-email and reports the outcome in Simple
 * MAPI codes. Send calls Run, which checks the attachments, builds the command line with Arguments
 * and translates the exit code; ResultTextOf then turns that into a German message. The mail
 * fields are only read on the way, so the same mail can be sent again until Clear empties it.
 */
#include "nlib/app/TNLMapiMail.h"

#include "nlib/util/Format.h"
#include "nlib/util/NLib5FileUtils.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace nlib {

namespace {
// Simple MAPI's codes for what the attachment check and xdg-email report.
constexpr int32_t kSuccess = 0;
// One code for two cases, as its message text names both.
constexpr int32_t kUserAbortOrNotInstalled = 1;
constexpr int32_t kFailure = 2;
constexpr int32_t kAttachmentNotFound = 11;
constexpr int32_t kAttachmentOpenFailure = 12;
} // namespace

TNLMapiMail::TNLMapiMail() { Clear(); }

void TNLMapiMail::Clear()
{
    m_fromName.clear();
    m_fromAddress.clear();
    m_toAddress.clear();
    m_ccAddress.clear();
    m_bccAddress.clear();
    m_attachment.clear();
    m_subject.clear();
    m_mailText.clear();
    m_resultText.clear();
    m_resultCode = 0;
}

QStringList TNLMapiMail::Arguments() const
{
    // Each value is its own list element, so spaces or quotes in the subject or body need no
    // escaping here. Both options are passed even when empty.
    QStringList args{u"--utf8"_s, u"--subject"_s, m_subject, u"--body"_s, m_mailText};
    for (const QString& a : m_ccAddress)
        args << u"--cc"_s << a;
    for (const QString& a : m_bccAddress)
        args << u"--bcc"_s << a;
    for (const QString& a : m_attachment)
        args << u"--attach"_s << a;
    QStringList to;
    for (const QString& a : m_toAddress)
        to.append(QString::fromLatin1(QUrl::toPercentEncoding(a, "@")));
    args << u"mailto:"_s + to.join(u',');
    return args;
}

int32_t TNLMapiMail::Run()
{
    // xdg-email's own checks come after it has looked for a mail client; checked here first, the
    // caller learns which case it is whatever the desktop.
    for (const QString& file : m_attachment) {
        const QFileInfo info(file);
        // A folder exists but is not a file, so it counts as not found.
        if (!info.exists() || !info.isFile())
            return kAttachmentNotFound;
        if (!info.isReadable())
            return kAttachmentOpenFailure;
    }
    const QStringList args = Arguments();
    int code = 0;
    // A set runner replaces both the program search and the process start; its return value is
    // read as an exit code of xdg-email. The attachment check above applies to it too.
    if (m_runner) {
        code = m_runner(u"xdg-email"_s, args);
    } else {
        const QString program = QStandardPaths::findExecutable(u"xdg-email"_s);
        if (program.isEmpty())
            return kUserAbortOrNotInstalled;
        code = ExecuteFile(program, args, 1, true);
    }
    // The two numberings overlap, so codes must not be passed through: exit code 2 becomes 11,
    // while exit code 4 falls to the default and becomes 2.
    switch (code) {
    case 0: return kSuccess;
    case 2: return kAttachmentNotFound;     // a file does not exist
    case 3: return kUserAbortOrNotInstalled; // no mail client or tool found
    case 5: return kAttachmentOpenFailure;  // no permission to read a file
    default: return kFailure;
    }
}

bool TNLMapiMail::Send()
{
    // The previous result is dropped before Run starts, so its text cannot be taken for this
    // attempt's.
    m_resultCode = 0;
    m_resultText.clear();
    m_resultCode = Run();
    m_resultText = ResultTextOf(m_resultCode);
    return m_resultCode == 0;
}

QString TNLMapiMail::ResultTextOf(int32_t code)
{
    // Run yields only 0, 1, 2, 11 and 12; the other cases serve callers passing further MAPI
    // codes. An unlisted code such as 7 appears as a number in the default text.
    switch (code) {
    case 0: return u"Erfolgreich !!! (Aber Absenden nicht garantiert.)"_s;
    case 1: return u"Benutzer hat Senden abgebrochen oder MAPI nicht installiert."_s;
    case 2: return u"Unbekannter Fehler."_s;
    case 3: return u"Benutzerlogin (z.B. bei Outlook) fehlgeschlagen."_s;
    case 5: return u"Nicht genug Speicher."_s;
    case 9: return u"Zu viele Dateien zum Anhängen."_s;
    case 10: return u"Zu viele Empfänger angegeben."_s;
    case 11: return u"Datei zum Anhängen nicht gefunden"_s;
    case 12: return u"Datei zum Anhängen konnte nicht geöffnet werden."_s;
    case 14: return u"Empfänger nicht in Adressbuch gefunden. (Nur möglich, wenn Emailadresse nicht angegeben.)"_s;
    case 15: return u"Empfängertyp nicht MAPI_TO, MAPI_CC oder MAPI_BCC."_s;
    case 18: return u"Text zu groß."_s;
    case 21: return u"Empfänger nicht eindeutig. (Nur möglich, wenn Emailadresse nicht angegeben.)"_s;
    default: return Format(u"Unbekannter Fehler %d. Mail wurde nicht versendet.", {int64_t(code)});
    }
}

} // namespace nlib
