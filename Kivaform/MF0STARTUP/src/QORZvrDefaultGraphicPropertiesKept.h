#pragma once
// Which properties each default graphic property set keeps, in memory and in a version-2 stream. The record
// tags of the stream are the property types they carry.

#include <span>

#include "Host/Visualization/QORVisTypes.h"

namespace GraphicDefaults {

/// 1 mesh to 5 assembly.
inline bool IsSetType(int type) { return type >= QORVPMesh && type <= QORVPAsm; }
/// Meshes and edges are addressed by the object they dress as well.
inline bool HasMeshObject(int type) { return type == QORVPMesh || type == QORVPEdge; }

inline constexpr QORVisPropertyType kMesh[] = {QORVPColor, QORVPOpacity};
inline constexpr QORVisPropertyType kEdge[] = {QORVPColor, QORVPWidth, QORVPLineType};
inline constexpr QORVisPropertyType kLine[] = {QORVPColor, QORVPWidth, QORVPLineType, QORVPOpacity};
inline constexpr QORVisPropertyType kPoint[] = {QORVPColor, QORVPSymbol};
inline constexpr QORVisPropertyType kAssembly[] = {QORVPColor, QORVPOpacity, QORVPWidth, QORVPLineType};

/// The properties a set keeps in memory.
inline std::span<const QORVisPropertyType> Kept(int type) {
  switch (type) {
    case QORVPMesh:
      return kMesh;
    case QORVPEdge:
      return kEdge;
    case QORVPLine:
      return kLine;
    case QORVPPoint:
      return kPoint;
    case QORVPAsm:
      return kAssembly;
    default:
      return {};
  }
}

/// The properties a version-2 section writes, in the order of its records; the line's opacity stays in
/// memory.
inline std::span<const QORVisPropertyType> Streamed(int type) {
  if (type == QORVPLine) return std::span<const QORVisPropertyType>(kLine).first(3);
  return Kept(type);
}

}  // namespace GraphicDefaults
