#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace kp7test {

/// Runs the tool with an argument vector (no shell, so no quoting of paths); its standard output,
/// or "<failed: …>" with the exit code and its error output. A tool that does not end within a
/// minute is killed and counts as failed (-1).
QString RunTool(const QString& AProgram, const QStringList& AArguments, int* AExitCode = nullptr);
/// As above, in the environment given (a test binary run by a test: without the sharding of the
/// run it is part of).
QString RunTool(const QString& AProgram, const QStringList& AArguments, const QProcessEnvironment& AEnvironment,
                int* AExitCode = nullptr);

} // namespace kp7test
