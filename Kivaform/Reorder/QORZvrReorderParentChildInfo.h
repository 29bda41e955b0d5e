#pragma once
// What a reorder learns about a feature: its direct parents and its direct children, each kept once known.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"

/// A value record of one feature; each of its lists counts as known only once it was set, so that an empty
/// list set by the analysis is told from a list not asked yet.
class QORZvrReorderParentChildInfo : public QORBaseUnknown {
  QOR_CLASS(QORZvrReorderParentChildInfo);

 public:
  QORZvrReorderParentChildInfo() = default;
  QORZvrReorderParentChildInfo(const QORZvrReorderParentChildInfo& other) = default;
  QORZvrReorderParentChildInfo& operator=(const QORZvrReorderParentChildInfo& other) = default;
  ~QORZvrReorderParentChildInfo() override;

  bool operator==(const QORZvrReorderParentChildInfo& other) const;
  bool operator!=(const QORZvrReorderParentChildInfo& other) const { return !(*this == other); }

  QORBaseUnknown_var GetFeature() const { return feature_; }
  void SetFeature(const QORBaseUnknown_var& feature) { feature_ = feature; }
  QORListValQORBaseUnknown_var GetDirectChildren() const { return children_; }
  void SetDirectChildren(const QORListValQORBaseUnknown_var& children);
  QORListValQORBaseUnknown_var GetDirectParents() const { return parents_; }
  void SetDirectParents(const QORListValQORBaseUnknown_var& parents);
  int AreDirectChildrenMemorized() const { return childrenMemorized_; }
  int AreDirectParentsMemorized() const { return parentsMemorized_; }
  /// Records are made by value: there is no prototype to copy from.
  QORZvrReorderParentChildInfo* CreateItself() const { return nullptr; }

 private:
  QORBaseUnknown_var feature_;
  QORListValQORBaseUnknown_var children_;
  int childrenMemorized_ = 0;
  QORListValQORBaseUnknown_var parents_;
  int parentsMemorized_ = 0;
};

using QORListValQORZvrReorderParentChildInfo = QORList<QORZvrReorderParentChildInfo>;
