#pragma once
// What a reorder learns about a B-rep feature: the features it refers to, in the order of their root, and
// the initial features recorded for it.

#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"

/// A value record of one B-rep feature; the reorder keeps a list of them for the features it met, so that a
/// B-rep feature's references are worked out once per reorder.
class QORZvrReorderBRepInfo : public QORBaseUnknown {
  QOR_CLASS(QORZvrReorderBRepInfo);

 public:
  QORZvrReorderBRepInfo() = default;
  QORZvrReorderBRepInfo(const QORZvrReorderBRepInfo& other) = default;
  QORZvrReorderBRepInfo& operator=(const QORZvrReorderBRepInfo& other) = default;
  ~QORZvrReorderBRepInfo() override = default;

  bool operator==(const QORZvrReorderBRepInfo& other) const;
  bool operator!=(const QORZvrReorderBRepInfo& other) const { return !(*this == other); }

  QORBaseUnknown_var GetBRep() const { return brep_; }
  void SetBRep(const QORBaseUnknown_var& brep) { brep_ = brep; }
  QORListValQORISpecObject_var GetListOfReferenced() const { return referenced_; }
  void SetListOfReferenced(const QORListValQORISpecObject_var& referenced) { referenced_ = referenced; }
  QORListValQORISpecObject_var GetListOfOrderedReferenced() const { return orderedReferenced_; }
  /// Marks the ordered list as computed, even when it is empty.
  void SetListOfOrderedReferenced(const QORListValQORISpecObject_var& ordered);
  QORListValQORISpecObject_var GetListOfInitials() const { return initials_; }
  void SetListOfInitials(const QORListValQORISpecObject_var& initials) { initials_ = initials; }
  int OrderedComputed() const { return orderedComputed_; }
  /// Records are made by value: there is no prototype to copy from.
  QORZvrReorderBRepInfo* CreateItself() const { return nullptr; }

 private:
  QORBaseUnknown_var brep_;
  int orderedComputed_ = 0;
  QORListValQORISpecObject_var referenced_;
  QORListValQORISpecObject_var orderedReferenced_;
  QORListValQORISpecObject_var initials_;
};

using QORListValQORZvrReorderBRepInfo = QORList<QORZvrReorderBRepInfo>;
