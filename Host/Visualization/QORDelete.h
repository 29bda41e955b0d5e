#pragma once
// Life-cycle notifications: an object was created under a father, or deleted.

#include "Host/Visualization/QORNotification.h"

/// An object was deleted; its representation goes.
class QORDelete : public QORModelEntityNotification {
  QOR_CLASS(QORDelete);

 public:
  using QORModelEntityNotification::QORModelEntityNotification;
  QORNotification_var Clone() const override;
};

/// A deletion that the visualization trees treat as a modification of the object's father.
class QORMuiDeleteSic : public QORDelete {
  QOR_CLASS(QORMuiDeleteSic);

 public:
  using QORDelete::QORDelete;
  QORNotification_var Clone() const override;
};

/// An object was created under a father (creation mode 0 a new object, 1 a set shown with its content).
class QORCreate : public QORModelEntityNotification {
  QOR_CLASS(QORCreate);

 public:
  QORCreate() = default;
  QORCreate(QORBaseUnknown* object, QORBaseUnknown* father, int creationMode = 0);
  QORNotification_var Clone() const override;

  QORBaseUnknown* GetFather() const { return father_.GetRaw(); }
  int GetCreationMode() const { return creationMode_; }

 private:
  QORBaseUnknown_WR father_;
  int creationMode_ = 0;
};
