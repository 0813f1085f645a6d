#pragma once

#include "tdb40/bauteil/TDB40BauteilStutzenMuffe.h"
#include "nlib/core/TNLOwned.h"

namespace tdb40 {

/// The distributor connection piece that closes a chamber: a cap with a flared foot of
/// DurchmAussen, a shaft of DurchmInnen, a rounded top edge, a threaded boss at its top and,
/// optionally, a drain socket on its side at AbstandMuffe. Laenge is its overall height and
/// Wandst the sheet's wall. It owns the link to its drain socket, not the socket. It has no
/// part builder: its 3-D part comes from its CAD file only.
class TBauVertAnschlMuffe : public TBauMuffe {
    NL_OBJECT(TBauVertAnschlMuffe, TBauMuffe)
public:
    explicit TBauVertAnschlMuffe(nlib::TNLCustomNode* parent = nullptr);
    ~TBauVertAnschlMuffe() override;

    double DurchmAussen() const { return m_durchmAussen; }
    void SetDurchmAussen(double v) { m_durchmAussen = v; }
    double DurchmInnen() const { return m_durchmInnen; }
    void SetDurchmInnen(double v) { m_durchmInnen = v; }
    TBauMuffeLink* MuffeLink() const { return m_muffeLink; }
    double GewLaenge() const { return m_gewLaenge; }
    void SetGewLaenge(double v) { m_gewLaenge = v; }
    double AbstandMuffe() const { return m_abstandMuffe; }
    void SetAbstandMuffe(double v) { m_abstandMuffe = v; }
    double Radius1() const { return m_radius1; }
    void SetRadius1(double v) { m_radius1 = v; }
    /// The weld seam of the foot: 4 DurchmAussen.
    double GetSchweissLaenge() const { return 4 * m_durchmAussen; }

    Tk40BauteilTyp GetBauteilTyp() const override { return Tk40BauteilTyp::Stu_VertAnschlMuffe; }
    QString GetTypTitle() override { return QStringLiteral("Verteileranschlussstück"); }
    /// The thread's name; empty without.
    QString GetMeasurementTitle() override { return GewindeName(); }
    double GetLichtesVolumen() override { return 0; }
    double GetMaterialVolumen() override { return 0; }
    double GetAussenFlaeche() override { return 0; }
    using TBauMuffe::CreatePart;
    /// None: no part builder.
    nlib::TOCC_Node* CreatePart(double) override { return nullptr; }
    /// The component's CAD file turned by -90 degrees about C.
    nlib::TOCC_Node* CreateCADFilePart() override;
    using TBauMuffe::GetGraphic;
    /// The profile from the sides, with the drain socket in front (turned 90 degrees), behind
    /// (turned -90 degrees) and as its end view from the left; the inner thread at the top.
    /// From above and under only the thread. The size is not used.
    nlib::TNLGraphicGroup* GetGraphic(nlib::TNLSight ADirection, double ASize, int32_t ABrushID) override;

private:
    double m_durchmAussen = 0;
    double m_durchmInnen = 0;
    nlib::TNLOwned<TBauMuffeLink> m_muffeLink;
    double m_gewLaenge = 0;
    double m_abstandMuffe = 0;
    double m_radius1 = 0;
};

/// "Verteileranschlussmuffe": the distributor connection pieces of a material.
class TBauVertAnschlMuffeLinkList : public TCustomWSLinkList<TBauVertAnschlMuffe> {
    NL_OBJECT(TBauVertAnschlMuffeLinkList, TCustomWSLinkList<TBauVertAnschlMuffe>)
public:
    using TCustomWSLinkList<TBauVertAnschlMuffe>::TCustomWSLinkList;
    QString GetName() override { return QStringLiteral("Verteileranschlussmuffe"); }
};

using TBauVertAnschlMuffeLink = nlib::TNLLink<TBauVertAnschlMuffe>;

void RegisterTypesOfTDB40BauteilStutzenVertAnschlMuffe();

} // namespace tdb40
