#pragma once

#include "nlib/ui/TNLCustomFrame.h"

#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QToolButton;
class QTreeWidget;

namespace nlib {
class TNLCustomNode;
class TNLCustomObject;
class TNLSpinEdit;
class TNLcxComboBoxSVMVC;
class TNLcxRadioButtonGroupBoxSVMVC;
class TNLcxSpinEditSVMVC;
class TNLcxTreeListSVMVC;
enum class TNLChangeMode : uint8_t;
} // namespace nlib

namespace k40 {
class Tk40HYS;
class Tk40HYSkleinKonsoleGrp;
} // namespace k40

namespace kp7 {

class TdlgCalcDurchsatz;

/// The settings of a hydraulic separator beside its drawing: operating data with the resulting
/// test pressure, separator kind and definition, insulation, the connection pressure while the
/// separator offers one, and the console of a small separator.
class TfrmK40HYSData : public nlib::TNLCustomFrame {
public:
    explicit TfrmK40HYSData(QWidget* owner = nullptr, const QString& name = {});
    ~TfrmK40HYSData() override;

    /// A separator (anything else is taken as none).
    void SetData(nlib::TObject* data) override;
    k40::Tk40HYS* K40HYS() const { return FK40HYS; }
    void updMain() override;

    // -- update procedures, in their order
    void updBetriebsdaten();
    void updHYSDefList();
    void updHYSCaption() {}
    void updHYSKonsole();
    void updAnschluss();

    void DataChange(nlib::TNLCustomObject* ASender, nlib::TNLChangeMode AMode, int32_t AIndex, const QString& AValueName);
    void bCalcDurchsatzClick();
    TdlgCalcDurchsatz* CalcDurchsatzDialog();
    void SetCalcDurchsatzDialog(TdlgCalcDurchsatz* ADialog) { FCalcDurchsatzDialog = ADialog; }

    nlib::TNLcxSpinEditSVMVC* MVCBetriebsdruck() const { return FMVCBetriebsdruck.get(); }
    nlib::TNLcxRadioButtonGroupBoxSVMVC* MVCHYSTyp() const { return FMVCHYSTyp.get(); }
    nlib::TNLcxTreeListSVMVC* MVCHYSDefList() const { return FMVCHYSDefList.get(); }
    nlib::TNLcxComboBoxSVMVC* MVCNenndruck() const { return FMVCNenndruck.get(); }
    nlib::TNLcxComboBoxSVMVC* MVCKonsole() const { return FMVCKonsole.get(); }

    QGroupBox* lgBetriebsdaten = nullptr;
    nlib::TNLSpinEdit* eBetriebsdruck = nullptr;
    nlib::TNLSpinEdit* eBetriebstemp = nullptr;
    nlib::TNLSpinEdit* eDurchsatz = nullptr;
    QToolButton* bCalcDurchsatz = nullptr;
    QLabel* lPruefdruck = nullptr;
    QGroupBox* gbHYSTyp = nullptr;
    QTreeWidget* tlHYSDef = nullptr;
    QGroupBox* gbIsolierung = nullptr;
    QGroupBox* lgAnschluss = nullptr;
    QComboBox* cbNenndruck = nullptr;
    QGroupBox* lgKonsolen = nullptr;
    QComboBox* cbKonsole = nullptr;

private:
    class TKonsoleGrpFollower;

    void FitGroupBoxes();
    /// The small separator's committed console group while it offers a choice; none otherwise.
    k40::Tk40HYSkleinKonsoleGrp* KonsoleGrpMitAuswahl() const;
    /// The separator committed another console group (or none); the one given up still lives.
    void KonsoleGrpChanged();

    k40::Tk40HYS* FK40HYS = nullptr;
    nlib::TNLCustomNode* FChangeSource = nullptr;
    std::unique_ptr<nlib::TNLcxSpinEditSVMVC> FMVCBetriebsdruck;
    std::unique_ptr<nlib::TNLcxSpinEditSVMVC> FMVCBetriebstemp;
    std::unique_ptr<nlib::TNLcxSpinEditSVMVC> FMVCDurchsatz;
    std::unique_ptr<nlib::TNLcxRadioButtonGroupBoxSVMVC> FMVCHYSTyp;
    std::unique_ptr<nlib::TNLcxTreeListSVMVC> FMVCHYSDefList;
    std::unique_ptr<nlib::TNLcxRadioButtonGroupBoxSVMVC> FMVCIsolierung;
    std::unique_ptr<nlib::TNLcxComboBoxSVMVC> FMVCNenndruck;
    std::unique_ptr<nlib::TNLcxComboBoxSVMVC> FMVCKonsole;
    /// Watches the separator's console-group value, so that FMVCKonsole lets go of a group before
    /// the model frees it; the frame keeps no pointer of its own to a console group.
    std::unique_ptr<TKonsoleGrpFollower> FKonsoleGrpFollower;
    int FUpdateDepth = 0;
    TdlgCalcDurchsatz* FCalcDurchsatzDialog = nullptr;
    std::unique_ptr<TdlgCalcDurchsatz> FOwnCalcDurchsatzDialog;
};

} // namespace kp7
