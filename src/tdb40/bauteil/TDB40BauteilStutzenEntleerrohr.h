#pragma once

#include "tdb40/bauteil/TDB40BauteilStutzenMuffe.h"

namespace tdb40 {

/// A drain pipe: a socket whose inner thread is drawn only over the thread length at its
/// upper end. Volumes, diameters and the 3-D part (thread over the whole length) are the
/// socket's.
class TBauEntleerrohr : public TBauMuffe {
    NL_OBJECT(TBauEntleerrohr, TBauMuffe)
public:
    using TBauMuffe::TBauMuffe;

    double GewindeLaenge() const { return m_gewindeLaenge; }
    void SetGewindeLaenge(double v) { m_gewindeLaenge = v; }

    Tk40BauteilTyp GetBauteilTyp() const override { return Tk40BauteilTyp::Stu_Entleerrohr; }
    QString GetTypTitle() override { return QStringLiteral("Entleerrohr"); }
    /// The socket's values, then "Hg".
    void TDB30Import(TTDB30ImportHandler& importHandler) override;
    /// The inner thread over the thread length; none without thread.
    nlib::TNLGraphicGroup* GetGewindeGraphic(nlib::TNLSight ADirection) override;

private:
    double m_gewindeLaenge = 0;
};

/// "Entleerrohr": the drain pipes of a material.
class TBauEntleerrohrLinkList : public TCustomWSLinkList<TBauEntleerrohr> {
    NL_OBJECT(TBauEntleerrohrLinkList, TCustomWSLinkList<TBauEntleerrohr>)
public:
    using TCustomWSLinkList<TBauEntleerrohr>::TCustomWSLinkList;
    QString GetName() override { return QStringLiteral("Entleerrohr"); }
};

void RegisterTypesOfTDB40BauteilStutzenEntleerrohr();

} // namespace tdb40
