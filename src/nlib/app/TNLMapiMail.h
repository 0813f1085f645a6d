#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

namespace nlib {

/// Hands a mail with recipients, subject, text and attachments to the desktop's mail client
/// through xdg-email, which opens the client's compose window for the user to check and send.
/// The program is started with an argument vector (no shell): "--utf8", then each value behind
/// its own option ("--subject", "--body", "--cc", "--bcc", "--attach") and the To addresses in
/// one percent-encoded "mailto:" argument, so no field can become an option. The sender fields
/// and ShowDialog have no counterpart there: the client fills in the sender and always shows
/// its window. Send raises nothing; every result lands in ResultCode and ResultText, with the
/// codes of Simple MAPI.
class TNLMapiMail {
public:
    /// Runs program with the arguments and waits; the exit code, or -1 when it crashed.
    using TRunner = std::function<int(const QString& program, const QStringList& arguments)>;

    TNLMapiMail();

    void Clear();
    /// True when the result code is 0 (the client took the mail; sending is the user's).
    bool Send();
    /// The argument vector Send starts xdg-email with.
    QStringList Arguments() const;
    /// The German text of a result code.
    static QString ResultTextOf(int32_t code);

    const QString& FromName() const { return m_fromName; }
    void SetFromName(const QString& v) { m_fromName = v; }
    const QString& FromAddress() const { return m_fromAddress; }
    void SetFromAddress(const QString& v) { m_fromAddress = v; }
    QStringList& ToAddress() { return m_toAddress; }
    QStringList& CCAddress() { return m_ccAddress; }
    QStringList& BCCAddress() { return m_bccAddress; }
    QStringList& Attachment() { return m_attachment; }
    const QString& Subject() const { return m_subject; }
    void SetSubject(const QString& v) { m_subject = v; }
    const QString& MailText() const { return m_mailText; }
    void SetMailText(const QString& v) { m_mailText = v; }
    bool ShowDialog() const { return m_showDialog; }
    void SetShowDialog(bool v) { m_showDialog = v; }
    const QString& ResultText() const { return m_resultText; }
    int32_t ResultCode() const { return m_resultCode; }

    /// Replaces the start of xdg-email (tests); an empty runner restores it.
    void SetRunner(const TRunner& runner) { m_runner = runner; }

private:
    int32_t Run();

    QString m_fromName;
    QString m_fromAddress;
    QStringList m_toAddress;
    QStringList m_ccAddress;
    QStringList m_bccAddress;
    QStringList m_attachment;
    QString m_subject;
    QString m_mailText;
    bool m_showDialog = false;
    QString m_resultText;
    int32_t m_resultCode = 0;
    TRunner m_runner;
};

} // namespace nlib
