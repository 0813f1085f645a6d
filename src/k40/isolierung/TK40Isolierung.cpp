#include "k40/isolierung/TK40Isolierung.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVDouble.h"
#include "tdb40/types/TDB40SuperValues.h"

using namespace nlib;

namespace k40 {

TK40Isolierung::TK40Isolierung(TNLCustomNode* parent)
    : TNLNode(parent), FSVIsolierungTyp(new tdb40::TSVIsolierungTyp(this, nullptr, true)), FSVIsMF(new TNLSVBoolean(this)),
      FSVDicke(new TNLSVDouble(this, nullptr, true))
{
}

NL_REGISTER_CLASS(TK40Isolierung, "K40.Isolierung")
{
    using C = TK40Isolierung;
    c.Field(u"FSVIsolierungTyp", &C::FSVIsolierungTyp).IO();
    c.Field(u"FSVIsMF", &C::FSVIsMF).IO();
    c.Field(u"FSVDicke", &C::FSVDicke).IO();
    c.Property(u"SVIsolierungTyp", &C::SVIsolierungTyp);
    c.Property(u"SVIsMF", &C::SVIsMF);
    c.Property(u"SVDicke", &C::SVDicke);
}

void RegisterTypesOfTK40Isolierung() { TypeOf<TK40Isolierung>(); }

} // namespace k40
