#pragma once
// The names of the mechanical start-ups: the feature types of a part, as its feature container holds them.
// A start-up's name is also its type and, unless a row of the catalog says otherwise, its catalog.

/// @name Mechanical features and their roots.
///@{
inline constexpr const char MfMechanicalFeature[] = "MechanicalFeature";
inline constexpr const char MfRoot[] = "MechanicalRoot";
inline constexpr const char MfPart[] = "MechanicalPart";
inline constexpr const char MfTool[] = "MechanicalTool";
inline constexpr const char MfShapeFeature[] = "MechanicalShapeFeature";
inline constexpr const char MfFormFeature[] = "MechanicalFormFeature";
inline constexpr const char MfContextualFeature[] = "MechanicalContextualFeature";
inline constexpr const char MfInternalFeature[] = "MechanicalInternalFeature";
inline constexpr const char MfUserFeature[] = "UserFeatureSpec";
inline constexpr const char MfUserFeatureInstance[] = "UdfFeature";
inline constexpr const char MfConstraint[] = "Constraint";
inline constexpr const char MfBloc[] = "Bloc";
inline constexpr const char MfDefaultValuesBag[] = "DefaultValuesBag";
inline constexpr const char MfPartProperties[] = "MechanicalPartProperties";
inline constexpr const char MfInput[] = "MfInput";
///@}

/// @name Geometrical elements. Line, point and plane are made on demand under the 3D wireframe type.
///@{
inline constexpr const char MfFeatureGeom[] = "GeometricalData";
inline constexpr const char MfGeomElt[] = "GeometricalElement";
inline constexpr const char MfGeom3D[] = "GeometricalElement3D";
inline constexpr const char MfGeom2DWF[] = "2DDatum";
inline constexpr const char MfGeom3DWF[] = "3DDatum";
inline constexpr const char MfLineGeom[] = "3DLine";
inline constexpr const char MfPointGeom[] = "3DPoint";
inline constexpr const char MfPlaneGeom[] = "Plane";
inline constexpr const char MfSolidGeom[] = "Solid";
inline constexpr const char MfSkinGeom[] = "Skin";
inline constexpr const char MfImportedBody[] = "ImportedBody";
inline constexpr const char MfBoundingPlane[] = "FeatureBoundingPlane";
///@}

/// @name B-rep features: the sub-elements of a result, held by the features that use them.
///@{
inline constexpr const char MfBrep[] = "GeometricalSubElement";
inline constexpr const char MfFSUR[] = "FeatureFSUR";
inline constexpr const char MfRSUR[] = "FeatureRSUR";
inline constexpr const char MfFEDGE[] = "FeatureFEDGE";
inline constexpr const char MfREDGE[] = "FeatureREDGE";
inline constexpr const char MfFVERTEX[] = "FeatureFVERTEX";
inline constexpr const char MfBORDERREDGE[] = "FeatureBORDERREDGE";
inline constexpr const char MfBORDERFVERTEX[] = "FeatureBORDERFVERTEX";
inline constexpr const char MfWIREREDGE[] = "FeatureWIREREDGE";
inline constexpr const char MfWIREFVERTEX[] = "FeatureWIREFVERTEX";
inline constexpr const char MfVOLUME[] = "FeatureVOLUME";
inline constexpr const char MfDOMAIN[] = "FeatureDOMAIN";
inline constexpr const char MfBRepSubElem[] = "FeatureBRepSubElem";
inline constexpr const char MfAXIS[] = "FeatureAXIS";
inline constexpr const char MfEXTREMITY[] = "FeatureEXTREMITY";
inline constexpr const char MfPLANARSUBELEMENT[] = "FeaturePLANARSUBELEMENT";
inline constexpr const char MfPOINTONEDGE[] = "FeaturePOINTONEDGE";
inline constexpr const char MfIntersectionEdge[] = "FeatureIntersectionEdge";
inline constexpr const char MfInitialEdge[] = "InitialEdge";
inline constexpr const char MfSuperBRepFeature[] = "FeatureSuperBRep";
inline constexpr const char MfPropagation[] = "FeaturePropagation";
inline constexpr const char MfTangencyPropagation[] = "FeatureTangencyPropagation";
inline constexpr const char MfAdjacentPropagation[] = "FeatureAdjacentPropagation";
///@}
