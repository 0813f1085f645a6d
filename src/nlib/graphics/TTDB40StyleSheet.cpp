/*
 * Builds the catalogue's style sheets from constant tables and keeps one of each variant in a
 * process-wide set. The base constructor enters the tables, then each variant's constructor body
 * changes entries that already exist, so the order of construction matters. The set also holds a
 * registry of plain pointers, through which user brushes are added to and removed from the sheets.
 * CreateCatalogueStyleSheets has to run before the registry can be asked for; until then the sheet
 * accessors give nullptr and the user brush calls do nothing.
 */
#include "nlib/graphics/TTDB40StyleSheet.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/util/Exception.h"
#include "nlib/util/Format.h"
#include "nlib/util/ProcessSlot.h"

#include <cmath>
#include <memory>
#include <span>

namespace nlib {

using namespace Qt::StringLiterals;

namespace {

// Separates the fixed brushes from the user ones: ClearUserBrushes keeps lower IDs and deletes the
// rest. The index given to AddUserBrush must therefore not be negative; -1 would give ID 999,
// which is never cleared.
constexpr int32_t cUserBrushBase = 1000;

// One fixed brush with both its colours: the base constructor uses the first, the monochrome print
// sheet replaces it with the second.
struct TBrushRow {
    int32_t id;
    TBrushStyle style;
    uint32_t base;       // RGB
    uint32_t monochrome; // RGB
};

// Brush 0 is the sheet's own default (white, solid) in every variant.
constexpr TBrushStyle S = TBrushStyle::bsSolid;
constexpr TBrushStyle C = TBrushStyle::bsClear;
// IDs must be unique, because adding an ID that a sheet already holds raises an error. Variants
// look brushes up by these IDs, so a row they name cannot be dropped alone.
constexpr TBrushRow cBrushes[] = {
    {1, C, 0xFFFFFF, 0xFFFFFF},  {2, S, 0xFFFFFF, 0x000000},  {3, S, 0x000000, 0x000000},
    {4, S, 0xFFFFFF, 0xFFFFFF},  {5, S, 0x000000, 0x000000},  {10, S, 0xFFFFFF, 0x000000},
    {11, S, 0xC8C8C8, 0xFFFFFF}, {12, S, 0xA52A2A, 0xFFFFFF}, {13, S, 0x4682B4, 0x808080},
    {14, S, 0x75BAFF, 0xFFFFFF}, {15, S, 0x4682B4, 0x808080}, {16, S, 0x7ACA7A, 0xFFFFFF},
    {17, S, 0xDA6F0F, 0xFFFFFF}, {18, S, 0xFB8E35, 0x808080}, {19, S, 0x808080, 0x808080},
    {21, S, 0x696969, 0xFFFFFF}, {22, S, 0xC8C8C8, 0xFFFFFF}, {23, S, 0xA0A0A0, 0xFFFFFF},
    {24, S, 0x606060, 0xFFFFFF}, {30, C, 0xFFFFFF, 0xFFFFFF}, {31, S, 0xFEFEE7, 0xFFFFFF},
    {32, S, 0xFFFD8D, 0xFFFFFF}, {33, S, 0xFF8800, 0xFFFFFF}, {41, S, 0x848484, 0x000000},
    {42, S, 0x6B6B6B, 0x000000}, {51, S, 0xFFFFFF, 0xFFFFFF}, {52, S, 0x808080, 0x808080},
    {53, S, 0xFFFFFF, 0xFFFFFF}, {54, S, 0xE0E0E0, 0x000000}, {61, S, 0xA52A2A, 0xFFFFFF},
    {62, S, 0x4682B4, 0xFFFFFF},
};

struct TFontRow {
    int32_t id;
    uint32_t color; // RGB
    double height;
    TNLScaleUnit unit;
};
// Font 2 is the one measured in world units; the others have a height in millimetres.
constexpr TFontRow cFonts[] = {
    {1, 0x000000, 5.0, TNLScaleUnit::suMillimeter}, {2, 0x000000, 18.0, TNLScaleUnit::suWorld},
    {3, 0x000000, 5.0, TNLScaleUnit::suMillimeter}, {4, 0xFF0000, 5.0, TNLScaleUnit::suMillimeter},
    {5, 0x0000FF, 5.0, TNLScaleUnit::suMillimeter}, {6, 0xFF0000, 5.0, TNLScaleUnit::suMillimeter},
};

struct TPenRow {
    int32_t id;
    TPenStyle style;
    TPenMode mode;
    uint32_t color; // RGB
};
// Pens 11/12, 21/22 and 31/32 are pairs of a solid and a dashed pen in the same colour. Pen 3 is
// the only one in xor mode.
constexpr TPenRow cPens[] = {
    {1, TPenStyle::psSolid, TPenMode::pmCopy, 0x000000},  {2, TPenStyle::psClear, TPenMode::pmCopy, 0x000000},
    {3, TPenStyle::psDot, TPenMode::pmXor, 0x000000},     {4, TPenStyle::psSolid, TPenMode::pmCopy, 0x000000},
    {5, TPenStyle::psDash, TPenMode::pmCopy, 0x000000},   {11, TPenStyle::psSolid, TPenMode::pmCopy, 0x000000},
    {12, TPenStyle::psDash, TPenMode::pmCopy, 0x000000},  {21, TPenStyle::psSolid, TPenMode::pmCopy, 0xC0C0C0},
    {22, TPenStyle::psDash, TPenMode::pmCopy, 0xC0C0C0},  {31, TPenStyle::psSolid, TPenMode::pmCopy, 0x808080},
    {32, TPenStyle::psDash, TPenMode::pmCopy, 0x808080},
};

/// The pen that only the screen variants draw (dotted, xor).
void ClearPen3(TNLStyleSheet& sheet)
{
    // Pen 3 stays in the sheet and can still be looked up; only its style changes. The base
    // constructor must have added it before this call.
    sheet.GetPen(3)->SetStyle(TPenStyle::psClear);
}

} // namespace

TTDB40StyleSheet::TTDB40StyleSheet(TNLCustomNode* parent) : TNLStyleSheet(parent)
{
    for (const TBrushRow& row : cBrushes) {
        TNLBrushStyle* brush = AddBrush(row.id);
        brush->SetStyle(row.style);
        // The tables write red in the highest of the three bytes, TColor has it in the lowest, so
        // 0xA52A2A has to become 0x2A2AA5.
        brush->SetColor(RGBToColor(row.base));
    }
    for (const TFontRow& row : cFonts) {
        TNLFontStyle* font = AddFont(row.id);
        font->SetColor(RGBToColor(row.color));
        font->SetHeight(row.height);
        font->SetHeightUnit(row.unit);
    }
    for (const TPenRow& row : cPens) {
        TNLPenStyle* pen = AddPen(row.id);
        pen->SetStyle(row.style);
        pen->SetMode(row.mode);
        pen->SetColor(RGBToColor(row.color));
    }
    AddLinePattern(1)->SetLinePatternRec(TNLLinePatternRec::Create({5, 1, 1, 1}, 1.0, TNLScaleUnit::suMillimeter));
    AddLinePattern(2)->SetLinePatternRec(TNLLinePatternRec::Create({5, 1, 1, 1, 1, 1}, 1.0, TNLScaleUnit::suMillimeter));
    // The format prints the measured value without decimals, 12.6 as "13".
    AddMeasure(1)->SetMeasureRec(TNLMeasureRec::Create(10.0, 7.0, 2.0, 3.5, 1.0, TNLScaleUnit::suMillimeter, u"%.0f"_s));
}

TTDB40SmallScreenStyleSheet::TTDB40SmallScreenStyleSheet(TNLCustomNode* parent) : TTDB40ScreenStyleSheet(parent)
{
    // Only the number changes; the unit stays the millimetre set by the base constructor. Font 1
    // keeps its 5 mm and font 2 its world height.
    for (int32_t id : {3, 4, 5, 6})
        GetFont(id)->SetHeight(3.5);
    // The five values are 0.6 times those of the base constructor: 10 becomes 6, 7 becomes 4.2, 2
    // becomes 1.2, 3.5 becomes 2.1 and 1 becomes 0.6. Change both places together to keep the
    // proportions.
    TNLMeasureStyle* measure = GetMeasure(1);
    measure->SetDistance1(6.0);
    measure->SetDistanceN(4.2);
    measure->SetOverhang(1.2);
    measure->SetArrowLength(2.1);
    measure->SetArrowWidth(0.6);
}

TTDB40MetafileStyleSheet::TTDB40MetafileStyleSheet(TNLCustomNode* parent) : TTDB40StyleSheet(parent)
{
    ClearPen3(*this);
}

TTDB40DXFStyleSheet::TTDB40DXFStyleSheet(TNLCustomNode* parent) : TTDB40StyleSheet(parent)
{
    ClearPen3(*this);
    for (int32_t id : {30, 31, 32})
        GetBrush(id)->SetLayer(u"KORplan_ISO"_s);
    for (int32_t id : {61, 62})
        GetBrush(id)->SetStyle(TBrushStyle::bsClear);
}

TTDB40PrintColorStyleSheet::TTDB40PrintColorStyleSheet(TNLCustomNode* parent) : TTDB40StyleSheet(parent)
{
    ClearPen3(*this);
}

TTDB40PrintMonochromeStyleSheet::TTDB40PrintMonochromeStyleSheet(TNLCustomNode* parent) : TTDB40StyleSheet(parent)
{
    // AddUserBrush reads this mode to decide whether a user colour is turned into grey. The fixed
    // brushes do not depend on it; they are recoloured from the table below.
    SetMonochromeMode(true);
    ClearPen3(*this);
    for (int32_t id : {4, 5, 6})
        GetFont(id)->SetColor(TColor(0));
    // The table decides, not ColorToGrey: brush 12 (0xA52A2A) becomes white here, while its
    // computed grey would be 0x4F4F4F. Styles are untouched, so brushes 1 and 30 stay clear.
    for (const TBrushRow& row : cBrushes)
        GetBrush(row.id)->SetColor(RGBToColor(row.monochrome));
}

TTDB40PrintHYSMonochromeStyleSheet::TTDB40PrintHYSMonochromeStyleSheet(TNLCustomNode* parent)
    : TTDB40PrintMonochromeStyleSheet(parent)
{
    // Runs after the monochrome constructor and overrides its colours. Brushes 13, 15, 18 and 52
    // go from 0x808080 to white; 21 and 22 are white already.
    for (int32_t id : {13, 15, 18, 21, 22, 52})
        GetBrush(id)->SetColor(RGBToColor(0xFFFFFF));
}

// -- registry

namespace {

// The seven sheets the unit owns and the registry that lists them and the other layers' ones.
struct TCatalogueStyleSheetSet {
    std::unique_ptr<TTDB40ScreenStyleSheet> Screen = std::make_unique<TTDB40ScreenStyleSheet>();
    std::unique_ptr<TTDB40SmallScreenStyleSheet> SmallScreen = std::make_unique<TTDB40SmallScreenStyleSheet>();
    std::unique_ptr<TTDB40MetafileStyleSheet> Metafile = std::make_unique<TTDB40MetafileStyleSheet>();
    std::unique_ptr<TTDB40DXFStyleSheet> DXF = std::make_unique<TTDB40DXFStyleSheet>();
    std::unique_ptr<TTDB40PrintColorStyleSheet> PrintColor = std::make_unique<TTDB40PrintColorStyleSheet>();
    std::unique_ptr<TTDB40PrintMonochromeStyleSheet> PrintMonochrome =
        std::make_unique<TTDB40PrintMonochromeStyleSheet>();
    std::unique_ptr<TTDB40PrintHYSMonochromeStyleSheet> PrintHYSMonochrome =
        std::make_unique<TTDB40PrintHYSMonochromeStyleSheet>();
    // Must stay the last member: members are initialised in order of declaration, and this one
    // reads the pointers above. It does not own what it lists, so sheets appended later are not
    // deleted with the set.
    std::vector<TNLStyleSheet*> Registry{Screen.get(),     SmallScreen.get(), Metafile.get(),
                                         DXF.get(),        PrintColor.get(),  PrintMonochrome.get(),
                                         PrintHYSMonochrome.get()};
};

// Filled by CreateCatalogueStyleSheets, emptied by FreeCatalogueStyleSheets.
ProcessSlot<std::unique_ptr<TCatalogueStyleSheetSet>>& CatalogueStyleSheetSlot()
{
    static ProcessSlot<std::unique_ptr<TCatalogueStyleSheetSet>> slot("catalogue style sheets");
    return slot;
}

TCatalogueStyleSheetSet* CatalogueStyleSheetSet() { return CatalogueStyleSheetSlot().Get().get(); }

// The sheets user brushes reach; none while the sheets are not made.
std::span<TNLStyleSheet* const> UserBrushSheets()
{
    // A view of the registry, not a copy; appending to the registry during a loop over it could
    // leave the view dangling.
    TCatalogueStyleSheetSet* set = CatalogueStyleSheetSet();
    return set ? std::span<TNLStyleSheet* const>(set->Registry) : std::span<TNLStyleSheet* const>();
}

} // namespace

// The set keeps ownership, so callers must not delete the sheet or use it after the set is freed
// or replaced. The six accessors below work alike.
TTDB40ScreenStyleSheet* ScreenStyleSheet()
{
    TCatalogueStyleSheetSet* set = CatalogueStyleSheetSet();
    return set ? set->Screen.get() : nullptr;
}

TTDB40SmallScreenStyleSheet* SmallScreenStyleSheet()
{
    TCatalogueStyleSheetSet* set = CatalogueStyleSheetSet();
    return set ? set->SmallScreen.get() : nullptr;
}

TTDB40MetafileStyleSheet* MetafileStyleSheet()
{
    TCatalogueStyleSheetSet* set = CatalogueStyleSheetSet();
    return set ? set->Metafile.get() : nullptr;
}

TTDB40DXFStyleSheet* DXFStyleSheet()
{
    TCatalogueStyleSheetSet* set = CatalogueStyleSheetSet();
    return set ? set->DXF.get() : nullptr;
}

TTDB40PrintColorStyleSheet* PrintColorStyleSheet()
{
    TCatalogueStyleSheetSet* set = CatalogueStyleSheetSet();
    return set ? set->PrintColor.get() : nullptr;
}

TTDB40PrintMonochromeStyleSheet* PrintMonochromeStyleSheet()
{
    TCatalogueStyleSheetSet* set = CatalogueStyleSheetSet();
    return set ? set->PrintMonochrome.get() : nullptr;
}

TTDB40PrintHYSMonochromeStyleSheet* PrintHYSMonochromeStyleSheet()
{
    TCatalogueStyleSheetSet* set = CatalogueStyleSheetSet();
    return set ? set->PrintHYSMonochrome.get() : nullptr;
}

// Returns the live list, so appending to it registers a sheet for user brushes. Whoever appends
// one has to take it out before destroying it, since the brush functions follow every pointer.
std::vector<TNLStyleSheet*>& CatalogueStyleSheets()
{
    TCatalogueStyleSheetSet* set = CatalogueStyleSheetSet();
    if (!set)
        throw Exception(u"CatalogueStyleSheets not created"_s);
    return set->Registry;
}

void ClearUserBrushes()
{
    for (TNLStyleSheet* sheet : UserBrushSheets()) {
        int32_t i = 0;
        // The index advances only past a brush that is kept, because a deletion moves the next one
        // into its place. With IDs 62, 1000, 1001 it stops at index 1 and deletes there twice. The
        // count is read again on each turn as it shrinks.
        while (i < sheet->BrushCount()) {
            const int32_t id = sheet->GetBrushID(i);
            if (id < cUserBrushBase)
                ++i;
            else
                sheet->DelBrush(id);
        }
    }
}

TColor ColorToGrey(TColor AColor)
{
    const uint32_t c = uint32_t(int32_t(ColorToRGB(AColor)));
    const double red = c & 0xFFu;
    const double green = (c >> 8) & 0xFFu;
    const double blue = (c >> 16) & 0xFFu;
    // The weights add up to 1, so the result stays within 0 to 255 and fits each byte. Pure red
    // gives 0.299 * 255 = 76.245, rounded to 76, and the colour 0x4C4C4C.
    const uint32_t grey = uint32_t(Round(0.299 * red + 0.587 * green + 0.114 * blue));
    return TColor(int32_t(grey | (grey << 8) | (grey << 16)));
}

void AddUserBrush(int32_t AIndex, TColor AColor)
{
    for (TNLStyleSheet* sheet : UserBrushSheets()) {
        TNLBrushStyle* brush = sheet->AddBrush(cUserBrushBase + AIndex);
        brush->SetColor(AColor);
        // Asks the sheet's mode, not its class, so appended sheets in monochrome mode get the grey
        // too.
        if (sheet->MonochromeMode())
            brush->SetColor(ColorToGrey(AColor));
    }
}

// The new set is complete before the slot is touched, so an exception while building it leaves the
// slot as it was. A new set's registry starts with its own seven sheets; sheets appended to an
// earlier one must be appended again.
void CreateCatalogueStyleSheets()
{
    (void)CatalogueStyleSheetSlot().Exchange(std::make_unique<TCatalogueStyleSheetSet>());
}

void FreeCatalogueStyleSheets() { CatalogueStyleSheetSlot().Clear(); }

// The bodies are empty because these classes add no members of their own; they differ only in what
// their constructors set.
NL_REGISTER_CLASS(TTDB40StyleSheet, "TDB40.StyleSheet") {}
NL_REGISTER_CLASS(TTDB40ScreenStyleSheet, "TDB40.StyleSheet") {}
NL_REGISTER_CLASS(TTDB40SmallScreenStyleSheet, "TDB40.StyleSheet") {}
NL_REGISTER_CLASS(TTDB40MetafileStyleSheet, "TDB40.StyleSheet") {}
NL_REGISTER_CLASS(TTDB40DXFStyleSheet, "TDB40.StyleSheet") {}
NL_REGISTER_CLASS(TTDB40PrintColorStyleSheet, "TDB40.StyleSheet") {}
NL_REGISTER_CLASS(TTDB40PrintMonochromeStyleSheet, "TDB40.StyleSheet") {}
NL_REGISTER_CLASS(TTDB40PrintHYSMonochromeStyleSheet, "TDB40.StyleSheet") {}

} // namespace nlib
