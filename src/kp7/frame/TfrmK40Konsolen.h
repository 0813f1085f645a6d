#pragma once

#include "nlib/ui/TNLCustomFrame.h"

#include <memory>

class QGroupBox;

namespace nlib {
class TNLcxRadioButtonGroupBoxSVMVC;
}

namespace k40 {
class Tk40VerKonsoleGrp;
class Tk40Verteiler;
} // namespace k40

namespace kp7 {

/// The "Konsolen" tab of the manifold view: the console definition of the manifold's console
/// group as radio buttons.
class TfrmK40Konsolen : public nlib::TNLCustomFrame {
public:
    explicit TfrmK40Konsolen(QWidget* owner = nullptr, const QString& name = {});
    ~TfrmK40Konsolen() override;

    /// A manifold (anything else is taken as none).
    void SetData(nlib::TObject* data) override;
    /// The manifold's console group; none without a manifold.
    nlib::TObject* GetCurrentObject() override;
    void updMain() override;
    /// Hooks for descendants, empty here.
    virtual void updKonsolen() {}
    virtual void KonsolenTypEditing() {}
    virtual void KonsolenTypChange();

    k40::Tk40Verteiler* K40Verteiler() const { return FK40Verteiler; }
    k40::Tk40VerKonsoleGrp* KonsoleGrp() const;
    nlib::TNLcxRadioButtonGroupBoxSVMVC* MVCKonsolenTyp() const { return FMVCKonsolenTyp.get(); }

    QGroupBox* gbKonsolenTyp = nullptr;

private:
    k40::Tk40Verteiler* FK40Verteiler = nullptr;
    std::unique_ptr<nlib::TNLcxRadioButtonGroupBoxSVMVC> FMVCKonsolenTyp;
};

} // namespace kp7
