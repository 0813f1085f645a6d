/*
 * Lays out what the application's printed documents share, and gives them helpers to stack text.
 * MakeDocument runs the base build, stores the project and product data in their application types
 * and only then draws logo, header and footer, because the header reads the stored project data.
 * The text helpers share a cursor, AY, passed by reference: each draws at it and leaves it where
 * the next one starts, so callers stack lines by calling them in turn. Among them only DrawRemarks
 * turns the page, and afterwards the cursor belongs to the new active page.
 */
#include "kp7/doc/TKP7Document.h"

#include "k40/appl/TKommissionData.h"
#include "k40/appl/Tk40Modul.h"
#include "k40/product/Tk40Product.h"
#include "kp7/data/Tkp7ProductData.h"
#include "kp7/data/Tkp7ProjectData.h"
#include "nlib/app/TNLAddress.h"
#include "nlib/core/Rtti.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLGraphicDocument.h"
#include "nlib/util/DateTime.h"

using namespace Qt::StringLiterals;

namespace kp7 {

using namespace nlib;

namespace {
/// The longest remark line printed as one; longer lines are cut into pieces of this length.
constexpr int cRemarkLineLength = 80;

TFontStyles Bold() { return TFontStyles{TFontStyle::fsBold}; }
} // namespace

void TKP7Document::SetupPage(TNLGraphicDocument* ADoc)
{
    // The base runs first, so the margins and heights below have the last word over any it sets.
    Tk40Document::SetupPage(ADoc);
    ADoc->SetPageMargin(TNLRect2d(25, 8, 10, 5));
    ADoc->SetHeaderHeight(25);
    ADoc->SetFooterHeight(6);
}

void TKP7Document::MakeDocument(TNLGraphicDocument* ADoc)
{
    Tk40Document::MakeDocument(ADoc);
    // Either cast gives nullptr when the data is missing or of another type, so users of these
    // pointers have to test them, as MakeHeader does.
    FTempKP7ProjectData = dynamic_cast<Tkp7ProjectData*>(K40TempProjectData());
    FTempKP7ProductData = dynamic_cast<Tkp7ProductData*>(K40TempProductData());
    MakeLogo(ADoc);
    MakeFooter(ADoc);
}

void TKP7Document::MakeLogo(TNLGraphicDocument* ADoc)
{
    TNLHeader* header = ADoc->ActiveSection()->Header();
    // The picture ends flush with the right edge, and its height of 24.9 just fits the header
    // height of 25 from SetupPage.
    header->PNGResource(header->Width() - 33.1, 0, 33.1, 24.9,
                        QString::fromUtf16(Monochrome() ? cKP7DocLogoMonochrome : cKP7DocLogoColor));
    MakeHeader(ADoc);
}

void TKP7Document::MakeHeader(TNLGraphicDocument* ADoc)
{
    TNLHeader* header = ADoc->ActiveSection()->Header();
    header->SetFont(u"Arial"_s, Bold(), TColor(0), 10, TNLScaleUnit::suMillimeter);
    header->Text(0, 0, TNLAlign::aLeftTop, GetName());
    // Without product data the header holds only the document's name and the rule.
    if (k40::Tk40ProductData* data = K40TempProductData()) {
        header->SetFont(u"Arial"_s, Bold(), TColor(0), 5, TNLScaleUnit::suMillimeter);
        header->Text(0, 11.5, TNLAlign::aLeftTop, data->Bezeichnung());
        header->SetFont(Capt2Font());
        // Modules live in projects of the application, whose data holds the commission; a
        // document planted elsewhere prints the line without one.
        const QString kommission = FTempKP7ProjectData ? FTempKP7ProjectData->KommissionData()->Kommission() : QString();
        const QString modul = K40TempModul() ? K40TempModul()->Bezeichnung() : QString();
        header->Text(0, 18, TNLAlign::aLeftTop, u"Kommission: "_s + kommission + u"   -   "_s + modul);
    }
    header->SetPen(ThinPen());
    // Stops 40 short of the right edge, which leaves 6.9 clear before the logo of width 33.1.
    header->LineX(0, 17.5, header->Width() - 40);
}

void TKP7Document::MakeFooter(TNLGraphicDocument* ADoc)
{
    TNLFooter* footer = ADoc->ActiveSection()->Footer();
    footer->SetFont(Capt3Font());
    // Anchored at its right end, so a longer page number grows to the left. %PN and %PC go into
    // the text as they are; no numbers are filled in here.
    footer->Text(footer->Width(), 0, TNLAlign::aRightTop, u"Seite %PN von %PC"_s);
    footer->SetPen(ThinPen());
    footer->LineX(0, 0, footer->Width());
}

void TKP7Document::DrawCaption(TNLDocFrame* AFrame, double AX, double& AY, double AW, double AS, const QString& AText)
{
    AFrame->SetFont(u"Arial"_s, TFontStyles{}, TColor(0), 2.5, TNLScaleUnit::suMillimeter);
    AFrame->Text(AX + 2, AY, TNLAlign::aLeftTop, AW - 4, AText);
    AFrame->SetPen(ThinPen());
    AFrame->LineX(AX, AY + 2.75, AW);
    AY += AS;
}

void TKP7Document::DrawValue(TNLDocFrame* AFrame, double AX, double& AY, double AW, double AS, const QString& AText)
{
    if (AText.isEmpty())
        return;
    AFrame->SetFont(Val2Font());
    AFrame->Text(AX, AY, TNLAlign::aLeftTop, AW, AText);
    AY += AS;
}

// AC is the width of the caption column and AV that of the value column. The caption gets AC - 1,
// which keeps a gap of 1 before the value. An empty value drops its caption too, so no label
// stands alone.
void TKP7Document::DrawCaptionValue(TNLDocFrame* AFrame, double AX, double& AY, double AC, double AV, double AS,
                                    const QString& ACaption, const QString& AValue)
{
    if (AValue.isEmpty())
        return;
    AFrame->SetFont(Capt3Font());
    AFrame->Text(AX, AY, TNLAlign::aLeftTop, AC - 1, ACaption);
    AFrame->SetFont(Val2Font());
    AFrame->Text(AX + AC, AY, TNLAlign::aLeftTop, AV, AValue);
    AY += AS;
}

void TKP7Document::DrawDate(TNLDocFrame* AFrame, double AX, double& AY, double AC, double AV, double AS,
                            const QString& ACaption, double ADate)
{
    // Written as a negation so that a NaN date is skipped as well.
    if (!(ADate > 0))
        return;
    DrawCaptionValue(AFrame, AX, AY, AC, AV, AS, ACaption, FormatDateTime(u"dd.mm.yyyy", ADate));
}

void TKP7Document::DrawAddress(TNLDocFrame* AFrame, double AX, double& AY, double AW, double AS,
                               const TNLAddress* AAddress)
{
    if (!AAddress)
        return;
    DrawValue(AFrame, AX, AY, AW, AS, AAddress->Name1());
    DrawValue(AFrame, AX, AY, AW, AS, AAddress->Name2());
    DrawValue(AFrame, AX, AY, AW, AS, AAddress->StrNr());
    // Tested before joining, because the space between the two would make the joined text
    // non-empty and DrawValue would then use up a blank line.
    if (!(AAddress->PLZ() + AAddress->Ort()).isEmpty())
        DrawValue(AFrame, AX, AY, AW, AS, AAddress->PLZ() + u' ' + AAddress->Ort());
}

void TKP7Document::DrawAddressContacts(TNLDocFrame* AFrame, double AX, double& AY, double AW, double AS,
                                       const TNLAddress* AAddress)
{
    // DrawAddress makes the same test, but the contact fields below read the address directly.
    if (!AAddress)
        return;
    DrawAddress(AFrame, AX, AY, AW, AS, AAddress);
    const double c = 12;
    // Caption and value columns together end 1 short of AW: for AW = 80 the values start at 12,
    // are 67 wide and end at 79.
    const double v = AW - 13;
    DrawCaptionValue(AFrame, AX, AY, c, v, AS, u"Fon"_s, AAddress->Telefon());
    DrawCaptionValue(AFrame, AX, AY, c, v, AS, u"Mobil"_s, AAddress->Mobil());
    DrawCaptionValue(AFrame, AX, AY, c, v, AS, u"Fax"_s, AAddress->Fax());
    DrawCaptionValue(AFrame, AX, AY, c, v, AS, u"Mail"_s, AAddress->Mail());
}

QStringList TKP7Document::RemarkLines(const QString& AText)
{
    QString text = AText;
    // CR LF pairs go first; replacing single CRs first would turn each pair into two breaks and
    // add a blank line.
    text.replace(u"\r\n"_s, u"\n"_s);
    text.replace(u'\r', u'\n');
    QStringList lines;
    for (const QString& line : text.split(u'\n')) {
        if (line.size() <= cRemarkLineLength) {
            lines << line;
            continue;
        }
        // A line of 170 characters gives pieces of 80, 80 and 10, cut without regard to words.
        // Empty lines pass the length test above and stay as blank lines.
        for (qsizetype i = 0; i < line.size(); i += cRemarkLineLength)
            lines << line.mid(i, cRemarkLineLength);
    }
    return lines;
}

void TKP7Document::DrawRemarks(TNLGraphicDocument* ADoc, double AX, double& AY, double AW, double AS,
                               const QString& AText)
{
    if (AText.isEmpty())
        return;
    TNLDocFrame* frame = ADoc->ActivePage()->Content();
    // Keeps the caption together with at least one line. With AS = 4 these take 4 + 0.5 + 4 = 8.5
    // and the test asks for 9, so on a frame 200 high, AY = 192 starts a new page.
    if (AY + 2 * AS + 1 > frame->Height()) {
        ADoc->NextPage();
        frame = ADoc->ActivePage()->Content();
        AY = 5;
    }
    // Captures frame by reference, so after a page turn it draws on the new page. The text font is
    // set last because DrawCaption leaves its own font on the frame.
    const auto caption = [&] {
        DrawCaption(frame, AX, AY, AW, AS, u"Bemerkungen"_s);
        AY += 0.5;
        frame->SetFont(u"Courier New"_s, TFontStyles{}, TColor(0), 3.5, TNLScaleUnit::suMillimeter);
    };
    caption();
    for (const QString& line : RemarkLines(AText)) {
        if (AY + AS > frame->Height()) {
            ADoc->NextPage();
            frame = ADoc->ActivePage()->Content();
            AY = 5;
            caption();
        }
        frame->Text(AX, AY, TNLAlign::aLeftTop, AW, line);
        AY += AS;
    }
}

NL_REGISTER_CLASS(TKP7Document, "KP7.Document") {}

void RegisterTypesOfTKP7Document() { TypeOf<TKP7Document>(); }

} // namespace kp7
