#pragma once

#include "nlib/ui/TNLCustomFrame.h"

#include <memory>

class QGroupBox;

namespace nlib {
class TNLcxRadioButtonGroupBoxSVMVC;
}

namespace kp7 {

/// The settings tab of the nozzles: the pipe make of the product as radio buttons.
class TfrmKP7StutzenEinstellungen : public nlib::TNLCustomFrame {
public:
    explicit TfrmKP7StutzenEinstellungen(QWidget* owner = nullptr, const QString& name = {});
    ~TfrmKP7StutzenEinstellungen() override;

    /// A product binds the radio buttons to its pipe make; anything else releases them.
    void SetData(nlib::TObject* AData) override;

    QGroupBox* gbRohrAusfuehrung;
    nlib::TNLcxRadioButtonGroupBoxSVMVC* MVCRohrAusfuehrung() const { return FMVCRohrAusfuehrung.get(); }

private:
    std::unique_ptr<nlib::TNLcxRadioButtonGroupBoxSVMVC> FMVCRohrAusfuehrung;
};

} // namespace kp7
