#pragma once
// An axis-system feature of a part.

#include "Host/Features/QORISpecObject.h"
#include "Host/Kernel/QORCell.h"
#include "Host/Math/QORMathAxis.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORString.h"

class QORIMf3DAxisSystem : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMf3DAxisSystem);

 public:
  /// The kind of an axis system made to position imported geometry, which depends on nothing else.
  static constexpr int kPositioningKind = 30;

  virtual HRESULT GetMathAxis(QORMathAxis& axis) = 0;
  /// The name the axis system gives one of its cells (an axis or a plane of it).
  virtual HRESULT GetCellName(const QORCell_var& cell, QORUnicodeString& name) = 0;
  /// What made the axis system (kPositioningKind, or 0 for one the user defined). `kind` is left as it is
  /// when the axis system does not say.
  virtual HRESULT GetKind(int& kind) = 0;
  /// Records what made the axis system; E_NOTIMPL for one that keeps no kind.
  virtual HRESULT SetKind(int /*kind*/) { return E_NOTIMPL; }

  /// Whether the axis system is the one its part designates; a part designates at most one. The designation
  /// and the placement below answer E_NOTIMPL for an axis system that has neither.
  virtual HRESULT GetDesignation(unsigned char&) { return E_NOTIMPL; }
  virtual HRESULT SetDesignation(unsigned char) { return E_NOTIMPL; }

  /// @name Placement
  /// An axis system is placed on elements of its part: its origin on a point, one of its axes (1 to 3) along
  /// a line. An element that gives no point (no line) is refused with E_FAIL and nothing changes. The type
  /// says how the placement is read: kFollowsElement makes the origin (the axis) follow its element at every
  /// build, kExplicit keeps the coordinates the axis system holds.
  ///@{
  static constexpr int kFollowsElement = 0;
  static constexpr int kExplicit = 1;
  virtual HRESULT SetOriginElement(const QORBaseUnknown_var&) { return E_NOTIMPL; }
  virtual HRESULT SetOriginType(int) { return E_NOTIMPL; }
  virtual HRESULT SetAxisElement(int, const QORBaseUnknown_var&) { return E_NOTIMPL; }
  virtual HRESULT SetAxisType(int, int) { return E_NOTIMPL; }
  ///@}
};
using QORIMf3DAxisSystem_var = QORHandle<QORIMf3DAxisSystem>;

/// The axis systems of a part container.
class QORIMf3DAxisSystemFactory : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMf3DAxisSystemFactory);

 public:
  /// A new axis system of the part on the absolute axis, made in the container and placed nowhere: its
  /// caller places it.
  virtual QORISpecObject_var CreateAxisSystem() = 0;
  /// The same on the given axis.
  virtual QORISpecObject_var CreateAxisSystem(const QORMathAxis& axis) = 0;
};
using QORIMf3DAxisSystemFactory_var = QORHandle<QORIMf3DAxisSystemFactory>;
