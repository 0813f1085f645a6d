#pragma once

#include "nlib/core/TNLCustomNode.h"
#include "nlib/core/TNLLinkListNode.h"
#include "nlib/core/TNLOwned.h"
#include "nlib/math/TSIValue.h"
#include "tdb40/maschine/TDB40Maschine.h"
#include "tdb40/vorkalk/TDB40VKKeyValue.h"
#include "tdb40/vorkalk/TDB40VorkalkArbeitsgang.h"

namespace tdb40 {

/// One row of a cutting table: the set-up times for a tube or distributor dimension, named
/// "DN %d" after its key.
class TTDB40VKSaegeKeyValue : public TTDB40VKKeyValue, public TTDB40VKReviewed {
    NL_OBJECT(TTDB40VKSaegeKeyValue, TTDB40VKKeyValue)
public:
    explicit TTDB40VKSaegeKeyValue(nlib::TNLCustomNode* parent = nullptr);
    ~TTDB40VKSaegeKeyValue() override;

    QString GetName() override;
    /// Every "DN " is removed, the rest read as the key.
    void SetName(const QString& name) override;
    QString Dim() { return GetName(); }
    void SetDim(const QString& v) { SetName(v); }

    nlib::TNLReview* GetReview() const override { return m_review; }
    nlib::TNLReview* Review() const { return m_review; }
    nlib::TSIValue RuestzeitProDim() const { return m_ruestzeitProDim; }
    void SetRuestzeitProDim(const nlib::TSIValue& v) { m_ruestzeitProDim = v; }
    nlib::TSIValue RuestzeitSchnitt() const { return m_ruestzeitSchnitt; }
    void SetRuestzeitSchnitt(const nlib::TSIValue& v) { m_ruestzeitSchnitt = v; }

private:
    nlib::TNLOwned<nlib::TNLReview> m_review;
    nlib::TSIValue m_ruestzeitProDim;
    nlib::TSIValue m_ruestzeitSchnitt;
};

/// One cutting table of a saw entry; shows the stored name the entry gives it.
class TTDB40VKSaegeKeyValueList : public TTDB40VKKeyValueList<TTDB40VKSaegeKeyValue> {
    NL_OBJECT(TTDB40VKSaegeKeyValueList, TTDB40VKKeyValueList<TTDB40VKSaegeKeyValue>)
public:
    using TTDB40VKKeyValueList<TTDB40VKSaegeKeyValue>::TTDB40VKKeyValueList;

    /// The nearest row; none above the largest key.
    TTDB40VKSaegeKeyValue* GetVKSaegeValue(int32_t key) const;
    /// None above the largest key, else the first row whose key is at least `dimWert`.
    TTDB40VKSaegeKeyValue* FindRow(int32_t dimWert) const;
};

/// A saw of the machine group with its shifting time and its set-up times per dimension in
/// four tables (round tube, single chamber, double chamber, TypQ).
class TTDB40VKSaegenMaschine : public nlib::TNLCustomNode, public TTDB40VKReviewed {
    NL_OBJECT(TTDB40VKSaegenMaschine, nlib::TNLCustomNode)
public:
    explicit TTDB40VKSaegenMaschine(nlib::TNLCustomNode* parent = nullptr);
    ~TTDB40VKSaegenMaschine() override;

    uint16_t GetSegmentID() const override { return kVorkalkSegmentID; }
    int32_t GetCount() const override { return 4; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override;

    nlib::TNLReview* GetReview() const override { return m_review; }
    nlib::TNLReview* Review() const { return m_review; }
    TTDB40SaegeLink* SaegeLink() const { return m_saegeLink; }
    nlib::TSIValue Verschiebezeit() const { return m_verschiebezeit; }
    void SetVerschiebezeit(const nlib::TSIValue& v) { m_verschiebezeit = v; }
    TTDB40VKSaegeKeyValueList* Rohr() const { return m_rohr; }
    TTDB40VKSaegeKeyValueList* Einkammer() const { return m_einkammer; }
    TTDB40VKSaegeKeyValueList* Doppelkammer() const { return m_doppelkammer; }
    TTDB40VKSaegeKeyValueList* TypQ() const { return m_typQ; }

    TTDB40VKSaegeKeyValue* FindRohr(int32_t dimWert) const { return m_rohr->FindRow(dimWert); }
    TTDB40VKSaegeKeyValue* FindEinkammer(int32_t dimWert) const { return m_einkammer->FindRow(dimWert); }
    TTDB40VKSaegeKeyValue* FindDoppelkammer(int32_t dimWert) const { return m_doppelkammer->FindRow(dimWert); }
    TTDB40VKSaegeKeyValue* FindTypQ(int32_t dimWert) const { return m_typQ->FindRow(dimWert); }

private:
    nlib::TNLReview* m_review;
    TTDB40SaegeLink* m_saegeLink;
    nlib::TSIValue m_verschiebezeit;
    TTDB40VKSaegeKeyValueList* m_rohr;
    TTDB40VKSaegeKeyValueList* m_einkammer;
    TTDB40VKSaegeKeyValueList* m_doppelkammer;
    TTDB40VKSaegeKeyValueList* m_typQ;
};

/// The saw entries "Maschinen" in list order.
class TTDB40VKSaegenMaschineList : public nlib::TNLLinkListNode<TTDB40VKSaegenMaschine> {
    NL_OBJECT(TTDB40VKSaegenMaschineList, nlib::TNLLinkListNode<TTDB40VKSaegenMaschine>)
public:
    using nlib::TNLLinkListNode<TTDB40VKSaegenMaschine>::TNLLinkListNode;

    uint16_t GetSegmentID() const override { return kVorkalkSegmentID; }
    QString GetName() override { return QStringLiteral("Maschinen"); }

    /// The first entry whose saw takes the tube (its diameter as width and height) and whose
    /// round-tube table has a row for the dimension; false with both results none otherwise.
    bool FindRohr(double durchm, int32_t dimWert, TTDB40VKSaegenMaschine*& maschine,
                  TTDB40VKSaegeKeyValue*& keyValue) const;
    bool FindEinkammer(double breite, double hoehe, int32_t dimWert, TTDB40VKSaegenMaschine*& maschine,
                       TTDB40VKSaegeKeyValue*& keyValue) const;
    bool FindDoppelkammer(double breite, double hoehe, int32_t dimWert, TTDB40VKSaegenMaschine*& maschine,
                          TTDB40VKSaegeKeyValue*& keyValue) const;
    bool FindTypQ(double breite, double hoehe, int32_t dimWert, TTDB40VKSaegenMaschine*& maschine,
                  TTDB40VKSaegeKeyValue*& keyValue) const;

private:
    bool FindFirst(double breite, double hoehe, int32_t dimWert,
                   TTDB40VKSaegeKeyValue* (TTDB40VKSaegenMaschine::*find)(int32_t) const,
                   TTDB40VKSaegenMaschine*& maschine, TTDB40VKSaegeKeyValue*& keyValue) const;
};

/// A hoist of the machine group with the time it takes.
class TTDB40VKSaegenHebezeug : public nlib::TNLCustomNode, public TTDB40VKReviewed {
    NL_OBJECT(TTDB40VKSaegenHebezeug, nlib::TNLCustomNode)
public:
    explicit TTDB40VKSaegenHebezeug(nlib::TNLCustomNode* parent = nullptr);
    ~TTDB40VKSaegenHebezeug() override;

    uint16_t GetSegmentID() const override { return kVorkalkSegmentID; }
    nlib::TNLReview* GetReview() const override { return m_review; }
    nlib::TNLReview* Review() const { return m_review; }
    TTDB40HebezeugLink* HebezeugLink() const { return m_hebezeugLink; }
    nlib::TSIValue Zeit() const { return m_zeit; }
    void SetZeit(const nlib::TSIValue& v) { m_zeit = v; }

private:
    nlib::TNLReview* m_review;
    TTDB40HebezeugLink* m_hebezeugLink;
    nlib::TSIValue m_zeit;
};

/// The hoist entries "Hebezeug" in list order.
class TTDB40VKSaegenHebezeugList : public nlib::TNLLinkListNode<TTDB40VKSaegenHebezeug> {
    NL_OBJECT(TTDB40VKSaegenHebezeugList, nlib::TNLLinkListNode<TTDB40VKSaegenHebezeug>)
public:
    using nlib::TNLLinkListNode<TTDB40VKSaegenHebezeug>::TNLLinkListNode;

    uint16_t GetSegmentID() const override { return kVorkalkSegmentID; }
    QString GetName() override { return QStringLiteral("Hebezeug"); }
    /// The first entry whose linked hoist lifts the load (kg) of the length (mm); none else.
    TTDB40VKSaegenHebezeug* Find(double hublast, double laenge) const;
};

/// Sawing: the set-up time per distributor section, the saw entries (child 0) and the hoist
/// entries (child 1).
class TTDB40VorkalkArbeitsgangSaegen : public TTDB40VorkalkArbeitsgang, public TTDB40VKReviewed {
    NL_OBJECT(TTDB40VorkalkArbeitsgangSaegen, TTDB40VorkalkArbeitsgang)
public:
    explicit TTDB40VorkalkArbeitsgangSaegen(nlib::TNLCustomNode* parent = nullptr);
    ~TTDB40VorkalkArbeitsgangSaegen() override;

    TTDB40VorkalkArbeitsgangTyp GetArbeitsgangTyp() const override { return TTDB40VorkalkArbeitsgangTyp::Saegen; }
    int32_t GetCount() const override { return 2; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override;

    nlib::TNLReview* GetReview() const override { return m_review; }
    nlib::TNLReview* Review() const { return m_review; }
    nlib::TSIValue RuestzeitProAbschnitt() const { return m_ruestzeitProAbschnitt; }
    void SetRuestzeitProAbschnitt(const nlib::TSIValue& v) { m_ruestzeitProAbschnitt = v; }
    TTDB40VKSaegenMaschineList* MaschineList() const { return m_maschineList; }
    TTDB40VKSaegenHebezeugList* HebezeugList() const { return m_hebezeugList; }

private:
    nlib::TNLReview* m_review;
    nlib::TSIValue m_ruestzeitProAbschnitt;
    TTDB40VKSaegenMaschineList* m_maschineList;
    TTDB40VKSaegenHebezeugList* m_hebezeugList;
};

void RegisterTypesOfTDB40VorkalkSaegen();

} // namespace tdb40
