#pragma once

#include "k40/ausschreibung/TK40AusschreibungstextGrp.h"
#include "nlib/ui/TNLBarHandler.h"
#include "nlib/ui/TNLCustomFrame.h"

#include <memory>

class QButtonGroup;
class QGroupBox;
class QPlainTextEdit;
class QRadioButton;

namespace nlib {
class TNLBar;
class TNLBarItem;
class TNLBarManager;
class TNLChildBarHandler;
} // namespace nlib

namespace k40 {
class Tk40Project;
}

namespace kp7 {

/// The tender text of a module (its tender-text group) or of a whole project (module after
/// module) as plain text in the chosen version, short texts, long texts or both; it saves the
/// text as a text file or copies it to the clipboard.
class TfrmK40AusgabeAuText : public nlib::TNLCustomFrame, public nlib::INLBarHandler {
public:
    explicit TfrmK40AusgabeAuText(QWidget* owner = nullptr, const QString& name = {});
    ~TfrmK40AusgabeAuText() override;

    /// Takes a tender-text group or a project; anything else counts as none.
    void SetData(nlib::TObject* data) override;
    void updMain() override;
    nlib::TNLBarManager* GetBarManager() const override { return dxBarManager1.get(); }

    k40::TK40AusschreibungstextGrp* AusschreibungstextGrp() const { return FGrp; }
    k40::Tk40Project* Project() const { return FProject; }
    k40::Tk40AUTextVersions AUTextVersions() const { return FAUTextVersions; }

    void updVersion();
    void updText();
    void bSaveAuTextClick();
    void bCopyAuTextClick();
    /// The radio group's choice: 0 short, 1 long, 2 both; -1 (none) the empty set.
    void rgAUTextVersionPropertiesEditValueChanged(int AItemIndex);

    QGroupBox* gbAUText = nullptr;
    QPlainTextEdit* mAUText = nullptr;
    QGroupBox* rgAUTextVersion = nullptr;
    QButtonGroup* rgAUTextVersionItems = nullptr;
    std::unique_ptr<nlib::TNLBarManager> dxBarManager1;
    nlib::TNLBar* barAUText = nullptr;
    nlib::TNLBarItem* bSaveAuText = nullptr;
    nlib::TNLBarItem* bCopyAuText = nullptr;

private:
    k40::TK40AusschreibungstextGrp* FGrp = nullptr;
    k40::Tk40Project* FProject = nullptr;
    k40::Tk40AUTextVersions FAUTextVersions{k40::Tk40AUTextVersion::Lang};
    std::unique_ptr<nlib::TNLChildBarHandler> FChildBarHandler;
};

} // namespace kp7
