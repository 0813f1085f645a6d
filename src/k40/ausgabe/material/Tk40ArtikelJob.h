#pragma once

#include "k40/intf/Ik40ArtikelJob.h"
#include "k40/intf/Ik40ArtikelJobList.h"
#include "k40/intf/Ik40GehrungSaegenArtikelJob.h"
#include "k40/intf/Ik40HandSchweissenArtikelJob.h"
#include "k40/intf/Ik40HorizGehrungSaegenArtikelJob.h"
#include "k40/intf/Ik40RundschweissmaschineArtikelJob.h"
#include "k40/intf/Ik40SaegenArtikelJob.h"
#include "k40/intf/Ik40SchweissenArtikelJob.h"
#include "k40/intf/Ik40StutzenaufsetzenSchweissenArtikelJob.h"
#include "k40/intf/Ik40VertiGehrungSaegenArtikelJob.h"
#include "nlib/core/TNLCustomNode.h"
#include "nlib/core/TNLListNode.h"

#include <QString>

#include <functional>

// The work steps that turn stock material into one piece of an article: straight and mitre
// saw cuts and welds, and the list an article or article quantity keeps them in.

namespace k40 {

/// The base of every job: neither saw nor weld, no kerf, no sizes. Two jobs are similar only
/// when they are of exactly the same class; the kinds compare their own values on top.
class Tk40ArtikelJob : public nlib::TNLNode, public virtual Ik40ArtikelJob {
    NL_OBJECT(Tk40ArtikelJob, nlib::TNLNode)
public:
    using nlib::TNLNode::TNLNode;

    bool IsSaegen() const override { return false; }
    bool IsSchweissen() const override { return false; }
    virtual bool IsBrennen() const { return false; }
    double SchnittBreite() const override { return 0.0; }
    double SaegeHoehe() const override { return 0.0; }
    double SaegeLaenge() const override { return 0.0; }
    bool IsSimilar(const nlib::TNLCustomObject* AOther) const override;
    bool IsSimilarJob(const nlib::TNLCustomObject* AOther) const override { return IsSimilar(AOther); }
};

/// A straight saw cut across a profile or tube: the cut's length and height and the kerf it
/// consumes. Its name tells the length of the piece it cuts.
class Tk40SaegenArtikelJob : public Tk40ArtikelJob, public virtual Ik40SaegenArtikelJob {
    NL_OBJECT(Tk40SaegenArtikelJob, Tk40ArtikelJob)
public:
    using Tk40ArtikelJob::Tk40ArtikelJob;

    bool IsSaegen() const override { return true; }
    double SchnittBreite() const override { return FSchnittbreite; }
    double SaegeHoehe() const override { return FSaegeHoehe; }
    double SaegeLaenge() const override { return FSaegeLaenge; }
    double GetSchnittbreite() const override { return FSchnittbreite; }
    double GetSaegeLaenge() const override { return FSaegeLaenge; }
    double GetSaegeHoehe() const override { return FSaegeHoehe; }
    bool IsSimilar(const nlib::TNLCustomObject* AOther) const override;
    bool IsSimilarSaegen(const nlib::TNLCustomObject* AOther) const override { return IsSimilar(AOther); }
    /// The size of the article (or article quantity) above the job in millimetres; 0 without one.
    virtual double BauteilLaenge() const;
    /// "Sägen %.2f mm" with the piece length.
    QString GetName() override;

    void SetSaegeLaenge(double v) { FSaegeLaenge = v; }
    void SetSaegeHoehe(double v) { FSaegeHoehe = v; }
    double Schnittbreite() const { return FSchnittbreite; }
    void SetSchnittbreite(double v) { FSchnittbreite = v; }
    bool NachBrennschneiden() const { return FNachBrennschneiden; }
    void SetNachBrennschneiden(bool v) { FNachBrennschneiden = v; }

private:
    double FSaegeLaenge = 0.0;
    double FSaegeHoehe = 0.0;
    double FSchnittbreite = 0.0;
    bool FNachBrennschneiden = false;
};

/// A saw cut at a mitre angle (degrees).
class Tk40GehrungSaegenArtikelJob : public Tk40SaegenArtikelJob, public virtual Ik40GehrungSaegenArtikelJob {
    NL_OBJECT(Tk40GehrungSaegenArtikelJob, Tk40SaegenArtikelJob)
public:
    using Tk40SaegenArtikelJob::Tk40SaegenArtikelJob;

    double GetSaegeWinkel() const override { return FSaegeWinkel; }
    double SaegeWinkel() const { return FSaegeWinkel; }
    void SetSaegeWinkel(double v) { FSaegeWinkel = v; }
    bool IsSimilar(const nlib::TNLCustomObject* AOther) const override;
    QString GetName() override;

protected:
    /// The name's pattern with the length and the angle.
    virtual QString NameFormat() const;

private:
    double FSaegeWinkel = 0.0;
};

class Tk40HorizGehrungSaegenArtikelJob : public Tk40GehrungSaegenArtikelJob,
                                         public virtual Ik40HorizGehrungSaegenArtikelJob {
    NL_OBJECT(Tk40HorizGehrungSaegenArtikelJob, Tk40GehrungSaegenArtikelJob)
public:
    using Tk40GehrungSaegenArtikelJob::Tk40GehrungSaegenArtikelJob;

protected:
    QString NameFormat() const override;
};

/// A vertical mitre: the piece grows by the production offset, which the name shows in place
/// of the piece length.
class Tk40VertiGehrungSaegenArtikelJob : public Tk40GehrungSaegenArtikelJob,
                                         public virtual Ik40VertiGehrungSaegenArtikelJob {
    NL_OBJECT(Tk40VertiGehrungSaegenArtikelJob, Tk40GehrungSaegenArtikelJob)
public:
    using Tk40GehrungSaegenArtikelJob::Tk40GehrungSaegenArtikelJob;

    double BauteilLaenge() const override { return FFertigungsOffset; }
    double FertigungsOffset() const { return FFertigungsOffset; }
    void SetFertigungsOffset(double v) { FFertigungsOffset = v; }
    bool IsSimilar(const nlib::TNLCustomObject* AOther) const override;

protected:
    QString NameFormat() const override;

private:
    double FFertigungsOffset = 0.0;
};

/// A weld: seam length and wall thickness. The weld kinds are similar by class alone.
class Tk40SchweissenArtikelJob : public Tk40ArtikelJob, public virtual Ik40SchweissenArtikelJob {
    NL_OBJECT(Tk40SchweissenArtikelJob, Tk40ArtikelJob)
public:
    using Tk40ArtikelJob::Tk40ArtikelJob;

    bool IsSchweissen() const override { return true; }
    double GetNahtLaenge() const override { return FNahtLaenge; }
    double GetWandst() const override { return FWandst; }
    double NahtLaenge() const { return FNahtLaenge; }
    void SetNahtLaenge(double v) { FNahtLaenge = v; }
    double Wandst() const { return FWandst; }
    void SetWandst(double v) { FWandst = v; }
    /// "Schweißen %.0f mm" with the seam length.
    QString GetName() override;

private:
    double FNahtLaenge = 0.0;
    double FWandst = 0.0;
};

class Tk40HandSchweissenArtikelJob : public Tk40SchweissenArtikelJob, public virtual Ik40HandSchweissenArtikelJob {
    NL_OBJECT(Tk40HandSchweissenArtikelJob, Tk40SchweissenArtikelJob)
public:
    using Tk40SchweissenArtikelJob::Tk40SchweissenArtikelJob;
};

class Tk40RundschweissmaschineArtikelJob : public Tk40SchweissenArtikelJob,
                                           public virtual Ik40RundschweissmaschineArtikelJob {
    NL_OBJECT(Tk40RundschweissmaschineArtikelJob, Tk40SchweissenArtikelJob)
public:
    using Tk40SchweissenArtikelJob::Tk40SchweissenArtikelJob;

    bool GetIsBogen() const override { return FIsBogen; }
    bool IsBogen() const { return FIsBogen; }
    void SetIsBogen(bool v) { FIsBogen = v; }

private:
    bool FIsBogen = false;
};

class Tk40StutzenaufsetzenSchweissenArtikelJob : public Tk40SchweissenArtikelJob,
                                                 public virtual Ik40StutzenaufsetzenSchweissenArtikelJob {
    NL_OBJECT(Tk40StutzenaufsetzenSchweissenArtikelJob, Tk40SchweissenArtikelJob)
public:
    using Tk40SchweissenArtikelJob::Tk40SchweissenArtikelJob;

    double GetStutzenHoehe() const override { return FStutzenHoehe; }
    double StutzenHoehe() const { return FStutzenHoehe; }
    void SetStutzenHoehe(double v) { FStutzenHoehe = v; }

private:
    double FStutzenHoehe = 0.0;
};

/// The ordered jobs of one piece; similar to another list with similar jobs at the same
/// positions.
class Tk40ArtikelJobList : public nlib::TNLListNode<Tk40ArtikelJob>, public virtual Ik40ArtikelJobList {
    NL_OBJECT(Tk40ArtikelJobList, nlib::TNLListNode<Tk40ArtikelJob>)
public:
    using nlib::TNLListNode<Tk40ArtikelJob>::TNLListNode;

    QString GetName() override { return QStringLiteral("ArtikelJobList"); }
    Tk40ArtikelJob* Job(int32_t AIndex) const { return static_cast<Tk40ArtikelJob*>(GetItem(AIndex)); }

    bool GetIsSaegen() const override;
    double GetSchnittBreite() const override;
    double GetMaxSaegeHoehe() const override;
    double GetMaxSaegeLaenge() const override;
    Ik40ArtikelJob* GetArtikelJobIntf(int32_t AIndex) const override { return Job(AIndex); }
    bool IsSimilar(const nlib::TNLCustomObject* AOther) const override;
    bool IsSimilarList(const nlib::TNLCustomObject* AOther) const override { return IsSimilar(AOther); }
    void IterateSaegenIntf(const Tk40SaegenArtikelJobIntfMethode& AMethod) override;
    void IterateSchweissenIntf(const Tk40SchweissenArtikelJobIntfMethode& AMethod) override;
    /// Appends a copy of every job of the source, in order, after the jobs already held.
    void Assign(const Tk40ArtikelJobList& ASource);
};

void RegisterTypesOfTk40ArtikelJob();

} // namespace k40
