#pragma once

#include "k40/abschnkammerende/Tk40AbschnKammerEnde.h"

namespace nlib {
class TNLActionSuperValue;
class TNLPolygon;
} // namespace nlib

namespace k40 {

class Tk40CalcEndboden;

/// An end closed by a part that an end-cap action picks: the cap's thickness is the length the
/// end adds, its volume and surface are the end's. The kinds create the action; here the value
/// keeps whatever action it holds.
class Tk40AbschnKammerEndeEndboden : public Tk40AbschnKammerEnde, public virtual Ik40AbschnKammerEndeEndboden {
    NL_OBJECT(Tk40AbschnKammerEndeEndboden, Tk40AbschnKammerEnde)
public:
    explicit Tk40AbschnKammerEndeEndboden(nlib::TNLCustomNode* parent = nullptr);

    void ValidateBreite(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateLichtesVolumen(nlib::TNLSuperValue* ASender, bool& AValid) override;
    /// 0 without end-cap action, like the volume.
    void ValidateAussenFlaeche(nlib::TNLSuperValue* ASender, bool& AValid) override;
    virtual void ValidateCalcEndboden(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateEndbodenDicke(nlib::TNLSuperValue* ASender, bool& AValid);

    /// The "Endboden" assembly with the cap, coloured as the chamber and centred on its height.
    void MakeGraphic3D(nlib::Tk40GraphicData3D& AData) override;
    /// The action with the end's name as the source.
    void FillArtikelData(Ik40ArtikelHandler* AArtikelHandler) override;
    /// A right end saws the chamber straight; the left end adds nothing.
    void AddSaegeSchnitt(Ik40ArtikelHandler* AArtikelHandler, Tk40Artikel* AArtikel) override;

    nlib::TNLActionSuperValue* GetSVCalcEndboden() const override { return FSVCalcEndboden; }
    nlib::TNLSVDouble* GetSVEndbodenDicke() const override { return FSVEndbodenDicke; }
    nlib::TNLSVDouble* GetSVEndbodenWandst() const override { return FSVEndbodenWandst; }
    /// The value's action when it is an end-cap action; none otherwise.
    Tk40CalcEndboden* CalcEndboden() const;

    /// A child context for the node whose chamber group takes the weld brush of the product's
    /// material (41 steel, 42 stainless), pen 1 and the depth rounded.
    tdb40::Tk40GraphicData2D CreateKammerGraphicData(nlib::TNLCustomNode* ANode, const tdb40::Tk40GraphicData2D& AData,
                                                     double ADeep) const;
    /// The arc from (X1, Y1) to (X2, Y2) bulging by a twelfth of its chord, then (AX, AY).
    static nlib::TNLPolygon* CreateArcPolygon(double AX1, double AY1, double AX2, double AY2, double AX, double AY);
    /// The closed rectangle with these corners.
    static nlib::TNLPolygon* CreateRectPolygon(double AX1, double AY1, double AX2, double AY2);

private:
    void ValidateEndbodenWandst(nlib::TNLSuperValue* ASender, bool& AValid);
    /// A result of the action, 0 without one.
    void FromCalc(nlib::TNLSuperValue* ASender, bool& AValid, double (Tk40CalcEndboden::*AResult)() const);

    nlib::TNLActionSuperValue* FSVCalcEndboden;
    nlib::TNLSVDouble* FSVEndbodenDicke;
    nlib::TNLSVDouble* FSVEndbodenWandst;
};

/// A distributor's end-cap end; it has nothing of its own.
class Tk40AbschnKammerEndeEndbodenVer : public Tk40AbschnKammerEndeEndboden,
                                        public virtual Ik40AbschnKammerEndeEndbodenVer {
    NL_OBJECT(Tk40AbschnKammerEndeEndbodenVer, Tk40AbschnKammerEndeEndboden)
public:
    using Tk40AbschnKammerEndeEndboden::Tk40AbschnKammerEndeEndboden;
};

void RegisterTypesOfTk40AbschnKammerEndeEndboden();

} // namespace k40
