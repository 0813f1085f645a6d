/*
 * Asks for a name in an editable combo box. FName carries it through one run: Execute stores the
 * caller's name there, LoadFromData shows it, SaveToData takes the typed text back, and Execute
 * hands it out on OK. Each change of the text goes through Change, and one test for a non-blank
 * name decides both the OK button and CanCloseOK.
 */
#include "kp7/dlg/TdlgTemplateName.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

namespace kp7 {

namespace {
constexpr int kTemplateNameWidth = 371;
constexpr int kTemplateNameHeight = 144;
constexpr int kTemplateNameDropDownCount = 12;
} // namespace

TdlgTemplateName::TdlgTemplateName(QWidget* owner) : TNLCustomDialog(owner)
{
    setObjectName(QStringLiteral("dlgTemplateName"));
    setWindowTitle(QStringLiteral("Produktvorlage merken"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    resize(kTemplateNameWidth, kTemplateNameHeight);

    auto* form = new QVBoxLayout(this);
    form->setContentsMargins(12, 12, 12, 12);
    form->setSpacing(10);

    Label1 = new QLabel(
        QStringLiteral("Geben Sie eine Bezeichnung für die Vorlage ein, oder wählen Sie einen Eintrag aus."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    form->addWidget(Label1);

    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    // The names are offered, never added to by typing one.
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->setMaxVisibleItems(kTemplateNameDropDownCount);
    form->addWidget(ComboBox1);
    form->addStretch(1);

    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(QStringLiteral("Abbrechen"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    form->addLayout(buttons);

    QObject::connect(BitBtn1, &QPushButton::clicked, this, [this] { SetModalResult(nlib::mrOk); });
    QObject::connect(BitBtn2, &QPushButton::clicked, this, [this] { SetModalResult(nlib::mrAbort); });
    QObject::connect(ComboBox1, &QComboBox::editTextChanged, this, [this] { ComboBox1Change(); });
}

TdlgTemplateName::~TdlgTemplateName() = default;

// AName is written only after OK; after a cancel the caller keeps its own text.
bool TdlgTemplateName::Execute(QString& AName)
{
    FName = AName;
    const bool ok = TNLCustomDialog::Execute();
    if (ok)
        AName = FName;
    return ok;
}

// Filling an empty editable combo box also puts its first item into the edit field. LoadFromData
// replaces that text with the caller's name, so the list has to be filled before the dialog loads.
void TdlgTemplateName::SetList(const QStringList& names)
{
    ComboBox1->clear();
    ComboBox1->addItems(names);
}

// Returns the offered items only; a name just typed is not among them unless it was offered
// already.
QStringList TdlgTemplateName::GetList() const
{
    QStringList names;
    for (int i = 0; i < ComboBox1->count(); ++i)
        names << ComboBox1->itemText(i);
    return names;
}

void TdlgTemplateName::LoadFromData()
{
    TNLCustomDialog::LoadFromData();
    ComboBox1->setEditText(FName);
}

void TdlgTemplateName::SaveToData()
{
    TNLCustomDialog::SaveToData();
    FName = ComboBox1->currentText().trimmed();
}

void TdlgTemplateName::updMain()
{
    TNLCustomDialog::updMain();
    ComboBox1->setFocus();
}

void TdlgTemplateName::updButtons() { BitBtn1->setEnabled(CanCloseOK()); }

// Tests the same trimmed text that SaveToData stores: "  " is refused, " Standard " passes and
// becomes "Standard".
bool TdlgTemplateName::CanCloseOK() { return !ComboBox1->currentText().trimmed().isEmpty(); }

void TdlgTemplateName::ComboBox1Change() { Change(); }

} // namespace kp7
