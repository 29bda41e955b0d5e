// The path of a feature in its document's tree.

#include "Host/Visualization/QORSpecPathAccess.h"

#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORMetaClass.h"

// Builds the path from the feature upwards: the feature is the leaf, and each father goes in
// front, so the root ends up first. An object without QORISpecObject gets an empty result.
QOR_REGISTER(QORSpecPathAccess).Kind(2).Extends("QORSpecObject").Answers<QORIPathAccess>();

QORPathElement_var QORSpecPathAccess::GetPathElement() {
  QORISpecObject_var feature = As<QORISpecObject>(Identity());
  if (!feature) return {};
  auto path = QORMake<QORPathElement>(feature.Get());
  for (QORISpecObject_var father = feature->GetFather(); father; father = father->GetFather())
    path->AddFatherElement(father.Get());
  return path;
}
