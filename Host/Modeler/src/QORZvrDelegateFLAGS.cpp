#include "Host/Modeler/QORZvrDelegateFLAGS.h"

#include "Host/Runtime/QOREnvironment.h"

int QORZvrDelegateFLAGS::DELEGATE_CONVERGENCE_VDQ() {
  static const int value = QORGetEnv("DELEGATE_CONVERGENCE_VDQ") ? 1 : 0;
  return value;
}
