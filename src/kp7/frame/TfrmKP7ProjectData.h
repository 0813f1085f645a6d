#pragma once

#include "nlib/ui/TNLCustomFrame.h"

#include "nlib/core/TNLCustomObject.h"

#include <memory>

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;

namespace k40 {
class Tk40Project;
}

namespace nlib::NLib5GroupBox {
class TNLGroupBox;
}

namespace kp7 {

class TfrmAnschriftLang;
class Tkp7ProjectData;

/// The page of a project's own data: commission, designation and the three addresses. Every
/// edit writes straight into the project data, revalidates the project and counts as a change
/// of the document.
class TfrmKP7ProjectData : public nlib::TNLCustomFrame {
public:
    explicit TfrmKP7ProjectData(QWidget* owner = nullptr);
    ~TfrmKP7ProjectData() override;

    /// A Tkp7ProjectData inside a project (else none): the project is validated on every change
    /// of the data, and the three frames get the addresses.
    void SetData(nlib::TObject* data) override;
    Tkp7ProjectData* ProjectData() const { return FProjectData; }
    k40::Tk40Project* Project() const { return FProject; }

    void updMain() override;
    void updProjektdaten();
    void updAbsender();
    void updEmpfaenger();
    void updLieferanschrift();
    void updNothing() {}

    // -- the form's handlers
    void cbKORVADirektPropertiesEditValueChanged();
    void eKommissionPropertiesChange();
    void eBezeichnungPropertiesChange();
    void eSachbearbeiterPropertiesChange();
    void eLieferDatumPropertiesEditValueChanged();
    /// The project's sender becomes the user's default sender, saved with the user settings.
    void bSaveAsDefaultClick();

    /// The date the edit shows for "no date": its minimum, shown empty.
    static QDate NoDate();

    QScrollArea* sbMain = nullptr;
    nlib::NLib5GroupBox::TNLGroupBox* gbProjektdaten = nullptr;
    QLabel* lKommission = nullptr;
    QLabel* lBezeichnung = nullptr;
    QLabel* lSachbearbeiter = nullptr;
    QLabel* lLieferDatum = nullptr;
    QLineEdit* eKommission = nullptr;
    QLineEdit* eBezeichnung = nullptr;
    QLineEdit* eSachbearbeiter = nullptr;
    QDateEdit* eLieferDatum = nullptr;
    TfrmAnschriftLang* frmAnschrift = nullptr;
    TfrmAnschriftLang* frmEmpfaenger = nullptr;
    TfrmAnschriftLang* frmLieferanschrift = nullptr;
    QLabel* lLieferanschriftHinweis = nullptr;
    QPushButton* bSaveAsDefault = nullptr;
    QCheckBox* cbKORVADirekt = nullptr;
    QLabel* lPflichtfelder = nullptr;

private:
    void DataChange(nlib::TNLCustomObject* ASender, nlib::TNLChangeMode AMode, int32_t AIndex,
                    const QString& AValueName);
    /// Whether a handler may act: not inside a bracket or a refresh, and with project data.
    bool CanEdit() const;
    /// After an edit: validate the project and let it notify the change.
    void Edited();

    Tkp7ProjectData* FProjectData = nullptr;
    k40::Tk40Project* FProject = nullptr;
    std::unique_ptr<nlib::TNLChangeSlotObject> m_dataSlot;
    bool m_refreshing = false;
};

} // namespace kp7
