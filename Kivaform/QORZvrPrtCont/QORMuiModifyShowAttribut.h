#pragma once
// The modeler's show-state notification: the host's one, re-sent by the part's model events under the
// modeler's own class so that the visualization trees can tell it apart.

#include "Host/Visualization/QORModify.h"

class QORMuiModifyShowAttribut : public QORModifyShowAttribut {
  QOR_CLASS(QORMuiModifyShowAttribut);

 public:
  QORMuiModifyShowAttribut() = default;
  QORMuiModifyShowAttribut(QORBaseUnknown* object, QORShowAttribut show, unsigned int forced, unsigned int undo)
      : QORModifyShowAttribut(object, show, forced, undo) {}
  QORNotification_var Clone() const override;
};
