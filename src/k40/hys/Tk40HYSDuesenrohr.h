#pragma once

#include "k40/intf/Ik40HYSDuesenrohr.h"
#include "nlib/core/NLib5Types.h"
#include "nlib/core/TNLCustomNode.h"
#include "nlib/core/TNLObjectSuperValueT.h"
#include "tdb40/types/K40Types.h"

#include <QStringList>

namespace nlib {
class TNLActionSuperValue;
class Tk40GraphicData3D;
class TNLSVDouble;
class TNLSVInteger;
class TNLSuperValue;
template<class T>
class TNLLinkSuperValueT;
template<class T>
class TNLLinkEnumSuperValueT;
} // namespace nlib

namespace tdb40 {
struct Tk40GraphicData2D;
class TCustomDimension;
class Tk40SVHYSDuesenrohrTyp;
} // namespace tdb40

namespace k40 {

class Ik40HYS;
class Ik40Product;
class Ik40Stutzen;

/// The perforated tube laid across the vessel at one of its main connections: it takes the
/// dimension of the connection at its end, finds its catalogue tube and the bores that give the
/// wanted ratio of bore area to tube cross-section. Which end it serves is fixed by the class
/// the product's value makes (top or bottom) and not stored.
class Tk40HYSDuesenrohr : public nlib::TNLCustomNode, public Ik40HYSDuesenrohr {
    NL_OBJECT(Tk40HYSDuesenrohr, nlib::TNLCustomNode)
public:
    explicit Tk40HYSDuesenrohr(nlib::TNLCustomNode* parent = nullptr);

    QString GetName() override { return QString::fromUtf8("Düsenrohr"); }
    nlib::TNLSide GetPosition() const override { return FPosition; }

    tdb40::Tk40SVHYSDuesenrohrTyp* GetSVTyp() const override { return FSVTyp; }
    nlib::TNLLinkEnumSuperValueT<tdb40::TCustomDimension>* GetSVDimensionEnum() const override { return FSVDimensionEnum; }
    nlib::TNLLinkSuperValueT<tdb40::TCustomDimension>* GetSVDimension() const override { return FSVDimension; }
    nlib::TNLSVDouble* GetSVBohrungDurchm() const override { return FSVBohrungDurchm; }
    nlib::TNLSVDouble* GetSVBohrungAbstand() const override { return FSVBohrungAbstand; }
    nlib::TNLSVDouble* GetSVRandAbstand() const override { return FSVRandAbstand; }
    nlib::TNLSVDouble* GetSVLaengsSpalt() const override { return FSVLaengsSpalt; }
    nlib::TNLSVDouble* GetSVVerhaeltnissSoll() const override { return FSVVerhaeltnissSoll; }
    nlib::TNLSVDouble* GetSVVerhaeltnissIst() const override { return FSVVerhaeltnissIst; }
    nlib::TNLSVDouble* GetSVRohrQuerschnitt() const override { return FSVRohrQuerschnitt; }
    nlib::TNLSVDouble* GetSVBohrungQuerschnitt() const override { return FSVBohrungQuerschnitt; }
    nlib::TNLSVDouble* GetSVQuerschnittSoll() const override { return FSVQuerschnittSoll; }
    nlib::TNLSVDouble* GetSVQuerschnittIst() const override { return FSVQuerschnittIst; }
    nlib::TNLSVInteger* GetSVAnzahlReihen() const override { return FSVAnzahlReihen; }
    nlib::TNLSVInteger* GetSVAnzahlBohrungen() const override { return FSVAnzahlBohrungen; }
    nlib::TNLSVDouble* GetSVRohrDurchm() const override { return FSVRohrDurchm; }
    nlib::TNLSVDouble* GetSVRohrWandst() const override { return FSVRohrWandst; }
    nlib::TNLSVDouble* GetSVRohrLaenge() const override { return FSVRohrLaenge; }
    nlib::TNLActionSuperValue* GetSVCalcRohr() const override { return FSVCalcRohr; }
    nlib::TNLActionSuperValue* GetSVCalcBohrungen() const override { return FSVCalcBohrungen; }
    nlib::TNLSVDouble* GetSVPosX() const override { return FSVPosX; }

    /// The caption of the chosen dimension in the choice list; empty when it is not listed.
    QString DimensionName() const;
    /// Chooses the dimension of a caption of the choice list; an unknown caption is ignored.
    void SetDimensionName(const QString& AName);
    void RTTI_Lookup_DimensionName(QStringList& AList) const;

    /// In the separator's front view (part HYS) the tube inside the vessel: its interior
    /// (brush 12 at the top, 13 at the bottom) between its two walls, with curved ends on a
    /// round vessel; with one of the tube parts alone its developed view with every bore.
    /// Nothing without a bore pattern.
    void MakeGraphic2D(tdb40::Tk40GraphicData2D& AData);
    /// The tube's solid, named "Düsenrohr oben" or "Düsenrohr unten", at the connection's X and
    /// inside the walls when slid in; a round vessel's tube is cut to the vessel's circle.
    /// Nothing without a catalogue tube.
    void MakeGraphic3D(nlib::Tk40GraphicData3D& AData);

    /// "Durchgeführt" and "Eingeschoben " (with its blank); empty for none.
    static QString TypText(tdb40::Tk40HYSDuesenrohrTyp ATyp);

protected:
    nlib::TNLSide FPosition = nlib::TNLSide::Above;

private:
    void ValidateTyp(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateDimensionEnum(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateDimension(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateBohrungDurchm(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateBohrungAbstand(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateRandAbstand(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateLaengsSpalt(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateVerhaeltnissSoll(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateVerhaeltnissIst(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateRohrQuerschnitt(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateBohrungQuerschnitt(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateQuerschnittSoll(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateQuerschnittIst(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateAnzahlReihen(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateAnzahlBohrungen(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateRohrDurchm(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateRohrWandst(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateRohrLaenge(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateCalcRohr(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateCalcBohrungen(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidatePosX(nlib::TNLSuperValue* ASender, bool& AValid);

    /// The connection nozzle at the tube's end (the separator's automatic nozzle 0 at the top,
    /// 1 at the bottom); false while it is not available.
    bool ValidGetAnschlussStutzen(Ik40Stutzen*& AStutzen) const;

    tdb40::Tk40SVHYSDuesenrohrTyp* FSVTyp;
    nlib::TNLLinkEnumSuperValueT<tdb40::TCustomDimension>* FSVDimensionEnum;
    nlib::TNLLinkSuperValueT<tdb40::TCustomDimension>* FSVDimension;
    nlib::TNLSVDouble* FSVBohrungDurchm;
    nlib::TNLSVDouble* FSVBohrungAbstand;
    nlib::TNLSVDouble* FSVRandAbstand;
    nlib::TNLSVDouble* FSVLaengsSpalt;
    nlib::TNLSVDouble* FSVVerhaeltnissSoll;
    nlib::TNLSVDouble* FSVVerhaeltnissIst;
    nlib::TNLSVDouble* FSVRohrQuerschnitt;
    nlib::TNLSVDouble* FSVBohrungQuerschnitt;
    nlib::TNLSVDouble* FSVQuerschnittSoll;
    nlib::TNLSVDouble* FSVQuerschnittIst;
    nlib::TNLSVInteger* FSVAnzahlReihen;
    nlib::TNLSVInteger* FSVAnzahlBohrungen;
    nlib::TNLSVDouble* FSVRohrDurchm;
    nlib::TNLSVDouble* FSVRohrWandst;
    nlib::TNLSVDouble* FSVRohrLaenge;
    nlib::TNLActionSuperValue* FSVCalcRohr;
    nlib::TNLActionSuperValue* FSVCalcBohrungen;
    nlib::TNLSVDouble* FSVPosX;
};

class Tk40HYSDuesenrohrOben : public Tk40HYSDuesenrohr {
    NL_OBJECT(Tk40HYSDuesenrohrOben, Tk40HYSDuesenrohr)
public:
    explicit Tk40HYSDuesenrohrOben(nlib::TNLCustomNode* parent = nullptr);
};

class Tk40HYSDuesenrohrUnten : public Tk40HYSDuesenrohr {
    NL_OBJECT(Tk40HYSDuesenrohrUnten, Tk40HYSDuesenrohr)
public:
    explicit Tk40HYSDuesenrohrUnten(nlib::TNLCustomNode* parent = nullptr);
};

/// The product's value holding a tube (none, the top or the bottom tube class).
using Tk40SVHYSDuesenrohr = nlib::TNLObjectSuperValueT<Tk40HYSDuesenrohr>;

void RegisterTypesOfTk40HYSDuesenrohr();

} // namespace k40
