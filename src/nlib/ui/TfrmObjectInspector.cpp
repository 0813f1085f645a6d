/*
 * Shows one object's fields, properties, attributes and type information as grid rows, read from
 * its run-time type information. SetObject starts a new history, ShowObject puts an object at its
 * front and GoBack drops entries from there. updInspector rebuilds the rows: AddClassLevel walks
 * from the root class down to the object's own, and AddField and AddProperty pass their values to
 * ShowValue, which comes back to them for records and arrays. The row pointers kept in members
 * belong to the build in progress and must be reset whenever the grid is cleared. Switches and
 * filter only schedule a rebuild.
 */
#include "nlib/ui/TfrmObjectInspector.h"

#include "nlib/core/NLib5Types.h"
#include "nlib/core/RttiNames.h"
#include "nlib/core/TCustomAttribute.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLCustomLink.h"
#include "nlib/core/TNLCustomObject.h"
#include "nlib/core/TNLSuperValue.h"
#include "nlib/core/TObject.h"
#include "nlib/core/TValue.h"
#include "nlib/util/Exception.h"
#include "nlib/util/ExceptionHandler.h"
#include "nlib/util/Format.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>

namespace nlib {

namespace {

// These indexes point into the images list of the constructor, so both have to change together.
constexpr int32_t kImageOpen = 1;
constexpr int32_t kImageAttribute = 3;
constexpr int32_t kImageProperty = 4;
constexpr int32_t kImageField = 5;
constexpr int32_t kImageTypeInfo = 6;
constexpr int32_t kImageVisibility = 7;
/// The tag of the button that opens the object of a row.
constexpr int32_t kOpenButtonTag = 103;
// Type information that the registry does not hold is not shown: an enumeration's base type,
// a short string's maximum length, a byte string's code page, the attribute data lengths of
// wide strings and variants, a set's ordinal type, a class's unit scope, a record's count of
// managed fields and an array's dimension count.

/// Array elements shown before the rest is cut off.
constexpr size_t kMaxArrayIndex = 100;

QString OrdTypeName(TOrdType t)
{
    switch (t) {
    case TOrdType::otSByte: return QStringLiteral("otSByte");
    case TOrdType::otUByte: return QStringLiteral("otUByte");
    case TOrdType::otSWord: return QStringLiteral("otSWord");
    case TOrdType::otUWord: return QStringLiteral("otUWord");
    case TOrdType::otSLong: return QStringLiteral("otSLong");
    case TOrdType::otULong: return QStringLiteral("otULong");
    }
    // A value without a name above is shown as its number, so an unexpected type still gives a
    // readable row.
    return QString::number(int(t));
}

QString FloatTypeName(TFloatType t)
{
    switch (t) {
    case TFloatType::ftSingle: return QStringLiteral("ftSingle");
    case TFloatType::ftDouble: return QStringLiteral("ftDouble");
    case TFloatType::ftExtended: return QStringLiteral("ftExtended");
    case TFloatType::ftComp: return QStringLiteral("ftComp");
    case TFloatType::ftCurr: return QStringLiteral("ftCurr");
    }
    return QString::number(int(t));
}

QString ErrorText(const std::exception& e)
{
    // The library's own exception carries its message as a QString, which is taken unchanged; the
    // text of other exceptions is read as UTF-8.
    if (auto* ne = dynamic_cast<const Exception*>(&e))
        return ne->Message();
    return QString::fromUtf8(e.what());
}

/// Splits at the separators that stand outside double quotes.
QStringList SplitOutsideQuotes(const QString& text, QStringView separators, int maxParts = -1)
{
    QStringList parts;
    QString part;
    bool quoted = false;
    for (QChar c : text) {
        // The quote only switches the state and is kept in the part. If a quote is never closed,
        // the rest of the text stays in one part.
        if (c == u'"')
            quoted = !quoted;
        // With maxParts 2, "a=b=c" splits at the first sign, as 0 + 1 < 2, but not at the second,
        // as 1 + 1 is not below 2. The result is "a" and "b=c". A negative maxParts sets no limit.
        if (!quoted && separators.contains(c) && (maxParts < 0 || parts.size() + 1 < maxParts)) {
            parts << part;
            part.clear();
        } else {
            part += c;
        }
    }
    // The last part is added even when empty, so the result has at least one entry and callers may
    // read index 0 without a check.
    parts << part;
    return parts;
}

QToolButton* InspectorMakeButton(QWidget* parent, const QString& name, const QIcon& icon, const QString& tip,
                                 bool checkable)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setIcon(icon);
    b->setToolTip(tip);
    b->setCheckable(checkable);
    b->setAutoRaise(true);
    return b;
}

QCheckBox* MakeCheck(QWidget* parent, const QString& name, const QString& caption)
{
    auto* c = new QCheckBox(caption, parent);
    c->setObjectName(name);
    return c;
}

TNLGridStyle Style(const char* name, QColor color, QColor text, bool bold)
{
    return TNLGridStyle{QString::fromLatin1(name), color, text, bold};
}

} // namespace

TfrmObjectInspector::TfrmObjectInspector(QWidget* owner, const QString& name) : TNLCustomFrame(owner, name)
{
    // Rows are given the addresses of these styles, so they are filled here, before the first row
    // can be built.
    sInstance = Style("sInstance", QColor(0x3A, 0x5F, 0x9F), Qt::white, true);
    sVisibility = Style("sVisibility", QColor(0xD6, 0xE2, 0xF5), QColor(0x20, 0x30, 0x50), true);
    sField = Style("sField", {}, QColor(0x20, 0x20, 0x20), false);
    sProperty = Style("sProperty", {}, QColor(0x00, 0x30, 0x80), false);
    sAttributeGroup = Style("sAttributeGroup", QColor(0xEE, 0xE6, 0xCC), QColor(0x50, 0x40, 0x10), true);
    sAttribute = Style("sAttribute", QColor(0xF7, 0xF1, 0xDE), QColor(0x50, 0x40, 0x10), false);
    sAttributeField = Style("sAttributeField", {}, QColor(0x70, 0x60, 0x30), false);
    sTypeInfoGroup = Style("sTypeInfoGroup", QColor(0xDF, 0xEE, 0xDF), QColor(0x10, 0x50, 0x10), true);
    sTypeInfo = Style("sTypeInfo", {}, QColor(0x10, 0x50, 0x10), false);
    sContent = Style("sContent", {}, QColor(0x00, 0x00, 0x00), false);
    sError = Style("sError", QColor(0xFF, 0xE0, 0xE0), QColor(0xC0, 0x00, 0x00), true);

    QStyle* st = QApplication::style();
    // The images of the rows and buttons, by their fixed indexes.
    const QList<QIcon> images{
        st->standardIcon(QStyle::SP_ArrowBack),              // 0 back
        st->standardIcon(QStyle::SP_FileDialogContentsView), // 1 open the object
        st->standardIcon(QStyle::SP_FileDialogListView),     // 2 flat mode
        st->standardIcon(QStyle::SP_FileDialogInfoView),     // 3 attributes
        st->standardIcon(QStyle::SP_FileIcon),               // 4 property
        st->standardIcon(QStyle::SP_DriveHDIcon),            // 5 field
        st->standardIcon(QStyle::SP_MessageBoxInformation),  // 6 type information
        st->standardIcon(QStyle::SP_DirIcon),                // 7 visibility
    };

    Panel1 = new QWidget(this);
    Panel1->setObjectName(u"Panel1"_qs);
    auto* row1 = new QHBoxLayout(Panel1);
    row1->setContentsMargins(2, 2, 2, 2);
    bBack = InspectorMakeButton(Panel1, u"bBack"_qs, images[0], u"Zurück"_qs, false);
    // This button works the other way round from its name: pressed means class by class, which is
    // m_flatMode false. updButtons and bFlatModeClick both invert the value for that reason.
    bFlatMode = InspectorMakeButton(Panel1, u"bFlatMode"_qs, images[2], u"Klassenweise"_qs, true);
    bShowVisibility = InspectorMakeButton(Panel1, u"bShowVisibility"_qs, images[7], u"Sichtbarkeit"_qs, true);
    bShowAttribute = InspectorMakeButton(Panel1, u"bShowAttribute"_qs, images[3], u"Attribute"_qs, true);
    bShowTypeInfo = InspectorMakeButton(Panel1, u"bShowTypeInfo"_qs, images[6], u"Typinformation"_qs, true);
    cbHistory = new QComboBox(Panel1);
    cbHistory->setObjectName(u"cbHistory"_qs);
    cbHistory->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    for (QWidget* w : {static_cast<QWidget*>(bBack), static_cast<QWidget*>(bFlatMode),
                       static_cast<QWidget*>(bShowVisibility), static_cast<QWidget*>(bShowAttribute),
                       static_cast<QWidget*>(bShowTypeInfo), static_cast<QWidget*>(cbHistory)})
        row1->addWidget(w);

    Panel2 = new QWidget(this);
    Panel2->setObjectName(u"Panel2"_qs);
    auto* row2 = new QHBoxLayout(Panel2);
    row2->setContentsMargins(2, 0, 2, 2);
    cbShowPrivate = MakeCheck(Panel2, u"cbShowPrivate"_qs, u"private"_qs);
    cbShowProtected = MakeCheck(Panel2, u"cbShowProtected"_qs, u"protected"_qs);
    cbShowPublic = MakeCheck(Panel2, u"cbShowPublic"_qs, u"public"_qs);
    cbShowPublished = MakeCheck(Panel2, u"cbShowPublished"_qs, u"published"_qs);
    cbSingleRecordView = MakeCheck(Panel2, u"cbSingleRecordView"_qs, u"1 Spalte"_qs);
    eFilter = new QLineEdit(Panel2);
    eFilter->setObjectName(u"eFilter"_qs);
    QAction* clear = eFilter->addAction(st->standardIcon(QStyle::SP_LineEditClearButton), QLineEdit::TrailingPosition);
    for (QWidget* w : {static_cast<QWidget*>(cbShowPrivate), static_cast<QWidget*>(cbShowProtected),
                       static_cast<QWidget*>(cbShowPublic), static_cast<QWidget*>(cbShowPublished),
                       static_cast<QWidget*>(cbSingleRecordView), static_cast<QWidget*>(eFilter)})
        row2->addWidget(w);

    vgRttiData = new TNLVerticalGrid(this);
    vgRttiData->setObjectName(u"vgRttiData"_qs);
    vgRttiData->SetImages(images);

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    main->addWidget(Panel1);
    main->addWidget(Panel2);
    main->addWidget(vgRttiData, 1);

    // Registers the two refresh methods that Upd marks by their address later on.
    RegisterUpd(&TfrmObjectInspector::updInspector, 0);
    RegisterUpd(&TfrmObjectInspector::updButtons, 0);

    QObject::connect(bBack, &QToolButton::clicked, this, Guarded([this] { bBackClick(); }));
    QObject::connect(bFlatMode, &QToolButton::clicked, this, Guarded([this] { bFlatModeClick(); }));
    // The handlers hang on clicked, which Qt does not emit for setChecked. So updButtons can write
    // the flags into the buttons without calling back into these handlers.
    QObject::connect(bShowVisibility, &QToolButton::clicked, this, Guarded([this](bool on) {
        m_showVisibility = on;
        SwitchChanged();
    }));
    QObject::connect(bShowAttribute, &QToolButton::clicked, this, Guarded([this](bool on) {
        m_showAttribute = on;
        SwitchChanged();
    }));
    QObject::connect(bShowTypeInfo, &QToolButton::clicked, this, Guarded([this](bool on) {
        m_showTypeInfo = on;
        SwitchChanged();
    }));
    // Pairs each check box with the flag it controls, so one loop can connect them.
    const std::pair<QCheckBox*, bool TfrmObjectInspector::*> checks[] = {
        {cbShowPrivate, &TfrmObjectInspector::m_showPrivate},
        {cbShowProtected, &TfrmObjectInspector::m_showProtected},
        {cbShowPublic, &TfrmObjectInspector::m_showPublic},
        {cbShowPublished, &TfrmObjectInspector::m_showPublished}};
    for (const auto& check : checks) {
        bool TfrmObjectInspector::*flag = check.second;
        // The lambda copies the member pointer, because the loop variable and the table are gone
        // by the time the user clicks.
        QObject::connect(check.first, &QCheckBox::clicked, this, Guarded([this, flag](bool on) {
            this->*flag = on;
            SwitchChanged();
        }));
    }
    QObject::connect(cbSingleRecordView, &QCheckBox::clicked, this, Guarded([this] { cbSingleRecordViewClick(); }));
    // Unlike clicked, this signal is also emitted when code changes the index, so the methods that
    // edit the history block the combo box while they work.
    QObject::connect(cbHistory, &QComboBox::currentIndexChanged, this, Guarded([this] { cbHistoryPropertiesChange(); }));
    QObject::connect(eFilter, &QLineEdit::textChanged, this, Guarded([this] { eFilterPropertiesChange(); }));
    QObject::connect(eFilter, &QLineEdit::editingFinished, this, Guarded([this] { eFilterPropertiesChange(); }));
    QObject::connect(clear, &QAction::triggered, this, Guarded([this] { eFilterPropertiesButtonClick(); }));
    vgRttiData->OnDblClick = [this] { vgRttiDataDblClick(); };
    vgRttiData->OnButtonClick = [this](TNLGridRow* row, int32_t index) { EditPropertiesButtonClick(row, index); };

    updButtons();
}

TfrmObjectInspector::~TfrmObjectInspector() = default;

// -- object and history -----------------------------------------------------------------------

void TfrmObjectInspector::SetObject(TObject* object)
{
    // The outer bracket spans both the clearing of the history and the showing of the new object,
    // so the frame does not refresh between the two.
    BeginUpdate(true);
    try {
        {
            // Clearing moves the current index. The blocker keeps that from reaching
            // cbHistoryPropertiesChange while the combo box and m_history differ in length.
            const QSignalBlocker block(cbHistory);
            cbHistory->clear();
        }
        m_history.clear();
        ShowObject(object);
    } catch (...) {
        // The bracket has to be closed on the error path as well, or the frame would stay in its
        // updating state and the handlers that test IsUpdating would do nothing.
        EndUpdate(true);
        throw;
    }
    EndUpdate(true);
}

void TfrmObjectInspector::ShowObject(TObject* object)
{
    // A null object is a valid entry: it is listed as "nil" and leaves the grid without rows.
    // Showing an object a second time adds a second entry.
    BeginUpdate(true);
    m_object = object;
    UpdateMain();
    const QString caption = ObjectCaption(object);
    {
        const QSignalBlocker block(cbHistory);
        // Entry i of the combo box must stay the caption of m_history[i], so both get the new
        // object at index 0. GoBack relies on this when it removes from both.
        cbHistory->insertItem(0, caption);
        m_history.insert(m_history.begin(), object);
        cbHistory->setCurrentIndex(0);
    }
    EndUpdate(true);
}

void TfrmObjectInspector::GoBack(int32_t count)
{
    BeginUpdate(true);
    {
        const QSignalBlocker block(cbHistory);
        // The oldest entry is never removed. With three entries and a count of 5, two go and the
        // loop stops at the last one.
        for (int32_t i = 0; i < count && m_history.size() > 1; ++i) {
            cbHistory->removeItem(0);
            m_history.erase(m_history.begin());
        }
        // The loop above leaves one entry standing, so this branch is reached only when the
        // history was already empty on entry.
        if (m_history.empty()) {
            m_object = nullptr;
            cbHistory->setCurrentIndex(-1);
            cbHistory->setEditText({});
        } else {
            // After the removals, the front entry is the object to show. It is already listed, so
            // it is taken over directly and not pushed again by ShowObject.
            m_object = m_history.front();
            cbHistory->setCurrentIndex(0);
        }
    }
    UpdateMain();
    EndUpdate(true);
}

void TfrmObjectInspector::SetFlatMode(bool flat)
{
    // Only the buttons are marked here. Rows that are already built keep their grouping until
    // updInspector runs, so a caller that wants them regrouped has to mark it too, as
    // bFlatModeClick does.
    m_flatMode = flat;
    Upd(&TfrmObjectInspector::updButtons);
}

QString TfrmObjectInspector::ObjectCaption(TObject* object)
{
    if (!object)
        return QStringLiteral("nil");
    // Named objects show class and name: an object of class TFoo named Bar gives TFoo "Bar".
    // Others show just the class.
    if (auto* o = dynamic_cast<TNLCustomObject*>(object))
        return Format(u"%s \"%s\"", {object->ClassName(), o->Name()});
    return object->ClassName();
}

bool TfrmObjectInspector::IsFiltered(const QString& name) const
{
    // True means the row is left out. The test ignores case and accepts a match anywhere in the
    // name: the filter "na" keeps "Name" and "UnitName" but drops "Size". An empty filter drops
    // nothing.
    const QString filter = eFilter->text();
    if (filter.isEmpty())
        return false;
    return !name.toLower().contains(filter.toLower());
}

// -- refresh ------------------------------------------------------------------------------------

void TfrmObjectInspector::updMain()
{
    // The rows go at once, not with the scheduled rebuild, so no row of the former object can be
    // double-clicked in the meantime.
    vgRttiData->ClearRows();
    Upd(&TfrmObjectInspector::updInspector, &TfrmObjectInspector::updButtons);
}

void TfrmObjectInspector::updButtons()
{
    // Inverted, because the pressed button stands for the class by class view.
    bFlatMode->setChecked(!m_flatMode);
    bShowAttribute->setChecked(m_showAttribute);
    bShowVisibility->setChecked(m_showVisibility);
    bShowTypeInfo->setChecked(m_showTypeInfo);
    cbShowPrivate->setChecked(m_showPrivate);
    cbShowProtected->setChecked(m_showProtected);
    cbShowPublic->setChecked(m_showPublic);
    cbShowPublished->setChecked(m_showPublished);
}

void TfrmObjectInspector::updInspector()
{
    // The grid's own update bracket holds the whole rebuild together; it is closed after the catch
    // block, so a build that ended in a caught error closes it as well.
    vgRttiData->BeginUpdate();
    try {
        vgRttiData->ClearRows();
        // The pointers still refer to rows that ClearRows has just removed. Null tells the methods
        // below to create new ones on first use.
        m_typeInfoRow = nullptr;
        if (m_object) {
            m_instanceRow = nullptr;
            m_attributeRow = nullptr;
            m_visibilityRows = {};
            // The walk starts at the object's actual class and climbs from there to its ancestors.
            AddClassLevel(m_object->ClassType());
        }
    } catch (const std::exception& e) {
        // The half-built rows are dropped and one error row takes their place. AddField and
        // AddProperty catch errors in their own values, so what arrives here comes from outside
        // them, such as the attributes of a class.
        vgRttiData->ClearRows();
        m_instanceRow = nullptr;
        m_attributeRow = nullptr;
        m_visibilityRows = {};
        vgRttiData->AddCategoryRow(nullptr, u"Error: "_qs + ErrorText(e), -1, &sError);
    }
    vgRttiData->EndUpdate();
}

// -- rows ---------------------------------------------------------------------------------------

TNLGridRow* TfrmObjectInspector::AddEditorRow(TNLGridRow* parent, const QString& caption, const QString& value,
                                              const TNLGridStyle* headerStyle)
{
    // A filtered row gives null, and callers must test for it. As they then return or skip the
    // value, everything that would have hung below the row is left out too.
    if (IsFiltered(caption))
        return nullptr;
    return vgRttiData->AddEditorRow(parent, caption, value, headerStyle, &sContent);
}

TNLGridRow* TfrmObjectInspector::AddCategoryRow(TNLGridRow* parent, const QString& caption, int32_t imageIndex,
                                                const TNLGridStyle* headerStyle)
{
    return vgRttiData->AddCategoryRow(parent, caption, imageIndex, headerStyle);
}

void TfrmObjectInspector::AddTypeInfoRow(const QString& caption, const QString& text)
{
    // m_typeInfoRow is null while type information is switched off, so ShowValue can call this for
    // each detail without testing the switch itself.
    if (m_typeInfoRow)
        AddEditorRow(m_typeInfoRow, caption, text, &sTypeInfo);
}

void TfrmObjectInspector::AddClassLevel(const TypeInfo& cls)
{
    // The recursion runs before the class adds its own rows, so the root class comes first and the
    // object's own class last.
    if (cls.Parent())
        AddClassLevel(*cls.Parent());
    const bool ownClass = &cls == &m_object->ClassType();
    // Class by class, each level opens a new heading. In flat mode only the first level reached,
    // the root class, opens one, and its descendants add to it.
    if (!m_instanceRow || !m_flatMode) {
        // An ancestor's heading carries the class name alone. The object's full caption appears on
        // its own class or, in flat mode, on the single heading.
        QString caption = ownClass || m_flatMode ? ObjectCaption(m_object) : cls.Name();
        if (!cls.Parent()) {
            // The whole address of the 64-bit process, not its low half.
            const auto address = quint64(reinterpret_cast<quintptr>(m_object));
            // The address is added at the root level only, padded to 16 digits: 1A2B is shown as
            // ($0000000000001A2B).
            caption += u" ($"_qs + QString::number(address, 16).toUpper().rightJustified(16, u'0') + u')';
        }
        m_instanceRow = AddCategoryRow(nullptr, caption, -1, &sInstance);
        // The former visibility rows belong to the previous heading, so members of this level must
        // not be added to them.
        m_visibilityRows = {};
    }
    AddAttributes(m_instanceRow, cls.Attributes());
    const TInstance instance{m_object, nullptr};
    // The visibility is tested before GetVisibilityRow is called, since that call creates the
    // heading. Otherwise hidden groups would get one as well.
    for (const FieldInfo* f : cls.Fields())
        if (IsVisibilityShown(f->Visibility()))
            AddField(GetVisibilityRow(f->Visibility()), instance, *f);
    for (const PropertyInfo* p : cls.Properties())
        if (IsVisibilityShown(p->Visibility()))
            AddProperty(GetVisibilityRow(p->Visibility()), m_object, *p);
    // Headings may be empty because the filter dropped their members. Flat mode has to wait for
    // the object's own class, as later levels can still fill them; class by class, the next level
    // forgets this level's rows, so they are cleaned up here.
    if (ownClass || !m_flatMode)
        FreeEmptyVisibilityRows();
    // Levels whose qualified name begins with this prefix start folded in the class by class view.
    if (!m_flatMode && cls.QualifiedName().startsWith(u"NLib5Classes"))
        m_instanceRow->Collapse();
}

void TfrmObjectInspector::FreeEmptyVisibilityRows()
{
    // The loop variable is a reference to the pointer, so setting it to null empties the slot
    // itself. GetVisibilityRow would otherwise hand out the deleted row.
    for (TNLGridRow*& row : m_visibilityRows) {
        if (row && row->RowCount() == 0) {
            vgRttiData->DeleteRow(row);
            row = nullptr;
        }
    }
}

bool TfrmObjectInspector::IsVisibilityShown(TMemberVisibility visibility) const
{
    switch (visibility) {
    case TMemberVisibility::mvPrivate: return m_showPrivate;
    case TMemberVisibility::mvProtected: return m_showProtected;
    case TMemberVisibility::mvPublic: return m_showPublic;
    case TMemberVisibility::mvPublished: return m_showPublished;
    }
    // A visibility outside the four named ones has no switch and is shown.
    return true;
}

TNLGridRow* TfrmObjectInspector::GetVisibilityRow(TMemberVisibility visibility)
{
    // Without headings, members hang directly below the object's or class's row.
    if (!m_showVisibility)
        return m_instanceRow;
    // The captions are indexed by the enumeration value, so they must keep the order of
    // TMemberVisibility.
    static const char* const captions[] = {"Private", "Protected", "Public", "Published"};
    const auto i = size_t(visibility);
    if (i >= m_visibilityRows.size())
        return m_instanceRow;
    // A heading is made when its first member arrives and then reused by the members that follow.
    if (!m_visibilityRows[i])
        m_visibilityRows[i] = AddCategoryRow(m_instanceRow, QString::fromLatin1(captions[i]), kImageVisibility,
                                             &sVisibility);
    return m_visibilityRows[i];
}

void TfrmObjectInspector::AddField(TNLGridRow* parent, const TInstance& instance, const FieldInfo& field)
{
    // A field of a record is shown whatever its visibility: records declare all fields public.
    if (!instance.Record && !IsVisibilityShown(field.Visibility()))
        return;
    // The row is created with an empty value first, because attributes, type information and
    // nested fields are added as its children.
    TNLGridRow* row = AddEditorRow(parent, field.Name(), {}, &sField);
    if (!row)
        return;
    // An error while reading costs only this field: its row shows the message and the build goes
    // on with the next member.
    try {
        AddAttributes(row, field.Attributes());
        // The instance carries either an object or a record, the other being null, and that
        // decides how the field is read.
        const TValue value = instance.Record ? field.GetRecordValue(instance.Record) : field.GetValue(instance.Object);
        ShowValue(row, value, field.Name());
        row->SetImageIndex(kImageField);
    } catch (const std::exception& e) {
        row->SetContentStyle(&sError);
        row->SetValue(u"Error: "_qs + ErrorText(e));
    }
    // ShowValue folds the row too, but not when it throws, so the row is folded here for both
    // outcomes.
    row->Collapse();
}

void TfrmObjectInspector::AddProperty(TNLGridRow* parent, TObject* instance, const PropertyInfo& property)
{
    if (!IsVisibilityShown(property.Visibility()))
        return;
    TNLGridRow* row = AddEditorRow(parent, property.Name(), {}, &sProperty);
    if (!row)
        return;
    row->SetImageIndex(kImageProperty);
    // As with fields, a property that cannot be read shows its error in its own row and does not
    // stop the others.
    try {
        AddAttributes(row, property.Attributes());
        ShowValue(row, property.GetValue(instance), property.Name());
    } catch (const std::exception& e) {
        row->SetContentStyle(&sError);
        row->SetValue(u"Error: "_qs + ErrorText(e));
    }
    row->Collapse();
}

void TfrmObjectInspector::AddAttributes(TNLGridRow* row, const TAttributeList& attributes)
{
    if (!m_showAttribute || attributes.empty())
        return;
    TNLGridRow* target = row;
    TNLGridRow* ownGroup = nullptr;
    // In flat mode the attributes of every class level share one group below the object's row,
    // created with the first attribute found.
    if (m_flatMode && row == m_instanceRow) {
        if (!m_attributeRow)
            m_attributeRow = AddCategoryRow(m_instanceRow, u"Attribute"_qs, kImageAttribute, &sAttributeGroup);
        target = m_attributeRow;
    } else if (attributes.size() > 1) {
        // Several attributes on one row get a group of their own, while a single one goes directly
        // below the row.
        ownGroup = AddCategoryRow(row, u"Attribute"_qs, kImageAttribute, &sAttributeGroup);
        target = ownGroup;
    }
    for (const TCustomAttribute* a : attributes) {
        QString caption = a->AttributeName();
        const qsizetype at = caption.indexOf(u"Attribute");
        // Cuts the nine letters of the word, so "TableAttribute" is shown as "Table".
        if (at >= 0)
            caption.remove(at, 9);
        TNLGridRow* attrRow = AddCategoryRow(target, caption, kImageAttribute, &sAttribute);
        // Only attributes of this base class offer a text to take apart; others show just their
        // name.
        if (auto* model = dynamic_cast<const TNLCustomAttribute*>(a)) {
            // The text Size=10;Caption="a;b" gives two rows: Size with 10, and Caption with "a;b"
            // including its quotes, as the inner semicolon does not split.
            for (const QString& part : SplitOutsideQuotes(model->GetText(), u",;")) {
                if (part.trimmed().isEmpty())
                    continue;
                // Splitting into two parts at most keeps further equals signs in the value. A part
                // without one gives a row with a name and no value.
                const QStringList nameValue = SplitOutsideQuotes(part, u"=", 2);
                if (TNLGridRow* r = AddEditorRow(attrRow, nameValue[0].trimmed(), {}, &sAttributeField);
                    r && nameValue.size() > 1)
                    r->SetValue(nameValue[1].trimmed());
            }
        }
        attrRow->Collapse();
    }
    if (ownGroup)
        ownGroup->Collapse();
}

// -- values -------------------------------------------------------------------------------------

void TfrmObjectInspector::ShowValue(TNLGridRow* row, const TValue& value, const QString& name)
{
    const TypeInfo* type = value.Type();
    // Values nest, so this method is entered again for the fields of a record and the elements of
    // an array. The outer group is kept here and put back at the end, so that details added
    // afterwards land in the right group.
    TNLGridRow* const outerTypeInfo = m_typeInfoRow;
    m_typeInfoRow = nullptr;
    // A value without a type counts as tkUnknown, whose case does not use type. The cases that do
    // are therefore reached only with a type present.
    const TTypeKind kind = type ? type->Kind() : TTypeKind::tkUnknown;
    if (m_showTypeInfo) {
        m_typeInfoRow = AddCategoryRow(row, type ? type->Name() : QString(), kImageTypeInfo, &sTypeInfoGroup);
        AddTypeInfoRow(u"Kind"_qs, TypeKindName(kind));
    }
    TNLGridRow* const typeInfo = m_typeInfoRow;
    try {
        switch (kind) {
        case TTypeKind::tkInteger:
            row->SetValue(QString::number(value.AsOrdinal()));
            AddTypeInfoRow(u"OrdType"_qs, OrdTypeName(type->OrdType()));
            AddTypeInfoRow(u"MinValue"_qs, QString::number(type->MinValue()));
            AddTypeInfoRow(u"MaxValue"_qs, QString::number(type->MaxValue()));
            break;
        case TTypeKind::tkInt64:
            // The bounds are held as signed 64-bit numbers, so the largest unsigned value, with
            // all bits set, reads as -1. For such a type an ordinal of -1 is shown as
            // 18446744073709551615.
            if (type->MinValue() == 0 && type->MaxValue() == -1) {
                row->SetValue(QString::number(uint64_t(value.AsOrdinal())));
                AddTypeInfoRow(u"MinInt64Value"_qs, u"0"_qs);
                AddTypeInfoRow(u"MaxInt64Value"_qs, QString::number(UINT64_MAX));
            } else {
                row->SetValue(QString::number(value.AsOrdinal()));
                AddTypeInfoRow(u"MinInt64Value"_qs, QString::number(type->MinValue()));
                AddTypeInfoRow(u"MaxInt64Value"_qs, QString::number(type->MaxValue()));
            }
            break;
        case TTypeKind::tkChar:
        case TTypeKind::tkWChar:
            row->SetValue(value.AsString());
            if (kind == TTypeKind::tkWChar) {
                AddTypeInfoRow(u"OrdType"_qs, OrdTypeName(type->OrdType()));
                AddTypeInfoRow(u"MinValue"_qs, QString::number(type->MinValue()));
                AddTypeInfoRow(u"MaxValue"_qs, QString::number(type->MaxValue()));
            }
            break;
        case TTypeKind::tkEnumeration:
            row->SetValue(EnumValueToStr(value));
            AddTypeInfoRow(u"OrdType"_qs, OrdTypeName(type->OrdType()));
            AddTypeInfoRow(u"MinValue"_qs, QString::number(type->MinValue()));
            AddTypeInfoRow(u"MaxValue"_qs, QString::number(type->MaxValue()));
            // The names are joined only when a group exists to hold them and the range is small: 0
            // to 99 is listed, 0 to 100 is not.
            if (m_typeInfoRow && type->MaxValue() - type->MinValue() < 100) {
                QString names;
                for (int64_t i = type->MinValue(); i <= type->MaxValue(); ++i)
                    names += type->EnumName(i) + u", "_qs;
                AddTypeInfoRow(u"NameList"_qs, names);
            }
            break;
        case TTypeKind::tkFloat:
            row->SetValue(FloatToStr(value.AsFloat()));
            AddTypeInfoRow(u"FloatType"_qs, FloatTypeName(type->FloatType()));
            break;
        case TTypeKind::tkString:
            row->SetValue(value.AsString());
            break;
        case TTypeKind::tkLString: {
            const QString text = value.AsString();
            row->SetValue(text);
            AddTypeInfoRow(u"Length"_qs, QString::number(text.size()));
            break;
        }
        case TTypeKind::tkWString:
        case TTypeKind::tkUString: {
            const QString text = value.AsString();
            row->SetValue(text);
            AddTypeInfoRow(u"Length"_qs, QString::number(text.size()));
            break;
        }
        case TTypeKind::tkSet:
            row->SetValue(SetValueToStr(value, true));
            // The element type may be absent, in which case the row is left out.
            if (type->ElementType())
                AddTypeInfoRow(u"CompType"_qs, type->ElementType()->Name());
            break;
        case TTypeKind::tkVariant:
            row->SetValue(u"tkVariant"_qs);
            break;
        case TTypeKind::tkClass:
            ShowClassValue(row, value);
            AddTypeInfoRow(u"ClassType"_qs, type->Name());
            if (type->Parent())
                AddTypeInfoRow(u"ParentClass"_qs, type->Parent()->Name());
            AddTypeInfoRow(u"UnitName"_qs, type->UnitName());
            break;
        case TTypeKind::tkRecord:
        case TTypeKind::tkMRecord:
            AddTypeInfoRow(u"RecSize"_qs, QString::number(type->Size()));
            ShowRecord(row, value);
            break;
        case TTypeKind::tkArray:
        case TTypeKind::tkDynArray:
            ShowArray(row, value, name);
            break;
        case TTypeKind::tkUnknown:
        case TTypeKind::tkMethod:
        case TTypeKind::tkInterface:
        case TTypeKind::tkClassRef:
        case TTypeKind::tkPointer:
        case TTypeKind::tkProcedure:
            // For these kinds no value is read; the name of the kind stands in its place.
            row->SetValue(TypeKindName(kind));
            break;
        // Catches kinds without a case above, so they show up as an error row instead of an empty
        // one.
        default:
            row->SetValue(u"invalid Kind"_qs);
            row->SetContentStyle(&sError);
            break;
        }
    } catch (...) {
        // The caller catches this and writes the error into its row, then carries on with other
        // members, so the outer group must be back in place first.
        m_typeInfoRow = outerTypeInfo;
        throw;
    }
    row->Collapse();
    // The local copy is used because the group is folded only now, after its detail rows have been
    // added.
    if (typeInfo)
        typeInfo->Collapse();
    m_typeInfoRow = outerTypeInfo;
}

void TfrmObjectInspector::ShowClassValue(TNLGridRow* row, const TValue& value)
{
    // The first matching class decides the text, so the more special tests have to stay ahead of
    // the one for TNLCustomObject.
    TObject* object = value.AsObject();
    QString text;
    if (!object)
        text = QStringLiteral("nil");
    else if (auto* sv = dynamic_cast<TNLSuperValue*>(object))
        text = sv->ValueAsText();
    else if (auto* link = dynamic_cast<TNLCustomLink*>(object))
        text = LinkIDToStr(link->ID());
    else if (auto* o = dynamic_cast<TNLCustomObject*>(object))
        text = u'"' + o->Name() + u'"';
    else
        text = object->ClassName();
    row->SetValue(text);
    // The object is not unfolded in place. The tag and the button let the user open it through
    // ShowObject, so objects that refer to each other cannot send the build round in circles.
    if (object) {
        row->SetTag(object);
        row->SetButton(kImageOpen, kOpenButtonTag);
    }
}

void TfrmObjectInspector::ShowRecord(TNLGridRow* row, const TValue& value)
{
    const TypeInfo& type = *value.Type();
    const void* record = value.GetReferenceToRawData();
    QString text = type.Name();
    // AsText is accepted only without parameters and with a QString result, since it is called in
    // exactly that form below.
    if (const MethodInfo* asText = type.FindMethod(u"AsText", [](const MethodInfo& m) {
            return m.Params().empty() && m.HasSignature(typeid(QString()));
        })) {
        try {
            text = asText->InvokeOnRecord<QString>(const_cast<void*>(record));
        } catch (...) {
            // If AsText fails, the row falls back to the type name and the fields are still
            // listed.
            text = type.Name();
        }
    }
    row->SetValue(text);
    // A null object and a set record tell AddField to read from the record's memory and to skip
    // the visibility test.
    const TInstance instance{nullptr, record};
    for (const FieldInfo* f : type.AllFields())
        AddField(row, instance, *f);
}

void TfrmObjectInspector::ShowArray(TNLGridRow* row, const TValue& value, const QString& name)
{
    const TypeInfo& type = *value.Type();
    row->SetValue(type.Name());
    const TypeInfo* elementType = type.ElementType();
    void* storage = const_cast<void*>(value.GetReferenceToRawData());
    // Without storage or a length function the array counts as empty, so the loop below adds no
    // rows.
    const size_t n = storage && type.Ops().Length ? type.Ops().Length(storage) : 0;
    bool aborted = false;
    if (elementType && type.Ops().Element) {
        // The elements share one type, so their type information is switched off. This is the same
        // flag the button controls, so it has to be restored on the error path too, or the switch
        // would stay off after a failed element.
        const bool showTypeInfo = m_showTypeInfo;
        m_showTypeInfo = false;
        TNLGridRow* const typeInfo = m_typeInfoRow;
        try {
            for (size_t i = 0; i < n; ++i) {
                // Index 100 still gets a row: an array of 250 elements shows [0] to [100] and then
                // the row that reports the cut.
                if (i > kMaxArrayIndex) {
                    AddCategoryRow(row, u"Abort Length > 100..."_qs, -1, &sError);
                    aborted = true;
                    break;
                }
                // The caption contains the array's name, so a filter that lets "Items" through
                // also lets "Items[0]" through.
                TNLGridRow* element = AddEditorRow(row, Format(u"%s[%d]", {name, int(i)}), {}, &sField);
                if (element)
                    ShowValue(element, TValue::Make(*elementType, type.Ops().Element(storage, i)), name);
            }
        } catch (...) {
            m_showTypeInfo = showTypeInfo;
            m_typeInfoRow = typeInfo;
            throw;
        }
        m_showTypeInfo = showTypeInfo;
        m_typeInfoRow = typeInfo;
    }
    // These details are given for static arrays only, and not after the list was cut off. By now
    // m_typeInfoRow is the array's own group again.
    if (type.Kind() == TTypeKind::tkArray && !aborted) {
        AddTypeInfoRow(u"IsManaged"_qs, type.IsManaged() ? u"True"_qs : u"False"_qs);
        AddTypeInfoRow(u"ArrayData.Size"_qs, QString::number(type.Size()));
        AddTypeInfoRow(u"ArrayData.ElCount"_qs, QString::number(type.ElementCount()));
        if (elementType)
            AddTypeInfoRow(u"ArrayData.ElType^.Name"_qs, elementType->Name());
    }
}

// -- events -------------------------------------------------------------------------------------

void TfrmObjectInspector::SwitchChanged()
{
    // The flag came from the button the user has just clicked, so only the rows need a refresh.
    Upd(&TfrmObjectInspector::updInspector);
}

void TfrmObjectInspector::bBackClick()
{
    GoBack(1);
}

void TfrmObjectInspector::bFlatModeClick()
{
    // Qt has already toggled the button when clicked arrives, so isChecked gives the new state;
    // pressed means class by class, hence the inversion.
    SetFlatMode(!bFlatMode->isChecked());
    Upd(&TfrmObjectInspector::updInspector);
}

void TfrmObjectInspector::cbHistoryPropertiesChange()
{
    if (IsUpdating())
        return;
    const int index = cbHistory->currentIndex();
    // Index 0 is the object on show and -1 means no entry, so neither needs a step. Choosing entry
    // 2 drops entries 0 and 1, which brings the chosen object to the front.
    if (index > 0)
        GoBack(index);
}

void TfrmObjectInspector::vgRttiDataDblClick()
{
    TNLGridRow* row = vgRttiData->FocusedRow();
    // Only rows of non-null class values carry a tag, so a double click on other rows does
    // nothing.
    if (row && row->Tag())
        ShowObject(row->Tag());
}

void TfrmObjectInspector::EditPropertiesButtonClick(TNLGridRow* row, int32_t buttonIndex)
{
    // The tag identifies the button that opens an object; a row with a different button is ignored
    // here.
    if (row && row->ButtonTag() == kOpenButtonTag && row->Tag())
        ShowObject(row->Tag());
}

void TfrmObjectInspector::eFilterPropertiesChange()
{
    Upd(&TfrmObjectInspector::updInspector);
}

void TfrmObjectInspector::eFilterPropertiesButtonClick()
{
    {
        // clear would emit textChanged and mark the refresh through the other handler, so it is
        // blocked and the refresh is marked once below.
        const QSignalBlocker block(eFilter);
        eFilter->clear();
    }
    Upd(&TfrmObjectInspector::updInspector);
}

void TfrmObjectInspector::cbSingleRecordViewClick()
{
    // Only the arrangement of the existing rows changes, so no rebuild is scheduled.
    vgRttiData->SetLayoutStyle(cbSingleRecordView->isChecked() ? TNLGridLayoutStyle::lsSingleRecordView
                                                                : TNLGridLayoutStyle::lsBandsView);
}

} // namespace nlib
