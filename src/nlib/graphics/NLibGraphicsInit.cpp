/*
 * Starts and stops the graphics library in two separate steps. Registration announces the types to
 * the registry as one phase, once per process, and then has TNLGraphicElement register its object
 * creator. Initialisation fills the process-wide text measurer slot and creates the catalogue
 * style sheets, and shutdown releases them. A shared counter pairs the init and shutdown calls, so
 * nested users can each make their own pair and the state lasts until the last of them is done.
 */
#include "nlib/graphics/NLibGraphicsInit.h"

#include "nlib/core/Rtti.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/NLib5RtfUtils.h"
#include "nlib/graphics/StyleRecords.h"
#include "nlib/graphics/TNLBitmapGraphic.h"
#include "nlib/graphics/TNLCustomBarcode.h"
#include "nlib/graphics/TNLDocument.h"
#include "nlib/graphics/TNLGraphic.h"
#include "nlib/graphics/TNLGraphicDocument.h"
#include "nlib/graphics/TNLGraphicTable.h"
#include "nlib/graphics/TNLGraphicView.h"
#include "nlib/graphics/TNLMeasure.h"
#include "nlib/graphics/TNLPDFDocument.h"
#include "nlib/graphics/TNLPage.h"
#include "nlib/graphics/TNLPenGraphic.h"
#include "nlib/graphics/TNLTextGraphic.h"
#include "nlib/graphics/TNLPainter.h"
#include "nlib/graphics/TNLStyleSheet.h"
#include "nlib/graphics/TTDB40StyleSheet.h"

#include <QGuiApplication>

namespace nlib {

namespace {
// InitNLibGraphics calls not yet matched by a shutdown. It is a plain int without a lock, so the
// calls must not run at the same time.
int g_initCount = 0;

// Each TypeOf is called for its effect and its result dropped. The enumerations and style records
// come ahead of the styles and style lists built on them; a new type needs its own line here.
void RegisterGraphicsTypes()
{
    TypeOf<TPenMode>();
    TypeOf<TPenStyle>();
    TypeOf<TBrushStyle>();
    TypeOf<TNLPenRec>();
    TypeOf<TNLLinePatternRec>();
    TypeOf<TNLBrushRec>();
    TypeOf<TNLFontRec>();
    TypeOf<TNLMeasureRec>();
    TypeOf<TNLArrowRec>();
    TypeOf<TNLCustomStyle>();
    TypeOf<TNLPenStyle>();
    TypeOf<TNLLinePatternStyle>();
    TypeOf<TNLBrushStyle>();
    TypeOf<TNLFontStyle>();
    TypeOf<TNLMeasureStyle>();
    TypeOf<TNLArrowStyle>();
    TypeOf<TNLStyleList<TNLPenStyle>>();
    TypeOf<TNLStyleList<TNLLinePatternStyle>>();
    TypeOf<TNLStyleList<TNLBrushStyle>>();
    TypeOf<TNLStyleList<TNLFontStyle>>();
    TypeOf<TNLStyleList<TNLMeasureStyle>>();
    TypeOf<TNLStyleList<TNLArrowStyle>>();
    TypeOf<TNLViewMode>();
    TypeOf<TNLGraphicElement>();
    TypeOf<TNLTabLineTyp>();
    TypeOf<TNLTabWrapMode>();
    TypeOf<TNLTabCalcMode>();
    TypeOf<TNLTabStyleParameter>();
    TypeOf<TNLTabStyleParameters>();
    TypeOf<TNLTabColumn>();
    TypeOf<TNLCustomTabCell>();
    TypeOf<TNLTabHeader>();
    TypeOf<TNLTabFooter>();
    TypeOf<TNLTabCell>();
    TypeOf<TNLTabSubtotalCell>();
    TypeOf<TNLTabHeaderRow>();
    TypeOf<TNLTabFooterRow>();
    TypeOf<TNLTabRow>();
    TypeOf<TNLTabSubtotalRow>();
    TypeOf<TNLGraphicTable>();
    TypeOf<TNLTabTyp>();
    TypeOf<TNLDocFrame>();
    TypeOf<TNLSectionDocFrame>();
    TypeOf<TNLPageDocFrame>();
    TypeOf<TNLHeader>();
    TypeOf<TNLFooter>();
    TypeOf<TNLContent>();
    TypeOf<TNLBackground>();
    TypeOf<TNLForeground>();
    TypeOf<TNLGraphicPage>();
    TypeOf<TNLDocumentSection>();
    TypeOf<TNLDocumentSectionList>();
    TypeOf<TNLGraphicDocument>();
    TypeOf<TNLGraphicGroup>();
    TypeOf<TNLDeepSortingGraphicGroup>();
    TypeOf<TNLPenGraphic>();
    TypeOf<TNLLinePatternGraphic>();
    TypeOf<TNLBrushGraphic>();
    TypeOf<TNLFontGraphic>();
    TypeOf<TNLMeasureGraphic>();
    TypeOf<TNLArrowGraphic>();
    TypeOf<TNLGraphic>();
    TypeOf<TNLPolyline>();
    TypeOf<TNLPolygon>();
    TypeOf<TNLTextGraphic>();
    TypeOf<TNLLabel>();
    TypeOf<TNLMeasure>();
    TypeOf<TNLArrow>();
    TypeOf<TNLGraphicView>();
    TypeOf<TNLCustomBarcode>();
    TypeOf<TNLCode39>();
    TypeOf<TNLCodabar>();
    TypeOf<TNLBitmapGraphic>();
    TypeOf<TNLVCLGraphic>();
    TypeOf<TNLStyleSheet>();
    TypeOf<TTDB40StyleSheet>();
    TypeOf<TTDB40ScreenStyleSheet>();
    TypeOf<TTDB40SmallScreenStyleSheet>();
    TypeOf<TTDB40MetafileStyleSheet>();
    TypeOf<TTDB40DXFStyleSheet>();
    TypeOf<TTDB40PrintColorStyleSheet>();
    TypeOf<TTDB40PrintMonochromeStyleSheet>();
    TypeOf<TTDB40PrintHYSMonochromeStyleSheet>();
    TypeOf<TNLPage>();
    TypeOf<TNLDocument>();
    TypeOf<TNLPDFPage>();
    TypeOf<TNLListNode<TNLPDFPage>>();
    TypeOf<TNLPDFPageList>();
    TypeOf<TNLPDFDocument>();
}
} // namespace

void RegisterNLibGraphics()
{
    // Set before the work starts, so a call that arrives during the registration returns at once
    // instead of opening the phase a second time.
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    TypeRegistry::BeginRegistration(u"nlib_graphics");
    RegisterGraphicsTypes();
    TypeRegistry::EndRegistration();
    // Done after the phase is closed, and guarded by the same flag, so it too happens once.
    TNLGraphicElement::RegisterObjectCreator();
}

void InitNLibGraphics()
{
    // The old value decides: the first call sees 0 and goes on, a second sees 1, leaves the count
    // at 2 and returns.
    if (g_initCount++ > 0)
        return;
    // Fonts need the GUI application; without one text widths stay 0.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        (void)TNLTextMeasurer::Slot().Exchange(CreateFontMetricsMeasurer());
    // Runs with or without a GUI application; only the measurer depends on one.
    CreateCatalogueStyleSheets();
}

void ShutdownNLibGraphics()
{
    // Zero is tested first so that a shutdown without an init cannot push the count below 0. After
    // two inits the first shutdown takes 2 to 1 and returns, the second reaches 0 and releases.
    if (g_initCount == 0 || --g_initCount > 0)
        return;
    // The sheets go first and the measurer last, the reverse of their creation.
    FreeCatalogueStyleSheets();
    FreeRtfRichEdit();
    TNLTextMeasurer::Slot().Clear();
}

} // namespace nlib
