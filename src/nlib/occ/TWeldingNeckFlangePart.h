#pragma once

#include "nlib/occ/TOCC_RecordPart.h"

namespace nlib {

/// A welding-neck flange revolved about +Z with Anzahl bolt holes; its fields carry the flange
/// tables' symbols.
/// Parameters: 1 D, 2 K, 3 d1, 4 N1, 5 A, 6 H2, 7 f1, 8 c2, 9 H3, 10 S, 11 R1, 12 L. Each change
/// has the shape made again at the next make pass.
class TWeldingNeckFlangePart : public TOCC_RecordPart<TWeldingNeckFlangeData> {
    NL_OBJECT(TWeldingNeckFlangePart, TOCC_Part)
public:
    using TOCC_RecordPart::TOCC_RecordPart;

    /// The record field of parameter `index`; 0 for any other number.
    double GetParam(int32_t index) const;
    /// Stores the field of parameter `index`, a new value having the shape made again; any
    /// other number changes nothing and invalidates nothing.
    void SetParam(int32_t index, double value);
    double D() const { return GetParam(1); }
    void SetD(double value) { SetParam(1, value); }
    double K() const { return GetParam(2); }
    void SetK(double value) { SetParam(2, value); }
    double d1() const { return GetParam(3); }
    void Setd1(double value) { SetParam(3, value); }
    double N1() const { return GetParam(4); }
    void SetN1(double value) { SetParam(4, value); }
    double A() const { return GetParam(5); }
    void SetA(double value) { SetParam(5, value); }
    double H2() const { return GetParam(6); }
    void SetH2(double value) { SetParam(6, value); }
    double f1() const { return GetParam(7); }
    void Setf1(double value) { SetParam(7, value); }
    double c2() const { return GetParam(8); }
    void Setc2(double value) { SetParam(8, value); }
    double H3() const { return GetParam(9); }
    void SetH3(double value) { SetParam(9, value); }
    double S() const { return GetParam(10); }
    void SetS(double value) { SetParam(10, value); }
    double R1() const { return GetParam(11); }
    void SetR1(double value) { SetParam(11, value); }
    double L() const { return GetParam(12); }
    void SetL(double value) { SetParam(12, value); }

    /// The number of bolt holes for `index` 13, 0 for any other number.
    int32_t GetAnzahl(int32_t index) const;
    /// Stores the number of bolt holes and has the shape made again, for `index` 13 only.
    void SetAnzahl(int32_t index, int32_t value);
    int32_t Anzahl() const { return GetAnzahl(13); }
    void SetAnzahl(int32_t value) { SetAnzahl(13, value); }

    /// OCC_MakeWeldingNeckFlange with the record as it is.
    bool CreateShape(TOCC_ResultData& result) override;
};

} // namespace nlib
