#pragma once
// The stored form of a representation tree (the tessellated representation of a document), and its VRML
// export. The stored form keeps, for each node in depth-first order, its kind, number, hidden state, name,
// triangles and child count:
//
//   "KVPL" | version u16 | settings u32 | node count u32 | nodes...
//   node: kind u8 | flags u8 (bit 0 hidden) | id u32 | name length u16 | name bytes | triangles
//         | child count u32
//   triangles: point count u32 | x, y, z f32 per point | triangle count u32 | 3 point positions u32 each
//
// All numbers are little-endian. Version 1 had no triangles; it is still read, its nodes without any.

#include <cstdint>
#include <vector>

#include "Host/Visualization/QORRep.h"

constexpr std::uint16_t QORTessellationVersion = 2;

/// Writes the tree below `root`, each geometry node with its triangles; E_INVALIDARG without a root.
HRESULT QORWritePlq(const QORRep* root, std::uint32_t settings, std::vector<std::uint8_t>& bytes);
/// Reads a stored tree into new nodes without model objects; E_FAIL for bytes that are not one, damaged,
/// truncated or of a newer version, leaving `root` null.
HRESULT QORReadPlq(const std::vector<std::uint8_t>& bytes, QORRep_var& root, std::uint32_t* settings = nullptr);

/// The display settings that a tessellated representation is written for, process-wide: the frame sets
/// them, the writers read them.
class QORPlqDisplaySettings {
 public:
  /// How edges are drawn; writers set 1 while they write.
  static int GetEdgeMode();
  static void SetEdgeMode(int mode);
  /// 1 when tessellations adhere to their neighbours across shared edges.
  static int GetPlqAdhesion();
  static void SetPlqAdhesion(int adhesion);
  static int IsLevelOfDetailOn();
  static void SetLevelOfDetail(int on);
  /// 1 when representations are written with their lines only.
  static int IsLineicPlqOn();
  static void SetLineicPlq(int on);
  /// 1 when the product asks for one sag for every part.
  static int IsGlobalSagSet();
  static void SetGlobalSag(int set);
};

/// Adapts stored bytes to the settings: `transformed` receives a new buffer written with `settings` when
/// the bytes were written with other ones, and stays empty when they already fit. E_FAIL for bytes that
/// do not read.
HRESULT QORTransformPlqBufferForPart(const std::vector<std::uint8_t>& bytes, std::uint32_t& settings,
                                     std::vector<std::uint8_t>& transformed);

class QORViewer;

/// Writes the representations as shown (hidden nodes left out) to a VRML 2.0 file, one group per node, a
/// geometry node's triangles as a face set in its group, titled with the viewer's view when one is given; no
/// representation writes an empty scene. `flag` 1 asks for the file to be replaced. Answers 0 on success, non-zero when
/// the file cannot be written.
int QORWriteVrml(const QORList<QORRep*>& representations, const QORViewer* viewer, int flag, const char* path);
