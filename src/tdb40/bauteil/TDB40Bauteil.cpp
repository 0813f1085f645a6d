/*
 * Implements the common base of catalogue components: captions, quantities with weight and price,
 * imports, pictograms and 3-D bodies. Imports and setters fill raw master data; ResetStammdaten
 * turns these into the stored units, specific weight and specific price, which the quantity
 * methods then only read, so it has to run after the raw values change. For 3-D output a component
 * supplies a modelled part, or a CAD file named by its article number stands in, and the result is
 * hung into the caller's assembly. The article number also names the pictograms and marks the
 * parts' hashes.
 */
#include "tdb40/bauteil/TDB40Bauteil.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkRtti.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/NLib5SVG.h"
#include "nlib/occ/TCylinderPart.h"
#include "nlib/occ/TOCC.h"
#include "nlib/occ/TOCC_Assembly.h"
#include "nlib/occ/TOCC_CADFilePart.h"
#include "nlib/occ/TOCC_Difference.h"
#include "nlib/occ/TOCC_Document.h"
#include "nlib/occ/TOCC_RootAssembly.h"
#include "nlib/util/Format.h"
#include "nlib/util/RCDataResources.h"
#include "tdb40/TDB40BasicGrp.h"
#include "tdb40/TDB40Root.h"

#include <QFileInfo>

#include <cmath>
#include <memory>
#include <utility>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace tdb40 {

// A static member: one test height shared by all components, not a value of the single one.
double TTDBBauteil::s_testHoehe = 0;

namespace {

/// The units of one Tk40MengenEinheit, by ordinal: the quantity unit, the price unit and the
/// unit of the specific weight with the factor the master-data weight is multiplied by.
/// Nullptr stands for the empty expression.
struct TMengenEinheitRow {
    // Unit of the quantity itself; null for things that are counted, such as pieces, groups and
    // sets.
    const char16_t* Menge;
    const char16_t* Preis;
    // Brings a weight per small length unit to the kg/m of the same row: 0.0025 per mm times 1000
    // is 2.5 kg/m, and 0.025 per cm times 100 is the same.
    double GewichtFaktor;
    const char16_t* Gewicht;
};

// The rows are found by ordinal, so their order must be that of Tk40MengenEinheit. A new unit
// needs its row at the matching place, or each later unit takes its neighbour's values.
constexpr TMengenEinheitRow kMengenEinheit[] = {
    {nullptr, nullptr, 1, nullptr},          // None
    {u"l", u"€/l", 1, u"kg/l"},              // Liter
    {nullptr, u"€", 1, u"kg"},               // Stueck
    {u"mm", u"€/mm", 1000, u"kg/m"},         // MM
    {u"cm", u"€/cm", 100, u"kg/m"},          // CM
    {u"m", u"€/m", 1, u"kg/m"},              // M
    {u"kg", u"€/kg", 1, u"kg"},              // Kg
    {nullptr, u"€", 1, u"kg"},               // Gruppe
    {nullptr, u"€", 1, u"kg"},               // Satz
    {u"m²", u"€/m²", 1, u"kg/m²"},           // QM
    {u"m³", u"€/m³", 1, u"kg/m³"},           // CBM
};

// Yields null for a value beyond the table, which the caller has to check. A negative value turns
// into a huge size_t and is refused by the same comparison.
const TMengenEinheitRow* MengenEinheitRow(Tk40MengenEinheit einheit)
{
    const auto i = size_t(einheit);
    return i < std::size(kMengenEinheit) ? &kMengenEinheit[i] : nullptr;
}

TSIUnitExpression ExprOf(const char16_t* text)
{
    return text ? TSIUnitExpression(QStringView(text)) : TSIUnitExpression();
}

/// The prefix of a view side's pictogram; none for None.
QString SightPrefix(TNLSight sight)
{
    switch (sight) {
    case TNLSight::Above: return u"DS_"_s;
    case TNLSight::Under: return u"UA_"_s;
    case TNLSight::Front: return u"VA_"_s;
    case TNLSight::Behind: return u"RA_"_s;
    case TNLSight::Left: return u"SL_"_s;
    case TNLSight::Right: return u"SR_"_s;
    case TNLSight::None: break;
    }
    // Reached for None and for a value outside the enumeration; GetGraphic then looks for a
    // resource named by the article number alone.
    return {};
}

QString UnitText(const TSIUnitExpression& expr) { return IsUnitless(expr) ? u"Stk"_s : expr.AsText(); }

} // namespace

bool IsUnitless(const TSIUnitExpression& expr)
{
    // An expression without entries is unitless, and so is one whose entries have no type or power
    // 0. Entries are not set off against each other: the same unit once with power 1 and once with
    // -1 still counts as a unit.
    for (const TSIUnit& u : expr.Units())
        if (u.UnitTyp != TSIUnitTyp::None && u.Power != 0)
            return false;
    return true;
}

// The material link exists from construction on, so the imports can set its object without a null
// check.
TTDBBauteil::TTDBBauteil(TNLCustomNode* parent) : TCustomWSNode(parent), m_werkstoffLink(new TWerkstoffLink(this)) {}

TTDBBauteil::~TTDBBauteil() = default;

// --- captions ---------------------------------------------------------------------------------

namespace {
/// A caption part: a blank and the title unless hidden, then a blank and the addition when set.
void AppendNamePart(QString& s, bool hide, const QString& title, const QString& addition)
{
    // Each piece brings its own leading blank, so parts can be strung together without separators.
    // Title "Rohr" with addition "lang" gives " Rohr lang"; a hidden title leaves " lang", since
    // hiding does not affect the addition.
    if (!hide) {
        s += u' ';
        s += title;
    }
    if (!addition.isEmpty()) {
        s += u' ';
        s += addition;
    }
}
} // namespace

QString TTDBBauteil::NamePart2()
{
    QString s;
    // The title is asked only when it is shown: arguments are evaluated before the call, so
    // without the condition a hidden title would be built for nothing. The leading blank stays in
    // the result, ready to follow another part.
    AppendNamePart(s, m_hideTitle, m_hideTitle ? QString() : GetTypTitle(), m_varTitle);
    return s;
}

QString TTDBBauteil::NamePart3()
{
    QString s;
    AppendNamePart(s, m_hideMeasure, m_hideMeasure ? QString() : GetMeasurementTitle(), m_varMeasure);
    return s;
}

// The material lists ask every line's captions: one string each, no temporaries per part.
QString TTDBBauteil::GetName()
{
    // Article number 4711 with title "Rohr" and measure "50x2" gives "4711 Rohr 50x2". The two
    // parts are built as in NamePart2 and NamePart3; a change of the caption rules has to be made
    // in all of these places.
    QString s = m_artikelNr;
    AppendNamePart(s, m_hideTitle, m_hideTitle ? QString() : GetTypTitle(), m_varTitle);
    AppendNamePart(s, m_hideMeasure, m_hideMeasure ? QString() : GetMeasurementTitle(), m_varMeasure);
    return s;
}

QString TTDBBauteil::ShortName()
{
    QString s;
    AppendNamePart(s, m_hideTitle, m_hideTitle ? QString() : GetTypTitle(), m_varTitle);
    AppendNamePart(s, m_hideMeasure, m_hideMeasure ? QString() : GetMeasurementTitle(), m_varMeasure);
    // Drops the blank that the first part begins with and limits the text to 1024 characters: "
    // Rohr 50x2" becomes "Rohr 50x2". With everything hidden and no additions the result is empty.
    return s.mid(1, 1024);
}

TNLStyleInfo TTDBBauteil::GetStyleInfo() const
{
    TNLStyleInfo info = TCustomWSNode::GetStyleInfo();
    // A blocked component replaces only the image; the other style values stay those of the base
    // class.
    if (m_gesperrt)
        info.ImageIndex = 3;
    return info;
}

// --- quantities -------------------------------------------------------------------------------

TTDBQuantumMode TTDBBauteil::GetQuantumMode() const
{
    // The stock unit alone decides: counted things are pieces, anything measured is a size. Part
    // is not returned here, and an unset unit gives None.
    switch (m_meLager) {
    case Tk40MengenEinheit::Stueck:
    case Tk40MengenEinheit::Gruppe:
    case Tk40MengenEinheit::Satz:
        return TTDBQuantumMode::Piece;
    case Tk40MengenEinheit::Liter:
    case Tk40MengenEinheit::MM:
    case Tk40MengenEinheit::CM:
    case Tk40MengenEinheit::M:
    case Tk40MengenEinheit::Kg:
    case Tk40MengenEinheit::QM:
    case Tk40MengenEinheit::CBM:
        return TTDBQuantumMode::Size;
    default:
        return TTDBQuantumMode::None;
    }
}

TSIUnitExpression TTDBBauteil::GetSIUnitIntern() const
{
    // Parsed once: the material lists ask it per line.
    static const TSIUnitExpression liter(u"l"), mm(u"mm"), kg(u"kg"), qm(u"m²"), cbm(u"m³");
    // Lengths are calculated in mm whatever length unit the stock is kept in; GetLagerMenge
    // converts to the stock unit. Counted things get the empty expression.
    switch (m_meLager) {
    case Tk40MengenEinheit::Liter: return liter;
    case Tk40MengenEinheit::MM:
    case Tk40MengenEinheit::CM:
    case Tk40MengenEinheit::M: return mm;
    case Tk40MengenEinheit::Kg: return kg;
    case Tk40MengenEinheit::QM: return qm;
    case Tk40MengenEinheit::CBM: return cbm;
    default: return {};
    }
}

QString TTDBBauteil::SpezifischesGewichtText() const
{
    // Without a unit there is no weight to show, as after ClearStammDaten; an empty text is
    // returned rather than a bare number.
    if (IsUnitless(m_spezifischesGewicht.UnitExpr))
        return {};
    static const TSIUnitExpression kg(u"kg");
    QString text = m_spezifischesGewicht.GetFmtText(4);
    // The rows for piece, group and set yield a bare kg, so the reference is added here; a unit
    // such as kg/m already names its own.
    if (m_spezifischesGewicht.UnitExpr == kg)
        text += u"/Stk"_s;
    return text;
}

QString TTDBBauteil::SIUnitInternText() const { return UnitText(GetSIUnitIntern()); }
QString TTDBBauteil::SIUnitLagerText() const { return UnitText(m_siUnitLager); }
QString TTDBBauteil::SIUnitPreisGroesseText() const { return UnitText(m_siUnitPreisGroesse); }
QString TTDBBauteil::SIUnitPreisText() const { return UnitText(m_siUnitPreis); }

TSIValue TTDBBauteil::GetLagerMenge(const TSIValue& AMenge)
{
    // Works on a copy, since the caller's quantity is const. With m as stock unit, 2500 mm becomes
    // 2.5 m. The stock unit is the one last derived by ResetStammdaten, set directly or loaded.
    TSIValue result = AMenge;
    result.ConvertTo(m_siUnitLager.AsText());
    return result;
}

TSIValue TTDBBauteil::GetPreisMenge(const TSIValue& AMenge)
{
    // The same conversion towards the quantity the price refers to, which may differ from the
    // stock unit: stock in mm, price per m.
    TSIValue result = AMenge;
    result.ConvertTo(m_siUnitPreisGroesse.AsText());
    return result;
}

TSIValue TTDBBauteil::GetGesamtGewicht(const TSIValue& AMenge)
{
    // A weight without a unit means none is known. The result is then 0 kg rather than a plain 0,
    // so that it still carries a weight unit. Otherwise 4 pieces of 2.5 kg give 10 kg.
    if (IsUnitless(m_spezifischesGewicht.UnitExpr)) {
        static const TSIValue zero(u"0 kg");
        return zero;
    }
    return AMenge * m_spezifischesGewicht;
}

TSIValue TTDBBauteil::GetGesamtPreis(const TSIValue& AMenge)
{
    // As with the weight: an unknown price yields 0 with the currency as its unit.
    if (IsUnitless(m_spezifischerPreis.UnitExpr)) {
        static const TSIValue zero(u"0 €");
        return zero;
    }
    return AMenge * m_spezifischerPreis;
}

int32_t TTDBBauteil::GetMaterialBrushID() const
{
    switch (WerkstoffTyp()) {
    case TWerkstoffTyp::wsStahl: return 21;
    case TWerkstoffTyp::wsEdelstahl: return 22;
    default: return 2;
    }
}

// Empties the raw master data together with the values derived from them, so no old weight or
// price outlives its source. Article number, material link, caption settings and the blocked mark
// stay. Price factor and price quantity go back to 1, the neutral value, not to 0.
void TTDBBauteil::ClearStammDaten()
{
    m_artikelText.clear();
    m_zeichnungsNr.clear();
    m_zeichnungsIndex.clear();
    m_zeichnungsDatum = 0;
    m_stammdatenGewicht = 0;
    m_meLager = Tk40MengenEinheit::None;
    m_mePreis = Tk40MengenEinheit::None;
    m_preisFaktor = 1.0;
    m_preismengeneinheit = 1;
    m_ePreis = 0;
    m_preisDatum = 0;
    m_fPreis = 0;
    m_lagerkonto = false;
    m_kaufteil = false;
    m_siUnitLager.Clear();
    m_siUnitPreisGroesse.Clear();
    m_siUnitPreis.Clear();
    m_spezifischesGewicht.Clear();
    m_spezifischerPreis.Clear();
}

// Derives units, specific weight and specific price from the raw master data. The results are
// stored, not worked out on demand, so this must run again after a change to a unit, the weight, a
// price or the purchased-part flag.
void TTDBBauteil::ResetStammdaten()
{
    const TMengenEinheitRow* lager = MengenEinheitRow(m_meLager);
    const TMengenEinheitRow* preis = MengenEinheitRow(m_mePreis);
    // The unit None has a row too and sets empty units. Only a value outside the table yields
    // null, and then the former units stay.
    if (lager)
        m_siUnitLager = ExprOf(lager->Menge);
    // The price unit must be set before the specific price is formed at the end, which reads it
    // from the member.
    if (preis) {
        m_siUnitPreisGroesse = ExprOf(preis->Menge);
        m_siUnitPreis = ExprOf(preis->Preis);
    }
    if (lager)
        m_spezifischesGewicht.Set(m_stammdatenGewicht * lager->GewichtFaktor, ExprOf(lager->Gewicht));
    // A price quantity unit left open (0 or negative) stands for one unit: the price holds for
    // one, and the division stays defined.
    const double menge = m_preismengeneinheit < 1 ? 1.0 : double(m_preismengeneinheit);
    // A purchased part takes the purchase price, any other the production price. A price of 250
    // for a price quantity of 100 in m gives 2.5 €/m; a price quantity of 0 or -5 divides by 1.
    m_spezifischerPreis.SetN((m_kaufteil ? m_ePreis : m_fPreis) / menge, m_siUnitPreis);
}

// --- imports ----------------------------------------------------------------------------------

void TTDBBauteil::ValueImport(const QString& name, const QString& value)
{
    if (name == u"FEPAID") {
        m_artikelNr = value;
    } else if (name == u"WerkstoffName") {
        // The root is sought before the material type counts: a component outside a database
        // is a fault of the caller.
        TTDBRoot* root = FindParent<TTDBRoot>();
        TNLCustomListNode* list = nullptr;
        // The material type picks the one list that is searched, so a name that exists only in the
        // other list is not found. For any other type the method returns and the link stays
        // unchanged.
        if (WerkstoffTyp() == TWerkstoffTyp::wsStahl)
            list = root->BasicGrp()->WerkstoffGrp()->StahlList();
        else if (WerkstoffTyp() == TWerkstoffTyp::wsEdelstahl)
            list = root->BasicGrp()->WerkstoffGrp()->EdelStahlList();
        if (!list)
            return;
        TWerkstoff* found = nullptr;
        // Ends at the first match; upper and lower case are the same, and entries that are not
        // materials are passed over.
        for (int32_t i = 0; i < list->GetCount() && !found; ++i) {
            auto* w = dynamic_cast<TWerkstoff*>(list->GetItem(i));
            if (w && w->GetName().compare(value, Qt::CaseInsensitive) == 0)
                found = w;
        }
        // Without a match found is still null, so the former material is not kept, unlike the
        // early return above.
        m_werkstoffLink->SetTypedObject(found);
    } else if (name == u"VarTitle") {
        m_varTitle = value;
    } else {
        // Names not handled here go on to the base class, so a subclass can extend the chain the
        // same way.
        TCustomWSNode::ValueImport(name, value);
    }
}

// Fills the raw fields from the earlier database under its own field names. Stock and price units
// are not among them, and the derived units, weight and price are not touched here.
void TTDBBauteil::TDB30Import(TTDB30ImportHandler& h)
{
    m_artikelNr = h.ReadString(u"FEPAID"_s);
    m_werkstoffLink->SetTypedObject(h.ReadObject<TWerkstoff>(u"WerkstoffID"_s));
    m_pruefzeugnis = h.ReadBoolean(u"Pruefzeugnis"_s);
    m_gesperrt = h.ReadBoolean(u"Gesperrt"_s);
    m_as400ID = h.ReadString(u"_AS400ID"_s);
    m_hideTitle = h.ReadBoolean(u"HideTitle"_s);
    m_varTitle = h.ReadString(u"VarTitle"_s);
    m_hideMeasure = h.ReadBoolean(u"HideMeasure"_s);
    m_varMeasure = h.ReadString(u"VarMeasure"_s);
    m_benennung = h.ReadString(u"Benennung"_s);
    const QString k1 = h.ReadString(u"Kurztext1"_s);
    const QString k2 = h.ReadString(u"Kurztext2"_s);
    const QString k3 = h.ReadString(u"Kurztext3"_s);
    // The three short texts are joined without a separator: "Rohr ", "50" and "x2" become "Rohr
    // 50x2". A blank at a joint has to come from the data.
    m_artikelText = k1 + k2 + k3;
    m_abmessungen = h.ReadString(u"Abmessungen"_s);
    m_zeichnungsNr = h.ReadString(u"ZeichnungsNr"_s);
    m_kaufteil = h.ReadBoolean(u"Kaufteil"_s);
    m_lagerkonto = h.ReadBoolean(u"Lagerkonto"_s);
    m_ePreis = h.ReadDouble(u"EPreis"_s);
    m_fPreis = h.ReadDouble(u"FPreis"_s);
    m_stammdatenGewicht = h.ReadDouble(u"Gewicht"_s);
}

// --- drawings and 3-D parts -------------------------------------------------------------------

TNLGraphicGroup* TTDBBauteil::GetGraphic(TNLSight ADirection, double, int32_t)
{
    // The resource name is the view's prefix plus the article number, such as VA_4711 for the
    // front. Size and brush are unnamed parameters and have no influence here. Without a resource
    // of that name the result is null, which callers have to expect.
    const QString name = SightPrefix(ADirection) + m_artikelNr;
    if (!RCDataResourceExists(name))
        return nullptr;
    return LoadSVGGraphic(name, 300);
}

// The shorter overloads all end in the three-argument one, filling in size 0 and brush 10 where
// the caller gives none.
TNLGraphicGroup* TTDBBauteil::GetGraphic(TNLSight ADirection, double ASize) { return GetGraphic(ADirection, ASize, 10); }

TNLGraphicGroup* TTDBBauteil::GetGraphic(TNLSight ADirection, int32_t ABrushID)
{
    return GetGraphic(ADirection, 0.0, ABrushID);
}

TNLGraphicGroup* TTDBBauteil::GetGraphic(TNLSight ADirection) { return GetGraphic(ADirection, 0.0, 10); }

// Null means that there is no modelled body. CreateGraphic3D without a size then tries the CAD
// file.
TOCC_Node* TTDBBauteil::CreatePart(double) { return nullptr; }

TOCC_Node* TTDBBauteil::CreatePart() { return CreatePart(0.0); }

TOCC_Node* TTDBBauteil::CreateCADFilePart()
{
    // The article number names a file inside the BREP folder only: a separator would reach
    // other folders.
    if (m_artikelNr.contains(u'/') || m_artikelNr.contains(u'\\') || m_artikelNr.contains(QChar(0)))
        return nullptr;
    // Nothing is put between folder and number, so the folder path has to end with its separator.
    const QString fileName = GetOccBrepPath() + m_artikelNr + u".brep"_s;
    // A folder of that name does not count as a file. Having none is an ordinary case and gives
    // null, not an error.
    if (!QFileInfo(fileName).isFile())
        return nullptr;
    // Created without a parent; CreateGraphic3D hangs it into the assembly when it has one.
    auto* part = new TOCC_CADFilePart(nullptr, fileName);
    // Read only when the media's signed description vouches for the file's bytes: otherwise
    // the part stays without its body, and the document keeps the reason.
    part->SetMediaFile(u"BREP/"_s + m_artikelNr + u".brep"_s);
    part->SetHash(m_artikelNr);
    return part;
}

bool TTDBBauteil::CreateGraphic3D(TOCC_Assembly* AParent, TOCC_Node*& ANode)
{
    // The modelled part comes first and the file only if there is none. Size 0 stands for a
    // component without a variable length. On failure ANode is null.
    ANode = CreatePart(0.0);
    if (!ANode)
        ANode = CreateCADFilePart();
    if (!ANode)
        return false;
    // Only a part takes a hash; a node of another class, such as an assembly, goes on without one.
    if (auto* part = dynamic_cast<TOCC_Part*>(ANode))
        part->SetHash(m_artikelNr);
    // Without a parent the node is not attached anywhere and is left to the caller through ANode.
    if (AParent)
        AParent->Add(ANode);
    return true;
}

bool TTDBBauteil::CreateGraphic3D(TOCC_Assembly* AParent, TOCC_Node*& ANode, double ASize)
{
    // Here 0 is not a length to build with, and ANode is left as it was. A negative size passes
    // this test.
    if (std::abs(ASize) <= 1e-12)
        return false;
    // There is no fallback on the CAD file in this overload: a component without a modelled part
    // returns false.
    ANode = CreatePart(ASize);
    if (!ANode)
        return false;
    // The size is part of the hash, so lengths of one article are told apart. Sizes that agree to
    // two decimals, such as 50.001 and 50.002, share a hash.
    if (auto* part = dynamic_cast<TOCC_Part*>(ANode))
        part->SetHash(m_artikelNr + Format(u"_%.2f", {ASize}));
    if (AParent)
        AParent->Add(ANode);
    return true;
}

bool TTDBBauteil::CreateGraphic3D(TOCC_Assembly* AParent)
{
    TOCC_Node* node = nullptr;
    return CreateGraphic3D(AParent, node);
}

bool TTDBBauteil::CreateGraphic3D(TOCC_Assembly* AParent, double ASize)
{
    TOCC_Node* node = nullptr;
    return CreateGraphic3D(AParent, node, ASize);
}

// Cuts the foot of a part to fit a cylindrical chamber lying along X. The part is built longer by
// the saddle height, lowered by the same amount, and the chamber is subtracted. For a chamber of
// diameter 400 and a part of radius 60, the curve drops 200 - sqrt(200² - 60²), about 9.2, at the
// sides; a smaller saddle height would leave a gap there.
bool TTDBBauteil::CreateGraphic3DMitSattel(TOCC_Assembly* AParent, TOCC_Node*&, double ASize, double ASattelHoehe,
                                           double AKammerDurchm)
{
    if (!AParent)
        return false;
    auto* diff = AParent->AddNew<TOCC_Difference>(ShortName());
    TOCC_Node* node = nullptr;
    // Size 100 with saddle height 20 builds a part of 120, and its hash is formed from 120 as
    // well. A sum of 0 is refused by the called overload.
    if (!CreateGraphic3D(diff->Minuend(), node, ASize + ASattelHoehe))
        return false;
    // Moves the added length below the base plane, so the part still ends at its nominal size: 120
    // lowered by 20 reaches up to 100.
    node->SetPosZ(-ASattelHoehe);
    // The chamber: long enough for any model, its top line in the part's base plane.
    constexpr double kLaenge = 1000000;
    auto* kammer = diff->Subtrahend()->AddNew<TCylinderPart>(QString());
    kammer->SetParam(1, AKammerDurchm);
    // Parameter 1 is the diameter, parameter 2 the length. The quarter turn lays the axis along X;
    // starting at minus half the length centres the cylinder on the part, and the shift by half
    // the diameter brings its top line to height 0.
    kammer->SetParam(2, kLaenge);
    kammer->SetPosX(-kLaenge / 2);
    kammer->SetPosZ(-AKammerDurchm / 2);
    kammer->SetRotB(90);
    return true;
}

void TTDBBauteil::SaveAs3DFile(const QString& AFileName, TOCC_FileType AFileType)
{
    TOCC_Document doc;
    TOCC_Node* node = CreatePart();
    // Only a modelled part is exported; without one the method returns and no file is written.
    if (!node)
        return;
    doc.Root()->Add(node);
    doc.Save(AFileName, AFileType);
}

// --- registration -----------------------------------------------------------------------------

namespace {

using Prop = MemberBuilder<PropertyInfo>;

/// Shown in the grid at sort value 0 in a category.
Prop Grid(Prop p, const char16_t* category, int32_t position)
{
    return p.Attr<EditAttribute>(0).Attr<CategoryAttribute>(category, position);
}

void MengenEinheitCaptions(Prop p)
{
    static constexpr const char16_t* kCaptions[][2] = {
        {u"Liter", u"l"}, {u"Stück", u"Stk"}, {u"mm", u"mm"},   {u"cm", u"cm"}, {u"m", u"m"},
        {u"kg", u"kg"},   {u"Gruppe", u"Grp"}, {u"Satz", u"Satz"}, {u"m²", u"m²"}, {u"m³", u"m³"},
    };
    // Value 0, None, has no caption, so index 0 describes value 1, Liter, and index 2 value 3, MM.
    // The order must match the enumeration, as in kMengenEinheit.
    for (int32_t i = 0; i < int32_t(std::size(kCaptions)); ++i)
        p.Attr<EnumCaptionAttribute>(i + 1, kCaptions[i][0], kCaptions[i][1]);
}

} // namespace

NL_REGISTER_CLASS(TTDBBauteil, "TDB40.Bauteil")
{
    using C = TTDBBauteil;
    c.Field(u"FWerkstoffLink", &C::m_werkstoffLink).IO();
    c.Field(u"FPruefzeugnis", &C::m_pruefzeugnis).IO();
    c.Field(u"FGesperrt", &C::m_gesperrt).IO();
    c.Field(u"FAS400ID", &C::m_as400ID);
    c.Field(u"FHideTitle", &C::m_hideTitle).IO();
    c.Field(u"FVarTitle", &C::m_varTitle).IO();
    c.Field(u"FHideMeasure", &C::m_hideMeasure).IO();
    c.Field(u"FVarMeasure", &C::m_varMeasure).IO();
    // The alias is a second name for the same field, so both names lead to the article number.
    c.Field(u"FArtikelNr", &C::m_artikelNr).IO().Alias(u"FFEPAID");
    c.Field(u"FArtikelText", &C::m_artikelText).IO().Alias(u"FKurztext1");
    c.Field(u"FZeichnungsNr", &C::m_zeichnungsNr).IO();
    c.Field(u"FZeichnungsIndex", &C::m_zeichnungsIndex).IO();
    c.Field(u"FZeichnungsDatum", &C::m_zeichnungsDatum).IO();
    c.Field(u"FStammdatenGewicht", &C::m_stammdatenGewicht).IO();
    c.Field(u"FMELager", &C::m_meLager).IO();
    c.Field(u"FMEPreis", &C::m_mePreis).IO();
    c.Field(u"FPreisFaktor", &C::m_preisFaktor).IO();
    c.Field(u"FPreismengeneinheit", &C::m_preismengeneinheit).IO();
    c.Field(u"FEPreis", &C::m_ePreis).IO();
    c.Field(u"FPreisDatum", &C::m_preisDatum).IO();
    c.Field(u"FFPreis", &C::m_fPreis).IO();
    c.Field(u"FLagerkonto", &C::m_lagerkonto).IO();
    c.Field(u"FKaufteil", &C::m_kaufteil).IO();
    c.Field(u"FSpezifischesGewicht", &C::m_spezifischesGewicht).IO();
    c.Field(u"FSpezifischerPreis", &C::m_spezifischerPreis).IO();
    c.Field(u"FSIUnitLager", &C::m_siUnitLager).IO();
    c.Field(u"FSIUnitPreisGroesse", &C::m_siUnitPreisGroesse).IO();
    c.Field(u"FSIUnitPreis", &C::m_siUnitPreis).IO();
    // These five are registered without IO(), like FAS400ID above and unlike the other fields.
    c.Field(u"FBenennung", &C::m_benennung);
    c.Field(u"FKurztext2", &C::m_kurztext2);
    c.Field(u"FKurztext3", &C::m_kurztext3);
    c.Field(u"FAbmessungen", &C::m_abmessungen);
    c.Field(u"FBeschaffung", &C::m_beschaffung);

    constexpr const char16_t* sys = u"Systemdaten";
    constexpr const char16_t* stamm = u"Stammdaten";
    constexpr const char16_t* kalk = u"Kalkulation";
    constexpr const char16_t* bez = u"Bezeichnung";
    Grid(c.Property(u"ArtikelNr", &C::ArtikelNr, &C::SetArtikelNr), sys, 2).Attr<CaptionAttribute>(u"ArtikelNr", u"ANr");
    Grid(c.Property(u"WerkstoffLink", &C::WerkstoffLink), sys, 2)
        .Attr<CaptionAttribute>(u"Werkstoff", u"WS")
        .Attr<LinkFilterAttribute>(TypeOf<TWerkstoffTyp>());
    Grid(c.Property(u"Pruefzeugnis", &C::Pruefzeugnis, &C::SetPruefzeugnis), sys, 2)
        .Attr<CaptionAttribute>(u"Prüfzeugnis", u"");
    Grid(c.Property(u"Gesperrt", &C::Gesperrt, &C::SetGesperrt), sys, 2);
    // Master data are read-only in the grid although their setters are registered: the restriction
    // is an attribute, not a missing setter.
    const auto stammdaten = [&](Prop p, const char16_t* caption, const char16_t* shortCaption = u"") {
        return Grid(p, stamm, 3).Attr<ReadOnlyAttribute>().Attr<CaptionAttribute>(caption, shortCaption);
    };
    stammdaten(c.Property(u"ArtikelText", &C::ArtikelText, &C::SetArtikelText), u"Artikel Text");
    stammdaten(c.Property(u"ZeichnungsNr", &C::ZeichnungsNr, &C::SetZeichnungsNr), u"Zeichnungs-Nr.");
    stammdaten(c.Property(u"ZeichnungsIndex", &C::ZeichnungsIndex, &C::SetZeichnungsIndex), u"Zeichnungs-Index");
    stammdaten(c.Property(u"ZeichnungsDatum", &C::ZeichnungsDatum, &C::SetZeichnungsDatum), u"Zeichnungs-Datum");
    stammdaten(c.Property(u"Kaufteil", &C::Kaufteil, &C::SetKaufteil), u"Kaufteil");
    stammdaten(c.Property(u"Lagerkonto", &C::Lagerkonto, &C::SetLagerkonto), u"Lagerkonto");
    MengenEinheitCaptions(stammdaten(c.Property(u"MELager", &C::MELager, &C::SetMELager), u"Mengeneinheit Lager", u"ME-Lager"));
    MengenEinheitCaptions(stammdaten(c.Property(u"MEPreis", &C::MEPreis, &C::SetMEPreis), u"Mengeneinheit Preis", u"ME-Preis"));
    stammdaten(c.Property(u"PreisFaktor", &C::PreisFaktor, &C::SetPreisFaktor), u"Preis-Faktor");
    stammdaten(c.Property(u"Preismengeneinheit", &C::Preismengeneinheit, &C::SetPreismengeneinheit), u"Preismengeneinheit");
    stammdaten(c.Property(u"EPreis", &C::EPreis, &C::SetEPreis), u"Einkaufspreis", u"E-Preis");
    stammdaten(c.Property(u"FPreis", &C::FPreis, &C::SetFPreis), u"Fertigungspreis", u"F-Preis");
    stammdaten(c.Property(u"PreisDatum", &C::PreisDatum, &C::SetPreisDatum), u"Preis-Datum");
    stammdaten(c.Property(u"StammdatenGewicht", &C::StammdatenGewicht, &C::SetStammdatenGewicht), u"Stammdaten Gewicht",
               u"SD-Gewicht");
    // Part is captioned too, although GetQuantumMode of this class does not return it.
    Grid(c.Property(u"QuantumMode", &C::QuantumMode), kalk, 4)
        .Attr<ReadOnlyAttribute>()
        .Attr<CaptionAttribute>(u"Berechnungs Methode", u"")
        .Attr<EnumCaptionAttribute>(int32_t(TTDBQuantumMode::None), u"undefiniert", u"")
        .Attr<EnumCaptionAttribute>(int32_t(TTDBQuantumMode::Piece), u"Stück", u"")
        .Attr<EnumCaptionAttribute>(int32_t(TTDBQuantumMode::Size), u"Größe", u"")
        .Attr<EnumCaptionAttribute>(int32_t(TTDBQuantumMode::Part), u"Anteil", u"");
    Grid(c.Property(u"SpezifischesGewichtText", &C::SpezifischesGewichtText), kalk, 4)
        .Attr<CaptionAttribute>(u"spezifisches Gewicht", u"spez. Gewicht");
    // Registered without the grid attributes; the text property above is the one placed in the
    // grid. The units below follow the same pairing of text and value.
    c.Property(u"SpezifischesGewicht", &C::SpezifischesGewicht, &C::SetSpezifischesGewicht);
    c.Property(u"SpezifischerPreis", &C::SpezifischerPreis, &C::SetSpezifischerPreis)
        .Attr<CaptionAttribute>(u"E-Preis", u"");
    Grid(c.Property(u"VKEPreis", &C::VKEPreis), kalk, 4)
        .Attr<CaptionAttribute>(u"spezifischer Preis", u"spez. Preis")
        .Attr<FormatAttribute>(u"0.00")
        .Attr<DescriptionAttribute>(u"für die Vorkalkulation verwendeter spezifischer Preis");
    Grid(c.Property(u"SIUnitInternText", &C::SIUnitInternText), kalk, 4).Attr<CaptionAttribute>(u"ME-Intern", u"");
    c.Property(u"SIUnitIntern", &C::SIUnitIntern);
    Grid(c.Property(u"SIUnitLagerText", &C::SIUnitLagerText), kalk, 4).Attr<CaptionAttribute>(u"ME-Lager", u"");
    c.Property(u"SIUnitLager", &C::SIUnitLager, &C::SetSIUnitLager);
    Grid(c.Property(u"SIUnitPreisGroesseText", &C::SIUnitPreisGroesseText), kalk, 4)
        .Attr<CaptionAttribute>(u"ME-Preisgröße", u"");
    c.Property(u"SIUnitPreisGroesse", &C::SIUnitPreisGroesse);
    Grid(c.Property(u"SIUnitPreisText", &C::SIUnitPreisText), kalk, 4).Attr<CaptionAttribute>(u"ME-Preis", u"");
    c.Property(u"SIUnitPreis", &C::SIUnitPreis);
    Grid(c.Property(u"Name", &C::GetName), bez, 5).Attr<CaptionAttribute>(u"Bezeichnung", u"");
    Grid(c.Property(u"HideTitle", &C::HideTitle, &C::SetHideTitle), bez, 5)
        .Attr<CaptionAttribute>(u"Bezeichnung ausblenden", u"Bez. ausbl.");
    Grid(c.Property(u"VarTitle", &C::VarTitle, &C::SetVarTitle), bez, 5).Attr<CaptionAttribute>(u"Bezeichung Zusatz", u"");
    Grid(c.Property(u"HideMeasure", &C::HideMeasure, &C::SetHideMeasure), bez, 5)
        .Attr<CaptionAttribute>(u"Maß ausblenden", u"Maß ausbl.");
    Grid(c.Property(u"VarMeasure", &C::VarMeasure, &C::SetVarMeasure), bez, 5).Attr<CaptionAttribute>(u"Maß Zusatz", u"");
    // Since the height is static, a change made at one component applies to all. Position 999 is
    // the highest among the categories here.
    Grid(c.Property(u"TestHoehe", &C::TestHoehe, &C::SetTestHoehe), u"Test", 999)
        .Attr<CaptionAttribute>(u"Test Hoehe", u"")
        .Attr<FormatAttribute>(u"0.00 mm");
    Grid(c.Property(u"TestDurchm", &C::TestDurchm), u"Test", 999)
        .Attr<CaptionAttribute>(u"Test Durchmesser", u"")
        .Attr<FormatAttribute>(u"0.00 mm");

    // The remaining properties carry no attributes and have only a getter; they are computed
    // values reachable by name.
    c.Property(u"MaterialBrushID", &C::MaterialBrushID);
    c.Property(u"TypTitle", &C::TypTitle);
    c.Property(u"MeasurementTitle", &C::MeasurementTitle);
    c.Property(u"BauteilGruppe", &C::BauteilGruppe);
    c.Property(u"BauteilTyp", &C::BauteilTyp);
    c.Property(u"ShortName", &C::ShortName);
    c.Property(u"NamePart1", &C::NamePart1);
    c.Property(u"NamePart2", &C::NamePart2);
    c.Property(u"NamePart3", &C::NamePart3);
    c.Property(u"SaegeLaenge", &C::SaegeLaenge);
    c.Property(u"LichterQuerschnitt", &C::LichterQuerschnitt);
    c.Property(u"MaterialQuerschnitt", &C::MaterialQuerschnitt);
    c.Property(u"AussenUmfang", &C::AussenUmfang);
    c.Property(u"LichtesVolumen", &C::LichtesVolumen);
    c.Property(u"MaterialVolumen", &C::MaterialVolumen);
    c.Property(u"AussenFlaeche", &C::AussenFlaeche);
    c.Method(u"RTTI_Visible_QuantumMode", &C::RTTI_Visible_QuantumMode);
}

// The types are touched for the effect of TypeOf alone; the results are dropped.
void RegisterTypesOfTDB40Bauteil()
{
    TypeOf<TTDBBauteil>();
    TypeOf<TTDBBauteilLink>();
}

} // namespace tdb40

NL_INSTANTIATE_LINK(tdb40::TTDBBauteil)
