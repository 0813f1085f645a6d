#pragma once

#include "kp7/frame/TfrmK40Isolierung.h"

namespace kp7 {

/// The application's insulation tab: the model layer's frame as it is.
class TfrmKP7Isolierung : public TfrmK40Isolierung {
public:
    explicit TfrmKP7Isolierung(QWidget* owner = nullptr, const QString& name = {})
        : TfrmK40Isolierung(owner, name.isEmpty() ? QStringLiteral("frmKP7Isolierung") : name)
    {
    }
};

} // namespace kp7
