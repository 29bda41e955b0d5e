#pragma once
// Names of the attributes that the modeler reads and adds on features.

/// The update error a feature carries (an error attribute); it exists exactly while there is one, so no
/// start-up declares it.
inline constexpr const char* MaUpdateError = "MaUpdateError";

/// The input of a shape feature: the result it modifies (an attribute link, quality IN).
inline constexpr const char* MaResultIN = "ResultIN";
/// The output of a shape feature or of a body (quality OUT).
inline constexpr const char* MaResultOUT = "ResultOUT";
/// The support of a B-rep feature (a feature, quality IN).
inline constexpr const char* MaSupport = "Support";
/// The public children of a father, in construction order.
inline constexpr const char* MaFtrList = "_FtrList";
/// The algorithm configuration of a feature (octets).
inline constexpr const char* MaAlgorithmConfiguration = "AlgorithmConfiguration";
/// The two operands of an intersection edge.
inline constexpr const char* MaIEFirstOperand = "FirstOperand";
inline constexpr const char* MaIESecondOperand = "SecondOperand";
/// The imports made through a body.
inline constexpr const char* MaListOfImports = "ListOfImports";
/// The product input of an external input.
inline constexpr const char* MaPrdInput = "PrdInput";
/// The attributes that may hold a feature's activity parameter, after "UdfActivity" and before
/// "Activity2" and "_Activity"; a new parameter goes under the second.
inline constexpr const char* MaActivity = "Activity";
inline constexpr const char* MaNewActivity = "ActivityParameter";
/// A user feature instance: the features it aggregates, and the roles under which it takes its inputs, in
/// order. Each input is held by a link of its own, named by this prefix and its role.
inline constexpr const char* MaUdfMembers = "UdfMembers";
inline constexpr const char* MaUdfInputRoles = "UdfInputRoles";
inline constexpr const char* MaUdfInputPrefix = "UdfInput.";
/// An instance that is the result of a user-feature specification holds it for itself through its link
/// "UserFeatureSpecLink" (a component), and says so with its type "UdfType".
inline constexpr const char* MaUdfSpecLink = "UserFeatureSpecLink";
inline constexpr const char* MaUdfType = "UdfType";
inline constexpr long MaUdfTypeResult = 3;
/// An instance that is a solid feature ("UdfShapeFeature" not 0) stands in its body's chain of shapes: its
/// in plug takes the shape before it, its out plug gives the shape after it its result.
inline constexpr const char* MaUdfShapeFeature = "UdfShapeFeature";
inline constexpr const char* MaUdfShapeIn = "UdfShapeIn";
inline constexpr const char* MaUdfShapeOut = "UdfShapeOut";
