#pragma once
// The notifier of tools (bodies, geometrical sets, hybrid bodies, mechanical sets and the part): what an
// append, a removal, a modification, a construction or a change of body status of a tool shows. Unordered
// tools show appends and removals of children, ordered ones show modifications of a linear body, a solid
// child makes its body recompute its solid.

#include "Kivaform/QORZvrPrtCont/QORMechFeatNotifier.h"

class QORMechToolNotifier : public QORMechFeatNotifier {
  QOR_CLASS(QORMechToolNotifier);

 public:
  /// Whether `Append` shows the append: 1 yes, 0 no, -1 decided from the options and the child.
  enum AppendNotify : int { kDoNotNotify = 0, kNotify = 1, kDecide = -1 };

  HRESULT IAmModified(int mode) override;
  HRESULT IChangeErrorStatus(int status) override;
  HRESULT IAppend(QORBaseUnknown* child) override;
  HRESULT IRemove(QORBaseUnknown* child) override;
  HRESULT IChangeComponent(QORBaseUnknown* component) override;
  HRESULT IAmUnderConstruction() override;
  HRESULT IChangeMainInput(QORISpecObject* oldInput, QORISpecObject* newInput) override;
  HRESULT IChangeBodyStatus(int status) override;
  HRESULT IChangeDisplayStatus(QORBaseUnknown* object, int mode) override;

  /// An append or a removal of the child alone, without the objects shown with it.
  HRESULT IAppendWithoutBrothers(QORBaseUnknown* child, int mode);
  HRESULT IRemoveWithoutBrothers(QORBaseUnknown* child);

 private:
  HRESULT Append(QORBaseUnknown* child, int withBrothers, int mode);
  HRESULT Remove(QORBaseUnknown* child, int withBrothers);
  bool IsOrdered() const;
  /// Shows the append of a child that is not a solid; answers whether the tool is ordered.
  int AppendNonSolid(QORBaseUnknown* child, int mode);
};
