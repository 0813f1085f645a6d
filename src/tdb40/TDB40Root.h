#pragma once

#include "nlib/core/TNLCustomNode.h"
#include "tdb40/types/TDB40Types.h"

#include <QString>

#include <array>
#include <cstdint>

namespace tdb40 {

class THYSDefGrp;
class TTDB40ArmaturGrp;
class TTDB40MaschineGrp;
class TTDB40ParamGrp;
class TTDB40VorkalkulationGrp;
class TTDBBasicGrp;
class TTDBBauteilGrp;
class TVerteilerDefGrp;

/// Revision per application type; lives in memory only.
using TApplRevArray = std::array<int32_t, 3>;

/// The root "TDB40" of the parts database, held by the document's root link in segment 100:
/// the eight groups in their fixed order (basic data, parameters, parts, valves, machines,
/// pre-calculation, distributor and separator definitions), which is the child order, the
/// stored order and the order of construction and destruction. Counts the database revision
/// and converts between operating and test pressure by use.
class TTDBRoot : public nlib::TNLCustomNode {
    NL_OBJECT(TTDBRoot, nlib::TNLCustomNode)
public:
    static constexpr int32_t kGroupCount = 8;

    /// The eight groups with the root as parent, while change notification is suspended.
    explicit TTDBRoot(nlib::TNLCustomNode* parent = nullptr);
    /// Frees the groups from the basic data to the separator definitions, each field cleared
    /// before its group goes.
    ~TTDBRoot() override;

    uint16_t GetSegmentID() const override { return 100; }
    QString GetName() override { return QStringLiteral("TDB40"); }
    /// The tree's setup, then the largest application revision.
    void Setup() override;
    int32_t GetCount() const override { return kGroupCount; }
    /// The group of the fixed order; none outside 0 .. 7.
    nlib::TNLCustomNode* GetItem(int32_t index) const override;
    /// The document holding the root.
    nlib::TNLCustomNode* GetOwner() const override { return Parent(); }
    nlib::TNLCustomNode* GetRoot() override { return this; }

    int32_t Revision() const { return m_revision; }
    void IncRevision() { ++m_revision; }
    int32_t MaxApplRev() const { return m_maxApplRev; }
    const TApplRevArray& ApplRevArray() const { return m_applRevArray; }

    TTDBBasicGrp* BasicGrp() const { return m_basicGrp; }
    TTDB40ParamGrp* ParamGrp() const { return m_paramGrp; }
    TTDBBauteilGrp* BauteilGrp() const { return m_bauteilGrp; }
    TTDB40ArmaturGrp* ArmaturGrp() const { return m_armaturGrp; }
    TTDB40MaschineGrp* MaschineGrp() const { return m_maschineGrp; }
    TTDB40VorkalkulationGrp* VorkalkulationGrp() const { return m_vorkalkulationGrp; }
    TVerteilerDefGrp* VerteilerGrp() const { return m_verteilerGrp; }
    THYSDefGrp* HYSDefGrp() const { return m_hysDefGrp; }

    /// The test pressure: the operating pressure times the factor of the use.
    static double BetriebsDruckToPruefdruck(double betriebsDruck, TVerwendung verwendung);
    /// The operating pressure: the test pressure divided by the factor of the use.
    static double PruefdruckToBetriebsDruck(double pruefdruck, TVerwendung verwendung);
    /// The factor between test and operating pressure of a use.
    static double PruefdruckFaktor(TVerwendung verwendung);

    /// Reduces the tree to what one application needs: for the planning program the parts,
    /// valves, machines, pre-calculation and definitions are reduced (PrepareForKORplan), the
    /// basic data and the parameters stay; the other applications keep everything.
    void PrepareForAppl(TApplicationTyp applicationTyp);
    void PrepareForKORplan();

private:
    void FreeGroups();

    int32_t m_revision = 0;
    TTDBBasicGrp* m_basicGrp = nullptr;
    TTDB40ParamGrp* m_paramGrp = nullptr;
    TTDBBauteilGrp* m_bauteilGrp = nullptr;
    TTDB40ArmaturGrp* m_armaturGrp = nullptr;
    TTDB40MaschineGrp* m_maschineGrp = nullptr;
    TTDB40VorkalkulationGrp* m_vorkalkulationGrp = nullptr;
    TVerteilerDefGrp* m_verteilerGrp = nullptr;
    THYSDefGrp* m_hysDefGrp = nullptr;
    TApplRevArray m_applRevArray{};
    int32_t m_maxApplRev = 0;
};

void RegisterTypesOfTDB40Root();

} // namespace tdb40
