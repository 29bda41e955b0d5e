#pragma once
// The notifier of 3D geometrical elements: it keeps whether the element is under construction, recomputes
// the element's visual type after a modification, hands appends and removals of the elements shown with it
// to the notifier of its visualization parent, and shows its temporary displays under that parent.

#include "Kivaform/QORZvrPrtCont/QORMechFeatNotifier.h"

class QORExtIGeomNotifier : public QORMechFeatNotifier {
  QOR_CLASS(QORExtIGeomNotifier);

 public:
  enum ConstructionState : int { kMade = 0, kUnderConstruction = 1, kModifiedAfterConstruction = 2 };

  HRESULT IAmModified(int mode) override;
  HRESULT IAppend(QORBaseUnknown* child) override;
  HRESULT IRemove(QORBaseUnknown* child) override;
  HRESULT IAmUnderConstruction() override;
  HRESULT IChangeMainInput(QORISpecObject* oldInput, QORISpecObject* newInput) override;
  HRESULT IChangeDisplayStatus(QORBaseUnknown* object, int mode) override;

 protected:
  QORExtIGeomNotifier() = default;
  /// Whether the child is one of the objects shown with the element at the first level.
  bool IsFirstLevelBrother(QORBaseUnknown* child);

  int state_ = kMade;
};

class QORMechGeomNotifier : public QORExtIGeomNotifier, public QORIZVNotifierPriv {
  QOR_CLASS(QORMechGeomNotifier);

 public:
  QORMechGeomNotifier() = default;
  using QORIZVNotifier::IID;
  using QORIZVNotifier::InterfaceName;

  void SetConstructionState(const int& state) override { state_ = state; }
  int GetConstructionState(int& state) override {
    state = state_;
    return state_;
  }
};
