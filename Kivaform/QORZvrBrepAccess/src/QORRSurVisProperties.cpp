// The graphic properties of a face access: the host's properties of an object, kept on the access for as
// long as it lives, so that a face can be given a colour of its own before it is featurized.

#include "Host/Runtime/QORMetaClass.h"
#include "Host/Visualization/QORVisPropertiesExt.h"

namespace {

class QORRSurVisProperties : public QORVisPropertiesExt {
  QOR_CLASS(QORRSurVisProperties);
};

}  // namespace

QOR_REGISTER(QORRSurVisProperties)
    .Kind(2)
    .Component("Kivaform")
    .Base("QORVisPropertiesExt")
    .Extends("QORRSurImpl")
    .Answers<QORIVisProperties>();
