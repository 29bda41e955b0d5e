// The modeler's show-state notification and its copy, and the name of the command-availability event.

#include "Kivaform/QORZvrPrtCont/QORMuiModifyShowAttribut.h"

#include "Kivaform/QORZvrPrtCont/QORMuiNotifier.h"

QOR_REGISTER(QORMuiModifyShowAttribut).Kind(1).Base("QORModifyShowAttribut").Component("Kivaform");
QOR_REGISTER(QORMuiNotifierCommandAvailabilityEvt).Kind(1).Base("QORNotification").Component("Kivaform");

QORNotification_var QORMuiModifyShowAttribut::Clone() const { return QORMake<QORMuiModifyShowAttribut>(*this); }

const char* QORMuiNotifier::CommandAvailability() {
  return QORMuiNotifierCommandAvailabilityEvt::MetaObject()->GetName();
}
