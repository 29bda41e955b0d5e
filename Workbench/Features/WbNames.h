#pragma once
// The names of the workbench's feature types and of the attributes they declare.

namespace Workbench {

/// @name Feature types.
///@{
inline constexpr const char kSketchType[] = "WbSketch";
/// The 2D axis system a sketch holds.
inline constexpr const char kAxisSystemType[] = "WbSketchAxisSystem";
inline constexpr const char kPadType[] = "WbPad";
inline constexpr const char kPocketType[] = "WbPocket";
inline constexpr const char kRevolutionType[] = "WbRevolution";
inline constexpr const char kBooleanType[] = "WbBoolean";
inline constexpr const char kFilletType[] = "WbEdgeFillet";
inline constexpr const char kChamferType[] = "WbChamfer";
inline constexpr const char kHoleType[] = "WbHole";
inline constexpr const char kPointType[] = "WbPoint";
inline constexpr const char kLineType[] = "WbLine";
inline constexpr const char kPlaneType[] = "WbPlane";
inline constexpr const char kSurfaceType[] = "WbExtrudedSurface";
inline constexpr const char kTranslateType[] = "WbTranslate";
/// A pad of a surface's face along a line: a specific element, which tells under which role it uses each of
/// its inputs.
inline constexpr const char kExtrusionType[] = "WbExtrusion";
/// Datum features: no parameters, their geometry given through their naming scope by whoever makes them.
inline constexpr const char kDatumPointType[] = "WbDatumPoint";
inline constexpr const char kDatumCurveType[] = "WbDatumCurve";
inline constexpr const char kDatumSurfaceType[] = "WbDatumSurface";
inline constexpr const char kDatumCircleType[] = "WbDatumCircle";
inline constexpr const char kDatumLineType[] = "WbDatumLine";
inline constexpr const char kDatumPlaneType[] = "WbDatumPlane";
inline constexpr const char kDatumVolumeType[] = "WbDatumVolume";
inline constexpr const char kVolumeType[] = "WbVolume";
/// A 3D axis system: its origin and its first and second directions, in its coordinates.
inline constexpr const char kAxisSystem3DType[] = "WbAxisSystem3D";
///@}

/// @name Attributes.
///@{
/// The plane a sketch lies on: a reference plane, or a reference to a planar face; the face a hole is drilled
/// into, as a B-rep feature of its own.
inline constexpr const char kSupport[] = "WbSupport";
/// The reference to the face a sketch lies on, which the sketch holds as its own.
inline constexpr const char kFaceReference[] = "WbFaceReference";
/// A sketch's frame: its origin, first and second directions, nine numbers.
inline constexpr const char kPlacement[] = "WbPlacement";
/// The lasting names of a sketch's elements ("Line.3"), in the order of their shapes.
inline constexpr const char kElementNames[] = "WbElementNames";
/// Each element's shape as a fixed row of numbers: its kind, then its coordinates in the sketch.
inline constexpr const char kElementShapes[] = "WbElementShapes";
/// The naming key of each element, in the order of their shapes: empty for one keyed by its name, and for a
/// piece of a split element the key of that element, the separator and the piece's name ("Line.1/Line.5").
inline constexpr const char kElementKeys[] = "WbElementKeys";
/// The last number given to a line, an arc and a circle: a name is never given twice.
inline constexpr const char kElementCounters[] = "WbElementCounters";
inline constexpr const char kProfile[] = "WbProfile";
inline constexpr const char kLength[] = "WbLength";
/// A fillet's radius, a chamfer's distance, a hole's diameter.
inline constexpr const char kSize[] = "WbSize";
/// The edges a fillet or a chamfer holds, as B-rep features of its own.
inline constexpr const char kEdges[] = "WbEdges";
/// What a fillet's or a chamfer's last build warns of: the references whose edge is gone while it dressed the
/// others; empty when it dressed them all.
inline constexpr const char kWarning[] = "WbWarning";
/// A point's coordinates; a line's two ends; a plane's origin and normal; a translation's vector.
inline constexpr const char kCoordinates[] = "WbCoordinates";
/// @name An axis system's placement: the element its origin follows and how it is read; the element one of
/// its axes follows, which axis that is and how it is read; whether its part designates it.
///@{
inline constexpr const char kOriginElement[] = "WbOriginElement";
inline constexpr const char kOriginType[] = "WbOriginType";
inline constexpr const char kAxisElement[] = "WbAxisElement";
inline constexpr const char kAxisNumber[] = "WbAxisNumber";
inline constexpr const char kAxisType[] = "WbAxisType";
inline constexpr const char kDesignation[] = "WbDesignation";
///@}
/// The surface a modification takes in.
inline constexpr const char kInput[] = "WbInput";
/// The line along which an extrusion sweeps its surface.
inline constexpr const char kDirection[] = "WbDirection";
/// What made an axis system (0 for one the user defined).
inline constexpr const char kKind[] = "WbKind";
/// A hole's centre in the frame of its face, two numbers.
inline constexpr const char kPosition[] = "WbPosition";
inline constexpr const char kAngle[] = "WbAngle";
/// A revolution's axis: a point and a direction, six numbers.
inline constexpr const char kAxis[] = "WbAxis";
/// The solid a shape feature gives out.
inline constexpr const char kSolid[] = "WbSolid";
/// The body a boolean operation takes in beside its input.
inline constexpr const char kOperand[] = "WbOperand";
inline constexpr const char kOperation[] = "WbOperation";
///@}

}  // namespace Workbench
