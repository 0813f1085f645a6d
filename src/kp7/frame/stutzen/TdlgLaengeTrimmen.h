#pragma once

#include "nlib/ui/TNLCustomDialog.h"

#include <QDoubleSpinBox>

class QLabel;
class QPushButton;
class QRadioButton;

namespace tdb40 {
enum class Tk40TrimMode : uint8_t;
}

namespace kp7 {

/// The spin edit of the new length; its text is read as typed.
class TLaengeSpinEdit : public QDoubleSpinBox {
public:
    using QDoubleSpinBox::QDoubleSpinBox;
    using QDoubleSpinBox::lineEdit;
};

/// Asks for the new length of a section and how its nozzles are re-spaced: at minimum
/// spacing (the standard length), linearly or proportionally. The new length must lie within
/// half and twice the current one.
class TdlgLaengeTrimmen : public nlib::TNLCustomDialog {
public:
    explicit TdlgLaengeTrimmen(QWidget* owner = nullptr);

    /// The mode chosen, None when cancelled (ALaenge then unchanged); else ALaenge holds the
    /// new length.
    tdb40::Tk40TrimMode Execute(double& ALaenge, double AAutoLaenge);

    void updMain() override;
    void updButtons() override;
    void LoadFromData() override {}
    void SaveToData() override;
    bool CanCloseOK() override;

    double MinLaenge() const;
    double MaxLaenge() const;

    QLabel* lCurrentLaenge;
    TLaengeSpinEdit* eNewLaenge;
    QRadioButton* rbAuto;
    QRadioButton* rbLinear;
    QRadioButton* rbProportional;
    QPushButton* bOK;
    QPushButton* bCancel;

protected:
    void rbAutoClick();
    /// The spin edit's number as typed; false for an empty or unreadable text.
    bool TypedLaenge(double& ALaenge) const;

    double FCurrentLaenge = 0;
    double FNewLaenge = 0;
    tdb40::Tk40TrimMode FMode;
    double FAutoLaenge = 0;
};

} // namespace kp7
