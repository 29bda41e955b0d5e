#pragma once
// Features, datums and parts as knowledge instances. A feature's type says what it is ("PartFeature",
// "BodyFeature", "Sketch", "SkinFeature", ...) in the package "Kivaform", whose attributes it then reads;
// a datum is a "MechanicalFeature" that also supports its geometric type; a part hands a topological
// visitor one instance for every cell of its bodies' results and of its shown geometrical elements.

#include "Host/Features/QORISpecObject.h"
#include "Host/Knowledge/QORKnqInstanceAdapter.h"

class QORBody;

class QORZvInstanceMFExt : public QORKnqInstanceAdapter {
  QOR_CLASS(QORZvInstanceMFExt);

 public:
  QORIType_var Type() override;
  /// Listeners hear of the object's deletion: the first one makes the extension follow it.
  void AddListener(const QORIInstanceListener_var& listener) override;

 private:
  /// Subscribes, once, to the deletion event that the object names.
  void FollowDeletion();
  /// Ends the extension's subscriptions on the deleted object and tells its listeners.
  void OnDeleted();

  /// The name of the type the extended object has; null when none of the tests holds.
  const char* TypeName();

  bool following_ = false;
};

class QORMf3DDatumExt : public QORKnqInstanceAdapter {
  QOR_CLASS(QORMf3DDatumExt);

 public:
  QORIType_var Type() override;
  /// E_FAIL when the datum's geometric type cannot be told, the other types appended all the same.
  HRESULT ListSupportedTypes(QORListValQORIType_var& types) override;
};

class QORMfInstancesProviderExt : public QORKnqBasicAdapter {
  QOR_CLASS(QORMfInstancesProviderExt);

 public:
  void FindInstances(const QORIInstancesVisitor_var& visitor) override;

 private:
  void VisitBodies(const QORIInstancesVisitor_var& visitor, const QORIContainer_var& brepContainer);
  void VisitGeometricalSets(const QORIInstancesVisitor_var& visitor, const QORIContainer_var& brepContainer);
  static void VisitCells(const QORISpecObject_var& feature, const QORIInstancesVisitor_var& visitor,
                         const QORIContainer_var& brepContainer);
};

/// The type of that name, once more after loading the modeler's type package when it is missing.
QORIType_var QORZvFindTypeLoadingPackage(const char* name);
