#pragma once

#include "nlib/core/TNLLinkListNode.h"
#include "tdb40/armatur/extended/TDB40ExtendedArmatur.h"
#include "tdb40/types/TDB40Types.h"

#include <QString>

#include <functional>

namespace nlib {
class TStringList;
}

namespace tdb40 {

/// Called with each valve type of a walk that offers a fitting valve; setting the flag ends
/// the walk.
using TTDB40ExtArmaturTypeMethod = std::function<void(nlib::TNLCustomNode* AType, bool& AAbort)>;

/// What every level of the manufacturer catalogue answers: the valve types below it that offer
/// a valve of a dimension (and nominal pressure), by walk or as a list of paths with their
/// nodes. The levels above the types pass each question to their children in list order.
class ITDB40ExtArmaturNode {
public:
    virtual bool IterateExtArmaturType(const TCustomDimension* ADimension, const TTDB40ExtArmaturTypeMethod& AMethode) = 0;
    virtual bool IterateExtArmaturType(const TCustomDimension* ADimension, TNenndruckTyp ANenndruck,
                                       const TTDB40ExtArmaturTypeMethod& AMethode) = 0;
    virtual void FillList(const TCustomDimension* ADimension, nlib::TStringList& AList) = 0;
    virtual void FillList(const TCustomDimension* ADimension, TNenndruckTyp ANenndruck, nlib::TStringList& AList) = 0;

protected:
    ~ITDB40ExtArmaturNode() = default;
};

// The walks over a node's children that are catalogue levels (valves are passed over).
bool IterateExtArmaturChildren(const nlib::TNLCustomNode& node, const TCustomDimension* ADimension,
                               const TNenndruckTyp* ANenndruck, const TTDB40ExtArmaturTypeMethod& AMethode);
void FillExtArmaturChildren(const nlib::TNLCustomNode& node, const TCustomDimension* ADimension,
                            const TNenndruckTyp* ANenndruck, nlib::TStringList& AList);
/// The CSV rows of every valve below `node`: the quoted names of the levels, each followed by
/// a comma, then the valve's row.
void AddExtArmaturCSVRows(nlib::TNLCustomNode& node, const QString& prefix, nlib::TStringList& AList);

/// A level of the manufacturer catalogue: its children of class T, held as links, in segment
/// 104.
template<class T>
class TTDB40ExtArmaturNode : public nlib::TNLLinkListNode<T>, public ITDB40ExtArmaturNode {
    NL_TEMPLATE_OBJECT(TTDB40ExtArmaturNode, nlib::TNLLinkListNode<T>)
public:
    using nlib::TNLLinkListNode<T>::TNLLinkListNode;

    uint16_t GetSegmentID() const override { return 104; }
    bool IterateExtArmaturType(const TCustomDimension* ADimension, const TTDB40ExtArmaturTypeMethod& AMethode) override
    {
        return IterateExtArmaturChildren(*this, ADimension, nullptr, AMethode);
    }
    bool IterateExtArmaturType(const TCustomDimension* ADimension, TNenndruckTyp ANenndruck,
                               const TTDB40ExtArmaturTypeMethod& AMethode) override
    {
        return IterateExtArmaturChildren(*this, ADimension, &ANenndruck, AMethode);
    }
    void FillList(const TCustomDimension* ADimension, nlib::TStringList& AList) override
    {
        FillExtArmaturChildren(*this, ADimension, nullptr, AList);
    }
    void FillList(const TCustomDimension* ADimension, TNenndruckTyp ANenndruck, nlib::TStringList& AList) override
    {
        FillExtArmaturChildren(*this, ADimension, &ANenndruck, AList);
    }
    /// Appends the CSV rows of every valve below.
    void FillList(nlib::TStringList& AList) { AddExtArmaturCSVRows(*this, QString(), AList); }
};

/// A valve type: its valves of class T, which differ by dimension (and pressures). Its caption
/// is its path below its connection kind, derived in Setup.
template<class T>
class TTDB40ExtArmaturType : public TTDB40ExtArmaturNode<T> {
    NL_TEMPLATE_OBJECT(TTDB40ExtArmaturType, TTDB40ExtArmaturNode<T>)
public:
    using TTDB40ExtArmaturNode<T>::TTDB40ExtArmaturNode;
    using TTDB40ExtArmaturNode<T>::IterateExtArmaturType;
    using TTDB40ExtArmaturNode<T>::FillList;

    const QString& Caption() const { return m_caption; }
    QString ShortCaption() { return this->GetName(); }
    T* GetArmatur(int32_t index) const { return dynamic_cast<T*>(this->GetItem(index)); }

    /// The first valve of the dimension; none here.
    virtual TTDB40ExtendedArmatur* FindExtArmatur(const TCustomDimension*) const { return nullptr; }
    /// Calls the method when the type has a valve of the dimension; false when it aborted.
    bool IterateExtArmaturType(const TCustomDimension* ADimension, const TTDB40ExtArmaturTypeMethod& AMethode) override
    {
        bool abort = false;
        if (FindExtArmatur(ADimension))
            AMethode(this, abort);
        return !abort;
    }

protected:
    void SetCaption(const QString& caption) { m_caption = caption; }

private:
    QString m_caption;
};

/// A type of flanged valves, with the face-to-face series of its kind.
class TTDB40ExtFlanschArmaturType : public TTDB40ExtArmaturType<TTDB40ExtFlanschArmatur> {
    NL_OBJECT(TTDB40ExtFlanschArmaturType, TTDB40ExtArmaturType<TTDB40ExtFlanschArmatur>)
public:
    using TTDB40ExtArmaturType<TTDB40ExtFlanschArmatur>::TTDB40ExtArmaturType;
    using TTDB40ExtArmaturType<TTDB40ExtFlanschArmatur>::IterateExtArmaturType;
    using TTDB40ExtArmaturType<TTDB40ExtFlanschArmatur>::FillList;

    TEN_558_1 EN_558_1() const { return m_en5581; }
    /// The first valve of the dimension offered for the pressure; none when no valve is.
    TTDB40ExtFlanschArmatur* FindExtFlanschArmatur(const TCustomDimension* ADimension, TNenndruckTyp ANenndruck) const;
    bool IterateExtArmaturType(const TCustomDimension* ADimension, TNenndruckTyp ANenndruck,
                               const TTDB40ExtArmaturTypeMethod& AMethode) override;
    /// Adds the type once, with its path, when one of its valves fits.
    void FillList(const TCustomDimension* ADimension, TNenndruckTyp ANenndruck, nlib::TStringList& AList) override;
    /// The caption, then the series of the nearest flanged kind above (None without one).
    void Setup() override;

private:
    TEN_558_1 m_en5581 = TEN_558_1::None;
};

/// A type of threaded valves.
class TTDB40ExtGewindeArmaturType : public TTDB40ExtArmaturType<TTDB40ExtGewindeArmatur> {
    NL_OBJECT(TTDB40ExtGewindeArmaturType, TTDB40ExtArmaturType<TTDB40ExtGewindeArmatur>)
public:
    using TTDB40ExtArmaturType<TTDB40ExtGewindeArmatur>::TTDB40ExtArmaturType;
    using TTDB40ExtArmaturType<TTDB40ExtGewindeArmatur>::FillList;
    TTDB40ExtendedArmatur* FindExtArmatur(const TCustomDimension* ADimension) const override;
    void FillList(const TCustomDimension* ADimension, nlib::TStringList& AList) override;
    void Setup() override;
};

/// A type of press-fitting valves.
class TTDB40ExtPressfiArmaturType : public TTDB40ExtArmaturType<TTDB40ExtPressfiArmatur> {
    NL_OBJECT(TTDB40ExtPressfiArmaturType, TTDB40ExtArmaturType<TTDB40ExtPressfiArmatur>)
public:
    using TTDB40ExtArmaturType<TTDB40ExtPressfiArmatur>::TTDB40ExtArmaturType;
    using TTDB40ExtArmaturType<TTDB40ExtPressfiArmatur>::FillList;
    TTDB40ExtendedArmatur* FindExtArmatur(const TCustomDimension* ADimension) const override;
    void FillList(const TCustomDimension* ADimension, nlib::TStringList& AList) override;
    void Setup() override;
};

/// A kind of flanged valves of a face-to-face series: named after the series when it has one.
class TTDB40ExtFlanschArmaturArt : public TTDB40ExtArmaturNode<TTDB40ExtFlanschArmaturType> {
    NL_OBJECT(TTDB40ExtFlanschArmaturArt, TTDB40ExtArmaturNode<TTDB40ExtFlanschArmaturType>)
public:
    using TTDB40ExtArmaturNode<TTDB40ExtFlanschArmaturType>::TTDB40ExtArmaturNode;

    TEN_558_1 EN5581() const { return m_en5581; }
    void SetEN5581(TEN_558_1 v) { m_en5581 = v; }
    /// "FTF-n" of the series; the stored name without series.
    QString GetName() override;
    /// Stores the name and takes the series away.
    void SetName(const QString& name) override;

private:
    TEN_558_1 m_en5581 = TEN_558_1::None;
};

class TTDB40ExtGewindeArmaturArt : public TTDB40ExtArmaturNode<TTDB40ExtGewindeArmaturType> {
    NL_OBJECT(TTDB40ExtGewindeArmaturArt, TTDB40ExtArmaturNode<TTDB40ExtGewindeArmaturType>)
public:
    using TTDB40ExtArmaturNode<TTDB40ExtGewindeArmaturType>::TTDB40ExtArmaturNode;
};

class TTDB40ExtPressfiArmaturArt : public TTDB40ExtArmaturNode<TTDB40ExtPressfiArmaturType> {
    NL_OBJECT(TTDB40ExtPressfiArmaturArt, TTDB40ExtArmaturNode<TTDB40ExtPressfiArmaturType>)
public:
    using TTDB40ExtArmaturNode<TTDB40ExtPressfiArmaturType>::TTDB40ExtArmaturNode;
};

/// A manufacturer of flanged valves, with its kinds.
class TTDB40ExtFlanschArmaturHersteller : public TTDB40ExtArmaturNode<TTDB40ExtFlanschArmaturArt> {
    NL_OBJECT(TTDB40ExtFlanschArmaturHersteller, TTDB40ExtArmaturNode<TTDB40ExtFlanschArmaturArt>)
public:
    using TTDB40ExtArmaturNode<TTDB40ExtFlanschArmaturArt>::TTDB40ExtArmaturNode;
};

class TTDB40ExtGewindeArmaturHersteller : public TTDB40ExtArmaturNode<TTDB40ExtGewindeArmaturArt> {
    NL_OBJECT(TTDB40ExtGewindeArmaturHersteller, TTDB40ExtArmaturNode<TTDB40ExtGewindeArmaturArt>)
public:
    using TTDB40ExtArmaturNode<TTDB40ExtGewindeArmaturArt>::TTDB40ExtArmaturNode;
};

class TTDB40ExtPressfiArmaturHersteller : public TTDB40ExtArmaturNode<TTDB40ExtPressfiArmaturArt> {
    NL_OBJECT(TTDB40ExtPressfiArmaturHersteller, TTDB40ExtArmaturNode<TTDB40ExtPressfiArmaturArt>)
public:
    using TTDB40ExtArmaturNode<TTDB40ExtPressfiArmaturArt>::TTDB40ExtArmaturNode;
};

/// "Flansch": the manufacturers of flanged valves.
class TTDB40ExtFlanschArmaturStuTyp : public TTDB40ExtArmaturNode<TTDB40ExtFlanschArmaturHersteller> {
    NL_OBJECT(TTDB40ExtFlanschArmaturStuTyp, TTDB40ExtArmaturNode<TTDB40ExtFlanschArmaturHersteller>)
public:
    using TTDB40ExtArmaturNode<TTDB40ExtFlanschArmaturHersteller>::TTDB40ExtArmaturNode;
    QString GetName() override { return QStringLiteral("Flansch"); }
};

/// "Gewinde": the manufacturers of threaded valves.
class TTDB40ExtGewindeArmaturStuTyp : public TTDB40ExtArmaturNode<TTDB40ExtGewindeArmaturHersteller> {
    NL_OBJECT(TTDB40ExtGewindeArmaturStuTyp, TTDB40ExtArmaturNode<TTDB40ExtGewindeArmaturHersteller>)
public:
    using TTDB40ExtArmaturNode<TTDB40ExtGewindeArmaturHersteller>::TTDB40ExtArmaturNode;
    QString GetName() override { return QStringLiteral("Gewinde"); }
};

/// "Pressfitting": the manufacturers of press-fitting valves.
class TTDB40ExtPressfiArmaturStuTyp : public TTDB40ExtArmaturNode<TTDB40ExtPressfiArmaturHersteller> {
    NL_OBJECT(TTDB40ExtPressfiArmaturStuTyp, TTDB40ExtArmaturNode<TTDB40ExtPressfiArmaturHersteller>)
public:
    using TTDB40ExtArmaturNode<TTDB40ExtPressfiArmaturHersteller>::TTDB40ExtArmaturNode;
    QString GetName() override { return QStringLiteral("Pressfitting"); }
};

/// "Individuell": the manufacturer valve catalogue with its three fixed connection kinds
/// (flanged, threaded, press-fitting), created with it, in child, stored and construction order.
class TTDB40ExtendedArmaturGrp : public nlib::TNLCustomNode {
    NL_OBJECT(TTDB40ExtendedArmaturGrp, nlib::TNLCustomNode)
public:
    explicit TTDB40ExtendedArmaturGrp(nlib::TNLCustomNode* parent = nullptr);
    ~TTDB40ExtendedArmaturGrp() override;

    uint16_t GetSegmentID() const override { return 104; }
    QString GetName() override { return QStringLiteral("Individuell"); }
    int32_t GetCount() const override { return 3; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override;

    TTDB40ExtFlanschArmaturStuTyp* FlanschArmatur() const { return m_flanschArmatur; }
    TTDB40ExtGewindeArmaturStuTyp* GewindeArmatur() const { return m_gewindeArmatur; }
    TTDB40ExtPressfiArmaturStuTyp* PressfiArmatur() const { return m_pressfiArmatur; }

    /// By nozzle type: stFlansch and stLosflansch the flanged types with the pressure,
    /// stGewinde and stPressfitting theirs without; false for any other type.
    bool IterateExtArmaturType(TStutzenTyp AStutzenTyp, const TCustomDimension* ADimension, TNenndruckTyp ANenndruck,
                               const TTDB40ExtArmaturTypeMethod& AMethode);
    /// The list becomes the fitting types in tree order: their paths below the connection
    /// kind with the type nodes; empty for the other nozzle types.
    void FillList(TStutzenTyp AStutzenTyp, const TCustomDimension* ADimension, TNenndruckTyp ANenndruck,
                  nlib::TStringList& AList);
    /// Appends the CSV rows of every valve: flanged, threaded, then press-fitting.
    void FillList(nlib::TStringList& AList);

    /// Replaces the catalogue by the earlier generation's valve file (document element
    /// "ArmaturGrp" with the groups "Flansch", "Whitworth Rohrgewinde" and "Pressfitting").
    /// The file is read into a catalogue of its own, which takes the place of this one's
    /// manufacturers only when the whole file was read: a file that cannot be loaded (shown
    /// through the application's error display), a failed structure check ("Assertion
    /// fehlgeschlagen" with the check's number) or a number that cannot be read raises and
    /// leaves the catalogue as it was. A file without a usable encoding declaration is read as
    /// Latin-1, so that its umlauts survive.
    void LoadTDB30ArmaturData(const QString& AFilename);

private:
    TTDB40ExtFlanschArmaturStuTyp* m_flanschArmatur;
    TTDB40ExtGewindeArmaturStuTyp* m_gewindeArmatur;
    TTDB40ExtPressfiArmaturStuTyp* m_pressfiArmatur;
};

void RegisterTypesOfTDB40ArmaturGrpExtended();

} // namespace tdb40
