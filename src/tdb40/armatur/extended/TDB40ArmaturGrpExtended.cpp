/*
 * Answers which manufacturer valve types offer a valve of a given dimension and pressure, writes
 * the catalogue as CSV and replaces it from an XML file of the earlier generation. A question
 * enters at the group, is sent to one connection kind by nozzle type, and runs down through
 * manufacturers and kinds to the types, which test their valves with Filter. The answers come back
 * through a callback that can stop the walk, or as a string list of paths with their type nodes.
 * The import reads everything into a second group first, then moves the manufacturers over and
 * runs Setup, which derives captions and series from the finished tree.
 */
#include "tdb40/armatur/extended/TDB40ArmaturGrpExtended.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkRtti.h"
#include "nlib/util/Exception.h"
#include "nlib/util/Format.h"
#include "nlib/util/TNLxmlDocument.h"
#include "nlib/util/TStringList.h"
#include "tdb40/TDB40BasicGrp.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/types/TDB40Constants.h"

#include <memory>
#include <type_traits>
#include <utility>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace tdb40 {

// --- the walks -------------------------------------------------------------------------------

bool IterateExtArmaturChildren(const TNLCustomNode& node, const TCustomDimension* ADimension,
                               const TNenndruckTyp* ANenndruck, const TTDB40ExtArmaturTypeMethod& AMethode)
{
    // Children are asked in list order until one answers false. A node without children answers
    // true, so an empty branch doesn't end the walk for its siblings.
    for (int32_t i = 0; i < node.GetCount(); ++i) {
        auto* child = dynamic_cast<ITDB40ExtArmaturNode*>(node.GetItem(i));
        // The cast gives null for a child that is no catalogue level and for a null item alike, so
        // both are skipped.
        if (!child)
            continue;
        // A null ANenndruck selects the question without pressure, which is a different overload
        // and not a wildcard. Flanged types answer only the one with pressure: without it they
        // inherit a FindExtArmatur that finds nothing, and the walk passes them without calling
        // the method.
        const bool goOn = ANenndruck ? child->IterateExtArmaturType(ADimension, *ANenndruck, AMethode)
                                     : child->IterateExtArmaturType(ADimension, AMethode);
        // The false is handed on by each level above in turn, so one abort in a type ends the walk
        // of the whole connection kind.
        if (!goOn)
            return false;
    }
    return true;
}

// Same descent as IterateExtArmaturChildren, but without a way to stop: each level appends to the
// one shared list, which keeps the tree order.
void FillExtArmaturChildren(const TNLCustomNode& node, const TCustomDimension* ADimension,
                            const TNenndruckTyp* ANenndruck, TStringList& AList)
{
    for (int32_t i = 0; i < node.GetCount(); ++i) {
        auto* child = dynamic_cast<ITDB40ExtArmaturNode*>(node.GetItem(i));
        if (!child)
            continue;
        if (ANenndruck)
            child->FillList(ADimension, *ANenndruck, AList);
        else
            child->FillList(ADimension, AList);
    }
}

// Depth-first, with the prefix growing by one quoted column per level, so a row has as many name
// columns as there are levels above its valve.
void AddExtArmaturCSVRows(TNLCustomNode& node, const QString& prefix, TStringList& AList)
{
    // A valve ends the recursion: it writes its row and its own children are not visited.
    if (auto* valve = dynamic_cast<TTDB40Armatur*>(&node)) {
        AList.Add(prefix + valve->GetCSVData());
        return;
    }
    QString name = node.GetName();
    // A quote inside a quoted CSV field has to be doubled, or it would end the field early: DN 2"
    // becomes DN 2"".
    name.replace(u'"', u"\"\""_s);
    // With the prefix "Flansch", and a node named A, the children get "Flansch","A", as theirs.
    // The trailing comma lets the next name or the valve's data follow directly.
    const QString own = prefix + u'"' + name + u"\","_s;
    for (int32_t i = 0; i < node.GetCount(); ++i)
        if (TNLCustomNode* child = node.GetItem(i))
            AddExtArmaturCSVRows(*child, own, AList);
}

namespace {

/// The type's path below the nearest connection-kind node of its kind; `fallback` without one.
template<class StuTyp>
QString CaptionBelow(TNLCustomNode& type, const QString& fallback)
{
    // The search goes upwards by class, so the result doesn't depend on how many levels lie
    // between the type and its connection kind.
    StuTyp* stuTyp = type.FindParentOrNil<StuTyp>();
    if (!stuTyp)
        return fallback;
    // The backslash belongs to the prefix so that only whole path segments are cut: a type at
    // ...\Flansch\A\B\C gets A\B\C, without a leading separator.
    const QString prefix = stuTyp->GetPath() + u'\\';
    QString path = type.GetPath();
    if (path.startsWith(prefix))
        path.remove(0, prefix.size());
    return path;
}

/// Adds `type` once with its full path when `fits` holds for one of its valves.
template<class Type, class Fits>
void AddWhenOneFits(Type& type, TStringList& AList, Fits fits)
{
    // Stops at the first fitting valve, so a type with three fitting sizes still gives one line.
    // GetArmatur answers null for an item of another class, hence the test before the filter.
    for (int32_t i = 0; i < type.GetCount(); ++i)
        if (auto* valve = type.GetArmatur(i); valve && fits(*valve)) {
            // The node goes in as the line's object, so a caller gets from the chosen text back to
            // the type without resolving the path. The group's FillList shortens the path
            // afterwards.
            AList.AddObject(type.GetPath(), &type);
            return;
        }
}

} // namespace

// --- the types -------------------------------------------------------------------------------

TTDB40ExtFlanschArmatur* TTDB40ExtFlanschArmaturType::FindExtFlanschArmatur(const TCustomDimension* ADimension,
                                                                            TNenndruckTyp ANenndruck) const
{
    // List order decides when several valves fit: the first one wins.
    for (int32_t i = 0; i < GetCount(); ++i)
        if (TTDB40ExtFlanschArmatur* valve = GetArmatur(i); valve && valve->Filter(ADimension, ANenndruck))
            return valve;
    return nullptr;
}

// Calls the method at most once per type and hands it the type, not the valve. A callback that
// needs the valve has to ask FindExtFlanschArmatur again with the same arguments.
bool TTDB40ExtFlanschArmaturType::IterateExtArmaturType(const TCustomDimension* ADimension, TNenndruckTyp ANenndruck,
                                                        const TTDB40ExtArmaturTypeMethod& AMethode)
{
    // Starts as false, so a type without a fitting valve, or a callback that leaves the flag
    // alone, lets the walk go on.
    bool abort = false;
    if (FindExtFlanschArmatur(ADimension, ANenndruck))
        AMethode(this, abort);
    return !abort;
}

// The test is the one FindExtFlanschArmatur uses, so the list and the walk name the same types.
void TTDB40ExtFlanschArmaturType::FillList(const TCustomDimension* ADimension, TNenndruckTyp ANenndruck,
                                           TStringList& AList)
{
    AddWhenOneFits(*this, AList, [&](TTDB40ExtFlanschArmatur& v) { return v.Filter(ADimension, ANenndruck); });
}

// Has to run again after the type moves or a name or series above it changes, as caption and
// series are copies taken here.
void TTDB40ExtFlanschArmaturType::Setup()
{
    TTDB40ExtArmaturType<TTDB40ExtFlanschArmatur>::Setup();
    // The present caption is passed as the fallback, so a type that hangs below no flanged
    // connection kind keeps what it had.
    SetCaption(CaptionBelow<TTDB40ExtFlanschArmaturStuTyp>(*this, Caption()));
    // The series is owned by the kind. A later SetEN5581 there doesn't reach this copy until the
    // next Setup.
    const TTDB40ExtFlanschArmaturArt* art = FindParentOrNil<TTDB40ExtFlanschArmaturArt>();
    m_en5581 = art ? art->EN5581() : TEN_558_1::None;
}

// Overriding this is enough for the walk: the base class's IterateExtArmaturType calls it and does
// the abort handling. The pressure plays no part for threaded valves.
TTDB40ExtendedArmatur* TTDB40ExtGewindeArmaturType::FindExtArmatur(const TCustomDimension* ADimension) const
{
    for (int32_t i = 0; i < GetCount(); ++i)
        if (TTDB40ExtGewindeArmatur* valve = GetArmatur(i); valve && valve->Filter(ADimension))
            return valve;
    return nullptr;
}

// Overrides the overload without pressure, the one the group uses for threaded nozzles.
void TTDB40ExtGewindeArmaturType::FillList(const TCustomDimension* ADimension, TStringList& AList)
{
    AddWhenOneFits(*this, AList, [&](TTDB40ExtGewindeArmatur& v) { return v.Filter(ADimension); });
}

void TTDB40ExtGewindeArmaturType::Setup()
{
    TTDB40ExtArmaturType<TTDB40ExtGewindeArmatur>::Setup();
    // Searches for the threaded connection kind only; below any other the caption stays as it is.
    SetCaption(CaptionBelow<TTDB40ExtGewindeArmaturStuTyp>(*this, Caption()));
}

// First fit in list order, by dimension alone, reached through the base class's walk as with the
// threaded types.
TTDB40ExtendedArmatur* TTDB40ExtPressfiArmaturType::FindExtArmatur(const TCustomDimension* ADimension) const
{
    for (int32_t i = 0; i < GetCount(); ++i)
        if (TTDB40ExtPressfiArmatur* valve = GetArmatur(i); valve && valve->Filter(ADimension))
            return valve;
    return nullptr;
}

void TTDB40ExtPressfiArmaturType::FillList(const TCustomDimension* ADimension, TStringList& AList)
{
    AddWhenOneFits(*this, AList, [&](TTDB40ExtPressfiArmatur& v) { return v.Filter(ADimension); });
}

// Derives only the caption; the series exists for flanged types alone.
void TTDB40ExtPressfiArmaturType::Setup()
{
    TTDB40ExtArmaturType<TTDB40ExtPressfiArmatur>::Setup();
    SetCaption(CaptionBelow<TTDB40ExtPressfiArmaturStuTyp>(*this, Caption()));
}

// --- the flanged kind ------------------------------------------------------------------------

QString TTDB40ExtFlanschArmaturArt::GetName()
{
    // The series hides the stored name but doesn't overwrite it: setting the series back to None
    // brings the stored name out again.
    return m_en5581 != TEN_558_1::None ? EN558Text(m_en5581) : TTDB40ExtArmaturNode::GetName();
}

void TTDB40ExtFlanschArmaturArt::SetName(const QString& name)
{
    // Without this the old series would go on answering for the name and the new one would never
    // show. It also fixes the order for callers: name first, then SetEN5581, as ReadArt does.
    m_en5581 = TEN_558_1::None;
    TTDB40ExtArmaturNode::SetName(name);
}

// --- TTDB40ExtendedArmaturGrp ----------------------------------------------------------------

TTDB40ExtendedArmaturGrp::TTDB40ExtendedArmaturGrp(TNLCustomNode* parent)
    : TNLCustomNode(parent), m_flanschArmatur(new TTDB40ExtFlanschArmaturStuTyp(this)),
      m_gewindeArmatur(new TTDB40ExtGewindeArmaturStuTyp(this)), m_pressfiArmatur(new TTDB40ExtPressfiArmaturStuTyp(this))
{
}

TTDB40ExtendedArmaturGrp::~TTDB40ExtendedArmaturGrp()
{
    // The member is null before the node is destroyed, so a GetItem call made during the
    // destruction gets null and not a half-destroyed node.
    delete std::exchange(m_flanschArmatur, nullptr);
    delete std::exchange(m_gewindeArmatur, nullptr);
    delete std::exchange(m_pressfiArmatur, nullptr);
}

TNLCustomNode* TTDB40ExtendedArmaturGrp::GetItem(int32_t index) const
{
    // The order is fixed and must agree with the constant 3 of GetCount; a fourth connection kind
    // needs a case here and a higher count.
    switch (index) {
    case 0: return m_flanschArmatur;
    case 1: return m_gewindeArmatur;
    case 2: return m_pressfiArmatur;
    default: return nullptr;
    }
}

bool TTDB40ExtendedArmaturGrp::IterateExtArmaturType(TStutzenTyp AStutzenTyp, const TCustomDimension* ADimension,
                                                     TNenndruckTyp ANenndruck,
                                                     const TTDB40ExtArmaturTypeMethod& AMethode)
{
    switch (AStutzenTyp) {
    // Both flange types share one branch of the catalogue, and it is the only one where the
    // pressure counts.
    case TStutzenTyp::stFlansch:
    case TStutzenTyp::stLosflansch:
        return m_flanschArmatur->IterateExtArmaturType(ADimension, ANenndruck, AMethode);
    case TStutzenTyp::stGewinde:
        return m_gewindeArmatur->IterateExtArmaturType(ADimension, AMethode);
    case TStutzenTyp::stPressfitting:
        return m_pressfiArmatur->IterateExtArmaturType(ADimension, AMethode);
    default:
        // The same answer as an aborted walk: a caller can't tell the two apart by the result,
        // only by whether its method was called.
        return false;
    }
}

void TTDB40ExtendedArmaturGrp::FillList(TStutzenTyp AStutzenTyp, const TCustomDimension* ADimension,
                                        TNenndruckTyp ANenndruck, TStringList& AList)
{
    // Lives until the function returns, so clearing, filling and shortening fall into one update
    // of the list.
    const TStringListUpdate update(AList);
    // Cleared before the nozzle type is looked at, which is why an unsupported type leaves an
    // empty list and not the previous result.
    AList.Clear();
    TNLCustomNode* stuTyp = nullptr;
    switch (AStutzenTyp) {
    case TStutzenTyp::stFlansch:
    case TStutzenTyp::stLosflansch:
        m_flanschArmatur->FillList(ADimension, ANenndruck, AList);
        stuTyp = m_flanschArmatur;
        break;
    case TStutzenTyp::stGewinde:
        m_gewindeArmatur->FillList(ADimension, AList);
        stuTyp = m_gewindeArmatur;
        break;
    case TStutzenTyp::stPressfitting:
        m_pressfiArmatur->FillList(ADimension, AList);
        stuTyp = m_pressfiArmatur;
        break;
    default:
        // Leaves before stuTyp is used, which is still null here.
        return;
    }
    // The types have added full paths; the part up to and including the connection kind is cut
    // here, so ...\Gewinde\A\B\C is shown as A\B\C. The objects of the lines remain the type
    // nodes.
    const QString prefix = stuTyp->GetPath() + u'\\';
    for (int i = 0; i < AList.Count(); ++i)
        if (AList.Strings(i).startsWith(prefix))
            AList.SetStrings(i, AList.Strings(i).mid(prefix.size()));
}

// Appends without clearing, unlike the overload by nozzle type. Each connection kind starts with
// an empty prefix, so its own name is the first column of its rows.
void TTDB40ExtendedArmaturGrp::FillList(TStringList& AList)
{
    m_flanschArmatur->FillList(AList);
    m_gewindeArmatur->FillList(AList);
    m_pressfiArmatur->FillList(AList);
}

// --- the import of the earlier generation's valve file ---------------------------------------

namespace {

// The structure checks of the valve file, each reported with its own number.
constexpr int kCheckDocument = 686;
// ReadGroup serves all three groups, so each passes its own number to let the message tell which
// one is missing or out of place.
constexpr int kCheckFlanschGroup = 696;
constexpr int kCheckGewindeGroup = 701;
constexpr int kCheckPressfiGroup = 706;
// Shared by the three groups: this number tells what kind of element was wrong, but not in which
// group.
constexpr int kCheckGroupElement = 673;
constexpr int kCheckHersteller = 662;
constexpr int kCheckArmatur = 614;

void CheckFile(bool condition, int number)
{
    // A valve element with the wrong name gives "Assertion fehlgeschlagen
    // (TDB40.ArmaturGrp.Extended, Zeile 614)". The exception ends the whole import, not just the
    // element.
    if (!condition)
        throw EAssertionFailed(Format(u"%s (%s, Zeile %d)",
                                      {u"Assertion fehlgeschlagen"_s, u"TDB40.ArmaturGrp.Extended"_s, number}));
}

/// The Name attribute without the blanks and control characters around it.
QString TrimmedName(const TNLxmlElement& e)
{
    const QString name = e.GetAttribut(u"Name"_s);
    qsizetype first = 0;
    qsizetype last = name.size();
    // Everything up to and including the blank (U+0020) counts as space, tabs and line breaks too;
    // a no-break space (U+00A0) stays.
    while (first < last && name[first].unicode() <= u' ')
        ++first;
    // Bounded by first, so a name of three blanks ends with first = last = 3 and gives an empty
    // string.
    while (last > first && name[last - 1].unicode() <= u' ')
        --last;
    return name.mid(first, last - first);
}

template<class Valve>
void ReadValve(const TNLxmlElement& e, Valve& valve, const IDimensionList& dims)
{
    // Checked before any data is read, and needed because ReadType may pass an element whose name
    // nobody has looked at yet.
    CheckFile(e.Name() == u"Armatur"_s, kCheckArmatur);
    valve.LoadTDB30ArmaturData(e, &dims);
}

/// A type's valves: the children of an "ArmaturDimLst", else the element itself when it has
/// children.
template<class Type>
void ReadType(const TNLxmlElement& e, Type& type, const IDimensionList& dims)
{
    // Set before the valves are read, so that they find their type already named.
    type.SetName(TrimmedName(e));
    if (e.Name() == u"ArmaturDimLst"_s) {
        for (int i = 0; i < e.Count(); ++i)
            ReadValve(*e.Items(i), *type.Add(), dims);
    } else if (e.Count() > 0) {
        // The element is then its own single valve and must be called "Armatur", or the check in
        // ReadValve raises. An element without children leaves a named type with no valves.
        ReadValve(e, *type.Add(), dims);
    }
}

/// A kind's types: the children of an "ArmaturNde", else the element itself as the only type
/// when it has children. A flanged kind takes its series from its name once its valves are
/// read (they still saw the name from the file).
template<class Art>
void ReadArt(const TNLxmlElement& e, Art& art, const IDimensionList& dims)
{
    const QString name = TrimmedName(e);
    // Also resets the series to None, so this must stay ahead of the SetEN5581 below.
    art.SetName(name);
    if (e.Name() == u"ArmaturNde"_s) {
        for (int i = 0; i < e.Count(); ++i)
            ReadType(*e.Items(i), *art.Add(), dims);
    } else if (e.Count() > 0) {
        // One element can stand for several levels: an "ArmaturDimLst" named "X F4" directly below
        // a manufacturer becomes a kind "X F4" holding one type "X F4" with the valves of the
        // list.
        ReadType(e, *art.Add(), dims);
    }
    // Resolved at compile time, since the threaded and press-fitting kinds have no SetEN5581 and
    // would not compile with this block.
    if constexpr (std::is_same_v<Art, TTDB40ExtFlanschArmaturArt>) {
        // The marks are searched anywhere in the name, case-sensitively, and the first hit
        // decides: "X F4" gives FTF_14, a name with both F4 and F5 also FTF_14, and a name with
        // none stays None.
        TEN_558_1 reihe = TEN_558_1::None;
        if (name.contains(u"F1"_s))
            reihe = TEN_558_1::FTF_1;
        else if (name.contains(u"F4"_s))
            reihe = TEN_558_1::FTF_14;
        else if (name.contains(u"F5"_s))
            reihe = TEN_558_1::FTF_15;
        else if (name.contains(u"K1"_s))
            reihe = TEN_558_1::FTF_20;
        // From here on GetName answers the series text when a mark was found; the name from the
        // file stays stored behind it.
        art.SetEN5581(reihe);
    }
}

template<class Hersteller>
void ReadHersteller(const TNLxmlElement& e, Hersteller& hersteller, const IDimensionList& dims)
{
    // The manufacturer level has no short form: unlike kinds and types, it must be an
    // "ArmaturNde".
    CheckFile(e.Name() == u"ArmaturNde"_s, kCheckHersteller);
    hersteller.SetName(TrimmedName(e));
    for (int i = 0; i < e.Count(); ++i)
        ReadArt(*e.Items(i), *hersteller.Add(), dims);
}

/// The group element at `index`, which must carry `name`, into the connection-kind node;
/// answers the name the node stores.
template<class StuTyp>
QString ReadGroup(const TNLxmlElement& root, int index, const QString& name, int check, StuTyp& stuTyp,
               const IDimensionList& dims)
{
    // Position and name must both match, so the same groups in another order are refused. The name
    // is compared untrimmed.
    const TNLxmlElement* e = root.Items(index);
    // A missing group and a misnamed one fail the same check; testing e first keeps the attribute
    // from being read through null.
    CheckFile(e && e->GetAttribut(u"Name"_s) == name, check);
    CheckFile(e->Name() == u"ArmaturLst"_s, kCheckGroupElement);
    // Returned and not set here, because the node being filled is only temporary; TakeOver stores
    // it in the lasting one. It can differ from what is shown: "Whitworth Rohrgewinde" is stored
    // while GetName answers "Gewinde".
    const QString stored = TrimmedName(*e);
    for (int i = 0; i < e->Count(); ++i)
        ReadHersteller(*e->Items(i), *stuTyp.Add(), dims);
    return stored;
}

/// The manufacturers read into `from` become those of `to`; the ones `to` held are freed.
template<class StuTyp>
void TakeOver(StuTyp& from, StuTyp& to, const QString& name)
{
    // The point of no return for this connection kind: its old manufacturers go here, so nothing
    // that can still reject the file may come later.
    to.DeleteAll();
    to.SetName(name);
    for (int32_t i = 0; i < from.GetCount(); ++i) {
        TNLCustomNode* hersteller = from.GetItem(i);
        // The new parent is set before the node joins the list. The node also stays in the old
        // list until the loop is over, so the indexes hold and a reference to it remains
        // throughout.
        hersteller->SetParent(&to);
        to.Add(hersteller);
    }
    // The manufacturers now count a reference from each list: the reading's goes.
    from.List().DeleteAll();
}

} // namespace

void TTDB40ExtendedArmaturGrp::LoadTDB30ArmaturData(const QString& AFilename)
{
    TNLxmlDocument document;
    // A file that names no encoding is taken as Latin-1: names such as "Schrägsitz" carry
    // meaning, and an ASCII reading would lose their umlauts.
    document.SetEncoding(TNLxmlEncoding::Latin1);
    document.LoadFromFile(AFilename, true);
    const TNLxmlElement& root = document.RootElement();
    CheckFile(root.Name() == u"ArmaturGrp"_s, kCheckDocument);

    // The catalogue must hang below a TTDBRoot, whose basic data supply the dimension lists the
    // valves are read against.
    TDimensionGrp& dims = *FindParent<TTDBRoot>()->BasicGrp()->DimensionGrp();
    // Read beside this catalogue, under the same parent, so that paths and the owner of the
    // new nodes are this catalogue's; a failure frees it with everything read.
    auto reading = std::make_unique<TTDB40ExtendedArmaturGrp>(Parent());
    // All three groups are read before the first TakeOver. Were each taken over at once, an error
    // in the third would leave a catalogue half new and half old.
    const QString flansch =
        ReadGroup(root, 0, u"Flansch"_s, kCheckFlanschGroup, *reading->m_flanschArmatur, *dims.RohrDimensionList());
    const QString gewinde = ReadGroup(root, 1, u"Whitworth Rohrgewinde"_s, kCheckGewindeGroup,
                                      *reading->m_gewindeArmatur, *dims.GewindeDimensionList());
    const QString pressfi = ReadGroup(root, 2, u"Pressfitting"_s, kCheckPressfiGroup, *reading->m_pressfiArmatur,
                                      *dims.PressfDimensionList());

    TakeOver(*reading->m_flanschArmatur, *m_flanschArmatur, flansch);
    TakeOver(*reading->m_gewindeArmatur, *m_gewindeArmatur, gewinde);
    TakeOver(*reading->m_pressfiArmatur, *m_pressfiArmatur, pressfi);
    // Last, because a type's Setup looks upwards for its connection kind and series, and both are
    // final only after the move.
    m_flanschArmatur->Setup();
    m_gewindeArmatur->Setup();
    m_pressfiArmatur->Setup();
}

// --- registration ----------------------------------------------------------------------------

NL_REGISTER_TEMPLATE_CLASS(TTDB40ExtArmaturNode, "TDB40.ArmaturGrp.Extended")
{
    c.template Attr<DeepCopyAttribute>();
}

NL_REGISTER_TEMPLATE_CLASS(TTDB40ExtArmaturType, "TDB40.ArmaturGrp.Extended")
{
    using C = TTDB40ExtArmaturType<T>;
    // Registered twice on purpose of access: the field with IO, and the property read-only because
    // Setup derives the text.
    c.Field(u"FCaption", &C::m_caption).IO();
    c.Property(u"Caption", &C::Caption).template Attr<ReadOnlyAttribute>();
    c.Property(u"ShortCaption", &C::ShortCaption).template Attr<ReadOnlyAttribute>();
}

NL_REGISTER_CLASS(TTDB40ExtFlanschArmaturType, "TDB40.ArmaturGrp.Extended")
{
    using C = TTDB40ExtFlanschArmaturType;
    // The type's copy of the series. The one that can be edited is EN5581 of the flanged kind.
    c.Field(u"FEN_558_1", &C::m_en5581).IO();
    c.Property(u"EN_558_1", &C::EN_558_1).Attr<ReadOnlyAttribute>();
}
NL_REGISTER_CLASS(TTDB40ExtGewindeArmaturType, "TDB40.ArmaturGrp.Extended") {}
NL_REGISTER_CLASS(TTDB40ExtPressfiArmaturType, "TDB40.ArmaturGrp.Extended") {}

NL_REGISTER_CLASS(TTDB40ExtFlanschArmaturArt, "TDB40.ArmaturGrp.Extended")
{
    using C = TTDB40ExtFlanschArmaturArt;
    c.Field(u"FEN_558_1", &C::m_en5581).IO();
    // Registered with its setter, so a change here also changes what GetName answers.
    auto reihe = c.Property(u"EN5581", &C::EN5581, &C::SetEN5581);
    reihe.Attr<CaptionAttribute>(u"Normreihe", u"").Attr<CategoryAttribute>(u"Allgemein", 0).Attr<EditAttribute>(102);
    // The first argument is the series number and not a position, hence the gaps. A new series
    // needs a caption here and, for the import to recognise it, a mark in ReadArt.
    reihe.Attr<EnumCaptionAttribute>(0, u"undefiniert", u"");
    reihe.Attr<EnumCaptionAttribute>(1, u"FTF_1 (F1 lang)", u"");
    reihe.Attr<EnumCaptionAttribute>(14, u"FTF_14 (F4 kurz)", u"");
    reihe.Attr<EnumCaptionAttribute>(15, u"FTF_15 (F5)", u"");
    reihe.Attr<EnumCaptionAttribute>(20, u"FTF_20 (K1 Klappe)", u"");
}
// Empty body: the class adds no fields of its own to those of its base.
NL_REGISTER_CLASS(TTDB40ExtGewindeArmaturArt, "TDB40.ArmaturGrp.Extended") {}
NL_REGISTER_CLASS(TTDB40ExtPressfiArmaturArt, "TDB40.ArmaturGrp.Extended") {}
NL_REGISTER_CLASS(TTDB40ExtFlanschArmaturHersteller, "TDB40.ArmaturGrp.Extended") {}
NL_REGISTER_CLASS(TTDB40ExtGewindeArmaturHersteller, "TDB40.ArmaturGrp.Extended") {}
NL_REGISTER_CLASS(TTDB40ExtPressfiArmaturHersteller, "TDB40.ArmaturGrp.Extended") {}
NL_REGISTER_CLASS(TTDB40ExtFlanschArmaturStuTyp, "TDB40.ArmaturGrp.Extended")
{
    // Read-only, as GetName answers a fixed text whatever name is stored.
    c.Property(u"Name", &TTDB40ExtFlanschArmaturStuTyp::GetName).Attr<ReadOnlyAttribute>();
}
NL_REGISTER_CLASS(TTDB40ExtGewindeArmaturStuTyp, "TDB40.ArmaturGrp.Extended")
{
    c.Property(u"Name", &TTDB40ExtGewindeArmaturStuTyp::GetName).Attr<ReadOnlyAttribute>();
}
NL_REGISTER_CLASS(TTDB40ExtPressfiArmaturStuTyp, "TDB40.ArmaturGrp.Extended")
{
    c.Property(u"Name", &TTDB40ExtPressfiArmaturStuTyp::GetName).Attr<ReadOnlyAttribute>();
}

NL_REGISTER_CLASS(TTDB40ExtendedArmaturGrp, "TDB40.ArmaturGrp.Extended")
{
    using C = TTDB40ExtendedArmaturGrp;
    c.Field(u"FFlanschArmatur", &C::m_flanschArmatur).IO();
    c.Field(u"FGewindeArmatur", &C::m_gewindeArmatur).IO();
    c.Field(u"FPressfiArmatur", &C::m_pressfiArmatur).IO();
    c.Property(u"Name", &C::GetName).Attr<ReadOnlyAttribute>();
    c.Property(u"FlanschArmatur", &C::FlanschArmatur).Attr<ReadOnlyAttribute>();
    c.Property(u"GewindeArmatur", &C::GewindeArmatur).Attr<ReadOnlyAttribute>();
    c.Property(u"PressfiArmatur", &C::PressfiArmatur).Attr<ReadOnlyAttribute>();
}

void RegisterTypesOfTDB40ArmaturGrpExtended()
{
    TypeOf<TTDB40ExtendedArmaturGrp>();
    TypeOf<TTDB40ExtFlanschArmaturType>();
    TypeOf<TTDB40ExtGewindeArmaturType>();
    TypeOf<TTDB40ExtPressfiArmaturType>();
}

} // namespace tdb40

// The levels and their list layers.
#define KP7_EXT_ARMATUR_LEVEL(Class)                                                             \
    NL_INSTANTIATE_LINK_LIST(tdb40::Class)                                                       \
    NL_INSTANTIATE_LINK_LIST_NODE(tdb40::Class)                                                  \
    NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TTDB40ExtArmaturNode, tdb40::Class)
// One line for each class that is the child type of another level; a new level needs its line
// here. The connection kinds are missing because the group holds them as plain members and not in
// a list. The valves follow separately, with only the node and type templates.
KP7_EXT_ARMATUR_LEVEL(TTDB40ExtFlanschArmaturType)
KP7_EXT_ARMATUR_LEVEL(TTDB40ExtGewindeArmaturType)
KP7_EXT_ARMATUR_LEVEL(TTDB40ExtPressfiArmaturType)
KP7_EXT_ARMATUR_LEVEL(TTDB40ExtFlanschArmaturArt)
KP7_EXT_ARMATUR_LEVEL(TTDB40ExtGewindeArmaturArt)
KP7_EXT_ARMATUR_LEVEL(TTDB40ExtPressfiArmaturArt)
KP7_EXT_ARMATUR_LEVEL(TTDB40ExtFlanschArmaturHersteller)
KP7_EXT_ARMATUR_LEVEL(TTDB40ExtGewindeArmaturHersteller)
KP7_EXT_ARMATUR_LEVEL(TTDB40ExtPressfiArmaturHersteller)
#undef KP7_EXT_ARMATUR_LEVEL
NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TTDB40ExtArmaturNode, tdb40::TTDB40ExtFlanschArmatur)
NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TTDB40ExtArmaturNode, tdb40::TTDB40ExtGewindeArmatur)
NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TTDB40ExtArmaturNode, tdb40::TTDB40ExtPressfiArmatur)
NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TTDB40ExtArmaturType, tdb40::TTDB40ExtFlanschArmatur)
NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TTDB40ExtArmaturType, tdb40::TTDB40ExtGewindeArmatur)
NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TTDB40ExtArmaturType, tdb40::TTDB40ExtPressfiArmatur)
