#pragma once
// Questions on the kind of an object that no single late type answers: the functional, knowledge and
// annotation elements that the editing code keeps out of moves and copies. Each answers S_OK for yes,
// S_FALSE for no.

#include "Host/Runtime/QORBaseUnknown.h"

class QORZvrTypeServices {
 public:
  QORZvrTypeServices() = delete;

  /// S_OK for a kind of functional specification, set or body; E_FAIL for an empty object or one
  /// without metaclass.
  static HRESULT IsAFunctionalElement(const QORBaseUnknown_var& object);
  /// S_OK for a knowledge type, a knowledge parameter or an optimization, S_FALSE for anything else and
  /// for every 3D geometrical element; E_FAIL for an empty object.
  static HRESULT IsAKnowledgeElement(const QORBaseUnknown_var& object);
  /// S_OK for a kind of 3D annotation; E_FAIL for an empty object or one without metaclass.
  static HRESULT IsAnAnnotation(const QORBaseUnknown_var& object);
};

/// Whether the object's late type or class is `type` or derives from it; false for a null object.
bool IsKind(const QORBaseUnknown* object, const char* type);
inline bool IsKind(const QORBaseUnknown_var& object, const char* type) { return IsKind(object.Get(), type); }
/// Whether the object is of the kind, or is a feature of that type by its start-up as well (`IsSubTypeOf`).
/// The object is not null.
bool IsKindOrSubType(const QORBaseUnknown_var& object, const char* type);
