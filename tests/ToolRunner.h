#pragma once

#include <QString>
#include <QStringList>

namespace kp7test {

/// Runs the tool with an argument vector (no shell, so no quoting of paths); its standard output,
/// or "<failed: …>" with the exit code and its error output. A tool that does not end within a
/// minute is killed and counts as failed (-1).
QString RunTool(const QString& AProgram, const QStringList& AArguments, int* AExitCode = nullptr);

} // namespace kp7test
