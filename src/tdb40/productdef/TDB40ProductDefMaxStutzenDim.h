#pragma once

#include "nlib/core/NLib5Types.h"
#include "nlib/core/TNLCustomNode.h"

#include <cstdint>

namespace tdb40 {

// The largest nozzle dimensions a distributor body allows, by side and chamber. The values are
// the integer keys of the dimension series (DN values); 0 is a limit not set and is answered
// as such.

/// The limits of one nozzle list of a multi-chamber body: set on the body, fed through
/// reduced, fed through straight, and whether the nozzle is reduced outside.
class TStuListMaxStutzenDim : public nlib::TNLCustomNode {
    NL_OBJECT(TStuListMaxStutzenDim, nlib::TNLCustomNode)
public:
    using nlib::TNLCustomNode::TNLCustomNode;

    int32_t Aufgestellt() const { return m_aufgestellt; }
    void SetAufgestellt(int32_t v) { m_aufgestellt = v; }
    int32_t Reduziert() const { return m_reduziert; }
    void SetReduziert(int32_t v) { m_reduziert = v; }
    int32_t Gerade() const { return m_gerade; }
    void SetGerade(int32_t v) { m_gerade = v; }
    bool AussenReduzieren() const { return m_aussenReduzieren; }
    void SetAussenReduzieren(bool v) { m_aussenReduzieren = v; }

private:
    int32_t m_aufgestellt = 0;
    int32_t m_reduziert = 0;
    int32_t m_gerade = 0;
    bool m_aussenReduzieren = false;
};

/// One chamber of a two-chamber square body: front/back faces and its own end face.
class TKammerMaxStuDim : public nlib::TNLCustomNode {
    NL_OBJECT(TKammerMaxStuDim, nlib::TNLCustomNode)
public:
    using nlib::TNLCustomNode::TNLCustomNode;

    int32_t VorneHinten() const { return m_vorneHinten; }
    void SetVorneHinten(int32_t v) { m_vorneHinten = v; }
    int32_t Stirn() const { return m_stirn; }
    void SetStirn(int32_t v) { m_stirn = v; }

private:
    int32_t m_vorneHinten = 0;
    int32_t m_stirn = 0;
};

/// A tube chamber: the largest dimension at all and the standard one.
class TKammerRundMaxStuDim : public nlib::TNLCustomNode {
    NL_OBJECT(TKammerRundMaxStuDim, nlib::TNLCustomNode)
public:
    using nlib::TNLCustomNode::TNLCustomNode;

    int32_t Maximal() const { return m_maximal; }
    void SetMaximal(int32_t v) { m_maximal = v; }
    int32_t Standard() const { return m_standard; }
    void SetStandard(int32_t v) { m_standard = v; }

private:
    int32_t m_maximal = 0;
    int32_t m_standard = 0;
};

/// One tube chamber of a round-tube Q body: as a tube chamber, plus the reduced end face.
class TKammerRundQMaxStuDim : public nlib::TNLCustomNode {
    NL_OBJECT(TKammerRundQMaxStuDim, nlib::TNLCustomNode)
public:
    using nlib::TNLCustomNode::TNLCustomNode;

    int32_t Maximal() const { return m_maximal; }
    void SetMaximal(int32_t v) { m_maximal = v; }
    int32_t Standard() const { return m_standard; }
    void SetStandard(int32_t v) { m_standard = v; }
    int32_t StirnReduziert() const { return m_stirnReduziert; }
    void SetStirnReduziert(int32_t v) { m_stirnReduziert = v; }

private:
    int32_t m_maximal = 0;
    int32_t m_standard = 0;
    int32_t m_stirnReduziert = 0;
};

/// The end cap of a tube body: standard and reduced.
class TEndbodenRundMaxStuDim : public nlib::TNLCustomNode {
    NL_OBJECT(TEndbodenRundMaxStuDim, nlib::TNLCustomNode)
public:
    using nlib::TNLCustomNode::TNLCustomNode;

    int32_t Standard() const { return m_standard; }
    void SetStandard(int32_t v) { m_standard = v; }
    int32_t Reduziert() const { return m_reduziert; }
    void SetReduziert(int32_t v) { m_reduziert = v; }

private:
    int32_t m_standard = 0;
    int32_t m_reduziert = 0;
};

/// Base of the maximum-nozzle-dimension object a distributor definition owns. The chamber
/// index is 0-based. The base allows nothing: High is 0, Midd and Low answer High, the
/// smallest dimension is 0 and no nozzle is reduced outside.
class TCustomMaxStutzenDim : public nlib::TNLCustomNode {
    NL_OBJECT(TCustomMaxStutzenDim, nlib::TNLCustomNode)
public:
    using nlib::TNLCustomNode::TNLCustomNode;

    virtual int32_t GetMaxDimWertHigh(nlib::TNLSide side, int32_t kammerIndex) const;
    virtual int32_t GetMaxDimWertMidd(nlib::TNLSide side, int32_t kammerIndex) const;
    virtual int32_t GetMaxDimWertLow(nlib::TNLSide side, int32_t kammerIndex) const;
    virtual int32_t GetMinDimWert(nlib::TNLSide side, int32_t kammerIndex) const;
    virtual bool GetAussenReduzieren(nlib::TNLSide side) const;
};

/// Single-chamber body: top/bottom, front/back, end faces; the chamber index does not matter.
class TMaxStutzenDim1K : public TCustomMaxStutzenDim {
    NL_OBJECT(TMaxStutzenDim1K, TCustomMaxStutzenDim)
public:
    using TCustomMaxStutzenDim::TCustomMaxStutzenDim;

    int32_t GetMaxDimWertHigh(nlib::TNLSide side, int32_t kammerIndex) const override;

    int32_t ObenUnten() const { return m_obenUnten; }
    void SetObenUnten(int32_t v) { m_obenUnten = v; }
    int32_t VorneHinten() const { return m_vorneHinten; }
    void SetVorneHinten(int32_t v) { m_vorneHinten = v; }
    int32_t Stirn() const { return m_stirn; }
    void SetStirn(int32_t v) { m_stirn = v; }

private:
    int32_t m_obenUnten = 0;
    int32_t m_vorneHinten = 0;
    int32_t m_stirn = 0;
};

/// Round-tube body: the tube chamber for the four faces along it, the end cap for the ends.
class TMaxStutzenDimRundrohr : public TCustomMaxStutzenDim {
    NL_OBJECT(TMaxStutzenDimRundrohr, TCustomMaxStutzenDim)
public:
    explicit TMaxStutzenDimRundrohr(nlib::TNLCustomNode* parent = nullptr);
    ~TMaxStutzenDimRundrohr() override;

    int32_t GetMaxDimWertHigh(nlib::TNLSide side, int32_t kammerIndex) const override;
    int32_t GetMaxDimWertLow(nlib::TNLSide side, int32_t kammerIndex) const override;

    TKammerRundMaxStuDim* Kammer() const { return m_kammer; }
    TEndbodenRundMaxStuDim* Endboden() const { return m_endboden; }

private:
    TKammerRundMaxStuDim* m_kammer;
    TEndbodenRundMaxStuDim* m_endboden;
};

/// Base of the two-chamber bodies: the top (main) and bottom (secondary) nozzle lists. Other
/// sides answer 0 here; the kinds answer them by chamber.
class TMehrKammerMaxStutzenDim : public TCustomMaxStutzenDim {
    NL_OBJECT(TMehrKammerMaxStutzenDim, TCustomMaxStutzenDim)
public:
    explicit TMehrKammerMaxStutzenDim(nlib::TNLCustomNode* parent = nullptr);
    ~TMehrKammerMaxStutzenDim() override;

    int32_t GetMaxDimWertHigh(nlib::TNLSide side, int32_t kammerIndex) const override;
    int32_t GetMaxDimWertMidd(nlib::TNLSide side, int32_t kammerIndex) const override;
    int32_t GetMaxDimWertLow(nlib::TNLSide side, int32_t kammerIndex) const override;
    bool GetAussenReduzieren(nlib::TNLSide side) const override;

    TStuListMaxStutzenDim* Haupt() const { return m_haupt; }
    TStuListMaxStutzenDim* Neben() const { return m_neben; }

protected:
    /// The nozzle list of a top or bottom side; none for the other sides.
    TStuListMaxStutzenDim* StuList(nlib::TNLSide side) const;

private:
    TStuListMaxStutzenDim* m_haupt;
    TStuListMaxStutzenDim* m_neben;
};

/// Double chamber, Typ Q and LUNOX double chamber: square chambers side by side.
class TMaxStutzenDim2K : public TMehrKammerMaxStutzenDim {
    NL_OBJECT(TMaxStutzenDim2K, TMehrKammerMaxStutzenDim)
public:
    explicit TMaxStutzenDim2K(nlib::TNLCustomNode* parent = nullptr);
    ~TMaxStutzenDim2K() override;

    int32_t GetMaxDimWertHigh(nlib::TNLSide side, int32_t kammerIndex) const override;
    int32_t GetMaxDimWertLow(nlib::TNLSide side, int32_t kammerIndex) const override;

    /// The first chamber for 0, the second for 1, none otherwise.
    TKammerMaxStuDim* GetKammer(int32_t kammerIndex) const;
    TKammerMaxStuDim* Kammer1() const { return m_kammer1; }
    TKammerMaxStuDim* Kammer2() const { return m_kammer2; }
    /// The limit of the whole end face.
    int32_t Stirn() const { return m_stirn; }
    void SetStirn(int32_t v) { m_stirn = v; }

private:
    TKammerMaxStuDim* m_kammer1;
    TKammerMaxStuDim* m_kammer2;
    int32_t m_stirn = 0;
};

/// Round-tube Q: two tube chambers.
class TMaxStutzenDimRundrohrQ : public TMehrKammerMaxStutzenDim {
    NL_OBJECT(TMaxStutzenDimRundrohrQ, TMehrKammerMaxStutzenDim)
public:
    explicit TMaxStutzenDimRundrohrQ(nlib::TNLCustomNode* parent = nullptr);
    ~TMaxStutzenDimRundrohrQ() override;

    int32_t GetMaxDimWertHigh(nlib::TNLSide side, int32_t kammerIndex) const override;
    int32_t GetMaxDimWertLow(nlib::TNLSide side, int32_t kammerIndex) const override;

    /// The first chamber for 0, the second for 1, none otherwise.
    TKammerRundQMaxStuDim* GetKammer(int32_t kammerIndex) const;
    TKammerRundQMaxStuDim* Kammer1() const { return m_kammer1; }
    TKammerRundQMaxStuDim* Kammer2() const { return m_kammer2; }

private:
    TKammerRundQMaxStuDim* m_kammer1;
    TKammerRundQMaxStuDim* m_kammer2;
};

void RegisterTypesOfTDB40ProductDefMaxStutzenDim();

} // namespace tdb40
