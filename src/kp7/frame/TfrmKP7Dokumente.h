#pragma once

#include "kp7/frame/TKP7PdfPreviewFrame.h"

#include "kp7/doc/Tkp7DocTypes.h"
#include "tdb40/types/K40Types.h"

#include <vector>

class QCheckBox;
class QGroupBox;
class QVBoxLayout;

namespace k40 {
class Tk40Modul;
class Tk40Product;
} // namespace k40

namespace kp7 {

class Tkp7DocumentAusgabeGrp;

/// The documents of one module as PDF: the kinds the user ticks, drawn in colour or monochrome
/// with the drawing parts the toggles choose, then printed, saved, mailed or opened in the
/// desktop's PDF viewer.
class TfrmKP7Dokumente : public TKP7PdfPreviewFrame {
public:
    /// One drawing toggle: its item, caption, hint, the drawing part and its bar.
    struct TViewToggle {
        nlib::TNLBarItem* Item;
        tdb40::Tk40GraphicPart Part;
    };

    explicit TfrmKP7Dokumente(QWidget* owner = nullptr);
    ~TfrmKP7Dokumente() override;

    /// A module's document group only (anything else is none); its document list is rebuilt for
    /// the module's current product.
    void SetData(nlib::TObject* data) override;
    Tkp7DocumentAusgabeGrp* Group() const { return m_group; }
    /// The group's module and its product; none without.
    k40::Tk40Modul* Modul() const;
    k40::Tk40Product* Product() const;

    void updMain() override;
    void updPDF() override;
    void updButtons() override;
    /// The kinds of the ticked items.
    Tkp7DocKinds GetDocKinds() const;
    /// What the last rebuild asked of the group (empty when it built nothing).
    const Tkp7DocData& LastDocData() const { return m_lastDocData; }

    // -- the form's handlers
    void cgDocKindPropertiesEditValueChanged();
    void bDocDarstellungClick(nlib::TNLBarItem* sender);
    /// Every drawing toggle: the enabled parts of the product take the toggles' states.
    void bViewClick();
    void bPrintClick();
    void bSaveClick();
    void bMailClick();
    void bAcrobatReaderClick();

    /// The check items of the kinds, in list order (their "tag" property is the kind's ordinal).
    const std::vector<QCheckBox*>& DocKindItems() const { return m_kindItems; }
    /// The 22 drawing toggles in table order.
    const std::vector<TViewToggle>& ViewToggles() const { return m_toggles; }
    nlib::TNLBarItem* ViewToggle(tdb40::Tk40GraphicPart APart) const;

    QGroupBox* cgDocKind = nullptr;
    nlib::TNLBarItem* bAcrobatReader = nullptr;
    nlib::TNLBarItem* bSave = nullptr;
    nlib::TNLBar* barKammer = nullptr;
    nlib::TNLBar* barStutzen = nullptr;
    nlib::TNLBar* barArmatur = nullptr;
    nlib::TNLBar* barKonsole = nullptr;
    nlib::TNLBar* barIsolierung = nullptr;

private:
    Tkp7DocumentAusgabeGrp* m_group = nullptr;
    QVBoxLayout* m_kindLayout = nullptr;
    std::vector<QCheckBox*> m_kindItems;
    std::vector<TViewToggle> m_toggles;
    Tkp7DocData m_lastDocData;
    bool m_refreshing = false;
};

} // namespace kp7
