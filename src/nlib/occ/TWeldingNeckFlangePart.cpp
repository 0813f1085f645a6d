#include "nlib/occ/TWeldingNeckFlangePart.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/occ/OccExports.h"

namespace nlib {

namespace {

// Parameter n is kFields[n - 1], named kNames[n - 1].
using R = TWeldingNeckFlangeData;
constexpr double R::* const kFields[] = {
    &R::D, &R::K, &R::d1, &R::N1, &R::A, &R::H2, &R::f1, &R::c2, &R::H3, &R::S, &R::R1, &R::L};
constexpr const char16_t* kNames[] = {
    u"D", u"K", u"d1", u"N1", u"A", u"H2", u"f1", u"c2", u"H3", u"S", u"R1", u"L"};

} // namespace

double TWeldingNeckFlangePart::GetParam(int32_t index) const
{
    return ParamOf(kFields, index);
}

void TWeldingNeckFlangePart::SetParam(int32_t index, double value)
{
    StoreParam(kFields, index, value);
}

int32_t TWeldingNeckFlangePart::GetAnzahl(int32_t index) const
{
    return index == 13 ? m_data.Anzahl : 0;
}

void TWeldingNeckFlangePart::SetAnzahl(int32_t index, int32_t value)
{
    if (index == 13)
        StoreField(m_data.Anzahl, value);
}

bool TWeldingNeckFlangePart::CreateShape(TOCC_ResultData& result)
{
    return NLIB_OCC(OCC_MakeWeldingNeckFlange)(&m_data, &result);
}

} // namespace nlib

using namespace nlib;

NL_REGISTER_CLASS(TWeldingNeckFlangePart, "K40.Occ.Part.WeldingNeckFlange")
{
    using C = TWeldingNeckFlangePart;
    RegisterParams(c, kNames);
    c.IndexedProperty(u"Anzahl", 13, &C::GetAnzahl,
                      static_cast<void (C::*)(int32_t, int32_t)>(&C::SetAnzahl));
}
