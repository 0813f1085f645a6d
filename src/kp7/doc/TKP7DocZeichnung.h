#pragma once

#include "kp7/doc/TKP7Document.h"
#include "nlib/core/TNLOwned.h"
#include "nlib/graphics/TNLGraphicTable.h"

namespace k40 {
class Tk40StutzenList;
class Tk40Stutzen;
} // namespace k40

namespace kp7 {

/// A drawing of the module's product on landscape A4 pages: the product's views, then the data
/// below or beside them. DataTop is the Y where the data area below a front view begins.
class TKP7DocZeichnung : public TKP7Document {
    NL_OBJECT(TKP7DocZeichnung, TKP7Document)
public:
    using TKP7Document::TKP7Document;

    int32_t DataStartPage() const { return FDataStartPage; }
    double DataTop() const { return FDataTop; }

    void SetupPage(nlib::TNLGraphicDocument* ADoc) override;
    /// The application's build, then the views, then the data.
    void MakeDocument(nlib::TNLGraphicDocument* ADoc) override;

    // -- virtual operations, in their slot order
    virtual void MakeView(nlib::TNLGraphicDocument* ADoc) {}
    virtual void MakeData(nlib::TNLGraphicDocument* ADoc) {}

protected:
    /// One view of the product for the sight, placed at the top or in the centre of the
    /// rectangle on the first page's content frame; answers the view's record.
    k40::Tk40DocView PlaceView(nlib::TNLGraphicDocument* ADoc, nlib::TNLSight ASight, const nlib::TNLRect2d& ARect,
                               bool ATop);
    void SetDataTop(double AValue) { FDataTop = AValue; }

private:
    int32_t FDataStartPage = 0;
    double FDataTop = 0;
};

/// The manifold's build-up elements: "Verteileraufbau".
class TKP7DocZeichnungAufbau : public TKP7DocZeichnung {
    NL_OBJECT(TKP7DocZeichnungAufbau, TKP7DocZeichnung)
public:
    using TKP7DocZeichnung::TKP7DocZeichnung;
    QString GetName() override;
    Tkp7DocKind GetDocKind() const override { return Tkp7DocKind::Aufbauelemente; }
    void MakeView(nlib::TNLGraphicDocument* ADoc) override;
};

/// The top views.
class TKP7DocZeichnungDraufsicht : public TKP7DocZeichnung {
    NL_OBJECT(TKP7DocZeichnungDraufsicht, TKP7DocZeichnung)
public:
    using TKP7DocZeichnung::TKP7DocZeichnung;
    bool GetAbove() const override { return true; }
    bool GetFront() const override { return false; }
};

/// The manifold from above, centred on the page: "Draufsicht".
class TKP7DocZeichnungDSVer : public TKP7DocZeichnungDraufsicht {
    NL_OBJECT(TKP7DocZeichnungDSVer, TKP7DocZeichnungDraufsicht)
public:
    using TKP7DocZeichnungDraufsicht::TKP7DocZeichnungDraufsicht;
    QString GetName() override;
    Tkp7DocKind GetDocKind() const override { return Tkp7DocKind::VerteilerDS; }
    void MakeView(nlib::TNLGraphicDocument* ADoc) override;
};

/// The separator from above and from below, side by side: "Seitenansichten".
class TKP7DocZeichnungDSHYS : public TKP7DocZeichnungDraufsicht {
    NL_OBJECT(TKP7DocZeichnungDSHYS, TKP7DocZeichnungDraufsicht)
public:
    using TKP7DocZeichnungDraufsicht::TKP7DocZeichnungDraufsicht;
    QString GetName() override;
    Tkp7DocKind GetDocKind() const override { return Tkp7DocKind::HYSDS; }
    void MakeView(nlib::TNLGraphicDocument* ADoc) override;
};

/// The front views.
class TKP7DocZeichnungVorderansicht : public TKP7DocZeichnung {
    NL_OBJECT(TKP7DocZeichnungVorderansicht, TKP7DocZeichnung)
public:
    using TKP7DocZeichnung::TKP7DocZeichnung;
    bool GetAbove() const override { return false; }
    bool GetFront() const override { return true; }
};

/// The manifold from the front with its description block and the table of all nozzles:
/// "Verteiler".
class TKP7DocZeichnungVAVer : public TKP7DocZeichnungVorderansicht {
    NL_OBJECT(TKP7DocZeichnungVAVer, TKP7DocZeichnungVorderansicht)
public:
    using TKP7DocZeichnungVorderansicht::TKP7DocZeichnungVorderansicht;
    ~TKP7DocZeichnungVAVer() override;
    QString GetName() override;
    Tkp7DocKind GetDocKind() const override { return Tkp7DocKind::VerteilerVA; }
    void MakeView(nlib::TNLGraphicDocument* ADoc) override;
    void MakeData(nlib::TNLGraphicDocument* ADoc) override;

    /// The ten-column nozzle table; the caller owns it.
    nlib::TNLGraphicTable* CreateStutzenTable();
    nlib::TNLGraphicTable* StutzenTable() const { return FStutzenTable; }

protected:
    virtual void MakeDataBlock(nlib::TNLGraphicDocument* ADoc);
    virtual void MakeStutzenTables(nlib::TNLGraphicDocument* ADoc);
    /// The list's caption row and a row per enabled nozzle; nothing for a list without nozzles.
    void MakeStutzenTable(k40::Tk40StutzenList* AList, const QString& ATitle);

private:
    void FillStutzenRow(int32_t ARowIndex, k40::Tk40Stutzen* AStutzen, tdb40::Tk40StutzenListMode AMode);

    nlib::TNLOwned<nlib::TNLGraphicTable> FStutzenTable;
};

/// The separator from the front beside its description block: "Hydraulische Weiche".
class TKP7DocZeichnungVAHYS : public TKP7DocZeichnungVorderansicht {
    NL_OBJECT(TKP7DocZeichnungVAHYS, TKP7DocZeichnungVorderansicht)
public:
    using TKP7DocZeichnungVorderansicht::TKP7DocZeichnungVorderansicht;
    QString GetName() override;
    Tkp7DocKind GetDocKind() const override { return Tkp7DocKind::HYSVA; }
    void MakeView(nlib::TNLGraphicDocument* ADoc) override;
    void MakeData(nlib::TNLGraphicDocument* ADoc) override;
};

/// The position cell of an automatic or extra nozzle: its along-offset with a bracket on the
/// side it is aligned to, and the cell's alignment to match.
struct KP7PositionText {
    QString Text;
    nlib::TNLAlign Align;
};
KP7PositionText KP7StutzenPositionText(const k40::Tk40Stutzen* AStutzen);

/// The water content line: litres below 10^9 mm³, else cubic metres with two decimals.
struct Tkp7WasserInhalt {
    double Value;
    const char16_t* Format;
    const char16_t* Unit;
};
Tkp7WasserInhalt KP7WasserInhalt(double AVolumenMM3);

void RegisterTypesOfTKP7DocZeichnung();

} // namespace kp7
