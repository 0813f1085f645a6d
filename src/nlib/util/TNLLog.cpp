/*
 * Collects time-stamped entries in memory and, when a file name is set, rewrites the whole file
 * after each one. The Log overloads for formatted text and exceptions build a string and end in
 * the plain Log, the one place that appends and saves. Entries are held by pointer, so a reference
 * from GetLogItem stays valid while others are appended, until Clear or the log's end.
 */
#include "nlib/util/TNLLog.h"

#include "nlib/util/Exception.h"
#include "nlib/util/AnsiCodePage.h"
#include "nlib/util/NLib5FileUtils.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cxxabi.h>
#include <cstdlib>
#include <typeinfo>

using namespace Qt::StringLiterals;

namespace nlib {

namespace {

// The exception's class name as written in the code, without namespaces ("EConvertError").
QString ClassName(const std::exception& e)
{
    // The reference to a polymorphic type makes typeid yield the class actually thrown, not
    // std::exception.
    const char* mangled = typeid(e).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    QString name = QString::fromUtf8(status == 0 && demangled ? demangled : mangled);
    // The demangler allocates its result with malloc, so it is released with free, which also
    // accepts the null of a failed call.
    std::free(demangled);
    const qsizetype colon = name.lastIndexOf(u"::"_s);
    return colon < 0 ? name : name.mid(colon + 2);
}

} // namespace

TNLLogItem::TNLLogItem(QString logMessage) : TNLLogItem(std::move(logMessage), Now()) {}

TNLLogItem::TNLLogItem(QString logMessage, TDateTime dateTime)
    : m_dateTime(dateTime), m_logMessage(std::move(logMessage))
{
}

QString TNLLogItem::Text() const
{
    return FormatDateTime(u"yyyy-mm-dd hh_nn_ss", m_dateTime) + u' ' + m_logMessage;
}

bool TNLLogEnumerator::MoveNext()
{
    // The index starts at -1, so MoveNext has to come before the first Current. With 2 entries it
    // steps to 0 and 1, then returns false and stays at 1.
    if (m_index >= m_log->Count() - 1)
        return false;
    ++m_index;
    return true;
}

const TNLLogItem& TNLLogEnumerator::Current() const { return m_log->GetLogItem(m_index); }

TNLLog::TNLLog(QString fileName) : m_fileName(std::move(fileName)) {}

void TNLLog::Log(const QString& message)
{
    // The entry is stored before any file access, so a failed write cannot lose it.
    m_items.push_back(std::make_unique<TNLLogItem>(message));
    if (m_fileName.isEmpty())
        return;
    try {
        QDir().mkpath(QFileInfo(m_fileName).absolutePath());
        SaveToFile(m_fileName);
    } catch (const std::exception&) {
        // The log is still whole in memory; a log file that cannot be written must never
        // turn a report into a failure of its own.
    }
}

void TNLLog::Log(QStringView fmt, std::initializer_list<FormatArg> args) { Log(Format(fmt, args)); }

void TNLLog::Log(const std::exception* exception)
{
    if (!exception) {
        Log(u"invalid Exception"_s);
        return;
    }
    const auto* own = dynamic_cast<const Exception*>(exception);
    const QString message = own ? own->Message() : QString::fromUtf8(exception->what());
    Log(Format(u"Error:(%s) %s", {ClassName(*exception), message}));
}

void TNLLog::Clear() { m_items.clear(); }

void TNLLog::SaveToFile(const QString& fileName) const
{
    QString text;
    for (const auto& item : m_items)
        text += item->Text() + u"\r\n"_s;
    ReplaceFileContent(fileName, StringToAnsi(text));
}

const TNLLogItem& TNLLog::GetLogItem(int index) const
{
    if (index < 0 || index >= Count())
        throw EArgumentOutOfRange(QString::fromUtf8("Argument außerhalb des Bereichs"));
    return *m_items[static_cast<size_t>(index)];
}

void TNLLog::CleanUp(const QString& path, const QString& filter, double maxDays)
{
    const TDateTime today = Date();
    for (const QString& fileName : GetFileList(path, filter, floFullPath)) {
        const QDateTime modified = QFileInfo(fileName).lastModified();
        if (!modified.isValid())
            continue;
        // Ages count from the start of today, not from the present time: with maxDays 2 on the
        // 10th, a file of the 8th at 00:00 is exactly 2 days old and stays, one of the 7th at
        // 23:00 goes.
        if (today - QDateTimeToDateTime(modified) > maxDays)
            QFile::remove(fileName);
    }
}

} // namespace nlib
