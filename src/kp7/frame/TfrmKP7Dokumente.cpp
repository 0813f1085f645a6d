/*
 * Previews the documents of one module's output group as a PDF and lets the user pick the
 * documents and the drawing parts in them. SetData executes the group, and updMain makes one check
 * box per document. Check boxes, colour buttons and part switches lead to updPDF, which packs the
 * choices into a Tkp7DocData and has the group write the stream. The part choices are held by the
 * product: bViewClick writes them there and updButtons reads them back. Module and product are
 * looked up from m_group at each use, so they follow a change of data.
 */
#include "kp7/frame/TfrmKP7Dokumente.h"

#include "k40/appl/TK40ProjectData.h"
#include "k40/appl/Tk40Modul.h"
#include "k40/appl/Tk40Project.h"
#include "k40/product/Tk40Product.h"
#include "kp7/doc/TKP7Document.h"
#include "kp7/doc/Tkp7DocumentAusgabeGrp.h"
#include "kp7/frame/KP7PdfOutput.h"
#include "nlib/ui/TNLBarHandler.h"
#include "nlib/ui/TNLCommandPictures.h"
#include "nlib/ui/TNLBarManager.h"

#include <QAction>
#include <QBoxLayout>
#include <QBuffer>
#include <QCheckBox>
#include <QGroupBox>
#include <QPdfDocument>

namespace kp7 {

using nlib::TNLBarItem;
using tdb40::Tk40GraphicPart;

namespace {

constexpr int kDokumenteKindWidth = 190;
constexpr int kDokumenteKindRowHeight = 26;
constexpr int kDokumenteKindExtraHeight = 24;
// Carries a document's kind as a number on its check box, written in updMain and read in
// GetDocKinds.
constexpr const char* kDokumenteTagProperty = "tag";

// Bar is used unchecked as an index into toggleBars in the constructor, so the order there has to
// match these numbers. Caption is read as UTF-8 because of its umlauts, Name as Latin-1.
struct DokumenteToggleDef {
    const char* Name;
    const char* Caption;
    Tk40GraphicPart Part;
    int Bar; // 0 Darstellung, 1 Kammer, 2 Stutzen, 3 Armatur, 4 Konsole, 5 Isolierung
};

// The constructor makes, links and wires a switch for each row, so a new row is enough for a new
// switch. A Part should appear once, since ViewToggle stops at the first match.
const DokumenteToggleDef kDokumenteToggles[] = {
    {"bViewHiddenLines", "Verdeckte Kanten", Tk40GraphicPart::HiddenLines, 0},
    {"bViewKammerLaenge", "Länge", Tk40GraphicPart::KammerLaenge, 1},
    {"bViewKammerBreiteHoehe", "Breite/Höhe", Tk40GraphicPart::KammerBreiteHoehe, 1},
    {"bViewStutzen", "Stutzen", Tk40GraphicPart::Stutzen, 2},
    {"bViewStuNr", "Stutzen Nr.", Tk40GraphicPart::StuNr, 2},
    {"bViewStuDim", "Dimension", Tk40GraphicPart::StuDim, 2},
    {"bViewStuKette", "Kettenmaß", Tk40GraphicPart::StuKette, 2},
    {"bViewStuSteigend", "Steigende Bem.", Tk40GraphicPart::StuSteigend, 2},
    {"bViewStutzenHoehe", "Stutzen Höhe", Tk40GraphicPart::StuHoehe, 2},
    {"bViewArmatur", "Armatur", Tk40GraphicPart::Armatur, 3},
    {"bViewSpindelHoehe", "Spindel  Höhe", Tk40GraphicPart::Spindelhoehe, 3},
    {"bViewArmaturHoehe", "Armatur Höhe", Tk40GraphicPart::ArmaturHoehe, 3},
    {"bViewKonsole", "Konsole", Tk40GraphicPart::Konsole, 4},
    {"bViewKonsoleAnschluss", "Anschluss", Tk40GraphicPart::KonAufnahme, 4},
    {"bViewKonsoleKette", "Kettenmaß", Tk40GraphicPart::KonKette, 4},
    {"bViewKonsoleSteigend", "Steigende Bem.", Tk40GraphicPart::KonSteigend, 4},
    {"bViewKonsoleHoehe", "Konsolen Höhe", Tk40GraphicPart::KonHoehe, 4},
    {"bViewIsolierung", "Isolierung", Tk40GraphicPart::Isolierung, 5},
    {"bViewIsoLaenge", "Länge", Tk40GraphicPart::IsoLaenge, 5},
    {"bViewIsoKette", "Kettenmaß", Tk40GraphicPart::IsoKette, 5},
    {"bViewIsoSteigend", "Steigende Bem.", Tk40GraphicPart::IsoSteigend, 5},
    {"bViewIsoBreiteHoehe", "Breite / Höhe", Tk40GraphicPart::IsoBreiteHoehe, 5},
};

} // namespace

TfrmKP7Dokumente::TfrmKP7Dokumente(QWidget* owner) : TKP7PdfPreviewFrame(owner, QStringLiteral("frmKP7Dokumente"))
{
    auto* side = new QWidget(this);
    side->setObjectName(QStringLiteral("pSide"));
    // At least the planned width, wider where a document's name needs it.
    side->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    auto* sideLayout = new QVBoxLayout(side);
    // In a vertical layout a strut sets the least width, here 190 pixels, and leaves the panel
    // free to grow with a long document name.
    sideLayout->addStrut(kDokumenteKindWidth);
    sideLayout->setContentsMargins(8, 8, 8, 8);
    cgDocKind = new QGroupBox(QStringLiteral("Dokumenttyp"), side);
    cgDocKind->setObjectName(QStringLiteral("cgDocKind"));
    m_kindLayout = new QVBoxLayout(cgDocKind);
    m_kindLayout->setContentsMargins(8, 4, 8, 4);
    m_kindLayout->setSpacing(0);
    // The stretch stays last: updMain inserts the check boxes at the indexes before it, which
    // keeps them at the top.
    m_kindLayout->addStretch(1);
    sideLayout->addWidget(cgDocKind);
    cgDocKind->setFixedHeight(kDokumenteKindExtraHeight);
    BuildViewer(side);

    bPrint = AddOutputButton(QStringLiteral("bPrint"), QStringLiteral("Drucken..."), QStringLiteral("Drucken"));
    bAcrobatReader = AddOutputButton(QStringLiteral("bAcrobatReader"), QStringLiteral("Anzeigen"),
                                     QStringLiteral("in externen Viewer anzeigen."));
    bMail = AddOutputButton(QStringLiteral("bMail"), QStringLiteral("E-Mail"), QStringLiteral("per E-Mail versenden."));
    bSave = AddOutputButton(QStringLiteral("bSave"), QStringLiteral("Speichern..."),
                            QStringLiteral("als PDF-Datei speichern."));
    nlib::SetCommandPicture(bPrint, nlib::TNLCommandPicture::Print);
    nlib::SetCommandPicture(bAcrobatReader, nlib::TNLCommandPicture::Show);
    nlib::SetCommandPicture(bMail, nlib::TNLCommandPicture::Mail);
    nlib::SetCommandPicture(bSave, nlib::TNLCommandPicture::Save);
    bPrint->OnClick = [this](TNLBarItem*) { bPrintClick(); };
    bAcrobatReader->OnClick = [this](TNLBarItem*) { bAcrobatReaderClick(); };
    bMail->OnClick = [this](TNLBarItem*) { bMailClick(); };
    bSave->OnClick = [this](TNLBarItem*) { bSaveClick(); };
    bDocColor->OnClick = [this](TNLBarItem* item) { bDocDarstellungClick(item); };
    bDocMonochrome->OnClick = [this](TNLBarItem* item) { bDocDarstellungClick(item); };
    dxBarListItemZoom->OnClick = [this](TNLBarItem*) { dxBarListItemZoomClick(); };

    nlib::TNLBarManager* bars = BarManager();
    barKammer = bars->AddBar(QStringLiteral("barKammer"), QStringLiteral("Kammer"));
    barStutzen = bars->AddBar(QStringLiteral("barStutzen"), QStringLiteral("Stutzen"));
    barArmatur = bars->AddBar(QStringLiteral("barArmatur"), QStringLiteral("Armatur"));
    barKonsole = bars->AddBar(QStringLiteral("barKonsole"), QStringLiteral("Konsole"));
    barIsolierung = bars->AddBar(QStringLiteral("barIsolierung"), QStringLiteral("Isolierung"));
    nlib::TNLBar* toggleBars[] = {barDocDarstellung, barKammer, barStutzen, barArmatur, barKonsole, barIsolierung};
    for (const DokumenteToggleDef& def : kDokumenteToggles) {
        TNLBarItem* item = AddToggle(QString::fromLatin1(def.Name), QString::fromUtf8(def.Caption));
        item->OnClick = [this](TNLBarItem*) { bViewClick(); };
        toggleBars[def.Bar]->AddLink(item);
        m_toggles.push_back({item, def.Part});
    }
    // Used without a null test, which holds as long as the table has a row for this part.
    ViewToggle(Tk40GraphicPart::IsoBreiteHoehe)->SetHint(QStringLiteral("Breite oder Höhe"));

    CreateChildBarHandler();
    // The bars go to two tabs: output and part switches to Ansicht, the ones for handling the PDF
    // to Dokument.
    const QString ansicht = QStringLiteral("Ansicht");
    const QString dokument = QStringLiteral("Dokument");
    const QString context = QStringLiteral("Dokumente");
    FChildBarHandler->Register(QStringLiteral("barAusgabe"), ansicht, context, true);
    for (const char* bar : {"barDocDarstellung", "barKammer", "barStutzen", "barArmatur", "barKonsole", "barIsolierung"})
        FChildBarHandler->Register(QString::fromLatin1(bar), ansicht, context);
    for (const char* bar : {"dxBarFile", "dxBarTools", "dxBarNavigation", "dxBarZoom"})
        FChildBarHandler->Register(QString::fromLatin1(bar), dokument, context);
}

TfrmKP7Dokumente::~TfrmKP7Dokumente() = default;

// Null for a part that has no row in the table.
TNLBarItem* TfrmKP7Dokumente::ViewToggle(Tk40GraphicPart APart) const
{
    for (const auto& toggle : m_toggles)
        if (toggle.Part == APart)
            return toggle.Item;
    return nullptr;
}

void TfrmKP7Dokumente::SetData(nlib::TObject* data)
{
    m_group = dynamic_cast<Tkp7DocumentAusgabeGrp*>(data);
    TKP7PdfPreviewFrame::SetData(m_group);
    // The group is executed before the refresh, because updMain builds the check boxes from the
    // documents it then holds.
    if (m_group)
        m_group->Execute();
    UpdateMain();
}

// The group is asked for its parent module; the result is null without a group or when no module
// stands above it.
k40::Tk40Modul* TfrmKP7Dokumente::Modul() const
{
    return m_group ? m_group->FindParentOrNil<k40::Tk40Modul>() : nullptr;
}

k40::Tk40Product* TfrmKP7Dokumente::Product() const
{
    k40::Tk40Modul* modul = Modul();
    return modul ? modul->Product() : nullptr;
}

void TfrmKP7Dokumente::updMain()
{
    TKP7PdfPreviewFrame::updMain();
    if (m_group)
        FChildBarHandler->Merge();
    else
        FChildBarHandler->Unmerge();

    m_refreshing = true;
    cgDocKind->setUpdatesEnabled(false);
    // Deleting a check box also takes it out of its layout, so just the stretch remains. The list
    // is cleared straight after, as its pointers are no longer valid.
    for (QCheckBox* item : m_kindItems)
        delete item;
    m_kindItems.clear();
    const int count = m_group ? m_group->GetCount() : 0;
    // The new boxes start unticked, so a refresh forgets the earlier choice. The updPDF requested
    // below then finds no kind and delivers empty bytes until the user ticks a document.
    for (int i = 0; i < count; ++i) {
        TKP7Document* document = m_group->GetDocument(i);
        auto* item = new QCheckBox(document->GetName(), cgDocKind);
        // Set before the signal is connected, so the tag is in place whenever the handler leads to
        // GetDocKinds.
        item->setProperty(kDokumenteTagProperty, int(document->DocKind()));
        item->setFixedHeight(kDokumenteKindRowHeight);
        QObject::connect(item, &QCheckBox::toggled, this, [this] { cgDocKindPropertiesEditValueChanged(); });
        m_kindLayout->insertWidget(i, item);
        m_kindItems.push_back(item);
    }
    // Three documents give 3 * 26 + 24 = 102 pixels, none gives 24.
    cgDocKind->setFixedHeight(count * kDokumenteKindRowHeight + kDokumenteKindExtraHeight);
    cgDocKind->setUpdatesEnabled(true);
    m_refreshing = false;
    Upd(&TfrmKP7Dokumente::updPDF, &TfrmKP7Dokumente::updButtons);
}

Tkp7DocKinds TfrmKP7Dokumente::GetDocKinds() const
{
    Tkp7DocKinds kinds;
    for (QCheckBox* item : m_kindItems) {
        const int tag = item->property(kDokumenteTagProperty).toInt();
        // The range is checked before the cast, so a ticked box with a tag of -1 or 16 adds
        // nothing to the kinds.
        if (item->isChecked() && tag >= 0 && tag < 16)
            kinds.Include(Tkp7DocKind(tag));
    }
    return kinds;
}

void TfrmKP7Dokumente::updPDF()
{
    BeginRebuild();
    QByteArray bytes;
    // Cleared first, so that after a rebuild without documents it does not still describe the
    // previous PDF.
    m_lastDocData = {};
    k40::Tk40Modul* modul = Modul();
    const Tkp7DocKinds kinds = GetDocKinds();
    if (m_group && modul && kinds != Tkp7DocKinds()) {
        k40::Tk40Product* product = modul->Product();
        Tkp7DocData data;
        data.DocKinds = kinds;
        // The chosen parts are combined with the enabled ones instead of being passed alone,
        // because bViewClick leaves the choice of a disabled part as it was and it may still be
        // set.
        if (product)
            data.GraphicParts = product->GetDocumentParts() * product->GetDocumentPartsEnabled();
        data.Monochrome = MonochromeDown();
        // Invalidated and reset before SaveToStream draws, so that the drawing follows the parts
        // and colours chosen now.
        if (product) {
            product->InvalidateGraphic();
            product->ResetStyleSheet();
        }
        data.StyleSheet = StyleSheetFor(ColorDown(), MonochromeDown(), modul->GetProductTyp());
        QBuffer stream;
        stream.open(QIODevice::ReadWrite);
        m_group->SaveToStream(&stream, data);
        bytes = stream.data();
        m_lastDocData = data;
    }
    // Called with empty bytes too, when there is no group, no module or no ticked document; this
    // closes the BeginRebuild above and replaces the old PDF.
    EndRebuild(bytes);
}

void TfrmKP7Dokumente::updButtons()
{
    UpdateOutputButtons({bPrint, bAcrobatReader, bMail, bSave});
    // Without a product just the output buttons are updated, and the part switches keep their last
    // state.
    k40::Tk40Product* product = Product();
    if (!product)
        return;
    // Both states come from the product and not from the last click, so the switches also show
    // changes made elsewhere.
    for (const auto& toggle : m_toggles) {
        toggle.Item->SetEnabled(product->GetDocumentPartEnabled(toggle.Part));
        toggle.Item->SetDown(product->GetDocumentPart(toggle.Part));
    }
}

void TfrmKP7Dokumente::cgDocKindPropertiesEditValueChanged()
{
    // Ignores signals that arrive while updMain is replacing the check boxes.
    if (m_refreshing)
        return;
    Upd(&TfrmKP7Dokumente::updPDF, &TfrmKP7Dokumente::updButtons);
}

void TfrmKP7Dokumente::bDocDarstellungClick(TNLBarItem* sender)
{
    // The two buttons are one group: the one pressed is down, the other up.
    SetColorDown(sender == bDocColor);
    Upd(&TfrmKP7Dokumente::updPDF, &TfrmKP7Dokumente::updButtons);
}

void TfrmKP7Dokumente::bViewClick()
{
    k40::Tk40Product* product = Product();
    if (!product)
        return;
    // Writes back the enabled switches together, not just the one clicked; updButtons has brought
    // the others in line with the product before. Disabled parts are left out so that their stored
    // choice survives until they are enabled again.
    for (const auto& toggle : m_toggles)
        if (product->GetDocumentPartEnabled(toggle.Part))
            product->SetDocumentPart(toggle.Part, toggle.Item->Down());
    // updPDF invalidates the graphic only when a document is ticked; done here as well, the new
    // parts also take effect when none is.
    product->InvalidateGraphic();
    Upd(&TfrmKP7Dokumente::updPDF, &TfrmKP7Dokumente::updButtons);
}

void TfrmKP7Dokumente::bPrintClick() { KP7PrintPdf(FPDFDocument.get(), OutputSystem(), this); }

void TfrmKP7Dokumente::bSaveClick() { KP7SavePdf(FPDFDocument.get()); }

void TfrmKP7Dokumente::bMailClick()
{
    // A PDF object can be there while the viewer's document has no pages, for instance with no
    // document ticked; then there is nothing to mail.
    if (!FPDFDocument || ViewerDocument()->pageCount() == 0)
        return;
    k40::Tk40Modul* modul = Modul();
    // The project is searched upwards from the module. If the module, the project or its data is
    // absent, the file name stays empty and the mail is still prepared.
    k40::Tk40Project* project = modul ? modul->FindParentOrNil<k40::Tk40Project>() : nullptr;
    const QString fileName = project && project->ProjectData() ? project->ProjectData()->FileName() : QString();
    KP7MailPdf(FPDFDocument.get(), fileName, OutputSystem());
}

void TfrmKP7Dokumente::bAcrobatReaderClick() { KP7ViewPdf(FPDFDocument.get(), OutputSystem()); }

} // namespace kp7
