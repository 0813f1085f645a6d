#pragma once

#include "nlib/ui/TNLCustomFrame.h"

class QGroupBox;
class QTreeWidget;

namespace k40 {
class Tk40Project;
}

namespace kp7 {

/// The read-only article list of a whole project, module by module: each article's quantity
/// times the number of identical products of its module.
class TfrmK40AuTextArtikelProject : public nlib::TNLCustomFrame {
public:
    explicit TfrmK40AuTextArtikelProject(QWidget* owner = nullptr, const QString& name = {});

    /// Takes only a project; anything else counts as none.
    void SetData(nlib::TObject* data) override;
    void updMain() override;
    void updArtikelList();
    k40::Tk40Project* Project() const { return FProject; }

    QGroupBox* gbArtikelList = nullptr;
    QTreeWidget* tlArtikelList = nullptr;

private:
    k40::Tk40Project* FProject = nullptr;
};

} // namespace kp7
