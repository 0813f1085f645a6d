#pragma once

#include "nlib/ui/TNLCustomDialog.h"

class QComboBox;
class QLabel;
class QPushButton;
#include <QStringList>

namespace kp7 {

/// "Produktvorlage merken": asks for the name under which the current module is kept as a
/// product template; the caller offers the existing names through GetList. Only a name that is
/// not blank can be confirmed, and it is returned without surrounding blanks.
class TdlgTemplateName : public nlib::TNLCustomDialog {
public:
    explicit TdlgTemplateName(QWidget* owner = nullptr);
    ~TdlgTemplateName() override;

    /// Shows the dialog with AName; on OK AName receives the trimmed name and the answer is true.
    bool Execute(QString& AName);
    /// Replaces the names the combo box offers (the caller fills it before Execute).
    void SetList(const QStringList& names);
    /// The names the combo box offers.
    QStringList GetList() const;

    void LoadFromData() override;
    void SaveToData() override;
    void updMain() override;
    void updButtons() override;
    bool CanCloseOK() override;

    void ComboBox1Change();

    QLabel* Label1 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;

private:
    QString FName;
};

} // namespace kp7
