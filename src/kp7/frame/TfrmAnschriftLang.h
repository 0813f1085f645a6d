#pragma once

#include "nlib/ui/TNLCustomFrame.h"

#include <array>

class QLabel;
class QLineEdit;

namespace nlib {
class TNLAddress;
namespace NLib5GroupBox {
class TNLGroupBox;
}
} // namespace nlib

namespace kp7 {

/// The long address frame: a group box whose header caption the embedding view sets, with the
/// nine fields of a TNLAddress, each edit bound to its field by its tag (101 Name1 … 109 Mail).
/// Every edit writes straight into the shown address, which then notifies a plain change.
class TfrmAnschriftLang : public nlib::TNLCustomFrame {
public:
    static constexpr int kTagName1 = 101;
    static constexpr int kTagMail = 109;
    static constexpr int kFieldCount = kTagMail - kTagName1 + 1;

    explicit TfrmAnschriftLang(QWidget* owner = nullptr, const QString& name = {});
    ~TfrmAnschriftLang() override;

    /// Shows the object when it is an address, else nothing.
    void SetData(nlib::TObject* data) override;
    nlib::TNLAddress* Address() const { return FAddress; }

    /// Each edit shows its field of the address.
    void updMain() override;

    /// The change of any of the nine edits: nothing inside an update bracket, while the frame
    /// refreshes or without an address; else the field of the sender's tag takes the text and
    /// the address notifies a plain change.
    void ePropertiesChange(QLineEdit* sender);

    /// The tag an edit is bound by (0 for another widget).
    static int Tag(const QWidget* edit);

    nlib::NLib5GroupBox::TNLGroupBox* gbContent = nullptr;
    QWidget* pContent = nullptr;
    QLabel* lName1 = nullptr;
    QLabel* lName2 = nullptr;
    QLabel* lStrNr = nullptr;
    QLabel* lPLZ = nullptr;
    QLabel* lOrt = nullptr;
    QLabel* lTelefon = nullptr;
    QLabel* lMobil = nullptr;
    QLabel* lFax = nullptr;
    QLabel* lMail = nullptr;
    QLineEdit* eName1 = nullptr;
    QLineEdit* eName2 = nullptr;
    QLineEdit* eStrNr = nullptr;
    QLineEdit* ePLZ = nullptr;
    QLineEdit* eOrt = nullptr;
    QLineEdit* eTelefon = nullptr;
    QLineEdit* eMobil = nullptr;
    QLineEdit* eFax = nullptr;
    QLineEdit* eMail = nullptr;

    /// The nine edits in tag order.
    const std::array<QLineEdit*, kFieldCount>& Edits() const { return m_edits; }

private:
    nlib::TNLAddress* FAddress = nullptr;
    std::array<QLineEdit*, kFieldCount> m_edits{};
    bool m_refreshing = false;
};

} // namespace kp7
