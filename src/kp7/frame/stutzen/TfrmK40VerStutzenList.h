#pragma once

#include "kp7/frame/stutzen/TfrmK40StutzenList.h"

#include <memory>

class QTimer;

namespace nlib {
class TNLBarItem;
class TNLBarManager;
class TNLChildBarHandler;
} // namespace nlib

namespace k40 {
class Tk40Verteiler;
}

namespace kp7 {

class TdlgLaengeTrimmen;

/// The nozzle grid of a manifold: the ribbon bar "Stutzenliste" with the list commands and the
/// length trimming of a section, nozzle pairs on fixed-spacing manifolds, and the chamber
/// connection pick that switches the manifold's default mode where the manifold decides it.
/// A focus move reaches the model one second after the last one.
class TfrmK40VerStutzenList : public TfrmK40StutzenList {
public:
    static constexpr int cChangeDelay = 1000;

    explicit TfrmK40VerStutzenList(QWidget* owner = nullptr, const QString& name = {});
    ~TfrmK40VerStutzenList() override;

    void SetData(nlib::TObject* AData) override;
    void updCommands() override;
    void ChangeKammerIndex(int32_t AItemIndex) override;
    bool CanLaengeTrimmen() const override;
    bool GetPairMode() const override;
    void FlushFocusChange() override;

    /// Trims the current section (section 0 without one) to the length the dialog asks for.
    void LaengeTrimmen();
    k40::Tk40Verteiler* Verteiler() const;

    /// The trim dialog the program makes once at start-up; without it each trim makes its own.
    static inline TdlgLaengeTrimmen* dlgLaengeTrimmen = nullptr;

    nlib::TNLBarManager* BarManager() const { return FBarManager.get(); }
    nlib::TNLChildBarHandler* ChildBarHandler() const { return FChildBarHandler.get(); }
    nlib::TNLBarItem* bStuInsert;
    nlib::TNLBarItem* bStuDelete;
    nlib::TNLBarItem* bStuMoveUp;
    nlib::TNLBarItem* bStuMoveDown;
    nlib::TNLBarItem* bLaengeTrimmen;
    QTimer* ChangeDelayTimer() const { return FChangeDelay; }

protected:
    void ScheduleFocusedNodeChanged() override;

private:
    std::unique_ptr<nlib::TNLBarManager> FBarManager;
    std::unique_ptr<nlib::TNLChildBarHandler> FChildBarHandler;
    QTimer* FChangeDelay;
};

} // namespace kp7
