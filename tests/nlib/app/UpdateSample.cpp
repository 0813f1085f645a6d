/*
 * Records the decisions asked of an update handler and steers those on libraries and data through
 * a static set of names. The overrides that record do so before calling the base class, so Calls
 * keeps the order of the questions.
 */
#include "UpdateSample.h"

#include "nlib/core/RttiRegistration.h"

using namespace Qt::StringLiterals;

namespace apptest {

QSet<QString> TTestUpdateHandler::Wanted;
QString TTestUpdateHandler::InstallParameter;
QStringList TTestUpdateHandler::Calls;

TTestUpdateHandler::TTestUpdateHandler() = default;

// Static values outlive the handler object, so without this call one test's names and calls would
// reach the next.
void TTestUpdateHandler::Reset()
{
    Wanted.clear();
    InstallParameter.clear();
    Calls.clear();
}

bool TTestUpdateHandler::CheckLibraryVersion(const QString& name, const QString& version)
{
    Calls.append(u"lib:"_s + name);
    // The base class still runs, but its answer is dropped: Wanted decides.
    nlib::TNLApplUpdateHandler::CheckLibraryVersion(name, version);
    return Wanted.contains(name);
}

QString TTestUpdateHandler::GetLibraryInstallParameter(const QString& name) { return InstallParameter; }

bool TTestUpdateHandler::CheckApplVersion(const QString& name, const QString& version)
{
    Calls.append(u"appl:"_s + name);
    // Here the base class's own answer counts, unlike for libraries and data.
    return nlib::TNLApplUpdateHandler::CheckApplVersion(name, version);
}

bool TTestUpdateHandler::CheckData(const QString& name, const QString& version, const QString& fileName)
{
    Calls.append(u"data:"_s + name);
    nlib::TNLApplUpdateHandler::CheckData(name, version, fileName);
    return Wanted.contains(name);
}

void TTestUpdateHandler::ExecuteData(const QString& name, const QString& fileName)
{
    Calls.append(u"execdata:"_s + fileName);
    nlib::TNLApplUpdateHandler::ExecuteData(name, fileName);
}

NL_REGISTER_CLASS(TTestUpdateHandler, "AppSample") {}

} // namespace apptest
