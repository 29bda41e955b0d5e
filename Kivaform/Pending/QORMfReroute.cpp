// The reroute's update request: a process-wide byte that nothing raises until the reroute is written.

#include "Kivaform/QORMfReroute/QORMfRerouteUtils.h"

namespace {
unsigned char updateRequest = 0;
}

unsigned char QORMfRerouteUtils::GetUpdateRequest() { return updateRequest; }
void QORMfRerouteUtils::SetUpdateRequest(unsigned char request) { updateRequest = request; }
