/*
 * Builds the page on which a project's commission data and addresses are edited, and keeps fields
 * and data in step both ways. SetData takes the project data, looks up the project above it,
 * listens for changes and gives each address frame its address. A field's signal runs a handler
 * that writes the value, refreshes its group and reports through Edited, while address edits come
 * back through DataChange. Refreshes raise m_refreshing, since filling a field fires the same
 * signals as typing, and CanEdit then turns the handlers away. The date edit class adapts keyboard
 * and calendar to a date that may be unset.
 */
#include "kp7/frame/TfrmKP7ProjectData.h"

#include "k40/appl/TK40SettingUser.h"
#include "k40/appl/TKommissionData.h"
#include "k40/appl/Tk40Project.h"
#include "k40/appl/Tk40TDBData.h"
#include "kp7/data/Tkp7ProjectData.h"
#include "kp7/frame/TfrmAnschriftLang.h"
#include "nlib/app/INLUserInterface.h"
#include "nlib/app/TNLAddress.h"
#include "nlib/ui/TNLGroupBox.h"
#include "nlib/util/DateTime.h"

#include <QBoxLayout>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>

namespace kp7 {

using nlib::NLib5GroupBox::TNLGroupBox;

namespace {

/// The project's data are the document's: an edit is one bracketed change, which the document
/// handler counts as a modification and the main window refreshes on.
void ProjectDataEdited(nlib::TNLCustomObject* project)
{
    project->BeginUpdate();
    project->Change();
    project->EndUpdate();
}

/// The sender and the recipient need name, street, postcode and town: their labels say so.
void MarkMandatory(TfrmAnschriftLang* frame)
{
    const struct {
        QLabel* Label;
        const char* Caption;
    } labels[] = {{frame->lName1, "* Name 1"}, {frame->lStrNr, "* Straße Nr."}, {frame->lPLZ, "* PLZ"}, {frame->lOrt, "Ort"}};
    for (const auto& entry : labels) {
        // The captions are narrow literals and one holds an "ß", so they have to be decoded as
        // UTF-8.
        entry.Label->setText(QString::fromUtf8(entry.Caption));
        QFont font = entry.Label->font();
        font.setBold(true);
        entry.Label->setFont(font);
    }
}

/// The delivery date as a desktop user works it: Tab and Shift+Tab leave the field (they do not
/// walk its day, month and year, nor stop on an empty field), a typed date is taken when the
/// typing ends rather than at every key, and the calendar speaks German and, while no date is
/// set, opens at today's month.
class TDeliveryDateEdit : public QDateEdit {
public:
    explicit TDeliveryDateEdit(QWidget* parent) : QDateEdit(parent)
    {
        const QLocale german(QLocale::German, QLocale::Germany);
        setLocale(german);
        // Without tracking, dateChanged waits until the typing is finished, so the page's handler
        // never stores a half-typed date.
        setKeyboardTracking(false);
        setCalendarPopup(true);
        // calendarWidget() gives null unless the popup is switched on, so this has to follow
        // setCalendarPopup.
        if (QCalendarWidget* calendar = calendarWidget()) {
            calendar->setLocale(german);
            calendar->setFirstDayOfWeek(Qt::Monday);
        }
    }

protected:
    // Keys are caught here, ahead of keyPressEvent, because Qt turns Tab into a focus change
    // already in event(). Tab together with Ctrl or Alt is left to the base class.
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
                && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
                // What was typed counts before the focus goes.
                interpretText();
                // The qualified call passes over QDateTimeEdit's own override, which would step
                // through the sections. Plain Tab gives true and moves forward; Backtab, or Tab
                // with Shift held, gives false and moves back.
                QWidget::focusNextPrevChild(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
                return true;
            }
            // A dot typed after a complete day or month, which already moved on to the next
            // part, stays there instead of skipping that part.
            if (key->text() == QStringLiteral(".")) {
                const QLineEdit* line = lineEdit();
                // After an automatic advance the next section is selected, so its start counts
                // rather than the cursor, which may stand at its end. Typing "12" into
                // "12.03.2025" selects "03" from position 3; the character at 2 is a dot, so a dot
                // typed now is swallowed.
                const int at = line->hasSelectedText() ? line->selectionStart() : line->cursorPosition();
                if (at > 0 && line->text().at(at - 1) == u'.')
                    return true;
            }
            // The first digit typed into the empty field starts a date: today's, its day
            // selected, which the typing then overwrites section by section. Nothing is
            // stored until the typing ends.
            if (date() <= minimumDate() && !key->text().isEmpty() && key->text().at(0).isDigit()) {
                {
                    // Unblocked, this setDate would emit dateChanged, and the page would store
                    // today as the delivery date after a single digit.
                    const QSignalBlocker quiet(this);
                    setDate(QDate::currentDate());
                }
                setCurrentSection(QDateTimeEdit::DaySection);
                // Selecting the day's text lets the digit replace it instead of being inserted
                // beside it.
                setSelectedSection(QDateTimeEdit::DaySection);
            }
        }
        // The digit that started a date also arrives here, so it is not lost: it becomes the first
        // one typed into the selected day.
        return QDateEdit::event(event);
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        // The base class goes first because its handling may open the popup, which starts at the
        // edit's own date; only then can the page be turned.
        QDateEdit::mousePressEvent(event);
        ShowTodayWithoutDate();
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        QDateEdit::keyPressEvent(event);
        if (event->key() == Qt::Key_F4 || ((event->modifiers() & Qt::AltModifier) && event->key() == Qt::Key_Down))
            ShowTodayWithoutDate();
    }

private:
    void ShowTodayWithoutDate()
    {
        QCalendarWidget* calendar = calendarWidget();
        if (calendar && date() <= minimumDate()) {
            const QDate today = QDate::currentDate();
            // Only the displayed month changes, not the selected date, so opening the calendar and
            // closing it again leaves the date unset.
            calendar->setCurrentPage(today.year(), today.month());
        }
    }
};

} // namespace

// Stands for a stored delivery date of 0: updProjektdaten turns 0 into this date and the edit's
// handler turns it back into 0. It is also the edit's minimum, which TDeliveryDateEdit tests to
// recognise the empty state, so all of these have to agree.
QDate TfrmKP7ProjectData::NoDate() { return QDate(1899, 12, 30); }

// Lays the page out as a grid: the project's fields in row 0, the three address columns in row 1,
// the note on mandatory fields in row 2. The update steps are registered and the signals connected
// once all widgets exist.
TfrmKP7ProjectData::TfrmKP7ProjectData(QWidget* owner) : TNLCustomFrame(owner, QStringLiteral("frmKP7ProjectData"))
{
    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    sbMain = new QScrollArea(this);
    sbMain->setObjectName(QStringLiteral("sbMain"));
    sbMain->setWidgetResizable(true);
    sbMain->setFrameShape(QFrame::NoFrame);
    // The page's fields are the stops of Tab, not the area that scrolls them.
    sbMain->setFocusPolicy(Qt::NoFocus);
    frame->addWidget(sbMain);

    auto* content = new QWidget();
    content->setObjectName(QStringLiteral("pContent"));
    auto* page = new QGridLayout(content);
    page->setContentsMargins(12, 12, 12, 12);
    page->setHorizontalSpacing(12);
    page->setVerticalSpacing(12);

    // The project's own data.
    gbProjektdaten = new TNLGroupBox(content);
    gbProjektdaten->setObjectName(QStringLiteral("gbProjektdaten"));
    gbProjektdaten->Header().SetCaption(QStringLiteral("Projektdaten"));
    gbProjektdaten->SetAllowCollapse(false);
    gbProjektdaten->SetAllowSizing(false);
    gbProjektdaten->Header().SetShowExpandButton(false);
    auto* data = new QWidget(gbProjektdaten);
    nlib::SetControlAlign(data, nlib::TAlign::alClient);
    auto* fields = new QGridLayout(data);
    fields->setContentsMargins(8, 8, 8, 8);
    fields->setHorizontalSpacing(8);
    fields->setVerticalSpacing(4);
    fields->setColumnStretch(1, 1);
    lKommission = new QLabel(QStringLiteral("*  Kommission"), data);
    QFont bold = lKommission->font();
    bold.setBold(true);
    lKommission->setFont(bold);
    lBezeichnung = new QLabel(QStringLiteral("Bezeichnung"), data);
    lSachbearbeiter = new QLabel(QStringLiteral("Sachbearbeiter"), data);
    lLieferDatum = new QLabel(QStringLiteral("Liefertermin"), data);
    eKommission = new QLineEdit(data);
    eKommission->setObjectName(QStringLiteral("eKommission"));
    eBezeichnung = new QLineEdit(data);
    eBezeichnung->setObjectName(QStringLiteral("eBezeichnung"));
    eSachbearbeiter = new QLineEdit(data);
    eSachbearbeiter->setObjectName(QStringLiteral("eSachbearbeiter"));
    eLieferDatum = new TDeliveryDateEdit(data);
    eLieferDatum->setObjectName(QStringLiteral("eLieferDatum"));
    eLieferDatum->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    // "No date" is the edit's minimum, shown empty.
    eLieferDatum->setMinimumDate(NoDate());
    // Qt shows this text in place of the minimum date. It is a blank because an empty text would
    // switch the feature off and 30.12.1899 would appear.
    eLieferDatum->setSpecialValueText(QStringLiteral(" "));
    // A new QDateEdit starts at 1 January 2000, so the empty state has to be set explicitly.
    eLieferDatum->setDate(NoDate());
    QLabel* labels[] = {lKommission, lBezeichnung, lSachbearbeiter, lLieferDatum};
    QWidget* edits[] = {eKommission, eBezeichnung, eSachbearbeiter, eLieferDatum};
    // Label and edit are paired by index, so both arrays must keep the same order, and the bound
    // must follow their length when a field is added.
    for (int i = 0; i < 4; ++i) {
        labels[i]->setBuddy(edits[i]);
        fields->addWidget(labels[i], i, 0);
        fields->addWidget(edits[i], i, 1);
    }
    // Computed after the rows are in the layout, since the size hint would otherwise leave them
    // out. The header's size is added because the hint covers only the widget inside the box.
    gbProjektdaten->setMinimumHeight(gbProjektdaten->Header().Size() + data->sizeHint().height());
    gbProjektdaten->SetHeight(gbProjektdaten->minimumHeight());
    page->addWidget(gbProjektdaten, 0, 0);

    frmAnschrift = new TfrmAnschriftLang(content, QStringLiteral("frmAnschrift"));
    frmAnschrift->gbContent->Header().SetCaption(QStringLiteral("Absender"));
    MarkMandatory(frmAnschrift);
    frmEmpfaenger = new TfrmAnschriftLang(content, QStringLiteral("frmEmpfaenger"));
    frmEmpfaenger->gbContent->Header().SetCaption(QStringLiteral("Empfänger"));
    MarkMandatory(frmEmpfaenger);
    // This frame does not go through MarkMandatory: the address is needed only where it differs
    // from the sender's, as the hint beneath it says.
    frmLieferanschrift = new TfrmAnschriftLang(content, QStringLiteral("frmLieferanschrift"));
    frmLieferanschrift->gbContent->Header().SetCaption(QStringLiteral("Lieferanschrift"));

    auto* senderColumn = new QVBoxLayout();
    senderColumn->addWidget(frmAnschrift);
    bSaveAsDefault = new QPushButton(QStringLiteral("als Vorgabe speichern"), content);
    bSaveAsDefault->setObjectName(QStringLiteral("bSaveAsDefault"));
    senderColumn->addWidget(bSaveAsDefault, 0, Qt::AlignRight);
    senderColumn->addStretch(1);
    page->addLayout(senderColumn, 1, 0);

    auto* recipientColumn = new QVBoxLayout();
    recipientColumn->addWidget(frmEmpfaenger);
    cbKORVADirekt = new QCheckBox(QStringLiteral("Empfänger KORVA"), content);
    cbKORVADirekt->setObjectName(QStringLiteral("cbKORVADirekt"));
    recipientColumn->addWidget(cbKORVADirekt, 0, Qt::AlignRight);
    recipientColumn->addStretch(1);
    page->addLayout(recipientColumn, 1, 1);

    auto* deliveryColumn = new QVBoxLayout();
    deliveryColumn->addWidget(frmLieferanschrift);
    lLieferanschriftHinweis = new QLabel(QStringLiteral("falls vom Absender abweichend "), content);
    lLieferanschriftHinweis->setObjectName(QStringLiteral("lLieferanschriftHinweis"));
    deliveryColumn->addWidget(lLieferanschriftHinweis, 0, Qt::AlignRight);
    deliveryColumn->addStretch(1);
    page->addLayout(deliveryColumn, 1, 2);

    lPflichtfelder = new QLabel(QStringLiteral("(*) Pflichtfelder"), content);
    lPflichtfelder->setObjectName(QStringLiteral("lPflichtfelder"));
    page->addWidget(lPflichtfelder, 2, 0);
    // Row 3 and column 3 hold nothing; they take up the surplus space, so the groups stay together
    // at the top left.
    page->setRowStretch(3, 1);
    page->setColumnStretch(3, 1);
    for (int column = 0; column < 3; ++column)
        page->setColumnMinimumWidth(column, 300);
    // The scroll area takes ownership of the content, which was created without a parent. Its
    // layout has to be in place before this call.
    sbMain->setWidget(content);

    // These five steps are the ones updMain passes to Upd; the handlers ask for a single one of
    // them.
    RegisterUpd(&TfrmKP7ProjectData::updProjektdaten, 0);
    RegisterUpd(&TfrmKP7ProjectData::updAbsender, 0);
    RegisterUpd(&TfrmKP7ProjectData::updEmpfaenger, 0);
    RegisterUpd(&TfrmKP7ProjectData::updLieferanschrift, 0);
    RegisterUpd(&TfrmKP7ProjectData::updNothing, 0);

    // Connected last, so that setting the initial date above does not reach a handler. With the
    // frame as context object, the connections end when it is destroyed.
    QObject::connect(cbKORVADirekt, &QCheckBox::toggled, this, [this] { cbKORVADirektPropertiesEditValueChanged(); });
    QObject::connect(eKommission, &QLineEdit::textChanged, this, [this] { eKommissionPropertiesChange(); });
    QObject::connect(eBezeichnung, &QLineEdit::textChanged, this, [this] { eBezeichnungPropertiesChange(); });
    QObject::connect(eSachbearbeiter, &QLineEdit::textChanged, this, [this] { eSachbearbeiterPropertiesChange(); });
    QObject::connect(eLieferDatum, &QDateEdit::dateChanged, this, [this] { eLieferDatumPropertiesEditValueChanged(); });
    QObject::connect(bSaveAsDefault, &QPushButton::clicked, this, [this] { bSaveAsDefaultClick(); });
}

TfrmKP7ProjectData::~TfrmKP7ProjectData() = default;

void TfrmKP7ProjectData::SetData(nlib::TObject* data)
{
    // The slot lives on an object of its own: whichever goes first, project data or frame, the
    // connection goes with it.
    m_dataSlot.reset();
    // An object of another type becomes null here and is treated like no data, also by the base
    // class, which gets the cast pointer.
    FProjectData = dynamic_cast<Tkp7ProjectData*>(data);
    TNLCustomFrame::SetData(FProjectData);
    if (FProjectData) {
        // If this yields null, edits are still written to the data, but Edited and DataChange
        // return before validating or reporting anything.
        FProject = FProjectData->FindParent<k40::Tk40Project>();
        m_dataSlot = std::make_unique<nlib::TNLChangeSlotObject>(FProjectData);
        m_dataSlot->OnChangeEvent = nlib::TNLChangeEvent(this, &TfrmKP7ProjectData::DataChange);
        frmAnschrift->SetData(FProjectData->Absender());
        frmEmpfaenger->SetData(FProjectData->Empfaenger());
        frmLieferanschrift->SetData(FProjectData->Lieferanschrift());
    } else {
        FProject = nullptr;
        frmAnschrift->SetData(nullptr);
        frmEmpfaenger->SetData(nullptr);
        frmLieferanschrift->SetData(nullptr);
    }
    UpdateMain();
}

// Every notification leads to a validation, but only a cmChange sent by one of the three addresses
// is passed on as a document change. The page's own fields report through Edited, so they need no
// second report from here.
void TfrmKP7ProjectData::DataChange(nlib::TNLCustomObject* ASender, nlib::TNLChangeMode AMode, int32_t, const QString&)
{
    if (!FProject)
        return;
    FProject->Validate();
    // An address frame's edit arrives as a bare change of its address: it is a change of the
    // document all the same, or closing would lose it.
    if (AMode == nlib::TNLChangeMode::cmChange && FProjectData &&
        (ASender == FProjectData->Absender() || ASender == FProjectData->Empfaenger() ||
         ASender == FProjectData->Lieferanschrift()))
        ProjectDataEdited(FProject);
}

void TfrmKP7ProjectData::updMain()
{
    TNLCustomFrame::updMain();
    Upd(&TfrmKP7ProjectData::updProjektdaten, &TfrmKP7ProjectData::updAbsender, &TfrmKP7ProjectData::updEmpfaenger,
        &TfrmKP7ProjectData::updLieferanschrift, &TfrmKP7ProjectData::updNothing);
}

// Texts are set only where they differ, because the handlers run this after each keystroke and
// setText would move the cursor to the end. Typing "x" between "ab" and "cd" stores "abxcd"; field
// and data then match, and the cursor stays behind the "x".
void TfrmKP7ProjectData::updProjektdaten()
{
    if (!FProjectData)
        return;
    // textChanged and dateChanged also fire for values set by code. Without this flag, showing a
    // project would write its values back and count as an edit.
    m_refreshing = true;
    if (eBezeichnung->text() != FProjectData->Bezeichnung())
        eBezeichnung->setText(FProjectData->Bezeichnung());
    if (k40::TKommissionData* kommission = FProjectData->KommissionData()) {
        if (eKommission->text() != kommission->Kommission())
            eKommission->setText(kommission->Kommission());
        if (eSachbearbeiter->text() != kommission->Sachbearbeiter())
            eSachbearbeiter->setText(kommission->Sachbearbeiter());
        if (kommission->LieferDatum() != 0)
            eLieferDatum->setDate(nlib::DateTimeToQDateTime(kommission->LieferDatum()).date());
        else
            eLieferDatum->setDate(NoDate());
    }
    m_refreshing = false;
}

void TfrmKP7ProjectData::updAbsender() { frmAnschrift->updMain(); }

void TfrmKP7ProjectData::updLieferanschrift() { frmLieferanschrift->updMain(); }

void TfrmKP7ProjectData::updEmpfaenger()
{
    frmEmpfaenger->updMain();
    if (!FProjectData)
        return;
    m_refreshing = true;
    cbKORVADirekt->setChecked(FProjectData->KORVADirekt());
    m_refreshing = false;
    // Runs after the address frame's own refresh, so the state set here is the one that stands.
    // While the flag is set, the recipient cannot be typed in.
    for (QLineEdit* edit : frmEmpfaenger->Edits())
        edit->setEnabled(!FProjectData->KORVADirekt());
}

bool TfrmKP7ProjectData::CanEdit() const { return !IsUpdating() && !m_refreshing && FProjectData; }

void TfrmKP7ProjectData::Edited()
{
    if (!FProject)
        return;
    // Validation comes before the notification, so whoever refreshes on the change finds the
    // project already validated.
    FProject->Validate();
    ProjectDataEdited(FProject);
}

void TfrmKP7ProjectData::cbKORVADirektPropertiesEditValueChanged()
{
    if (!CanEdit())
        return;
    if (cbKORVADirekt->isChecked() != FProjectData->KORVADirekt())
        FProjectData->SetKORVADirekt(cbKORVADirekt->isChecked());
    // Locks or frees the recipient's fields according to the flag just written.
    Upd(&TfrmKP7ProjectData::updEmpfaenger);
    Edited();
}

// The order is the same in all field handlers: write the value, refresh the group from the data,
// then report. The refresh does not call back in here, as m_refreshing is set meanwhile.
void TfrmKP7ProjectData::eKommissionPropertiesChange()
{
    if (!CanEdit())
        return;
    if (k40::TKommissionData* kommission = FProjectData->KommissionData())
        kommission->SetKommission(eKommission->text());
    Upd(&TfrmKP7ProjectData::updProjektdaten);
    Edited();
}

void TfrmKP7ProjectData::eBezeichnungPropertiesChange()
{
    if (!CanEdit())
        return;
    // The designation belongs to the project data itself, so no commission has to be present,
    // unlike for the other three fields.
    FProjectData->SetBezeichnung(eBezeichnung->text());
    Upd(&TfrmKP7ProjectData::updProjektdaten);
    Edited();
}

void TfrmKP7ProjectData::eSachbearbeiterPropertiesChange()
{
    if (!CanEdit())
        return;
    if (k40::TKommissionData* kommission = FProjectData->KommissionData())
        kommission->SetSachbearbeiter(eSachbearbeiter->text());
    Upd(&TfrmKP7ProjectData::updProjektdaten);
    Edited();
}

void TfrmKP7ProjectData::eLieferDatumPropertiesEditValueChanged()
{
    if (!CanEdit())
        return;
    if (k40::TKommissionData* kommission = FProjectData->KommissionData()) {
        const QDate date = eLieferDatum->date();
        // The minimum date is stored as 0, meaning no date. Any later one is stored at midnight:
        // 15.03.2025 becomes 15.03.2025 00:00, without a time of day.
        kommission->SetLieferDatum(date <= NoDate() ? 0 : nlib::QDateTimeToDateTime(QDateTime(date, QTime(0, 0))));
    }
    Upd(&TfrmKP7ProjectData::updProjektdaten);
    Edited();
}

// Changes the user's settings and not the project, so it ends without Edited and the document does
// not count as modified.
void TfrmKP7ProjectData::bSaveAsDefaultClick()
{
    if (!FProjectData)
        return;
    if (k40::TK40SettingUser* user = k40::TK40ApplData::SettingUser)
        user->Absender()->LoadFromObject(FProjectData->Absender());
    // Has to follow the loading above, or the previous default would be written.
    k40::TK40ApplData::SaveUserSettings();
    nlib::UserInterface().MessageBox(QStringLiteral("Die aktuelle Anschrift wurde\r\nals Vorgabe gespeichert."),
                                     nlib::TMsgDlgType::mtInformation, {nlib::TMsgDlgBtn::mbOK});
}

} // namespace kp7
