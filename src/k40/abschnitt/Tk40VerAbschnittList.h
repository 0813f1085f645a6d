#pragma once

#include "k40/abschnitt/Tk40AbschnittList.h"
#include "k40/abschnitt/Tk40VerAbschnitt.h"
#include "k40/aufbau/Tk40AufbauElementGrp.h"
#include "k40/aufbau/Tk40TemplateInsertList.h"
#include "k40/intf/Ik40VerAbschnittList.h"

#include <functional>

namespace nlib {
class TNLDeepSortingGraphicGroup;
}

namespace k40 {

class Ik40VerAbschnitt;

using Tk40VerAbschnittMethod = std::function<void(Tk40VerAbschnitt* AAbschnitt, bool& AAbort)>;

/// The section list of a distributor: its sections are manifold sections. Beside typed access
/// and the walks over sections, distance nozzles and build-up elements it holds the build-up
/// element grid of the whole distributor (column c is a top-row distance nozzle; the column of
/// each end-distance nozzle stays empty), its cached drawings, the preview protocol that the
/// build-up element view drives while the user drags, and the outlet text of the article
/// designation.
///
/// Between BeginPreview and EndPreview change notification is suspended process-wide; a second
/// BeginPreview suspends nothing more, an EndPreview without one changes nothing, and freeing
/// the list ends a running preview, so notification is never left suspended.
class Tk40VerAbschnittList : public Tk40AbschnittList, public virtual Ik40VerAbschnittList {
    NL_OBJECT(Tk40VerAbschnittList, Tk40AbschnittList)
public:
    explicit Tk40VerAbschnittList(nlib::TNLCustomNode* parent = nullptr);
    ~Tk40VerAbschnittList() override;

    /// Section i as a manifold section; none outside the sections or for another kind.
    Tk40VerAbschnitt* GetVerAbschnitt(int32_t AIndex) const;

    // -- walks; each stops with false after the call that sets the abort flag
    bool IterateVerAbschnitt(const Tk40VerAbschnittMethod& AMethod);
    bool IterateVerAbschnittIntf(const Tk40VerAbschnittIntfMethod& AMethod) override;
    bool IterateAbstandStutzen(const Tk40AbstStutzenMethod& AMethod);
    bool IteratePrimaryAbstandStutzen(const Tk40AbstStutzenMethod& AMethod);
    bool IterateSecondaryAbstandStutzen(const Tk40AbstStutzenMethod& AMethod);
    bool IterateValidAbstandStutzen(const Tk40AbstStutzenMethod& AMethod);
    bool IterateValidPrimaryAbstandStutzen(const Tk40AbstStutzenMethod& AMethod);
    bool IterateValidSecondaryAbstandStutzen(const Tk40AbstStutzenMethod& AMethod);
    bool IterateAbstandStutzenIntf(const Tk40StutzenIntfMethod& AMethod) override;
    bool IteratePrimaryAbstandStutzenIntf(const Tk40StutzenIntfMethod& AMethod) override;
    bool IterateSecondaryAbstandStutzenIntf(const Tk40StutzenIntfMethod& AMethod) override;
    bool IterateValidAbstandStutzenIntf(const Tk40StutzenIntfMethod& AMethod) override;
    bool IterateValidPrimaryAbstandStutzenIntf(const Tk40StutzenIntfMethod& AMethod) override;
    bool IterateValidSecondaryAbstandStutzenIntf(const Tk40StutzenIntfMethod& AMethod) override;
    bool IterateAufbauelementGrp(const Tk40AufbauelementGrpMethode& AMethod);
    bool IterateAufbauelement(const Tk40AufbauelementMethode& AMethod);
    bool IterateAufbauelementIntf(const Tk40AufbauelementIntfMethode& AMethod) override;

    /// The sections' counts summed.
    int32_t GetStutzenCount(tdb40::Tk40StutzenListModes AModes) override;
    int32_t GetArmaturCount(tdb40::Tk40StutzenListModes AModes) override;

    // -- the grid
    /// The distance nozzle of the column; none for a negative column, an end-distance column,
    /// a column beyond the last section or another kind of nozzle.
    Tk40AbstStutzen* GetStutzen(int32_t ACol) const;
    Tk40AbstStutzen* GetStutzen(const TAufbauPos& APos) const { return GetStutzen(APos.Col); }
    Tk40AufbauElementGrp* GetAufbauelementGrp(int32_t ACol) const;
    Tk40AufbauElementGrp* GetAufbauelementGrp(const TAufbauPos& APos) const { return GetAufbauelementGrp(APos.Col); }
    /// The element at the cell; none outside the column's elements.
    TK40AufbauElement* GetAufbauelement(const TAufbauPos& APos) const;

    // -- preview and insertion (the order of calls is the view's)
    void BeginPreview();
    void TakeOverPreview();
    void EndPreview();
    bool IsPreviewRunning() const { return FPreviewRunning; }
    void ClearAufbauelementSelection();
    void ResetCanInsertHeightOffset();
    void ResetPreviewInsert(bool ACopyMode);
    /// False without a column nozzle; else the column group's insert test.
    bool CanAufbauelementInsert(int32_t ACol, int32_t ARow, bool ACopyMode);
    void AufbauelementPreviewInsert(int32_t ACol, int32_t ARow, int32_t AAufbauTyp, const QString& ATitle);
    void DeleteSelectedElements();

    // -- drawings (owned by the list)
    /// Cached until invalidated.
    nlib::TNLDeepSortingGraphicGroup* GetAufbauelementeGraphic();
    /// Built again on each call; the previous one is freed.
    nlib::TNLDeepSortingGraphicGroup* GetPreviewAufbauelementeGraphic();
    void InvalidateAufbauelementeGraphic();
    /// The elements' drawing for a printed page, owned by the caller: without the rows kept
    /// free above the nozzles for dropping, so the drawing starts at the top of its box.
    nlib::TNLDeepSortingGraphicGroup* NewAufbauelementePrintGraphic();
    void InvalidateGraphic() override;

    /// The outlet text: "keine Abgänge\r\n", or "%d Abgänge davon:" and per nozzle type its
    /// lines "n x <dimension> <title>[/<pressure>]" in the order of the dimension values.
    QString GetArtikelBez();

private:
    /// The grid drawing of the elements or of the previews into the target.
    void BuildAufbauelementeGraphic(nlib::TNLDeepSortingGraphicGroup* ATarget, bool APreview, bool ADropRoom = true);
    /// Signals one refresh: cmBeginUpdate, then cmEndUpdate.
    void SignalChange();

    nlib::TNLDeepSortingGraphicGroup* FTempAufbauelementGraphic = nullptr;
    nlib::TNLDeepSortingGraphicGroup* FTempPreviewAufbauelementGraphic = nullptr;
    bool FPreviewRunning = false;
};

void RegisterTypesOfTk40VerAbschnittList();

} // namespace k40
