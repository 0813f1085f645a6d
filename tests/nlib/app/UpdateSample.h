#pragma once

#include "nlib/app/TNLApplUpdateHandler.h"

#include <QSet>
#include <QString>
#include <QStringList>

namespace apptest {

/// An update handler that takes the libraries and data packages named in Wanted and records
/// every decision and hand-over in Calls ("lib:<name>", "appl:<name>", "ask:<name>",
/// "data:<name>", "execdata:<file name>", "msg:<text>"). The settings are static, since the
/// application makes and frees its handler itself; the fixture resets them.
class TTestUpdateHandler : public nlib::TNLApplUpdateHandler {
    NL_OBJECT(TTestUpdateHandler, nlib::TNLApplUpdateHandler)
public:
    TTestUpdateHandler();
    bool CheckLibraryVersion(const QString& name, const QString& version) override;
    QString GetLibraryInstallParameter(const QString& name) override;
    bool CheckApplVersion(const QString& name, const QString& version) override;
    bool CheckData(const QString& name, const QString& version, const QString& fileName) override;
    void ExecuteData(const QString& name, const QString& fileName) override;

    static void Reset();
    static QSet<QString> Wanted;
    static QString InstallParameter;
    static QStringList Calls;
};

} // namespace apptest
