#pragma once

#include "nlib/ui/TNLCustomFrame.h"

#include <QString>

#include <array>
#include <functional>

class QGroupBox;
class QModelIndex;
class QTreeView;

namespace nlib {
class TNLEnumSuperValue;
class TNLListNodeSuperValue;
class TNLSVBoolean;
class TNLCustomNode;
} // namespace nlib

namespace tdb40 {
enum class Tk40StutzenColumnTyp : uint8_t;
enum class Tk40StutzenListMode : uint8_t;
} // namespace tdb40

namespace k40 {
class Tk40Abschnitt;
class Tk40AbschnittList;
class Tk40Product;
class Tk40Stutzen;
class Tk40StutzenList;
} // namespace k40

namespace kp7 {

class TStutzenTreeModel;
class TStutzenTreeDelegate;
struct TStutzenTreeRow;

/// A procedure applied to one nozzle: the change operations build one holding the new value.
using TStutzenMethode = std::function<void(k40::Tk40Stutzen* AStutzen)>;

/// The editors of the grid's edit repository.
enum class TStutzenEditor : uint8_t { None, erEnum, erArmatur, erText, erSIValueMM, erSIValueMMLookup };

/// The nozzle grid: the nozzles of one list kind of a product in a tree (one row per section
/// in section mode with more than one section), each cell edit and list command one value
/// update bracket on the module applied to every selected nozzle; the grid refills once the
/// bracket closed. The rows are brought to the model's counts, never rebuilt. Its column 0 is
/// the indicator (the nozzle number), then the sixteen nozzle columns.
class TfrmK40StutzenList : public nlib::TNLCustomFrame {
public:
    /// The sixteen nozzle columns in display order; the model column is index + 1.
    enum TColumn : int {
        colName, colAbschnitt, colStutzenTyp, colDimension, colNenndruck, colArmatur, colArmaturBeschr,
        colSpindelhoehe, colLaenge, colKammerIndex, colAbstand, colVerteilerSeite, colBogen, colAusrichtung,
        colPosOffset, colAusladung, cColumnCount
    };
    static constexpr int cIndicatorWidth = 32;

    explicit TfrmK40StutzenList(QWidget* owner = nullptr, const QString& name = {});
    ~TfrmK40StutzenList() override;

    // -- properties
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool AValue);
    bool ListMode() const { return FListMode; }
    tdb40::Tk40StutzenListMode StutzenListMode() const { return FStutzenListMode; }
    void SetStutzenListMode(tdb40::Tk40StutzenListMode AValue);
    k40::Tk40Product* Product() const;
    nlib::TNLListNodeSuperValue* SVAbschnittList() const;
    k40::Tk40AbschnittList* VerAbschnittList() const;
    bool AbschnittMode() const;
    bool IsAbschnittShow() const;
    nlib::TNLListNodeSuperValue* SVStutzenList() const;
    k40::Tk40StutzenList* StutzenList() const;
    int32_t CurAbschnIndex() const;
    int32_t CurStuIndex() const;
    int32_t FocusedAbschnIndex() const { return FFocusedAbschnIndex; }
    int32_t FocusedStuIndex() const { return FFocusedStuIndex; }

    // -- frame
    QString GetSelection() const override;
    void SetSelection(const QString& ASelection) override;
    nlib::TObject* GetCurrentObject() override;
    void SetData(nlib::TObject* AData) override;
    void updMain() override;

    // -- virtual operations
    virtual void BeginStutzenChange();
    virtual void EndStutzenChange();
    virtual void updColumns();
    virtual void updTree();
    virtual void updData();
    virtual void updFocus();
    virtual void updCommands() {}
    virtual void ChangeKammerIndex(int32_t AItemIndex);
    virtual bool CanLaengeTrimmen() const;
    virtual bool GetPairMode() const { return false; }
    virtual bool InsertStutzen(int32_t& AIndex);
    virtual bool DeleteStutzen(int32_t& AIndex);
    virtual bool MoveStutzenUp(int32_t& AAbschnIndex, int32_t& AIndex);
    virtual bool MoveStutzenDown(int32_t& AAbschnIndex, int32_t& AIndex);
    virtual void doClearSelection();

    // -- rows and nozzles
    nlib::TNLListNodeSuperValue* GetAbschnSVStutzenList(int32_t AAbschnIndex) const;
    k40::Tk40StutzenList* GetAbschnStutzenList(int32_t AAbschnIndex) const;
    k40::Tk40Stutzen* GetStutzen(int32_t AAbschnIndex, int32_t AIndex) const;
    k40::Tk40Stutzen* GetNodeStutzen(const QModelIndex& ANode) const;
    k40::Tk40Stutzen* GetFocusedStutzen() const;
    void IterateAbschnNodes(const std::function<void(const QModelIndex&, k40::Tk40Abschnitt*)>& AMethod) const;
    void IterateStutzenNodes(const std::function<void(const QModelIndex&, k40::Tk40Stutzen*)>& AMethod) const;

    // -- changes of the selected nozzles
    void ChangeSelectedStutzenData(const TStutzenMethode& AMethode);
    void SetAutoMode(tdb40::Tk40StutzenColumnTyp AStutzenColumnTyp);
    void ChangeStutzenTyp(int32_t AItemIndex);
    void ChangeDimension(int32_t AItemIndex);
    void ChangeNenndruck(int32_t AItemIndex);
    void ChangeArmatur(int32_t AItemIndex);
    void ChangeSpindelhoehe(double AValue);
    void ChangeHoehe(double AValue);
    void ChangeAbstand(double AValue);
    void ChangeVerteilerSeite(int32_t AItemIndex);
    void ChangeAusrichtung(int32_t AItemIndex);
    void ChangePosOffset(double AValue);
    void ChangeAusladung(double AValue);
    void ChangeArmaturBeschr(const QString& AText);
    void ChangeBogenMode(int32_t AItemIndex);

    // -- list commands
    bool CanInsert() const;
    bool CanDelete() const;
    bool CanMoveUp() const;
    bool CanMoveDown() const;
    void doInsert();
    void doDelete();
    void doMoveUp();
    void doMoveDown();
    /// A move of the current nozzle in one change bracket; the moved nozzle stays selected.
    void doMove(bool (TfrmK40StutzenList::*AMove)(int32_t&, int32_t&));
    void doCancel();
    /// Copy and paste of nozzles have their keys but no behaviour.
    void doCopy() {}
    void doPaste() {}

    // -- editing
    /// Whether the tree may open an editor in the cell; fills the enum of the open editor.
    bool CanEditCell(const QModelIndex& AIndex);
    /// An editor's value arrived: applies it by the focused column's kind. An editor of a wrong
    /// class raises "Falscher Objekttyp: " and its class name.
    void EditValueChanged(QWidget* AEditor);
    /// Reopens the focused cell's editor, unless the data changed since the request.
    void PostReopenEditor();
    TStutzenEditor ColumnEditor(int AColumn) const { return cColumnEditors[size_t(AColumn)]; }
    tdb40::Tk40StutzenColumnTyp ColumnKind(int AColumn) const;
    nlib::TNLEnumSuperValue* PopupEnumSuperValue() const { return FPopupEnumSuperValue; }
    /// The accepted characters of the number editors.
    static QString ValidSIValueChars() { return QStringLiteral("+,-0123456789"); }

    QTreeView* TreeList() const { return cxTreeList1; }
    TStutzenTreeModel* Model() const { return FModel; }
    QGroupBox* GroupBox() const { return FGroupBox; }
    /// The column of a kind (model column = column + 1).
    static int ModelColumn(TColumn AColumn) { return int(AColumn) + 1; }

    /// Keyboard handling of the grid; true when the key was taken (swallowed).
    bool HandleKey(int AKey, Qt::KeyboardModifiers AShift, bool AEditorOpen, QWidget* AEditor);

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;
    /// The focused row changed (outside an update bracket): selection into the model.
    virtual void FocusedNodeChanged();
    void CheckBoxToggled(const QModelIndex& ANode, bool AChecked);
    /// Whether a changed focus is to be taken into the model now; the derived grids delay it.
    virtual void ScheduleFocusedNodeChanged() { FocusedNodeChanged(); }

public:
    /// A delayed focus change runs now (an edit must act on the rows selected on screen).
    virtual void FlushFocusChange() {}

protected:
    int32_t DataGeneration() const { return FDataGeneration; }

    static const std::array<TStutzenEditor, cColumnCount> cColumnEditors;

    bool FReadOnly = false;
    bool FListMode = true;
    tdb40::Tk40StutzenListMode FStutzenListMode;
    int32_t FFocusedAbschnIndex = -1;
    int32_t FFocusedStuIndex = -1;
    nlib::TNLEnumSuperValue* FPopupEnumSuperValue = nullptr;

private:
    friend class TStutzenTreeModel;
    friend class TStutzenTreeDelegate;
    /// The focused nozzle's choice of the index on every selected nozzle; -1 automatic mode.
    void ApplyChoice(int32_t AItemIndex, tdb40::Tk40StutzenColumnTyp AKind);
    void EndListCommand();
    void TakeNumber(const QString& AText, tdb40::Tk40StutzenColumnTyp AKind);
    bool IsAutoList() const;

    QGroupBox* FGroupBox;
    QTreeView* cxTreeList1;
    TStutzenTreeModel* FModel;
    TStutzenTreeDelegate* FDelegate;
    int32_t FDataGeneration = 0;
    int32_t FOpenChanges = 0;
    bool FInFocusChange = false;
};

} // namespace kp7
