#pragma once

#include "nlib/ui/TNLBarHandler.h"
#include "nlib/ui/TfrmdxCustomFileHandler.h"

#include <QPoint>

#include <memory>

class QLabel;

namespace nlib {

class TNLBackstageView;
class TNLGallery;
class TNLGalleryGroup;
class TNLGalleryItem;
class TNLRibbon;
class TNLRibbonTab;
class TNLRibbonWidget;

/// The document form with a ribbon: the tab "Start" with the file commands, and a backstage
/// view behind the application button with the pages "Neu" (the types that can be created),
/// "Öffnen" (recent files, recent and current folders, browse) and "Speichern" (into a recent
/// or current folder, or browse). It is the master of bar merging for the frames it shows
/// (through its master ribbon handler). The backstage is rebuilt whenever it opens or its page
/// changes (sort numbers 200-299, after the tabs and views, before captions and buttons).
class TfrmdxRibbonBackstageFileHandler : public TfrmdxCustomFileHandler, public INLMasterBarHandler {
public:
    explicit TfrmdxRibbonBackstageFileHandler(QWidget* parent = nullptr);
    ~TfrmdxRibbonBackstageFileHandler() override;

    // -- master bar handler, answered by the master ribbon handler
    TNLBarManager* GetBarManager() const override;
    void Merge(INLChildBarHandler* child) override;
    void Unmerge(INLChildBarHandler* child) override;
    TNLMasterRibbonHandler* MasterRibbonHandler() const { return m_masterRibbonHandler.get(); }

    void updMain() override;
    void updFileClassList() override;
    void updHistoryList() override;
    virtual void updBackstageLocation();
    virtual void updBackstageLocationDetail();
    virtual void updBackstageLocationRescent();
    virtual void updBackstageLocationComputer();
    virtual void updBackstageLocationResize() {}

    // -- events
    void bvgNewListItemClick(TNLGalleryItem* item);
    void bvgLocationMainItemClick(TNLGalleryItem* item);
    void bvgLocationRescentItemClick(TNLGalleryItem* item);
    void bvgLocationCurrentFolderItemClick(TNLGalleryItem* item);
    void bvgLocationRescentItemPinClick(TNLGalleryItem* item);
    void pmRescentFolderPopup(const QPoint& screenPos);
    void bRescentOpenClick(TNLBarItem* sender);
    void bRescentDeleteClick(TNLBarItem* sender);
    void BackstageViewPopup();
    void BackstageViewTabChanged();

    // -- controls
    TNLRibbon* dxRibbon1() const { return m_ribbon.get(); }
    TNLRibbonWidget* RibbonWidget() const { return m_ribbonWidget; }
    TNLRibbonTab* dxRibbon1Tab1 = nullptr;
    TNLBar* BarManagerBar1 = nullptr;
    TNLBackstageView* BackstageView = nullptr;
    int bvtsNew = -1, bvtsOpen = -1, bvtsSave = -1;
    TNLGallery* bvgNewList = nullptr;
    TNLGalleryGroup* bvggNewList = nullptr;
    QWidget* pLocation = nullptr;
    TNLGallery* bvgLocationMain = nullptr;
    TNLGalleryGroup *bvggLocationRescentTab = nullptr, *bvggLocationComputerTab = nullptr,
                    *bvggLocationBrowseButton = nullptr;
    TNLGalleryItem *bvgiLocationRescentTab = nullptr, *bvgiLocationComputerTab = nullptr,
                   *bvgiLocationBrowseButton = nullptr;
    QLabel* lLocationCaption = nullptr;
    QLabel* lActiveFileItem = nullptr;
    QWidget* pLocationDetail = nullptr;
    TNLGallery* bvgLocationRescent = nullptr;
    TNLGalleryGroup* bvggLocationRescent = nullptr;
    TNLGallery* bvgLocationCurrentFolder = nullptr;
    TNLGalleryGroup* bvggLocationCurrentFolder = nullptr;
    TNLBarPopupMenu* pmRescentFolder = nullptr;
    TNLBarItem *bRescentOpen = nullptr, *bRescentDelete = nullptr;
    /// Whether the recent list offers the folder menu (while it lists folders).
    bool RescentFolderMenuActive() const { return m_folderMenuActive; }
    QPoint PopupMousePos;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    bool OnOpenPage() const;
    bool OnSavePage() const;
    TNLGalleryItem* ItemUnderPopup() const;

    std::unique_ptr<TNLRibbon> m_ribbon;
    TNLRibbonWidget* m_ribbonWidget = nullptr;
    std::unique_ptr<TNLMasterRibbonHandler> m_masterRibbonHandler;
    bool m_folderMenuActive = false;
};

} // namespace nlib
