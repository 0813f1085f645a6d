#pragma once

#include "kp7/frame/TKP7PdfPreviewFrame.h"

class QGroupBox;
class QRadioButton;

namespace k40 {
class Tk40Project;
}

namespace nlib {
class TNLGraphicDocument;
}

namespace kp7 {

class TKP7DocAnschreiben;
class TdlgSuperValueMessage;

/// The enquiry or the order of the whole project as PDF: the letter, then the front view of
/// every manifold and separator in module order. Before it is printed, saved, mailed or opened,
/// the project and every module are validated and their messages confirmed.
class TfrmKP7AnfrageBestellung : public TKP7PdfPreviewFrame {
public:
    explicit TfrmKP7AnfrageBestellung(QWidget* owner = nullptr);
    ~TfrmKP7AnfrageBestellung() override;

    /// A project only (anything else is none).
    void SetData(nlib::TObject* data) override;
    k40::Tk40Project* Project() const { return m_project; }

    void updMain() override;
    void updPDF() override;
    void updButtons() override;

    /// The message dialog the check shows (not owned; the program's one dialog). Without one
    /// the view makes its own on first use.
    void SetMessageDialog(TdlgSuperValueMessage* ADialog) { m_messageDialog = ADialog; }
    TdlgSuperValueMessage& MessageDialog();

    /// Validates the project, then confirms the messages of the project and of each module in
    /// order; false at the first list the user declines. An error or a strict error can never be
    /// confirmed.
    bool CheckMessages();
    /// The sheet the letter is written with: the colour print sheet for "Farbe"; for
    /// "Schwarz/Weiß" the separator's monochrome sheet when every module is a separator, else
    /// the manifold's.
    nlib::TNLStyleSheet* LetterStyleSheet() const;
    /// The letter of the chosen kind, its graphic document followed by the front views; none
    /// without a project. A temporary child of the project: the caller frees it.
    std::unique_ptr<TKP7DocAnschreiben> BuildDocument();

    // -- the form's handlers
    void rgDocKindPropertiesEditValueChanged();
    void bDocDarstellungClick(nlib::TNLBarItem* sender);
    void bPrintClick();
    void bSavePDFClick();
    void bMailClick();
    void bShowPDFClick();

    QGroupBox* rgDocKind = nullptr;
    QRadioButton* rbAnfrage = nullptr;
    QRadioButton* rbBestellung = nullptr;
    nlib::TNLBarItem* bShowPDF = nullptr;
    nlib::TNLBarItem* bSavePDF = nullptr;

private:
    int DocKindIndex() const;

    k40::Tk40Project* m_project = nullptr;
    TdlgSuperValueMessage* m_messageDialog = nullptr;
    std::unique_ptr<TdlgSuperValueMessage> m_ownMessageDialog;
    bool m_refreshing = false;
};

} // namespace kp7
