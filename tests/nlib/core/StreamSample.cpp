/*
 * Describes the sample types of the object stream tests to the type registry and supplies the
 * hooks that some of them run while being saved or loaded. Fields meant for the stream are marked
 * with IO(), and hooks are registered as methods under their names. A save hook and its load hook
 * must handle the same data in the same order. RegisterStreamSampleTypes runs the registration
 * phase and then installs CreateSample as the object creator.
 */
#include "StreamSample.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLBinReader.h"
#include "nlib/core/TNLBinWriter.h"
#include "nlib/core/TNLTypeDefList.h"
#include "TestSupport.h"

namespace nlib::streamsample {

// The item owns its child, so deleting one item takes down the whole chain below it. A child must
// therefore hang under one item at a time.
TItem::~TItem() { delete m_child; }

// Redirects the old field FGone to the inner object, which registers it as FGONE. The comparison
// here is case-sensitive, and for another name instance stays untouched, so it has a meaning only
// after a true result. The inner object remains owned by this one.
bool TVer4::RTTI_GetAliasInstance(const QString& fieldName, TObject*& instance)
{
    if (fieldName != u"FGone")
        return false;
    instance = m_inner;
    return true;
}

void THooked::RTTI_PreSave(TNLBinWriter& writer, bool& done)
{
    m_log.append(QStringLiteral("PreSave"));
    // The flag goes first because RTTI_PreLoad must learn from the stream whether the hook took
    // over; m_own follows in both cases.
    writer.WriteBoolean(m_takeOver);
    writer.WriteString(m_own);
    done = m_takeOver;
}

void THooked::RTTI_PreLoad(TNLBinReader& reader, bool& done)
{
    m_log.append(QStringLiteral("PreLoad"));
    // Overwrites what the loading object had set, so the saved object decides: data written with
    // m_takeOver true sets done here even if the new instance started with false.
    m_takeOver = reader.ReadBoolean();
    m_own = reader.ReadString();
    done = m_takeOver;
}

void THooked::RTTI_PostSave(TNLBinWriter& writer)
{
    m_log.append(QStringLiteral("PostSave"));
    writer.WriteLongint(m_post);
}

void THooked::RTTI_PostLoad(TNLBinReader& reader)
{
    m_log.append(QStringLiteral("PostLoad"));
    m_post = reader.ReadLongint();
}

NL_REGISTER_ENUM(TShade, "StreamSample") { e.Names({u"Light", u"Medium", u"Dark"}); }
NL_REGISTER_SET(TShades, "StreamSample", TShade) {}
NL_REGISTER_RECORD(TSpot, "StreamSample")
{
    r.Field(u"X", &TSpot::X).IO();
    r.Field(u"Label", &TSpot::Label).IO();
}
NL_REGISTER_STATIC_ARRAY(TTriple, "StreamSample") {}
NL_REGISTER_STATIC_ARRAY(TNames, "StreamSample") {}
NL_REGISTER_DYNARRAY(TSpots, "StreamSample") {}

NL_REGISTER_CLASS(TItem, "StreamSample")
{
    c.Field(u"FI8", &TItem::m_i8).IO();
    c.Field(u"FU8", &TItem::m_u8).IO();
    c.Field(u"FI16", &TItem::m_i16).IO();
    c.Field(u"FU16", &TItem::m_u16).IO();
    c.Field(u"FI32", &TItem::m_i32).IO();
    c.Field(u"FU32", &TItem::m_u32).IO();
    c.Field(u"FI64", &TItem::m_i64).IO();
    c.Field(u"FSingle", &TItem::m_single).IO();
    c.Field(u"FDouble", &TItem::m_double).IO();
    c.Field(u"FFlag", &TItem::m_flag).IO();
    c.Field(u"FShade", &TItem::m_shade).IO();
    c.Field(u"FShades", &TItem::m_shades).IO();
    c.Field(u"FAnsiChar", &TItem::m_ansiChar).IO();
    c.Field(u"FChar", &TItem::m_char).IO();
    c.Field(u"FText", &TItem::m_text).IO();
    c.Field(u"FBytes", &TItem::m_bytes).IO();
    c.Field(u"FSpot", &TItem::m_spot).IO();
    c.Field(u"FTriple", &TItem::m_triple).IO();
    c.Field(u"FNames", &TItem::m_names).IO();
    c.Field(u"FIDs", &TItem::m_ids).IO();
    c.Field(u"FSpots", &TItem::m_spots).IO();
    c.Field(u"FKind", &TItem::m_kind).IO();
    c.Field(u"FPointer", &TItem::m_pointer).IO();
    c.Field(u"FChild", &TItem::m_child).IO();
    // Registered without IO(), unlike the fields above, so the class has a known field that is not
    // marked for the stream.
    c.Field(u"FNotStored", &TItem::m_notStored);
}

NL_REGISTER_CLASS(TStranger, "StreamSample") { c.Field(u"FValue", &TStranger::m_value).IO(); }
NL_REGISTER_CLASS(TFlag, "StreamSample") { c.Field(u"FFlag", &TFlag::m_flag).IO(); }
NL_REGISTER_CLASS(TReal, "StreamSample") { c.Field(u"FValue", &TReal::m_value).IO(); }
NL_REGISTER_CLASS(TWide, "StreamSample")
{
    c.Field(u"FI64", &TWide::m_i64).IO();
    c.Field(u"FU64", &TWide::m_u64).IO();
    c.Field(u"FU64s", &TWide::m_u64s).IO();
}
NL_REGISTER_CLASS(TLink, "StreamSample") { c.Field(u"FTarget", &TLink::m_target).IO(); }

NL_REGISTER_CLASS(TVer1, "StreamSample")
{
    c.Field(u"FKeep", &TVer1::m_keep).IO();
    c.Field(u"FGone", &TVer1::m_gone).IO();
    c.Field(u"FNext", &TVer1::m_next).IO();
}
NL_REGISTER_CLASS(TVer2, "StreamSample")
{
    c.Field(u"FKeep", &TVer2::m_keep).IO();
    c.Field(u"FNext", &TVer2::m_next).IO();
}
// The fields stand in another order than in TVer1 (FSpot, FNext, FKeep against FKeep, FGone,
// FNext), so older data has to be matched by name, not by position.
NL_REGISTER_CLASS(TVer3, "StreamSample")
{
    c.Alias(u"StreamSample.TVerOld");
    c.Field(u"FSpot", &TVer3::m_spot).IO().Alias(u"fGONE");
    c.Field(u"FNext", &TVer3::m_next).IO();
    c.Field(u"FKeep", &TVer3::m_keep).IO();
}
NL_REGISTER_CLASS(TVer4Inner, "StreamSample") { c.Field(u"FGONE", &TVer4Inner::m_gone).IO(); }
NL_REGISTER_CLASS(TVer4, "StreamSample")
{
    c.Field(u"FKeep", &TVer4::m_keep).IO();
    c.Field(u"FNext", &TVer4::m_next).IO();
    c.Method(u"RTTI_GetAliasInstance", &TVer4::RTTI_GetAliasInstance);
}

NL_REGISTER_CLASS(THooked, "StreamSample")
{
    c.Field(u"FValue", &THooked::m_value).IO();
    c.Method(u"RTTI_PreSave", &THooked::RTTI_PreSave);
    c.Method(u"RTTI_PreLoad", &THooked::RTTI_PreLoad);
    c.Method(u"RTTI_PostSave", &THooked::RTTI_PostSave);
    c.Method(u"RTTI_PostLoad", &THooked::RTTI_PostLoad);
}

void TProbe::RTTI_PreSave(TNLBinWriter& writer, bool& done)
{
    // Set whether or not a callback is present, so a probe without Save still reports the object
    // as done and writes nothing.
    done = true;
    if (Save)
        Save(writer);
}

void TProbe::RTTI_PreLoad(TNLBinReader& reader, bool& done)
{
    done = true;
    if (Load)
        Load(reader);
}

NL_REGISTER_CLASS(TProbe, "StreamSample")
{
    c.Method(u"RTTI_PreSave", &TProbe::RTTI_PreSave);
    c.Method(u"RTTI_PreLoad", &TProbe::RTTI_PreLoad);
}

NL_REGISTER_CLASS(TLines, "StreamSample") {}
NL_REGISTER_CLASS(TNamed, "StreamSample") { c.Field(u"FName", &TNamed::m_name).IO(); }
// Registers no field of its own: FName comes from the base TNamed, and the strings are offered
// through IStreamStringList.
NL_REGISTER_CLASS(TNamedLines, "StreamSample") {}
NL_REGISTER_CLASS(TBlob, "StreamSample") { c.Field(u"FTag", &TBlob::m_tag).IO(); }

namespace {
/// The sample classes are plain registered objects: made here with their parent where they
/// take one.
TObject* CreateSample(const TypeInfo& cls, TObject* parent)
{
    // A null result from CreateWithParent falls through to creation without a parent; a class that
    // can be made neither way yields null.
    if (cls.CanCreateWithParent())
        if (TObject* o = cls.CreateWithParent(parent))
            return o;
    return cls.CanCreate() ? cls.Create() : nullptr;
}
} // namespace

void RegisterStreamSampleTypes()
{
    kp7test::RegisterSamplePhase<TItem,
                                 TStranger,
                                 TFlag,
                                 TReal,
                                 TWide,
                                 TLink,
                                 TVer1,
                                 TVer2,
                                 TVer3,
                                 TVer4,
                                 TVer4Inner,
                                 THooked,
                                 TProbe,
                                 TLines,
                                 TBlob,
                                 TNamedLines>(u"StreamSample");
    TNLTypeDefList::RegisterObjectCreator(TObject::StaticType(), &CreateSample);
}

} // namespace nlib::streamsample
