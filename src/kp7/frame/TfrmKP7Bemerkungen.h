#pragma once

#include "nlib/ui/TNLCustomFrame.h"

class QLabel;
class QPlainTextEdit;

namespace nlib::NLib5GroupBox {
class TNLGroupBox;
}

namespace kp7 {

class Tkp7ProjectData;
class Tkp7ProductData;

/// The remarks of the whole project (the project data's Bemerkungen, printed at the end of the
/// enquiry and order letters) or of one product (the product data's Bemerkungen). The memo
/// keeps one line fewer than it shows: 6 for a product, 8 for the project.
class TfrmKP7Bemerkungen : public nlib::TNLCustomFrame {
public:
    static constexpr int kProductLines = 7;
    static constexpr int kProjectLines = 9;

    explicit TfrmKP7Bemerkungen(QWidget* owner = nullptr);
    ~TfrmKP7Bemerkungen() override;

    /// A project data or a product data; anything else is none.
    void SetData(nlib::TObject* data) override;
    void updMain() override;

    /// The memo's edit: nothing while the frame refreshes; else lines are cut from the end to
    /// the limit, the caret is put back, and the text goes into the remarks, which then count as
    /// a change of the document.
    void mBemerkungenPropertiesChange();

    /// The lines the memo shows (its height), 0 before the first data.
    int VisibleLines() const { return m_visibleLines; }
    static QString ProductHint();
    static QString ProjectHint();

    nlib::NLib5GroupBox::TNLGroupBox* gbBemerkungen = nullptr;
    QPlainTextEdit* mBemerkungen = nullptr;
    QWidget* pHinweis = nullptr;
    QLabel* lHinweis = nullptr;
    QLabel* iHinweis = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void SetVisibleLines(int lines);
    void AdjustHeight();

    Tkp7ProjectData* m_projectData = nullptr;
    Tkp7ProductData* m_productData = nullptr;
    int m_visibleLines = 0;
    bool m_refreshing = false;
};

} // namespace kp7
