#pragma once

#include "nlib/core/TNLCustomNode.h"
#include "nlib/core/TNLObjectSuperValueT.h"

#include <cstdint>

namespace nlib {
class TNLGraphicGroup;
class TNLSVDouble;
class Tk40GraphicData3D;
struct TypeInfo;
} // namespace nlib

namespace tdb40 {
struct Tk40GraphicData2D;
enum class TIsolierungTyp : uint8_t;
} // namespace tdb40

namespace k40 {

class IK40Isolierung;
class Ik40Abschnitt;
class Ik40AbschnittEnde;
class Ik40Product;

/// The insulation part of one section: where along the section the insulation begins and ends
/// (in the section's coordinates, 0 at its start), and its drawing in the top, bottom and front
/// views. The section's value picks the kind by the product's insulation type. It adds nothing
/// to the 3-D model.
class Tk40IsoAbschn : public nlib::TNLNode {
    NL_OBJECT(Tk40IsoAbschn, nlib::TNLNode)
public:
    explicit Tk40IsoAbschn(nlib::TNLCustomNode* parent = nullptr);

    /// The product's insulation; none outside a product.
    IK40Isolierung* IsolierungIntf() const;

    nlib::TNLSVDouble* SVDefaultPosA() const { return FSVDefaultPosA; }
    nlib::TNLSVDouble* SVDefaultPosB() const { return FSVDefaultPosB; }
    nlib::TNLSVDouble* SVPosA() const { return FSVPosA; }
    nlib::TNLSVDouble* SVPosB() const { return FSVPosB; }

    /// Minus the left end's iso offset; 0 without a left end object.
    virtual void ValidateDefaultPosA(nlib::TNLSuperValue* ASender, bool& AValid);
    /// The section's length plus the right end's iso offset; 0 without a right end object.
    virtual void ValidateDefaultPosB(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidatePosA(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidatePosB(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void MakeGraphic2DAbove(tdb40::Tk40GraphicData2D& AGraphicData);
    /// The top view's drawing, seen from below (deeper by the product's height).
    virtual void MakeGraphic2DUnder(tdb40::Tk40GraphicData2D& AGraphicData);
    virtual void MakeGraphic2DFront(tdb40::Tk40GraphicData2D& AGraphicData);
    /// Draws into the insulation group by the view side; nothing without that group or without
    /// the part `Isolierung`.
    virtual void MakeGraphic2D(tdb40::Tk40GraphicData2D& AGraphicData);
    virtual void MakeGraphic3D(nlib::Tk40GraphicData3D& AGraphicData) {}

    /// The distributor section's kind for an insulation type: standard, PU or MF; none for
    /// every other type.
    static const nlib::TypeInfo* VerIsoAbschnClass(tdb40::TIsolierungTyp AIsolierungTyp);
    /// The rule of a section's insulation-part value (a TSVIsoAbschn): the class for the
    /// product insulation's type (none without insulation), waiting for that type. A class the
    /// value already prepared in this update stays, with its values.
    static void ValidateIsoAbschnClass(nlib::TNLSuperValue* ASender, bool& AValid, IK40Isolierung* AIsolierung,
                                       const nlib::TypeInfo* (*AClassOf)(tdb40::TIsolierungTyp));

    /// How far the sheet reaches beyond the insulation at an end: its sheet offset minus its
    /// iso offset; 0 without end object.
    static double BlechUeberstand(Ik40AbschnittEnde* AEnde);

protected:
    Ik40Abschnitt* Abschnitt() const;
    Ik40Product* Product() const;
    /// The end of the section at the side; false while the section cannot tell yet.
    bool ValidGetEnde(nlib::TNLSide ASide, Ik40AbschnittEnde*& AEnde) const;
    /// The cut angle in degrees when the side is mitred (an angle link there), else false.
    bool GetGehrung(nlib::TNLSide ASide, double& AWinkel) const;
    /// One measure in its own tagged sub-group of the measure group.
    static void AddMasz(tdb40::Tk40GraphicData2D& AGraphicData, int32_t ATag, double AXA, double AYA, double AXB,
                        double AYB, int32_t ALevel);
    /// After the base drawing: the insulation group's brush, when the group is there.
    static void SetIsoBrush(tdb40::Tk40GraphicData2D& AGraphicData, int32_t ABrushID);

private:
    nlib::TNLSVDouble* FSVDefaultPosA;
    nlib::TNLSVDouble* FSVDefaultPosB;
    nlib::TNLSVDouble* FSVPosA;
    nlib::TNLSVDouble* FSVPosB;
};

/// Standard insulation of a section.
class Tk40StdIsoAbschn : public Tk40IsoAbschn {
    NL_OBJECT(Tk40StdIsoAbschn, Tk40IsoAbschn)
public:
    using Tk40IsoAbschn::Tk40IsoAbschn;
    /// The name as the program always wrote it: "Stdandard Iso.".
    QString GetName() override;
    void MakeGraphic2D(tdb40::Tk40GraphicData2D& AGraphicData) override;
};

/// Polyurethane shells of a section.
class Tk40PUIsoAbschn : public Tk40IsoAbschn {
    NL_OBJECT(Tk40PUIsoAbschn, Tk40IsoAbschn)
public:
    using Tk40IsoAbschn::Tk40IsoAbschn;
    QString GetName() override;
    void MakeGraphic2D(tdb40::Tk40GraphicData2D& AGraphicData) override;
};

/// Polyurethane shells of a distributor section.
class Tk40VerPUIsoAbschn : public Tk40PUIsoAbschn {
    NL_OBJECT(Tk40VerPUIsoAbschn, Tk40PUIsoAbschn)
public:
    using Tk40PUIsoAbschn::Tk40PUIsoAbschn;
};

/// The value of a section that holds its insulation part.
using TSVIsoAbschn = nlib::TNLObjectSuperValueT<Tk40IsoAbschn>;

void RegisterTypesOfTk40IsoAbschn();

} // namespace k40
