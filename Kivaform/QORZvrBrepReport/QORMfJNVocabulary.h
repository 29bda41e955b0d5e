#pragma once
// The vocabulary of journal naming references: every keyword that a reference holds, as exported constant
// wide strings, so that other libraries write and compare the same words. Keywords compare exactly, case
// included; several constants share a text ("Axis", "Dynamic", "V" ...) and cannot be told apart by it.

#include "Host/Runtime/QORString.h"

/// @name Labels of B-rep feature references, chosen by the B-rep feature itself.
///@{
extern const QORUnicodeString strMfFsur;
extern const QORUnicodeString strMfRsur;
extern const QORUnicodeString strMfFedge;
extern const QORUnicodeString strMfRedge;
extern const QORUnicodeString strMfBorderRedge;
extern const QORUnicodeString strMfWireRedge;
extern const QORUnicodeString strMfFvertex;
extern const QORUnicodeString strMfBorderFvertex;
extern const QORUnicodeString strMfWireFvertex;
extern const QORUnicodeString strMfDomain;
extern const QORUnicodeString strMfVolume;
///@}

/// @name Labels of sub-element, intersection and super B-rep references.
///@{
extern const QORUnicodeString strMfAxis;
extern const QORUnicodeString strMfExtremity;
extern const QORUnicodeString strMfPlanarSubElement;
extern const QORUnicodeString strMfPointOnEdge;
extern const QORUnicodeString strMfIntersectionBRep;
extern const QORUnicodeString strMfSuperBRep;
extern const QORUnicodeString strMfSuperBRepInits;
extern const QORUnicodeString strMfSuperBRepSecours;
///@}

/// @name Mode atoms of B-rep feature references: each stands for one value of a featurize field or a body-mode bit.
///@{
extern const QORUnicodeString strMfBRepWithTemporaryBody;
extern const QORUnicodeString strMfBRepWithPermanentBody;
extern const QORUnicodeString strMfBRepWithoutBody;
extern const QORUnicodeString strMfBRepWithBuildError;
extern const QORUnicodeString strMfBRepWithoutBuildError;
extern const QORUnicodeString strWithInitialFeatureSupport;
extern const QORUnicodeString strWithLastFeatureSupport;
extern const QORUnicodeString strWithSelectingFeatureSupport;
extern const QORUnicodeString strWithDefaultFeatureSupport;
extern const QORUnicodeString strWithoutFeatureSupport;
extern const QORUnicodeString strWithDynamicResolution;
extern const QORUnicodeString strKoNoConnexResult;
extern const QORUnicodeString strWithMonoFond;
extern const QORUnicodeString strBRepGeometricRerouteAuthorized;
extern const QORUnicodeString strBRepInversed;
extern const QORUnicodeString strMfSuperBRepWithMonoBody;
extern const QORUnicodeString strMfSuperBRepWithMultiBody;
///@}

/// @name Labels and atoms of B-rep access references; the last three are the prefixes of numbered atoms.
///@{
extern const QORUnicodeString strSelRSur;
extern const QORUnicodeString strSelREdge;
extern const QORUnicodeString strSelFVertex;
extern const QORUnicodeString strSelBorderREdge;
extern const QORUnicodeString strSelBorderFVertex;
extern const QORUnicodeString strSelWireREdge;
extern const QORUnicodeString strSelWireFVertex;
extern const QORUnicodeString strSelAxis;
extern const QORUnicodeString strSelExtremity;
extern const QORUnicodeString strSelPlanarSubElement;
extern const QORUnicodeString strSelFunctional;
extern const QORUnicodeString strSelInitial;
extern const QORUnicodeString strSelLast;
extern const QORUnicodeString strSelDynamic;
extern const QORUnicodeString strSelSameTool;
extern const QORUnicodeString strSelKoNoConnexResult;
extern const QORUnicodeString strSelMonoFond;
extern const QORUnicodeString strSelNumVue;
extern const QORUnicodeString strSelNumVersion;
extern const QORUnicodeString strSelRZLLevel;
///@}

/// @name Intersection-edge vocabulary: labels by edge type, resolution and tangent-propagation modes, list labels.
///@{
extern const QORUnicodeString strMfStdIntersectionEdge;
extern const QORUnicodeString strMfTgtIntersEdge;
extern const QORUnicodeString strMfTgtEdge;
extern const QORUnicodeString strMfNotPropagEdge;
extern const QORUnicodeString strMfSngIntersEdge;
extern const QORUnicodeString strMfTgtFunctionalFEdge;
extern const QORUnicodeString strMfTgtFunctionalREdge;
extern const QORUnicodeString strMfSngEdge;
extern const QORUnicodeString strMfResolutionMode_GeneratedEdges;
extern const QORUnicodeString strMfResolutionMode_ListAgainstList;
extern const QORUnicodeString strMfResolutionMode_ListAgainstCurrent;
extern const QORUnicodeString strMfResolutionMode_FreeEdges;
extern const QORUnicodeString strMfResolutionMode_Application;
extern const QORUnicodeString strMfTangentPropagationMode_Standard;
extern const QORUnicodeString strMfTangentPropagationMode_Fillet;
extern const QORUnicodeString strMfListeFirstOperands;
extern const QORUnicodeString strMfListeSecondOperands;
extern const QORUnicodeString strMfApplicativeResolveOperator;
extern const QORUnicodeString strMfListeDesInits;
///@}

/// @name Super B-rep atoms.
///@{
extern const QORUnicodeString strMfSuperBRepNone;
extern const QORUnicodeString strMfSuperBRepWithAutomaticSecours;
extern const QORUnicodeString strMfSuperBRepWithAutomaticSecondaryInits;
///@}

/// @name Propagation vocabulary: the label of a propagation reference and the names the propagation features write.
///@{
extern const QORUnicodeString strMfPropagation;
extern const QORUnicodeString strMfPropagationFactory;
extern const QORUnicodeString strMfNonePropagation;
extern const QORUnicodeString strMfTangencyPropagation;
extern const QORUnicodeString strMfAdjacentPropagation;
///@}

/// @name Keywords of the vocabulary that no reference of this library writes or reads.
///@{
extern const QORUnicodeString strInSameTool;
extern const QORUnicodeString strNumVue;
///@}

/// @name Label-extension letters: the kind of a decoded reference, as the extended labels use them too.
///@{
extern const QORUnicodeString MfLabelBRepExtension;
extern const QORUnicodeString MfLabelAxisExtension;
extern const QORUnicodeString MfLabelExtremityExtension;
extern const QORUnicodeString MfLabelPlanarSubElementExtension;
extern const QORUnicodeString MfLabelPointOnEdgeExtension;
extern const QORUnicodeString MfLabelIntersectionBRepExtension;
extern const QORUnicodeString MfLabelSuperBRepExtension;
extern const QORUnicodeString MfLabelIntersectionEdgeExtension;
extern const QORUnicodeString MfLabelDynamicExtension;
extern const QORUnicodeString MfLabelFunctionalExtension;
extern const QORUnicodeString MfLabelInitialFeatureExtension;
extern const QORUnicodeString MfLabelLastFeatureExtension;
extern const QORUnicodeString MfLabelKoNoConnexExtension;
extern const QORUnicodeString MfLabelMonoFondExtension;
extern const QORUnicodeString MfLabelSameToolExtension;
extern const QORUnicodeString MfLabelNumVueExtension;
extern const QORUnicodeString MfLabelNumVersionBRepAccessExtension;
extern const QORUnicodeString MfLabelBRepAccessRZLLevelExtension;
///@}
