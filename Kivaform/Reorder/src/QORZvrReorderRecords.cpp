// The records a reorder keeps about the features it moves: the ordered referenced features of a B-rep feature,
// and the direct parents and children of a feature: their registration and their setters.

#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/Reorder/QORZvrReorderBRepInfo.h"
#include "Kivaform/Reorder/QORZvrReorderParentChildInfo.h"

QOR_REGISTER(QORZvrReorderBRepInfo).Component("Kivaform");
QOR_REGISTER(QORZvrReorderParentChildInfo).Component("Kivaform");

bool QORZvrReorderBRepInfo::operator==(const QORZvrReorderBRepInfo& other) const {
  return brep_ == other.brep_ && orderedComputed_ == other.orderedComputed_ && referenced_ == other.referenced_ &&
         orderedReferenced_ == other.orderedReferenced_ && initials_ == other.initials_;
}

void QORZvrReorderBRepInfo::SetListOfOrderedReferenced(const QORListValQORISpecObject_var& ordered) {
  orderedReferenced_ = ordered;
  orderedComputed_ = 1;
}

QORZvrReorderParentChildInfo::~QORZvrReorderParentChildInfo() {
  childrenMemorized_ = 0;
  parentsMemorized_ = 0;
}

bool QORZvrReorderParentChildInfo::operator==(const QORZvrReorderParentChildInfo& other) const {
  return feature_ == other.feature_ && children_ == other.children_ && childrenMemorized_ == other.childrenMemorized_ &&
         parents_ == other.parents_ && parentsMemorized_ == other.parentsMemorized_;
}

void QORZvrReorderParentChildInfo::SetDirectChildren(const QORListValQORBaseUnknown_var& children) {
  children_ = children;
  childrenMemorized_ = 1;
}

void QORZvrReorderParentChildInfo::SetDirectParents(const QORListValQORBaseUnknown_var& parents) {
  parents_ = parents;
  parentsMemorized_ = 1;
}
