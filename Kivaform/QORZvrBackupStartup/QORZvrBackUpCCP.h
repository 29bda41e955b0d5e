#pragma once
// The copy and paste of a back-up 3D element: that of any 3D element, except that a paste makes something only
// as a result without link, which needs none of the missing type's behaviour.

#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/MF0CCP/QORMf3DGeometricalElementCCP.h"

class QORZvrBackUpCCP : public QORMf3DGeometricalElementCCP {
  QOR_CLASS(QORZvrBackUpCCP);

 public:
  /// 0, nothing made, for any format but "QORPrtResultWithOutLink".
  int Create(QORBaseUnknown_Associations& associations, const QORFormat* format) override;
};
