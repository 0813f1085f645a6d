/*
 * Edits the base data of one manifold. Its widgets reach the model in two ways: the spin edits,
 * three group boxes and the size list are bound to the manifold's values by MVC objects, while the
 * other radio buttons carry their enum value in a tag and write it in click handlers. The view
 * refreshes through update procedures that request one another along their dependencies. Finished
 * model changes come back through DataChange, and focus changes tell the project which field is
 * current.
 */
#include "kp7/frame/TfrmK40Grundkoerper.h"

#include "k40/appl/Tk40Project.h"
#include "k40/verteiler/Tk40Verteiler.h"
#include "kp7/dlg/TdlgCalcDurchsatz.h"
#include "kp7/frame/MessageItemPainting.h"
#include "nlib/core/TNLMessage.h"
#include "nlib/core/TNLLinkEnumSuperValueT.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSuperValueT.h"
#include "nlib/ui/TNLcxSVMVC.h"
#include "nlib/util/ExceptionHandler.h"
#include "nlib/util/Format.h"
#include "tdb40/productdef/TDB40ProductDefVerteiler.h"
#include "tdb40/types/TDB40EnumSuperValues.h"
#include "tdb40/types/K40EnumSuperValues.h"

#include <QApplication>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QScrollArea>
#include <QSvgRenderer>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>

namespace kp7 {

using namespace Qt::StringLiterals;
using nlib::ApplyEnumItemState;
using nlib::eisCaption;
using tdb40::TLunoxTyp;
using tdb40::TSanitaerTyp;
using tdb40::TVerteilerTyp;
using tdb40::TVerwendung;
using tdb40::TWerkstoffTyp;

namespace {

constexpr int kPanelMargin = 2;
constexpr int kTypPanelHeight = 44;
constexpr int kLunoxPanelHeight = 156;
constexpr int kColumnWidth = 220;
const char* const kTag = "Tag";

// A null object gives -1, but an object without the property gives 0, because an invalid variant
// converts to 0. "No type" must therefore be stored explicitly as -1.
int TagOf(const QObject* AObject) { return AObject ? AObject->property(kTag).toInt() : -1; }
void SetTag(QObject* AObject, int ATag) { AObject->setProperty(kTag, ATag); }

QPixmap RenderSvg(const QString& AFile, QSize ASize)
{
    QPixmap pixmap(ASize);
    // A new pixmap has undefined contents, so it is cleared before the drawing goes on top.
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(AFile);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    return pixmap;
}

QRadioButton* NewRadio(QWidget* AParent, const QString& AName, const QString& ACaption, int ATag)
{
    auto* b = new QRadioButton(ACaption, AParent);
    b->setObjectName(AName);
    // The frame sets the checked states from the model: none may be checked at all.
    b->setAutoExclusive(false);
    SetTag(b, ATag);
    return b;
}

QGroupBox* NewGroupBox(QWidget* AParent, const QString& AName, const QString& ACaption, int ATag)
{
    auto* g = new QGroupBox(ACaption, AParent);
    g->setObjectName(AName);
    // Tag 0 is not stored, and TagOf reads the missing property as 0 all the same.
    if (ATag)
        SetTag(g, ATag);
    return g;
}

nlib::TNLSpinEdit* NewSpinEdit(QWidget* AParent, const QString& AName, int ATag, int AMaxLength, double AMin, double AMax)
{
    auto* e = new nlib::TNLSpinEdit(AParent);
    e->setObjectName(AName);
    e->setAlignment(Qt::AlignRight);
    e->SetRange(AMin, AMax);
    e->SetMaxInputLength(AMaxLength);
    SetTag(e, ATag);
    return e;
}

} // namespace

// -- texts and pictures

QString TfrmK40Grundkoerper::DurchsatzFormat(double ADurchsatz)
{
    // The larger the value, the fewer decimals: below 5 two, below 10 one, otherwise none. The
    // limits belong to the coarser side, so 4.25 gets "0.00", 5 gets "0.0" and 10 gets "0".
    if (ADurchsatz < 5)
        return u"0.00"_s;
    if (ADurchsatz < 10)
        return u"0.0"_s;
    return u"0"_s;
}

QString TfrmK40Grundkoerper::PruefdruckText(double APruefdruck)
{
    // The pressure is rounded to whole bar. The text holds a CR LF, which updBetriebsdaten turns
    // into a line feed for the label.
    return nlib::Format(u"Ergibt einen Prüf-\r\ndruck von %.0f bar.", {APruefdruck});
}

// A hint has the form "short|long". A hint without a bar serves as both, here and in LongHint.
QString TfrmK40Grundkoerper::ShortHint(const QString& AHint) { return AHint.section(u'|', 0, 0); }

QString TfrmK40Grundkoerper::LongHint(const QString& AHint)
{
    // The long part runs from the first bar to the end, so "A|B|C" gives "B|C".
    return AHint.contains(u'|') ? AHint.section(u'|', 1) : AHint;
}

QString TfrmK40Grundkoerper::CalcDurchsatzHint()
{
    return u"Berechnet Durchsatz aus \r\nLeistung und Temperaturdifferenz.|Öffnet Dialog zur Berechnung des "
           u"Durchsatzes aus Leistung und Temperaturdifferenz."_s;
}

const QList<QPixmap>& TfrmK40Grundkoerper::VerteilerSymbole32()
{
    // The pictures are rendered on the first call and kept for the whole run. This must not happen
    // before the application object exists, since pixmaps need it.
    static const QList<QPixmap> symbols = [] {
        QList<QPixmap> list;
        // The position in the list is the image index that updVerteilerTyp uses. The number is
        // padded to two digits: index 3 loads VerTyp03.svg, index 13 loads VerTyp13.svg.
        for (int i = 0; i < kVerteilerSymbolCount; ++i)
            list << RenderSvg(u":/kp7/model/VerTyp%1.svg"_s.arg(i, 2, 10, QChar(u'0')), QSize(32, 32));
        return list;
    }();
    return symbols;
}

QPixmap TfrmK40Grundkoerper::LunoxPicture() { return RenderSvg(u":/kp7/model/Lunox.svg"_s, QSize(96, 64)); }

// -- construction

TfrmK40Grundkoerper::TfrmK40Grundkoerper(QWidget* owner, const QString& name)
    : TNLCustomFrame(owner, name.isEmpty() ? u"frmK40Grundkoerper"_s : name)
{
    auto* frame = new QHBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    sbMain = new QScrollArea(this);
    sbMain->setObjectName(u"sbMain"_s);
    sbMain->setWidgetResizable(true);
    sbMain->setFrameShape(QFrame::NoFrame);
    frame->addWidget(sbMain);
    auto* content = new QWidget(sbMain);
    auto* columns = new QHBoxLayout(content);
    columns->setContentsMargins(8, 8, 8, 8);
    columns->setSpacing(8);
    sbMain->setWidget(content);

    auto newColumn = [&](int AWidth) {
        auto* column = new QWidget(content);
        auto* layout = new QVBoxLayout(column);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(8);
        // At least the planned width, wider where a label needs it under a larger font (a
        // minimum width of the column itself would let the layout squeeze its labels).
        layout->addStrut(AWidth);
        column->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        columns->addWidget(column, 0, Qt::AlignTop);
        return column;
    };
    // The columns appear from left to right in the order of these calls.
    BuildVerwendung(newColumn(kColumnWidth));
    // The operating data carry their labels beside the fields.
    BuildBetriebsdaten(newColumn(kColumnWidth + 40));
    BuildVerteilerTyp(newColumn(kColumnWidth));
    BuildKammergroesse(newColumn(kColumnWidth));
    columns->addStretch(1);

    // The bindings take the finished widgets, so the Build methods must have run before. They get
    // their model values only in BindAll.
    FMVCBetriebsdruck = std::make_unique<nlib::TNLcxSpinEditSVMVC>(eBetriebsdruck);
    FMVCBetriebstemp = std::make_unique<nlib::TNLcxSpinEditSVMVC>(eBetriebstemp);
    FMVCDurchsatz = std::make_unique<nlib::TNLcxSpinEditSVMVC>(eDurchsatz);
    FMVCWerkstoff = std::make_unique<nlib::TNLcxRadioButtonGroupBoxSVMVC>(gbWerkstoff);
    FMVCOberflaeche = std::make_unique<nlib::TNLcxRadioButtonGroupBoxSVMVC>(gbOberflaeche);
    FMVCKammerRohrTyp = std::make_unique<nlib::TNLcxRadioButtonGroupBoxSVMVC>(gbKammerRohrTyp);
    FMVCVerteilerDefList = std::make_unique<nlib::TNLcxTreeListSVMVC>(tlVerteilerDef);
    // The material decides whether the surface and the pipe design can be chosen at all, so its
    // change also requests the updates of those two boxes.
    FMVCWerkstoff->OnChangeEvent = [this](nlib::TNLMVC*) {
        Upd(&TfrmK40Grundkoerper::updWerkstoff, &TfrmK40Grundkoerper::updOberflaeche,
            &TfrmK40Grundkoerper::updKammerRohrTyp);
    };
    FMVCOberflaeche->OnChangeEvent = [this](nlib::TNLMVC*) { Upd(&TfrmK40Grundkoerper::updOberflaeche); };
    FMVCKammerRohrTyp->OnChangeEvent = [this](nlib::TNLMVC*) { Upd(&TfrmK40Grundkoerper::updKammerRohrTyp); };

    // These are the widgets that count as fields for the focus tracking. A group and an edit
    // inside it may both stand here, as FieldOf searches from the inside out.
    FFields = {gbVerwendung, gbBetriebsdaten, eBetriebsdruck, eBetriebstemp, eDurchsatz, gbVerteilerTyp, tlVerteilerDef};
    // The signal covers the whole application, so it also reports focus moves outside this frame.
    // FieldOf answers those with null, which ends the current field.
    QObject::connect(qApp, &QApplication::focusChanged, this,
                     nlib::Guarded([this](QWidget* old, QWidget* now) { FocusChanged(old, now); }));

    // Each procedure this class passes to Upd is registered here.
    RegisterUpd(&TfrmK40Grundkoerper::updVerwendung, 0);
    RegisterUpd(&TfrmK40Grundkoerper::updBetriebsdaten, 0);
    RegisterUpd(&TfrmK40Grundkoerper::updVerteilerTyp, 0);
    RegisterUpd(&TfrmK40Grundkoerper::updLunoxTyp, 0);
    RegisterUpd(&TfrmK40Grundkoerper::updWerkstoff, 0);
    RegisterUpd(&TfrmK40Grundkoerper::updOberflaeche, 0);
    RegisterUpd(&TfrmK40Grundkoerper::updKammerRohrTyp, 0);
    RegisterUpd(&TfrmK40Grundkoerper::updVerteilerDef, 0);
}

TfrmK40Grundkoerper::~TfrmK40Grundkoerper()
{
    // Deleting the child widgets can still move the focus. The connection is cut first, so
    // FocusChanged cannot run on a frame that is half destroyed.
    QObject::disconnect(qApp, &QApplication::focusChanged, this, nullptr);
    // The signal belongs to the model and would otherwise keep calling a frame that is gone.
    if (FChangeSource)
        FChangeSource->ChangeSignal().Disconnect(nlib::TNLChangeEvent(this, &TfrmK40Grundkoerper::DataChange));
}

void TfrmK40Grundkoerper::BuildVerwendung(QWidget* column)
{
    gbVerwendung = NewGroupBox(column, u"gbVerwendung"_s, u"Produktgruppe - Verteiler"_s, ftVerwendung);
    auto* layout = new QGridLayout(gbVerwendung);
    layout->setVerticalSpacing(4);
    // Column 0 is a 16 pixel indent. The uses span all three columns, while the media start in
    // column 1 and so appear as choices below "Sanitär".
    layout->setColumnMinimumWidth(0, 16);
    int row = 0;
    auto addUse = [&](QRadioButton*& AButton, const QString& AName, const QString& ACaption, TVerwendung AUse) {
        // The tag holds the enum value that VerwendungClick casts back and writes, and by which
        // updVerwendung finds the matching enum item.
        AButton = NewRadio(gbVerwendung, AName, ACaption, int(AUse));
        QObject::connect(AButton, &QRadioButton::clicked, this, nlib::Guarded([this, b = AButton] { VerwendungClick(b); }));
        layout->addWidget(AButton, row++, 0, 1, 3);
    };
    // Unlike addUse this does not move on to the next row; the caller does it after each medium.
    auto addMedium = [&](QRadioButton*& AButton, const QString& AName, const QString& ACaption, TSanitaerTyp AMedium) {
        AButton = NewRadio(gbVerwendung, AName, ACaption, int(AMedium));
        QObject::connect(AButton, &QRadioButton::clicked, this, nlib::Guarded([this, b = AButton] { SanitaerTypClick(b); }));
        layout->addWidget(AButton, row, 1, 1, 1);
    };
    // "Heizung" carries a line break in its caption; a button shows its first line.
    addUse(rbHeizung, u"rbHeizung"_s, u"Heizung\r\n"_s.trimmed(), TVerwendung::veHeizung);
    addUse(rbKuehlung, u"rbKuehlung"_s, u"Kühlwasser"_s, TVerwendung::veKuehlung);
    addUse(rbSanitaer, u"rbSanitaer"_s, u"Sanitär"_s, TVerwendung::veSanitaer);
    addMedium(rbKaltwasser, u"rbKaltwasser"_s, u"Kaltwasser"_s, TSanitaerTyp::saKaltwasser);
    ++row;
    addMedium(rbWarmwasser, u"rbWarmwasser"_s, u"Warmwasser"_s, TSanitaerTyp::saWarmwasser);
    ++row;
    addMedium(rbZirkulation, u"rbZirkulation"_s, u"Kombination"_s, TSanitaerTyp::saZirkulation);
    ++row;
    // Beside "Kombination" in the form; below it here, where the column is narrow.
    lZirkulation = new QLabel(u"Warmwasser\nZirkulation"_s, gbVerwendung);
    lZirkulation->setObjectName(u"lZirkulation"_s);
    lZirkulation->setIndent(22);
    // The label is set at 85 percent of the normal size: 10 points become 8.5, and 15 pixels
    // become int(12.75 + 0.5) = 13.
    QFont small = lZirkulation->font();
    // A font given in pixels has no point size (-1): it is scaled in pixels.
    if (small.pointSizeF() > 0)
        small.setPointSizeF(small.pointSizeF() * 0.85);
    else if (small.pixelSize() > 0)
        small.setPixelSize(std::max(1, int(small.pixelSize() * 0.85 + 0.5)));
    lZirkulation->setFont(small);
    layout->addWidget(lZirkulation, row++, 1);
    addUse(rbKesselverteiler, u"rbKesselverteiler"_s, u"Kesselverteiler"_s, TVerwendung::veKesselverteiler);
    addUse(rbLunox, u"rbLunox"_s, u"LUNOX"_s, TVerwendung::veLunox);
    addUse(rbSanitaerFix, u"rbSanitaerFix"_s, u"Sanitär Fixabst."_s, TVerwendung::veSanitaerFix);
    column->layout()->addWidget(gbVerwendung);
}

void TfrmK40Grundkoerper::BuildBetriebsdaten(QWidget* column)
{
    gbBetriebsdaten = NewGroupBox(column, u"gbBetriebsdaten"_s, u"Betriebsdaten"_s, ftBetriebsdaten);
    auto* layout = new QGridLayout(gbBetriebsdaten);
    layout->setVerticalSpacing(4);
    // The input lengths fit the ranges: two characters for 0 to 99, three for -20 to 110, four for
    // 0 to 2000. Four characters also leave room for a small throughput such as 4.25.
    eBetriebsdruck = NewSpinEdit(gbBetriebsdaten, u"eBetriebsdruck"_s, ftBetriebsdruck, 2, 0, 99);
    eBetriebstemp = NewSpinEdit(gbBetriebsdaten, u"eBetriebstemp"_s, ftBetriebstemp, 3, -20, 110);
    eDurchsatz = NewSpinEdit(gbBetriebsdaten, u"eDurchsatz"_s, ftDurchsatz, 4, 0, 2000);
    layout->addWidget(new QLabel(u"max. Betriebsdruck"_s, gbBetriebsdaten), 0, 0);
    layout->addWidget(eBetriebsdruck, 0, 1);
    layout->addWidget(new QLabel(u"max. Betriebstemp."_s, gbBetriebsdaten), 1, 0);
    layout->addWidget(eBetriebstemp, 1, 1);
    layout->addWidget(new QLabel(u"Durchsatz"_s, gbBetriebsdaten), 2, 0);
    layout->addWidget(eDurchsatz, 2, 1);
    bCalcDurchsatz = new QToolButton(gbBetriebsdaten);
    bCalcDurchsatz->setObjectName(u"bCalcDurchsatz"_s);
    bCalcDurchsatz->setText(u"…"_s);
    bCalcDurchsatz->setAutoRaise(true);
    // The tool tip shows the part of the hint before the bar and the status tip the part after it.
    bCalcDurchsatz->setToolTip(ShortHint(CalcDurchsatzHint()).replace(u"\r\n"_s, u"\n"_s));
    bCalcDurchsatz->setStatusTip(LongHint(CalcDurchsatzHint()));
    QObject::connect(bCalcDurchsatz, &QToolButton::clicked, this, nlib::Guarded([this] { bCalcDurchsatzClick(); }));
    layout->addWidget(bCalcDurchsatz, 2, 2);
    lPruefdruck = new QLabel(gbBetriebsdaten);
    lPruefdruck->setObjectName(u"lPruefdruck"_s);
    layout->addWidget(lPruefdruck, 3, 0, 1, 3);
    for (nlib::TNLSpinEdit* e : {eBetriebsdruck, eBetriebstemp, eDurchsatz})
        e->setFixedWidth(76);
    layout->setColumnStretch(0, 1);
    column->layout()->addWidget(gbBetriebsdaten);

    // These three boxes start without buttons. Their contents come with the bindings, and BindAll
    // then fits their heights.
    gbWerkstoff = NewGroupBox(column, u"gbWerkstoff"_s, u"Werkstoff"_s, 0);
    gbOberflaeche = NewGroupBox(column, u"gbOberflaeche"_s, u"Oberfläche"_s, 0);
    gbKammerRohrTyp = NewGroupBox(column, u"gbKammerRohrTyp"_s, u"Rohrausführung"_s, 0);
    for (QGroupBox* g : {gbWerkstoff, gbOberflaeche, gbKammerRohrTyp})
        column->layout()->addWidget(g);
}

// Builds one type panel and enters it in pVerTyp and iVerTyp under its index. The radio button
// starts with tag -1, meaning no type, until ShowVerTypPanel assigns one. The parts are placed by
// fixed coordinates instead of a layout, so the widths have to be worked out here.
QWidget* TfrmK40Grundkoerper::NewTypPanel(VerTypPanel APanel, QRadioButton** ARadio, const QString& ACaption,
                                          bool AThermisch)
{
    // Both name tables are indexed by VerTypPanel and must keep the order of that enum. The Lunox
    // entry has no radio name because BuildVerteilerTyp makes that panel itself.
    static const char* const names[vpCount] = {"pVerTypEinkammer", "pVerTypRundrohr", "pVerTypDoppelkammer",
                                               "pVerTypTypQ", "pVerTypLunox", "pVerTypRundrohrQ"};
    static const char* const radios[vpCount] = {"rbVerTypEinkammer", "rbVerTypRundrohr", "rbVerTypDoppelkammer",
                                                "rbVerTypTypQ", "", "rbVerTypRundrohrQ"};
    auto* panel = new QWidget(pVerTypInner);
    panel->setObjectName(QString::fromLatin1(names[APanel]));
    panel->setContentsMargins(0, kPanelMargin, 0, kPanelMargin);
    iVerTyp[APanel] = new QLabel(panel);
    // The picture's name differs from the panel's only in its first letter: pVerTypTypQ gives
    // iVerTypTypQ.
    iVerTyp[APanel]->setObjectName(QString::fromLatin1(names[APanel]).replace(0, 1, u'i'));
    // The 32 pixel symbol is centred in the 44 pixel panel, with 6 pixels above and below.
    iVerTyp[APanel]->setGeometry(4, (kTypPanelHeight - 32) / 2, 32, 32);
    *ARadio = NewRadio(panel, QString::fromLatin1(radios[APanel]), ACaption, -1);
    // The captions keep their whole text: the panel widens with them.
    const int radioWidth = std::max(kColumnWidth - 68, (*ARadio)->sizeHint().width());
    (*ARadio)->setGeometry(44, AThermisch ? 4 : (kTypPanelHeight - 22) / 2, radioWidth, 22);
    // With a column of 220 the button gets at least 152 pixels, and 44 + 152 + 4 is exactly the
    // minimum width of 200. A caption that needs 180 widens the panel to 228.
    int width = std::max(kColumnWidth - 20, 44 + radioWidth + 4);
    QObject::connect(*ARadio, &QRadioButton::clicked, this, nlib::Guarded([this, b = *ARadio] { VerteilerTypClick(b); }));
    if (AThermisch) {
        auto* l = new QLabel(u"thermisch getrennt"_s, panel);
        const int labelWidth = std::max(kColumnWidth - 88, l->sizeHint().width());
        l->setGeometry(64, 24, labelWidth, 16);
        width = std::max(width, 64 + labelWidth + 4);
    }
    panel->setFixedSize(width, kTypPanelHeight);
    // The inner widget has no layout and would clip its children, so its minimum width grows with
    // the widest panel.
    pVerTypInner->setMinimumWidth(std::max(pVerTypInner->minimumWidth(), width));
    pVerTyp[APanel] = panel;
    return panel;
}

void TfrmK40Grundkoerper::BuildVerteilerTyp(QWidget* column)
{
    gbVerteilerTyp = NewGroupBox(column, u"gbVerteilerTyp"_s, u"Verteilertyp"_s, ftVerteilerTyp);
    auto* layout = new QVBoxLayout(gbVerteilerTyp);
    // NewTypPanel makes its panels children of this widget, so it must exist before the first of
    // those calls.
    pVerTypInner = new QWidget(gbVerteilerTyp);
    pVerTypInner->setObjectName(u"pVerTypInner"_s);
    layout->addWidget(pVerTypInner);
    NewTypPanel(vpEinkammer, &rbVerTypEinkammer, u"Einkammer"_s, false);
    NewTypPanel(vpRundrohr, &rbVerTypRundrohr, u"Rundrohr"_s, false);
    NewTypPanel(vpDoppelkammer, &rbVerTypDoppelkammer, u"Doppelkammer"_s, false);
    NewTypPanel(vpTypQ, &rbVerTypTypQ, u"Typ Q"_s, true);
    NewTypPanel(vpRundrohrQ, &rbVerTypRundrohrQ, u"Rundrohr Q"_s, true);

    // This panel offers three sides instead of one type. The buttons stand at 4, 28 and 52, which
    // leaves y at 76; the picture then goes from 80 to 144 and fits the panel height of 156.
    auto* lunox = new QWidget(pVerTypInner);
    lunox->setObjectName(u"pVerTypLunox"_s);
    lunox->setContentsMargins(0, kPanelMargin, 0, kPanelMargin);
    lunox->setFixedSize(kColumnWidth - 20, kLunoxPanelHeight);
    rbLunoxTypOben = NewRadio(lunox, u"rbLunoxTypOben"_s, u"Alle nach oben"_s, int(TLunoxTyp::ctOben));
    rbLunoxTypSULinks = NewRadio(lunox, u"rbLunoxTypSULinks"_s, u"SU links"_s, int(TLunoxTyp::ctSULinks));
    rbLunoxTypSURechts = NewRadio(lunox, u"rbLunoxTypSURechts"_s, u"SU rechts"_s, int(TLunoxTyp::ctSURechts));
    int y = 4;
    for (QRadioButton* b : {rbLunoxTypOben, rbLunoxTypSULinks, rbLunoxTypSURechts}) {
        b->setGeometry(8, y, kColumnWidth - 36, 22);
        y += 24;
        QObject::connect(b, &QRadioButton::clicked, this, nlib::Guarded([this, b] { LunoxTypObenClick(b); }));
    }
    auto* picture = new QLabel(lunox);
    picture->setObjectName(u"iVerTypLunox"_s);
    picture->setPixmap(LunoxPicture());
    picture->setGeometry(8, y + 4, 96, 64);
    pVerTyp[vpLunox] = lunox;
    // All panels start hidden; updVerteilerTyp shows those that suit the use. The loop needs an
    // entry for every index, so it comes after the Lunox panel is entered.
    for (QWidget* p : pVerTyp)
        p->hide();
    column->layout()->addWidget(gbVerteilerTyp);
}

void TfrmK40Grundkoerper::BuildKammergroesse(QWidget* column)
{
    gbKammergroesse = NewGroupBox(column, u"gbKammergroesse"_s, u"Kammergröße"_s, 0);
    auto* layout = new QVBoxLayout(gbKammergroesse);
    tlVerteilerDef = new QTreeWidget(gbKammergroesse);
    tlVerteilerDef->setObjectName(u"tlVerteilerDef"_s);
    SetTag(tlVerteilerDef, ftVerteilerDef);
    tlVerteilerDef->setColumnCount(2);
    tlVerteilerDef->setHeaderLabels({u"Größe"_s, u"Durchsatz bis"_s});
    tlVerteilerDef->headerItem()->setTextAlignment(0, Qt::AlignCenter);
    tlVerteilerDef->headerItem()->setTextAlignment(1, Qt::AlignCenter);
    tlVerteilerDef->setRootIsDecorated(false);
    tlVerteilerDef->setIndentation(0);
    tlVerteilerDef->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Vertical grid lines between the two columns.
    tlVerteilerDef->setStyleSheet(u"QTreeView::item { border-right: 1px solid #d8d8d8; }"
                                  u"QTreeView::item:selected { background: #3874d8; color: white; }"_s);
    tlVerteilerDef->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tlVerteilerDef->header()->setSectionResizeMode(QHeaderView::Stretch);
    // Both halves as wide as the longer heading ("Durchsatz bis") needs.
    const int heading = tlVerteilerDef->header()->fontMetrics().horizontalAdvance(u"Durchsatz bis"_s) + 24;
    // Both columns stretch equally, so each gets the width of the longer heading: a text of 100
    // pixels needs 124, which makes 248 plus the frame on both sides.
    tlVerteilerDef->setMinimumWidth(2 * heading + 2 * tlVerteilerDef->frameWidth());
    tlVerteilerDef->setMinimumHeight(240);
    layout->addWidget(tlVerteilerDef);

    gbVerDefInfo = new QWidget(gbKammergroesse);
    gbVerDefInfo->setObjectName(u"gbVerDefInfo"_s);
    auto* info = new QHBoxLayout(gbVerDefInfo);
    info->setContentsMargins(0, 0, 0, 0);
    auto* icon = new QLabel(gbVerDefInfo);
    icon->setPixmap(MessageStateIcon(nlib::TNLMessageState::msInfo, 16));
    info->addWidget(icon);
    auto* text = new QLabel(u"blauer Eintrag ist Vorgabe"_s, gbVerDefInfo);
    text->setObjectName(u"lVerDefInfo"_s);
    info->addWidget(text, 1);
    // updVerteilerDef decides when this note is visible.
    gbVerDefInfo->hide();
    layout->addWidget(gbVerDefInfo);
    column->layout()->addWidget(gbKammergroesse);
}

// -- data

void TfrmK40Grundkoerper::SetData(nlib::TObject* data)
{
    auto* verteiler = dynamic_cast<k40::Tk40Verteiler*>(data);
    // FChangeSource remembers the object that was connected, so the disconnect reaches that one
    // although the manifold is about to change. Setting the same data twice therefore does not
    // connect twice.
    if (FChangeSource)
        FChangeSource->ChangeSignal().Disconnect(nlib::TNLChangeEvent(this, &TfrmK40Grundkoerper::DataChange));
    FK40Verteiler = verteiler;
    TNLCustomFrame::SetData(verteiler);
    // A value update reports its end on the update root (the module) once, after its commit.
    FChangeSource = FK40Verteiler ? FK40Verteiler->GetUpdateRoot() : nullptr;
    if (FChangeSource)
        FChangeSource->ChangeSignal().Connect(this, &TfrmK40Grundkoerper::DataChange);
    // The bindings are switched before the updates are requested, because updVerteilerDef, which
    // follows from updVerwendung, works through the binding of the size list.
    BindAll(FK40Verteiler != nullptr);
    Upd(&TfrmK40Grundkoerper::updVerwendung, &TfrmK40Grundkoerper::updBetriebsdaten,
        &TfrmK40Grundkoerper::updVerteilerTyp, &TfrmK40Grundkoerper::updKammerRohrTyp,
        &TfrmK40Grundkoerper::updLunoxTyp);
}

void TfrmK40Grundkoerper::BindAll(bool ABind)
{
    k40::Tk40Verteiler* v = FK40Verteiler;
    // Connects all seven bindings or cuts all seven; without a manifold the second branch runs
    // whatever ABind says. The group boxes and the size list take two values each, the enum with
    // the items to offer and the value that holds the choice.
    if (ABind && v) {
        FMVCBetriebsdruck->ConectSuperValue(v->GetSVBetriebsdruck());
        FMVCBetriebstemp->ConectSuperValue(v->GetSVBetriebstemp());
        FMVCDurchsatz->ConectSuperValue(v->GetSVSollDurchsatz());
        FMVCWerkstoff->ConectSuperValue(v->GetSVWerkstoffTypEnum(), v->GetSVWerkstoffTyp());
        FMVCOberflaeche->ConectSuperValue(v->GetSVOberflaecheTypEnum(), v->GetSVOberflaecheTyp());
        FMVCKammerRohrTyp->ConectSuperValue(v->GetSVKammerRohrTypEnum(), v->GetSVKammerRohrTyp());
        FMVCVerteilerDefList->ConectSuperValue(v->GetSVVerteilerDefEnum(), v->GetSVVerteilerDefLink());
    } else {
        FMVCBetriebsdruck->DisconectSuperValue();
        FMVCBetriebstemp->DisconectSuperValue();
        FMVCDurchsatz->DisconectSuperValue();
        FMVCWerkstoff->DisconectSuperValue();
        FMVCOberflaeche->DisconectSuperValue();
        FMVCKammerRohrTyp->DisconectSuperValue();
        FMVCVerteilerDefList->DisconectSuperValue();
    }
    // The radio buttons in these boxes come and go with the bindings, so the heights can be fitted
    // only now.
    for (QGroupBox* g : {gbWerkstoff, gbOberflaeche, gbKammerRohrTyp})
        FitRadioGroupBox(g);
}

void TfrmK40Grundkoerper::FitRadioGroupBox(QGroupBox* AGroupBox)
{
    // The 24 pixels leave room for the title, so an empty box becomes 32 high. A rectangle's
    // bottom() is its last pixel row, hence the + 1: a button at 48 with height 22 ends at 69,
    // which gives 70 and a box of 78.
    int bottom = 24;
    for (auto* b : AGroupBox->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
        bottom = std::max(bottom, b->geometry().bottom() + 1);
    AGroupBox->setFixedHeight(bottom + 8);
}

void TfrmK40Grundkoerper::updMain()
{
    TNLCustomFrame::updMain();
    Upd(&TfrmK40Grundkoerper::updVerwendung, &TfrmK40Grundkoerper::updBetriebsdaten,
        &TfrmK40Grundkoerper::updVerteilerTyp, &TfrmK40Grundkoerper::updKammerRohrTyp,
        &TfrmK40Grundkoerper::updLunoxTyp, &TfrmK40Grundkoerper::updVerteilerDef);
}

// -- update procedures

void TfrmK40Grundkoerper::updVerwendung()
{
    k40::Tk40Verteiler* v = FK40Verteiler;
    if (!v)
        return;
    const TVerwendung use = v->GetSVVerwendung()->TypedValue();
    // The buttons do not exclude one another, so each gets its state from the model, the unchecked
    // ones too. After a change from heating to cooling this loop also takes away the old tick.
    for (QRadioButton* b : {rbHeizung, rbKuehlung, rbSanitaer, rbKesselverteiler, rbLunox, rbSanitaerFix}) {
        const auto item = TVerwendung(TagOf(b));
        ApplyEnumItemState(b, v->GetSVVerwendungEnum()->GetItemByValue(item), item == use, eisCaption);
    }
    const TSanitaerTyp medium = v->GetSVSanitaerTyp()->TypedValue();
    for (QRadioButton* b : {rbKaltwasser, rbWarmwasser, rbZirkulation}) {
        const auto item = TSanitaerTyp(TagOf(b));
        ApplyEnumItemState(b, v->GetSVSanitaerTypEnum()->GetItemByValue(item), item == medium, eisCaption);
    }
    // The label explains the "Kombination" button, so it takes its state from the same enum item.
    nlib::ApplyEnumItemStateToLabel(lZirkulation, v->GetSVSanitaerTypEnum()->GetItemByValue(TSanitaerTyp::saZirkulation),
                                    false, eisCaption);
    // The use stands at the top of the dependencies. Requests run one way, from here through the
    // operating data and the type to the size list, and none of these procedures asks for this one
    // again. A request back would close a circle.
    Upd(&TfrmK40Grundkoerper::updBetriebsdaten, &TfrmK40Grundkoerper::updVerteilerTyp,
        &TfrmK40Grundkoerper::updKammerRohrTyp, &TfrmK40Grundkoerper::updLunoxTyp,
        &TfrmK40Grundkoerper::updVerteilerDef, &TfrmK40Grundkoerper::updOberflaeche);
}

void TfrmK40Grundkoerper::updBetriebsdaten()
{
    k40::Tk40Verteiler* v = FK40Verteiler;
    if (!v)
        return;
    lPruefdruck->setText(PruefdruckText(v->GetSVPruefdruck()->TypedValue()).replace(u"\r\n"_s, u"\n"_s));
    // The number mask depends on the value itself: at 7.5 the edit gets "0.0 m³/h" as its format
    // with the unit and "0.0" as the one without.
    const QString format = DurchsatzFormat(v->GetSVSollDurchsatz()->TypedValue());
    eDurchsatz->SetFloatFormats(format + u" m³/h"_s, format);
    const TVerwendung use = v->GetSVVerwendung()->TypedValue();
    // The calculation from power and temperature difference is offered for these four uses; both
    // sanitary uses hide the button.
    bCalcDurchsatz->setVisible(use == TVerwendung::veHeizung || use == TVerwendung::veKuehlung ||
                               use == TVerwendung::veKesselverteiler || use == TVerwendung::veLunox);
    Upd(&TfrmK40Grundkoerper::updVerteilerTyp, &TfrmK40Grundkoerper::updKammerRohrTyp,
        &TfrmK40Grundkoerper::updLunoxTyp, &TfrmK40Grundkoerper::updVerteilerDef);
}

void TfrmK40Grundkoerper::updVerteilerTyp()
{
    k40::Tk40Verteiler* v = FK40Verteiler;
    if (!v)
        return;
    // This is the vertical position for the next visible panel. ShowVerTypPanel advances it, so it
    // must start at 0 in each run.
    FVerTypTop = 0;
    using T = TVerteilerTyp;
    const TVerwendung use = v->GetSVVerwendung()->TypedValue();
    const TSanitaerTyp medium = v->GetSVSanitaerTyp()->TypedValue();
    auto hide = [this](std::initializer_list<VerTypPanel> APanels) {
        for (VerTypPanel p : APanels)
            ShowVerTypPanel(p, T::vtNone, false, -1);
    };
    auto show = [this](VerTypPanel APanel, T ATyp, int AImage) { ShowVerTypPanel(APanel, ATyp, true, AImage); };
    // Each case names all six panels, either to hide or to show them. A panel left out would keep
    // its state from the previous use. The visible ones are stacked in the order of the show
    // calls.
    switch (use) {
    case TVerwendung::veHeizung:
    case TVerwendung::veKuehlung: {
        const bool heating = use == TVerwendung::veHeizung;
        hide({vpLunox});
        show(vpEinkammer, T::vtEinkammer, 1);
        show(vpRundrohr, T::vtRundrohr, 2);
        // The numbers are positions in VerteilerSymbole32. Heating and cooling share pictures 1
        // and 2 for the first two panels and differ from here on: 3, 4, 5 against 8, 9, 10.
        show(vpDoppelkammer, T::vtDoppelkammer, heating ? 3 : 8);
        show(vpTypQ, T::vtTypQ, heating ? 4 : 9);
        show(vpRundrohrQ, T::vtRundrohrQ, heating ? 5 : 10);
        break;
    }
    case TVerwendung::veSanitaer:
        if (medium == TSanitaerTyp::saKaltwasser || medium == TSanitaerTyp::saWarmwasser) {
            const bool cold = medium == TSanitaerTyp::saKaltwasser;
            hide({vpDoppelkammer, vpTypQ, vpLunox, vpRundrohrQ});
            show(vpEinkammer, T::vtEinkammer, cold ? 6 : 11);
            show(vpRundrohr, T::vtRundrohr, cold ? 7 : 12);
        } else if (medium == TSanitaerTyp::saZirkulation) {
            hide({vpEinkammer, vpRundrohr, vpLunox});
            show(vpDoppelkammer, T::vtDoppelkammer, 13);
            show(vpTypQ, T::vtTypQ, 14);
            show(vpRundrohrQ, T::vtRundrohrQ, 15);
        } else {
            hide({vpEinkammer, vpRundrohr, vpDoppelkammer, vpTypQ, vpLunox, vpRundrohrQ});
        }
        break;
    case TVerwendung::veKesselverteiler:
        hide({vpEinkammer, vpRundrohr, vpLunox, vpRundrohrQ});
        // The panel stays the same but stands for another type: a click here writes
        // vtDoppelkKessel instead of vtDoppelkammer, while the picture is the one used for
        // heating.
        show(vpDoppelkammer, T::vtDoppelkKessel, 3);
        show(vpTypQ, T::vtTypQKessel, 4);
        break;
    case TVerwendung::veLunox:
        hide({vpEinkammer, vpRundrohr, vpDoppelkammer, vpTypQ, vpRundrohrQ});
        // The index -1 means no symbol, as this panel brings its own picture.
        show(vpLunox, T::vtDoppelkLunox, -1);
        break;
    case TVerwendung::veSanitaerFix:
        hide({vpRundrohr, vpDoppelkammer, vpTypQ, vpLunox, vpRundrohrQ});
        // The single-chamber panel is used again with the type vtEinkammerFix and the symbol for
        // cold water.
        show(vpEinkammer, T::vtEinkammerFix, 6);
        break;
    default:
        hide({vpEinkammer, vpRundrohr, vpDoppelkammer, vpTypQ, vpLunox, vpRundrohrQ});
        break;
    }
    // FVerTypTop is now the total height. Each type panel counts 44 + 2 + 2 = 48 pixels, so
    // heating with its five panels gives 240, and no visible panel gives 0.
    pVerTypInner->setFixedHeight(FVerTypTop);
    Upd(&TfrmK40Grundkoerper::updKammerRohrTyp, &TfrmK40Grundkoerper::updVerteilerDef,
        &TfrmK40Grundkoerper::updOberflaeche);
}

// Hides a panel, or shows it at FVerTypTop with the given type and picture. Type, tag and tick of
// its radio button are set together, so the same panel can stand for different types under
// different uses.
void TfrmK40Grundkoerper::ShowVerTypPanel(VerTypPanel APanel, TVerteilerTyp ATyp, bool AVisible, int AImageIndex)
{
    QWidget* panel = pVerTyp[APanel];
    QRadioButton* const radios[vpCount] = {rbVerTypEinkammer, rbVerTypRundrohr, rbVerTypDoppelkammer,
                                           rbVerTypTypQ, nullptr, rbVerTypRundrohrQ};
    QRadioButton* radio = radios[APanel];
    if (!AVisible) {
        panel->hide();
        // A hidden panel is moved below the inner widget and loses its type; VerteilerTypClick
        // ignores a button whose tag is -1.
        panel->move(panel->x(), pVerTypInner->height());
        if (radio)
            SetTag(radio, -1);
        FPanelImage[APanel] = -1;
        return;
    }
    panel->show();
    if (radio && FK40Verteiler) {
        ApplyEnumItemState(radio, FK40Verteiler->GetSVVerteilerTypEnum()->GetItemByValue(ATyp),
                           ATyp == FK40Verteiler->GetSVVerteilerTyp()->TypedValue(), eisCaption);
        // From here on a click on this button writes exactly the type shown.
        SetTag(radio, int(ATyp));
    }
    // The Lunox panel has no label in iVerTyp, and an index outside the list has no picture; in
    // both cases FPanelImage stays as it was.
    if (APanel != vpLunox && AImageIndex >= 0 && AImageIndex < VerteilerSymbole32().size()) {
        iVerTyp[APanel]->setPixmap(VerteilerSymbole32()[AImageIndex]);
        iVerTyp[APanel]->update();
        FPanelImage[APanel] = AImageIndex;
    }
    const QMargins margins = panel->contentsMargins();
    panel->move(0, FVerTypTop);
    FVerTypTop += panel->height() + margins.top() + margins.bottom();
}

void TfrmK40Grundkoerper::updLunoxTyp()
{
    k40::Tk40Verteiler* v = FK40Verteiler;
    if (!v)
        return;
    // With another use the three buttons keep their state, as their panel is hidden then. The size
    // list is requested in either case.
    if (v->GetSVVerwendung()->TypedValue() == TVerwendung::veLunox) {
        const TLunoxTyp side = v->GetSVLunoxTyp()->TypedValue();
        rbLunoxTypOben->setChecked(side == TLunoxTyp::ctOben);
        rbLunoxTypSULinks->setChecked(side == TLunoxTyp::ctSULinks);
        rbLunoxTypSURechts->setChecked(side == TLunoxTyp::ctSURechts);
    }
    Upd(&TfrmK40Grundkoerper::updVerteilerDef);
}

void TfrmK40Grundkoerper::updWerkstoff()
{
    if (!FK40Verteiler)
        return;
    // The material box itself is filled by its binding, so only the two boxes that depend on it
    // are left to do.
    Upd(&TfrmK40Grundkoerper::updOberflaeche, &TfrmK40Grundkoerper::updKammerRohrTyp);
}

void TfrmK40Grundkoerper::updOberflaeche()
{
    if (!FK40Verteiler)
        return;
    // The surface can be chosen for steel only.
    gbOberflaeche->setVisible(FK40Verteiler->GetSVWerkstoffTyp()->TypedValue() == TWerkstoffTyp::wsStahl);
}

void TfrmK40Grundkoerper::updKammerRohrTyp()
{
    if (!FK40Verteiler)
        return;
    // Two conditions must hold: the material is steel and the manifold is a round pipe. A change
    // of either has to request this procedure.
    gbKammerRohrTyp->setVisible(FK40Verteiler->GetSVWerkstoffTyp()->TypedValue() == TWerkstoffTyp::wsStahl &&
                                FK40Verteiler->GetSVIsRundrohr()->TypedValue());
}

void TfrmK40Grundkoerper::updVerteilerDef()
{
    k40::Tk40Verteiler* v = FK40Verteiler;
    if (!v)
        return;
    // The list is updated before the alignment is set, so that the loop below reaches the rows
    // that are shown now.
    FMVCVerteilerDefList->UpdateViewList();
    using T = TVerteilerTyp;
    const T typ = v->GetSVVerteilerTyp()->TypedValue();
    // Sizes of the types named here are centred; all others, such as vtDoppelkLunox or
    // vtEinkammerFix, are aligned to the left.
    const bool centred = typ == T::vtEinkammer || typ == T::vtRundrohr || typ == T::vtDoppelkammer || typ == T::vtTypQ ||
                         typ == T::vtObsoletDreikammer || typ == T::vtObsoletMultikammer || typ == T::vtRundrohrQ;
    const Qt::Alignment size = (centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter;
    for (int i = 0; i < tlVerteilerDef->topLevelItemCount(); ++i) {
        tlVerteilerDef->topLevelItem(i)->setTextAlignment(0, size);
        tlVerteilerDef->topLevelItem(i)->setTextAlignment(1, Qt::AlignCenter);
    }
    const TVerwendung use = v->GetSVVerwendung()->TypedValue();
    const bool offered = use == TVerwendung::veHeizung || use == TVerwendung::veKuehlung || use == TVerwendung::veSanitaer;
    // The note about the default entry appears only when the chosen size is not the default one,
    // and only for the three uses listed above.
    gbVerDefInfo->setVisible(offered && v->GetSVDefaultVerDef()->TypedObject() != v->GetSVVerteilerDefLink()->TypedObject());
}

// -- handlers

void TfrmK40Grundkoerper::VerwendungClick(QObject* ASender)
{
    // A click that arrives while the frame is updating is dropped, so it cannot write to the model
    // in the middle of a refresh. The other click handlers do the same.
    if (IsUpdating() || !ASender || !FK40Verteiler)
        return;
    FK40Verteiler->GetSVVerwendung()->SetTypedValue(TVerwendung(TagOf(ASender)));
    // Since the buttons are not exclusive, a click on the one already checked takes its tick away.
    // The refresh restores it from the model even when the value stayed the same.
    Upd(&TfrmK40Grundkoerper::updVerwendung);
}

void TfrmK40Grundkoerper::SanitaerTypClick(QObject* ASender)
{
    if (IsUpdating() || !ASender || !FK40Verteiler)
        return;
    FK40Verteiler->GetSVSanitaerTyp()->SetTypedValue(TSanitaerTyp(TagOf(ASender)));
    // The buttons for the media are set in updVerwendung, so this handler requests that procedure
    // too.
    Upd(&TfrmK40Grundkoerper::updVerwendung);
}

void TfrmK40Grundkoerper::VerteilerTypClick(QObject* ASender)
{
    if (IsUpdating() || !ASender || !FK40Verteiler)
        return;
    // A hidden panel's button has no type.
    if (TagOf(ASender) < 0)
        return;
    FK40Verteiler->GetSVVerteilerTyp()->SetTypedValue(TVerteilerTyp(TagOf(ASender)));
    Upd(&TfrmK40Grundkoerper::updVerteilerTyp);
}

void TfrmK40Grundkoerper::LunoxTypObenClick(QObject* ASender)
{
    if (IsUpdating() || !ASender || !FK40Verteiler)
        return;
    FK40Verteiler->GetSVLunoxTyp()->SetTypedValue(TLunoxTyp(TagOf(ASender)));
    // updLunoxTyp sets all three ticks again, which also takes the old one away.
    Upd(&TfrmK40Grundkoerper::updLunoxTyp);
}

// Returns the dialog in FCalcDurchsatzDialog if there is one, otherwise a dialog of the frame's
// own. That one is made on first use and kept for later calls.
TdlgCalcDurchsatz* TfrmK40Grundkoerper::CalcDurchsatzDialog()
{
    if (FCalcDurchsatzDialog)
        return FCalcDurchsatzDialog;
    if (!FOwnCalcDurchsatzDialog)
        // Its own window, owned here: the frame may go before or after the window it sits in.
        FOwnCalcDurchsatzDialog = std::make_unique<TdlgCalcDurchsatz>(nullptr);
    return FOwnCalcDurchsatzDialog.get();
}

void TfrmK40Grundkoerper::bCalcDurchsatzClick()
{
    if (IsUpdating() || !FK40Verteiler)
        return;
    // The current throughput goes into the dialog as the starting value and is written back only
    // if Execute returns true. No update is requested here: DataChange notices the changed value
    // and refreshes the number mask.
    double durchsatz = FK40Verteiler->GetSVSollDurchsatz()->TypedValue();
    if (CalcDurchsatzDialog()->Execute(FK40Verteiler->GetSVVerwendung()->TypedValue(), durchsatz))
        FK40Verteiler->GetSVSollDurchsatz()->SetTypedValue(durchsatz);
}

// Climbs from a widget through its parents to the first one listed in FFields, so the text line
// inside a spin edit leads to that edit. Widgets outside the frame, or in an unlisted box such as
// gbWerkstoff, give null.
QWidget* TfrmK40Grundkoerper::FieldOf(QWidget* AWidget) const
{
    // The innermost field wins: the spin edits lie inside the operating data group.
    for (QWidget* w = AWidget; w && w != this; w = w->parentWidget())
        if (FFields.contains(w))
            return w;
    return nullptr;
}

void TfrmK40Grundkoerper::FocusChanged(QWidget* AOld, QWidget* ANow)
{
    QWidget* field = FieldOf(ANow);
    // A move within one field, for example between two buttons of the same group, is no change of
    // field.
    if (field == FCurrentField)
        return;
    // The old field must be left before the new one is entered. FieldExit sets the project's index
    // to -1 and would wipe out the new index if it ran second.
    if (FCurrentField)
        FieldExit(FCurrentField);
    FCurrentField = field;
    if (field)
        FieldEnter(field);
}

void TfrmK40Grundkoerper::FieldEnter(QWidget* ASender)
{
    if (!FK40Verteiler || !ASender)
        return;
    // The project learns the field by its tag, for example ftDurchsatz for the throughput. A
    // manifold with no project above it reports nothing.
    if (auto* project = FK40Verteiler->FindParentOrNil<k40::Tk40Project>())
        project->SetCurFieldIndex(TagOf(ASender));
}

void TfrmK40Grundkoerper::FieldExit(QWidget* ASender)
{
    if (!FK40Verteiler || !ASender)
        return;
    // The index -1 stands for no current field.
    if (auto* project = FK40Verteiler->FindParentOrNil<k40::Tk40Project>())
        project->SetCurFieldIndex(-1);
}

// Receives the changes reported by the update root and requests only the procedures whose values
// took part. Modes other than cmChange are ignored, as is a call without a manifold.
void TfrmK40Grundkoerper::DataChange(nlib::TNLCustomObject*, nlib::TNLChangeMode AMode, int32_t, const QString&)
{
    k40::Tk40Verteiler* v = FK40Verteiler;
    if (!v || AMode != nlib::TNLChangeMode::cmChange)
        return;
    // Which of the manifold's values took part in the update, the values themselves tell.
    using G = TfrmK40Grundkoerper;
    // A missing value counts as unchanged.
    auto changed = [](const nlib::TNLSuperValue* AValue) { return AValue && AValue->IsChanged(); };
    // The manifold changed: the bindings refilled their boxes, the box rules follow.
    Upd(&G::updOberflaeche, &G::updKammerRohrTyp);
    if (changed(v->GetSVVerwendung()))
        Upd(&G::updVerteilerTyp);
    // The test pressure appears in the label that updBetriebsdaten writes.
    if (changed(v->GetSVPruefdruck()))
        Upd(&G::updBetriebsdaten, &G::updVerteilerDef);
    // The number mask follows the throughput itself.
    if (changed(v->GetSVSollDurchsatz()))
        Upd(&G::updBetriebsdaten);
    // A new type can change both the ticks and the alignment of the size list; updVerteilerTyp
    // requests the list by itself.
    if (changed(v->GetSVVerteilerTyp()))
        Upd(&G::updVerteilerTyp);
    if (changed(v->GetSVKammerRohrTyp()))
        Upd(&G::updKammerRohrTyp);
    if (changed(v->GetSVLunoxTyp()))
        Upd(&G::updLunoxTyp);
    // The hint on the default size follows the chosen size and the default.
    if (changed(v->GetSVVerteilerDefLink()) || changed(v->GetSVDefaultVerDef()))
        Upd(&G::updVerteilerDef);
}

} // namespace kp7
