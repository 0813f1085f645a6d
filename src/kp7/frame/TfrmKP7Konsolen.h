#pragma once

#include "kp7/frame/TfrmK40Konsolen.h"

namespace kp7 {

/// The application's console tab: the model layer's frame as it is.
class TfrmKP7Konsolen : public TfrmK40Konsolen {
public:
    explicit TfrmKP7Konsolen(QWidget* owner = nullptr, const QString& name = {})
        : TfrmK40Konsolen(owner, name.isEmpty() ? QStringLiteral("frmKP7Konsolen") : name)
    {
    }
};

} // namespace kp7
