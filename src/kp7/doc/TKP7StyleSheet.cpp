/*
 * Builds the application's four drawing sheets and manages their lifetime. Each constructor lets
 * its catalogue base set up the styles and then applies the shared lettering and dimension
 * changes. The sheets sit in one static holder that the accessors read; CreateKP7StyleSheets fills
 * it and enters them in the catalogue list, and FreeKP7StyleSheets undoes both.
 */
#include "kp7/doc/TKP7StyleSheet.h"

#include "nlib/core/Rtti.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/graphics/TNLStyleSheet.h"

#include <algorithm>

namespace kp7 {

using namespace nlib;

namespace {

void SmallLettering(TNLStyleSheet& ASheet)
{
    // Font or measure styles the sheet doesn't have are skipped, so this suits sheets with
    // differing sets of styles.
    for (int32_t id : {3, 4, 5, 6})
        if (TNLFontStyle* font = ASheet.GetFont(id))
            font->SetHeight(3.5);
    if (TNLMeasureStyle* measure = ASheet.GetMeasure(1)) {
        measure->SetDistance1(6.0);
        measure->SetDistanceN(4.2);
        measure->SetOverhang(1.2);
        measure->SetArrowLength(2.1);
        measure->SetArrowWidth(0.6);
    }
}

// Owns the sheets through plain pointers: the end of the program doesn't delete them, only
// FreeKP7StyleSheets does. All four are made and freed together, so Screen alone tells whether
// they exist.
struct Sheets {
    TKP7ScreenStyleSheet* Screen = nullptr;
    TKP7PrintColorStyleSheet* Color = nullptr;
    TKP7PrintMonochromeStyleSheet* Monochrome = nullptr;
    TKP7PrintHYSMonochromeStyleSheet* HYSMonochrome = nullptr;
};

Sheets& TheSheets()
{
    static Sheets sheets;
    return sheets;
}

// Takes the sheet out of the list before deleting it, so the list never holds a dangling pointer.
// A null ARegistry skips that step. The pointer is reset to nullptr, which makes the accessors
// answer nullptr and lets CreateKP7StyleSheets run again. It is a template because a reference to
// a base pointer could not bind to the holder's typed members.
template<class T> void FreeSheet(T*& ASheet, std::vector<TNLStyleSheet*>* ARegistry)
{
    if (ARegistry)
        ARegistry->erase(std::remove(ARegistry->begin(), ARegistry->end(), ASheet), ARegistry->end());
    delete std::exchange(ASheet, nullptr);
}

} // namespace

TKP7ScreenStyleSheet::TKP7ScreenStyleSheet(TNLCustomNode* parent) : TTDB40ScreenStyleSheet(parent) { SmallLettering(*this); }

TKP7PrintColorStyleSheet::TKP7PrintColorStyleSheet(TNLCustomNode* parent) : TTDB40PrintColorStyleSheet(parent)
{
    SmallLettering(*this);
}

TKP7PrintMonochromeStyleSheet::TKP7PrintMonochromeStyleSheet(TNLCustomNode* parent)
    : TTDB40PrintMonochromeStyleSheet(parent)
{
    SetMonochromeMode(true);
    SmallLettering(*this);
}

TKP7PrintHYSMonochromeStyleSheet::TKP7PrintHYSMonochromeStyleSheet(TNLCustomNode* parent)
    : TTDB40PrintHYSMonochromeStyleSheet(parent)
{
    SetMonochromeMode(true);
    SmallLettering(*this);
}

TKP7ScreenStyleSheet* KP7ScreenStyleSheet() { return TheSheets().Screen; }
TKP7PrintColorStyleSheet* KP7PrintColorStyleSheet() { return TheSheets().Color; }
TKP7PrintMonochromeStyleSheet* KP7PrintMonochromeStyleSheet() { return TheSheets().Monochrome; }
TKP7PrintHYSMonochromeStyleSheet* KP7PrintHYSMonochromeStyleSheet() { return TheSheets().HYSMonochrome; }

void CreateKP7StyleSheets()
{
    Sheets& s = TheSheets();
    if (s.Screen)
        return;
    s.Screen = new TKP7ScreenStyleSheet;
    s.Color = new TKP7PrintColorStyleSheet;
    s.Monochrome = new TKP7PrintMonochromeStyleSheet;
    s.HYSMonochrome = new TKP7PrintHYSMonochromeStyleSheet;
    std::vector<TNLStyleSheet*>& registry = CatalogueStyleSheets();
    // Appended at the end, so the sheets already in the list keep their places.
    registry.insert(registry.end(), {s.Screen, s.Color, s.Monochrome, s.HYSMonochrome});
}

void FreeKP7StyleSheets()
{
    Sheets& s = TheSheets();
    if (!s.Screen)
        return;
    // The catalogue sheets may be gone already when the graphics library shut down first.
    std::vector<TNLStyleSheet*>* registry = nullptr;
    try {
        registry = &CatalogueStyleSheets();
    } catch (...) {
        // With no list left there is nothing to unregister, but the sheets are still this holder's
        // to delete.
        registry = nullptr;
    }
    FreeSheet(s.Screen, registry);
    FreeSheet(s.Color, registry);
    FreeSheet(s.Monochrome, registry);
    FreeSheet(s.HYSMonochrome, registry);
}

// All four classes register under the same string, so it alone doesn't tell them apart.
NL_REGISTER_CLASS(TKP7ScreenStyleSheet, "KP7.StyleSheet") {}
NL_REGISTER_CLASS(TKP7PrintColorStyleSheet, "KP7.StyleSheet") {}
NL_REGISTER_CLASS(TKP7PrintMonochromeStyleSheet, "KP7.StyleSheet") {}
NL_REGISTER_CLASS(TKP7PrintHYSMonochromeStyleSheet, "KP7.StyleSheet") {}

void RegisterTypesOfTKP7StyleSheet()
{
    TypeOf<TKP7ScreenStyleSheet>();
    TypeOf<TKP7PrintColorStyleSheet>();
    TypeOf<TKP7PrintMonochromeStyleSheet>();
    TypeOf<TKP7PrintHYSMonochromeStyleSheet>();
}

} // namespace kp7
