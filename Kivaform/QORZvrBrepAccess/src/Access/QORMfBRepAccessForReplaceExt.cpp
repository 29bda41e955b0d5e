// The replace flags of an edge access: setting the first flag also raises the second.

#include "Kivaform/QORZvrBrepAccess/QORMfBRepAccessForReplaceExt.h"

#include "Host/Runtime/QORMetaClass.h"

QOR_REGISTER(QORMfBRepAccessForReplaceExt)
    .Kind(2)
    .Component("Kivaform")
    .Extends("QORREdgeImpl", "QORBorderREdgeImpl")
    .Answers<QORIBRepAccessForReplace>();

void QORMfBRepAccessForReplaceExt::SetFirstFlag(std::int32_t value) {
  first_ = value;
  // Through the interface, so that a derived answer is the one reached.
  if (value != 0)
    if (const auto replace = As<QORIBRepAccessForReplace>(this)) replace->SetSecondFlag(1);
}
