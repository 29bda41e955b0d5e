#pragma once
// The stored form of a representation tree (the tessellated representation of a document), and its VRML
// export. The stored form keeps, for each node in depth-first order, its kind, number, hidden state, name
// and child count:
//
//   "KVPL" | version u16 | settings u32 | node count u32 | nodes...
//   node: kind u8 | flags u8 (bit 0 hidden) | id u32 | name length u16 | name bytes | child count u32
//
// All numbers are little-endian.

#include <cstdint>
#include <vector>

#include "Host/Visualization/QORRep.h"

constexpr std::uint16_t QORTessellationVersion = 1;

/// Writes the tree below `root`; E_INVALIDARG without a root.
HRESULT QORWritePlq(const QORRep* root, std::uint32_t settings, std::vector<std::uint8_t>& bytes);
/// Reads a stored tree into new nodes without model objects; E_FAIL for bytes that are not one, damaged,
/// truncated or of a newer version, leaving `root` null.
HRESULT QORReadPlq(const std::vector<std::uint8_t>& bytes, QORRep_var& root, std::uint32_t* settings = nullptr);

class QORViewer;

/// Writes the representations as shown (hidden nodes left out) to a VRML 2.0 file, one group per node,
/// titled with the viewer's view when one is given; no representation writes an empty scene. `flag` 1 asks
/// for the file to be replaced. Answers 0 on success, non-zero when the file cannot be written.
int QORWriteVrml(const QORList<QORRep*>& representations, const QORViewer* viewer, int flag, const char* path);
