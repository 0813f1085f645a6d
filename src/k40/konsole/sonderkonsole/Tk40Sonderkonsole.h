#pragma once

#include "k40/intf/Ik40Sonderkonsole.h"
#include "k40/konsole/sonderkonsole/ausfuehrung/Tk40SKAusfuehrung.h"
#include "k40/konsole/sonderkonsole/bodenplatte/Tk40SKBodenplatte.h"
#include "k40/konsole/sonderkonsole/entkopplung/Tk40SKEntkopplung.h"
#include "nlib/core/NLib5Types.h"
#include "nlib/core/TNLPropertyHnd.h"

#include <memory>

namespace nlib {
class PropertyInfo;
class TNLDeepSortingGraphicGroup;
class TNLGraphicGroup;
class TNLSVBoolean;
class TypeInfo;
} // namespace nlib

namespace k40 {

class Tk40Sonderkonsole;

/// Offers a decoupling or base plate class only where the column execution allows it: none, end
/// cap and sheet cut under square and round tubes, the flange kinds only under round tubes.
class Tk40SonderkonsolePropertyHnd : public nlib::TNLPropertyHnd {
public:
    explicit Tk40SonderkonsolePropertyHnd(Tk40Sonderkonsole* AOwner);
    bool EnumClassFilter(const nlib::PropertyInfo& AProperty, const nlib::TypeInfo& AEnumClass) override;
    /// The same question for a choice that may be the empty entry (nullptr).
    bool EnumClassFilter(const nlib::PropertyInfo& AProperty, const nlib::TypeInfo* AEnumClass);
    /// The same question by the property's name.
    bool EnumClassFilter(const QString& APropertyName, const nlib::TypeInfo* AEnumClass);
};

/// A floor stand built to measure under a distributor: from the top column B (only with a
/// decoupling), the decoupling, column A and the base plate, both columns of the one execution.
/// It owns the total height, derives each part's height, restricts which parts go with which
/// execution, draws and builds the stack and hands in the articles of all its parts.
class Tk40Sonderkonsole : public nlib::TNLCustomNode, public Ik40Sonderkonsole {
    NL_OBJECT(Tk40Sonderkonsole, nlib::TNLCustomNode)
public:
    explicit Tk40Sonderkonsole(nlib::TNLCustomNode* parent = nullptr);
    ~Tk40Sonderkonsole() override;

    QString GetName() override { return QStringLiteral("Sonderkonsole"); }
    /// The execution, the decoupling and the base plate; an absent part is none. (A node with
    /// children of its own: hence not a leaf TNLNode.)
    int32_t GetCount() const override { return 3; }
    nlib::TNLCustomNode* GetItem(int32_t AIndex) const override;

    bool GetIsExistBodenplatte() override { return SKBodenplatte() != nullptr; }
    bool GetIsExistEntkopplung() override { return SKEntkopplung() != nullptr; }
    double GetSchweissLaengeEinzel() override;
    double GetProfilWandst() override;
    int32_t GetProfilDimWert() override;
    bool IsExistBodenplatte() { return GetIsExistBodenplatte(); }
    bool IsExistEntkopplung() { return GetIsExistEntkopplung(); }
    double SchweissLaengeEinzel() { return GetSchweissLaengeEinzel(); }
    double ProfilWandst() { return GetProfilWandst(); }
    int32_t ProfilDimWert() { return GetProfilDimWert(); }

    /// The inspector's handler, delegated to.
    nlib::INLPropertyHnd* PropertyHnd() const { return FPropertyHnd.get(); }

    /// The part objects (the prepared ones during a validation), or none.
    Tk40SKAusfuehrung* SKAusfuehrung() const { return FSVSKAusfuehrung->TypedObject(); }
    Tk40SKEntkopplung* SKEntkopplung() const { return FSVSKEntkopplung->TypedObject(); }
    Tk40SKBodenplatte* SKBodenplatte() const { return FSVSKBodenplatte->TypedObject(); }
    /// The inspector hands an instance of the chosen class: its class is taken and the instance
    /// freed; none removes the part.
    void SetSKAusfuehrung(Tk40SKAusfuehrung* AInstance);
    void SetSKEntkopplung(Tk40SKEntkopplung* AInstance);
    void SetSKBodenplatte(Tk40SKBodenplatte* AInstance);
    bool RTTI_Visible_SKEntkopplung() const;
    bool RTTI_Visible_SKBodenplatte() const;

    /// Draws the stack into the record's groups for its view direction.
    void MakeGraphic2D(tdb40::Tk40GraphicData2D& AData);
    /// The console alone for a view direction, kept (and owned) until the next validation, the
    /// console's end or a call for another direction.
    nlib::TNLGraphicGroup* GetGraphic(nlib::TNLSight ASight);
    /// The front view with the details of decoupling and base plate beside it, kept until the
    /// next validation or the console's end.
    nlib::TNLGraphicGroup* GetDetailGraphic();
    void MakeEntkopplungDetailGraphic2D(tdb40::Tk40GraphicData2D& AData);
    void MakeBodenplatteDetailGraphic2D(tdb40::Tk40GraphicData2D& AData);
    /// Builds the stack in the current assembly, from z = 0 downwards.
    void MakeGraphic3D(nlib::Tk40GraphicData3D& AData);
    /// The articles of all parts for AAnzahl consoles.
    void FillArtikelData(Ik40ArtikelHandler* AArtikelHandler, int32_t AAnzahl);

    nlib::TNLSVDouble* SVHoehe() const { return FSVHoehe; }
    nlib::TNLSVDouble* SVAufnahmeBreite() const { return FSVAufnahmeBreite; }
    Tk40SVSKAusfuehrung* SVSKAusfuehrung() const { return FSVSKAusfuehrung; }
    Tk40SVSKEntkopplung* SVSKEntkopplung() const { return FSVSKEntkopplung; }
    Tk40SVSKBodenplatte* SVSKBodenplatte() const { return FSVSKBodenplatte; }
    nlib::TNLSVDouble* SVHoeheSaeuleB() const { return FSVHoeheSaeuleB; }
    nlib::TNLSVDouble* SVHoeheEntkopplung() const { return FSVHoeheEntkopplung; }
    nlib::TNLSVDouble* SVHoeheSaeuleA() const { return FSVHoeheSaeuleA; }
    nlib::TNLSVDouble* SVHoeheBodenplatte() const { return FSVHoeheBodenplatte; }

    /// The text of the warning of a column A of zero or less.
    static QString SaeuleAWarnung();

private:
    void ValidateDeleteGraphic(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateSKAusfuehrung(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateSKEntkopplung(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateSKBodenplatte(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateHoehe(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateAufnahmeBreite(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateHoeheSaeuleA(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateHoeheEntkopplung(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateHoeheSaeuleB(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateHoeheBodenplatte(nlib::TNLSuperValue* ASender, bool& AValid);
    void DeleteGraphics();
    double SattelA() const;
    double SattelB() const;
    void MakeSaeule3D(nlib::Tk40GraphicData3D& AData, const QString& AName, double AHoehe, double ASattel, double& AZ);

    std::unique_ptr<Tk40SonderkonsolePropertyHnd> FPropertyHnd;
    nlib::TNLSight FTempSight = nlib::TNLSight::None;
    nlib::TNLDeepSortingGraphicGroup* FTempGraphic2D = nullptr;
    nlib::TNLDeepSortingGraphicGroup* FTempDetailGraphic2D = nullptr;
    nlib::TNLSVBoolean* FSVDeleteGraphic;
    Tk40SVSKAusfuehrung* FSVSKAusfuehrung;
    Tk40SVSKEntkopplung* FSVSKEntkopplung;
    Tk40SVSKBodenplatte* FSVSKBodenplatte;
    nlib::TNLSVDouble* FSVHoehe;
    nlib::TNLSVDouble* FSVAufnahmeBreite;
    nlib::TNLSVDouble* FSVHoeheSaeuleA;
    nlib::TNLSVDouble* FSVHoeheEntkopplung;
    nlib::TNLSVDouble* FSVHoeheSaeuleB;
    nlib::TNLSVDouble* FSVHoeheBodenplatte;
};

/// The value of a console group that holds its special console.
using Tk40SVSonderkonsole = nlib::TNLObjectSuperValueT<Tk40Sonderkonsole>;

void RegisterTypesOfTk40Sonderkonsole();

} // namespace k40
