// The delegation switches, read once from the environment.

#include "Host/Modeler/Delegation/QORZvrDelegateFLAGS.h"

#include "Host/Runtime/QOREnvironment.h"

#define QOR_DELEGATE_SWITCH(Name)                      \
  int QORZvrDelegateFLAGS::Name() {                    \
    static const int value = QORGetEnv(#Name) ? 1 : 0; \
    return value;                                      \
  }

QOR_DELEGATE_SWITCH(DELEGATE_CONVERGENCE_VDQ)
QOR_DELEGATE_SWITCH(ACTIVE_NEW_DELEGATE)
QOR_DELEGATE_SWITCH(ACTIVE_ZV_ROBUST_NAMING)
QOR_DELEGATE_SWITCH(ACTIVE_FTR_DELEGATE)
QOR_DELEGATE_SWITCH(ACTIVE_FTR_CONTRACTS)
QOR_DELEGATE_SWITCH(ACTIVE_INITIAL_BY_SELECTOR)
QOR_DELEGATE_SWITCH(ACTIVE_PERFO_GET_EXISTING_FUNCTIONCALLS)
QOR_DELEGATE_SWITCH(DELEGATE_CONVERGENCE_TWB)
