#pragma once

#include "nlib/core/TNLLink.h"
#include "nlib/core/TNLLinkEnumSuperValueT.h"
#include "nlib/core/TNLLinkListNode.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "tdb40/armatur/TDB40StandardArmatur.h"
#include "tdb40/types/TDB40Types.h"

#include <QString>

#include <functional>

namespace tdb40 {

class TTDB40StdArmaturNorm;

/// Called with each norm of a walk; setting the flag ends the walk.
using TTDB40StdArmaturNormMethod = std::function<void(TTDB40StdArmaturNorm* ANorm, bool& AAbort)>;

/// What every norm of the standard catalogue is: an ordered list of standard valves, each
/// standing for one dimension, held in segment 104. The model holds any norm through this
/// type; the typed norms below answer the valve of a dimension.
class TTDB40StdArmaturNorm : public nlib::TNLLinkListNode<TTDB40StandardArmatur> {
    NL_OBJECT(TTDB40StdArmaturNorm, nlib::TNLLinkListNode<TTDB40StandardArmatur>)
public:
    using nlib::TNLLinkListNode<TTDB40StandardArmatur>::TNLLinkListNode;

    uint16_t GetSegmentID() const override { return 104; }
    /// The first valve whose Filter accepts the dimension; none here.
    virtual TTDB40StandardArmatur* FindStdArmatur(const TCustomDimension* ADimension) const;
    /// Calls the method only when the norm has a valve of the dimension; false when the method
    /// set the abort flag.
    bool IterateStdArmaturNorm(const TCustomDimension* ADimension, const TTDB40StdArmaturNormMethod& AMethode);
};

/// A norm of valves of class T: new valves are T, and the first valve in list order whose
/// dimension Wert equals the one asked for is its valve of that dimension.
template<class T>
class TTDB40StdArmaturNormT : public TTDB40StdArmaturNorm {
    NL_TEMPLATE_OBJECT(TTDB40StdArmaturNormT, TTDB40StdArmaturNorm)
public:
    using TTDB40StdArmaturNorm::TTDB40StdArmaturNorm;

    const nlib::TypeInfo* DefaultChildClass() const override { return &nlib::TypeOf<T>(); }
    T* GetArmatur(int32_t index) const { return dynamic_cast<T*>(GetItem(index)); }
    T* AddArmatur() { return dynamic_cast<T*>(Add()); }
    TTDB40StandardArmatur* FindStdArmatur(const TCustomDimension* ADimension) const override
    {
        for (int32_t i = 0; i < GetCount(); ++i)
            if (T* armatur = GetArmatur(i); armatur && armatur->Filter(ADimension))
                return armatur;
        return nullptr;
    }
};

/// The flanged valves of one face-to-face series with the series' standard spindle heights
/// for PN 6 and PN 16; named after the series.
class TTDB40StdFlanschArmaturNorm : public TTDB40StdArmaturNormT<TTDB40StdFlanschArmatur> {
    NL_OBJECT(TTDB40StdFlanschArmaturNorm, TTDB40StdArmaturNormT<TTDB40StdFlanschArmatur>)
public:
    using TTDB40StdArmaturNormT<TTDB40StdFlanschArmatur>::TTDB40StdArmaturNormT;

    /// The series' long display name; empty for None.
    QString GetName() override;
    TEN_558_1 EN5581() const { return m_en5581; }
    void SetEN5581(TEN_558_1 v) { m_en5581 = v; }
    double StdSpindelHoehePN06() const { return m_stdSpindelHoehePN06; }
    void SetStdSpindelHoehePN06(double v) { m_stdSpindelHoehePN06 = v; }
    double StdSpindelHoehePN16() const { return m_stdSpindelHoehePN16; }
    void SetStdSpindelHoehePN16(double v) { m_stdSpindelHoehePN16 = v; }

private:
    TEN_558_1 m_en5581 = TEN_558_1::None;
    double m_stdSpindelHoehePN06 = 0;
    double m_stdSpindelHoehePN16 = 0;
};

/// The threaded valves of one threaded-valve kind; named after the kind.
class TTDB40StdGewindeArmaturNorm : public TTDB40StdArmaturNormT<TTDB40StdGewindeArmatur> {
    NL_OBJECT(TTDB40StdGewindeArmaturNorm, TTDB40StdArmaturNormT<TTDB40StdGewindeArmatur>)
public:
    using TTDB40StdArmaturNormT<TTDB40StdGewindeArmatur>::TTDB40StdArmaturNormT;

    QString GetName() override;
    TGewindeArmaturArt GewindeArmaturArt() const { return m_gewindeArmaturArt; }
    void SetGewindeArmaturArt(TGewindeArmaturArt v) { m_gewindeArmaturArt = v; }

private:
    TGewindeArmaturArt m_gewindeArmaturArt = TGewindeArmaturArt::None;
};

/// The press-fitting valves of one norm; named by its stored name.
class TTDB40StdPressfiArmaturNorm : public TTDB40StdArmaturNormT<TTDB40StdPressfiArmatur> {
    NL_OBJECT(TTDB40StdPressfiArmaturNorm, TTDB40StdArmaturNormT<TTDB40StdPressfiArmatur>)
public:
    using TTDB40StdArmaturNormT<TTDB40StdPressfiArmatur>::TTDB40StdArmaturNormT;
};

using TSVStdArmaturNormLink = nlib::TNLLinkSuperValueT<TTDB40StdArmaturNorm>;
using TSVStdArmaturNormEnum = nlib::TNLLinkEnumSuperValueT<TTDB40StdArmaturNorm>;

/// The norms of one connection kind, in catalogue order, held in segment 104.
template<class T>
class TTDB40StdArmaturNormList : public nlib::TNLLinkListNode<T> {
    NL_TEMPLATE_OBJECT(TTDB40StdArmaturNormList, nlib::TNLLinkListNode<T>)
public:
    using nlib::TNLLinkListNode<T>::TNLLinkListNode;

    uint16_t GetSegmentID() const override { return 104; }
    /// Asks every norm in list order and stops with false at the first that answers false.
    bool IterateStdArmaturNorm(const TCustomDimension* ADimension, const TTDB40StdArmaturNormMethod& AMethode)
    {
        for (int32_t i = 0; i < this->GetCount(); ++i)
            if (T* norm = this->GetListItem(i); norm && !norm->IterateStdArmaturNorm(ADimension, AMethode))
                return false;
        return true;
    }
};

/// "Flansch": the flanged norms.
class TTDB40StdFlanschArmaturNormList : public TTDB40StdArmaturNormList<TTDB40StdFlanschArmaturNorm> {
    NL_OBJECT(TTDB40StdFlanschArmaturNormList, TTDB40StdArmaturNormList<TTDB40StdFlanschArmaturNorm>)
public:
    using TTDB40StdArmaturNormList<TTDB40StdFlanschArmaturNorm>::TTDB40StdArmaturNormList;
    QString GetName() override { return QStringLiteral("Flansch"); }
    /// The standard spindle height of the first norm of the series, for PN 6 and PN 16 only;
    /// 0 for other pressures or without such a norm.
    double GetSpindelHoehe(TEN_558_1 AEN_558_1, TNenndruckTyp ANenndruck) const;
};

/// "Gewinde": the threaded norms.
class TTDB40StdGewindeArmaturNormList : public TTDB40StdArmaturNormList<TTDB40StdGewindeArmaturNorm> {
    NL_OBJECT(TTDB40StdGewindeArmaturNormList, TTDB40StdArmaturNormList<TTDB40StdGewindeArmaturNorm>)
public:
    using TTDB40StdArmaturNormList<TTDB40StdGewindeArmaturNorm>::TTDB40StdArmaturNormList;
    QString GetName() override { return QStringLiteral("Gewinde"); }
};

/// "Pressfitting": the press-fitting norms.
class TTDB40StdPressfiArmaturNormList : public TTDB40StdArmaturNormList<TTDB40StdPressfiArmaturNorm> {
    NL_OBJECT(TTDB40StdPressfiArmaturNormList, TTDB40StdArmaturNormList<TTDB40StdPressfiArmaturNorm>)
public:
    using TTDB40StdArmaturNormList<TTDB40StdPressfiArmaturNorm>::TTDB40StdArmaturNormList;
    QString GetName() override { return QStringLiteral("Pressfitting"); }
};

/// "Standard": the standard valve catalogue with its three fixed norm lists (flanged,
/// threaded, press-fitting), created with it, in child, stored and construction order.
class TTDB40StandardArmaturGrp : public nlib::TNLCustomNode {
    NL_OBJECT(TTDB40StandardArmaturGrp, nlib::TNLCustomNode)
public:
    explicit TTDB40StandardArmaturGrp(nlib::TNLCustomNode* parent = nullptr);
    ~TTDB40StandardArmaturGrp() override;

    uint16_t GetSegmentID() const override { return 104; }
    QString GetName() override { return QStringLiteral("Standard"); }
    int32_t GetCount() const override { return 3; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override;

    TTDB40StdFlanschArmaturNormList* FlanschArmaturNormList() const { return m_flanschArmaturNormList; }
    TTDB40StdGewindeArmaturNormList* GewindeArmaturNormList() const { return m_gewindeArmaturNormList; }
    TTDB40StdPressfiArmaturNormList* PressfiArmaturNormList() const { return m_pressfiArmaturNormList; }

    /// By nozzle type: stFlansch and stLosflansch the flanged norms, stGewinde the threaded,
    /// stPressfitting the press-fitting ones; any other type answers false without a call.
    bool IterateStdArmaturNorm(TStutzenTyp AStutzenTyp, const TCustomDimension* ADimension,
                               const TTDB40StdArmaturNormMethod& AMethode);

private:
    TTDB40StdFlanschArmaturNormList* m_flanschArmaturNormList;
    TTDB40StdGewindeArmaturNormList* m_gewindeArmaturNormList;
    TTDB40StdPressfiArmaturNormList* m_pressfiArmaturNormList;
};

void RegisterTypesOfTDB40ArmaturGrpStandard();

} // namespace tdb40
