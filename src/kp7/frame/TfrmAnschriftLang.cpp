/*
 * Nine labelled edits bound to an address through a table of getters and setters. A field's place
 * in the table is also its grid row, its slot in m_edits and its tag less 101, so these orders
 * must stay equal. SetData takes the address and refreshes, updMain carries its texts into the
 * edits, and ePropertiesChange carries a typed text back. m_refreshing keeps the two directions
 * apart: without it, filling the edits would write to the address and notify a change.
 */
#include "kp7/frame/TfrmAnschriftLang.h"

#include "nlib/app/TNLAddress.h"
#include "nlib/ui/TNLGroupBox.h"

#include <QCheckBox>

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace kp7 {

using nlib::TNLAddress;
using nlib::NLib5GroupBox::TNLGroupBox;

namespace {

/// The edit's tag lives on the widget as a property, as the form designer's tag did.
constexpr const char* kAnschriftLangTagProperty = "tag";

struct AnschriftLangField {
    const char* Label;
    const char* Edit;
    QString (TNLAddress::*Get)() const;
    void (TNLAddress::*Set)(QString);
};

/// The nine fields in tag order, 101 to 109.
const AnschriftLangField kAnschriftLangFields[] = {
    {"Name 1", "eName1", &TNLAddress::Name1, &TNLAddress::SetName1},
    {"Name 2", "eName2", &TNLAddress::Name2, &TNLAddress::SetName2},
    {"Straße Nr.", "eStrNr", &TNLAddress::StrNr, &TNLAddress::SetStrNr},
    {"PLZ", "ePLZ", &TNLAddress::PLZ, &TNLAddress::SetPLZ},
    {"Ort", "eOrt", &TNLAddress::Ort, &TNLAddress::SetOrt},
    {"Telefon", "eTelefon", &TNLAddress::Telefon, &TNLAddress::SetTelefon},
    {"Mobil", "eMobil", &TNLAddress::Mobil, &TNLAddress::SetMobil},
    {"Fax", "eFax", &TNLAddress::Fax, &TNLAddress::SetFax},
    {"Mail", "eMail", &TNLAddress::Mail, &TNLAddress::SetMail},
};
// The tags 101 to 109 give 9 fields; a new row in the table needs a new last tag, and the pointer
// arrays in the constructor must grow in the same place.
static_assert(std::size(kAnschriftLangFields) == TfrmAnschriftLang::kFieldCount);

constexpr int kAnschriftLangPLZLength = 5;

} // namespace

TfrmAnschriftLang::TfrmAnschriftLang(QWidget* owner, const QString& name)
    : TNLCustomFrame(owner, name.isEmpty() ? QStringLiteral("frmAnschriftLang") : name)
{
    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);

    gbContent = new TNLGroupBox(this);
    gbContent->setObjectName(QStringLiteral("gbContent"));
    gbContent->Header().SetCaption(QString());
    // The address is always shown whole: the box does not fold away.
    gbContent->SetAllowCollapse(false);
    gbContent->SetAllowSizing(false);
    gbContent->Header().SetShowExpandButton(false);
    frame->addWidget(gbContent);

    pContent = new QWidget(gbContent);
    pContent->setObjectName(QStringLiteral("pContent"));
    nlib::SetControlAlign(pContent, nlib::TAlign::alClient);
    auto* grid = new QGridLayout(pContent);
    grid->setContentsMargins(8, 8, 8, 8);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(4);
    grid->setColumnStretch(1, 1);

    QLabel** labels[] = {&lName1, &lName2, &lStrNr, &lPLZ, &lOrt, &lTelefon, &lMobil, &lFax, &lMail};
    QLineEdit** edits[] = {&eName1, &eName2, &eStrNr, &ePLZ, &eOrt, &eTelefon, &eMobil, &eFax, &eMail};
    for (int i = 0; i < kFieldCount; ++i) {
        const AnschriftLangField& field = kAnschriftLangFields[i];
        auto* label = new QLabel(QString::fromUtf8(field.Label), pContent);
        // Skipping the leading "e" turns "eName1" into "lName1".
        label->setObjectName(QStringLiteral("l") + QString::fromLatin1(field.Edit + 1));
        auto* edit = new QLineEdit(pContent);
        edit->setObjectName(QString::fromLatin1(field.Edit));
        edit->setProperty(kAnschriftLangTagProperty, kTagName1 + i);
        label->setBuddy(edit);
        grid->addWidget(label, i, 0);
        grid->addWidget(edit, i, 1);
        *labels[i] = label;
        *edits[i] = edit;
        m_edits[size_t(i)] = edit;
        QObject::connect(edit, &QLineEdit::textChanged, this, [this, edit] { ePropertiesChange(edit); });
    }
    // The limit also cuts texts set by the program. A longer stored code is shown shortened, but
    // the address keeps it until the field is edited, since updMain runs with m_refreshing set.
    ePLZ->setMaxLength(kAnschriftLangPLZLength);

    gbContent->setMinimumHeight(gbContent->Header().Size() + pContent->sizeHint().height());
    gbContent->SetHeight(gbContent->minimumHeight());
}

TfrmAnschriftLang::~TfrmAnschriftLang() = default;

int TfrmAnschriftLang::Tag(const QWidget* edit)
{
    // A widget without the property yields 0, which lies below the first tag, so ePropertiesChange
    // turns it away.
    return edit ? edit->property(kAnschriftLangTagProperty).toInt() : 0;
}

void TfrmAnschriftLang::SetData(nlib::TObject* data)
{
    // Null and objects of another type both become null here, and the base class is given that
    // same null.
    FAddress = dynamic_cast<TNLAddress*>(data);
    TNLCustomFrame::SetData(FAddress);
    UpdateMain();
}

void TfrmAnschriftLang::updMain()
{
    TNLCustomFrame::updMain();
    m_refreshing = true;
    // Without an address the edits show nothing rather than the last address's texts.
    for (int i = 0; i < kFieldCount; ++i) {
        const QString text = FAddress ? (FAddress->*kAnschriftLangFields[i].Get)() : QString();
        // setText moves the cursor to the end, so an edit that already holds the text is left
        // alone; otherwise a refresh caused by typing would disturb the typing.
        if (m_edits[size_t(i)]->text() != text)
            m_edits[size_t(i)]->setText(text);
    }
    m_refreshing = false;
}

void TfrmAnschriftLang::ePropertiesChange(QLineEdit* sender)
{
    if (IsUpdating() || m_refreshing || !FAddress || !sender)
        return;
    // The edit eOrt has tag 105, which gives index 4 and so SetOrt.
    const int index = Tag(sender) - kTagName1;
    if (index < 0 || index >= kFieldCount)
        return;
    (FAddress->*kAnschriftLangFields[index].Set)(sender->text());
    // The notification follows the setter, so that a listener reading the address finds the new
    // text.
    FAddress->Change();
}

} // namespace kp7
