#pragma once

#include "k40/abschnitt/Tk40AbschnittItem.h"

namespace k40 {

/// The closing link at either end of the section list: it ends the chain of sections.
class Tk40AbschlussAbschnVerkn : public Tk40AbschnittVerknuepfung {
    NL_OBJECT(Tk40AbschlussAbschnVerkn, Tk40AbschnittVerknuepfung)
public:
    using Tk40AbschnittVerknuepfung::Tk40AbschnittVerknuepfung;

    QString GetName() override { return QStringLiteral("  Abschluss"); }
    tdb40::Tk40AbschnVerknTyp GetAbschnVerknTyp() override { return tdb40::Tk40AbschnVerknTyp::Abschluss; }
};

/// The first item of every section list. It anchors the chain at the origin and carries the
/// product's rotation in the plan view: 180 for a new product, any angle the user sets kept
/// within 0 to 360.
class Tk40LiAbschlAbschnVerkn : public Tk40AbschlussAbschnVerkn {
    NL_OBJECT(Tk40LiAbschlAbschnVerkn, Tk40AbschlussAbschnVerkn)
public:
    using Tk40AbschlussAbschnVerkn::Tk40AbschlussAbschnVerkn;

    bool GetWinkelVisible() override { return true; }
    bool GetWinkelReadOnly() override { return false; }

    void ValidateWinkel(nlib::TNLSuperValue* ASender, bool& AValid) override;
    /// The turn alone: the closing link has no pivot.
    void ValidateRelMatrix(nlib::TNLSuperValue* ASender, bool& AValid) override;
    /// The identity at first; afterwards what it holds.
    void ValidateAbsMatrixA(nlib::TNLSuperValue* ASender, bool& AValid) override;
    /// The origin at first; afterwards what it holds.
    void ValidateAbsPositionA(nlib::TNLSuperValue* ASender, bool& AValid) override;
};

/// The last item of every section list.
class Tk40ReAbschlAbschnVerkn : public Tk40AbschlussAbschnVerkn {
    NL_OBJECT(Tk40ReAbschlAbschnVerkn, Tk40AbschlussAbschnVerkn)
public:
    using Tk40AbschlussAbschnVerkn::Tk40AbschlussAbschnVerkn;
};

void RegisterTypesOfTk40AbschlussAbschnVerkn();

} // namespace k40
