/*
 * Builds one PDF for a whole project, the chosen letter with the drawings of its modules merged
 * behind it, and shows it in the inherited preview. BuildDocument assembles the pages from
 * m_project, the radio buttons and the colour buttons, and updPDF writes them into bytes between
 * BeginRebuild and EndRebuild. A change of letter kind or colour goes through updPDF again, so the
 * preview follows the controls. The output handlers work on the finished FPDFDocument and first
 * pass CheckMessages. With data that is not a project m_project is null and the PDF bytes stay
 * empty.
 */
#include "kp7/frame/TfrmKP7AnfrageBestellung.h"

#include "k40/appl/TK40ProjectData.h"
#include "k40/appl/Tk40Modul.h"
#include "k40/appl/Tk40Project.h"
#include "k40/product/Tk40Product.h"
#include "kp7/doc/TKP7DocAnschreiben.h"
#include "kp7/doc/TKP7StyleSheet.h"
#include "kp7/doc/Tkp7DocumentAusgabeGrp.h"
#include "kp7/frame/KP7PdfOutput.h"
#include "kp7/frame/TdlgSuperValueMessage.h"
#include "nlib/core/TNLMessageList.h"
#include "nlib/graphics/TNLGraphicDocument.h"
#include "nlib/ui/TNLBarHandler.h"
#include "nlib/ui/TNLBarManager.h"

#include <QBoxLayout>
#include <QBuffer>
#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>

namespace kp7 {

using nlib::TNLBarItem;
using tdb40::Tk40GraphicPart;
using tdb40::Tk40ProductTyp;

namespace {

constexpr int kAnfrageSideWidth = 190;

/// The parts of the front views that follow the letter.
const tdb40::Tk40GraphicParts kAnfrageParts = tdb40::Tk40GraphicParts::FromBits(0x20888F78);

} // namespace

TfrmKP7AnfrageBestellung::TfrmKP7AnfrageBestellung(QWidget* owner)
    : TKP7PdfPreviewFrame(owner, QStringLiteral("frmKP7AnfrageBestellung"))
{
    auto* side = new QWidget(this);
    side->setObjectName(QStringLiteral("pSide"));
    side->setFixedWidth(kAnfrageSideWidth);
    auto* sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(8, 8, 8, 8);
    rgDocKind = new QGroupBox(QStringLiteral("Dokumenttyp"), side);
    rgDocKind->setObjectName(QStringLiteral("rgDocKind"));
    auto* kinds = new QVBoxLayout(rgDocKind);
    rbAnfrage = new QRadioButton(QStringLiteral("Anfrage"), rgDocKind);
    rbBestellung = new QRadioButton(QStringLiteral("Bestellung"), rgDocKind);
    auto* group = new QButtonGroup(rgDocKind);
    // The ids match the numbers DocKindIndex returns, although that method reads the buttons and
    // not the group.
    group->addButton(rbAnfrage, 0);
    group->addButton(rbBestellung, 1);
    rbAnfrage->setChecked(true);
    kinds->addWidget(rbAnfrage);
    kinds->addWidget(rbBestellung);
    sideLayout->addWidget(rgDocKind);
    BuildViewer(side);
    // Connected after the preset above, so that presetting starts no rebuild. A switch from
    // Anfrage to Bestellung reports (0, false) and (1, true); the test on checked turns the two
    // signals into one rebuild.
    QObject::connect(group, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            rgDocKindPropertiesEditValueChanged();
    });

    bPrint = AddOutputButton(QStringLiteral("bPrint"), QStringLiteral("Drucken..."), QStringLiteral("Drucken"));
    bShowPDF = AddOutputButton(QStringLiteral("bShowPDF"), QStringLiteral("Anzeigen"), QStringLiteral("Anzeigen"));
    bMail = AddOutputButton(QStringLiteral("bMail"), QStringLiteral("E-Mail"), QStringLiteral("E-Mail"));
    bSavePDF = AddOutputButton(QStringLiteral("bSavePDF"), QStringLiteral("Speichern"), QStringLiteral("Speichern"));
    bPrint->OnClick = [this](TNLBarItem*) { bPrintClick(); };
    bShowPDF->OnClick = [this](TNLBarItem*) { bShowPDFClick(); };
    bMail->OnClick = [this](TNLBarItem*) { bMailClick(); };
    bSavePDF->OnClick = [this](TNLBarItem*) { bSavePDFClick(); };
    bDocColor->OnClick = [this](TNLBarItem* item) { bDocDarstellungClick(item); };
    bDocMonochrome->OnClick = [this](TNLBarItem* item) { bDocDarstellungClick(item); };
    // The zoom list only shows the zoom here.

    CreateChildBarHandler();
    const QString tab = QStringLiteral("Anfrage/Bestellung");
    const QString context = QStringLiteral("Ausgabe");
    FChildBarHandler->Register(QStringLiteral("dxBarFile"), tab, context, true);
    for (const char* bar : {"barDocDarstellung", "dxBarTools", "dxBarNavigation", "dxBarZoom"})
        FChildBarHandler->Register(QString::fromLatin1(bar), tab, context);
}

TfrmKP7AnfrageBestellung::~TfrmKP7AnfrageBestellung() = default;

void TfrmKP7AnfrageBestellung::SetData(nlib::TObject* data)
{
    // The cast turns foreign data into null, and the base frame gets the same filtered pointer, so
    // both agree on whether there is a project.
    m_project = dynamic_cast<k40::Tk40Project*>(data);
    TKP7PdfPreviewFrame::SetData(m_project);
    UpdateMain();
}

// A dialog handed in with SetMessageDialog wins on every call, even over an own one made earlier.
// The own one is made once and kept for the life of the view.
TdlgSuperValueMessage& TfrmKP7AnfrageBestellung::MessageDialog()
{
    if (m_messageDialog)
        return *m_messageDialog;
    if (!m_ownMessageDialog)
        m_ownMessageDialog = std::make_unique<TdlgSuperValueMessage>(window());
    return *m_ownMessageDialog;
}

// Gives 0 for Anfrage, 1 for Bestellung and -1 when neither is checked; BuildDocument answers -1
// with no letter.
int TfrmKP7AnfrageBestellung::DocKindIndex() const
{
    if (rbAnfrage->isChecked())
        return 0;
    return rbBestellung->isChecked() ? 1 : -1;
}

void TfrmKP7AnfrageBestellung::updMain()
{
    TKP7PdfPreviewFrame::updMain();
    if (m_project)
        FChildBarHandler->Merge();
    else
        FChildBarHandler->Unmerge();
    // A refresh of the view drops the user's earlier choices and returns to colour and Anfrage.
    SetColorDown(true);
    // Checking the button would reach rgDocKindPropertiesEditValueChanged and ask for a PDF of its
    // own; the flag leaves just the one requested by Upd below.
    m_refreshing = true;
    rbAnfrage->setChecked(true);
    m_refreshing = false;
    Upd(&TfrmKP7AnfrageBestellung::updPDF, &TfrmKP7AnfrageBestellung::updButtons);
}

// Null is a regular result when neither colour button is down; BuildDocument passes it on to the
// letter unchanged.
nlib::TNLStyleSheet* TfrmKP7AnfrageBestellung::LetterStyleSheet() const
{
    if (ColorDown())
        return KP7PrintColorStyleSheet();
    if (!MonochromeDown())
        return nullptr;
    // An empty project has to start as false, because the loop would not run and nothing could
    // clear the flag. Two HYS modules keep it true; one HYS and one Verteiler, or a null module,
    // make it false.
    bool allSeparators = m_project && m_project->GetCount() > 0;
    for (int i = 0; m_project && i < m_project->GetCount(); ++i)
        if (!m_project->GetModul(i) || m_project->GetModul(i)->GetProductTyp() != Tk40ProductTyp::HYS)
            allSeparators = false;
    return allSeparators ? static_cast<nlib::TNLStyleSheet*>(KP7PrintHYSMonochromeStyleSheet())
                         : static_cast<nlib::TNLStyleSheet*>(KP7PrintMonochromeStyleSheet());
}

// Null comes back without a project, without a chosen kind or when the letter has no graphic
// document, so a caller that gets a letter may use its Doc() untested.
std::unique_ptr<TKP7DocAnschreiben> TfrmKP7AnfrageBestellung::BuildDocument()
{
    if (!m_project)
        return nullptr;
    std::unique_ptr<TKP7DocAnschreiben> letter;
    switch (DocKindIndex()) {
    case 0:
        letter = std::make_unique<TKP7DocAnfrage>(m_project);
        break;
    case 1:
        letter = std::make_unique<TKP7DocBestellung>(m_project);
        break;
    default:
        return nullptr;
    }
    nlib::TNLStyleSheet* sheet = LetterStyleSheet();
    letter->SetMonochrome(MonochromeDown());
    letter->SetStyleSheet(sheet);
    // The front views are appended to the letter's own graphic document, which lives as long as
    // the letter.
    nlib::TNLGraphicDocument* result = letter->Doc();
    if (!result)
        return nullptr;
    result->SetStyleSheet(sheet);

    for (int i = 0; i < m_project->GetCount(); ++i) {
        k40::Tk40Modul* modul = m_project->GetModul(i);
        if (!modul)
            continue;
        // The product's graphic is invalidated and its style sheet reset before the group below
        // draws, so that a switch between colour and monochrome does not meet a drawing made for
        // the other look.
        if (k40::Tk40Product* product = modul->Product()) {
            product->InvalidateGraphic();
            product->ResetStyleSheet();
        }
        auto* output = dynamic_cast<Tkp7AusgabeGrp*>(modul->AusgabeGrp());
        if (!output)
            continue;
        // Made anew in each pass, so the kinds chosen for one module cannot carry over to the
        // next.
        Tkp7DocData data;
        switch (modul->GetProductTyp()) {
        case Tk40ProductTyp::Verteiler:
            data.DocKinds = Tkp7DocKinds{Tkp7DocKind::VerteilerVA};
            break;
        case Tk40ProductTyp::HYS:
            data.DocKinds = Tkp7DocKinds{Tkp7DocKind::HYSVA};
            break;
        // Other product types keep the default DocKinds, but their group is still executed and its
        // result merged.
        default:
            break;
        }
        data.GraphicParts = kAnfrageParts;
        // The sheet is asked for with the module's own product type, while the letter has one
        // sheet for the whole project. In a mixed monochrome project the letter therefore takes
        // the manifold's sheet even though a separator's drawing is requested as HYS.
        data.StyleSheet = StyleSheetFor(ColorDown(), MonochromeDown(), modul->GetProductTyp());
        data.Monochrome = MonochromeDown();
        Tkp7DocumentAusgabeGrp* group = output->DocumentAusgabeGrp();
        // The group is executed in every build before its graphic document is requested. Merging
        // inside the loop gives the pages the order of the modules.
        group->Execute();
        result->Merge(group->GetGraphicDocument(data));
    }
    return letter;
}

void TfrmKP7AnfrageBestellung::updPDF()
{
    BeginRebuild();
    QByteArray bytes;
    // The letter must live until SaveAsPDF has finished, because it owns the graphic document.
    // Without a letter the bytes stay empty and EndRebuild still runs, which keeps the pair with
    // BeginRebuild closed.
    if (std::unique_ptr<TKP7DocAnschreiben> letter = BuildDocument()) {
        QBuffer stream;
        stream.open(QIODevice::ReadWrite);
        letter->Doc()->SaveAsPDF(&stream);
        bytes = stream.data();
    }
    EndRebuild(bytes);
}

void TfrmKP7AnfrageBestellung::updButtons() { UpdateOutputButtons({bPrint, bShowPDF, bMail, bSavePDF}); }

bool TfrmKP7AnfrageBestellung::CheckMessages()
{
    if (!m_project)
        return false;
    // Validation comes before the message lists are read, so that the user confirms the result of
    // this check and not of an earlier one.
    m_project->Validate();
    TdlgSuperValueMessage& dialog = MessageDialog();
    // The order of the two tests matters: MaxState is read from the dialog after it has run with
    // this list, and not at all once the user has declined.
    const auto confirmed = [&dialog](nlib::TNLMessageList* list) {
        // An error, strict or not, stops the operation whatever the answer.
        return dialog.Execute(list, TSuperValueMessageDLGMode::svmmCheck) &&
               dialog.MaxState() < nlib::TNLMessageState::msError;
    };
    if (!confirmed(m_project->MessageList()))
        return false;
    // Null modules are skipped and do not block the output. If the first of three modules is
    // declined, the lists of the other two are not shown.
    for (int i = 0; i < m_project->GetCount(); ++i)
        if (k40::Tk40Modul* modul = m_project->GetModul(i))
            if (!confirmed(modul->MessageList()))
                return false;
    return true;
}

void TfrmKP7AnfrageBestellung::rgDocKindPropertiesEditValueChanged()
{
    if (m_refreshing)
        return;
    Upd(&TfrmKP7AnfrageBestellung::updPDF);
}

void TfrmKP7AnfrageBestellung::bDocDarstellungClick(TNLBarItem* sender)
{
    // Compared by pointer: a sender other than bDocColor selects monochrome.
    SetColorDown(sender == bDocColor);
    Upd(&TfrmKP7AnfrageBestellung::updPDF, &TfrmKP7AnfrageBestellung::updButtons);
}

void TfrmKP7AnfrageBestellung::bPrintClick()
{
    // The PDF is tested first, so without one the user is not led through the message dialogs.
    if (FPDFDocument && CheckMessages())
        KP7PrintPdf(FPDFDocument.get(), OutputSystem(), this);
}

void TfrmKP7AnfrageBestellung::bSavePDFClick()
{
    if (FPDFDocument && CheckMessages())
        KP7SavePdf(FPDFDocument.get());
}

void TfrmKP7AnfrageBestellung::bMailClick()
{
    if (!FPDFDocument || !CheckMessages())
        return;
    // m_project needs no test here, since CheckMessages has already returned false without a
    // project. Without project data the mail gets an empty file name.
    const QString fileName = m_project->ProjectData() ? m_project->ProjectData()->FileName() : QString();
    KP7MailPdf(FPDFDocument.get(), fileName, OutputSystem());
}

void TfrmKP7AnfrageBestellung::bShowPDFClick()
{
    if (FPDFDocument && CheckMessages())
        KP7ViewPdf(FPDFDocument.get(), OutputSystem());
}

} // namespace kp7
