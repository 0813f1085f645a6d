/*
 * Declares read-only totals of a product's nozzles: records, counts and dimension limits are asked
 * per nozzle type, while nominal pressures and valve texts cover no particular type.
 */
#pragma once

#include "tdb40/types/TDB40Types.h"

#include <QString>
#include <cstdint>

namespace tdb40 {
enum class TStutzenTyp : uint8_t;
} // namespace tdb40

namespace k40 {

class TStutzenDataRec;

class Ik40StutzenSummen {
public:
    virtual int32_t GetStutzenDataCount(tdb40::TStutzenTyp AStutzenTyp) const = 0;
    // Returns the record by value, but TStutzenDataRec is only declared here, so a caller needs
    // its full definition.
    virtual TStutzenDataRec GetStutzenData(tdb40::TStutzenTyp AStutzenTyp, int32_t AIndex) const = 0;
    virtual int32_t GetMinDimension(tdb40::TStutzenTyp AStutzenTyp) const = 0;
    virtual int32_t GetMaxDimension(tdb40::TStutzenTyp AStutzenTyp) const = 0;
    virtual tdb40::TNenndruecke GetNenndruecke() const = 0;
    virtual QString GetNenndrueckeText() const = 0;
    virtual QString GetFlanschArmaturenText() const = 0;
    virtual QString GetGewindeArmaturenText() const = 0;
    virtual QString GetMaxDimensionText(tdb40::TStutzenTyp AStutzenTyp) const = 0;
    virtual QString GetMinDimensionText(tdb40::TStutzenTyp AStutzenTyp) const = 0;

protected:
    ~Ik40StutzenSummen() = default;
};

} // namespace k40
