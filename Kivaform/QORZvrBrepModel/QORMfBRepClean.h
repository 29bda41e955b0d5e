#pragma once
// The clean of naming data: rules that find faults of features' scopes, bridges and states, and repair them.

#include "Host/Documents/QORIContainer.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepCheck.h"

class QORBrpGraph;
class QORBrpScope;
class QORBRepAccessFactory;
class QORMathPlane;

/// Static rules over the generic-naming data of features. Each rule runs in an action: 0 reports what it
/// finds, 1 repairs it. The clean mode picks the rules: 0 every rule of the first series and the naming
/// rule, 1000 every coherence rule, any other value the one rule of that number.
class QORMfBRepClean {
 public:
  QORMfBRepClean() = delete;

  enum Action : int { Report = 0, Repair = 1 };

  static QORMfCheckCode CleanContainer(const QORIContainer_var& container, int mode, int action);
  static QORMfCheckCode CleanPart(const QORIContainer_var& container, int mode, int action);
  /// The rules of clean modes 0 to 14 on one feature, then `CleanFeature2`.
  static QORMfCheckCode CleanFeature(const QORISpecObject_var& feature, QORBrpGraph* graph,
                                     QORBRepAccessFactory* factory, int position, int mode, int action);
  /// The coherence rules of the 1000 series, then `CleanNamingGN`.
  static QORMfCheckCode CleanFeature2(const QORISpecObject_var& feature, QORBrpGraph* graph,
                                      QORBRepAccessFactory* factory, int position, int mode, int action);
  /// The parents and ancestors of a datum's scope.
  static QORMfCheckCode CleanNamingGN(const QORISpecObject_var& feature, QORBrpGraph* graph,
                                      QORBRepAccessFactory* factory, int position, int mode, int action);
  /// Rebuilds the feature's scope on a copy of its body, with nodes for the body's generic-naming cells.
  static HRESULT CleanTopoGN(const QORISpecObject_var& feature, QORBrpScope* scope, const QORBody_var& body, int);
  /// Gives a reference-plane feature a new plane body and scope; `count` tells the scopes deleted and made.
  static HRESULT RestoreRefPlane(const QORISpecObject_var& feature, const QORMathPlane& plane, int& count);
};
