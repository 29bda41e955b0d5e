// The modelling notifications.

#include "Host/Visualization/QORMuiModify.h"

QOR_REGISTER(QORMuiModify).Base("QORModify");
QOR_REGISTER(QORMuiModifyChildren).Base("QORMuiModify");
QOR_REGISTER(QORMuiModifySolid).Base("QORMuiModifyChildren");
QOR_REGISTER(QORMuiModifyAttribute).Base("QORMuiModifyChildren");
QOR_REGISTER(QORMuiModifyTemporaryColor).Base("QORMuiModifyAttribute");
QOR_REGISTER(QORMuiModifyGeom).Base("QORMuiModify");
QOR_REGISTER(QORMuiModifyNow).Base("QORMuiModify");
QOR_REGISTER(QORMuiChangeCurrent).Base("QORMuiModify");
QOR_REGISTER(QORMuiDisplayParameter).Base("QORMuiModify");
QOR_REGISTER(QORZVModifyTreeRepresentation).Base("QORModify");
QOR_REGISTER(QORMuiModifyInLinearBody).Base("QORModify");
QOR_REGISTER(QORMuiModifyVisProperties).Base("QORModifyVisProperties");
QOR_REGISTER(QORMuiAppend).Base("QORModelEntityNotification");
QOR_REGISTER(QORMuiRemove).Base("QORModelEntityNotification");
QOR_REGISTER(QORAppendConstraint).Base("QORModelEntityNotification");
QOR_REGISTER(QORCreateConstraint).Base("QORModelEntityNotification");
QOR_REGISTER(QORMuiAppendConstraint).Base("QORModelEntityNotification");
QOR_REGISTER(QORMuiRemoveConstraint).Base("QORModelEntityNotification");
QOR_REGISTER(QORSketchUIActivate).Base("QORModelEntityNotification");

namespace {
/// Two notifications about no object are about the same thing, so two nulls match here.
bool SameObjectOrBothNull(const QORBaseUnknown* left, const QORBaseUnknown* right) {
  if (!left || !right) return left == right;
  return left->Identity() == right->Identity();
}
}  // namespace

QORMuiModify::QORMuiModify(QORBaseUnknown* object) : QORModify(object, QORBaseUnknown::IID(), 1) {}
QORNotification_var QORMuiModify::Clone() const { return QORMake<QORMuiModify>(*this); }
int QORMuiModify::IsSame(const QORMuiModify& other) const {
  return other.IsExactly(GetMetaObject()->GetName()) && SameObjectOrBothNull(GetObject(), other.GetObject()) &&
         GetInterfaceIID() == other.GetInterfaceIID();
}

QORMuiModifyChildren::QORMuiModifyChildren(QORBaseUnknown* object, int childrenType)
    : QORMuiModify(object), childrenType_(childrenType) {}
QORNotification_var QORMuiModifyChildren::Clone() const { return QORMake<QORMuiModifyChildren>(*this); }
int QORMuiModifyChildren::IsSame(const QORMuiModify& other) const {
  if (!QORMuiModify::IsSame(other)) return 0;
  return static_cast<const QORMuiModifyChildren&>(other).childrenType_ == childrenType_;
}

QORNotification_var QORMuiModifySolid::Clone() const { return QORMake<QORMuiModifySolid>(*this); }
QORNotification_var QORMuiModifyAttribute::Clone() const { return QORMake<QORMuiModifyAttribute>(*this); }
QORNotification_var QORMuiModifyTemporaryColor::Clone() const { return QORMake<QORMuiModifyTemporaryColor>(*this); }
QORNotification_var QORMuiModifyGeom::Clone() const { return QORMake<QORMuiModifyGeom>(*this); }
QORNotification_var QORMuiModifyNow::Clone() const { return QORMake<QORMuiModifyNow>(*this); }
QORNotification_var QORMuiChangeCurrent::Clone() const { return QORMake<QORMuiChangeCurrent>(*this); }

QORMuiDisplayParameter::QORMuiDisplayParameter(QORBaseUnknown* owner, QORBaseUnknown* parameter, QORMuiDisplayMode mode,
                                               QORBaseUnknown* child)
    : QORMuiModify(owner), parameter_(parameter), mode_(mode), child_(child) {}
QORNotification_var QORMuiDisplayParameter::Clone() const { return QORMake<QORMuiDisplayParameter>(*this); }
int QORMuiDisplayParameter::IsSame(const QORMuiModify& other) const {
  if (!QORMuiModify::IsSame(other)) return 0;
  const auto& display = static_cast<const QORMuiDisplayParameter&>(other);
  return SameObjectOrBothNull(GetParameter(), display.GetParameter()) && mode_ == display.mode_ &&
         SameObjectOrBothNull(GetChild(), display.GetChild());
}

QORNotification_var QORZVModifyTreeRepresentation::Clone() const {
  return QORMake<QORZVModifyTreeRepresentation>(*this);
}

QORMuiModifyInLinearBody::QORMuiModifyInLinearBody(QORBaseUnknown* body, QORBaseUnknown* child, QORZvuModifyMode mode,
                                                   QORBaseUnknown* oldInput, QORBaseUnknown* newInput)
    : QORModify(body, QORBaseUnknown::IID(), 1), child_(child), mode_(mode), oldInput_(oldInput), newInput_(newInput) {}
QORNotification_var QORMuiModifyInLinearBody::Clone() const { return QORMake<QORMuiModifyInLinearBody>(*this); }

QORNotification_var QORMuiModifyVisProperties::Clone() const { return QORMake<QORMuiModifyVisProperties>(*this); }

QORMuiAppend::QORMuiAppend(QORBaseUnknown* father, QORBaseUnknown* child)
    : QORModelEntityNotification(father), child_(child) {}
QORNotification_var QORMuiAppend::Clone() const { return QORMake<QORMuiAppend>(*this); }
QORMuiRemove::QORMuiRemove(QORBaseUnknown* father, QORBaseUnknown* child)
    : QORModelEntityNotification(father), child_(child) {}
QORNotification_var QORMuiRemove::Clone() const { return QORMake<QORMuiRemove>(*this); }

QORAppendConstraint::QORAppendConstraint(QORBaseUnknown* father, QORBaseUnknown* constraint, int constraintMode)
    : QORModelEntityNotification(father), constraint_(constraint), constraintMode_(constraintMode) {}
QORNotification_var QORAppendConstraint::Clone() const { return QORMake<QORAppendConstraint>(*this); }
QORCreateConstraint::QORCreateConstraint(QORBaseUnknown* object, QORBaseUnknown* constraint)
    : QORModelEntityNotification(object), child_(constraint) {}
QORNotification_var QORCreateConstraint::Clone() const { return QORMake<QORCreateConstraint>(*this); }
QORNotification_var QORMuiAppendConstraint::Clone() const { return QORMake<QORMuiAppendConstraint>(*this); }
QORNotification_var QORMuiRemoveConstraint::Clone() const { return QORMake<QORMuiRemoveConstraint>(*this); }
QORNotification_var QORSketchUIActivate::Clone() const { return QORMake<QORSketchUIActivate>(*this); }
