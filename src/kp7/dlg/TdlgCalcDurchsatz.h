#pragma once

#include "nlib/ui/TNLCustomDialog.h"

#include "tdb40/types/TDB40Types.h"

#include <Qt>

class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace kp7 {

/// "Berechnung des Durchsatzes": converts between the heat power of a circuit (kW), its
/// temperature difference (K) and the water throughput (m³/h), so that a throughput can be
/// entered from the power. Created once and reused: every Execute starts from the given
/// throughput and the use's default temperature difference.
class TdlgCalcDurchsatz : public nlib::TNLCustomDialog {
public:
    /// kWh per m³ and K.
    static constexpr double kWasserFaktor = 1.163;

    explicit TdlgCalcDurchsatz(QWidget* owner = nullptr);
    ~TdlgCalcDurchsatz() override;

    /// Shows the dialog for the use and the throughput; on confirmation ADurchsatz receives the
    /// new throughput and the answer is true. Cancelling leaves ADurchsatz as it was.
    bool Execute(tdb40::TVerwendung AVerwendung, double& ADurchsatz);

    /// The temperature difference a use opens with: 20 K for heating, boiler distributors and
    /// Lunox, 6 K for cooling, 0 for none and the sanitary uses.
    static double DefaultTempDiff(tdb40::TVerwendung AVerwendung);
    /// q = power / 1.163 / ΔT, to 2 decimals below 5, to 1 below 10, else whole; 0 when it cannot
    /// be computed (ΔT of 0 included).
    static double DurchsatzAusLeistung(double ALeistung, double ATempDiff);
    /// power = q × 1.163 × ΔT to whole kW; 0 when it cannot be computed.
    static double LeistungAusDurchsatz(double ADurchsatz, double ATempDiff);
    /// The throughput's decimals: 2 below 5, 1 below 10, else 0 ("0.00", "0.0", "0").
    static int DurchsatzDecimals(double ADurchsatz);

    void LoadFromData() override;
    void updMain() override;
    void updButtons() override;
    /// Only a throughput above 0.0001 m³/h can be confirmed.
    bool CanCloseOK() override;

    tdb40::TVerwendung Verwendung() const { return FVerwendung; }
    double Leistung() const { return FLeistung; }
    double TempDiff() const { return FTempDiff; }
    double Durchsatz() const { return FDurchsatz; }

    // -- the form's handlers
    void FormShow();
    /// The key preview: Enter steps power → temperature difference → "Übernehmen" → confirm,
    /// Shift+Enter steps back, Escape cancels. True when the key was taken.
    bool FormKeyDown(int key, Qt::KeyboardModifiers modifiers);
    void eLeistungPropertiesEditValueChanged();
    void eTempDiffPropertiesEditValueChanged();
    void eDurchsatzPropertiesEditValueChanged();

    QLabel* Image1 = nullptr;
    QSpinBox* eLeistung = nullptr;
    QSpinBox* eTempDiff = nullptr;
    QDoubleSpinBox* eDurchsatz = nullptr;
    QPushButton* bOK = nullptr;
    QPushButton* bCancel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CalcDurchsatz();
    void CalcLeistung();

    tdb40::TVerwendung FVerwendung = tdb40::TVerwendung::veNone;
    double FLeistung = 0;
    double FTempDiff = 0;
    double FDurchsatz = 0;
    bool m_refreshing = false;
};

} // namespace kp7
