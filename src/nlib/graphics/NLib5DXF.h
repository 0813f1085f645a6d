#pragma once

#include "nlib/math/TNLPoint2d.h"
#include "nlib/math/TNLPoint3D.h"
#include "nlib/math/TNLRect2d.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

class QIODevice;

namespace nlib {

// A small model of a DXF drawing in the AutoCAD Release 12 text form ("AC1009"), in two
// layers: TdxfWriter writes group codes and values as text lines; the entity model above it
// (sections, tables, blocks, entities) knows what each object writes, in order.

/// The group-code writer: one code line and one value line per group. Handles are numbered
/// from 118 (written 76) for every new writer.
class TdxfWriter {
public:
    /// The lines written so far.
    QStringList Strings() const;

    /// The code right-aligned in three characters, then the value as it stands.
    void Write(int32_t AGruppenCode, const QString& AValue);
    void Elementtyp(const QString& AValue) { Write(0, AValue); }
    void PrimaerWert(const QString& AValue) { Write(1, AValue); }
    void Name(const QString& AValue) { Write(2, AValue); }
    /// A header variable: group 9 with "$" before the name.
    void Kennung(const QString& AValue);
    /// The next handle, group 5 in upper-case hexadecimal.
    void NewReferenz();
    /// Groups 10 + AIndex and 20 + AIndex, "%.8f" with a point whatever the locale; AIndex in
    /// 0 … 7 (EAssertionFailed otherwise).
    void Punkt(int32_t AIndex, double AX, double AY);
    void Punkt(int32_t AIndex, double AX, double AY, double AZ);

    /// The lines joined, every one ended by CR LF, the last one too.
    QString Text() const;

private:
    void AppendLine(QStringView ALine);
    void WriteLatin1(int32_t AGruppenCode, const char* AValue, int ALength);
    void WriteReal(int32_t AGruppenCode, double AValue);

    QString m_text; // the lines, each ended by CR LF
    int32_t m_newRef = 117;
};

/// A real as every DXF value is written: "%.8f" with a point, independent of the locale.
QString DxfReal(double AValue);

/// An element of the drawing, written in three steps.
class TdxfObject {
public:
    virtual ~TdxfObject() = default;
    void Write(TdxfWriter& AWriter);

protected:
    virtual void BeforeWrite(TdxfWriter& AWriter) {}
    virtual void DoWrite(TdxfWriter& AWriter) {}
    virtual void AfterWrite(TdxfWriter& AWriter) {}
};

class TdxfSection : public TdxfObject {
protected:
    void BeforeWrite(TdxfWriter& AWriter) override;
    void AfterWrite(TdxfWriter& AWriter) override;
};

/// Drawing limits and extents.
class TdxfHeader : public TdxfSection {
public:
    double LIMIN_X = 0, LIMIN_Y = 0, LIMAX_X = 0, LIMAX_Y = 0;
    double EXTMIN_X = 0, EXTMIN_Y = 0, EXTMAX_X = 0, EXTMAX_Y = 0;

protected:
    void DoWrite(TdxfWriter& AWriter) override;
};

/// Never written.
class TdxfClasses : public TdxfSection {
protected:
    void BeforeWrite(TdxfWriter&) override {}
    void AfterWrite(TdxfWriter&) override {}
};

class TdxfTable : public TdxfObject {
protected:
    void BeforeWrite(TdxfWriter& AWriter) override;
    void AfterWrite(TdxfWriter& AWriter) override;
};

/// The fixed line types CONTINUOUS and CENTER.
class TdxfLtypes : public TdxfTable {
protected:
    void DoWrite(TdxfWriter& AWriter) override;
};

enum class TLayerFlag : uint8_t { lfFrozen, lfFrozenDefault, lfLocked };
/// The layer flags as DXF defines them: frozen 1, frozen by default 2, locked 4.
using TLayerFlags = uint8_t;
constexpr TLayerFlags LayerFlagBit(TLayerFlag f) { return TLayerFlags(1u << unsigned(f)); }

class TdxfLayer : public TdxfObject {
public:
    explicit TdxfLayer(QString AName) : Name(std::move(AName)) {}
    QString Name;
    TLayerFlags Flags = 0;
    int32_t ColorNo = 7;
    QString LineTypeName = QStringLiteral("CONTINUOUS");
    /// A layer that is off writes its colour number negated.
    bool Enabled = true;

protected:
    void DoWrite(TdxfWriter& AWriter) override;
};

class TdxfLayers : public TdxfTable {
public:
    TdxfLayers();
    TdxfLayer* AddLayer(const QString& AName);
    int32_t Count() const { return int32_t(m_list.size()); }
    TdxfLayer* Layer(int32_t AIndex) const { return m_list.at(size_t(AIndex)).get(); }

protected:
    void DoWrite(TdxfWriter& AWriter) override;

private:
    std::vector<std::unique_ptr<TdxfLayer>> m_list;
};

class TdxfTables : public TdxfSection {
public:
    TdxfLtypes* Ltypes() { return &m_ltypes; }
    TdxfLayers* Layers() { return &m_layers; }

protected:
    void DoWrite(TdxfWriter& AWriter) override;

private:
    TdxfLtypes m_ltypes;
    TdxfLayers m_layers;
};

/// An entity: an object on a layer.
class TdxfLayerObjct : public TdxfObject {
public:
    explicit TdxfLayerObjct(QString ALayer) : m_layer(std::move(ALayer)) {}
    const QString& Layer() const { return m_layer; }

private:
    QString m_layer;
};

class TdxfInsert : public TdxfLayerObjct {
public:
    TdxfInsert(const QString& ALayer, QString ABlockName, double AX, double AY, double AZ)
        : TdxfLayerObjct(ALayer), BlockName(std::move(ABlockName)), X(AX), Y(AY), Z(AZ) {}
    QString BlockName;
    double X, Y, Z;

protected:
    void BeforeWrite(TdxfWriter& AWriter) override;
    void DoWrite(TdxfWriter& AWriter) override;
};

class TdxfLine : public TdxfLayerObjct {
public:
    TdxfLine(const QString& ALayer, double AX1, double AY1, double AZ1, double AX2, double AY2, double AZ2)
        : TdxfLayerObjct(ALayer), X1(AX1), Y1(AY1), Z1(AZ1), X2(AX2), Y2(AY2), Z2(AZ2) {}
    double X1, Y1, Z1, X2, Y2, Z2;

protected:
    void BeforeWrite(TdxfWriter& AWriter) override;
    void DoWrite(TdxfWriter& AWriter) override;
};

/// A polyline; one without vertices writes (0, 0, 0) as its own point.
class TdxfPolyline : public TdxfLayerObjct {
public:
    using TdxfLayerObjct::TdxfLayerObjct;
    void AddPoint(const TNLPoint2d& APoint) { m_line.emplace_back(APoint.X, APoint.Y, 0.0); }
    void AddPoint(const TNLPoint3D& APoint) { m_line.push_back(APoint); }
    int32_t Count() const { return int32_t(m_line.size()); }
    const TNLPoint3D& Point(int32_t AIndex) const { return m_line.at(size_t(AIndex)); }

protected:
    void BeforeWrite(TdxfWriter& AWriter) override;
    void DoWrite(TdxfWriter& AWriter) override;

private:
    std::vector<TNLPoint3D> m_line;
};

/// A list of entities; owns them.
class TdxfCustomEntities : public TdxfObject {
public:
    TdxfLine* AddLine(const QString& ALayer, double AX1, double AY1, double AX2, double AY2);
    TdxfLine* AddLine(const QString& ALayer, double AX1, double AY1, double AZ1, double AX2, double AY2, double AZ2);
    TdxfLine* AddLine(const QString& ALayer, const TNLPoint2d& AP1, const TNLPoint2d& AP2);
    TdxfLine* AddLine(const QString& ALayer, const TNLPoint3D& AP1, const TNLPoint3D& AP2);
    TdxfPolyline* AddPolyline(const QString& ALayer);
    TdxfPolyline* AddPolyline(const QString& ALayer, const std::vector<TNLPoint2d>& ALine);
    TdxfPolyline* AddPolyline(const QString& ALayer, const std::vector<TNLPoint3D>& ALine);
    TdxfInsert* AddInsert(const QString& ALayer, const QString& ABlockName, double AX, double AY, double AZ);
    int32_t Count() const { return int32_t(m_list.size()); }
    TdxfLayerObjct* Entity(int32_t AIndex) const { return m_list.at(size_t(AIndex)).get(); }

protected:
    void DoWrite(TdxfWriter& AWriter) override;

private:
    std::vector<std::unique_ptr<TdxfLayerObjct>> m_list;
};

/// The ENTITIES section.
class TdxfEntities : public TdxfCustomEntities {
protected:
    void BeforeWrite(TdxfWriter& AWriter) override;
    void AfterWrite(TdxfWriter& AWriter) override;
};

/// A block definition with its base point.
class TdxfBlock : public TdxfCustomEntities {
public:
    TdxfBlock(QString ALayer, QString ABlockName, double AX, double AY, double AZ)
        : Layer(std::move(ALayer)), BlockName(std::move(ABlockName)), X(AX), Y(AY), Z(AZ) {}
    QString Layer;
    QString BlockName;
    double X, Y, Z;

protected:
    void BeforeWrite(TdxfWriter& AWriter) override;
    void AfterWrite(TdxfWriter& AWriter) override;
};

class TdxfBlocks : public TdxfSection {
public:
    TdxfBlock* AddBlock(const QString& ALayer, const QString& ABlockName, double AX, double AY, double AZ);
    /// Removes the block from the list, frees it and clears the pointer.
    void DestroyBlock(TdxfBlock*& ABlock);
    TdxfBlock* GetBlock(int32_t AIndex) const { return m_list.at(size_t(AIndex)).get(); }
    int32_t Count() const { return int32_t(m_list.size()); }

protected:
    void DoWrite(TdxfWriter& AWriter) override;

private:
    std::vector<std::unique_ptr<TdxfBlock>> m_list;
};

/// Never written.
class TdxfObjects : public TdxfSection {
protected:
    void BeforeWrite(TdxfWriter&) override {}
    void AfterWrite(TdxfWriter&) override {}
};

/// A drawing. Saving does not change it; every save numbers the handles afresh.
class TdxfFile : public TdxfObject {
public:
    TdxfFile();
    ~TdxfFile() override;

    /// The drawing's lines, through a new writer.
    QStringList Lines();
    /// The text in the ANSI code page, every line ended by CR LF; stream errors raise Exception.
    void SaveToStream(QIODevice& AStream);
    void SaveToFile(const QString& AFileName);
    /// The same text as the clipboard's plain text.
    void CopyToClipboard();

    /// Extent of the drawing: limits and extents from (Left, Bottom) to (Right, Top).
    const TNLRect2d& Rect() const { return m_rect; }
    void SetRect(const TNLRect2d& ARect) { m_rect = ARect; }
    TdxfHeader* Header() { return &m_header; }
    TdxfClasses* Classes() { return &m_classes; }
    TdxfTables* Tables() { return &m_tables; }
    TdxfBlocks* Blocks() { return &m_blocks; }
    TdxfEntities* Entities() { return &m_entities; }
    TdxfObjects* Objects() { return &m_objects; }

protected:
    void DoWrite(TdxfWriter& AWriter) override;

private:
    QByteArray Bytes();

    TdxfHeader m_header;
    TdxfClasses m_classes;
    TdxfTables m_tables;
    TdxfBlocks m_blocks;
    TdxfEntities m_entities;
    TdxfObjects m_objects;
    TNLRect2d m_rect;
};

} // namespace nlib
