#pragma once

#include "k40/intf/Ik40AbschnittItem.h"
#include "k40/intf/Ik40AbschnittVerknuepfung.h"
#include "k40/intf/Ik40WinkelAbschnVerkn.h"
#include "nlib/core/TNLCustomNode.h"
#include "tdb40/types/K40Types.h"

namespace nlib {
struct TNLValueStateRec;
class TNLSuperValue;
class TNLSVBoolean;
class TNLSVDouble;
class TNLSVMatrix3D;
} // namespace nlib

namespace tdb40 {
struct Tk40GraphicData2D;
class Tk40SVPosition3D;
} // namespace tdb40

namespace k40 {

class Ik40Abschnitt;

/// An item of a product's section list: a section or a link between two sections. The list
/// alternates them, beginning and ending with a link. Each item turns the run at its start by
/// (angle - 180) degrees about Z and moves it by its pivot offset; chaining these along the
/// list gives every item its absolute start and end frames.
class Tk40AbschnittItem : public nlib::TNLCustomNode, public virtual Ik40AbschnittItem {
    NL_OBJECT(Tk40AbschnittItem, nlib::TNLCustomNode)
public:
    explicit Tk40AbschnittItem(nlib::TNLCustomNode* parent = nullptr);

    nlib::TNLSVDouble* GetSVAbstand() const override { return FSVAbstand; }
    nlib::TNLSVDouble* GetSVWinkel() const override { return FSVWinkel; }
    nlib::TNLSVBoolean* GetSVIsAbgewinkelt() const override { return FSVIsAbgewinkelt; }
    nlib::TNLSVDouble* GetSVDrehpunktDX() const override { return FSVDrehpunktDX; }
    nlib::TNLSVDouble* GetSVDrehpunktDY() const override { return FSVDrehpunktDY; }
    nlib::TNLSVMatrix3D* GetSVRelMatrix() const override { return FSVRelMatrix; }
    nlib::TNLSVMatrix3D* GetSVAbsMatrixA() const override { return FSVAbsMatrixA; }
    nlib::TNLSVMatrix3D* GetSVAbsMatrixB() const override { return FSVAbsMatrixB; }
    tdb40::Tk40SVPosition3D* GetSVAbsPositionA() const override { return FSVAbsPositionA; }
    tdb40::Tk40SVPosition3D* GetSVAbsPositionB() const override { return FSVAbsPositionB; }
    nlib::TNLSVDouble* GetSVMaxBreite() const override { return FSVMaxBreite; }
    nlib::TNLSVDouble* GetSVHoehe() const override { return FSVHoehe; }
    nlib::TNLSVDouble* GetSVLichtesVolumen() const override { return FSVLichtesVolumen; }
    nlib::TNLSVDouble* GetSVAussenFlaeche() const override { return FSVAussenFlaeche; }
    nlib::TNLSVDouble* GetSVLichtesVolumenCM() const { return FSVLichtesVolumenCM; }
    nlib::TNLSVDouble* GetSVAussenFlaecheQM() const { return FSVAussenFlaecheQM; }

    virtual bool GetAbstandVisible() { return false; }
    virtual bool GetAbstandReadOnly() { return true; }
    virtual bool GetWinkelVisible() { return false; }
    virtual bool GetWinkelReadOnly() { return true; }
    virtual bool GetDrehpunktVisible() { return false; }
    virtual bool GetDrehpunktReadOnly() { return true; }

    /// 180: straight on.
    virtual void ValidateWinkel(nlib::TNLSuperValue* ASender, bool& AValid);
    /// 0 in the item base.
    virtual void ValidateAbstand(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateDrehpunktDX(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateDrehpunktDY(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateRelMatrix(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateAbsMatrixA(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateAbsMatrixB(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateAbsPositionA(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateAbsPositionB(nlib::TNLSuperValue* ASender, bool& AValid);
    /// 0 in the item base: links hold nothing.
    virtual void ValidateLichtesVolumen(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateAussenFlaeche(nlib::TNLSuperValue* ASender, bool& AValid);

    /// The views of the item: nothing in the item base.
    virtual void MakeGraphic2DAbove(tdb40::Tk40GraphicData2D& AGraphicData) {}
    virtual void MakeGraphic2DUnder(tdb40::Tk40GraphicData2D& AGraphicData) {}
    virtual void MakeGraphic2DFront(tdb40::Tk40GraphicData2D& AGraphicData) {}
    /// The view of the context's sight: top, bottom or front; nothing for another sight.
    virtual void MakeGraphic2D(tdb40::Tk40GraphicData2D& AGraphicData);
    /// Moves the tagged dimension groups of the context outside everything drawn so far:
    /// tag 1 to the top edge, 2 to the bottom, 3 to the left, 4 to the right. Only in the top,
    /// bottom and front views, and only with a chamber and a measure group.
    virtual void PositionMeasure2D(tdb40::Tk40GraphicData2D& AGraphicData);
    /// What the property grid shows of the distance and the angle.
    virtual void RTTI_ValueState_SVWinkel(nlib::TNLValueStateRec& AValueState);
    virtual void RTTI_ValueState_SVAbstand(nlib::TNLValueStateRec& AValueState);

    /// The item before this one in its list; none for the first.
    Tk40AbschnittItem* PrevItem() const;
    /// The item after this one in its list; none for the last.
    Tk40AbschnittItem* NextItem() const;
    /// Records for the incremental passes that `AReader` reads which items stand around this
    /// one (its neighbours, the first or last section): an item inserted, deleted or replaced
    /// in the list validates it again. The full passes do not need it, so nothing waits for
    /// the list; without incremental passes it does nothing.
    void NoteItemsRead(const nlib::TNLSuperValue* AReader) const;

protected:
    /// Stores the value into the double value being validated and marks it valid.
    static void SetDouble(nlib::TNLSuperValue* ASender, bool& AValid, double AValue);

private:
    void ValidateIsAbgewinkelt(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateMaxBreite(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateHoehe(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateLichtesVolumenCM(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateAussenFlaecheQM(nlib::TNLSuperValue* ASender, bool& AValid);

    nlib::TNLSVDouble* FSVAbstand;
    nlib::TNLSVDouble* FSVWinkel;
    nlib::TNLSVBoolean* FSVIsAbgewinkelt;
    nlib::TNLSVDouble* FSVDrehpunktDX;
    nlib::TNLSVDouble* FSVDrehpunktDY;
    nlib::TNLSVMatrix3D* FSVRelMatrix;
    nlib::TNLSVMatrix3D* FSVAbsMatrixA;
    nlib::TNLSVMatrix3D* FSVAbsMatrixB;
    tdb40::Tk40SVPosition3D* FSVAbsPositionA;
    tdb40::Tk40SVPosition3D* FSVAbsPositionB;
    nlib::TNLSVDouble* FSVMaxBreite;
    nlib::TNLSVDouble* FSVHoehe;
    nlib::TNLSVDouble* FSVLichtesVolumen;
    nlib::TNLSVDouble* FSVAussenFlaeche;
    nlib::TNLSVDouble* FSVLichtesVolumenCM;
    nlib::TNLSVDouble* FSVAussenFlaecheQM;
};

/// A link of the section list: the joint between two sections or a closing end. This class
/// answers no kind; the link kinds answer their own.
class Tk40AbschnittVerknuepfung : public Tk40AbschnittItem, public virtual Ik40AbschnittVerknuepfung {
    NL_OBJECT(Tk40AbschnittVerknuepfung, Tk40AbschnittItem)
public:
    using Tk40AbschnittItem::Tk40AbschnittItem;

    tdb40::Tk40AbschnVerknTyp GetAbschnVerknTyp() override { return tdb40::Tk40AbschnVerknTyp::None; }
    Ik40Abschnitt* PrevAbschnittIntf() const override;
    Ik40Abschnitt* NextAbschnittIntf() const override;
};

/// The angle link: the run turns at the joint by the link's angle, 90 degrees for a new link,
/// kept within 30 to 330 degrees; both sections are cut at half the turn.
class Tk40WinkelAbschnVerkn : public Tk40AbschnittVerknuepfung, public virtual Ik40WinkelAbschnVerkn {
    NL_OBJECT(Tk40WinkelAbschnVerkn, Tk40AbschnittVerknuepfung)
public:
    explicit Tk40WinkelAbschnVerkn(nlib::TNLCustomNode* parent = nullptr);

    QString GetName() override { return QStringLiteral("  Winkelstelle"); }
    tdb40::Tk40AbschnVerknTyp GetAbschnVerknTyp() override { return tdb40::Tk40AbschnVerknTyp::Winkel; }
    nlib::TNLSVDouble* GetSVSchnittWinkel() const override { return FSVSchnittWinkel; }
    nlib::TNLSVDouble* GetSVWinkelOffset() const override { return FSVWinkelOffset; }

    bool GetWinkelVisible() override { return true; }
    bool GetWinkelReadOnly() override { return false; }
    /// 90 at the first validation, then normalised into 0..360 and limited to 30..330.
    void ValidateWinkel(nlib::TNLSuperValue* ASender, bool& AValid) override;

    /// An angle in degrees normalised into 0..360 and limited to 30..330.
    static double LimitWinkel(double AWinkel);

private:
    void ValidateSchnittWinkel(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateWinkelOffset(nlib::TNLSuperValue* ASender, bool& AValid);

    nlib::TNLSVDouble* FSVSchnittWinkel;
    nlib::TNLSVDouble* FSVWinkelOffset;
};

void RegisterTypesOfTk40AbschnittItem();

} // namespace k40
