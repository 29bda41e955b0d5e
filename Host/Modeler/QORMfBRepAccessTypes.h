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
