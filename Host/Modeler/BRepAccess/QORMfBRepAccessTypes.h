#pragma once
// Enumerations of B-rep accesses that the part-modelling interfaces publish.

/// The kind of sub-element an access designates.
enum QORMfBRepAccessElementType : int {
  MfRSurElement = 0,
  MfREdgeElement = 1,
  MfFVertexElement = 2,
  MfBorderREdgeElement = 3,
  MfBorderFVertexElement = 4,
  MfWireREdgeElement = 5,
  MfWireFVertexElement = 6,
  MfAxisElement = 7,
  MfExtremityElement = 8,
  MfPlanarSubElementElement = 9,
  MfVolumeElement = 10,
  MfDomainElement = 11,
  MfUndeterminedElement = 12
};

/// How a resolution creates its accesses: modes 1 and 3 let an access be reused, 0 and 2 never search for
/// a reusable one.
enum QORMfBRepSelectInitMode : int {
  MfSelectInitNew = 0,
  MfSelectInitReuse = 1,
  MfSelectInitNewForDelegation = 2,
  MfSelectInitReuseForDecode = 3
};

/// A request for the element type that the topology decides; never stored by an access.
inline constexpr QORMfBRepAccessElementType MfElementFromTopology = static_cast<QORMfBRepAccessElementType>(13);

/// How a decoder reads a topology: 0 by its dimension and kind in the body, 1 border or wire only, 2 border
/// edges or plain cells, 3 plain cells.
enum QORMfBRepDecodeType : int {
  MfDecodeDefault = 0,
  MfDecodeBorderOrWire = 1,
  MfDecodeBorderOrPlain = 2,
  MfDecodePlain = 3
};

/// The selection an access is built for; 2 and 3 select in a feature's own scope rather than its result.
enum QORMfBRepSelectType : int {
  MfSelectDefault = 0,
  MfSelectRelimited = 1,
  MfSelectInFeature = 2,
  MfSelectInFeatureFunctional = 3
};

/// The kind of a B-rep feature, and the B-rep type of a designation: 5 asks for the access's own default.
enum QORMfBRepType : int {
  MfFunctionalBRepType = 0,
  MfRelimitedBRepType = 1,
  MfBorderBRepType = 2,
  MfWireBRepType = 3,
  MfNoBRepType = 4,
  MfDefaultBRepType = 5
};
