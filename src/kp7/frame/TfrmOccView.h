#pragma once

#include "nlib/ui/TNLBarHandler.h"
#include "nlib/ui/TNLCustomFrame.h"

#include <QStringList>

#include <functional>
#include <memory>

namespace nlib {
class TNLBar;
class TNLBarItem;
class TNLBarManager;
class TNLChildBarHandler;
class TOCC_Document;
class TOccFrame;
} // namespace nlib

namespace k40 {
class Tk40Modul;
class Tk40Product;
} // namespace k40

namespace kp7 {

/// The save dialog of the 3-D export: its file types (name and mask, strict), the chosen file
/// name and the chosen type (1-based; 0 for none). Execute shows a file dialog of the
/// file system, unless OnExecute answers in its place.
struct TOccFileSaveDialog {
    struct TFileType {
        QString DisplayName;
        QString FileMask;
    };
    std::vector<TFileType> FileTypes;
    QString FileName;
    int FileTypeIndex = 1;
    std::function<bool(TOccFileSaveDialog&)> OnExecute;
    bool Execute();
};

/// The 3-D model of a module's product in the 3-D frame, with the ribbon bar "3D Ansicht": the
/// seven view sides, "Einpassen", the export to STEP, IGES, STL or VRML and the viewer's
/// diagnostic information. Without 3-D the frame shows why and the refreshes do nothing.
class TfrmOccView : public nlib::TNLCustomFrame, public nlib::INLBarHandler {
public:
    explicit TfrmOccView(QWidget* owner = nullptr, const QString& name = {});
    ~TfrmOccView() override;

    /// Takes only a module; anything else counts as none.
    void SetData(nlib::TObject* data) override;
    void updMain() override;
    nlib::TNLBarManager* GetBarManager() const override { return dxBarManager1.get(); }

    k40::Tk40Modul* GetModul() const { return FModul; }
    /// The module's product; none without module.
    k40::Tk40Product* GetProduct() const;
    /// The product's 3-D document; none without product.
    nlib::TOCC_Document* GetDocument() const;

    /// With a 3-D window: the frame shows the product's document (none without product).
    void updOcc();
    /// With a 3-D window: the axonometric view, fitted.
    void updView();
    void bExportClick();
    void bInfoClick();

    /// The export's proposal for a product's name: every "Ø" removed, blanks and control
    /// characters trimmed at both ends.
    static QString ExportFileName(const QString& AProductName);
    /// The name saved for the dialog's answer: its extension stays when "*" + it is one of the
    /// masks exactly, otherwise the chosen type's extension takes its place.
    static QString ExportTarget(const TOccFileSaveDialog& ADialog);

    nlib::TOccFrame* OccFrame1 = nullptr;
    std::unique_ptr<nlib::TNLBarManager> dxBarManager1;
    nlib::TNLBar* barMain = nullptr;
    nlib::TNLBarItem* b3DViewHome = nullptr;
    nlib::TNLBarItem* b3DViewFront = nullptr;
    nlib::TNLBarItem* b3DViewBehind = nullptr;
    nlib::TNLBarItem* b3DViewAbove = nullptr;
    nlib::TNLBarItem* b3DViewUnder = nullptr;
    nlib::TNLBarItem* b3DViewLeft = nullptr;
    nlib::TNLBarItem* b3DViewRight = nullptr;
    nlib::TNLBarItem* b3DViewZoomAll = nullptr;
    nlib::TNLBarItem* bExport = nullptr;
    nlib::TNLBarItem* bInfo = nullptr;
    TOccFileSaveDialog FileSaveDialog1;

protected:
    nlib::TNLChildBarHandler* ChildBarHandler() const { return FChildBarHandler.get(); }

private:
    k40::Tk40Modul* FModul = nullptr;
    std::unique_ptr<nlib::TNLChildBarHandler> FChildBarHandler;
};

} // namespace kp7
