#pragma once
// The notification that tells interested commands that the commands available may have changed.

#include "Host/Visualization/QORNotification.h"

class QORMuiNotifierCommandAvailabilityEvt : public QORNotification {
  QOR_CLASS(QORMuiNotifierCommandAvailabilityEvt);
};

class QORMuiNotifier {
 public:
  /// The class name of the command-availability notification, under which its callbacks are dispatched.
  static const char* CommandAvailability();
};
