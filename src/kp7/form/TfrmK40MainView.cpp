/*
 * Builds the page that shows one module of the open document, and turns its ribbon buttons into
 * changes on the document's file handler. The getters derive project, module and message list from
 * Data() on every call, so nothing is cached here and each caller tests for null. updMain merges
 * or unmerges the ribbon bars and asks for the refresh of caption, message button and ribbon
 * buttons. Inserting, pasting and deleting run inside InChangeBracket, while templates travel as
 * serialised module bytes through ModulState and InsertModulState. Inserting a template borrows
 * the shared module clipboard for the length of one paste.
 */
#include "kp7/form/TfrmK40MainView.h"

#include "k40/appl/Tk40Modul.h"
#include "k40/appl/Tk40Project.h"
#include "k40/appl/Tk40TDBData.h"
#include "k40/ausgabe/Tk40AusgabeGrp.h"
#include "k40/ausgabe/material/Tk40MaterialAusgabeGrp.h"
#include "k40/product/Tk40Product.h"
#include "kp7/data/TK40FileData.h"
#include "kp7/data/TK40FileHandler.h"
#include "kp7/frame/TK40DM.h"
#include "kp7/frame/TKP7Dialogs.h"
#include "kp7/frame/TdlgSuperValueMessage.h"
#include "kp7/frame/TfrmK40ProductView.h"
#include "kp7/frame/TfrmK40VerteilerView.h"
#include "nlib/app/INLUserInterface.h"
#include "nlib/core/Rtti.h"
#include "nlib/core/TNLCustomNode.h"
#include "nlib/core/TNLIO.h"
#include "nlib/core/TNLMessageList.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSuperValueHandler.h"
#include "nlib/core/TValue.h"
#include "nlib/ui/FixedPalette.h"
#include "nlib/ui/TNLBarHandler.h"
#include "nlib/ui/TNLBarManager.h"
#include "nlib/ui/TNLCommandPictures.h"
#include "nlib/ui/TNLFormattedLabel.h"
#include "nlib/ui/TNLPanel.h"
#include "nlib/util/ExceptionHandler.h"
#include "nlib/util/Format.h"
#include "nlib/util/ScopeExit.h"

#include <QBuffer>
#include <QCursor>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

using namespace nlib;
using namespace nlib::NLib5Panel;
using namespace Qt::StringLiterals;
using tdb40::Tk40ProductTyp;

namespace kp7 {

// One set of callbacks for the whole program, made on the first call. Both functions are empty
// until somebody assigns them, so callers test them before the call.
TK40TemplateDialogs& TemplateDialogs()
{
    static TK40TemplateDialogs dialogs;
    return dialogs;
}

namespace {

/// The product's name in the caption panel, from the label's tooltip (the whole name), cut
/// with "…" to the label's width: a rich-text label would cut it off mid-letter.
void ShowProductName(TNLFormattedLabel* ALabel)
{
    // Measures with bold 20 point, the same style the markup below asks for. The two must be
    // changed together, or the name is cut for the wrong width.
    QFont font = ALabel->font();
    font.setBold(true);
    font.setPointSizeF(20);
    const QString name = QFontMetrics(font).elidedText(ALabel->toolTip(), Qt::ElideRight, ALabel->contentsRect().width());
    ALabel->SetCaption(ALabel->toolTip().isEmpty() ? QString() : Format(u"[B][SIZE=20]%s[/B][/SIZE]", {name}));
}

/// Fits the product's name again whenever its label changes its width.
class TProductNameFit : public QObject {
public:
    // The label becomes the parent of the filter, so the filter is destroyed with it and m_label
    // needs no guard.
    explicit TProductNameFit(TNLFormattedLabel* ALabel) : QObject(ALabel), m_label(ALabel) {}
    bool eventFilter(QObject* AObject, QEvent* AEvent) override
    {
        // An empty tooltip means that no product name is shown, so there is nothing to fit.
        if (AObject == m_label && AEvent->type() == QEvent::Resize && !m_label->toolTip().isEmpty())
            ShowProductName(m_label);
        // The event is passed on, because the label still has to handle its own resize.
        return false;
    }

private:
    TNLFormattedLabel* m_label;
};

// The message states' icons, by state - 1.
QIcon MessageIcon(TNLMessageState state) { return QIcon(TdlgSuperValueMessage::StateIcon(state, 16)); }

// Finds a value by its property name at run time, for values read without a typed getter. The
// result is null for a null object, an unknown property name, or a property whose object is not a
// TNLSVDouble, so a misspelt name shows up as a figure of 0 and not as an error.
TNLSVDouble* DoubleValueOf(TObject* object, const char16_t* name)
{
    if (!object)
        return nullptr;
    const PropertyInfo* p = object->ClassType().FindProperty(QStringView(name));
    if (!p)
        return nullptr;
    const TValue v = p->GetValue(object);
    return dynamic_cast<TNLSVDouble*>(v.AsObject());
}

// A missing value counts as 0, which lets updCaption format every figure without testing it first.
double ValueOf(TNLSVDouble* value) { return value ? value->TypedValue() : 0.0; }

} // namespace

// Builds the controls and bars first, then registers the updates and reads the stored view
// settings. The update methods use the labels, the message button and the bar items without null
// tests, so all of these must exist before a refresh can run.
TfrmK40MainView::TfrmK40MainView(QWidget* owner, const QString& name)
    : TfrmSplitViewController(owner, name.isEmpty() ? u"frmK40MainView"_s : name),
      m_barManager(std::make_unique<TNLBarManager>())
{
    // The column beside the navigation: caption panel, the views, the message button.
    auto* column = new QWidget(this);
    auto* columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    columnLayout->setSpacing(0);
    // The client panel leaves the row of the base class here and is put into the column further
    // down, between caption and message button. The column then takes its place in the row with
    // stretch 1.
    RowLayout()->removeWidget(ClientPanel());
    pCaption = new TNLPanel(column);
    pCaption->setObjectName(u"pCaption"_s);
    pCaption->Background().SetStyle(TNLBackgroungStyle::bsSolid);
    // The same grey is set twice, for the panel's own background and for the Qt palette: 0xDC is
    // 220. Change both together.
    pCaption->Background().SetColorFrom(TColor(0xDCDCDC));
    pCaption->setAutoFillBackground(true);
    QPalette pal = pCaption->palette();
    pal.setColor(QPalette::Window, QColor(220, 220, 220));
    pCaption->setPalette(pal);
    // Comes after setPalette because it works on the panel's final fill. updCaption later takes
    // the normal text colour of the weight from this panel's palette.
    nlib::MakeTextReadable(pCaption);
    pCaption->setFixedHeight(56);
    auto* captionRow = new QHBoxLayout(pCaption);
    captionRow->setContentsMargins(8, 2, 8, 2);
    captionRow->setSpacing(16);
    const auto label = [&](const QString& objectName) {
        auto* l = new TNLFormattedLabel(pCaption);
        l->setObjectName(objectName);
        return l;
    };
    lProdukt = label(u"lProdukt"_s);
    // With the Ignored policy a long name cannot widen the page through its size hint. The stretch
    // of 1 gives the label whatever room the figures leave, and the event filter fits the name to
    // it.
    lProdukt->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    lProdukt->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lProdukt->installEventFilter(new TProductNameFit(lProdukt));
    captionRow->addWidget(lProdukt, 1);
    lLaenge = label(u"lLaenge"_s);
    lDurchzsatz = label(u"lDurchzsatz"_s);
    lGewicht = label(u"lGewicht"_s);
    lTemp = label(u"lTemp"_s);
    lOberfl = label(u"lOberfl"_s);
    lVolumen = label(u"lVolumen"_s);
    lBetrDruck = label(u"lBetrDruck"_s);
    for (TNLFormattedLabel* l : {lLaenge, lDurchzsatz, lGewicht, lTemp, lOberfl, lVolumen, lBetrDruck}) {
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        captionRow->addWidget(l, 0);
    }
    columnLayout->addWidget(pCaption);
    ClientPanel()->setParent(column);
    columnLayout->addWidget(ClientPanel(), 1);
    bMessage = new QPushButton(column);
    bMessage->setObjectName(u"bMessage"_s);
    bMessage->setFlat(true);
    bMessage->setStyleSheet(u"QPushButton { text-align: left; padding-left: 6px; }"_s);
    // Stays hidden until updMessage finds something to report.
    bMessage->hide();
    QObject::connect(bMessage, &QPushButton::clicked, this, Guarded([this] { bMessageClick(); }));
    columnLayout->addWidget(bMessage);
    RowLayout()->addWidget(column, 1);

    // The ribbon bars, merged into "Start" while there is data.
    m_barManager->Owner = this;
    const auto button = [this](TNLBar* bar, const QString& itemName, const QString& caption, std::function<void(TNLBarItem*)> click) {
        TNLBarItem* item = m_barManager->AddItem(TNLBarItemKind::LargeButton, itemName, caption);
        item->SetHint(caption);
        // The click function is moved into the handler, because the parameter it came from is gone
        // when the button is pressed.
        item->OnClick = [this, click = std::move(click)](TNLBarItem* sender) { GuardedCall([&] { click(sender); }); };
        bar->AddLink(item);
        return item;
    };
    TNLBar* barEinfuegen = m_barManager->AddBar(u"barEinfuegen"_s, u"Einfügen"_s);
    bInsertVerteiler = button(barEinfuegen, u"bInsertVerteiler"_s, u"Verteiler"_s, [this](TNLBarItem* s) { bInsertClick(s); });
    // Data carries a plain number here, not an address, and must never be dereferenced.
    // bInsertClick casts it back and chooses the product type from it: 101 for Verteiler, 102 for
    // HYS. A new insert button needs a number of its own and a case in that switch.
    bInsertVerteiler->Data = reinterpret_cast<const void*>(intptr_t(101));
    bInsertHYS = button(barEinfuegen, u"bInsertHYS"_s, u"Hydraulische Weiche"_s, [this](TNLBarItem* s) { bInsertClick(s); });
    bInsertHYS->Data = reinterpret_cast<const void*>(intptr_t(102));
    TNLBar* barProduct = m_barManager->AddBar(u"barProduct"_s, u"Produkt"_s);
    bCopyProduct = button(barProduct, u"bCopyProduct"_s, u"Kopieren"_s, [this](TNLBarItem*) { bCopyProductClick(); });
    bPasteProduct = button(barProduct, u"bPasteProduct"_s, u"Einfügen"_s, [this](TNLBarItem*) { bPasteProductClick(); });
    bDeleteProduct = button(barProduct, u"bDeleteProduct"_s, u"Produkt löschen"_s, [this](TNLBarItem*) { bDeleteProductClick(); });
    TNLBar* barTemplate = m_barManager->AddBar(u"barTemplate"_s, u"Vorlage"_s);
    bInsertTemplate = button(barTemplate, u"bInsertTemplate"_s, u"Einfügen"_s, [this](TNLBarItem*) { bInsertTemplateClick(); });
    bSaveTemplate = button(barTemplate, u"bSaveTemplate"_s, u"Merken"_s, [this](TNLBarItem*) { bSaveTemplateClick(); });
    bEditTemplate = button(barTemplate, u"bEditTemplate"_s, u"Bearbeiten"_s, [this](TNLBarItem*) { bEditTemplateClick(); });
    nlib::SetCommandPicture(bCopyProduct, nlib::TNLCommandPicture::Copy);
    nlib::SetCommandPicture(bDeleteProduct, nlib::TNLCommandPicture::Delete);
    nlib::SetCommandPicture(bSaveTemplate, nlib::TNLCommandPicture::Save);
    nlib::SetCommandPicture(bEditTemplate, nlib::TNLCommandPicture::Templates);
    pmTemplate = new QMenu(this);
    pmTemplate->setObjectName(u"pmTemplate"_s);
    // The menu is refilled each time it is about to open, so its entries follow the templates as
    // they are at that moment.
    QObject::connect(pmTemplate, &QMenu::aboutToShow, this, Guarded([this] { pmTemplatePopup(); }));

    // The handler gets a bare pointer to the bar manager, so the manager has to outlive it. The
    // member order and the destructor both see to that.
    FChildBarHandler = std::make_unique<TNLChildBarHandler>(m_barManager.get());
    FChildBarHandler->Register(u"*"_s, u"Start"_s);

    RegisterUpd(&TfrmK40MainView::updCaption, 0);
    RegisterUpd(&TfrmK40MainView::updMessage, 0);
    RegisterUpd(&TfrmK40MainView::updButtons, 0);
    if (!ViewSettingsPath().isEmpty())
        RestoreFromIniFile(ViewSettingsPath());
    setFont(TK40DM::Styles().sStandard.Font);
    // While the panel is hidden, updCaption returns at once and leaves the labels as they are.
    pCaption->hide();
}

// Stores the view settings while the controls still exist, then takes the bars out of the ribbon
// and drops the handler before the members, and with them the bar manager, are destroyed.
TfrmK40MainView::~TfrmK40MainView()
{
    // Without the application's folder (a view shown on its own) there is no settings file.
    if (!ViewSettingsPath().isEmpty())
        GuardedCall([this] { StoreToIniFile(ViewSettingsPath()); });
    if (FChildBarHandler)
        FChildBarHandler->Unmerge();
    FChildBarHandler.reset();
}

QString TfrmK40MainView::ViewSettingsPath() { return k40::TK40ApplData::LocalPath; }

TK40FileHandler* TfrmK40MainView::GetFileHandler() const
{
    // The const_cast lets this const getter call Data(). The result is null without data and also
    // when the data is some other kind of object.
    return dynamic_cast<TK40FileHandler*>(const_cast<TfrmK40MainView*>(this)->Data());
}

k40::Tk40Project* TfrmK40MainView::GetProject() const
{
    TK40FileHandler* handler = GetFileHandler();
    return handler ? handler->Project() : nullptr;
}

// Treats every index outside the project as "no module": with three modules the indexes 0 to 2
// give a module, while -1 and 3 give null. The commands rely on this null to switch themselves
// off.
k40::Tk40Modul* TfrmK40MainView::GetModul() const
{
    TK40FileHandler* handler = GetFileHandler();
    k40::Tk40Project* project = handler ? handler->Project() : nullptr;
    if (!project || project->GetCount() == 0 || handler->ModulIndex() < 0 || handler->ModulIndex() >= project->GetCount())
        return nullptr;
    return project->GetModul(handler->ModulIndex());
}

TNLMessageList* TfrmK40MainView::GetModulMessageList() const
{
    k40::Tk40Modul* modul = GetModul();
    return modul ? modul->MessageList() : nullptr;
}

// The inherited refresh runs first, then the bars follow the presence of data, and the three
// updates of this page are asked for last.
void TfrmK40MainView::updMain()
{
    TfrmSplitViewController::updMain();
    if (Data())
        FChildBarHandler->Merge();
    else
        FChildBarHandler->Unmerge();
    Upd(&TfrmK40MainView::updCaption, &TfrmK40MainView::updMessage, &TfrmK40MainView::updButtons);
}

// The number of decimals is passed as an argument of its own, which "%.*f" takes before the value.
// For example 0, 6.0, "bar" and "Betriebsdruck" give a large "6 bar" above a small
// "Betriebsdruck".
QString TfrmK40MainView::FormatCaptionFigure(int decimals, double value, const QString& unit, const QString& caption)
{
    return Format(u"[SIZE=14]%.*f %s[/SIZE]\r\n[SIZE=8]%s[/SIZE]", {decimals, value, unit, caption});
}

// Fills the caption panel for the current module. Without a product, or for a product type other
// than the ones handled below, the labels keep their last texts.
void TfrmK40MainView::updCaption()
{
    k40::Tk40Modul* modul = GetModul();
    k40::Tk40Product* product = modul ? modul->Product() : nullptr;
    // isVisibleTo asks whether the panel would show if this page did, so the caption is also
    // brought up to date while the page itself is not on screen.
    if (!pCaption->isVisibleTo(this) || !product)
        return;
    const Tk40ProductTyp typ = modul->GetProductTyp();
    if (typ == Tk40ProductTyp::None) {
        for (TNLFormattedLabel* l : {lProdukt, lLaenge, lDurchzsatz, lGewicht, lTemp, lOberfl, lVolumen, lBetrDruck})
            l->SetCaption(QString());
        lVolumen->setToolTip(QString());
        lOberfl->setToolTip(QString());
        // The tooltip is also the source of the name for TProductNameFit. If it stayed, the next
        // resize would bring the old name back.
        lProdukt->setToolTip(QString());
        return;
    }
    if (typ != Tk40ProductTyp::Verteiler && typ != Tk40ProductTyp::HYS)
        return;
    const bool hys = typ == Tk40ProductTyp::HYS;
    k40::Tk40ProductData* data = product->GetProductData();
    // Without product data the count is taken as 1. A count of 3 puts "3 x " before the name,
    // while 1 or less adds nothing.
    const int count = data ? data->Anzahl() : 1;
    const QString prefix = count >= 2 ? QString::number(count) + u" x "_s : QString();
    // The figures beside it may leave too little room: the name then ends in "…" and the
    // whole name stays at hand as the tooltip.
    lProdukt->setToolTip(prefix + product->GetName());
    ShowProductName(lProdukt);
    // The length shown depends on the type: the total length for HYS, the chamber length for
    // Verteiler.
    lLaenge->SetCaption(FormatCaptionFigure(
        0, ValueOf(hys ? product->GetSVGesamtLaenge() : product->GetSVKammerLaenge()), u"mm"_s, u"Länge"_s));
    lDurchzsatz->SetCaption(FormatCaptionFigure(0, ValueOf(product->GetSVIstDurchsatz()), u"m³/h"_s, u"Durchsatz"_s));
    lBetrDruck->SetCaption(FormatCaptionFigure(0, ValueOf(product->GetSVBetriebsdruck()), u"bar"_s,
                                               hys ? u"Betriebsdruck"_s : u"Betr. Druck"_s));
    lTemp->SetCaption(FormatCaptionFigure(0, ValueOf(product->GetSVBetriebstemp()), u"°C"_s, u"Temperatur"_s));
    const double volumen = ValueOf(product->SVLichtesVolumen());
    lVolumen->SetCaption(VolumeFigure(volumen));
    const double flaeche = ValueOf(DoubleValueOf(product, u"SVAussenFlaeche"));
    // The value is held in mm², and a square metre has 1,000,000 of them: 2,500,000 mm² shows as
    // 2.5 m².
    lOberfl->SetCaption(FormatCaptionFigure(1, flaeche / 1000000.0, u"m²"_s, u"Oberfläche"_s));
    // The unrounded figures appear as tooltips for Verteiler. For HYS the tooltips are emptied, so
    // that none is left over from a module shown before.
    lVolumen->setToolTip(hys ? QString() : Format(u"%.2f mm³", {volumen}));
    lOberfl->setToolTip(hys ? QString() : Format(u"%.2f mm²", {flaeche}));

    // The weight starts as 0 and invalid, which is what shows when there is no material group. An
    // invalid weight is still displayed, and its red colour alone marks it.
    double gewicht = 0;
    bool valid = false;
    try {
        if (k40::Tk40AusgabeGrp* ausgabe = modul->AusgabeGrp(); ausgabe && ausgabe->MaterialAusgabeGrp()) {
            gewicht = ausgabe->MaterialAusgabeGrp()->GetSummeGewicht().Value;
            valid = ausgabe->MaterialAusgabeGrp()->GetSummeGewichtValid();
        }
    } catch (const std::exception&) {
        // A material list that cannot be built yet shows as an invalid weight.
        valid = false;
    }
    lGewicht->SetCaption(FormatCaptionFigure(0, gewicht, u"kg"_s, u"Gewicht"_s));
    QPalette pal = lGewicht->palette();
    // The caption panel's text colour, which reads on its fixed fill.
    pal.setColor(QPalette::WindowText, valid ? pCaption->palette().color(QPalette::WindowText) : QColor(Qt::red));
    lGewicht->setPalette(pal);
}

QString TfrmK40MainView::VolumeFigure(double cubicMillimetres)
{
    // One litre is 1,000,000 mm³, so 250,000,000 mm³ shows as 250 l and exactly 1,000,000,000 mm³
    // as 1.00 m³. The limit is tested before rounding, so a volume just below it can read 1000 l.
    if (cubicMillimetres < 1000000000.0)
        return FormatCaptionFigure(0, cubicMillimetres / 1000000.0, u"l"_s, u"Volumen"_s);
    return FormatCaptionFigure(2, cubicMillimetres / 1000000000.0, u"m³"_s, u"Volumen"_s);
}

QString TfrmK40MainView::MessageText(int infos, int warnings, int errors)
{
    QString text;
    // Each new part goes in front of the text so far, which is why the calls below run from the
    // lowest state to the highest. Two infos, one warning and three errors end as "3 Fehler, 1
    // Warnungen, 2 Infos". Counts of 0 or less are left out.
    const auto add = [&text](int count, const QString& name) {
        if (count <= 0)
            return;
        const QString part = QString::number(count) + u' ' + name;
        text = text.isEmpty() ? part : part + u", "_s + text;
    };
    add(infos, u"Infos"_s);
    add(warnings, u"Warnungen"_s);
    add(errors, u"Fehler"_s);
    return text.isEmpty() ? QString() : Format(u"Es sind %s vorhanden.", {text});
}

// Without a module all counts are 0, the text is empty and the button disappears. Font and colour
// are set for both cases on each pass, so the look of an error does not stay on a button that now
// reports warnings.
void TfrmK40MainView::updMessage()
{
    TNLMessageList* list = GetModulMessageList();
    const int infos = list ? list->GetMessageCount(TNLMessageState::msInfo) : 0;
    const int warnings = list ? list->GetMessageCount(TNLMessageState::msWarning) : 0;
    // A strict error is an error to the planner: it must not hide the button.
    const int errors = list ? list->GetMessageCount(TNLMessageState::msError) + list->GetMessageCount(TNLMessageState::msStrictError) : 0;
    const QString text = MessageText(infos, warnings, errors);
    if (text.isEmpty()) {
        bMessage->hide();
        return;
    }
    const TNLMessageState highest = errors > 0 ? TNLMessageState::msError
                                    : warnings > 0 ? TNLMessageState::msWarning : TNLMessageState::msInfo;
    bMessage->setText(text);
    bMessage->setIcon(MessageIcon(highest));
    QFont font = bMessage->font();
    font.setBold(errors > 0);
    font.setPointSize(errors > 0 ? 10 : 8);
    bMessage->setFont(font);
    QPalette pal = bMessage->palette();
    pal.setColor(QPalette::ButtonText, errors > 0 ? QColor(Qt::red) : palette().color(QPalette::WindowText));
    bMessage->setPalette(pal);
    bMessage->show();
}

// Inserting and pasting need just a project, since a project without modules can take its first
// one. Deleting, copying and keeping as a template need a current module. Pasting also needs bytes
// in the shared module clipboard, so this has to run again when its content changes.
void TfrmK40MainView::updButtons()
{
    const bool project = GetProject() != nullptr;
    const bool modul = project && GetModul() != nullptr;
    QBuffer* clipboard = k40::TK40ApplData::ClipBoard;
    bInsertVerteiler->SetEnabled(project);
    bInsertHYS->SetEnabled(project);
    bInsertTemplate->SetEnabled(project);
    bDeleteProduct->SetEnabled(modul);
    bCopyProduct->SetEnabled(modul);
    bSaveTemplate->SetEnabled(modul);
    bPasteProduct->SetEnabled(project && clipboard && !clipboard->data().isEmpty());
    bEditTemplate->SetEnabled(true);
}

template <class F>
void TfrmK40MainView::InChangeBracket(F f)
{
    // The handler is used without a test, so a caller must have made sure that there is one. A
    // project from GetProject is proof enough, because it comes from the handler.
    TK40FileHandler* handler = GetFileHandler();
    handler->Change(TNLChangeMode::cmBeginUpdate, -1, QString());
    // Created after the begin call has succeeded, so each begin gets exactly one end, whether the
    // command returns or throws.
    ScopeExit end([handler] { handler->Change(TNLChangeMode::cmEndUpdate, -1, QString()); });
    f(handler);
}

void TfrmK40MainView::bInsertClick(TNLBarItem* sender)
{
    k40::Tk40Project* project = GetProject();
    if (!project || !sender)
        return;
    Tk40ProductTyp typ;
    switch (intptr_t(sender->Data)) {
    case 101: typ = Tk40ProductTyp::Verteiler; break;
    case 102: typ = Tk40ProductTyp::HYS; break;
    default: return;
    }
    k40::Tk40Modul* modul = GetModul();
    // The new module goes directly behind the current one: with the module at index 1 current, the
    // index is 2. Without a current module -1 is passed, unlike bPasteProductClick, which passes
    // the module count.
    const int32_t index = modul ? project->IndexOf(modul) + 1 : -1;
    InChangeBracket([&](TK40FileHandler* handler) { handler->Insert(index, typ); });
}

void TfrmK40MainView::bDeleteProductClick()
{
    TK40FileHandler* handler = GetFileHandler();
    if (!handler || !GetModul())
        return;
    if (UserInterface().MessageBox(u"Möchten Sie das aktuelle Produkt wirklich löschen?"_s, TMsgDlgType::mtConfirmation,
                                   TMsgDlgButtons{TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo})
        != mrYes)
        return;
    // Done after the question, so that a refusal leaves the view in place, and before the
    // deletion, so that no view is active while its module goes away.
    SetActiveIndex(-1);
    InChangeBracket([](TK40FileHandler* h) { h->Delete(h->ModulIndex()); });
}

void TfrmK40MainView::bCopyProductClick()
{
    TK40FileHandler* handler = GetFileHandler();
    if (!handler || !GetModul())
        return;
    handler->Copy(handler->ModulIndex());
    // The copy has changed the module clipboard, which decides whether pasting is enabled.
    Upd(&TfrmK40MainView::updButtons);
}

void TfrmK40MainView::bPasteProductClick()
{
    TK40FileHandler* handler = GetFileHandler();
    k40::Tk40Project* project = GetProject();
    if (!handler || !project)
        return;
    k40::Tk40Modul* modul = GetModul();
    // Without a current module the pasted one goes to the end.
    const int32_t index = modul ? project->IndexOf(modul) + 1 : project->GetCount();
    InChangeBracket([index](TK40FileHandler* h) { h->Paste(index); });
}

void TfrmK40MainView::bMessageClick()
{
    TNLMessageList* list = GetModulMessageList();
    if (!list)
        return;
    // The program's shared dialog is preferred. Without one, a dialog is made for this one call,
    // with the window as its parent.
    if (TdlgSuperValueMessage* dialog = KP7Dialogs().SuperValueMessage) {
        dialog->Execute(list, TSuperValueMessageDLGMode::svmmInfo);
        return;
    }
    TdlgSuperValueMessage dialog(window());
    dialog.Execute(list, TSuperValueMessageDLGMode::svmmInfo);
}

namespace {

// Keeps the order of the modules, so a position in this list is also the module's index in the
// template project. bSaveTemplateClick depends on that.
QStringList TemplateNames(k40::Tk40Project* templates)
{
    QStringList names;
    for (int32_t i = 0; templates && i < templates->GetCount(); ++i)
        names.append(templates->GetModul(i)->Bezeichnung());
    return names;
}

// Serialises the module in binary form. The bytes returned do not depend on the local buffer, nor
// on the module, which may change or be deleted afterwards.
QByteArray ModulState(k40::Tk40Modul* modul)
{
    QBuffer stream;
    stream.open(QIODevice::ReadWrite);
    TNLIO::Save(&stream, modul, TNLStreamTyp::Bin);
    return stream.data();
}

// A module of the project at the index made from a stored state: a bare module that the state
// fills, so that no product is made only to be replaced. Validated by its own update.
k40::Tk40Modul* InsertModulState(k40::Tk40Project* project, int32_t index, const QByteArray& state)
{
    auto* modul = static_cast<k40::Tk40Modul*>(project->Insert(index));
    try {
        QBuffer stream;
        stream.setData(state);
        stream.open(QIODevice::ReadOnly);
        TObject* object = modul;
        // The super value handler is switched off while the stored values are read, and then gets
        // back the state it had, not simply "on". The restore belongs to the try block, so after a
        // failed load it has run before the catch block deletes the module.
        const bool enabled = SuperValueHandler().Enabled();
        SuperValueHandler().SetEnabled(false);
        ScopeExit restore([enabled] { SuperValueHandler().SetEnabled(enabled); });
        TNLIO::Load(&stream, object, project, TNLIO::NoVersionLimit);
    } catch (...) {
        // Takes the half-filled module out again, so that a failed load leaves none behind. Its
        // index is looked up afresh, and the caller still gets the exception.
        project->Delete(project->IndexOf(modul));
        throw;
    }
    return modul;
}

} // namespace

// Keeps the current module as a template under a name the user gives. A template of the same name
// is replaced at its old position, and a new name goes to the end.
void TfrmK40MainView::bSaveTemplateClick()
{
    TK40FileData* templates = GetTemplateFileData();
    k40::Tk40Project* templateProject = templates ? templates->K40Project() : nullptr;
    k40::Tk40Modul* modul = GetModul();
    if (!templateProject || !modul)
        return;
    const QStringList names = TemplateNames(templateProject);
    QString name;
    TK40TemplateDialogs& dialogs = TemplateDialogs();
    // An installed dialog gets the existing names and decides by its answer. Otherwise a plain
    // input box asks, and cancelling it ends the command.
    if (!dialogs.AskTemplateName) {
        bool ok = false;
        name = QInputDialog::getText(window(), u"Vorlage"_s, u"Name der Vorlage"_s, QLineEdit::Normal, QString(), &ok);
        if (!ok)
            return;
    } else if (!dialogs.AskTemplateName(names, name)) {
        return;
    }
    // The comparison is exact and case-sensitive, and -1 means the name is new. If several
    // templates share the name, the first one is replaced.
    const int existing = int(names.indexOf(name));
    if (existing >= 0
        && UserInterface().MessageBox(Format(u"Möchten Sie die Vorlage \"%s\" überschreiben?", {name}),
                                      TMsgDlgType::mtConfirmation, TMsgDlgButtons{TMsgDlgBtn::mbYes, TMsgDlgBtn::mbAbort})
               != mrYes)
        return;
    // The module is serialised before the template project is touched, so an exception at this
    // point leaves the existing template in place.
    const QByteArray state = ModulState(modul);
    // With five templates, a name found at index 2 is deleted there and inserted at 2 again, while
    // a new name gets index 5.
    const int32_t index = existing >= 0 ? existing : templateProject->GetCount();
    if (existing >= 0)
        templateProject->Delete(existing);
    k40::Tk40Modul* target = InsertModulState(templateProject, index, state);
    (void)target->Update();
    // The name is set after loading and updating, so that neither step can overwrite the one the
    // user chose.
    target->SetBezeichnung(name);
    SaveTemplates();
}

void TfrmK40MainView::bInsertTemplateClick()
{
    if (!GetProject())
        return;
    // popup returns at once. Opening the menu triggers pmTemplatePopup through aboutToShow, and
    // the choice arrives later in InsertTemplateClick.
    pmTemplate->popup(QCursor::pos());
}

void TfrmK40MainView::pmTemplatePopup()
{
    // Clearing also deletes the old actions, which the menu owns, and their connections with them.
    // Without templates the menu stays empty.
    pmTemplate->clear();
    TK40FileData* templates = GetTemplateFileData();
    k40::Tk40Project* templateProject = templates ? templates->K40Project() : nullptr;
    if (!templateProject)
        return;
    for (int32_t i = 0; i < templateProject->GetCount(); ++i) {
        QAction* action = pmTemplate->addAction(templateProject->GetModul(i)->Bezeichnung());
        action->setData(i);
        // The index is captured by value and was right when the menu was built.
        // InsertTemplateClick checks it again against the templates present at the click.
        QObject::connect(action, &QAction::triggered, this, Guarded([this, i] { InsertTemplateClick(i); }));
    }
}

QStringList TfrmK40MainView::TemplateMenuCaptions() const
{
    QStringList captions;
    for (QAction* a : pmTemplate->actions())
        captions.append(a->text());
    return captions;
}

void TfrmK40MainView::InsertTemplateClick(int index)
{
    TK40FileData* templates = GetTemplateFileData();
    k40::Tk40Project* templateProject = templates ? templates->K40Project() : nullptr;
    k40::Tk40Project* project = GetProject();
    if (!templateProject || !project || index < 0 || index >= templateProject->GetCount())
        return;
    k40::Tk40Modul* source = templateProject->GetModul(index);
    auto* current = dynamic_cast<k40::Tk40Product*>(CurrentObject());
    // A selected product determines its own module, otherwise the file handler's current module
    // counts. The template goes in behind that module, or at the end if there is none or it does
    // not belong to this project.
    k40::Tk40Modul* currentModul = current ? dynamic_cast<k40::Tk40Modul*>(current->Parent()) : GetModul();
    const int32_t position = currentModul && project->IndexOf(currentModul) >= 0 ? project->IndexOf(currentModul) + 1
                                                                              : project->GetCount();
    // The template goes in as a pasted module: through the module clipboard, whose content is
    // given back afterwards.
    QBuffer* clipboard = k40::TK40ApplData::ClipBoard;
    if (!clipboard)
        return;
    const QByteArray kept = clipboard->data();
    // QBuffer ignores setData while it is open, so it must be closed first. Reopening leaves it
    // readable and writable, positioned at the start.
    const auto setClipboard = [clipboard](const QByteArray& bytes) {
        clipboard->close();
        clipboard->setData(bytes);
        clipboard->open(QIODevice::ReadWrite);
    };
    setClipboard(ModulState(source));
    // Runs when the function is left, also if the paste throws, so the user's copied module is
    // still there for the next paste.
    ScopeExit restore([&] { setClipboard(kept); });
    InChangeBracket([position](TK40FileHandler* handler) { handler->Paste(position); });
}

void TfrmK40MainView::bEditTemplateClick()
{
    TK40FileData* templates = GetTemplateFileData();
    TK40TemplateDialogs& dialogs = TemplateDialogs();
    // The order of the tests matters: without templates or an installed editor nothing is called,
    // and storing happens when the editor reports a change.
    if (templates && dialogs.EditTemplates && dialogs.EditTemplates(templates))
        SaveTemplates();
}

// Steps back one view or tab on the given level. Level 2 is this page's own views, level 3 the
// tabs or views of the active frame, level 4 those of the frame active inside it. A frame that is
// missing or of another kind matches none of the casts, and the key then has no effect.
void TfrmK40MainView::LevelPageUp(int level)
{
    if (level == 2) {
        PrevView();
        return;
    }
    TNLCustomFrame* frame = ActiveFrame();
    // The manifold's model view cycles its own tabs (level 3) and the nozzle tabs (level 4).
    if (auto* model = dynamic_cast<TfrmK40VerteilerView*>(frame)) {
        model->LevelPageUp(level);
        return;
    }
    if (level == 4) {
        auto* inner = dynamic_cast<TfrmViewController*>(frame);
        frame = inner ? inner->ActiveFrame() : nullptr;
    }
    if (auto* tabs = dynamic_cast<TfrmTabViewController*>(frame))
        tabs->PrevTab();
    else if (auto* split = dynamic_cast<TfrmSplitViewController*>(frame))
        split->PrevView();
}

// The counterpart of LevelPageUp with the same choice of frame, stepping forward. A change to the
// levels has to be made in both.
void TfrmK40MainView::LevelPageDown(int level)
{
    if (level == 2) {
        NextView();
        return;
    }
    TNLCustomFrame* frame = ActiveFrame();
    if (auto* model = dynamic_cast<TfrmK40VerteilerView*>(frame)) {
        model->LevelPageDown(level);
        return;
    }
    if (level == 4) {
        auto* inner = dynamic_cast<TfrmViewController*>(frame);
        frame = inner ? inner->ActiveFrame() : nullptr;
    }
    if (auto* tabs = dynamic_cast<TfrmTabViewController*>(frame))
        tabs->NextTab();
    else if (auto* split = dynamic_cast<TfrmSplitViewController*>(frame))
        split->NextView();
}

void TfrmK40MainView::SelectNode(TObject* ANode)
{
    // The first view has to become active before ActiveFrame is read below, because the path is
    // set on that frame. -1 stands for no view when none is registered.
    SetActiveIndex(GetViewCount() > 0 ? 0 : -1);
    // A model view brings the tabs of the node's part to the front.
    auto* node = dynamic_cast<TNLCustomNode*>(ANode);
    TNLCustomFrame* frame = ActiveFrame();
    if (auto* model = dynamic_cast<TfrmK40VerteilerView*>(frame))
        model->SetSelection(model->GetViewPath(node));
    else if (auto* product = dynamic_cast<TfrmK40ProductView*>(frame))
        product->SetSelection(product->GetViewPath(node));
}

} // namespace kp7
