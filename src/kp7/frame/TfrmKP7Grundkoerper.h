#pragma once

#include "kp7/frame/TfrmK40Grundkoerper.h"

namespace kp7 {

/// The application's base body tab: the model layer's frame as it is.
class TfrmKP7Grundkoerper : public TfrmK40Grundkoerper {
public:
    explicit TfrmKP7Grundkoerper(QWidget* owner = nullptr, const QString& name = {})
        : TfrmK40Grundkoerper(owner, name.isEmpty() ? QStringLiteral("frmKP7Grundkoerper") : name)
    {
    }
};

} // namespace kp7
