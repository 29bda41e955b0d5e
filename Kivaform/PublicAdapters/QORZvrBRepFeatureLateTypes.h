#pragma once
// The late types of the persistent B-rep features that the public B-rep adapters extend, in the order they
// are declared.

/// The list of Extends arguments for every B-rep feature adapter.
#define QOR_BREP_FEATURE_LATE_TYPES                                                                                 \
  "BRepFtrWithContract", MfAXIS, MfBORDERFVERTEX, MfBORDERREDGE, MfDOMAIN, MfEXTREMITY, MfFEDGE, MfFSUR, MfFVERTEX, \
      MfIntersectionEdge, MfPLANARSUBELEMENT, MfREDGE, MfRSUR, MfVOLUME, MfWIREFVERTEX, MfWIREREDGE, MfInitialEdge
