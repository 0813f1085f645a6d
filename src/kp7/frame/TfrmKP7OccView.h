#pragma once

#include "kp7/frame/TfrmOccView.h"

namespace kp7 {

/// The application's 3-D view: the model layer's without the "Info" button; the bar ends with
/// "Export".
class TfrmKP7OccView : public TfrmOccView {
public:
    explicit TfrmKP7OccView(QWidget* owner = nullptr, const QString& name = {});
};

} // namespace kp7
