#pragma once

#include "k40/appl/Tk40Document.h"
#include "kp7/doc/Tkp7DocTypes.h"

namespace nlib {
class TNLAddress;
class TNLDocFrame;
} // namespace nlib

namespace kp7 {

class Tkp7ProductData;
class Tkp7ProjectData;

/// The names of the two logos among the program's data resources.
inline constexpr const char16_t* cKP7DocLogoColor = u"KORVADOCLOGOCOLOR";
inline constexpr const char16_t* cKP7DocLogoMonochrome = u"KORVADOCLOGOMONOCHROME";

/// A printed document of the application: its kind, the header with the logo, the
/// document's name, the product's designation and the commission line, the page-number
/// footer, and the text helpers that lay out captions, values, addresses and remarks.
/// Every helper draws at (AX, AY) in mm on a frame, aligned left-top, and moves AY down by
/// the room it took; empty values take none.
class TKP7Document : public k40::Tk40Document {
    NL_OBJECT(TKP7Document, k40::Tk40Document)
public:
    using k40::Tk40Document::Tk40Document;

    Tkp7DocKind DocKind() const { return GetDocKind(); }
    Tkp7ProjectData* TempKP7ProjectData() const { return FTempKP7ProjectData; }
    Tkp7ProductData* TempKP7ProductData() const { return FTempKP7ProductData; }

    void SetupPage(nlib::TNLGraphicDocument* ADoc) override;
    /// The base build, the application's data, logo with header, and footer.
    void MakeDocument(nlib::TNLGraphicDocument* ADoc) override;

    // -- virtual operations, in their slot order
    virtual Tkp7DocKind GetDocKind() const { return Tkp7DocKind::None; }
    /// The logo at the header's right edge, then MakeHeader.
    virtual void MakeLogo(nlib::TNLGraphicDocument* ADoc);
    virtual void MakeHeader(nlib::TNLGraphicDocument* ADoc);
    virtual void MakeFooter(nlib::TNLGraphicDocument* ADoc);

    // -- text helpers
    void DrawCaption(nlib::TNLDocFrame* AFrame, double AX, double& AY, double AW, double AS, const QString& AText);
    void DrawValue(nlib::TNLDocFrame* AFrame, double AX, double& AY, double AW, double AS, const QString& AText);
    void DrawCaptionValue(nlib::TNLDocFrame* AFrame, double AX, double& AY, double AC, double AV, double AS,
                          const QString& ACaption, const QString& AValue);
    /// Nothing for a date of 0 or less; else the date as "dd.mm.yyyy".
    void DrawDate(nlib::TNLDocFrame* AFrame, double AX, double& AY, double AC, double AV, double AS,
                  const QString& ACaption, double ADate);
    /// Name, second name, street, then postcode and town when either is set.
    void DrawAddress(nlib::TNLDocFrame* AFrame, double AX, double& AY, double AW, double AS,
                     const nlib::TNLAddress* AAddress);
    /// The address, then phone, mobile, fax and mail as labelled values.
    void DrawAddressContacts(nlib::TNLDocFrame* AFrame, double AX, double& AY, double AW, double AS,
                             const nlib::TNLAddress* AAddress);
    /// The caption "Bemerkungen" and the text in lines of at most 80 characters in a fixed
    /// font, going on to further pages (caption repeated at Y 5) as needed. Nothing for an
    /// empty text.
    void DrawRemarks(nlib::TNLGraphicDocument* ADoc, double AX, double& AY, double AW, double AS, const QString& AText);

    /// The lines the remarks print: the text's lines, each longer than 80 characters cut into
    /// pieces of 80.
    static QStringList RemarkLines(const QString& AText);

private:
    Tkp7ProjectData* FTempKP7ProjectData = nullptr;
    Tkp7ProductData* FTempKP7ProductData = nullptr;
};

void RegisterTypesOfTKP7Document();

} // namespace kp7
