#pragma once
// The modeler's knowledge services, for other libraries: they make and read back cell instances as
// QORMfKnqServices does.

#include "Host/Modeler/Services/QORZviPrivateServicesAccess.h"

class QOREZviKnolServices : public QORIZviKnolServices {
  QOR_CLASS(QOREZviKnolServices);

 public:
  HRESULT CreateInstanceFromCell(QORIInstance_var& instance, const QORCell_var& cell, const QORBody_var& body,
                                 const QORIContainer_var& container) override;
  QORBaseUnknown_var GetObjectFromParameter(const QORIKnqParm_var& parameter) override;
};
