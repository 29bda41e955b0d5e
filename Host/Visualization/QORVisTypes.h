#pragma once
// The codes of the visualization's graphic properties: which property, on which kind of geometry, and the
// values of the show and pick properties.

#include <cstdint>

/// The property that a graphic-property call reads or writes. 11 stands for all of them at once.
enum QORVisPropertyType : std::int32_t {
  QORVPColor = 0,
  QORVPOpacity = 1,
  QORVPSymbol = 2,
  QORVPLineType = 3,
  QORVPWidth = 4,
  QORVPInheritance = 5,
  QORVPLayer = 6,
  QORVPShow = 7,
  QORVPPick = 8,
  QORVPRenderingStyle = 10,
  QORVPAllPropertyType = 11,
};

/// The part of an object that a property applies to: 0 the object as a whole.
enum QORVisGeomType : std::int32_t {
  QORVPGlobalType = 0,
  QORVPMesh = 1,
  QORVPEdge = 2,
  QORVPLine = 3,
  QORVPPoint = 4,
  QORVPAsm = 5,
};
constexpr int QORVisGeomTypeCount = 6;

/// The show property: 0 shown, 1 hidden.
enum QORShowAttribut : std::int32_t {
  QORShowAttr = 0,
  QORNoShowAttr = 1,
  QORPermanentNoShowAttr = 2,
  QORInvisibleAttr = 3,
};

/// The pick property: 1 pickable.
enum QORPickAttribut : std::int32_t {
  QORNoPickAttr = 0,
  QORPickAttr = 1,
};
