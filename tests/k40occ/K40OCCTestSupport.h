/*
 * Lets a test call an export, look at the geometry behind the returned handle and release it
 * again. A Result supplies the cleared record, ShapeOf goes through ObjectOf to the shape, and the
 * measuring helpers work on that shape. The Result holds the handle's reference until it leaves
 * scope, so a pointer from ObjectOf must not be used after that.
 */
#pragma once

// Measuring the shapes behind K40OCC handles: volume, exact box, topology counts, validity.

#include <gtest/gtest.h>

#include <AIS_Shape.hxx>
#include <BRepBndLib.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <TopAbs_ShapeEnum.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Shape.hxx>

#include <cstring>
#include <string>

#include "k40occ/K40OCC.h"

namespace k40occtest {

// A result record cleared as every caller clears it; gives its handle's reference back.
struct Result {
    TOCC_ResultData data{};
    Result() { std::memset(&data, 0, sizeof data); }
    ~Result()
    {
        if (data.Handle != 0)
            OCC_Standard_Transient_DecrementRefCounter(data.Handle);
    }
    Result(const Result&) = delete;
    Result& operator=(const Result&) = delete;
    TOCC_ResultData* ptr() { return &data; }
    TOCC_Handle handle() const { return data.Handle; }
    std::string message() const { return std::string(data.Message); }
};

// Takes no reference. Handle 0 and objects of another class give null, which ShapeOf turns into a
// null shape.
inline AIS_Shape* ObjectOf(TOCC_Handle handle)
{
    return dynamic_cast<AIS_Shape*>(reinterpret_cast<Standard_Transient*>(handle));
}

inline TopoDS_Shape ShapeOf(TOCC_Handle handle)
{
    AIS_Shape* object = ObjectOf(handle);
    return object == nullptr ? TopoDS_Shape() : object->Shape();
}

inline double Volume(const TopoDS_Shape& shape)
{
    GProp_GProps props;
    BRepGProp::VolumeProperties(shape, props);
    return props.Mass();
}

inline double Area(const TopoDS_Shape& shape)
{
    GProp_GProps props;
    BRepGProp::SurfaceProperties(shape, props);
    return props.Mass();
}

struct Box {
    double xmin, ymin, zmin, xmax, ymax, zmax;
};

inline Box ExactBox(const TopoDS_Shape& shape)
{
    Bnd_Box box;
    // The two flags switch off triangulation and shape tolerance, so the box fits the geometry
    // itself and can be compared to 1e-6.
    BRepBndLib::AddOptimal(shape, box, Standard_False, Standard_False);
    Box b{};
    // Get throws on a void box, so the shape must hold some geometry.
    box.Get(b.xmin, b.ymin, b.zmin, b.xmax, b.ymax, b.zmax);
    return b;
}

inline int Count(const TopoDS_Shape& shape, TopAbs_ShapeEnum type)
{
    int n = 0;
    // The explorer visits a subshape once per parent: an edge shared by two faces would count
    // twice.
    for (TopExp_Explorer e(shape, type); e.More(); e.Next())
        ++n;
    return n;
}

inline bool Valid(const TopoDS_Shape& shape)
{
    return BRepCheck_Analyzer(shape).IsValid();
}

constexpr double Tol = 1e-6;

inline void ExpectBox(const TopoDS_Shape& shape, const Box& want, double tol = 1e-6)
{
    const Box b = ExactBox(shape);
    EXPECT_NEAR(b.xmin, want.xmin, tol);
    EXPECT_NEAR(b.ymin, want.ymin, tol);
    EXPECT_NEAR(b.zmin, want.zmin, tol);
    EXPECT_NEAR(b.xmax, want.xmax, tol);
    EXPECT_NEAR(b.ymax, want.ymax, tol);
    EXPECT_NEAR(b.zmax, want.zmax, tol);
}

} // namespace k40occtest
