/*
 * Lets the user enter a new length for a section and pick one of three spacing modes, then hands
 * both back from Execute. Execute resets the fields and buttons for each run, and updButtons and
 * CanCloseOK follow the typed text while the dialog is open. SaveToData carries the input into
 * FNewLaenge and FMode, which Execute reads after the base dialog reports success, so it has to
 * run before that.
 */
#include "kp7/frame/stutzen/TdlgLaengeTrimmen.h"

#include "nlib/util/Format.h"
#include "tdb40/types/K40Types.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace kp7 {

using tdb40::Tk40TrimMode;

TdlgLaengeTrimmen::TdlgLaengeTrimmen(QWidget* owner) : nlib::TNLCustomDialog(owner), FMode(Tk40TrimMode::None)
{
    setObjectName(u"dlgLaengeTrimmen"_s);
    setWindowTitle(u"Länge trimmen"_s);
    setWindowFlag(Qt::Tool);
    auto* layout = new QVBoxLayout(this);

    auto* gbLaenge = new QGroupBox(u"Verteilerlänge"_s, this);
    auto* form = new QFormLayout(gbLaenge);
    lCurrentLaenge = new QLabel(gbLaenge);
    lCurrentLaenge->setObjectName(u"lCurrentLaenge"_s);
    form->addRow(u"aktuelle Länge"_s, lCurrentLaenge);
    eNewLaenge = new TLaengeSpinEdit(gbLaenge);
    eNewLaenge->setObjectName(u"eNewLaenge"_s);
    eNewLaenge->setAlignment(Qt::AlignRight);
    eNewLaenge->setDecimals(0);
    eNewLaenge->setSuffix(u" mm"_s);
    eNewLaenge->setSingleStep(10);
    eNewLaenge->setKeyboardTracking(true);
    form->addRow(u"neue Länge"_s, eNewLaenge);
    layout->addWidget(gbLaenge);

    auto* gbModus = new QGroupBox(u"Berechnungsmodus"_s, this);
    auto* modes = new QVBoxLayout(gbModus);
    rbAuto = new QRadioButton(u"Mindestabstand"_s, gbModus);
    rbLinear = new QRadioButton(u"Linear"_s, gbModus);
    rbProportional = new QRadioButton(u"Proportional"_s, gbModus);
    for (QRadioButton* rb : {rbAuto, rbLinear, rbProportional})
        modes->addWidget(rb);
    layout->addWidget(gbModus);

    auto* buttons = new QDialogButtonBox(this);
    bOK = buttons->addButton(QDialogButtonBox::Ok);
    bCancel = buttons->addButton(QDialogButtonBox::Cancel);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, this, [this] { accept(); });
    QObject::connect(buttons, &QDialogButtonBox::rejected, this, [this] { reject(); });

    QObject::connect(rbAuto, &QRadioButton::clicked, this, [this] { rbAutoClick(); });
    QObject::connect(rbProportional, &QRadioButton::clicked, this, [this] { rbAutoClick(); });
    QObject::connect(rbLinear, &QRadioButton::clicked, this, [this] { Change(); });
    // Listens to the text as well as to editingFinished, because a number outside the range can be
    // typed without becoming the spin box's value, yet CanCloseOK has to judge it.
    QObject::connect(eNewLaenge->lineEdit(), &QLineEdit::textChanged, this, [this] { Change(); });
    QObject::connect(eNewLaenge, &QDoubleSpinBox::editingFinished, this, [this] { Change(); });
}

// Whole millimetres inside the range: a current length of 1001 gives ceil(500.5) = 501 here and
// floor(2002) = 2002 in MaxLaenge.
double TdlgLaengeTrimmen::MinLaenge() const { return std::ceil(FCurrentLaenge / 2); }

double TdlgLaengeTrimmen::MaxLaenge() const { return std::floor(2 * FCurrentLaenge); }

Tk40TrimMode TdlgLaengeTrimmen::Execute(double& ALaenge, double AAutoLaenge)
{
    FCurrentLaenge = ALaenge;
    FAutoLaenge = AAutoLaenge;
    FNewLaenge = 0;
    FMode = Tk40TrimMode::None;
    lCurrentLaenge->setText(nlib::Format(u"%.0f mm", {ALaenge}));
    // The range first, so that the length is not clamped by the last section's bounds.
    eNewLaenge->setRange(MinLaenge(), MaxLaenge());
    eNewLaenge->lineEdit()->setText(nlib::Format(u"%.0f", {ALaenge}));
    eNewLaenge->setValue(std::round(ALaenge));
    for (QRadioButton* rb : {rbAuto, rbLinear, rbProportional}) {
        // An exclusive group keeps one button checked, so the exclusivity is lifted to clear all
        // three. setChecked emits no clicked signal, so rbAutoClick does not run here and the
        // length just set stays.
        rb->setAutoExclusive(false);
        rb->setChecked(false);
        rb->setAutoExclusive(true);
    }
    Upd(&TdlgLaengeTrimmen::updButtons);
    if (!nlib::TNLCustomDialog::Execute())
        return Tk40TrimMode::None;
    if (FMode != Tk40TrimMode::None)
        ALaenge = FNewLaenge;
    return FMode;
}

void TdlgLaengeTrimmen::updMain() { nlib::TNLCustomDialog::updMain(); }

// Runs for rbAuto and for rbProportional: both start from the standard length, which replaces
// whatever was typed. interpretText makes the spin box take its value from the new text.
void TdlgLaengeTrimmen::rbAutoClick()
{
    eNewLaenge->lineEdit()->setText(nlib::Format(u"%.0f", {FAutoLaenge}));
    eNewLaenge->interpretText();
    Upd(&TdlgLaengeTrimmen::updButtons);
}

void TdlgLaengeTrimmen::updButtons()
{
    nlib::TNLCustomDialog::updButtons();
    bOK->setEnabled(CanCloseOK());
    eNewLaenge->setEnabled((rbLinear->isChecked() || rbProportional->isChecked()) && !rbAuto->isChecked());
}

bool TdlgLaengeTrimmen::TypedLaenge(double& ALaenge) const
{
    QString text = eNewLaenge->lineEdit()->text();
    if (text.endsWith(eNewLaenge->suffix()))
        text.chop(eNewLaenge->suffix().size());
    text = text.trimmed();
    if (text.isEmpty())
        return false;
    bool ok = false;
    ALaenge = text.toDouble(&ok);
    return ok;
}

void TdlgLaengeTrimmen::SaveToData()
{
    double typed = 0;
    FNewLaenge = TypedLaenge(typed) ? typed : eNewLaenge->value();
    if (rbAuto->isChecked())
        FMode = Tk40TrimMode::Auto;
    else if (rbLinear->isChecked())
        FMode = Tk40TrimMode::Linear;
    else if (rbProportional->isChecked())
        FMode = Tk40TrimMode::Proportional;
    else
        FMode = Tk40TrimMode::None;
}

bool TdlgLaengeTrimmen::CanCloseOK()
{
    if (!rbAuto->isChecked() && !rbLinear->isChecked() && !rbProportional->isChecked())
        return false;
    double typed = 0;
    if (!TypedLaenge(typed))
        return false;
    // Judges the typed number, since the spin box's own value stays within its range: with a
    // current length of 1000, a typed 50 is below 500 and keeps OK disabled.
    return typed >= MinLaenge() && typed <= MaxLaenge();
}

} // namespace kp7
