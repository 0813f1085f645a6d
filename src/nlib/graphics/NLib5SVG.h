#pragma once

#include <QString>

#include <cstdint>

namespace nlib {

class TNLGraphicGroup;

// Pictograms: a small subset of SVG (groups with transforms, paths of straight lines) turned
// into a graphic group of polylines in world millimetres. Every error is raised with its text;
// nothing is returned then.

/// SVGToGraphic of the program's RCDATA resource of that name, its bytes read in the ANSI code
/// page. A missing resource raises EResNotFound.
TNLGraphicGroup* LoadSVGGraphic(const QString& AName, int32_t ADPI);
/// The SVG text at ADPI dots per inch (which must be positive); the caller owns the group.
TNLGraphicGroup* SVGToGraphic(const QString& AText, int32_t ADPI);

} // namespace nlib
