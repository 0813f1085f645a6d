#pragma once

#include "k40/aufbau/Tk40Aufbau.h"
#include "k40/intf/IK40AufbauElement.h"
#include "k40/intf/Ik40AufbauElementGrp.h"
#include "nlib/core/TNLListNode.h"
#include "nlib/util/TNLEvent.h"

namespace nlib {
class TNLSVInteger;
class TNLSuperValue;
template<class T>
class TNLObjectSuperValueT;
} // namespace nlib

namespace k40 {

class Tk40AufbauElementGrp;

/// One build-up element of a column: its row is its place in the column's list, its column
/// that of the distance nozzle the column hangs under.
class TK40AufbauElement : public Tk40Aufbau, public IK40AufbauElement {
    NL_OBJECT(TK40AufbauElement, Tk40Aufbau)
public:
    using Tk40Aufbau::Tk40Aufbau;

    /// The index in its element list.
    int32_t GetRow() const override { return Index(); }
    /// The index of the owning distance nozzle in its list; -1 outside a column.
    int32_t GetCol() const override;
    /// The section's column offset plus the column; -1 outside a column.
    int32_t GetAbsCol() const override;

private:
    Tk40AufbauElementGrp* Grp() const;
};

/// The elements of a column in row order.
class Tk40AufbauElementList : public nlib::TNLListNode<TK40AufbauElement> {
    NL_OBJECT(Tk40AufbauElementList, nlib::TNLListNode<TK40AufbauElement>)
public:
    using nlib::TNLListNode<TK40AufbauElement>::TNLListNode;

    QString GetName() override { return QStringLiteral("Aufbauelementeliste"); }
    TK40AufbauElement* Element(int32_t AIndex) const { return static_cast<TK40AufbauElement*>(GetItem(AIndex)); }
    /// Each element's symbol moved down to its row, in a new group the caller owns.
    nlib::TNLGraphicGroup* GetGraphic();
};

/// The value that holds a column's element list.
using TSVAufbauElementList = nlib::TNLObjectSuperValueT<Tk40AufbauElementList>;

using Tk40AufbauelementMethode = nlib::TNLEvent<void(TK40AufbauElement* AElement, bool& AAbort)>;
/// The column of build-up elements below one distance nozzle, and the working copy shown
/// while a template is dragged over it: BeginPreview copies the elements into the preview,
/// CanInsert tells which rows a template's cells may take (each accepted cell makes room for one
/// more), PreviewInsert and ResetPreviewInsert shape the preview, TakeOverPreview makes it the
/// column and EndPreview drops it. The preview and the insert offset are never stored.
///
/// The elements live in a value, so that a change of the distributor's material can take the
/// air pots out of a stainless column and put them back when the question is refused. The list
/// exists from construction on (validation makes sure of it).
class Tk40AufbauElementGrp : public nlib::TNLCustomNode, public Ik40AufbauElementGrp {
    NL_OBJECT(Tk40AufbauElementGrp, nlib::TNLCustomNode)
public:
    explicit Tk40AufbauElementGrp(nlib::TNLCustomNode* parent = nullptr);
    ~Tk40AufbauElementGrp() override;

    /// The group's own children (none), then the element list as its last item; that item is
    /// valid when the list's value is.
    int32_t GetCount() const override { return 1; }
    nlib::TNLCustomNode* GetItem(int32_t AIndex) const override;
    bool GetIsItemValid(int32_t AIndex) const override;

    /// The column's elements (the prepared copy inside a change).
    Tk40AufbauElementList* ElementList() const;
    Tk40AufbauElementList* PreviewList() const { return FPreviewList; }
    TSVAufbauElementList* SVAufbauElementList() const { return FSVAufbauElementList; }
    nlib::TNLSVInteger* SVAufbauColOffset() const { return FSVAufbauColOffset; }

    int32_t GetAufbauElementCount() const override;
    /// The element at the row; none outside 0 .. count - 1.
    TK40AufbauElement* GetAufbauElement(int32_t ARow) const;
    IK40AufbauElement* GetAufbauelementIntf(int32_t AIndex) const override { return GetAufbauElement(AIndex); }
    /// The index of the owning nozzle in its list; -1 without one.
    int32_t GetStutzenIndex() const override;
    /// Each element in row order until one call aborts: true when none did.
    bool IterateAufbauelement(const Tk40AufbauelementMethode& AMethod);
    bool IterateAufbauelementIntf(const Tk40AufbauelementIntfMethode& AMethod) override;

    void BeginPreview();
    /// The column becomes a copy of the preview; then no element is selected.
    void TakeOverPreview();
    void EndPreview();
    void ClearSelection();
    void ResetCanInsertHeightOffset() { FCanInsertHeightOffset = 0; }
    int32_t CanInsertHeightOffset() const { return FCanInsertHeightOffset; }
    /// True when 0 <= row <= the element count (outside copy mode the unselected ones only) +
    /// the rows accepted since the last reset; then one more row is accepted.
    bool CanInsert(int32_t ARow, bool ACopyMode);
    /// A new selected element at the row of the preview, when 0 <= row <= its count.
    void PreviewInsert(int32_t ARow, Tk40AufbauTyp AAufbauTyp, const QString& ATitle);
    /// The preview becomes a copy of the column; outside copy mode without its selected elements.
    void ResetPreviewInsert(bool ACopyMode);
    /// From the last row to the first.
    void DeleteSelectedElements();

    /// The column's elements, or the preview's, each at its row, with the column header (the
    /// nozzle's symbol in the brush of its chamber kind, its number, dimension and title, a
    /// frame when the nozzle is selected) above them, drawn at x = column x 100 + 50 (the column
    /// being the nozzle's index plus the section's column offset), in a new group the caller
    /// owns.
    nlib::TNLGraphicGroup* GetGraphic();
    nlib::TNLGraphicGroup* GetPreviewGraphic();

    /// Makes sure of the list; on stainless steel takes out every air pot and asks.
    void ValidateAufbauElementList(nlib::TNLSuperValue* ASender, bool& AValid);
    /// The section's column offset.
    void ValidateAufbauColOffset(nlib::TNLSuperValue* ASender, bool& AValid);

private:
    nlib::TNLGraphicGroup* ColumnGraphic(Tk40AufbauElementList* list);
    /// The header above the column centre (y negative), built from the owning nozzle.
    void AddKopf(nlib::TNLGraphicGroup* AGroup);
    Tk40AufbauElementList* CopyOf(Tk40AufbauElementList* list);
    /// The elements of the source replace those of the target.
    static void CopyElements(Tk40AufbauElementList* ATarget, Tk40AufbauElementList* ASource);

    TSVAufbauElementList* FSVAufbauElementList;
    nlib::TNLSVInteger* FSVAufbauColOffset;
    Tk40AufbauElementList* FPreviewList;
    int32_t FCanInsertHeightOffset = 0;
};

void RegisterTypesOfTk40AufbauElementGrp();

} // namespace k40
