#pragma once

#include "nlib/graphics/NLib5DXF.h"

#include <QDir>
#include <QString>

namespace kp7test {

/// Saves the drawing as NAME.dxf into the folder KP7_DXF_DUMP_DIR names, for the independent
/// DXF reader's check (tests/nlib/graphics/CheckDxf.sh); nothing without that variable.
inline void DumpDxf(const QString& name, nlib::TdxfFile& file)
{
    const QString dir = qEnvironmentVariable("KP7_DXF_DUMP_DIR");
    if (!dir.isEmpty())
        file.SaveToFile(QDir(dir).filePath(name + QStringLiteral(".dxf")));
}

} // namespace kp7test
