/*
 * Shows the tender text of one module's group or of a whole project and exports what is shown.
 * SetData sorts its object into FGrp or FProject, of which at most one is set, and updMain then
 * merges or unmerges the bar and requests both update procedures. updText rebuilds the memo for
 * FAUTextVersions, which the radio buttons change. Copy and save read the memo, not the model, so
 * their output matches the display.
 */
#include "kp7/frame/TfrmK40AusgabeAuText.h"

#include "k40/appl/Tk40Modul.h"
#include "k40/appl/Tk40Project.h"
#include "k40/ausgabe/Tk40AusgabeGrp.h"
#include "nlib/app/INLUserInterface.h"
#include "nlib/app/TNLFileItem.h"
#include "nlib/ui/TNLBarManager.h"
#include "nlib/util/ExceptionHandler.h"

#include <QButtonGroup>
#include <QClipboard>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using k40::Tk40AUTextVersion;
using k40::Tk40AUTextVersions;
using nlib::TNLBarItem;

namespace kp7 {

namespace {

/// A text of the model (lines ended by CR LF) as the memo holds it.
QString MemoText(QString AText)
{
    // Two lines "A" and "B", each ended by CR LF, become "A", a line feed and "B". Just one final
    // line break is cut, so a blank line at the end of the text survives.
    AText.replace(u"\r\n"_s, u"\n"_s);
    if (AText.endsWith(u'\n'))
        AText.chop(1);
    return AText;
}

} // namespace

TfrmK40AusgabeAuText::TfrmK40AusgabeAuText(QWidget* owner, const QString& name)
    : TNLCustomFrame(owner, name.isEmpty() ? u"frmK40AusgabeAuText"_s : name),
      dxBarManager1(std::make_unique<nlib::TNLBarManager>())
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 8, 8, 8);
    rgAUTextVersion = new QGroupBox(u"Textversion"_s, this);
    rgAUTextVersion->setObjectName(u"rgAUTextVersion"_s);
    auto* items = new QVBoxLayout(rgAUTextVersion);
    rgAUTextVersionItems = new QButtonGroup(rgAUTextVersion);
    int index = 0;
    for (const QString& caption : {u"nur Kurztext"_s, u"nur Langtext"_s, u"Kurz- und Langtext"_s}) {
        auto* button = new QRadioButton(caption, rgAUTextVersion);
        // The ids 0, 1 and 2 follow the order of the captions. updVersion and
        // rgAUTextVersionPropertiesEditValueChanged rely on these same numbers, so a new or moved
        // caption needs a change in both.
        rgAUTextVersionItems->addButton(button, index++);
        items->addWidget(button);
    }
    items->addStretch(1);
    rgAUTextVersion->setFixedWidth(180);
    row->addWidget(rgAUTextVersion);
    gbAUText = new QGroupBox(u"Ausschreibungstext"_s, this);
    gbAUText->setObjectName(u"gbAUText"_s);
    auto* memoBox = new QVBoxLayout(gbAUText);
    mAUText = new QPlainTextEdit(gbAUText);
    mAUText->setObjectName(u"mAUText"_s);
    mAUText->setReadOnly(true);
    mAUText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette palette = mAUText->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    mAUText->setPalette(palette);
    memoBox->addWidget(mAUText);
    row->addWidget(gbAUText, 1);
    // idClicked comes from a click and not from setChecked, so updVersion can set a button without
    // changing the chosen version.
    QObject::connect(rgAUTextVersionItems, &QButtonGroup::idClicked, this,
                     nlib::Guarded([this](int id) { rgAUTextVersionPropertiesEditValueChanged(id); }));

    nlib::TNLBarManager& bm = *dxBarManager1;
    bm.Owner = this;
    barAUText = bm.AddBar(u"barAUText"_s, u"Ausgabe"_s);
    bSaveAuText = bm.AddItem(nlib::TNLBarItemKind::LargeButton, u"bSaveAuText"_s, u"als Text-Datei speichern..."_s);
    bSaveAuText->SetHint(u"als Text-Datei speichern"_s);
    bCopyAuText = bm.AddItem(nlib::TNLBarItemKind::LargeButton, u"bCopyAuText"_s, u"in Zwischenablage kopieren"_s);
    barAUText->AddLink(bSaveAuText);
    barAUText->AddLink(bCopyAuText);
    bSaveAuText->OnClick = [this](TNLBarItem*) { bSaveAuTextClick(); };
    bCopyAuText->OnClick = [this](TNLBarItem*) { bCopyAuTextClick(); };

    RegisterUpd(&TfrmK40AusgabeAuText::updVersion, 0);
    RegisterUpd(&TfrmK40AusgabeAuText::updText, 0);
    FChildBarHandler = std::make_unique<nlib::TNLChildBarHandler>(dxBarManager1.get());
    FChildBarHandler->Register(u"barAUText"_s, u"Ausschreibungstext"_s, u"Ausschreibungstext"_s, true);
}

// The handler was built with a plain pointer to dxBarManager1, so it is released while the manager
// still exists.
TfrmK40AusgabeAuText::~TfrmK40AusgabeAuText() { FChildBarHandler.reset(); }

void TfrmK40AusgabeAuText::SetData(nlib::TObject* data)
{
    FGrp = dynamic_cast<k40::TK40AusschreibungstextGrp*>(data);
    // A group takes precedence; the project is tried only when the object is no group. updText and
    // the base class's data follow the same order.
    FProject = FGrp ? nullptr : dynamic_cast<k40::Tk40Project*>(data);
    // The cast gives both branches one common pointer type, as the two classes are otherwise
    // unrelated for the conditional operator.
    TNLCustomFrame::SetData(FGrp ? static_cast<nlib::TObject*>(FGrp) : FProject);
    UpdateMain();
}

void TfrmK40AusgabeAuText::updMain()
{
    TNLCustomFrame::updMain();
    // The bar is offered only while there is data; its two commands also return at once without
    // data.
    if (GetData())
        FChildBarHandler->Merge();
    else
        FChildBarHandler->Unmerge();
    Upd(&TfrmK40AusgabeAuText::updVersion, &TfrmK40AusgabeAuText::updText);
}

void TfrmK40AusgabeAuText::updVersion()
{
    int item = -1;
    if (FAUTextVersions == Tk40AUTextVersions{Tk40AUTextVersion::Kurz})
        item = 0;
    else if (FAUTextVersions == Tk40AUTextVersions{Tk40AUTextVersion::Lang})
        item = 1;
    else if (FAUTextVersions == Tk40AUTextVersions{Tk40AUTextVersion::Kurz, Tk40AUTextVersion::Lang})
        item = 2;
    // A set that matches none of the three choices, such as the empty one, leaves the buttons as
    // they are.
    if (item < 0)
        return;
    const QSignalBlocker blocker(rgAUTextVersionItems);
    rgAUTextVersionItems->button(item)->setChecked(true);
}

void TfrmK40AusgabeAuText::updText()
{
    mAUText->setUpdatesEnabled(false);
    mAUText->clear();
    if (FGrp) {
        mAUText->setPlainText(MemoText(FGrp->GetAUText(FAUTextVersions)));
    } else if (FProject) {
        // Each append starts a new paragraph. That is why MemoText cuts the final line break: with
        // it, an additional blank line would stand between two modules. Modules without a
        // tender-text group are skipped.
        for (int32_t i = 0; i < FProject->GetCount(); ++i) {
            k40::Tk40Modul* modul = FProject->GetModul(i);
            k40::Tk40AusgabeGrp* ausgabe = modul ? modul->AusgabeGrp() : nullptr;
            if (ausgabe && ausgabe->AusschreibungstextGrp())
                mAUText->appendPlainText(MemoText(ausgabe->AusschreibungstextGrp()->GetAUText(FAUTextVersions)));
        }
    }
    mAUText->setUpdatesEnabled(true);
}

void TfrmK40AusgabeAuText::rgAUTextVersionPropertiesEditValueChanged(int AItemIndex)
{
    switch (AItemIndex) {
    case 0: FAUTextVersions = {Tk40AUTextVersion::Kurz}; break;
    case 1: FAUTextVersions = {Tk40AUTextVersion::Lang}; break;
    case 2: FAUTextVersions = {Tk40AUTextVersion::Kurz, Tk40AUTextVersion::Lang}; break;
    default: FAUTextVersions = {};
    }
    // Only the text is requested, as the clicked button already shows the new version.
    Upd(&TfrmK40AusgabeAuText::updText);
}

void TfrmK40AusgabeAuText::bCopyAuTextClick()
{
    if (!GetData())
        return;
    QGuiApplication::clipboard()->setText(mAUText->toPlainText());
}

void TfrmK40AusgabeAuText::bSaveAuTextClick()
{
    if (!GetData())
        return;
    QString fileName;
    if (!nlib::UserInterface().SaveDialog(fileName, u"Text-Datei (*.txt)|*.txt"_s, QString(),
                                          u"Ausschreibungstext speichern"_s))
        return;
    // "angebot" becomes "angebot.txt", while "angebot.asc" keeps its own suffix.
    if (QFileInfo(fileName).suffix().isEmpty())
        fileName += u".txt"_s;
    // Every line ended by CR LF, in the system's code page: UTF-8 here.
    QByteArray bytes;
    // The memo separates its lines by a single line feed and has none after the last, so "A" and
    // "B" are written as "A", CR LF, "B", CR LF. Splitting an empty text would still give one
    // empty line; the test keeps the file empty instead of holding a lone CR LF.
    const QString text = mAUText->toPlainText();
    if (!text.isEmpty())
        for (const QString& line : text.split(u'\n'))
            bytes += line.toUtf8() + "\r\n";
    nlib::TNLFileClass::ReplaceFile(fileName, bytes);
}

} // namespace kp7
