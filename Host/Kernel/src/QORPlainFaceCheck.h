#pragma once
// A check of planar faces bounded by lines and circles, and of faces of a cylinder bounded by its lines and
// circles, that accepts only a face plainly sound by exact geometry.

#include <TopoDS_Face.hxx>

/// Whether the face is plainly one that the kernel's analysis finds sound: a face of a plane, bounded by wires
/// of lines and circles, or of a cylinder, bounded by wires of lines along its axis and arcs of its circles
/// that run less than a turn round it, that each lie on the surface and on every other surface the edge holds a
/// curve on, with every vertex on its edges' ends, each wire closed and not crossing itself, the wires not
/// crossing one another, one wire turned about the face and holding every other, each turned the other way and
/// held by no other but that one, in the surface's parameters. Each of these is decided by exact geometry, and only
/// where it holds by a wide margin over the tolerances the analysis allows. A face that is not plainly sound may still
/// be sound: the kernel's analysis decides it.
bool QORPlainlySoundFace(const TopoDS_Face& face);
