#pragma once

#include "nlib/util/DateTime.h"
#include "nlib/util/Format.h"

#include <QString>

#include <exception>
#include <memory>
#include <vector>

namespace nlib {

/// One entry of a log: the moment it was made and its text.
class TNLLogItem {
public:
    /// Stamped with the current local date and time.
    explicit TNLLogItem(QString logMessage);
    TNLLogItem(QString logMessage, TDateTime dateTime);

    TDateTime DateTime() const { return m_dateTime; }
    const QString& LogMessage() const { return m_logMessage; }
    /// "yyyy-mm-dd hh_nn_ss" (24-hour clock), one blank, the message.
    QString Text() const;

private:
    TDateTime m_dateTime;
    QString m_logMessage;
};

class TNLLog;

/// Walks a log from the oldest entry; reads the log's count at every step, so entries
/// appended during the walk are visited too.
class TNLLogEnumerator {
public:
    explicit TNLLogEnumerator(const TNLLog& log) : m_log(&log) {}
    bool MoveNext();
    const TNLLogItem& Current() const;
    int Index() const { return m_index; }

private:
    int m_index = -1;
    const TNLLog* m_log;
};

/// An in-memory list of time-stamped entries, oldest first, that can be written to a text
/// file as a whole. With a FileName, the file is rewritten after every new entry and so
/// always equals the whole log; logging never raises because of the file.
class TNLLog {
public:
    explicit TNLLog(QString fileName = {});

    /// Appends an entry stamped now; then, with a FileName, creates its folder as needed and
    /// rewrites the file, dropping any error of doing so.
    void Log(const QString& message);
    void Log(QStringView fmt, std::initializer_list<FormatArg> args);
    /// "Error:(<class name>) <message>", or "invalid Exception" without an exception.
    void Log(const std::exception* exception);

    /// Removes every entry; FileName stays.
    void Clear();
    /// Every entry's Text, oldest first, each line ended by CR LF, in the ANSI code page
    /// without byte-order mark; the file is created or overwritten. Errors pass to the caller.
    void SaveToFile(const QString& fileName) const;

    int Count() const { return static_cast<int>(m_items.size()); }
    /// 0 = oldest; EArgumentOutOfRange outside 0 .. Count - 1.
    const TNLLogItem& GetLogItem(int index) const;
    const TNLLogItem& operator[](int index) const { return GetLogItem(index); }
    std::unique_ptr<TNLLogEnumerator> GetEnumerator() const { return std::make_unique<TNLLogEnumerator>(*this); }

    const QString& FileName() const { return m_fileName; }
    void SetFileName(const QString& fileName) { m_fileName = fileName; }

    /// Deletes the files of the folder Path (not below it) that match Filter and whose
    /// modification time lies more than MaxDays days before today's midnight. Files whose time
    /// cannot be read and failed deletions are left alone.
    static void CleanUp(const QString& path, const QString& filter, double maxDays);

private:
    std::vector<std::unique_ptr<TNLLogItem>> m_items;
    QString m_fileName;
};

} // namespace nlib
