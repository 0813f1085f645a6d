/*
 * Fills in sample classes for stream tests: some save normally, others write records by hand that
 * stop midway or hold unsuitable children. The hand-written savers are registered by method name,
 * beside fields marked for storage on the other classes. MakeDoc supplies a small filled document
 * to start from.
 */
#include "IOSample.h"

#include "nlib/core/TNLBinWriter.h"
#include "nlib/core/TNLListNodeRtti.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace nlib::iosample {

void TBrokenPart::RTTI_PreSave(TNLBinWriter& writer, bool& done)
{
    writer.WriteString(u"half of me"_s);
    throw Exception(u"broken part"_s);
}

void TBadList::RTTI_PreSave(TNLBinWriter& writer, bool& done)
{
    // Constructing this object raises TThing::s_constructed by one on each save, so a test that
    // counts constructions while loading has to take its starting value after saving.
    TThing thing;
    TStranger stranger;
    writer.WriteByte(5);
    // The count has to match the five WriteObject calls below, the null one included; GetItem(0)
    // and GetItem(1) need a list of at least two parts.
    writer.WriteCount(5);
    writer.WriteObject(GetItem(0));
    writer.WriteObject(&thing);
    writer.WriteObject(nullptr);
    writer.WriteObject(&stranger);
    writer.WriteObject(GetItem(1));
    done = false;
}

NL_REGISTER_CLASS(TPart, "IOSample")
{
    c.Field(u"FLength", &TPart::m_length).IO();
    c.Field(u"FCount", &TPart::m_count).IO();
    c.Field(u"FNote", &TPart::m_note).IO();
}
NL_REGISTER_CLASS(TSteelPart, "IOSample") { c.Field(u"FGrade", &TSteelPart::m_grade).IO(); }
NL_REGISTER_CLASS(TStranger, "IOSample") {}
NL_REGISTER_CLASS(TThing, "IOSample") {}
NL_REGISTER_CLASS(TBrokenPart, "IOSample") { c.Method(u"RTTI_PreSave", &TBrokenPart::RTTI_PreSave); }
NL_REGISTER_CLASS(TDoc, "IOSample")
{
    c.Field(u"FHeader", &TDoc::m_header);
    c.Field(u"FTitle", &TDoc::m_title).IO();
    // Setting the header through this property runs SetApplHeader and so counts in HeaderSets;
    // writing the field directly does not.
    c.Property(u"ApplHeader", &TDoc::ApplHeader, &TDoc::SetApplHeader);
}
NL_REGISTER_CLASS(TBadList, "IOSample") { c.Method(u"RTTI_PreSave", &TBadList::RTTI_PreSave); }

void RegisterIOSamples()
{
    kp7test::RegisterSamplePhase<TSteelPart,
                                 TStranger,
                                 TThing,
                                 TBrokenPart,
                                 TPartList,
                                 TDoc,
                                 TBadList>(u"IOSample");
}

TDoc* MakeDoc()
{
    auto* doc = new TDoc;
    doc->m_title = u"Plan"_s;
    TPart* a = doc->Add(u"A"_s);
    a->m_length = 1.5;
    a->m_count = 1;
    TPart* b = doc->Add(u"B"_s);
    b->m_length = 2.5;
    b->m_count = 2;
    b->m_note = QString::fromUtf8("Länge");
    return doc;
}

} // namespace nlib::iosample

NL_INSTANTIATE_LIST_NODE(nlib::iosample::TPart)
