#pragma once

#include "nlib/ui/TNLCustomFrame.h"

#include "tdb40/types/TDB40Types.h"

#include <QList>
#include <QPixmap>

#include <memory>

class QAbstractButton;
class QGroupBox;
class QLabel;
class QRadioButton;
class QScrollArea;
class QToolButton;
class QTreeWidget;
class QWidget;

namespace nlib {
class TNLCustomNode;
class TNLCustomObject;
class TNLSpinEdit;
class TNLcxRadioButtonGroupBoxSVMVC;
class TNLcxSpinEditSVMVC;
class TNLcxTreeListSVMVC;
enum class TNLChangeMode : uint8_t;
} // namespace nlib

namespace k40 {
class Tk40Verteiler;
}

namespace kp7 {

class TdlgCalcDurchsatz;

/// The "Grundk." tab of the manifold view: usage and sanitary medium, operating data with the
/// resulting test pressure, the manifold type with a picture per type, the LUNOX connection
/// side, material, surface, tube execution and chamber size of one manifold. The radio buttons
/// of usage, medium, type and LUNOX side are laid out here from the choices the manifold
/// offers; everything else is bound to the manifold's values. Each set from here is a value
/// change of its own.
class TfrmK40Grundkoerper : public nlib::TNLCustomFrame {
public:
    /// The tags of the controls whose entry the project remembers as its current field.
    enum FieldTag { ftVerwendung = 100, ftBetriebsdaten = 200, ftBetriebsdruck = 201, ftBetriebstemp = 202,
                    ftDurchsatz = 203, ftVerteilerTyp = 300, ftVerteilerDef = 501 };
    /// The six type panels, in the order of their controls.
    enum VerTypPanel { vpEinkammer, vpRundrohr, vpDoppelkammer, vpTypQ, vpLunox, vpRundrohrQ, vpCount };
    static constexpr int kVerteilerSymbolCount = 17;

    explicit TfrmK40Grundkoerper(QWidget* owner = nullptr, const QString& name = {});
    ~TfrmK40Grundkoerper() override;

    /// A manifold (anything else is taken as none): follows its changes and binds the controls.
    void SetData(nlib::TObject* data) override;
    k40::Tk40Verteiler* K40Verteiler() const { return FK40Verteiler; }
    void updMain() override;

    // -- update procedures, in their order
    void updVerwendung();
    void updBetriebsdaten();
    void updVerteilerTyp();
    void updLunoxTyp();
    void updWerkstoff();
    void updOberflaeche();
    void updKammerRohrTyp();
    void updVerteilerDef();

    /// Shows the panel for the type with the picture of that index (-1: none), or hides it;
    /// the shown panels stack from the top in the order of the calls of one layout run.
    void ShowVerTypPanel(VerTypPanel APanel, tdb40::TVerteilerTyp ATyp, bool AVisible, int AImageIndex);

    // -- handlers
    void VerwendungClick(QObject* ASender);
    void SanitaerTypClick(QObject* ASender);
    void VerteilerTypClick(QObject* ASender);
    void LunoxTypObenClick(QObject* ASender);
    void bCalcDurchsatzClick();
    /// The project above the manifold remembers the entered control's tag (-1 on leaving).
    void FieldEnter(QWidget* ASender);
    void FieldExit(QWidget* ASender);
    /// The change events of the manifold's update root.
    virtual void DataChange(nlib::TNLCustomObject* ASender, nlib::TNLChangeMode AMode, int32_t AIndex,
                            const QString& AValueName);

    /// The throughput calculator the button opens; the frame's own one until one is given.
    TdlgCalcDurchsatz* CalcDurchsatzDialog();
    void SetCalcDurchsatzDialog(TdlgCalcDurchsatz* ADialog) { FCalcDurchsatzDialog = ADialog; }

    /// The picture index each type panel shows now (-1 none), and the image list.
    int PanelImageIndex(VerTypPanel APanel) const { return FPanelImage[APanel]; }
    static const QList<QPixmap>& VerteilerSymbole32();
    static QPixmap LunoxPicture();
    /// The number masks of the throughput for a value ("0.00" below 5, "0.0" below 10, else "0").
    static QString DurchsatzFormat(double ADurchsatz);
    /// "Ergibt einen Prüf-\r\ndruck von %.0f bar."
    static QString PruefdruckText(double APruefdruck);
    /// The short and long hint of a hint text "short|long".
    static QString ShortHint(const QString& AHint);
    static QString LongHint(const QString& AHint);
    static QString CalcDurchsatzHint();

    // -- controls
    QScrollArea* sbMain = nullptr;
    QGroupBox* gbVerwendung = nullptr;
    QRadioButton* rbHeizung = nullptr;
    QRadioButton* rbKuehlung = nullptr;
    QRadioButton* rbSanitaer = nullptr;
    QRadioButton* rbKesselverteiler = nullptr;
    QRadioButton* rbLunox = nullptr;
    QRadioButton* rbSanitaerFix = nullptr;
    QRadioButton* rbKaltwasser = nullptr;
    QRadioButton* rbWarmwasser = nullptr;
    QRadioButton* rbZirkulation = nullptr;
    QLabel* lZirkulation = nullptr;
    QGroupBox* gbBetriebsdaten = nullptr;
    nlib::TNLSpinEdit* eBetriebsdruck = nullptr;
    nlib::TNLSpinEdit* eBetriebstemp = nullptr;
    nlib::TNLSpinEdit* eDurchsatz = nullptr;
    QToolButton* bCalcDurchsatz = nullptr;
    QLabel* lPruefdruck = nullptr;
    QGroupBox* gbWerkstoff = nullptr;
    QGroupBox* gbOberflaeche = nullptr;
    QGroupBox* gbKammerRohrTyp = nullptr;
    QGroupBox* gbVerteilerTyp = nullptr;
    QWidget* pVerTypInner = nullptr;
    QWidget* pVerTyp[vpCount] = {};
    QRadioButton* rbVerTypEinkammer = nullptr;
    QRadioButton* rbVerTypRundrohr = nullptr;
    QRadioButton* rbVerTypDoppelkammer = nullptr;
    QRadioButton* rbVerTypTypQ = nullptr;
    QRadioButton* rbVerTypRundrohrQ = nullptr;
    QRadioButton* rbLunoxTypOben = nullptr;
    QRadioButton* rbLunoxTypSULinks = nullptr;
    QRadioButton* rbLunoxTypSURechts = nullptr;
    QLabel* iVerTyp[vpCount] = {};
    QGroupBox* gbKammergroesse = nullptr;
    QTreeWidget* tlVerteilerDef = nullptr;
    QWidget* gbVerDefInfo = nullptr;

    nlib::TNLcxSpinEditSVMVC* MVCBetriebsdruck() const { return FMVCBetriebsdruck.get(); }
    nlib::TNLcxSpinEditSVMVC* MVCBetriebstemp() const { return FMVCBetriebstemp.get(); }
    nlib::TNLcxSpinEditSVMVC* MVCDurchsatz() const { return FMVCDurchsatz.get(); }
    nlib::TNLcxRadioButtonGroupBoxSVMVC* MVCWerkstoff() const { return FMVCWerkstoff.get(); }
    nlib::TNLcxRadioButtonGroupBoxSVMVC* MVCOberflaeche() const { return FMVCOberflaeche.get(); }
    nlib::TNLcxRadioButtonGroupBoxSVMVC* MVCKammerRohrTyp() const { return FMVCKammerRohrTyp.get(); }
    nlib::TNLcxTreeListSVMVC* MVCVerteilerDefList() const { return FMVCVerteilerDefList.get(); }

private:
    void BuildVerwendung(QWidget* column);
    void BuildBetriebsdaten(QWidget* column);
    void BuildVerteilerTyp(QWidget* column);
    void BuildKammergroesse(QWidget* column);
    QWidget* NewTypPanel(VerTypPanel APanel, QRadioButton** ARadio, const QString& ACaption, bool AThermisch);
    /// The innermost field with a tag that holds the widget; none outside them.
    QWidget* FieldOf(QWidget* AWidget) const;
    void FocusChanged(QWidget* AOld, QWidget* ANow);
    void BindAll(bool ABind);
    /// A group box bound to radio buttons grows to hold them.
    static void FitRadioGroupBox(QGroupBox* AGroupBox);

    k40::Tk40Verteiler* FK40Verteiler = nullptr;
    /// Where the manifold's changes are reported: its update root.
    nlib::TNLCustomNode* FChangeSource = nullptr;
    std::unique_ptr<nlib::TNLcxSpinEditSVMVC> FMVCBetriebsdruck;
    std::unique_ptr<nlib::TNLcxSpinEditSVMVC> FMVCBetriebstemp;
    std::unique_ptr<nlib::TNLcxSpinEditSVMVC> FMVCDurchsatz;
    std::unique_ptr<nlib::TNLcxRadioButtonGroupBoxSVMVC> FMVCWerkstoff;
    std::unique_ptr<nlib::TNLcxRadioButtonGroupBoxSVMVC> FMVCOberflaeche;
    std::unique_ptr<nlib::TNLcxRadioButtonGroupBoxSVMVC> FMVCKammerRohrTyp;
    std::unique_ptr<nlib::TNLcxTreeListSVMVC> FMVCVerteilerDefList;
    QList<QWidget*> FFields;
    QWidget* FCurrentField = nullptr;
    int FVerTypTop = 0;
    int FPanelImage[vpCount] = {-1, -1, -1, -1, -1, -1};
    TdlgCalcDurchsatz* FCalcDurchsatzDialog = nullptr;
    std::unique_ptr<TdlgCalcDurchsatz> FOwnCalcDurchsatzDialog;
};

} // namespace kp7
