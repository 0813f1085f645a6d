#pragma once

#include "kp7/frame/TfrmK40HYSView.h"

namespace kp7 {

class TfrmKP7HYSData;

/// The application's separator view: its settings frame on the page "Standard".
class TfrmKP7HYSView : public TfrmK40HYSView {
public:
    explicit TfrmKP7HYSView(QWidget* owner = nullptr, const QString& name = {});

    /// The inherited step, then the settings frame shows the same separator.
    void SetData(nlib::TObject* data) override;
    void updMain() override;

    TfrmKP7HYSData* frmKP7HYSData1 = nullptr;
};

} // namespace kp7
