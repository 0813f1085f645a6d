/*
 * Finds the set-up times for sawing a tube or distributor and describes the sawing nodes to the
 * type system. A search on the saw list goes through FindFirst, which asks the saw linked to an
 * entry whether the section fits and then asks one of that entry's four tables for a row. Hoists
 * are searched in the same first-match way by load and length, so list order acts as priority in
 * both lists. The registrations in the second half name the stored fields and the edited
 * properties; their strings, not the C++ names, identify them.
 */
#include "tdb40/vorkalk/TDB40VorkalkSaegen.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkRtti.h"
#include "nlib/util/Format.h"
#include "tdb40/vorkalk/TDB40VKKeyValueRtti.h"
#include "tdb40/vorkalk/TDB40VKRegistration.h"

#include <utility>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace tdb40 {

// --- cutting tables --------------------------------------------------------------------------

TTDB40VKSaegeKeyValue::TTDB40VKSaegeKeyValue(TNLCustomNode* parent) : TTDB40VKKeyValue(parent), m_review(new TNLReview)
{
}

// The review is held in TNLOwned here, so there is nothing to delete by hand, unlike in the nodes
// below with raw pointers.
TTDB40VKSaegeKeyValue::~TTDB40VKSaegeKeyValue() = default;

// The name is built from the key on each call and not stored: key 100 gives "DN 100", and a
// changed key shows at once.
QString TTDB40VKSaegeKeyValue::GetName() { return Format(u"DN %d", {Key()}); }

void TTDB40VKSaegeKeyValue::SetName(const QString& name)
{
    // Works on a copy because the argument is const. "DN 100" becomes "100" before the base class
    // sees it, and a bare "100" passes unchanged. The match is case-sensitive and includes the
    // blank, so "DN100" or "dn 100" reach the base class as they are.
    QString text = name;
    text.remove(u"DN "_s);
    TTDB40VKKeyValue::SetName(text);
}

TTDB40VKSaegeKeyValue* TTDB40VKSaegeKeyValueList::GetVKSaegeValue(int32_t key) const
{
    // A nearest-key search would still offer the last row for a key that is too large. With the
    // largest key 100, a key of 120 ends here with null, while 100 itself goes on because the
    // comparison is strict.
    if (key > MaxKey())
        return nullptr;
    return FindVKKeyValueNearest(key);
}

// Above the largest key no row's key reaches dimWert, so the search itself answers none there.
TTDB40VKSaegeKeyValue* TTDB40VKSaegeKeyValueList::FindRow(int32_t dimWert) const
{
    // Rounds up to the next row and does not interpolate: with keys 50, 100 and 150, a dimension
    // of 80 gets the row 100, 100 gets its own row, and 151 gets none.
    return FindVKKeyValueHigher(dimWert);
}

// --- saw entries -----------------------------------------------------------------------------

TTDB40VKSaegenMaschine::TTDB40VKSaegenMaschine(TNLCustomNode* parent)
    : TNLCustomNode(parent), m_review(new TNLReview), m_saegeLink(new TTDB40SaegeLink(this)),
      m_rohr(new TTDB40VKSaegeKeyValueList(this)), m_einkammer(new TTDB40VKSaegeKeyValueList(this)),
      m_doppelkammer(new TTDB40VKSaegeKeyValueList(this)), m_typQ(new TTDB40VKSaegeKeyValueList(this))
{
    // The four tables are objects of one class and differ only in the name stored here, so each
    // needs its own before anything shows them.
    m_rohr->SetName(u"Rohr"_s);
    m_einkammer->SetName(u"Einkammer"_s);
    m_doppelkammer->SetName(u"Doppelkammer"_s);
    m_typQ->SetName(u"TypQ"_s);
}

TTDB40VKSaegenMaschine::~TTDB40VKSaegenMaschine()
{
    // std::exchange empties the field before delete runs. If a child being destroyed calls back
    // into this node, GetItem then answers null for it instead of a half-destroyed object. The
    // same holds for each line below, and tables not yet reached are still intact.
    delete std::exchange(m_review, nullptr);
    delete std::exchange(m_saegeLink, nullptr);
    delete std::exchange(m_rohr, nullptr);
    delete std::exchange(m_einkammer, nullptr);
    delete std::exchange(m_doppelkammer, nullptr);
    delete std::exchange(m_typQ, nullptr);
}

TNLCustomNode* TTDB40VKSaegenMaschine::GetItem(int32_t index) const
{
    // The positions must stay in step with GetCount, which answers 4; an index such as -1 or 4
    // gives null.
    switch (index) {
    case 0: return m_rohr;
    case 1: return m_einkammer;
    case 2: return m_doppelkammer;
    case 3: return m_typQ;
    default: return nullptr;
    }
}

// Shared search behind the four public ones. They differ only in `find`, a pointer to the member
// function of the entry that looks in the right table.
bool TTDB40VKSaegenMaschineList::FindFirst(double breite, double hoehe, int32_t dimWert,
                                           TTDB40VKSaegeKeyValue* (TTDB40VKSaegenMaschine::*find)(int32_t) const,
                                           TTDB40VKSaegenMaschine*& maschine, TTDB40VKSaegeKeyValue*& keyValue) const
{
    // Cleared before the loop, so a false result leaves both null and no value from an earlier
    // search survives in the caller's variables.
    maschine = nullptr;
    keyValue = nullptr;
    for (int32_t i = 0; i < GetCount(); ++i) {
        TTDB40VKSaegenMaschine* entry = GetListItem(i);
        if (!entry)
            continue;
        // An entry whose link leads to no saw is passed over, as is one whose saw does not take
        // the width and height.
        TTDB40Saege* saege = entry->SaegeLink()->TypedObject();
        if (!saege || !saege->CheckDimensions(breite, hoehe))
            continue;
        // A fitting saw without a row does not end the search. If the first saw's table stops at
        // 100 and dimWert is 150, the next entry is tried. Both results are set together, so they
        // always belong to the same entry.
        if (TTDB40VKSaegeKeyValue* row = (entry->*find)(dimWert)) {
            maschine = entry;
            keyValue = row;
            return true;
        }
    }
    return false;
}

bool TTDB40VKSaegenMaschineList::FindRohr(double durchm, int32_t dimWert, TTDB40VKSaegenMaschine*& maschine,
                                          TTDB40VKSaegeKeyValue*& keyValue) const
{
    // A tube of diameter 114.3 is checked as a section 114.3 wide and 114.3 high. The function
    // passed on is the one of the saw entry, not this method of the same name.
    return FindFirst(durchm, durchm, dimWert, &TTDB40VKSaegenMaschine::FindRohr, maschine, keyValue);
}

bool TTDB40VKSaegenMaschineList::FindEinkammer(double breite, double hoehe, int32_t dimWert,
                                               TTDB40VKSaegenMaschine*& maschine, TTDB40VKSaegeKeyValue*& keyValue) const
{
    // The section size decides only whether the saw takes it; the row is chosen by dimWert alone.
    // The two are not checked against each other, so the caller must pass values of the same
    // distributor.
    return FindFirst(breite, hoehe, dimWert, &TTDB40VKSaegenMaschine::FindEinkammer, maschine, keyValue);
}

bool TTDB40VKSaegenMaschineList::FindDoppelkammer(double breite, double hoehe, int32_t dimWert,
                                                  TTDB40VKSaegenMaschine*& maschine,
                                                  TTDB40VKSaegeKeyValue*& keyValue) const
{
    // Uses the double chamber table, so a saw with rows for single chambers only is skipped here.
    return FindFirst(breite, hoehe, dimWert, &TTDB40VKSaegenMaschine::FindDoppelkammer, maschine, keyValue);
}

bool TTDB40VKSaegenMaschineList::FindTypQ(double breite, double hoehe, int32_t dimWert,
                                          TTDB40VKSaegenMaschine*& maschine, TTDB40VKSaegeKeyValue*& keyValue) const
{
    return FindFirst(breite, hoehe, dimWert, &TTDB40VKSaegenMaschine::FindTypQ, maschine, keyValue);
}

// --- hoist entries ---------------------------------------------------------------------------

TTDB40VKSaegenHebezeug::TTDB40VKSaegenHebezeug(TNLCustomNode* parent)
    : TNLCustomNode(parent), m_review(new TNLReview), m_hebezeugLink(new TTDB40HebezeugLink(this))
{
}

TTDB40VKSaegenHebezeug::~TTDB40VKSaegenHebezeug()
{
    delete std::exchange(m_review, nullptr);
    delete std::exchange(m_hebezeugLink, nullptr);
}

TTDB40VKSaegenHebezeug* TTDB40VKSaegenHebezeugList::Find(double hublast, double laenge) const
{
    // Entries without a resolved hoist are passed over, since the pointer is tested before Compare
    // is called. The entry is returned and not the hoist, because the time is stored on the entry.
    // The first match wins even if a later hoist would fit more closely.
    for (int32_t i = 0; i < GetCount(); ++i)
        if (TTDB40VKSaegenHebezeug* entry = GetListItem(i))
            if (TTDB40Hebezeug* hebezeug = entry->HebezeugLink()->TypedObject();
                hebezeug && hebezeug->Compare(hublast, laenge))
                return entry;
    return nullptr;
}

// --- the step --------------------------------------------------------------------------------

TTDB40VorkalkArbeitsgangSaegen::TTDB40VorkalkArbeitsgangSaegen(TNLCustomNode* parent)
    : TTDB40VorkalkArbeitsgang(parent), m_review(new TNLReview), m_maschineList(new TTDB40VKSaegenMaschineList(this)),
      m_hebezeugList(new TTDB40VKSaegenHebezeugList(this))
{
}

TTDB40VorkalkArbeitsgangSaegen::~TTDB40VorkalkArbeitsgangSaegen()
{
    // Each field is emptied before its object goes, as in the saw entry, so GetItem never hands
    // out a list that is being destroyed.
    delete std::exchange(m_review, nullptr);
    delete std::exchange(m_maschineList, nullptr);
    delete std::exchange(m_hebezeugList, nullptr);
}

TNLCustomNode* TTDB40VorkalkArbeitsgangSaegen::GetItem(int32_t index) const
{
    // Saws come first and hoists second; code that walks the tree by index relies on this order
    // and on GetCount answering 2.
    switch (index) {
    case 0: return m_maschineList;
    case 1: return m_hebezeugList;
    default: return nullptr;
    }
}

// --- registration ----------------------------------------------------------------------------

namespace {

// Used by the link filters of both the saw and the hoist, so the two choose from the same segment.
constexpr int32_t kMaschineSegmentID = 140;

} // namespace

NL_REGISTER_CLASS(TTDB40VKSaegeKeyValue, "TDB40.VKSaegen.KeyValue.Saege")
{
    using C = TTDB40VKSaegeKeyValue;
    c.Alias(u"TDB40.VKSaegen.DimBound.Saege.TTDB40VKSaegeDimBound");
    // The strings are the names used for storing. A C++ member can be renamed freely, but changing
    // a string here changes what stored data has to contain.
    c.Field(u"FReview", &C::m_review).IO();
    c.Field(u"FRuestzeitProDim", &C::m_ruestzeitProDim).IO();
    c.Field(u"FRuestzeitSchnitt", &C::m_ruestzeitSchnitt).IO();
    c.Property(u"Review", &C::Review);
    // Dim is the row's name under another label, so it reads as "DN 80" and takes "DN 80" or "80"
    // to the same key.
    c.Property(u"Dim", &C::Dim, &C::SetDim)
        .Attr<EditAttribute>(100)
        .Attr<CaptionAttribute>(u"Dim", u"")
        .Attr<ConditionAttribute>(TNLCondition::GreaterOrEqualZero, TNLConditionState::Error)
        .Attr<DescriptionAttribute>(u"Rohr oder Verteiler Dimension.\r\nEs wird der größt mögliche Eintrag gewählt der "
                                    u"diesen Wert nicht übersteigt.");
    c.Property(u"RuestzeitProDim", &C::RuestzeitProDim, &C::SetRuestzeitProDim)
        .Attr<EditAttribute>(200)
        .Attr<CaptionAttribute>(u"Rüstzeit pro Dim", u"")
        .Attr<FormatAttribute>(u"0.00 IndMinute")
        .Attr<DescriptionAttribute>(u"Rüstzeit pro Dimension")
        .Attr<ReviewAttribute>();
    c.Property(u"RuestzeitSchnitt", &C::RuestzeitSchnitt, &C::SetRuestzeitSchnitt)
        .Attr<EditAttribute>(200)
        .Attr<CaptionAttribute>(u"Rüstzeit", u"")
        .Attr<FormatAttribute>(u"0.00 IndMinute")
        .Attr<DescriptionAttribute>(u"Rüstzeit pro Sägevorgang")
        .Attr<ReviewAttribute>();
}

NL_REGISTER_CLASS(TTDB40VKSaegeKeyValueList, "TDB40.VKSaegen.KeyValue.Saege")
{
    using C = TTDB40VKSaegeKeyValueList;
    c.Alias(u"TDB40.VKSaegen.DimBound.Saege.TTDB40VKSaegeDimBoundList");
    // Read-only because the saw entry's constructor names its tables; the name is what tells the
    // four apart.
    c.Property(u"Name", &C::GetName).Attr<ReadOnlyAttribute>();
}

NL_REGISTER_CLASS(TTDB40VKSaegenMaschine, "TDB40.VKSaegen.Maschine")
{
    using C = TTDB40VKSaegenMaschine;
    c.Attr<DescriptionAttribute>(
        u"Die Sägezeit errechnet sich aus den Zeiten zum Auflegen und Abheben, der Positionierzeit und der reinen "
        u"Sägezeit.\r\nDas Auflegen und Abheben ist vom Profiltyp und der Profilgröße abhängig.\r\nDiese Zeiten sind "
        u"in den untergeordneten Elementen hinterlegt.");
    c.Field(u"FReview", &C::m_review).IO();
    c.Field(u"FSaegeLink", &C::m_saegeLink).IO().Attr<DeepCopyAttribute>();
    c.Field(u"FVerschiebezeit", &C::m_verschiebezeit).IO();
    // The four tables are stored fields but not registered as properties below; they are reached
    // as children 0 to 3 of the entry.
    c.Field(u"FRohr", &C::m_rohr).IO();
    c.Field(u"FEinkammer", &C::m_einkammer).IO();
    c.Field(u"FDoppelkammer", &C::m_doppelkammer).IO();
    c.Field(u"FTypQ", &C::m_typQ).IO();
    c.Property(u"Review", &C::Review);
    // Registered without a setter: the link object belongs to the entry for its whole life, and
    // only its target is chosen. An empty link is marked as an error, and FindFirst would skip
    // such an entry.
    c.Property(u"SaegeLink", &C::SaegeLink)
        .Attr<EditAttribute>(0)
        .Attr<CaptionAttribute>(u"Säge", u"")
        .Attr<LinkFilterAttribute>(&TypeOf<TTDB40Saege>(), kMaschineSegmentID)
        .Attr<ConditionAttribute>(TNLCondition::NotEmpty, TNLConditionState::Error);
    // One value with two meanings: the time of a single stroke on saws with automatic shifting,
    // otherwise a time counted per cut. Code that uses it has to know which kind of saw it has.
    c.Property(u"Verschiebezeit", &C::Verschiebezeit, &C::SetVerschiebezeit)
        .Attr<EditAttribute>(0)
        .Attr<CaptionAttribute>(u"Verschiebezeit", u"")
        .Attr<FormatAttribute>(u"0.00 IndMinute")
        .Attr<DescriptionAttribute>(u"Bei automaticher Verschiebeeinrichtungen entspricht dieser Wert der Zeit eines "
                                    u"einzelnen Hubes.\r\nAnsonsten wird dieser Wert pro Sägeschnitt berechnet.")
        .Attr<ReviewAttribute>();
}

NL_REGISTER_CLASS(TTDB40VKSaegenMaschineList, "TDB40.VKSaegen.Maschine")
{
    c.Property(u"Name", &TTDB40VKSaegenMaschineList::GetName).Attr<ReadOnlyAttribute>();
}

NL_REGISTER_CLASS(TTDB40VKSaegenHebezeug, "TDB40.VKSaegen.Hebezeug")
{
    using C = TTDB40VKSaegenHebezeug;
    c.Field(u"FReview", &C::m_review).IO();
    c.Field(u"FHebezeugLink", &C::m_hebezeugLink).IO();
    c.Field(u"FZeit", &C::m_zeit).IO();
    c.Property(u"Review", &C::Review);
    c.Property(u"HebezeugLink", &C::HebezeugLink)
        .Attr<ReadOnlyAttribute>()
        .Attr<EditAttribute>(0)
        .Attr<CaptionAttribute>(u"Hebezeug", u"")
        .Attr<LinkFilterAttribute>(&TypeOf<TTDB40Hebezeug>(), kMaschineSegmentID)
        .Attr<ConditionAttribute>(TNLCondition::NotEmpty, TNLConditionState::Error);
    // Zero is accepted and only a negative time is marked as an error.
    c.Property(u"Zeit", &C::Zeit, &C::SetZeit)
        .Attr<EditAttribute>(0)
        .Attr<CaptionAttribute>(u"Zeit", u"")
        .Attr<FormatAttribute>(u"0.00 IndMinute")
        .Attr<ConditionAttribute>(TNLCondition::GreaterOrEqualZero, TNLConditionState::Error)
        .Attr<ReviewAttribute>();
}

NL_REGISTER_CLASS(TTDB40VKSaegenHebezeugList, "TDB40.VKSaegen.Hebezeug")
{
    c.Property(u"Name", &TTDB40VKSaegenHebezeugList::GetName).Attr<ReadOnlyAttribute>();
}

NL_REGISTER_CLASS(TTDB40VorkalkArbeitsgangSaegen, "TDB40.Vorkalkulation.Arbeitsgang.Saegen")
{
    using C = TTDB40VorkalkArbeitsgangSaegen;
    c.Field(u"FReview", &C::m_review).IO();
    // The alias is a second name for the same field, so a value stored under either name ends up
    // in this member.
    c.Field(u"FRuestzeitProAbschnitt", &C::m_ruestzeitProAbschnitt).IO().Alias(u"FRuestzeitProVerteiler");
    c.Field(u"FMaschineList", &C::m_maschineList).IO();
    c.Field(u"FHebezeugList", &C::m_hebezeugList).IO();
    c.Property(u"Review", &C::Review);
    // The property for this time is not spelled out like the two lists below; a shared helper
    // receives the registration object for it.
    detail::AddRuestzeitProAbschnitt(c, true);
    c.Property(u"MaschineList", &C::MaschineList);
    c.Property(u"HebezeugList", &C::HebezeugList);
}

void RegisterTypesOfTDB40VorkalkSaegen()
{
    // The results are dropped on purpose: what counts is that each type is asked for, even when no
    // object of it has been created yet.
    TypeOf<TTDB40VorkalkArbeitsgangSaegen>();
    TypeOf<TTDB40VKSaegenMaschine>();
    TypeOf<TTDB40VKSaegenHebezeug>();
    TypeOf<TTDB40VKSaegeKeyValue>();
    TypeOf<TTDB40VKSaegeKeyValueList>();
}

} // namespace tdb40

// These stand outside the namespace, hence the full names, and after the classes they instantiate
// for. Each list item type needs its own pair of lines; the table row has one more, for the
// key-value list its table derives from.
NL_INSTANTIATE_LINK_LIST(tdb40::TTDB40VKSaegeKeyValue)
NL_INSTANTIATE_LINK_LIST_NODE(tdb40::TTDB40VKSaegeKeyValue)
NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TTDB40VKKeyValueList, tdb40::TTDB40VKSaegeKeyValue)
NL_INSTANTIATE_LINK_LIST(tdb40::TTDB40VKSaegenMaschine)
NL_INSTANTIATE_LINK_LIST_NODE(tdb40::TTDB40VKSaegenMaschine)
NL_INSTANTIATE_LINK_LIST(tdb40::TTDB40VKSaegenHebezeug)
NL_INSTANTIATE_LINK_LIST_NODE(tdb40::TTDB40VKSaegenHebezeug)
