#pragma once

#include "k40occ/K40OCC.h"
#include "nlib/ui/TNLCustomFrame.h"

#include <QIcon>
#include <QList>

#include <cstdint>

class QAction;
class QMessageBox;
class QPlainTextEdit;
class QVBoxLayout;

namespace nlib {

class TOCC_Document;
class TOCC_Window;

/// The base view frame of one 3-D document: its refresh displays the document under the
/// progress dialog, keeps the document's box for the clip planes and shows the errors the scene
/// collected; it offers the eight view actions and the three clippings. Without 3-D (the kernel
/// failed to load, or the viewer could not be set up on a window) it has no 3-D window and its
/// memo shows why. A refresh or a second display arriving while a display runs is held and
/// runs once afterwards; the actions do nothing meanwhile.
class TOccFrame : public TNLCustomFrame {
public:
    explicit TOccFrame(QWidget* owner = nullptr, const QString& name = {});
    ~TOccFrame() override;

    /// nullptr without 3-D; made on the first read and set up for the frame.
    TOCC_Window* occWindow();
    /// The frame's data object as a document.
    TOCC_Document* occDocument();
    const TOCC_BoundingBoxData& BoundingBox() const { return m_boundingBox; }

    /// Takes only a document; any other object counts as none.
    void SetData(TObject* data) override;
    void updMain() override;

    void aHomeViewExecute();
    void aBehindViewExecute();
    void aUnderViewExecute();
    void aFrontViewExecute();
    void aLeftViewExecute();
    void aRightViewExecute();
    void aAboveViewExecute();
    void aZoomAllViewExecute();

    /// Direction 0 hides the plane of the axis; any other shows it at APercent of the kept
    /// box on that axis (0 % is 0.1 below, 100 % 0.1 above) facing ADirection. Nothing without
    /// a window made already.
    void SetClippingX(int32_t ADirection, double APercent);
    void SetClippingY(int32_t ADirection, double APercent);
    void SetClippingZ(int32_t ADirection, double APercent);

    /// True while the frame's display runs.
    bool IsDisplaying() const { return m_displaying; }
    /// The memo with the reasons 3-D is missing; nullptr when there are none.
    QPlainTextEdit* Memo() const { return m_memo; }
    /// The task dialog while it shows the scene's errors; nullptr otherwise.
    QMessageBox* TaskDialog1() const { return m_taskDialog; }

    /// The actions in the form's order, each with its caption and (data) image index.
    QAction* aBehindView = nullptr;
    QAction* aFrontView = nullptr;
    QAction* aLeftView = nullptr;
    QAction* aRightView = nullptr;
    QAction* aAboveView = nullptr;
    QAction* aUnderView = nullptr;
    QAction* aHomeView = nullptr;
    QAction* aZoomAllView = nullptr;
    /// The pictures of the actions, by image index.
    QList<QIcon> cxImageList1;

private:
    void ShowInMemo(const QStringList& lines);
    void DisplayDocument(TOCC_Window* window, TOCC_Document* document);
    bool CanAct() const;
    /// True when the scheduler holds a mark of updMain.
    bool RefreshMarked() const;
    template <class F>
    void ViewAction(F view);
    void SetClipping(int axis, int32_t ADirection, double APercent);

    QVBoxLayout* m_layout = nullptr;
    QPlainTextEdit* m_memo = nullptr;
    QMessageBox* m_taskDialog = nullptr;
    TOCC_Window* m_occWindow = nullptr;
    bool m_windowFailed = false;
    TOCC_BoundingBoxData m_boundingBox{};
    bool m_displaying = false;
    bool m_held = false;
    bool m_waitsForDialog = false;
};

} // namespace nlib
