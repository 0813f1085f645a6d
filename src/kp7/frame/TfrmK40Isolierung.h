#pragma once

#include "nlib/ui/TNLCustomFrame.h"

#include <memory>

class QGroupBox;
class QWidget;

namespace nlib {
class TNLCustomNode;
class TNLCustomObject;
class TNLcxRadioButtonGroupBoxSVMVC;
enum class TNLChangeMode : uint8_t;
} // namespace nlib

namespace k40 {
class TK40Isolierung;
class Tk40Verteiler;
} // namespace k40

namespace kp7 {

/// The "Isolierung" tab of the manifold view: the manifold's insulation as radio buttons, and
/// the hint "nicht Diffusionsdicht" while a sanitary manifold has an insulation that is not
/// vapour-tight.
class TfrmK40Isolierung : public nlib::TNLCustomFrame {
public:
    explicit TfrmK40Isolierung(QWidget* owner = nullptr, const QString& name = {});
    ~TfrmK40Isolierung() override;

    /// A manifold (anything else is taken as none).
    void SetData(nlib::TObject* data) override;
    /// The manifold's insulation; none without a manifold.
    nlib::TObject* GetCurrentObject() override;
    void updMain() override;
    virtual void updIsolierung();
    void updInfo();
    void DataChange(nlib::TNLCustomObject* ASender, nlib::TNLChangeMode AMode, int32_t AIndex, const QString& AValueName);
    void IsolierungChange();

    k40::Tk40Verteiler* K40Verteiler() const { return FK40Verteiler; }
    k40::TK40Isolierung* Isolierung() const;
    nlib::TNLcxRadioButtonGroupBoxSVMVC* MVCIsolierung() const { return FMVCIsolierung.get(); }

    QWidget* pIsolierungInfo = nullptr;
    QGroupBox* gbIsolierung = nullptr;

private:
    k40::Tk40Verteiler* FK40Verteiler = nullptr;
    nlib::TNLCustomNode* FChangeSource = nullptr;
    std::unique_ptr<nlib::TNLcxRadioButtonGroupBoxSVMVC> FMVCIsolierung;
};

} // namespace kp7
