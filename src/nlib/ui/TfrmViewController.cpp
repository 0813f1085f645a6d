/*
 * Lets the user switch between views of one data object, keeping a single view frame alive at a
 * time. A refresh through updMain collects the view classes from RegisterViews, adds a navigation
 * item for each and selects a first view; every selection ends in SetActiveIndex, which reuses or
 * creates the frame, gives it its data and refreshes it. The split and tab controllers supply the
 * navigation, as a pane of buttons or a strip of tabs, and must keep their own change signals from
 * starting a second selection. Controllers can be nested, with a selection written as a path of
 * captions separated by backslashes. The split controller also keeps its opened state in an ini
 * file.
 */
#include "nlib/ui/TfrmViewController.h"

#include "nlib/util/Exception.h"
#include "nlib/util/ExceptionHandler.h"
#include "nlib/util/NLib5FileUtils.h"
#include "nlib/util/NLib5StrUtils.h"

#include <QFile>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPointer>
#include <QScrollArea>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace nlib {

// -- the protocol

TfrmViewController::TfrmViewController(QWidget* owner, const QString& name) : TNLCustomFrame(owner, name)
{
    m_row = new QHBoxLayout(this);
    m_row->setContentsMargins(0, 0, 0, 0);
    m_row->setSpacing(0);
    m_pClient = new QWidget(this);
    m_pClient->setObjectName(QStringLiteral("pClient"));
    auto* client = new QVBoxLayout(m_pClient);
    client->setContentsMargins(0, 0, 0, 0);
    // A view that needs more room than the window has scrolls, rather than growing the window
    // past the screen.
    auto* scroll = new QScrollArea(m_pClient);
    scroll->setObjectName(QStringLiteral("sbClient"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setFocusPolicy(Qt::NoFocus);
    m_viewHost = new QWidget(scroll);
    auto* host = new QVBoxLayout(m_viewHost);
    host->setContentsMargins(0, 0, 0, 0);
    scroll->setWidget(m_viewHost);
    client->addWidget(scroll);
    // The stretch of 1 gives the client all the width that the navigation, inserted before it by
    // the derived controllers, leaves over.
    m_row->addWidget(m_pClient, 1);
    RegisterUpd(&TfrmViewController::SelectViewItem, 0);
}

void TfrmViewController::RegisterViewClass(const QString& caption, TNLCustomFrameClass viewClass, int32_t tag,
                                           const QString& hint)
{
    // The position in this list is the index used throughout: by the navigation items,
    // SetActiveIndex and the GetView functions.
    m_viewClassList.push_back({caption, viewClass, tag, hint});
}

QString TfrmViewController::GetViewCaption(int32_t index) const { return m_viewClassList.at(size_t(index)).Caption; }
int32_t TfrmViewController::GetViewTag(int32_t index) const { return m_viewClassList.at(size_t(index)).Tag; }
QString TfrmViewController::GetViewHint(int32_t index) const { return m_viewClassList.at(size_t(index)).HInt; }

TNLCustomFrameClass TfrmViewController::GetViewClass(int32_t index) const
{
    // SetActiveIndex(-1) relies on this: an index outside the list yields an empty class, which
    // means that no view is shown.
    if (index < 0 || index >= GetViewCount())
        return {};
    return m_viewClassList[size_t(index)].ViewClass;
}

int32_t TfrmViewController::IndexOfViewCaption(const QString& caption) const
{
    // Searches from the end, so of several views with the same caption the one registered last is
    // found. IndexOfViewTag does the same for tags.
    for (int32_t i = GetViewCount() - 1; i >= 0; --i)
        if (m_viewClassList[size_t(i)].Caption == caption)
            return i;
    return -1;
}

int32_t TfrmViewController::IndexOfViewTag(int32_t tag) const
{
    for (int32_t i = GetViewCount() - 1; i >= 0; --i)
        if (m_viewClassList[size_t(i)].Tag == tag)
            return i;
    return -1;
}

// Needs an active frame; callers check for one first. The member is cleared before the frame is
// touched, so code that runs meanwhile finds no active frame. The data is taken away at once
// because the frame itself lives on until the event loop deletes it.
void TfrmViewController::FreeActiveFrame()
{
    TNLCustomFrame* frame = m_activeFrame;
    m_activeFrame = nullptr;
    frame->hide();
    frame->SetData(nullptr);
    // A click inside the frame may have led here: it goes once its events are done.
    frame->deleteLater();
}

void TfrmViewController::SetData(TObject* data)
{
    // The old frame goes before the data changes, so it never shows a view of the new object. The
    // views for the new data are registered by the next updMain.
    if (m_activeFrame) {
        FreeActiveFrame();
        m_activeIndex = -1;
    }
    ClearViewClassList();
    TNLCustomFrame::SetData(data);
}

void TfrmViewController::updMain()
{
    TNLCustomFrame::updMain();
    ClearViewClassList();
    if (!GetData())
        return;
    RegisterViews();
    ClearViewItems();
    try {
        for (int32_t i = 0; i < GetViewCount(); ++i)
            AddViewItem(GetViewCaption(i), i);
    } catch (...) {
        // Also needed after a failure: the tab controller's ClearViewItems stops painting and
        // change handling, and only SelectFirstView turns them on again.
        SelectFirstView();
        throw;
    }
    SelectFirstView();
}

void TfrmViewController::SelectFirstView()
{
    // While a selection path is being applied no view is opened here, since the path's next
    // caption picks it. Opening the first view would build a frame only to replace it.
    if (m_updateSelection)
        SetActiveIndex(-1);
    else
        SetActiveIndex(GetViewCount() > 0 ? 0 : -1);
}

// A frame is kept if its exact class matches that of the new view, so two entries of one class
// with different tags share it; it is emptied first and then activated anew. Any other frame is
// released, and an index without a view class leaves the client empty.
void TfrmViewController::SetActiveIndex(int32_t index)
{
    m_activeIndex = index;
    const TNLCustomFrameClass viewClass = GetViewClass(index);
    if (m_activeFrame) {
        if (viewClass && typeid(*m_activeFrame) == *viewClass.Type)
            m_activeFrame->SetData(nullptr);
        else
            FreeActiveFrame();
    }
    if (!m_activeFrame && viewClass) {
        m_activeFrame = viewClass.Create(this);
        m_activeFrame->setParent(m_viewHost);
        m_viewHost->layout()->addWidget(m_activeFrame);
        // setParent hides a widget, so it has to be shown explicitly.
        m_activeFrame->show();
    }
    if (m_activeFrame) {
        TNLCustomFrame* frame = m_activeFrame;
        auto* inner = m_updateSelection ? dynamic_cast<TfrmViewController*>(frame) : nullptr;
        // An inner controller takes its data and its refresh inside the selection bracket, so
        // that the path, not its first view, chooses what it shows. The event loop is not run
        // here: painting follows from it after the activation.
        if (inner)
            inner->BeginUpdateSelection();
        try {
            ActivateView(frame, index, GetViewTag(index));
            // Refreshes after a handler of OnActivateViewClass as well, so the handler need not do
            // it.
            frame->UpdateMain();
        } catch (...) {
            // Closes the bracket on failure too; otherwise the inner controller would stay in
            // selection mode and no longer open its first view.
            if (inner)
                inner->EndUpdateSelection();
            throw;
        }
        if (inner)
            inner->EndUpdateSelection();
    }
    // Brings the navigation in line with the new index, also when the selection came from code and
    // not from a click.
    Upd(&TfrmViewController::SelectViewItem);
}

void TfrmViewController::ActivateView(TNLCustomFrame* frame, int32_t index, int32_t tag)
{
    if (!frame)
        return;
    // A handler replaces the default completely. It has to set the data itself, because
    // SetActiveIndex has emptied a reused frame.
    if (OnActivateViewClass) {
        OnActivateViewClass(frame, index, tag);
    } else {
        frame->SetData(GetData());
        frame->UpdateMain();
    }
}

// Builds the path from the outside in. If "Orders" is active and holds a controller showing
// "Lines", whose frame has no selection of its own, the result is "Orders\Lines\".
QString TfrmViewController::GetSelection() const
{
    if (m_activeIndex < 0 || m_activeIndex >= GetViewCount())
        return {};
    return GetViewCaption(m_activeIndex) + u'\\' + (m_activeFrame ? m_activeFrame->GetSelection() : QString());
}

// The counterpart of GetSelection: each controller takes the first caption and passes the rest to
// its frame, so "Orders\Lines\" opens "Orders" here and "Lines" one level down. An unknown caption
// leaves the current view as it is. Captions must not contain a backslash, or the path would be
// split inside them.
void TfrmViewController::SetSelection(const QString& selection)
{
    QString rest = selection;
    const QString first = CutFirst(rest, u'\\');
    const int32_t index = IndexOfViewCaption(first);
    if (index == -1)
        return;
    // The bracket must be open before SetActiveIndex, which reads m_updateSelection to decide
    // whether an inner controller waits for the rest of the path.
    BeginUpdateSelection();
    try {
        SetActiveIndex(index);
        if (!rest.isEmpty() && m_activeFrame)
            m_activeFrame->SetSelection(rest);
    } catch (...) {
        EndUpdateSelection();
        throw;
    }
    EndUpdateSelection();
}

TObject* TfrmViewController::GetCurrentObject()
{
    // Asks the active frame, so with nested controllers the innermost view answers.
    if (m_activeIndex >= 0 && m_activeFrame)
        return m_activeFrame->GetCurrentObject();
    return nullptr;
}

// -- split controller

TfrmSplitViewController::TfrmSplitViewController(QWidget* owner, const QString& name)
    : TfrmViewController(owner, name)
{
    m_splitView = new QWidget(this);
    m_splitView->setObjectName(QStringLiteral("SplitView1"));
    m_splitView->setFixedWidth(kOpenedWidth);
    m_panel1 = new QWidget(m_splitView);
    m_panel1->setObjectName(QStringLiteral("Panel1"));
    m_panel1->setGeometry(0, 0, kOpenedWidth, 40);
    m_bExpand = new QToolButton(m_panel1);
    m_bExpand->setObjectName(QStringLiteral("bExpand"));
    m_bExpand->setAutoRaise(true);
    m_bExpand->setGeometry(8, 8, 24, 24);
    QObject::connect(m_bExpand, &QToolButton::clicked, this, Guarded([this] { bExpandClick(); }));
    RowLayout()->insertWidget(0, m_splitView);
    RegisterUpd(&TfrmSplitViewController::updExpand, 0);
}

// Adjusts the pane and its existing buttons; AddViewItem reads m_opened for later ones. The icon
// of the expand button is not changed here, so callers follow up with Upd of updExpand.
void TfrmSplitViewController::SetOpened(bool opened)
{
    m_opened = opened;
    // Without animation: the pane takes its width at once.
    const int w = opened ? kOpenedWidth : kClosedWidth;
    m_splitView->setFixedWidth(w);
    m_panel1->resize(w, m_panel1->height());
    // Closed, the narrow pane shows the glyphs alone.
    for (QToolButton* b : m_buttonList) {
        b->resize(w, b->height());
        b->setToolButtonStyle(opened ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonIconOnly);
    }
}

void TfrmSplitViewController::ClearViewItems()
{
    while (!m_buttonList.isEmpty()) {
        QToolButton* b = m_buttonList.takeLast();
        // Hidden at once but deleted later, since the refresh may have been started by a click on
        // this very button.
        b->hide();
        b->deleteLater();
    }
}

void TfrmSplitViewController::AddViewItem(const QString& caption, int32_t index)
{
    auto* b = new QToolButton(m_splitView);
    b->setVisible(false);
    m_buttonList.append(b);
    b->setText(caption);
    // This property holds the view's index, which ButtonClick reads back. It is not the view's
    // tag, which chooses the icon below.
    b->setProperty("Tag", index);
    // The button is already in the list, hence the subtraction: the first one starts right below
    // the panel at 40, the second one button height lower.
    b->setGeometry(0, m_panel1->height() + kButtonHeight * int(m_buttonList.size()) - kButtonHeight,
                   m_splitView->width(), kButtonHeight);
    const QString hint = GetViewHint(index);
    b->setToolTip(hint.isEmpty() ? caption : hint);
    const int image = GetViewTag(index);
    // A tag without a matching image leaves the button without an icon, so tags may have other
    // uses.
    if (image >= 0 && image < ImageList.size())
        b->setIcon(ImageList[image]);
    b->setToolButtonStyle(m_opened ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonIconOnly);
    b->setCheckable(true);
    // Exclusive among buttons of the same parent, so checking one unchecks the others. The expand
    // button is apart from them, being a child of the panel.
    b->setAutoExclusive(true);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    QObject::connect(b, &QToolButton::clicked, this, Guarded([this, b] { ButtonClick(b); }));
    b->setVisible(true);
}

void TfrmSplitViewController::ButtonClick(QObject* sender)
{
    auto* b = qobject_cast<QToolButton*>(sender);
    if (IsUpdating() || !b)
        return;
    SetActiveIndex(b->property("Tag").toInt());
}

void TfrmSplitViewController::SelectViewItem()
{
    const int i = ActiveIndex();
    // setChecked does not emit clicked, so marking the button does not select the view again. With
    // no active view the buttons keep their state.
    if (i >= 0 && i < m_buttonList.size())
        m_buttonList[i]->setChecked(true);
}

void TfrmSplitViewController::updMain()
{
    TfrmViewController::updMain();
    Upd(&TfrmSplitViewController::updExpand);
}

void TfrmSplitViewController::bExpandClick()
{
    SetOpened(!m_opened);
    Upd(&TfrmSplitViewController::updExpand);
}

void TfrmSplitViewController::updExpand()
{
    m_expandImageIndex = m_opened ? 0 : 1;
    if (m_expandImageIndex < ExpandImages.size())
        m_bExpand->setIcon(ExpandImages[m_expandImageIndex]);
}

void TfrmSplitViewController::PrevView()
{
    // Wraps around: with three views, 0 leads to 2, and so does -1, when none is active. Without
    // buttons the result is -1, which shows nothing.
    SetActiveIndex(ActiveIndex() < 1 ? int32_t(m_buttonList.size()) - 1 : ActiveIndex() - 1);
}

void TfrmSplitViewController::NextView()
{
    // Wraps the other way: of three views, index 2 is followed by 0, and from -1 it starts at 0.
    SetActiveIndex(ActiveIndex() + 1 >= m_buttonList.size() ? 0 : ActiveIndex() + 1);
}

QString TfrmSplitViewController::IniFileName(const QString& path) const
{
    // The path is put in front unchanged, so it must end with a separator. The object name gives
    // each controller its own file: "cfg/" and "Main" make "cfg/Settings.View.Main.ini".
    return path + u"Settings.View."_qs + objectName() + u".ini"_qs;
}

namespace {
// Storing and restoring must agree on both names; after a change, layouts already stored are no
// longer found.
const QString kSection = QStringLiteral("SplitView1: TSplitView");
const QString kKey = QStringLiteral("Opened");

// Accepts blanks around the line and inside the brackets, so "[ A ]" gives "A". The name is
// written only when the result is true.
bool IsSection(const QString& line, QString* name)
{
    const QString t = line.trimmed();
    if (!t.startsWith(u'[') || !t.endsWith(u']'))
        return false;
    *name = t.mid(1, t.size() - 2).trimmed();
    return true;
}

bool IsKey(const QString& line, const QString& key)
{
    // The test for '=' is needed because section returns the whole line if there is no separator,
    // and a bare "Opened" would then pass as the key.
    return line.contains(u'=') && line.section(u'=', 0, 0).trimmed().compare(key, Qt::CaseInsensitive) == 0;
}
} // namespace

// The first matching key decides. Any non-zero number counts as true, so "Opened=2" is true;
// "true" and "false" are taken in any case, and another or an empty value gives the default.
bool ProfileReadBool(const QByteArray& content, const QString& section, const QString& key, bool defaultValue)
{
    bool inSection = false;
    QString name;
    for (QString line : QString::fromUtf8(content).split(u'\n')) {
        line = line.trimmed();
        if (IsSection(line, &name)) {
            inSection = name.compare(section, Qt::CaseInsensitive) == 0;
            continue;
        }
        if (inSection && IsKey(line, key)) {
            const QString v = line.section(u'=', 1).trimmed();
            bool ok = false;
            const int n = v.toInt(&ok);
            if (ok)
                return n != 0;
            if (v.compare(u"true"_qs, Qt::CaseInsensitive) == 0)
                return true;
            if (v.compare(u"false"_qs, Qt::CaseInsensitive) == 0)
                return false;
            return defaultValue;
        }
    }
    return defaultValue;
}

QByteArray ProfileWriteBool(const QByteArray& content, const QString& section, const QString& key, bool value)
{
    // The key is replaced in its section (its first occurrence), every other line is kept.
    QStringList lines = content.isEmpty() ? QStringList() : QString::fromUtf8(content).split(u'\n');
    // The lines are joined with CR and LF at the end, so a CR left here would be doubled.
    for (QString& l : lines)
        if (l.endsWith(u'\r'))
            l.chop(1);
    // Blank lines at the end go, so that a new entry follows the text directly and the file ends
    // with exactly one line break.
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    const QString entry = key + u'=' + (value ? u'1' : u'0');
    qsizetype at = -1;
    QString name;
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (IsSection(lines[i], &name) && name.compare(section, Qt::CaseInsensitive) == 0) {
            at = i;
            break;
        }
    if (at < 0) {
        lines << u'[' + section + u']' << entry;
    } else {
        qsizetype i = at + 1;
        bool done = false;
        // Stops at the key, at the next section or at the end, so i is also the place to insert a
        // missing key. For "[A]", "x=1", "[B]" and section A it stops at 2, and the entry goes in
        // before "[B]".
        for (; i < lines.size() && !IsSection(lines[i], &name); ++i)
            if (IsKey(lines[i].trimmed(), key)) {
                lines[i] = entry;
                done = true;
                break;
            }
        if (!done)
            lines.insert(i, entry);
    }
    return (lines.join(u"\r\n"_qs) + u"\r\n"_qs).toUtf8();
}

void TfrmSplitViewController::StoreToIniFile(const QString& path) const
{
    const QString fileName = IniFileName(path);
    // The old content is read first so that other sections and keys survive. A missing file leaves
    // it empty, and the result then holds just this one section.
    QByteArray content;
    QFile in(fileName);
    if (in.open(QIODevice::ReadOnly))
        content = in.readAll();
    // Closed before the file is replaced, since an open handle can block that on some platforms.
    in.close();
    // Called as the view goes: a layout that cannot be stored is given up, the old file kept.
    try {
        ReplaceFileContent(fileName, ProfileWriteBool(content, kSection, kKey, m_opened));
    } catch (const Exception&) {
    }
}

void TfrmSplitViewController::RestoreFromIniFile(const QString& path)
{
    QFile in(IniFileName(path));
    // Without a file the pane keeps its present state; a file without a readable value closes it.
    if (!in.open(QIODevice::ReadOnly))
        return;
    SetOpened(ProfileReadBool(in.readAll(), kSection, kKey, false));
    Upd(&TfrmSplitViewController::updExpand);
}

// -- tab controller

TfrmTabViewController::TfrmTabViewController(QWidget* owner, const QString& name) : TfrmViewController(owner, name)
{
    m_tabControl = new QTabBar(this);
    m_tabControl->setObjectName(QStringLiteral("cxTabControl1"));
    m_tabControl->setShape(QTabBar::RoundedWest);
    m_tabControl->setExpanding(false);
    RowLayout()->insertWidget(0, m_tabControl, 0, Qt::AlignTop);
    // currentChanged is emitted for changes from code too, including adding and removing tabs.
    // TabControlChange therefore has to tell these from the user's clicks.
    QObject::connect(m_tabControl, &QTabBar::currentChanged, this, Guarded([this] { TabControlChange(); }));
}

void TfrmTabViewController::ClearViewItems()
{
    m_maxTabWidth = 0;
    // Removing and adding tabs moves the current index. Without this flag each step would open a
    // view while the strip is still being rebuilt.
    m_tabsUpdating = true; // until SelectFirstView
    m_tabControl->setUpdatesEnabled(false);
    while (m_tabControl->count() > 0)
        m_tabControl->removeTab(m_tabControl->count() - 1);
}

void TfrmTabViewController::AddViewItem(const QString& caption, int32_t index)
{
    m_tabControl->addTab(caption);
    // Keeps the widest caption in pixels, from which SelectFirstView sets one width for all tabs.
    m_maxTabWidth = int16_t(std::max<int>(m_maxTabWidth, QFontMetrics(m_tabControl->font()).horizontalAdvance(caption)));
}

void TfrmTabViewController::SelectFirstView()
{
    // A widest caption of 100 pixels gives tabs of 108 and a strip of 122.
    m_tabWidth = m_maxTabWidth + 8;
    // West tabs: the tab's extent across the strip is its width.
    m_tabControl->setStyleSheet(u"QTabBar::tab { width: %1px; }"_qs.arg(m_tabWidth));
    m_tabControl->setFixedWidth(m_tabWidth + 14);
    m_tabControl->setUpdatesEnabled(true);
    // Ends what ClearViewItems began, and must come before the base class selects the view, so
    // that later tab changes are handled again.
    m_tabsUpdating = false;
    TfrmViewController::SelectFirstView();
}

void TfrmTabViewController::SetActiveIndex(int32_t index)
{
    TfrmViewController::SetActiveIndex(index);
    // setCurrentIndex emits currentChanged; inside the bracket TabControlChange ignores it, which
    // keeps it from calling back into this method.
    BeginUpdate(true);
    m_tabControl->setCurrentIndex(index);
    EndUpdate(true);
}

void TfrmTabViewController::TabControlChange()
{
    if (IsUpdating() || m_tabsUpdating)
        return;
    SetActiveIndex(m_tabControl->currentIndex());
}

void TfrmTabViewController::PrevTab()
{
    // Stops at the first tab, and NextTab at the last, where the split controller's PrevView and
    // NextView wrap around.
    if (m_tabControl->currentIndex() > 0)
        SetActiveIndex(m_tabControl->currentIndex() - 1);
}

void TfrmTabViewController::NextTab()
{
    if (m_tabControl->currentIndex() < m_tabControl->count() - 1)
        SetActiveIndex(m_tabControl->currentIndex() + 1);
}

} // namespace nlib
