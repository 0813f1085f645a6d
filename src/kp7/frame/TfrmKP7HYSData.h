#pragma once

#include "kp7/frame/TfrmK40HYSData.h"

namespace kp7 {

/// The application's separator settings: the model layer's frame as it is.
class TfrmKP7HYSData : public TfrmK40HYSData {
public:
    explicit TfrmKP7HYSData(QWidget* owner = nullptr, const QString& name = {})
        : TfrmK40HYSData(owner, name.isEmpty() ? QStringLiteral("frmKP7HYSData") : name)
    {
    }
};

} // namespace kp7
