#pragma once

#include "nlib/core/NLib5Types.h"
#include "nlib/core/TNLCustomNode.h"
#include "nlib/core/TNLSet.h"
#include "nlib/core/TValue.h"
#include "nlib/core/UITypes.h"
#include "nlib/graphics/StyleRecords.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace nlib {

class TNLGraphicGroup;
class TNLGraphicTable;

enum class TNLTabLineTyp : uint8_t { ltSingle, ltDouble };
NL_DECLARE_TYPE(TNLTabLineTyp)
enum class TNLTabWrapMode : uint8_t { wmNone, wmLineBreak, wmCharacter, wmWord };
NL_DECLARE_TYPE(TNLTabWrapMode)
enum class TNLTabCalcMode : uint8_t { cmNone, cmSubtotal };
NL_DECLARE_TYPE(TNLTabCalcMode)
/// The parameters of a sparse cell style, bit 0 to 27 in this order.
enum class TNLTabStyleParameter : uint8_t {
    spAlign,
    spBorderLeftColor, spBorderLeftStyle, spBorderLeftWidth, spBorderLeftLineTyp,
    spBorderTopColor, spBorderTopStyle, spBorderTopWidth, spBorderTopLineTyp,
    spBorderRightColor, spBorderRightStyle, spBorderRightWidth, spBorderRightLineTyp,
    spBorderBottomColor, spBorderBottomStyle, spBorderBottomWidth, spBorderBottomLineTyp,
    spColor, spFontColor, spFontName, spFontHeight, spFontStyle, spFormat,
    spMarginLeft, spMarginTop, spMarginRight, spMarginBottom, spWrapMode
};
NL_DECLARE_TYPE(TNLTabStyleParameter)
using TNLTabStyleParameters = TNLSet<TNLTabStyleParameter>;
NL_DECLARE_TYPE(TNLTabStyleParameters)

/// A sparse cell style: Default holds the parameters NOT set here. Every setter stores and
/// marks its parameter; the four all-sides setters store on every side without marking, so on a
/// style whose sides are unmarked they reach no cell.
class TNLTabStyle {
public:
    TNLTabStyle();

    /// Every parameter set on AStyle is copied; the others and the own Default stay.
    void Assign(const TNLTabStyle* AStyle);

    TNLTabStyleParameters Default() const { return m_default; }
    void SetDefault(TNLTabStyleParameters v) { m_default = v; }
    bool IsSet(TNLTabStyleParameter p) const { return !m_default.Contains(p); }

    TNLAlign Align() const { return m_align; }
    void SetAlign(TNLAlign v);
    TColor BorderLeftColor() const { return m_side[0].Color; }
    TPenStyle BorderLeftStyle() const { return m_side[0].Style; }
    double BorderLeftWidth() const { return m_side[0].Width; }
    TNLTabLineTyp BorderLeftLineTyp() const { return m_side[0].LineTyp; }
    TColor BorderTopColor() const { return m_side[1].Color; }
    TPenStyle BorderTopStyle() const { return m_side[1].Style; }
    double BorderTopWidth() const { return m_side[1].Width; }
    TNLTabLineTyp BorderTopLineTyp() const { return m_side[1].LineTyp; }
    TColor BorderRightColor() const { return m_side[2].Color; }
    TPenStyle BorderRightStyle() const { return m_side[2].Style; }
    double BorderRightWidth() const { return m_side[2].Width; }
    TNLTabLineTyp BorderRightLineTyp() const { return m_side[2].LineTyp; }
    TColor BorderBottomColor() const { return m_side[3].Color; }
    TPenStyle BorderBottomStyle() const { return m_side[3].Style; }
    double BorderBottomWidth() const { return m_side[3].Width; }
    TNLTabLineTyp BorderBottomLineTyp() const { return m_side[3].LineTyp; }
    void SetBorderLeftColor(TColor v) { SetSideColor(0, v); }
    void SetBorderLeftStyle(TPenStyle v) { SetSideStyle(0, v); }
    void SetBorderLeftWidth(double v) { SetSideWidth(0, v); }
    void SetBorderLeftLineTyp(TNLTabLineTyp v) { SetSideLineTyp(0, v); }
    void SetBorderTopColor(TColor v) { SetSideColor(1, v); }
    void SetBorderTopStyle(TPenStyle v) { SetSideStyle(1, v); }
    void SetBorderTopWidth(double v) { SetSideWidth(1, v); }
    void SetBorderTopLineTyp(TNLTabLineTyp v) { SetSideLineTyp(1, v); }
    void SetBorderRightColor(TColor v) { SetSideColor(2, v); }
    void SetBorderRightStyle(TPenStyle v) { SetSideStyle(2, v); }
    void SetBorderRightWidth(double v) { SetSideWidth(2, v); }
    void SetBorderRightLineTyp(TNLTabLineTyp v) { SetSideLineTyp(2, v); }
    void SetBorderBottomColor(TColor v) { SetSideColor(3, v); }
    void SetBorderBottomStyle(TPenStyle v) { SetSideStyle(3, v); }
    void SetBorderBottomWidth(double v) { SetSideWidth(3, v); }
    void SetBorderBottomLineTyp(TNLTabLineTyp v) { SetSideLineTyp(3, v); }
    // All four sides, nothing marked.
    void SetBorderColor(TColor v);
    void SetBorderStyle(TPenStyle v);
    void SetBorderWidth(double v);
    void SetBorderLineTyp(TNLTabLineTyp v);

    TColor Color() const { return m_color; }
    void SetColor(TColor v);
    TColor FontColor() const { return m_fontColor; }
    void SetFontColor(TColor v);
    const QString& FontName() const { return m_fontName; }
    void SetFontName(const QString& v);
    double FontHeight() const { return m_fontHeight; }
    void SetFontHeight(double v);
    TFontStyles FontStyle() const { return m_fontStyle; }
    void SetFontStyle(TFontStyles v);
    const QString& Format() const { return m_format; }
    void SetFormat(const QString& v);
    double MarginLeft() const { return m_margin[0]; }
    double MarginTop() const { return m_margin[1]; }
    double MarginRight() const { return m_margin[2]; }
    double MarginBottom() const { return m_margin[3]; }
    void SetMarginLeft(double v) { SetMargin(0, v); }
    void SetMarginTop(double v) { SetMargin(1, v); }
    void SetMarginRight(double v) { SetMargin(2, v); }
    void SetMarginBottom(double v) { SetMargin(3, v); }
    TNLTabWrapMode WrapMode() const { return m_wrapMode; }
    void SetWrapMode(TNLTabWrapMode v);

    /// The side's colour, style and width in world units; the rest as a new pen record.
    TNLPenRec GetPenRec(TNLPositionTyp APos) const;
    TNLBrushRec BrushRec() const;
    TNLFontRec FontRec() const;

private:
    struct Side {
        TColor Color = TColor(0);
        TPenStyle Style = TPenStyle::psSolid;
        double Width = 0.0;
        TNLTabLineTyp LineTyp = TNLTabLineTyp::ltSingle;
    };
    void Mark(TNLTabStyleParameter p) { m_default.Exclude(p); }
    void SetSideColor(int side, TColor v);
    void SetSideStyle(int side, TPenStyle v);
    void SetSideWidth(int side, double v);
    void SetSideLineTyp(int side, TNLTabLineTyp v);
    void SetMargin(int side, double v);

    TNLTabStyleParameters m_default;
    TNLAlign m_align = TNLAlign::aLeftTop;
    Side m_side[4];
    TColor m_color = TColor(0xFFFFFF);
    TColor m_fontColor = TColor(0);
    QString m_fontName = QStringLiteral("Arial");
    double m_fontHeight = 4.0;
    TFontStyles m_fontStyle;
    QString m_format;
    double m_margin[4] = {0, 0, 0, 0};
    TNLTabWrapMode m_wrapMode = TNLTabWrapMode::wmNone;
};

class TNLTabHeader;
class TNLTabFooter;

/// A column of a table: its width in world units and its own style.
class TNLTabColumn : public TNLNode {
    NL_OBJECT(TNLTabColumn, TNLNode)
public:
    explicit TNLTabColumn(TNLCustomNode* AParent = nullptr, int32_t AColIndex = 0);
    ~TNLTabColumn() override;

    int32_t ColIndex() const { return m_colIndex; }
    /// Created on first read.
    TNLTabStyle* Style();
    TNLTabStyle* StyleOrNil() const { return m_style; }
    double Width() const { return m_width; }
    void SetWidth(double v) { m_width = v; }
    QString Caption();
    void SetCaption(const QString& v);
    TNLTabHeader* Header();
    TNLTabFooter* Footer();
    TNLGraphicTable* Table() const;

private:
    int32_t m_colIndex = 0;
    TNLTabStyle* m_style = nullptr;
    double m_width = 20.0;
};

/// A cell of a row; its parent is the row. The Temp* fields are layout scratch its row writes
/// before the cell measures or draws.
class TNLCustomTabCell : public TNLNode {
    NL_OBJECT(TNLCustomTabCell, TNLNode)
public:
    explicit TNLCustomTabCell(TNLCustomNode* AParent = nullptr, int32_t AColIndex = 0);
    ~TNLCustomTabCell() override;

    int32_t ColIndex() const { return m_colIndex; }
    virtual TValue GetValue() const { return m_value; }
    virtual void SetValue(const TValue& AValue) { m_value = AValue; }
    TValue Value() const { return GetValue(); }
    /// Created on first read.
    TNLTabStyle* Style();
    TNLTabStyle* StyleOrNil() const { return m_style; }
    int32_t Merge() const { return m_merge; }
    void SetMerge(int32_t v) { m_merge = v; }
    double TempWidth() const { return m_tempWidth; }
    void SetTempWidth(double v) { m_tempWidth = v; }
    double TempHeight() const { return m_tempHeight; }
    void SetTempHeight(double v) { m_tempHeight = v; }
    TNLTabStyle* TempStyle() const { return m_tempStyle; }
    TNLGraphicTable* Table() const;

    /// The value as text by its kind and the merged style's format, rewritten by its wrap mode.
    QString GetText() const;
    /// Lines × font height plus the top and bottom borders and margins of the merged style.
    double CalcHeight() const;
    /// Background, content and borders at (AX, AY); AX advances by the cell's width.
    TNLGraphicGroup* CreateGraphic(double& AX, double AY);

private:
    int32_t m_colIndex = 0;
    TValue m_value;
    TNLTabStyle* m_style = nullptr;
    int32_t m_merge = 1;
    double m_tempWidth = 0.0;
    double m_tempHeight = 0.0;
    TNLTabStyle* m_tempStyle = nullptr;
};

class TNLTabHeader : public TNLCustomTabCell {
    NL_OBJECT(TNLTabHeader, TNLCustomTabCell)
public:
    using TNLCustomTabCell::TNLCustomTabCell;
};

class TNLTabFooter : public TNLCustomTabCell {
    NL_OBJECT(TNLTabFooter, TNLCustomTabCell)
public:
    using TNLCustomTabCell::TNLCustomTabCell;
};

class TNLTabCell : public TNLCustomTabCell {
    NL_OBJECT(TNLTabCell, TNLCustomTabCell)
public:
    explicit TNLTabCell(TNLCustomNode* AParent = nullptr, int32_t AColIndex = 0, int32_t ARowIndex = 0)
        : TNLCustomTabCell(AParent, AColIndex), m_rowIndex(ARowIndex) {}
    int32_t RowIndex() const { return m_rowIndex; }

private:
    int32_t m_rowIndex = 0;
};

class TNLTabSubtotalCell : public TNLCustomTabCell {
    NL_OBJECT(TNLTabSubtotalCell, TNLCustomTabCell)
public:
    using TNLCustomTabCell::TNLCustomTabCell;
    TNLTabCalcMode CalcMode() const { return m_calcMode; }
    void SetCalcMode(TNLTabCalcMode v) { m_calcMode = v; }

private:
    TNLTabCalcMode m_calcMode = TNLTabCalcMode::cmNone;
};

/// A row of cells of kind T, indexed by column; entries may be missing and are created on
/// demand. Its parent is the table.
template<class T>
class TNLCustomTabRow : public TNLNode {
    NL_TEMPLATE_OBJECT(TNLCustomTabRow, TNLNode)
public:
    explicit TNLCustomTabRow(TNLCustomNode* AParent = nullptr);
    ~TNLCustomTabRow() override;

    T* GetCell(int32_t AColIndex);
    /// The cell at the index, nullptr when it does not exist (nothing created).
    T* CellOrNil(int32_t AColIndex) const;
    int32_t CellCount() const { return int32_t(m_cells.size()); }
    TValue GetValues(int32_t AColIndex) { return GetCell(AColIndex)->GetValue(); }
    void SetValues(int32_t AColIndex, const TValue& AValue) { GetCell(AColIndex)->SetValue(AValue); }
    double MinHeight() const { return m_minHeight; }
    void SetMinHeight(double v) { m_minHeight = v; }
    bool AutoHeight() const { return m_autoHeight; }
    void SetAutoHeight(bool v) { m_autoHeight = v; }
    double TempHeight() const { return m_tempHeight; }
    TNLGraphicTable* Table() const;
    int32_t ColumnCount() const;

    double CalcHeight();
    TNLGraphicGroup* CreateGraphic(double AX, double& AY);

    virtual T* CreateCell(int32_t AColIndex);
    virtual void AssignStyle(T* ACell) = 0;
    virtual void Prepare();

protected:
    TNLTabStyle* RowStyle();
    TNLTabStyle* RowStyleOrNil() const { return m_style; }

private:
    TNLTabStyle* m_style = nullptr;
    std::vector<T*> m_cells;
    double m_minHeight = 0.0;
    bool m_autoHeight = false;
    double m_tempHeight = 0.0;
};

class TNLTabHeaderRow : public TNLCustomTabRow<TNLTabHeader> {
    NL_OBJECT(TNLTabHeaderRow, TNLCustomTabRow<TNLTabHeader>)
public:
    using TNLCustomTabRow::TNLCustomTabRow;
    TNLTabStyle* Style() { return RowStyle(); }
    void AssignStyle(TNLTabHeader* ACell) override;
};

class TNLTabFooterRow : public TNLCustomTabRow<TNLTabFooter> {
    NL_OBJECT(TNLTabFooterRow, TNLCustomTabRow<TNLTabFooter>)
public:
    using TNLCustomTabRow::TNLCustomTabRow;
    TNLTabStyle* Style() { return RowStyle(); }
    void AssignStyle(TNLTabFooter* ACell) override;
};

class TNLTabRow : public TNLCustomTabRow<TNLTabCell> {
    NL_OBJECT(TNLTabRow, TNLCustomTabRow<TNLTabCell>)
public:
    explicit TNLTabRow(TNLCustomNode* AParent = nullptr, int32_t ARowIndex = 0) : TNLCustomTabRow(AParent), m_rowIndex(ARowIndex) {}
    int32_t RowIndex() const { return m_rowIndex; }
    void SetRowIndex(int32_t v) { m_rowIndex = v; }
    TNLTabCell* CreateCell(int32_t AColIndex) override;
    void AssignStyle(TNLTabCell* ACell) override;

private:
    int32_t m_rowIndex = 0;
};

class TNLTabSubtotalRow : public TNLCustomTabRow<TNLTabSubtotalCell> {
    NL_OBJECT(TNLTabSubtotalRow, TNLCustomTabRow<TNLTabSubtotalCell>)
public:
    using TNLCustomTabRow::TNLCustomTabRow;
    TNLTabStyle* Style() { return RowStyle(); }
    void AssignStyle(TNLTabSubtotalCell* ACell) override;
    /// Every summing cell back to the integer 0.
    void Init();
    /// Adds the numbers of a body row to the summing cells.
    void Calc(TNLTabRow* ARow);
};

/// Rows of cells in columns, laid out page by page into a vector graphic in world units (Y grows
/// downwards from row to row). The table owns its columns, rows, special rows and styles.
class TNLGraphicTable : public TNLNode {
    NL_OBJECT(TNLGraphicTable, TNLNode)
public:
    explicit TNLGraphicTable(TNLCustomNode* AParent = nullptr);
    ~TNLGraphicTable() override;

    TNLTabColumn* AddColumn(double AWidth, const QString& ACaption);
    TNLTabRow* AddRow();
    /// EListError outside 0 .. RowCount.
    TNLTabRow* InsertRow(int32_t AIndex);
    /// Grows the array to the index and creates a missing entry; EListError for a negative index.
    TNLTabColumn* GetColumns(int32_t AColIndex);
    TNLTabRow* GetRows(int32_t ARowIndex);
    TNLTabColumn* ColumnOrNil(int32_t AColIndex) const;
    TNLTabRow* RowOrNil(int32_t ARowIndex) const;
    TNLTabCell* GetCells(int32_t AColIndex, int32_t ARowIndex);
    TValue GetValues(int32_t AColIndex, int32_t ARowIndex);
    void SetValues(int32_t AColIndex, int32_t ARowIndex, const TValue& AValue);
    TNLTabHeader* GetHeaders(int32_t AColIndex);
    TNLTabFooter* GetFooters(int32_t AColIndex);
    int32_t ColumnCount() const { return int32_t(m_columns.size()); }
    int32_t RowCount() const { return int32_t(m_rows.size()); }

    TNLTabHeaderRow* HeaderRow();
    TNLTabFooterRow* FooterRow();
    TNLTabSubtotalRow* TopSubtotalRow();
    TNLTabSubtotalRow* BottomSubtotalRow();
    TNLTabHeaderRow* HeaderRowOrNil() const { return m_headerRow; }
    TNLTabFooterRow* FooterRowOrNil() const { return m_footerRow; }
    TNLTabSubtotalRow* TopSubtotalRowOrNil() const { return m_topSubtotalRow; }
    TNLTabSubtotalRow* BottomSubtotalRowOrNil() const { return m_bottomSubtotalRow; }
    TNLTabStyle* HeaderStyle() { return HeaderRow()->Style(); }
    TNLTabStyle* FooterStyle() { return FooterRow()->Style(); }
    TNLTabStyle* TableStyle() const { return m_tableStyle; }
    TNLTabStyle* ContentStyle() const { return m_contentStyle; }
    double RowHeight() const { return m_rowHeight; }
    void SetRowHeight(double v) { m_rowHeight = v; }
    double TableOuterBorderWidth() const { return m_tableOuterBorderWidth; }
    void SetTableOuterBorderWidth(double v) { m_tableOuterBorderWidth = v; }
    double HeaderOuterBorderWidth() const { return m_headerOuterBorderWidth; }
    void SetHeaderOuterBorderWidth(double v) { m_headerOuterBorderWidth = v; }

    /// Header, footer and every body row (missing rows created); subtotal rows not counted.
    double CalcHeight();
    /// Lays out from row ARowIndex at (AX, AY) within AMaxHeight; AY ends below the last placed
    /// part, ARowIndex at the first row not placed. The graphic belongs to the caller.
    TNLGraphicGroup* CreateGraphic(double AX, double& AY, double AMaxHeight, int32_t& ARowIndex);

private:
    std::vector<TNLTabColumn*> m_columns;
    std::vector<TNLTabRow*> m_rows;
    TNLTabHeaderRow* m_headerRow = nullptr;
    TNLTabSubtotalRow* m_topSubtotalRow = nullptr;
    TNLTabSubtotalRow* m_bottomSubtotalRow = nullptr;
    TNLTabFooterRow* m_footerRow = nullptr;
    double m_rowHeight = 5.0;
    double m_tableOuterBorderWidth = 0.0;
    double m_headerOuterBorderWidth = 0.0;
    TNLTabStyle* m_tableStyle = nullptr;
    TNLTabStyle* m_contentStyle = nullptr;
};

extern template class TNLCustomTabRow<TNLTabHeader>;
extern template class TNLCustomTabRow<TNLTabFooter>;
extern template class TNLCustomTabRow<TNLTabCell>;
extern template class TNLCustomTabRow<TNLTabSubtotalCell>;

} // namespace nlib
