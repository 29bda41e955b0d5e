#pragma once
// The copy and paste of a back-up mechanical element or set: the generic copy of a specification, but a paste
// that makes nothing, and fixed mechanical copy-paste answers.

#include "Host/Features/ObjectCCP_SPEC.h"
#include "Host/Modeler/CopyPaste/QORIMechanicalCCP.h"
#include "Host/Runtime/QORMetaClass.h"

class QORZvrBackUpMechElemCCP : public ObjectCCP_SPEC, public QORIMechanicalCCP {
  QOR_CLASS(QORZvrBackUpMechElemCCP);

 public:
  /// 0: nothing is made, whatever the format.
  int Create(QORBaseUnknown_Associations& associations, const QORFormat* format) override;

  /// An empty list.
  QORListValQORISpecObject_var GiveMeYourFavoriteSpecifications() override;
  /// 0, whatever the path.
  int IsElementValidForPaste(const QORPathElement_var& path) override;
  /// The origin.
  QORMathPoint GetAnchorPoint() override;
  /// (1, 0, 0).
  QORMathDirection GetReferenceNormal() override;
  /// 1, whatever the list.
  int CanBeDeleted(const QORListValQORISpecObject_var& deleted) override;
  /// 1.
  int CanBeCopied() override;
  /// 0: its build fails, so no pattern of it could be computed.
  int CanBePatterned() override;
};
