/*
 * Fills sample objects with known values and describes them to the runtime type registry, so that
 * tests have predictable data to inspect. The constructors set up arrays, links and holders, and
 * each class that creates objects with new deletes them in its own destructor. The registration
 * blocks tie string names to members, getters and attributes, among them two functions that throw
 * on every call. RegisterInspectorSamples then touches the types between the registry's begin and
 * end calls, and RegisterUITestTypes forwards to it.
 */
#include "InspectorSample.h"

#include "nlib/core/RttiRegistration.h"
#include <utility>
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkRtti.h"
#include "nlib/core/TNLListNodeRtti.h"
#include "nlib/util/Exception.h"

NL_INSTANTIATE_LIST_NODE(::nlib::inspectsample::TPart)
NL_INSTANTIATE_LINK(::nlib::inspectsample::TTarget)
NL_INSTANTIATE_LINK(::nlib::inspectsample::TPart)
NL_INSTANTIATE_LINK_LIST(::nlib::inspectsample::TTarget)

namespace nlib::inspectsample {

// The default point of TSample, {1.5, 2}, reads "(1.5; 2)", since arg(double) writes 2 without
// decimals.
QString TPoint2::AsText() const { return QStringLiteral("(%1; %2)").arg(X).arg(Y); }
// Throws on each call, so a caller of this record's registered AsText gets an Exception instead of
// a text.
QString TBadRec::AsText() const { throw Exception(QStringLiteral("kein Text")); }
// Serves as the getter of the registered property Failing, so reading that property throws and
// yields no number.
int32_t TMiddle::Failing() const { throw Exception(QStringLiteral("Getter kaputt")); }

TSample::TSample()
{
    // Element i holds 2 * i: index 3 gives 6, and the last one, index 149, gives 298.
    FItems.resize(150);
    for (size_t i = 0; i < FItems.size(); ++i)
        FItems[i] = int32_t(i * 2);
}

TWide::TWide(TNLCustomNode* parent) : TNLNode(parent)
{
    // Each of the ten arrays counts from 0 to 149, so the object carries 1500 integers whose value
    // equals their index.
    for (TIntArray& a : Arrays) {
        a.resize(150);
        for (size_t i = 0; i < a.size(); ++i)
            a[i] = int32_t(i);
    }
    // The pointers are taken by reference so that the new links land in the array; a copy would
    // leave the slots null and lose the links.
    for (TNLCustomLink*& l : Links)
        l = new TNLLink<TTarget>(this);
}

TWide::~TWide()
{
    // The links are held through raw pointers and go here, while the TNLNode part they were given
    // as parent still exists.
    for (TNLCustomLink* l : Links)
        delete l;
}

TTarget::TTarget(TNLCustomNode* parent)
    : TNLListNode<TPart>(parent), m_first(new TNLLink<TTarget>(this)), m_second(new TNLLink<TTarget>(this))
{
}

TTarget::~TTarget()
{
    delete m_second;
    delete m_first;
}

THolder::THolder(TNLCustomNode* parent)
    : TNLNode(parent), m_first(new TNLLink<TTarget>(this)), m_second(new TNLLink<TTarget>(this)),
      m_part(new TNLLink<TPart>(this)), m_list(new TNLLinkList<TTarget>(this))
{
}

THolder::~THolder()
{
    // Reverse order of creation: the list was made last and goes first, all before the THolder's
    // base is destroyed.
    delete m_list;
    delete m_part;
    delete m_second;
    delete m_first;
}

// Both holders get this document as parent; m_a is built before m_b because the class declares it
// first.
TDoc::TDoc(TNLCustomNode* parent) : TNLOwner(parent), m_a(new THolder(this)), m_b(new THolder(this))
{
    m_a->SetName(QStringLiteral("HolderA"));
    m_b->SetName(QStringLiteral("HolderB"));
}

TDoc::~TDoc()
{
    delete m_b;
    delete m_a;
}


NL_REGISTER_ENUM(TColorKind, "InspectSample") { e.Names({u"Red", u"Green", u"Blue"}); }
NL_REGISTER_SET(TColorKinds, "InspectSample", TColorKind) {}
// TBig declares no enumerators, so a name belongs to a value by its position: TBig(119), the
// default of TSample::FBig, is v119.
NL_REGISTER_ENUM(TBig, "InspectSample") { e.Names({u"v0", u"v1", u"v2", u"v3", u"v4", u"v5", u"v6", u"v7", u"v8", u"v9", u"v10", u"v11", u"v12", u"v13", u"v14", u"v15", u"v16", u"v17", u"v18", u"v19", u"v20", u"v21", u"v22", u"v23", u"v24", u"v25", u"v26", u"v27", u"v28", u"v29", u"v30", u"v31", u"v32", u"v33", u"v34", u"v35", u"v36", u"v37", u"v38", u"v39", u"v40", u"v41", u"v42", u"v43", u"v44", u"v45", u"v46", u"v47", u"v48", u"v49", u"v50", u"v51", u"v52", u"v53", u"v54", u"v55", u"v56", u"v57", u"v58", u"v59", u"v60", u"v61", u"v62", u"v63", u"v64", u"v65", u"v66", u"v67", u"v68", u"v69", u"v70", u"v71", u"v72", u"v73", u"v74", u"v75", u"v76", u"v77", u"v78", u"v79", u"v80", u"v81", u"v82", u"v83", u"v84", u"v85", u"v86", u"v87", u"v88", u"v89", u"v90", u"v91", u"v92", u"v93", u"v94", u"v95", u"v96", u"v97", u"v98", u"v99", u"v100", u"v101", u"v102", u"v103", u"v104", u"v105", u"v106", u"v107", u"v108", u"v109", u"v110", u"v111", u"v112", u"v113", u"v114", u"v115", u"v116", u"v117", u"v118", u"v119"}); }
NL_REGISTER_RECORD(TPoint2, "InspectSample")
{
    r.Field(u"X", &TPoint2::X);
    r.Field(u"Y", &TPoint2::Y);
    r.Method(u"AsText", &TPoint2::AsText);
}
NL_REGISTER_RECORD(TBadRec, "InspectSample")
{
    r.Field(u"A", &TBadRec::A);
    r.Method(u"AsText", &TBadRec::AsText);
}
NL_REGISTER_DYNARRAY(TIntArray, "InspectSample") {}
NL_REGISTER_STATIC_ARRAY(TFixed, "InspectSample") {}

NL_REGISTER_CLASS(TBase, "InspectSample")
{
    c.Field(u"FCount", &TBase::FCount).Visibility(TMemberVisibility::mvPublic);
    c.Field(u"FSecret", &TBase::FSecret);
    // The getter returns FCount, which is also registered as a field, so a fresh object gives 7
    // under both names.
    c.Property(u"Count", &TBase::Count);
}
NL_REGISTER_CLASS(TMiddle, "InspectSample")
{
    c.Field(u"FRatio", &TMiddle::FRatio).Visibility(TMemberVisibility::mvProtected);
    c.Property(u"Failing", &TMiddle::Failing);
    c.Property(u"Kind", &TMiddle::Kind).Visibility(TMemberVisibility::mvPublished);
}
NL_REGISTER_CLASS(TSample, "InspectSample")
{
    c.Attr<CaptionAttribute>(u"Beispiel", u"B");
    c.Field(u"FItems", &TSample::FItems).Visibility(TMemberVisibility::mvPublic);
    c.Field(u"FBig", &TSample::FBig).Visibility(TMemberVisibility::mvPublic);
    c.Field(u"FPoint", &TSample::FPoint).Visibility(TMemberVisibility::mvPublic);
    c.Field(u"FBad", &TSample::FBad).Visibility(TMemberVisibility::mvPublic);
    // The field's type is a pointer to the class being registered, so the description of TSample
    // refers to itself; the default null ends a chain of objects.
    c.Field(u"FNext", &TSample::FNext).Visibility(TMemberVisibility::mvPublic);
    c.Field(u"FText", &TSample::FText).Visibility(TMemberVisibility::mvPublic);
    c.Field(u"FKinds", &TSample::FKinds).Visibility(TMemberVisibility::mvPublic);
    c.Field(u"FFixed", &TSample::FFixed).Visibility(TMemberVisibility::mvPublic);
    c.Field(u"FBigNumber", &TSample::FBigNumber).Visibility(TMemberVisibility::mvPublic);
    c.Field(u"FLength", &TSample::FLength).Visibility(TMemberVisibility::mvPublic);
    c.Property(u"Caption", &TSample::Caption)
        .Attr<CaptionAttribute>(u"Titel, mit Komma", u"T;K")
        .Attr<FormatAttribute>(u"0.00 mm");
}

namespace {
/// Registers the benchmark object's array members one field per element.
template<auto Member, size_t... I>
void WideFields(ClassBuilder<TWide>& c, const char* stem, std::index_sequence<I...>)
{
    (c.Field(QString::fromLatin1(stem) + QString::number(I),
             [](TWide& w) -> auto& { return (w.*Member)[I]; })
         .Visibility(TMemberVisibility::mvPublic)
         .template Attr<CaptionAttribute>(u"Wert", u"W"),
     ...);
}
} // namespace

NL_REGISTER_CLASS(TWide, "InspectSample")
{
    // The sequences expand to 10 + 10 + 30 + 10 + 240 = 300 fields, from FArray0 to FNumber239. No
    // length may exceed its array in the header, because operator[] of std::array does not check
    // the index.
    WideFields<&TWide::Arrays>(c, "FArray", std::make_index_sequence<10>());
    WideFields<&TWide::Bigs>(c, "FBig", std::make_index_sequence<10>());
    WideFields<&TWide::Points>(c, "FPoint", std::make_index_sequence<30>());
    WideFields<&TWide::Links>(c, "FLink", std::make_index_sequence<10>());
    WideFields<&TWide::Numbers>(c, "FNumber", std::make_index_sequence<240>());
}

NL_REGISTER_CLASS(TPart, "InspectSample") {}
NL_REGISTER_CLASS(TTarget, "InspectSample")
{
    c.Field(u"FFirst", &TTarget::m_first);
    c.Field(u"FSecond", &TTarget::m_second);
}
NL_REGISTER_CLASS(TOtherTarget, "InspectSample") {}
NL_REGISTER_CLASS(THolder, "InspectSample")
{
    c.Field(u"FFirst", &THolder::m_first);
    c.Field(u"FSecond", &THolder::m_second);
    c.Field(u"FPart", &THolder::m_part);
    c.Field(u"FList", &THolder::m_list);
}
NL_REGISTER_CLASS(TDoc, "InspectSample")
{
    c.Field(u"FHolderA", &TDoc::m_a);
    c.Field(u"FHolderB", &TDoc::m_b);
}

void RegisterInspectorSamples()
{
    // TColorKind, TBase, TMiddle and TTarget are not named in the calls below; each is the element
    // type or a base of a type that is.
    TypeRegistry::BeginRegistration(u"InspectSample");
    (void)TypeOf<TColorKinds>(), (void)TypeOf<TBig>(), (void)TypeOf<TPoint2>(), (void)TypeOf<TBadRec>();
    (void)TypeOf<TIntArray>(), (void)TypeOf<TFixed>(), (void)TypeOf<TSample>(), (void)TypeOf<TWide>();
    (void)TypeOf<TOtherTarget>(), (void)TypeOf<TDoc>(), (void)TypeOf<THolder>(), (void)TypeOf<TPart>();
    TypeRegistry::EndRegistration();
}

} // namespace nlib::inspectsample

namespace kp7test {
void RegisterUITestTypes() { nlib::inspectsample::RegisterInspectorSamples(); }
} // namespace kp7test
