#pragma once
// The modelling notifications: kinds of modification that the part's visualization trees handle apart
// (solid recomputed, geometry rebuilt, current feature moved, a child appended to or removed from a body).
// Each modification kind is a kind of QORModify, so whoever stores modifications stores them too.

#include "Host/Visualization/QORModify.h"

/// A modelling modification of an object. Two of them stand for the same change when `IsSame` says so.
class QORMuiModify : public QORModify {
  QOR_CLASS(QORMuiModify);

 public:
  QORMuiModify() = default;
  explicit QORMuiModify(QORBaseUnknown* object);
  QORNotification_var Clone() const override;
  /// 1 when `other` is of the same class and describes the same change of the same object.
  virtual int IsSame(const QORMuiModify& other) const;
};

/// A modification that may or may not concern the object's children: children type 0 the object alone,
/// 1 the object and its children.
class QORMuiModifyChildren : public QORMuiModify {
  QOR_CLASS(QORMuiModifyChildren);

 public:
  QORMuiModifyChildren() = default;
  QORMuiModifyChildren(QORBaseUnknown* object, int childrenType);
  QORNotification_var Clone() const override;
  int IsSame(const QORMuiModify& other) const override;

  int GetChildrenType() const { return childrenType_; }
  void SetChildrenType(int childrenType) { childrenType_ = childrenType; }

 private:
  int childrenType_ = 1;
};

/// The solid of a body is to be recomputed.
class QORMuiModifySolid : public QORMuiModifyChildren {
  QOR_CLASS(QORMuiModifySolid);

 public:
  using QORMuiModifyChildren::QORMuiModifyChildren;
  QORNotification_var Clone() const override;
};

/// Visual attributes of an object changed.
class QORMuiModifyAttribute : public QORMuiModifyChildren {
  QOR_CLASS(QORMuiModifyAttribute);

 public:
  using QORMuiModifyChildren::QORMuiModifyChildren;
  QORNotification_var Clone() const override;
};

/// A temporary colour of an object was set or removed.
class QORMuiModifyTemporaryColor : public QORMuiModifyAttribute {
  QOR_CLASS(QORMuiModifyTemporaryColor);

 public:
  QORMuiModifyTemporaryColor() = default;
  explicit QORMuiModifyTemporaryColor(QORBaseUnknown* object) : QORMuiModifyAttribute(object, 0) {}
  QORNotification_var Clone() const override;
};

/// The geometry of a geometric element was rebuilt.
class QORMuiModifyGeom : public QORMuiModify {
  QOR_CLASS(QORMuiModifyGeom);

 public:
  using QORMuiModify::QORMuiModify;
  QORNotification_var Clone() const override;
};

/// A modification to show at once, even while modifications are kept until the end of a transaction.
class QORMuiModifyNow : public QORMuiModify {
  QOR_CLASS(QORMuiModifyNow);

 public:
  using QORMuiModify::QORMuiModify;
  QORNotification_var Clone() const override;
};

/// The current feature of a body moved.
class QORMuiChangeCurrent : public QORMuiModify {
  QOR_CLASS(QORMuiChangeCurrent);

 public:
  using QORMuiModify::QORMuiModify;
  QORNotification_var Clone() const override;
};

/// The display of a parameter changed. Display mode 1 for mode 0, 2 for any other.
enum QORMuiDisplayMode : std::int32_t { QORMuiDisplayNormal = 1, QORMuiDisplayOther = 2 };

class QORMuiDisplayParameter : public QORMuiModify {
  QOR_CLASS(QORMuiDisplayParameter);

 public:
  using DisplayMode = QORMuiDisplayMode;
  QORMuiDisplayParameter() = default;
  QORMuiDisplayParameter(QORBaseUnknown* owner, QORBaseUnknown* parameter, QORMuiDisplayMode mode,
                         QORBaseUnknown* child);
  QORNotification_var Clone() const override;
  int IsSame(const QORMuiModify& other) const override;

  QORBaseUnknown* GetParameter() const { return parameter_.GetRaw(); }
  QORMuiDisplayMode GetDisplayMode() const { return mode_; }
  QORBaseUnknown* GetChild() const { return child_.GetRaw(); }

 private:
  QORBaseUnknown_WR parameter_;
  QORMuiDisplayMode mode_ = QORMuiDisplayNormal;
  QORBaseUnknown_WR child_;
};

/// The tree representation of an object is to be rebuilt.
class QORZVModifyTreeRepresentation : public QORModify {
  QOR_CLASS(QORZVModifyTreeRepresentation);

 public:
  QORZVModifyTreeRepresentation() = default;
  explicit QORZVModifyTreeRepresentation(QORBaseUnknown* object) : QORModify(object, QORBaseUnknown::IID(), 1) {}
  QORNotification_var Clone() const override;
};

/// What changed in a linear body: 0 the body itself, 1 a shape child, 2 an input was replaced, 3 a child was
/// appended, 4 a child was removed, 5 the body status became 0, 6 a component changed.
enum QORZvuModifyMode : std::int32_t {
  QORZvuModifyBody = 0,
  QORZvuModifyShape = 1,
  QORZvuModifyReplace = 2,
  QORZvuModifyAppend = 3,
  QORZvuModifyRemove = 4,
  QORZvuModifyStatus = 5,
  QORZvuModifyComponent = 6,
};

/// A linear body changed. The receiver sets the rebuild mode back to 0 once it has rebuilt the body's tree.
class QORMuiModifyInLinearBody : public QORModify {
  QOR_CLASS(QORMuiModifyInLinearBody);

 public:
  using ModifyMode = QORZvuModifyMode;
  QORMuiModifyInLinearBody() = default;
  QORMuiModifyInLinearBody(QORBaseUnknown* body, QORBaseUnknown* child, QORZvuModifyMode mode, QORBaseUnknown* oldInput,
                           QORBaseUnknown* newInput);
  QORNotification_var Clone() const override;

  QORZvuModifyMode GetModifyMode() const { return mode_; }
  QORBaseUnknown* GetModifiedChild() const { return child_.GetRaw(); }
  QORBaseUnknown* GetOldInput() const { return oldInput_.GetRaw(); }
  QORBaseUnknown* GetNewInput() const { return newInput_.GetRaw(); }
  int GetRebuildVisuMode() const { return rebuildVisuMode_; }
  void SetRebuildVisuMode(int mode) { rebuildVisuMode_ = mode; }

 private:
  QORBaseUnknown_WR child_;
  QORZvuModifyMode mode_ = QORZvuModifyBody;
  QORBaseUnknown_WR oldInput_;
  QORBaseUnknown_WR newInput_;
  int rebuildVisuMode_ = 0;
};

/// Graphic properties of a modelling object changed, as seen by the visualization trees.
class QORMuiModifyVisProperties : public QORModifyVisProperties {
  QOR_CLASS(QORMuiModifyVisProperties);

 public:
  using QORModifyVisProperties::QORModifyVisProperties;
  QORNotification_var Clone() const override;
};

/// A child was appended to, or removed from, a father: the notification's object is the father.
class QORMuiAppend : public QORModelEntityNotification {
  QOR_CLASS(QORMuiAppend);

 public:
  QORMuiAppend() = default;
  QORMuiAppend(QORBaseUnknown* father, QORBaseUnknown* child);
  QORNotification_var Clone() const override;
  /// The child appended.
  QORBaseUnknown* Who() const { return child_.GetRaw(); }

 private:
  QORBaseUnknown_WR child_;
};

class QORMuiRemove : public QORModelEntityNotification {
  QOR_CLASS(QORMuiRemove);

 public:
  QORMuiRemove() = default;
  QORMuiRemove(QORBaseUnknown* father, QORBaseUnknown* child);
  QORNotification_var Clone() const override;
  /// The child removed.
  QORBaseUnknown* Who() const { return child_.GetRaw(); }

 private:
  QORBaseUnknown_WR child_;
};

/// A constraint is to be shown under a father (constraint mode 1 shown, 5 appended, 6 removed).
class QORAppendConstraint : public QORModelEntityNotification {
  QOR_CLASS(QORAppendConstraint);

 public:
  QORAppendConstraint() = default;
  QORAppendConstraint(QORBaseUnknown* father, QORBaseUnknown* constraint, int constraintMode);
  QORNotification_var Clone() const override;
  QORBaseUnknown* GetConstraint() const { return constraint_.GetRaw(); }
  int GetConstraintMode() const { return constraintMode_; }

 private:
  QORBaseUnknown_WR constraint_;
  int constraintMode_ = 1;
};

/// A constraint was created on an object: the notification's object is the constrained one.
class QORCreateConstraint : public QORModelEntityNotification {
  QOR_CLASS(QORCreateConstraint);

 public:
  QORCreateConstraint() = default;
  QORCreateConstraint(QORBaseUnknown* object, QORBaseUnknown* constraint);
  QORNotification_var Clone() const override;
  /// The constraint created.
  QORBaseUnknown* GetChild() const { return child_.GetRaw(); }

 private:
  QORBaseUnknown_WR child_;
};

/// A constraint of the object was appended to, or removed from, the modelling tree.
class QORMuiAppendConstraint : public QORModelEntityNotification {
  QOR_CLASS(QORMuiAppendConstraint);

 public:
  using QORModelEntityNotification::QORModelEntityNotification;
  QORNotification_var Clone() const override;
};

class QORMuiRemoveConstraint : public QORModelEntityNotification {
  QOR_CLASS(QORMuiRemoveConstraint);

 public:
  using QORModelEntityNotification::QORModelEntityNotification;
  QORNotification_var Clone() const override;
};

/// A sketch was opened or closed for edition.
class QORSketchUIActivate : public QORModelEntityNotification {
  QOR_CLASS(QORSketchUIActivate);

 public:
  using QORModelEntityNotification::QORModelEntityNotification;
  QORNotification_var Clone() const override;
};
