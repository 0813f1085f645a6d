#include "kp7/dlg/TdlgCalcDurchsatz.h"

#include <QBoxLayout>
#include <QDoubleSpinBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>
#include <cmath>

namespace kp7 {

using tdb40::TVerwendung;

namespace {

constexpr int kCalcDurchsatzMargin = 8;
constexpr int kCalcDurchsatzSpacing = 6;
constexpr int kCalcDurchsatzLeistungMin = 10;
constexpr int kCalcDurchsatzTempDiffMin = 1;

/// Rounds to the given decimals; a value that cannot be rounded (not finite, or beyond what a
/// throughput or power can be) gives 0.
double CalcDurchsatzRound(double value, int decimals)
{
    if (!std::isfinite(value) || std::fabs(value) > 1e12)
        return 0;
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(value * scale) / scale;
    return std::isfinite(rounded) ? rounded : 0;
}

/// The picture beside the edits: one caption with its unit per edit row.
QPixmap CalcDurchsatzPicture(const QFont& font, int rowHeight, int spacing)
{
    const QString captions[] = {QStringLiteral("Leistung [kW]"), QStringLiteral("Temperaturdifferenz ΔT [K]"),
                                QStringLiteral("Durchsatz [m³/h]")};
    const QFontMetrics metrics(font);
    int width = 0;
    for (const QString& caption : captions)
        width = std::max(width, metrics.horizontalAdvance(caption));
    QPixmap picture(width + 8, 3 * rowHeight + 2 * spacing);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setFont(font);
    painter.setPen(QColor(0, 0, 128));
    for (int row = 0; row < 3; ++row) {
        const QRect band(0, row * (rowHeight + spacing), picture.width(), rowHeight);
        painter.drawText(band, Qt::AlignLeft | Qt::AlignVCenter, captions[row]);
    }
    return picture;
}

} // namespace

TdlgCalcDurchsatz::TdlgCalcDurchsatz(QWidget* owner) : TNLCustomDialog(owner)
{
    setObjectName(QStringLiteral("dlgCalcDurchsatz"));
    setWindowTitle(QStringLiteral("Berechnung des Durchsatzes"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    // The edits show the decimal comma of the program's users whatever the system says.
    const QLocale german(QLocale::German, QLocale::Germany);

    auto* form = new QVBoxLayout(this);
    form->setContentsMargins(kCalcDurchsatzMargin, kCalcDurchsatzMargin, kCalcDurchsatzMargin, kCalcDurchsatzMargin);
    form->setSpacing(kCalcDurchsatzMargin);
    // Auto-sized: the dialog takes the size its contents ask for.
    form->setSizeConstraint(QLayout::SetFixedSize);

    auto* fields = new QGridLayout();
    fields->setHorizontalSpacing(kCalcDurchsatzMargin);
    fields->setVerticalSpacing(kCalcDurchsatzSpacing);
    form->addLayout(fields);

    eLeistung = new QSpinBox(this);
    eLeistung->setObjectName(QStringLiteral("eLeistung"));
    eLeistung->setLocale(german);
    eLeistung->setRange(kCalcDurchsatzLeistungMin, 999999);
    eLeistung->setSingleStep(10);
    eLeistung->setMinimumWidth(110);
    eLeistung->setAlignment(Qt::AlignRight);

    eTempDiff = new QSpinBox(this);
    eTempDiff->setObjectName(QStringLiteral("eTempDiff"));
    eTempDiff->setLocale(german);
    eTempDiff->setRange(kCalcDurchsatzTempDiffMin, 99);
    eTempDiff->setAlignment(Qt::AlignRight);

    eDurchsatz = new QDoubleSpinBox(this);
    eDurchsatz->setObjectName(QStringLiteral("eDurchsatz"));
    eDurchsatz->setLocale(german);
    eDurchsatz->setDecimals(2);
    eDurchsatz->setRange(0, 2000);
    eDurchsatz->setAlignment(Qt::AlignRight);

    const int rowHeight = std::max({eLeistung->sizeHint().height(), eTempDiff->sizeHint().height(),
                                    eDurchsatz->sizeHint().height()});
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(CalcDurchsatzPicture(font(), rowHeight, kCalcDurchsatzSpacing));
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    fields->addWidget(Image1, 0, 0, 3, 1);
    fields->addWidget(eLeistung, 0, 1);
    fields->addWidget(eTempDiff, 1, 1);
    fields->addWidget(eDurchsatz, 2, 1);
    for (int row = 0; row < 3; ++row)
        fields->setRowMinimumHeight(row, rowHeight);

    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    bOK = new QPushButton(QStringLiteral("Übernehmen"), this);
    bOK->setObjectName(QStringLiteral("bOK"));
    bCancel = new QPushButton(QStringLiteral("Abbrechen"), this);
    bCancel->setObjectName(QStringLiteral("bCancel"));
    // Enter is the form's own key (it steps through the fields): no button answers it by itself.
    for (QPushButton* button : {bOK, bCancel}) {
        button->setAutoDefault(false);
        button->setDefault(false);
        buttons->addWidget(button);
    }
    form->addLayout(buttons);

    // The key preview sees the keys before the focused control does.
    for (QWidget* watched : {static_cast<QWidget*>(eLeistung), static_cast<QWidget*>(eTempDiff),
                             static_cast<QWidget*>(eDurchsatz), static_cast<QWidget*>(bOK),
                             static_cast<QWidget*>(bCancel)})
        watched->installEventFilter(this);

    // Every edit posts its value at once, keystroke by keystroke.
    QObject::connect(eLeistung, &QSpinBox::valueChanged, this, [this] { eLeistungPropertiesEditValueChanged(); });
    QObject::connect(eTempDiff, &QSpinBox::valueChanged, this, [this] { eTempDiffPropertiesEditValueChanged(); });
    QObject::connect(eDurchsatz, &QDoubleSpinBox::valueChanged, this,
                     [this] { eDurchsatzPropertiesEditValueChanged(); });
    QObject::connect(bOK, &QPushButton::clicked, this, [this] { SetModalResult(nlib::mrOk); });
    QObject::connect(bCancel, &QPushButton::clicked, this, [this] { SetModalResult(nlib::mrCancel); });
}

TdlgCalcDurchsatz::~TdlgCalcDurchsatz() = default;

double TdlgCalcDurchsatz::DefaultTempDiff(TVerwendung AVerwendung)
{
    switch (AVerwendung) {
    case TVerwendung::veHeizung:
    case TVerwendung::veKesselverteiler:
    case TVerwendung::veLunox:
        return 20;
    case TVerwendung::veKuehlung:
        return 6;
    case TVerwendung::veNone:
    case TVerwendung::veSanitaer:
    case TVerwendung::veSanitaerFix:
        break;
    }
    return 0;
}

double TdlgCalcDurchsatz::DurchsatzAusLeistung(double ALeistung, double ATempDiff)
{
    // Without a temperature difference there is no throughput to compute.
    if (!(ATempDiff > 0))
        return 0;
    const double q = ALeistung / kWasserFaktor / ATempDiff;
    return CalcDurchsatzRound(q, DurchsatzDecimals(q));
}

double TdlgCalcDurchsatz::LeistungAusDurchsatz(double ADurchsatz, double ATempDiff)
{
    return CalcDurchsatzRound(ADurchsatz * kWasserFaktor * ATempDiff, 0);
}

int TdlgCalcDurchsatz::DurchsatzDecimals(double ADurchsatz)
{
    if (ADurchsatz < 5)
        return 2;
    if (ADurchsatz < 10)
        return 1;
    return 0;
}

bool TdlgCalcDurchsatz::Execute(TVerwendung AVerwendung, double& ADurchsatz)
{
    bOK->setVisible(true);
    bCancel->setText(QStringLiteral("Abbrechen"));
    FVerwendung = AVerwendung;
    FDurchsatz = ADurchsatz;
    const bool result = TNLCustomDialog::Execute();
    if (result)
        ADurchsatz = FDurchsatz;
    return result;
}

void TdlgCalcDurchsatz::LoadFromData()
{
    TNLCustomDialog::LoadFromData();
    FLeistung = 10;
    FTempDiff = DefaultTempDiff(FVerwendung);
    CalcLeistung();
}

void TdlgCalcDurchsatz::CalcDurchsatz()
{
    // A use without a default opens with 0 K: a power typed before a temperature difference
    // computes nothing, the throughput stays until 1 to 99 K are set.
    if (FTempDiff > 0)
        FDurchsatz = DurchsatzAusLeistung(FLeistung, FTempDiff);
    Upd(&TdlgCalcDurchsatz::updMain);
}

void TdlgCalcDurchsatz::CalcLeistung()
{
    FLeistung = LeistungAusDurchsatz(FDurchsatz, FTempDiff);
    Upd(&TdlgCalcDurchsatz::updMain);
}

void TdlgCalcDurchsatz::updMain()
{
    m_refreshing = true;
    // A value below an edit's least value (a small power, the 0 K of a use without a default)
    // is shown as it is, not as the least value: the edit's bound widens down to it until the
    // value is back in range.
    eTempDiff->setMinimum(std::min(kCalcDurchsatzTempDiffMin, int(FTempDiff)));
    eLeistung->setMinimum(std::clamp(int(FLeistung), 0, kCalcDurchsatzLeistungMin));
    const int decimals = DurchsatzDecimals(FDurchsatz);
    if (eDurchsatz->decimals() != decimals)
        eDurchsatz->setDecimals(decimals);
    // The edit the user is typing in already shows its value; writing it again would reformat
    // the text under the caret.
    if (eTempDiff->value() != int(FTempDiff))
        eTempDiff->setValue(int(FTempDiff));
    if (eLeistung->value() != int(FLeistung))
        eLeistung->setValue(int(FLeistung));
    if (std::fabs(eDurchsatz->value() - CalcDurchsatzRound(FDurchsatz, decimals)) > 1e-9)
        eDurchsatz->setValue(FDurchsatz);
    m_refreshing = false;
    TNLCustomDialog::updMain();
}

void TdlgCalcDurchsatz::updButtons() { bOK->setEnabled(FDurchsatz > 0.0001); }

bool TdlgCalcDurchsatz::CanCloseOK() { return FDurchsatz > 0.0001; }

void TdlgCalcDurchsatz::FormShow() { eLeistung->setFocus(); }

void TdlgCalcDurchsatz::showEvent(QShowEvent* event)
{
    TNLCustomDialog::showEvent(event);
    FormShow();
}

bool TdlgCalcDurchsatz::FormKeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    if (key == Qt::Key_Escape) {
        SetModalResult(nlib::mrCancel);
        return true;
    }
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    const Qt::KeyboardModifiers mods = modifiers & ~Qt::KeypadModifier;
    QWidget* focused = focusWidget();
    if (mods == Qt::NoModifier) {
        if (focused == eLeistung) {
            eTempDiff->setFocus();
            eTempDiff->selectAll();
            return true;
        }
        if (focused == eTempDiff) {
            bOK->setFocus();
            return true;
        }
        if (focused == bOK) {
            if (bOK->isEnabled())
                SetModalResult(nlib::mrOk);
            return true;
        }
    } else if (mods == Qt::ShiftModifier) {
        if (focused == bOK) {
            eTempDiff->setFocus();
            eTempDiff->selectAll();
            return true;
        }
        if (focused == eTempDiff) {
            eLeistung->setFocus();
            eLeistung->selectAll();
            return true;
        }
    }
    return false;
}

void TdlgCalcDurchsatz::eLeistungPropertiesEditValueChanged()
{
    if (m_refreshing)
        return;
    FLeistung = eLeistung->value();
    CalcDurchsatz();
}

void TdlgCalcDurchsatz::eTempDiffPropertiesEditValueChanged()
{
    if (m_refreshing)
        return;
    FTempDiff = eTempDiff->value();
    CalcDurchsatz();
}

void TdlgCalcDurchsatz::eDurchsatzPropertiesEditValueChanged()
{
    if (m_refreshing)
        return;
    FDurchsatz = eDurchsatz->value();
    CalcLeistung();
}

bool TdlgCalcDurchsatz::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (FormKeyDown(key->key(), key->modifiers()))
            return true;
    }
    return TNLCustomDialog::eventFilter(watched, event);
}

void TdlgCalcDurchsatz::keyPressEvent(QKeyEvent* event)
{
    if (FormKeyDown(event->key(), event->modifiers()))
        return;
    // Enter elsewhere (the throughput) confirms nothing by itself; Escape was taken above.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    TNLCustomDialog::keyPressEvent(event);
}

} // namespace kp7
