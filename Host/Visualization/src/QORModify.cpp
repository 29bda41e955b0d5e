// Modification notifications.

#include "Host/Visualization/QORModify.h"

QOR_REGISTER(QORModify).Base("QORModelEntityNotification");
QOR_REGISTER(QORModifyVisProperties).Base("QORModify");
QOR_REGISTER(QORModifySubElementsVisProperties).Base("QORModifyVisProperties");
QOR_REGISTER(QORModifyShowAttribut).Base("QORModify");
QOR_REGISTER(QORModifyVisuMode).Base("QORModify");
QOR_REGISTER(QORModifyReloadVisProperties).Base("QORModify");
QOR_REGISTER(QORModifyAttribut).Base("QORModify");
QOR_REGISTER(QORShowNotif).Base("QORModelEntityNotification");

QORModify::QORModify(QORBaseUnknown* object, const QORIID& interfaceIID, int flag)
    : QORModelEntityNotification(object), interfaceIID_(interfaceIID), flag_(flag) {}
QORNotification_var QORModify::Clone() const { return QORMake<QORModify>(*this); }

QORModifyVisProperties::QORModifyVisProperties(QORBaseUnknown* object, QORPathElement* path, int argument,
                                               QORVisPropertyType type, const QORVisPropertiesValues& values)
    : QORModify(object, QORBaseUnknown::IID(), 1), path_(path), argument_(argument), type_(type), values_(values) {}
QORNotification_var QORModifyVisProperties::Clone() const { return QORMake<QORModifyVisProperties>(*this); }
QORNotification_var QORModifySubElementsVisProperties::Clone() const {
  return QORMake<QORModifySubElementsVisProperties>(*this);
}

QORModifyShowAttribut::QORModifyShowAttribut(QORBaseUnknown* object, QORShowAttribut show, unsigned int forced,
                                             unsigned int undo)
    : QORModify(object, QORBaseUnknown::IID(), 1), show_(show), forced_(forced), undo_(undo) {}
QORNotification_var QORModifyShowAttribut::Clone() const { return QORMake<QORModifyShowAttribut>(*this); }

QORModifyVisuMode::QORModifyVisuMode(QORBaseUnknown* object, const QORIID& interfaceIID, int mode, QORPathElement* path)
    : QORModify(object, interfaceIID, 1), mode_(mode), path_(path) {}
QORNotification_var QORModifyVisuMode::Clone() const { return QORMake<QORModifyVisuMode>(*this); }

QORModifyReloadVisProperties::QORModifyReloadVisProperties(QORBaseUnknown* object, int argument)
    : QORModify(object, QORBaseUnknown::IID(), 1), argument_(argument) {}
QORNotification_var QORModifyReloadVisProperties::Clone() const { return QORMake<QORModifyReloadVisProperties>(*this); }

QORModifyAttribut::QORModifyAttribut(QORBaseUnknown* object, int attribute, const QORIID& interfaceIID,
                                     int attributeKind, QORPathElement* path)
    : QORModify(object, interfaceIID, 1), attribute_(attribute), attributeKind_(attributeKind), path_(path) {}
QORNotification_var QORModifyAttribut::Clone() const { return QORMake<QORModifyAttribut>(*this); }

QORShowNotif::QORShowNotif(QORBaseUnknown* object, QORShowAttribut show)
    : QORModelEntityNotification(object), show_(show) {}
QORNotification_var QORShowNotif::Clone() const { return QORMake<QORShowNotif>(*this); }
