/*
 * Streams the list of wanted automatic nozzles and tests it while it loads. The item and list
 * records are written field by field, and the super value around them hooks into loading through
 * the registered RTTI_PreLoad. There the inherited step runs first, then every entry of the
 * prepared and the current record must name a class derived from Tk40AutoStutzen; an entry that
 * does not is handed to the reader as a failed check.
 */
#include "k40/stutzen/Tk40AutoStuClassList.h"

#include "k40/stutzen/Tk40AutoStutzen.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLBinReader.h"
#include "nlib/core/TNLSuperValueTRtti.h"
#include "nlib/util/Format.h"

NL_INSTANTIATE_SUPER_VALUE(k40::Tk40AutoStuClassList)

using namespace nlib;

namespace k40 {

void TSVAutoStuClassList::RTTI_PreLoad(TNLBinReader& reader, bool& done)
{
    TNLSuperValueT<Tk40AutoStuClassList>::RTTI_PreLoad(reader, done);
    // A class the registry does not know reads as none: the section could never make that
    // nozzle, so the file is refused rather than planned without it.
    const TypeInfo& basis = TypeOf<Tk40AutoStutzen>();
    // Both records are walked, as either can carry entries; an empty list passes without a test.
    for (const Tk40AutoStuClassList* liste : {&TypedPrepareValue(), &TypedCurrentValue()})
        for (int32_t i = 0; i < liste->GetCount(); ++i) {
            const TypeInfo* klasse = liste->GetAutoStuClass(i);
            if (!klasse || !klasse->InheritsFrom(basis))
                reader.Check(false, Format(u"Unbekannte Stutzenklasse in der Liste der automatischen Stutzen (Eintrag %d)", {i}));
        }
}

NL_REGISTER_RECORD(Tk40AutoStuClassItem, "K40.AutoStuClass")
{
    r.Field(u"AutoStuClass", &Tk40AutoStuClassItem::AutoStuClass).IO();
    r.Field(u"AutoStuID", &Tk40AutoStuClassItem::AutoStuID).IO();
}

NL_REGISTER_RECORD(Tk40AutoStuClassList, "K40.AutoStuClass") { r.Field(u"FList", &Tk40AutoStuClassList::FList).IO(); }

NL_REGISTER_CLASS(TSVAutoStuClassList, "K40.Stutzen.AutoStuClassList")
{
    c.Method(u"RTTI_PreLoad", &TSVAutoStuClassList::RTTI_PreLoad);
}

void RegisterTypesOfTk40AutoStuClassList()
{
    TypeOf<Tk40AutoStuClassItem>();
    TypeOf<Tk40AutoStuClassList>();
    TypeOf<TSVAutoStuClassList>();
}

} // namespace k40
