#include "nlib/occ/TBlankFlangePart.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/occ/OccExports.h"

namespace nlib {

namespace {

// Parameter n is kFields[n - 1], named kNames[n - 1].
using R = TBlankFlangeData;
constexpr double R::* const kFields[] = {&R::D, &R::C, &R::f, &R::d1, &R::K, &R::L};
constexpr const char16_t* kNames[] = {u"D", u"C", u"f", u"d1", u"K", u"L"};

} // namespace

double TBlankFlangePart::GetParam(int32_t index) const
{
    return ParamOf(kFields, index);
}

void TBlankFlangePart::SetParam(int32_t index, double value)
{
    StoreParam(kFields, index, value);
}

int32_t TBlankFlangePart::GetAnzahl(int32_t index) const
{
    return index == 7 ? m_data.Anzahl : 0;
}

void TBlankFlangePart::SetAnzahl(int32_t index, int32_t value)
{
    if (index == 7)
        StoreField(m_data.Anzahl, value);
}

bool TBlankFlangePart::CreateShape(TOCC_ResultData& result)
{
    return NLIB_OCC(OCC_MakeBlankFlange)(&m_data, &result);
}

} // namespace nlib

using namespace nlib;

NL_REGISTER_CLASS(TBlankFlangePart, "K40.Occ.Part.BlankFlange")
{
    using C = TBlankFlangePart;
    RegisterParams(c, kNames);
    c.IndexedProperty(u"Anzahl", 7, &C::GetAnzahl,
                      static_cast<void (C::*)(int32_t, int32_t)>(&C::SetAnzahl));
}
