/*
 * Runs the display of a document inside a frame and keeps everything else from interfering with
 * it. A refresh enters through updMain, which gets the 3-D window from occWindow, creating it when
 * needed, and then either displays at once, notes the request for a repeat, or waits for another
 * frame's dialog to close. DisplayDocument does the actual run and stores the bounding box, from
 * which SetClipping later computes plane positions. Since a display processes events, m_displaying
 * and the shared dialog's running state guard both the refresh and the view actions.
 */
#include "nlib/occui/TOccFrame.h"

#include "nlib/occ/TOCC.h"
#include "nlib/occ/TOCC_Background.h"
#include "nlib/occ/TOCC_ClipPlane.h"
#include "nlib/occ/TOCC_Document.h"
#include "nlib/occ/TOCC_FaceBoundary.h"
#include "nlib/occ/TOCC_Grid.h"
#include "nlib/occ/TOCC_RootAssembly.h"
#include "nlib/occ/TOccLibraryHandler.h"
#include "nlib/occ/NLib5OccTypes.h"
#include "nlib/occui/TOCC_Window.h"
#include "nlib/occui/TdlgOccDocumentProgress.h"
#include "nlib/util/Exception.h"
#include "nlib/util/ExceptionHandler.h"
#include "nlib/util/ScopeExit.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace nlib {

namespace {

// The images by index, as the frame's image list holds them.
constexpr const char16_t* kImages[] = {u":/nlib/occui/OCCHOME.png", u":/nlib/occui/OCCLEFT.png",
    u":/nlib/occui/OCCRIGHT.png", u":/nlib/occui/OCCABOVE.png", u":/nlib/occui/OCCUNDER.png",
    u":/nlib/occui/OCCBEHIND.png", u":/nlib/occui/OCCFRONT.png", u":/nlib/occui/OCCZOOMALL.png"};

// Both colours have three equal bytes, so the order of the colour channels does not matter.
constexpr TColor clWhite = TColor(0xFFFFFF);
constexpr TColor clSilver = TColor(0xC0C0C0);

} // namespace

TOccFrame::TOccFrame(QWidget* owner, const QString& name) : TNLCustomFrame(owner, name)
{
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    // The list must be filled before the first makeAction call, which takes its icon from it; an
    // index outside the list would give an empty icon.
    for (const char16_t* image : kImages)
        cxImageList1 << QIcon(QString::fromUtf16(image));
    auto makeAction = [this](const QString& name, const QString& caption, int image, void (TOccFrame::*handler)()) {
        auto* action = new QAction(cxImageList1.value(image), caption, this);
        action->setObjectName(name);
        action->setData(image);
        connect(action, &QAction::triggered, this, Guarded([this, handler] { (this->*handler)(); }));
        addAction(action);
        return action;
    };
    // The numbers are positions in kImages, so reordering that array means changing them here too.
    aBehindView = makeAction(u"aBehindView"_s, u"Hinten"_s, 5, &TOccFrame::aBehindViewExecute);
    aFrontView = makeAction(u"aFrontView"_s, u"Vorne"_s, 6, &TOccFrame::aFrontViewExecute);
    aLeftView = makeAction(u"aLeftView"_s, u"Links"_s, 1, &TOccFrame::aLeftViewExecute);
    aRightView = makeAction(u"aRightView"_s, u"Rechts"_s, 2, &TOccFrame::aRightViewExecute);
    aAboveView = makeAction(u"aAboveView"_s, u"Oben"_s, 3, &TOccFrame::aAboveViewExecute);
    aUnderView = makeAction(u"aUnderView"_s, u"Unten"_s, 4, &TOccFrame::aUnderViewExecute);
    aHomeView = makeAction(u"aHomeView"_s, u"Schräg"_s, 0, &TOccFrame::aHomeViewExecute);
    aZoomAllView = makeAction(u"aZoomAllView"_s, u"Alles"_s, 7, &TOccFrame::aZoomAllViewExecute);
    resize(920, 749);
    // Errors from loading the library are shown at once; the 3-D window itself is left to the
    // first occWindow call.
    TOccLibraryHandler* handler = OccLibraryHandler();
    if (handler && !handler->Errors().isEmpty())
        ShowInMemo(handler->Errors());
}

TOccFrame::~TOccFrame() = default;

// The memo is made on first use, so a frame without errors has none; later calls append to the
// same one.
void TOccFrame::ShowInMemo(const QStringList& lines)
{
    if (!m_memo) {
        m_memo = new QPlainTextEdit(this);
        m_memo->setObjectName(u"Memo"_s);
        m_memo->setReadOnly(true);
        QFont font(u"Courier New"_s);
        font.setPointSize(12);
        m_memo->setFont(font);
        m_layout->addWidget(m_memo);
    }
    for (const QString& line : lines)
        m_memo->appendPlainText(line);
}

// Both outcomes are remembered: a finished window is returned again, and a failed set-up is not
// tried again, which would otherwise add the same message to the memo on every refresh.
TOCC_Window* TOccFrame::occWindow()
{
    if (m_occWindow || m_windowFailed || !OccAvailable())
        return m_occWindow;
    auto* window = new TOCC_Window(this);
    window->setObjectName(u"occWindow"_s);
    // The explicit hide keeps the window out of sight even when the frame is shown, until the
    // set-up below has succeeded.
    window->hide();
    m_layout->addWidget(window);
    try {
        window->Init();
        window->BackGround()->SetFillMethod(TOCC_FillMethod::Corner1);
        window->BackGround()->SetGradientColor1(clWhite);
        window->BackGround()->SetGradientColor2(clSilver);
        window->FaceBoundary()->SetVisible(true);
        window->Grid()->SetOffset(0);
        window->Grid()->SetYSize(200);
        window->Grid()->SetVisible(false);
    } catch (const Exception& e) {
        // Without a viewer on the window there is no 3-D view: the frame says why, once.
        m_windowFailed = true;
        // Deleting the widget also takes it out of the layout and the frame's children.
        delete window;
        ShowInMemo({e.Message()});
        return nullptr;
    }
    window->show();
    // Stored only after the whole set-up, so code reading the member directly, such as
    // SetClipping, gets a configured window or nullptr.
    m_occWindow = window;
    return m_occWindow;
}

TOCC_Document* TOccFrame::occDocument()
{
    return dynamic_cast<TOCC_Document*>(GetData());
}

void TOccFrame::SetData(TObject* data)
{
    TNLCustomFrame::SetData(dynamic_cast<TOCC_Document*>(data));
}

void TOccFrame::updMain()
{
    TNLCustomFrame::updMain();
    TOCC_Window* window = occWindow();
    if (!window || !occDocument())
        return;
    TdlgOccDocumentProgress* dialog = dlgOccDocumentProgress();
    // Tested before the dialog, because the dialog may be running for this very frame; such a
    // refresh belongs to the loop below and not to the finished signal.
    if (m_displaying) {
        m_held = true;
        return;
    }
    if (dialog && dialog->IsRunning()) {
        // Another frame's display runs in the one dialog: this refresh follows when it closes.
        if (!m_waitsForDialog) {
            m_waitsForDialog = true;
            // Queued, because finished is emitted while the dialog's run is still on the call
            // stack. The connection serves once, and m_waitsForDialog keeps further refreshes from
            // adding a second one.
            connect(dialog, &QDialog::finished, this, Guarded([this] {
                m_waitsForDialog = false;
                UpdateMain();
            }), Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
        }
        return;
    }
    m_displaying = true;
    ScopeExit end([this] { m_displaying = false; });
    // The display lets the event loop run; a refresh asked for meanwhile (a call of updMain,
    // or a mark of the scheduler, which it would drop once this run returns) runs once more.
    bool repeatedForMark = false;
    while (true) {
        m_held = false;
        {
            // A failed or aborted display is not repeated by a refresh held meanwhile.
            ScopeExit dropHeld([this] { m_held = false; });
            DisplayDocument(window, occDocument());
            // Reached only after a successful run, so that a request held during it survives until
            // the test below.
            dropHeld.Dismiss();
        }
        bool again = m_held;
        // A mark causes one repeat at most: the loop does not clear marks itself and could find
        // the same one again without end. Requests in m_held have no such limit, as the flag is
        // reset before each run.
        if (!again && !repeatedForMark && RefreshMarked()) {
            again = true;
            repeatedForMark = true;
        }
        // The events processed during a display may have taken the document away from the frame.
        if (!again || !occDocument())
            break;
    }
}

// Looks for an active record whose code equals the one built from this object and updMain of the
// base class. The const_cast serves only to build that code; nothing is called through it.
bool TOccFrame::RefreshMarked() const
{
    const TNLUpdateHandler* handler = UpdateHandler();
    if (!handler)
        return false;
    auto* self = const_cast<TNLCustomFrame*>(static_cast<const TNLCustomFrame*>(this));
    const QByteArray code = TNLUpdateProc::Of(self, &TNLCustomFrame::updMain).Code;
    for (const TNLUpdateRec& rec : handler->ProcList())
        if (rec.Active && rec.UpdateProc.Code == code)
            return true;
    return false;
}

void TOccFrame::DisplayDocument(TOCC_Window* window, TOCC_Document* document)
{
    window->hide();
    // Lets the hiding take effect before the display starts.
    QApplication::processEvents();
    // Runs when the function is left, by an exception too. As this comes after the error box has
    // closed, the 3-D window stays hidden while the box is open.
    ScopeExit showAgain([window] { window->show(); });
    // The dialog centres itself on this point: for an 800 x 600 window at (100, 100) on the screen
    // it is (500, 400), and a 400 x 40 dialog is moved to (300, 380).
    const QPoint centre = window->mapToGlobal(QPoint(window->width() / 2, window->height() / 2));
    if (TdlgOccDocumentProgress* dialog = dlgOccDocumentProgress())
        dialog->Execute(document, centre.x(), centre.y());
    else
        document->Display();
    // Not reached when the display raises; the clip planes then go on using the box of the last
    // successful run.
    m_boundingBox = document->BoundingBox();
    const TStringList& errors = document->Root()->ErrorList();
    if (errors.Count() > 0) {
        QMessageBox box(QMessageBox::Critical, QString(), u"Fehler sind aufgetreten!"_s, QMessageBox::Close, this);
        box.setObjectName(u"TaskDialog1"_s);
        box.setDefaultButton(QMessageBox::Close);
        box.setInformativeText(errors.ToStringList().join(u'\n'));
        m_taskDialog = &box;
        // The box lives on the stack, so the pointer must be cleared before it is destroyed; being
        // declared after the box, this guard runs first.
        ScopeExit forget([this] { m_taskDialog = nullptr; });

        box.exec();
    }
}

// The second test covers a display of another frame, since the dialog is shared. The first stays
// true while the error box is open, so the actions rest then as well.
bool TOccFrame::CanAct() const
{
    const TdlgOccDocumentProgress* dialog = dlgOccDocumentProgress();
    return !m_displaying && !(dialog && dialog->IsRunning());
}

// Fits the whole scene after each change of direction, as the previous zoom need not suit the new
// view.
template <class F>
void TOccFrame::ViewAction(F view)
{
    if (!CanAct())
        return;
    if (TOCC_Window* window = occWindow()) {
        view(*window);
        window->ZoomAllView();
    }
}

void TOccFrame::aHomeViewExecute() { ViewAction([](TOCC_Window& w) { w.AxoView(); }); }
void TOccFrame::aBehindViewExecute() { ViewAction([](TOCC_Window& w) { w.BackView(); }); }
void TOccFrame::aUnderViewExecute() { ViewAction([](TOCC_Window& w) { w.BottomView(); }); }
void TOccFrame::aFrontViewExecute() { ViewAction([](TOCC_Window& w) { w.FrontView(); }); }
void TOccFrame::aLeftViewExecute() { ViewAction([](TOCC_Window& w) { w.LeftView(); }); }
void TOccFrame::aRightViewExecute() { ViewAction([](TOCC_Window& w) { w.RightView(); }); }
void TOccFrame::aAboveViewExecute() { ViewAction([](TOCC_Window& w) { w.TopView(); }); }

void TOccFrame::aZoomAllViewExecute()
{
    if (!CanAct())
        return;
    if (TOCC_Window* window = occWindow())
        window->ZoomAllView();
}

void TOccFrame::SetClipping(int axis, int32_t ADirection, double APercent)
{
    // Reads the member and not occWindow(), so that a clipping request does not create the window.
    if (!m_occWindow)
        return;
    TOCC_ClipPlane* plane = axis == 0 ? m_occWindow->ClippingX() : axis == 1 ? m_occWindow->ClippingY() : m_occWindow->ClippingZ();
    if (ADirection == 0) {
        plane->SetVisible(false);
        return;
    }
    // This is the box of the last display; a later display replaces it but does not move the
    // planes, which takes another call.
    const TOCC_BoundingBoxData& box = m_boundingBox;
    const double min = axis == 0 ? box.FXmin : axis == 1 ? box.FYmin : box.FZmin;
    const double max = axis == 0 ? box.FXmax : axis == 1 ? box.FYmax : box.FZmax;
    plane->SetVisible(true);
    // The range is the box widened by 0.1 on both ends, so at 0 and 100 percent the plane lies
    // just outside it. For a box from 0 to 10, 50 percent gives -0.1 + 10.2 / 100 * 50 = 5.
    // APercent is not limited here; values outside 0 to 100 put the plane further out.
    plane->SetValue(min - 0.1 + (max - min + 0.2) / 100 * APercent);
    plane->SetDirection(ADirection);
}

void TOccFrame::SetClippingX(int32_t ADirection, double APercent) { SetClipping(0, ADirection, APercent); }
void TOccFrame::SetClippingY(int32_t ADirection, double APercent) { SetClipping(1, ADirection, APercent); }
void TOccFrame::SetClippingZ(int32_t ADirection, double APercent) { SetClipping(2, ADirection, APercent); }

} // namespace nlib
