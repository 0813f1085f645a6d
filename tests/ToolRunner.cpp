/*
 * Runs an external program to its end while the caller waits, and folds exit code and output into
 * one string. The overload without an environment passes on that of the current process.
 */
#include "ToolRunner.h"

#include <QProcess>

namespace kp7test {

QString RunTool(const QString& AProgram, const QStringList& AArguments, int* AExitCode)
{
    return RunTool(AProgram, AArguments, QProcessEnvironment::systemEnvironment(), AExitCode);
}

QString RunTool(const QString& AProgram, const QStringList& AArguments, const QProcessEnvironment& AEnvironment,
                int* AExitCode)
{
    QProcess process;
    process.setProcessEnvironment(AEnvironment);
    process.start(AProgram, AArguments);
    const bool finished = process.waitForFinished(60000);
    if (!finished) {
        process.kill();
        process.waitForFinished();
    }
    // A failed start, a timeout and a crash share -1, so the code alone doesn't tell them apart.
    const int code = finished && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    if (AExitCode)
        *AExitCode = code;
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    if (code != 0)
        return QStringLiteral("<failed: %1> ").arg(code) + out + QString::fromUtf8(process.readAllStandardError());
    return out;
}

} // namespace kp7test
