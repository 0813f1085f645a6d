#pragma once

#include "tdb40/bauteil/TDB40BauteilRohr.h"
#include "nlib/core/TNLOwned.h"

namespace tdb40 {

/// Base of the threaded catalogue parts: a thread dimension and its outside thread added to
/// the tube drawing at the top end.
class TBauCustomGewindeRohr : public TBauCustomRohr {
    NL_OBJECT(TBauCustomGewindeRohr, TBauCustomRohr)
public:
    explicit TBauCustomGewindeRohr(nlib::TNLCustomNode* parent = nullptr);
    ~TBauCustomGewindeRohr() override;

    TGewindeDimensionLink* DimLink() const { return m_dimLink; }
    nlib::TNLCustomLink* GetDimensionLink() const override;
    /// The linked thread's name; empty without.
    QString GewindeName() const;
    using TBauCustomRohr::GetGraphic;
    /// The tube drawing and, with a thread, its drawing at the top end (moved by (0, ASize) in
    /// side views).
    nlib::TNLGraphicGroup* GetGraphic(nlib::TNLSight ADirection, double ASize, int32_t ABrushID) override;
    /// The outer thread of the linked dimension with its usable length; none without.
    virtual nlib::TNLGraphicGroup* GetGewindeGraphic(nlib::TNLSight ADirection);

private:
    nlib::TNLOwned<TGewindeDimensionLink> m_dimLink;
};

/// The threaded tube (DIN 2440 steel, stainless for thread cutting): the diameter of its
/// thread, a tube with a tapered outside thread as its part.
class TBauGewindeRohr : public TBauCustomGewindeRohr {
    NL_OBJECT(TBauGewindeRohr, TBauCustomGewindeRohr)
public:
    using TBauCustomGewindeRohr::TBauCustomGewindeRohr;

    double MaxProfilLaenge() const { return m_maxProfilLaenge; }
    void SetMaxProfilLaenge(double v) { m_maxProfilLaenge = v; }
    double GetDurchm() const override;
    void SetDurchm(double value) override;
    Tk40BauteilTyp GetBauteilTyp() const override { return Tk40BauteilTyp::Rhr_GewindeRohr; }
    QString GetTypTitle() override { return QStringLiteral("Gewinderohr"); }
    /// The thread's name and a blank ahead of the tube title when there is a thread.
    QString GetMeasurementTitle() override;
    using TBauCustomGewindeRohr::CreatePart;
    /// An assembly, empty without size or thread: the outside-thread tube (D, size, s, usable
    /// thread length, taper 1:16) and the thread's outer part at the end of the size.
    nlib::TOCC_Node* CreatePart(double ASize) override;
    /// The tube's values, then the thread from "GewindeID", or from "DimensionID" when that
    /// cannot be read; only a thread dimension links.
    void TDB30Import(TTDB30ImportHandler& importHandler) override;

protected:
    void DoChange() override;

private:
    double m_maxProfilLaenge = 0;
};

/// Named by its material: "Gewinderohr DIN 2440" for steel, "Rohr zum Gewindeschneiden" for
/// stainless steel, empty otherwise.
class TBauGewindeRohrLinkList : public TCustomWSLinkList<TBauGewindeRohr> {
    NL_OBJECT(TBauGewindeRohrLinkList, TCustomWSLinkList<TBauGewindeRohr>)
public:
    using TCustomWSLinkList<TBauGewindeRohr>::TCustomWSLinkList;
    QString GetName() override;
};

using TBauGewindeRohrLink = nlib::TNLLink<TBauGewindeRohr>;

void RegisterTypesOfTDB40BauteilGewindeRohr();

} // namespace tdb40
